// The program matrix's feed forms as a user meets them: the new-feed form with its calculator
// and formula sheet, the selected-feed form with its two value columns, and the road from the
// editor's Add, Insert, Write Feed Ing. Form and double click to the table on disk.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <filesystem>

#include "matrices/library/starting_tables.h"
#include "matrices/ui/editor_fixture.h"
#include "common/command_ids.h"
#include "common/data_servers.h"
#include "common/operation_state.h"
#include "matrices/ui/matrix_editor_window.h"
#include "matrices/ui/help_dialog.h"
#include "matrices/ui/feed_write_save_as_plain_dialog.h"
#include "matrices/ui/feed_write_window.h"
#include "platform/dbf/dbf.h"
#include "platform/grid/grid.h"
#include "platform/grid/gridmodel.h"
#include "platform/gui/commands.h"
#include "platform/rt/strings.h"
#include "problem/matrix_tables.h"

namespace vexa::test {
namespace {

using matrices::ProgramExistingFeedForm;
using matrices::ProgramNewFeedForm;
using matrices::MatrixEditorWindow;
using problem::MatrixKind;
namespace fs = std::filesystem;

const std::string kBlank(11, ' ');
std::string v(const char* text) { return rt::PadL(text, 11); }

const std::vector<std::string> kShortNames = {"DM", "CP", "EE", "CF", "ASH", "DCP", "TDN", "ME_RU", "NE_M",
                                              "NE_G", "NE_L", "NFC", "K", "Na", "Cl", "S", "DCAD"};

// A program matrix of three feeds and its definitions.
void writeProgramMatrix() {
  const char* names[] = {"Barley grain", "Alfalfa hay", "Corn silage"};
  const char* groups[] = {"Concentrate", "Roughage", "Roughage"};
  std::vector<std::map<std::string, std::string>> rows;
  for (int i = 0; i < 3; ++i) {
    rows.push_back({{"KOD", std::to_string(i + 1)}, {"YM_ADI", names[i]}, {"FIATI", "      0.250"},
                    {"GRUBU", groups[i]}, {"DM", v("88.00")}, {"CP", v(i == 1 ? "18.00" : "11.00")}});
  }
  writeMatrixTable(MatrixKind::Program, kShortNames, rows);
}

// The plain rows of MATKUMAD7.DBF as the enciphering server reads them: "KOD name CP".
std::vector<std::string> tableRows() {
  std::vector<std::string> out;
  EncipheredTableServer s(problem::matrixTablePath(currentFolder(), MatrixKind::Program), true, true);
  for (s->goTop(); !s->eof(); s->skip()) {
    out.push_back(std::to_string(static_cast<int>(s->getNumber("KOD"))) + " " + rt::AllTrim(*s.readField("YM_ADI")) +
                  " " + rt::AllTrim(*s.readField("GRUBU")) + " " + rt::AllTrim(*s.readField("CP")));
  }
  return out;
}

class FeedForms : public EditorWindowTest {
 protected:
  void SetUp() override {
    EditorWindowTest::SetUp();
    writeProgramMatrix();
  }
  std::unique_ptr<matrices::MatrixStore> store() { return matrices::MatrixStore::load(MatrixKind::Program); }
};

TEST_F(FeedForms, NewFeedFormCalculatesFromAirDryValues) {
  auto rows = store();
  ASSERT_NE(rows, nullptr);
  ProgramNewFeedForm form;
  ASSERT_TRUE(form.open(*rows, 2));
  matrices::FeedWriteWindow dialog(nullptr, form);
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Write New Feed Ingredient Content in the Form"));
  EXPECT_EQ(dialog.text("codeEdit"), QStringLiteral("  4"));
  auto* group = dialog.findChild<QComboBox*>(QStringLiteral("groupCombo"));
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->count(), 2);
  EXPECT_EQ(group->itemText(0), QStringLiteral("Concentrate"));
  EXPECT_EQ(group->itemText(1), QStringLiteral("Roughage"));
  auto* calculate = dialog.findChild<QPushButton*>(QStringLiteral("calculateButton"));
  auto* formulas = dialog.findChild<QAbstractButton*>(QStringLiteral("generalFormulasCheck"));
  ASSERT_TRUE(calculate && formulas);
  EXPECT_FALSE(calculate->isEnabled());
  EXPECT_TRUE(dialog.findChild<QAbstractButton*>(QStringLiteral("dmBasedRadio"))->isChecked());
  EXPECT_TRUE(dialog.enterNavigation());

  typeInto(dialog.control("feedNameEdit"), QStringLiteral("Wheat bran"));
  typeInto(dialog.control("priceEdit"), QStringLiteral("0,3a"));
  EXPECT_EQ(dialog.text("priceEdit"), QStringLiteral("0.3"));  // the typing filter
  // Leaving the price writes it with 3 decimals; leaving the group, the last key field, hands
  // Enter back to the grid, whose cursor stands on the values.
  leave(dialog.control("priceEdit"));
  EXPECT_EQ(dialog.text("priceEdit"), QStringLiteral("      0.300"));
  choose(group, QStringLiteral("Concentrate"));
  EXPECT_TRUE(form.changed());
  dialog.grid()->setCurrentColumn(2);
  leave(group);
  EXPECT_FALSE(dialog.enterNavigation());
  EXPECT_EQ(dialog.grid()->currentColumn(), 5);
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(dialog.control("feedNameEdit"), &in);
  EXPECT_TRUE(dialog.enterNavigation());
  // DM 90, CP 15.3, EE 3.6, CF 9, ash 5.4 as fed; K, Na, Cl, S in %.
  const std::pair<long, const char*> typed[] = {{1, "90"},   {2, "15,3"}, {3, "3.6"}, {4, "9"},    {5, "5.4"},
                                                 {13, "1.2"}, {14, "0.05"}, {15, "0.1"}, {16, "0.2"}};
  for (const auto& [row, text] : typed) ASSERT_TRUE(dialog.grid()->editCell(row, 5, text)) << row;
  EXPECT_EQ(form.value(2), v("15.30"));  // CP's 2 decimals

  formulas->click();
  EXPECT_TRUE(calculate->isEnabled());
  dialog.findChild<QAbstractButton*>(QStringLiteral("airDryRadio"))->click();
  prompter.answer(Answer::Yes);
  calculate->click();
  QApplication::processEvents();
  EXPECT_TRUE(dialog.findChild<QAbstractButton*>(QStringLiteral("dmBasedRadio"))->isChecked());
  EXPECT_EQ(form.value(2), v("17.0000"));  // 15.3 / 90 x 100
  for (long row : {6L, 7L, 8L, 9L, 10L, 17L}) EXPECT_FALSE(rt::IsBlank(form.value(row))) << row;
  EXPECT_FALSE(formulas->isChecked());
  EXPECT_FALSE(calculate->isEnabled());
  EXPECT_TRUE(savePicture(dialog, "feed_write_window_calculated.png"));

  // Save hands the feed over: name and price trimmed, the group as chosen, the values.
  dialog.findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_EQ(form.handOver().formFeedName, "Wheat bran");
  EXPECT_EQ(form.handOver().formPrice, "0.300");
  EXPECT_EQ(form.handOver().formGroup, "Concentrate");
  EXPECT_EQ(form.handOver().formNutrientValues[1], v("17.0000"));
}

TEST_F(FeedForms, TheHelpButtonShowsTheFormulaSheet) {
  auto rows = store();
  ProgramNewFeedForm form;
  ASSERT_TRUE(form.open(*rows, 1));
  matrices::FeedWriteWindow dialog(nullptr, form);
  QString shown;
  prompter.modal([&shown](ModalDialog& d) {
    auto& sheet = dynamic_cast<matrices::HelpDialog&>(d);
    sheet.show();
    shown = sheet.sheetText();
    EXPECT_TRUE(savePicture(sheet, "help_dialog.png"));
    sheet.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    return sheet.result();
  });
  dialog.findChild<QPushButton*>(QStringLiteral("helpButton"))->click();
  ASSERT_EQ(prompter.shown().back().caption, "HELP_DLG");
  EXPECT_TRUE(shown.startsWith(QStringLiteral("\n     Only empty nutrient fields")));
  EXPECT_TRUE(shown.contains(QStringLiteral("\n     DCP(%) =  0.9 x CP% - 3\n")));
  EXPECT_FALSE(form.changed());
}

TEST_F(FeedForms, SelectedFeedFormHighlightsChangedValues) {
  auto rows = store();
  ProgramExistingFeedForm form;
  ASSERT_TRUE(form.open(*rows, 2));
  matrices::FeedWriteSaveAsPlainDialog dialog(nullptr, form);
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.text("codeEdit"), QStringLiteral("  2"));
  EXPECT_EQ(dialog.text("feedNameEdit"), QStringLiteral("Alfalfa hay"));
  EXPECT_EQ(dialog.text("groupCombo"), QStringLiteral("Roughage"));
  grid::GridModel* model = dialog.grid()->model();
  QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Warning);
  ASSERT_EQ(model->columnCount(), 6);
  EXPECT_EQ(model->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Acktual\nValue"));
  auto highlighted = [model](int row) {
    return model->data(model->index(row, 5), Qt::ForegroundRole).value<QColor>() == QColor(200, 0, 0);
  };
  for (int r = 0; r < model->rowCount(); ++r) EXPECT_FALSE(highlighted(r)) << r;
  ASSERT_TRUE(dialog.grid()->editCell(2, 6, "19,25"));
  ASSERT_TRUE(dialog.grid()->editCell(3, 6, "2"));  // a value where none was stored
  EXPECT_EQ(model->data(model->index(1, 5)).toString().trimmed(), QStringLiteral("19.25"));
  EXPECT_TRUE(highlighted(1));
  EXPECT_FALSE(highlighted(2));
  EXPECT_EQ(model->data(model->index(1, 4)).toString().trimmed(), QStringLiteral("18.00"));
  EXPECT_TRUE(savePicture(dialog, "feed_write_save_as_plain_dialog_changed.png"));
  // Delete on the name column leaves it; on the actual value it clears it.
  dialog.grid()->setCurrentColumn(2);
  dialog.deleteSelection();
  EXPECT_EQ(model->data(model->index(1, 1)).toString().trimmed(), QStringLiteral("Nutrient CP"));
  dialog.grid()->setCurrentColumn(6);
  rows->server().goTop();
  form.rows()->goTo(2);
  dialog.deleteSelection();
  EXPECT_EQ(form.value(2), kBlank);
  // Closing from the frame asks; No closes without handing anything over.
  prompter.answer(Answer::No);
  dialog.close();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(form.dialogResult(), 0);
}

TEST_F(FeedForms, AFormRefusingToSaveStaysOpenWithItsEdits) {
  auto rows = store();
  ProgramNewFeedForm form;
  ASSERT_TRUE(form.open(*rows, 1));
  matrices::FeedWriteWindow dialog(nullptr, form);
  dialog.show();
  ASSERT_TRUE(dialog.grid()->editCell(2, 5, "8"));
  dialog.findChild<QAbstractButton*>(QStringLiteral("airDryRadio"))->click();
  prompter.answer(Answer::Yes);
  dialog.close();  // the close question, Yes: no dry matter, no save
  EXPECT_TRUE(dialog.isVisible());
  dialog.findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(prompter.messages().back(), "Dry Matter percentage (% DM) was not entered...");
  EXPECT_EQ(form.value(2), v("8.00"));
  ASSERT_TRUE(dialog.grid()->editCell(1, 5, "40"));
  dialog.findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(form.handOver().formNutrientValues[1], v("20.0000"));
}

// The road: Add, Insert, a double click and Write Feed Ing. Form in the editor, the forms
// filled in, the editor's Save, and the table read back.
TEST_F(FeedForms, FromTheEditorsCommandsToTheTable) {
  MatrixEditorWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  ArrayServer& rows = editor->store().server();
  ASSERT_EQ(rows.recCount(), 3);

  // Add on row 2: the new feed goes in there.
  rows.goTo(2);
  prompter.modal([](ModalDialog& d) {
    auto& form = dynamic_cast<matrices::FeedWriteWindow&>(d);
    EXPECT_EQ(form.text("codeEdit"), QStringLiteral("  4"));
    typeInto(form.control("feedNameEdit"), QStringLiteral("Oat hay"));
    typeInto(form.control("priceEdit"), QStringLiteral("0,12"));
    choose(form.findChild<QComboBox*>(QStringLiteral("groupCombo")), QStringLiteral("Roughage"));
    EXPECT_TRUE(form.grid()->editCell(2, 5, "9,5"));
    form.findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
    return form.result();
  });
  click(*editor->commands(), 10476);
  ASSERT_EQ(rows.recCount(), 4);
  EXPECT_EQ(rows.recNo(), 2);
  EXPECT_EQ(rt::AllTrim(rows.fieldText("YM_ADI")), "Oat hay");
  EXPECT_TRUE(editor->store().changed());

  // A double click on Alfalfa hay (now row 3), Save As with a changed CP.
  prompter.modal([](ModalDialog& d) {
    auto& form = dynamic_cast<matrices::FeedWriteSaveAsPlainDialog&>(d);
    EXPECT_EQ(form.text("feedNameEdit"), QStringLiteral("Alfalfa hay"));
    EXPECT_TRUE(form.grid()->editCell(2, 6, "20"));
    form.findChild<QPushButton*>(QStringLiteral("saveAsButton"))->click();
    return form.result();
  });
  prompter.answer(Answer::Yes);
  QTableView* view = editor->grid()->view();
  const QRect cell = view->visualRect(view->model()->index(2, 1));
  // A double click: the press makes the row current, the second click opens its form.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
  QApplication::processEvents();
  ASSERT_EQ(rows.recCount(), 5);

  // Insert from the right-click menu, cancelled: nothing changes.
  prompter.modal([](ModalDialog& d) {
    auto& form = dynamic_cast<matrices::FeedWriteWindow&>(d);
    form.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    return form.result();
  });
  rows.goTo(1);
  click(*editor->contextMenu(), 18037);
  ASSERT_EQ(rows.recCount(), 5);

  // Write Feed Ing. Form on Barley grain: a new group typed and a plain Save.
  prompter.modal([](ModalDialog& d) {
    auto& form = dynamic_cast<matrices::FeedWriteSaveAsPlainDialog&>(d);
    typeInto(form.control("groupCombo"), QStringLiteral("Grain"));
    form.findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
    return form.result();
  });
  rows.goTo(1);
  click(*editor->commands(), 10474);
  ASSERT_EQ(rows.recCount(), 5);
  EXPECT_TRUE(prompter.exhausted());

  click(*editor->commands(), 10466);
  EXPECT_EQ(prompter.messages().back(), "Changes saved to the Reference Matrix...");
  // Each new feed has the code its form showed; the others keep theirs.
  EXPECT_EQ(tableRows(), (std::vector<std::string>{"1 Barley grain Grain 11.00", "4 Oat hay Roughage 9.50",
                                                   "2 Alfalfa hay Roughage 18.00", "5 Alfalfa hay-2 Roughage 20.00",
                                                   "3 Corn silage Roughage 11.00"}));
  prompter.answer(Answer::No);  // no backup
  closeEditor(editor);
}

// The starting program matrix: a feed added with the cursor on row 1 gets the code its form
// showed, and every starting feed keeps its code through the Save.
TEST_F(FeedForms, AnAddedFeedKeepsItsShownCodeAndNoOtherCodeChanges) {
  const fs::path table = problem::matrixTablePath(currentFolder(), MatrixKind::Program);
  for (auto role : {matrices::library::TableRole::Matrix, matrices::library::TableRole::Definitions}) {
    fs::remove(role == matrices::library::TableRole::Matrix
                   ? table
                   : currentFolder() / problem::matrixInfo(MatrixKind::Program).definitionFile);
    ASSERT_TRUE(matrices::library::writeStartingTable(currentFolder(), MatrixKind::Program, role));
  }
  const std::vector<std::string> before = tableRows();
  ASSERT_EQ(before.size(), 284u);

  MatrixEditorWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  ArrayServer& rows = editor->store().server();
  rows.goTo(1);
  QString shown;
  prompter.modal([&shown](ModalDialog& d) {
    auto& form = dynamic_cast<matrices::FeedWriteWindow&>(d);
    shown = form.text("codeEdit");
    typeInto(form.control("feedNameEdit"), QStringLiteral("Oat hay"));
    choose(form.findChild<QComboBox*>(QStringLiteral("groupCombo")), form.findChild<QComboBox*>(QStringLiteral("groupCombo"))->itemText(0));
    EXPECT_TRUE(form.grid()->editCell(1, 5, "90"));
    form.findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
    return form.result();
  });
  click(*editor->commands(), 10476);
  EXPECT_EQ(shown, QStringLiteral("285"));
  ASSERT_EQ(rows.recCount(), 285);
  click(*editor->commands(), 10466);
  EXPECT_EQ(prompter.messages().back(), "Changes saved to the Reference Matrix...");
  prompter.answer(Answer::No);  // no backup
  closeEditor(editor);

  const std::vector<std::string> after = tableRows();
  ASSERT_EQ(after.size(), 285u);
  EXPECT_EQ(after.front().substr(0, 12), "285 Oat hay ");
  EXPECT_EQ(std::vector<std::string>(after.begin() + 1, after.end()), before);
}

}  // namespace
}  // namespace vexa::test
