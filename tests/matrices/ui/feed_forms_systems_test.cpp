// The feed forms of the NRC-2001, NASEM-2021 and INRA-2018 matrices as a user meets them: every
// feed-form command of the editor opens its form, and the road from Add, the right-click Add and
// Write Feed Ing. Form with Save As through the editor's Save to the table on disk.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <map>

#include "common/data_servers.h"
#include "dialogs/pickers.h"
#include "matrices/library/starting_tables.h"
#include "matrices/ui/editor_fixture.h"
#include "matrices/ui/feed_write_dialog.h"
#include "matrices/ui/feed_write_save_as_dialog.h"
#include "matrices/ui/inra_feed_write_dialog.h"
#include "matrices/ui/inra_new_feed_write_dialog.h"
#include "matrices/ui/nasem_feed_write_dialog.h"
#include "matrices/ui/nasem_new_feed_write_dialog.h"
#include "platform/grid/grid.h"
#include "platform/rt/strings.h"

namespace vexa::test {
namespace {

using matrices::FeedFormDialog;
using matrices::MatrixEditorWindow;
using problem::MatrixKind;
namespace fs = std::filesystem;

// Pads numeric text on the left to 11 characters, the width the matrix value fields are written
// with here: "90.00" becomes six spaces then "90.00".
std::string v(const char* text) { return rt::PadL(text, 11); }

// The rows of a matrix table read back through the enciphering server: the named fields of
// each record, trimmed, joined by "|".
std::vector<std::string> tableRows(MatrixKind kind, const std::vector<const char*>& fields) {
  // One string per record, in the order the records lie in the table, so the tests also check
  // where added and copied feeds were placed.
  std::vector<std::string> out;
  // The table is read from disk through its own server after the editor has closed, so only what
  // Save wrote is seen.
  EncipheredTableServer s(problem::matrixTablePath(currentFolder(), kind), true, true);
  for (s->goTop(); !s->eof(); s->skip()) {
    std::string row;
    for (const char* f : fields) {
      if (!row.empty()) row += "|";
      // fieldPos counts fields from 1, while fields() is indexed from 0, hence the pos - 1.
      const int pos = s->fieldPos(f);
      // Numeric fields are read as numbers and cut to whole values ("5" for CODE 5); every other
      // field is read as text and trimmed. The value fields such as DM are text, so "90.00" comes
      // back with its decimals.
      row += s->fields()[static_cast<std::size_t>(pos - 1)].type == dbf::FieldType::Numeric
                 ? std::to_string(static_cast<long>(s->getNumber(f)))
                 : rt::AllTrim(*s.readField(f));
    }
    // An empty field still leaves its place between the separators, so a blank CP shows as a
    // trailing "|".
    out.push_back(row);
  }
  return out;
}

// The same fields as an independent reader sees them (they are stored as plain text).
std::string plainRows(MatrixKind kind, const std::vector<const char*>& fields) {
  std::string list;
  // Builds the Python list of field names, e.g. {"FEEDNAME", "CATEGORY"} gives 'FEEDNAME',
  // 'CATEGORY'.
  for (const char* f : fields) list += std::string(list.empty() ? "" : ", ") + "'" + f + "'";
  const fs::path script = currentFolder() / "plain.py";
  // dbfread decodes with cp1254 and strict errors, so any byte that is not plain text makes the
  // script fail instead of printing a row.
  writeFile(script, "import sys, dbfread\n"
                    "t = dbfread.DBF(sys.argv[1], encoding='cp1254', char_decode_errors='strict')\n"
                    "for r in t: print('|'.join(str(r[f]).strip() for f in [" + list + "]))\n");
  // The exit status is collected but not checked; standard error is merged into the returned text,
  // so a failing script makes the string comparison fail with its message.
  int status = -1;
  return runCommand(std::string(kSystemPython) + " '" + script.string() + "' '" +
                        problem::matrixTablePath(currentFolder(), kind).string() + "' 2>&1",
                    &status);
}

// Both helpers look a child up by object name and return nullptr if it is missing or of another
// type.
QPushButton* button(QWidget& w, const char* name) { return w.findChild<QPushButton*>(QString::fromLatin1(name)); }
QComboBox* combo(QWidget& w, const char* name) { return w.findChild<QComboBox*>(QString::fromLatin1(name)); }

// Adds to the editor fixture the opening and the Save-then-close steps that every test below
// repeats.
class SystemFeedForms : public EditorWindowTest {
 protected:
  // Opens the editor on a matrix and answers the backup question when it closes.
  MatrixEditorWindow* editorOn(int selectId) {
    MatrixEditorWindow* editor = openEditor(selectId);
    // EXPECT rather than ASSERT, because a fatal assertion cannot return a value; callers ASSERT
    // on the pointer again.
    EXPECT_NE(editor, nullptr);
    return editor;
  }
  void saveAndClose(MatrixEditorWindow* editor) {
    // Command 10466 is the editor's Save, as the message checked next shows.
    click(*editor->commands(), 10466);
    EXPECT_EQ(prompter.messages().back(), "Changes saved to the Reference Matrix...");
    // The answer is queued before the close, since the backup question is asked while the editor
    // closes.
    prompter.answer(Answer::No);  // no backup
    closeEditor(editor);
  }
};

// No feed-form command of the editor says "not available": each opens the form of its kind.
TEST_F(SystemFeedForms, EveryFeedFormCommandOpensTheFormOfItsMatrix) {
  // Each matrix gets one record, so goTo(1) below always lands on a feed.
  writeMatrixTable(MatrixKind::Nrc, {"DM", "CP"}, {{{"CODE", "1"}, {"FEEDNAME", "Alfalfa hay"}}});
  writeMatrixTable(MatrixKind::Nasem, {"Fd_DM", "CP"}, {{{"UID", "NRC16F"}, {"FD_INDEX", "1"}, {"FD_NAME", "Hay"}}});
  writeMatrixTable(MatrixKind::Inra, {"DM", "CP"}, {{{"KOD", "1"}, {"INR_FKOD", "FV0010"}, {"YM_ADI", "Grass"}}});
  // One matrix menu entry and the commands to try on its editor, each with the caption of the
  // modal form expected.
  struct Case {
    int selectId;
    std::vector<std::pair<int, const char*>> commands;  // command id, the form it opens
  } cases[] = {
      {cmd::ID_MATRIX_PROGRAM,
       {{10476, "FEED_WRITE_WIND"}, {10477, "FEED_WRITE_WIND"}, {10474, "FEED_WRITE_SAVEAS_DLG"}, {18036, "FEED_WRITE_WIND"},
        {18037, "FEED_WRITE_WIND"}, {18034, "FEED_WRITE_SAVEAS_DLG"}}},
      {cmd::ID_MATRIX_NRC, {{10476, "FEED_WRITE_DDLG"}, {10474, "FEED_WRITE_SAVEAS_DDLG"}, {18034, "FEED_WRITE_SAVEAS_DDLG"}}},
      {cmd::ID_MATRIX_NASEM,
       {{10476, "FEED_WRITE_NASEM_NEW_DDLG"}, {10474, "FEED_WRITE_NASEM_DDLG"}, {18036, "FEED_WRITE_NASEM_NEW_DDLG"},
        {18034, "FEED_WRITE_NASEM_DDLG"}}},
      {cmd::ID_MATRIX_INRA,
       {{10476, "FEED_WRITE_INRA_NEW_DDLG"}, {10474, "FEED_WRITE_INRA_DDLG"}, {18036, "FEED_WRITE_INRA_NEW_DDLG"},
        {18034, "FEED_WRITE_INRA_DDLG"}}},
  };
  for (const Case& c : cases) {
    // Failures are labelled with the matrix menu id, as the same command ids recur for every
    // matrix.
    SCOPED_TRACE(c.selectId);
    MatrixEditorWindow* editor = editorOn(c.selectId);
    ASSERT_NE(editor, nullptr);
    for (const auto& [id, form] : c.commands) {
      // Ids from 18000 up are sent to the right-click menu, the others to the editor's command
      // set: 18036 to the context menu, 10476 to the commands.
      gui::CommandSet& set = id >= 18000 ? *editor->contextMenu() : *editor->commands();
      ASSERT_TRUE(set.isEnabled(id)) << id;
      // Exactly one new dialog per command shows that the command opened a form rather than a
      // message.
      const std::size_t before = shownCount();
      // The cursor is put back on record 1 before each command, as every form works on the
      // selected feed.
      editor->store().server().goTo(1);
      click(set, id);
      ASSERT_EQ(shownCount(), before + 1) << id;
      EXPECT_EQ(prompter.shown().back().kind, "modal") << id;
      EXPECT_EQ(prompter.shown().back().caption, form) << id;
    }
    // Opening forms without saving any of them must leave the store unchanged.
    EXPECT_FALSE(editor->store().changed());
    closeEditor(editor);
    // Triggering the same menu entry again clears the selection, so the next case starts from no
    // matrix.
    menu().action(c.selectId)->trigger();  // unselect, for the next matrix
    QApplication::processEvents();
  }
}

TEST_F(SystemFeedForms, NrcNewFeedAndACopyReachTheTable) {
  // Codes 5, 12 and 3 are out of order, so the next code must come from the highest one, not the
  // count or the last record.
  writeMatrixTable(MatrixKind::Nrc, {"DM", "CP", "NDF"},
                   {{{"CODE", "5"}, {"FEEDNAME", "Alfalfa hay"}, {"CATEGORY", "Legume"}, {"ENEQCLASS", "Dry Forage"},
                     {"FORAGEDESC", "Dry"}, {"DM", v("90.00")}, {"CP", v("19.00")}},
                    {{"CODE", "12"}, {"FEEDNAME", "Corn silage"}, {"CATEGORY", "Grass"}, {"FORAGEDESC", "Wet"},
                     {"DM", v("35.00")}},
                    {{"CODE", "3"}, {"FEEDNAME", "Barley grain"}, {"CATEGORY", "Concentrate"}}});
  MatrixEditorWindow* editor = editorOn(cmd::ID_MATRIX_NRC);
  ASSERT_NE(editor, nullptr);
  ArrayServer& rows = editor->store().server();
  // Add with the cursor on Corn silage: the new feed is placed before it, in position 2.
  rows.goTo(2);
  prompter.modal([](ModalDialog& d) {
    auto& form = dynamic_cast<matrices::FeedWriteDialog&>(d);
    form.show();
    // The highest code is 12, so the new feed is offered 13, right-aligned in three characters.
    EXPECT_EQ(form.text("codeEdit"), QStringLiteral(" 13"));
    // The categories are the distinct ones in the table: Legume, Grass and Concentrate.
    EXPECT_EQ(combo(form, "feedCategoryCombo")->count(), 3);
    typeInto(form.control("feedNameEdit"), QStringLiteral("Oat hay"));
    choose(combo(form, "feedCategoryCombo"), QStringLiteral("Grass"));
    typeInto(form.control("energyClassCombo"), QStringLiteral("Dry Forage"));
    choose(combo(form, "roughageClassCombo"), QStringLiteral("Dry"));
    EXPECT_TRUE(form.grid()->editCell(1, 5, "22"));
    // CP is typed with a decimal comma; with the air-dry basis chosen it is converted to dry
    // matter: 2.2 / 22 x 100 = 10, stored as "10.0000".
    EXPECT_TRUE(form.grid()->editCell(2, 5, "2,2"));
    form.findChild<QAbstractButton*>(QStringLiteral("airDryRadio"))->click();
    EXPECT_TRUE(savePicture(form, "feed_write_dialog.png"));
    // The form's result is returned to the prompter as the modal outcome the editor receives.
    button(form, "saveButton")->click();
    return form.result();
  });
  // Command 10476 is Add; the handler above answers the form it opens.
  click(*editor->commands(), 10476);
  ASSERT_EQ(rows.recCount(), 4);

  // The selected feed, Save As: the copy after it, marked "-2", with a code of its own.
  rows.goTo(1);
  // Column 6 of the selected-feed form holds the actual value, so the edit changes CP of the copy
  // only.
  prompter.modal([](ModalDialog& d) {
    auto& form = dynamic_cast<matrices::FeedWriteSaveAsDialog&>(d);
    form.show();
    EXPECT_EQ(form.text("feedNameEdit"), QStringLiteral("Alfalfa hay"));
    EXPECT_EQ(form.text("energyClassCombo"), QStringLiteral("Dry Forage"));
    EXPECT_TRUE(form.grid()->editCell(2, 6, "20"));
    EXPECT_TRUE(savePicture(form, "feed_write_save_as_dialog.png"));
    button(form, "saveAsButton")->click();
    return form.result();
  });
  // The question asked around Save As is answered Yes before the command is clicked.
  prompter.answer(Answer::Yes);
  click(*editor->commands(), 10474);
  // The copy is added, not written over the original: one more record.
  ASSERT_EQ(rows.recCount(), 5);
  // Every queued answer and modal handler has been used, so no question went unanswered.
  EXPECT_TRUE(prompter.exhausted());
  saveAndClose(editor);

  const std::vector<const char*> fields = {"CODE", "FEEDNAME", "CATEGORY", "ENEQCLASS", "FORAGEDESC", "DM", "CP"};
  // The copy gets code 14, the next after the new feed's 13, and lies right after its original.
  // The converted CP keeps four decimals, while values typed on the dry-matter basis keep two.
  EXPECT_EQ(tableRows(MatrixKind::Nrc, fields),
            (std::vector<std::string>{"5|Alfalfa hay|Legume|Dry Forage|Dry|90.00|19.00",
                                      "14|Alfalfa hay-2|Legume|Dry Forage|Dry|90.00|20.00",
                                      "13|Oat hay|Grass|Dry Forage|Dry|22.00|10.0000",
                                      "12|Corn silage|Grass||Wet|35.00|",
                                      "3|Barley grain|Concentrate||||"}));
  // A reader outside the program sees the same names in the same order; empty fields print as
  // nothing, each row ends with a newline.
  EXPECT_EQ(plainRows(MatrixKind::Nrc, {"FEEDNAME", "CATEGORY", "ENEQCLASS"}),
            "Alfalfa hay|Legume|Dry Forage\nAlfalfa hay-2|Legume|Dry Forage\nOat hay|Grass|Dry Forage\n"
            "Corn silage|Grass|\nBarley grain|Concentrate|\n");
}

TEST_F(SystemFeedForms, NasemNewFeedAndACopyReachTheTable) {
  writeMatrixTable(MatrixKind::Nasem, {"Fd_DM", "CP", "NDF"},
                   {{{"UID", "NRC16A"}, {"FD_INDEX", "3"}, {"FD_NAME", "Corn silage"},
                     {"FD_CATEGRY", "Grass/Legume Forage"}, {"FD_TYPE", "Forage"}, {"FD_CONC", "0"},
                     {"FD_PRICE", "0.20"}, {"Fd_DM", v("35.00")}},
                    {{"UID", "NRC16B"}, {"FD_INDEX", "7"}, {"FD_NAME", "Barley grain"}, {"FD_CATEGRY", "Energy Source"},
                     {"FD_TYPE", "Concentrate"}, {"FD_CONC", "100"}, {"Fd_DM", v("88.00")}, {"CP", v("11.00")}}});
  MatrixEditorWindow* editor = editorOn(cmd::ID_MATRIX_NASEM);
  ASSERT_NE(editor, nullptr);
  ArrayServer& rows = editor->store().server();
  // Add from the right-click menu with the cursor on Corn silage; the new feed is placed before
  // it, at the top.
  rows.goTo(1);
  prompter.modal([this](ModalDialog& d) {
    auto& form = dynamic_cast<matrices::NasemNewFeedWriteDialog&>(d);
    form.show();
    EXPECT_EQ(form.text("uidEdit"), QStringLiteral("NRC16F"));
    EXPECT_FALSE(form.control("uidEdit")->isEnabled());
    // The feed indexes are 3 and 7, so the new feed is offered 8.
    EXPECT_EQ(form.text("feedIndexEdit"), QStringLiteral("  8"));
    EXPECT_EQ(form.text("feedCategoryCombo"), QStringLiteral("< Select a Category >"));
    typeInto(form.control("feedNameEdit"), QStringLiteral("Oat hay"));
    EXPECT_TRUE(form.grid()->editCell(1, 5, "25"));
    EXPECT_TRUE(form.grid()->editCell(2, 5, "10"));
    // The placeholders are refused; the form stays open with its values.
    button(form, "saveButton")->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(prompter.messages().back(), "Feed Type/Category has not been selected yet...");
    choose(combo(form, "feedTypeCombo"), QStringLiteral("Forage"));
    choose(combo(form, "feedCategoryCombo"), QStringLiteral("Grass/Legume Forage"));
    typeInto(form.control("feedConcentrateEdit"), QStringLiteral("12.5"));
    // Leaving the field lets the form rewrite it; 12.5 survives unchanged.
    leave(form.control("feedConcentrateEdit"));
    EXPECT_EQ(form.text("feedConcentrateEdit").trimmed(), QStringLiteral("12.5"));
    // A decimal comma in the price is stored as a point: "0,256" becomes 0.256.
    typeInto(form.control("priceEdit"), QStringLiteral("0,256"));
    // As-fed basis: CP 10 typed with DM 25 is stored on the dry-matter basis as 10 / 25 x 100 =
    // 40.0000.
    form.findChild<QAbstractButton*>(QStringLiteral("asFedRadio"))->click();
    EXPECT_TRUE(savePicture(form, "nasem_new_feed_write_dialog.png"));
    button(form, "saveButton")->click();
    return form.result();
  });
  click(*editor->contextMenu(), 18036);
  // One record more after the form's Save.
  ASSERT_EQ(rows.recCount(), 3);

  rows.goTo(3);  // Barley grain
  prompter.modal([](ModalDialog& d) {
    auto& form = dynamic_cast<matrices::NasemFeedWriteDialog&>(d);
    form.show();
    // The selected feed keeps its index, and the field is locked.
    EXPECT_EQ(form.text("feedIndexEdit"), QStringLiteral("  7"));
    EXPECT_FALSE(form.control("feedIndexEdit")->isEnabled());
    EXPECT_EQ(form.text("feedTypeCombo"), QStringLiteral("Concentrate"));
    EXPECT_TRUE(form.grid()->editCell(2, 6, "12"));
    EXPECT_TRUE(savePicture(form, "nasem_feed_write_dialog.png"));
    // Save As makes a copy with the next free index, 9, the same UID and the name marked "-2".
    button(form, "saveAsButton")->click();
    return form.result();
  });
  prompter.answer(Answer::Yes);
  click(*editor->commands(), 10474);
  ASSERT_EQ(rows.recCount(), 4);
  saveAndClose(editor);

  const std::vector<const char*> fields = {"UID", "FD_INDEX", "FD_NAME", "FD_CATEGRY", "FD_TYPE",
                                           "FD_CONC", "FD_PRICE", "Fd_DM", "CP"};
  // The new feed is first, since it went in before Corn silage; the copy follows its original.
  EXPECT_EQ(tableRows(MatrixKind::Nasem, fields),
            (std::vector<std::string>{"NRC16F|8|Oat hay|Grass/Legume Forage|Forage|12.5|0.256|25.00|40.0000",
                                      "NRC16A|3|Corn silage|Grass/Legume Forage|Forage|0|0.20|35.00|",
                                      "NRC16B|7|Barley grain|Energy Source|Concentrate|100||88.00|11.00",
                                      "NRC16B|9|Barley grain-2|Energy Source|Concentrate|100||88.00|12.00"}));
  // The plain reader sees the same identifiers and names, row by row.
  EXPECT_EQ(plainRows(MatrixKind::Nasem, {"UID", "FD_INDEX", "FD_NAME"}),
            "NRC16F|8|Oat hay\nNRC16A|3|Corn silage\nNRC16B|7|Barley grain\nNRC16B|9|Barley grain-2\n");
}

TEST_F(SystemFeedForms, InraNewFeedAndACopyReachTheTable) {
  writeMatrixTable(MatrixKind::Inra, {"DM", "CP", "NDF"},
                   {{{"KOD", "1"}, {"INR_FKOD", "FV0012"}, {"GRUBU", "Fresh feed"}, {"YM_ADI", "Grass 1"},
                     {"DM", v("20.00")}},
                    {{"KOD", "2"}, {"INR_FKOD", "FV0013"}, {"GRUBU", "Fresh feed"}, {"YM_ADI", "Grass 2"},
                     {"GR_STAGE", "Leafy"}, {"FIATI", "0.05"}, {"DM", v("18.00")}, {"CP", v("15.00")}},
                    {{"KOD", "3"}, {"INR_FKOD", "CC0001"}, {"GRUBU", "Grain feeds"}, {"YM_ADI", "Barley"}}});
  MatrixEditorWindow* editor = editorOn(cmd::ID_MATRIX_INRA);
  ASSERT_NE(editor, nullptr);
  ArrayServer& rows = editor->store().server();
  // Add from the right-click menu on Barley: the new feed is placed before it, in position 4.
  rows.goTo(3);
  prompter.modal([](ModalDialog& d) {
    auto& form = dynamic_cast<matrices::InraNewFeedWriteDialog&>(d);
    form.show();
    // The group list stays disabled until a feed type is chosen, then it opens.
    EXPECT_FALSE(combo(form, "groupCombo")->isEnabled());
    choose(combo(form, "feedTypeCombo"), QStringLiteral("Roughage"));
    EXPECT_TRUE(combo(form, "groupCombo")->isEnabled());
    choose(combo(form, "groupCombo"), QStringLiteral("Fresh feed"));
    // The Fresh feed group holds FV0012 and FV0013, so the locked code field shows FV0014.
    EXPECT_EQ(form.text("feedIngredientCodeEdit"), QStringLiteral("FV0014"));
    EXPECT_FALSE(form.control("feedIngredientCodeEdit")->isEnabled());
    typeInto(form.control("feedNameEdit"), QStringLiteral("Hay-1st-cut"));
    leave(form.control("feedNameEdit"));
    // On leaving the name, its hyphens are turned into underscores.
    EXPECT_EQ(form.text("feedNameEdit"), QStringLiteral("Hay_1st_cut"));
    typeInto(form.control("cutPreservationEdit"), QStringLiteral("Dried"));
    typeInto(form.control("priceEdit"), QStringLiteral("12,5"));
    leave(form.control("priceEdit"));
    // The price "12,5" is written back with a point and two decimals, right-aligned in 11
    // characters.
    EXPECT_EQ(form.text("priceEdit"), QStringLiteral("      12.50"));
    EXPECT_TRUE(form.grid()->editCell(1, 5, "85"));
    // No basis radio is clicked here, and CP is stored as typed, 3.14.
    EXPECT_TRUE(form.grid()->editCell(2, 5, "3,14"));
    EXPECT_TRUE(savePicture(form, "inra_new_feed_write_dialog.png"));
    button(form, "saveButton")->click();
    return form.result();
  });
  click(*editor->contextMenu(), 18036);
  ASSERT_EQ(rows.recCount(), 4);

  // Save As on the feed with code FV0013; its code and growth stage are shown locked and filled.
  rows.goTo(2);  // FV0013
  prompter.modal([](ModalDialog& d) {
    auto& form = dynamic_cast<matrices::InraFeedWriteDialog&>(d);
    form.show();
    EXPECT_EQ(form.text("feedCodeEdit"), QStringLiteral("FV0013"));
    EXPECT_FALSE(form.control("feedCodeEdit")->isEnabled());
    EXPECT_EQ(form.text("growthPhaseEdit"), QStringLiteral("Leafy"));
    // Only CP of the copy changes; the copy gets KOD 5 and code FV0015, the next after the new
    // FV0014.
    EXPECT_TRUE(form.grid()->editCell(2, 6, "16"));
    EXPECT_TRUE(savePicture(form, "inra_feed_write_dialog.png"));
    button(form, "saveAsButton")->click();
    return form.result();
  });
  prompter.answer(Answer::Yes);
  click(*editor->commands(), 10474);
  ASSERT_EQ(rows.recCount(), 5);
  saveAndClose(editor);

  // The new feeds have KOD 4 and 5; the record order shows each copy after its original and the
  // new feed before Barley.
  const std::vector<const char*> fields = {"KOD", "INR_FKOD", "GRUBU", "YM_ADI", "CUT_PRES", "GR_STAGE", "FIATI",
                                           "DM", "CP"};
  // The new feeds have the next free codes; Barley keeps its own.
  EXPECT_EQ(tableRows(MatrixKind::Inra, fields),
            (std::vector<std::string>{"1|FV0012|Fresh feed|Grass 1||||20.00|",
                                      "2|FV0013|Fresh feed|Grass 2||Leafy|0.05|18.00|15.00",
                                      "5|FV0015|Fresh feed|Grass 2-2||Leafy|0.05|18.00|16.00",
                                      "4|FV0014|Fresh feed|Hay_1st_cut|Dried||12.50|85.00|3.14",
                                      "3|CC0001|Grain feeds|Barley|||||"}));
  // The price typed in the form is stored in FIATI, where the plain reader finds "12.50".
  EXPECT_EQ(plainRows(MatrixKind::Inra, {"INR_FKOD", "YM_ADI", "FIATI"}),
            "FV0012|Grass 1|\nFV0013|Grass 2|0.05\nFV0015|Grass 2-2|0.05\nFV0014|Hay_1st_cut|12.50\nCC0001|Barley|\n");
}

// A feed typed straight into the INRA grid, key by key, as the matrix ships (its one blank
// record): every text survives leaving its cell and the save, the feed gets its group's next
// code, and an INRA problem's picker lists it under that group with its texts.
TEST_F(SystemFeedForms, AnInraFeedTypedIntoTheGridKeepsItsTextsAndItsGroup) {
  // The second record carries only its KOD, as a blank record to type into.
  writeMatrixTable(MatrixKind::Inra, {"DM", "UFL"},
                   {{{"KOD", "1"}, {"INR_FKOD", "FF0010"}, {"GRUBU", "Dry weed"}, {"YM_ADI", "Alfalfa hay"}},
                    {{"KOD", "2"}}});
  MatrixEditorWindow* editor = editorOn(cmd::ID_MATRIX_INRA);
  ASSERT_NE(editor, nullptr);
  // Focus moves into a cell editor only in the active window, which the lookups of focusWidget
  // below rely on.
  QApplication::setActiveWindow(window.get());
  QTableView* view = editor->grid()->view();
  ArrayServer& rows = editor->store().server();
  // A cell is opened by the first letter typed (or already open), typed into and left with
  // Tab, which opens the next cell; Escape closes that one unchanged.
  auto typeCell = [&](long row, const char* field, const char* text) {
    // The row and then the column are set by field name, so the cell is chosen the same way in
    // both edit modes.
    rows.goTo(row);
    editor->grid()->setCurrentColumn(editor->grid()->columnPos(field));
    view->setFocus();
    QApplication::processEvents();
    const QString typed = QString::fromUtf8(text);
    // If a cell editor already has focus, its text is selected so the typing replaces it.
    auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (cell) {
      cell->selectAll();
      QTest::keyClicks(cell, typed);
    } else {
      // Otherwise the first letter opens the cell and the rest goes into its editor.
      QTest::keyClicks(view, typed.left(1));
      cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      // ASSERT inside the lambda only ends this call, not the test, since the lambda returns void.
      ASSERT_NE(cell, nullptr) << field << ": the opened cell has the keyboard";
      QTest::keyClicks(cell, typed.mid(1));
    }
    // Tab commits the cell and may open the next one.
    QTest::keyClick(cell, Qt::Key_Tab);
    QApplication::processEvents();
    // Escape closes that next cell unchanged, so it cannot take the keys of the next call.
    if (auto* next = qobject_cast<QLineEdit*>(QApplication::focusWidget())) QTest::keyClick(next, Qt::Key_Escape);
    QApplication::processEvents();
    // The record is read again, so the check sees what leaving the cell stored, not the editor's
    // text.
    rows.goTo(row);
    EXPECT_EQ(rt::AllTrim(rows.fieldText(field)), text) << field << " after the cell was left";
  };
  auto* mode = editor->findChild<QComboBox*>(QStringLiteral("editModeCombo"));
  ASSERT_NE(mode, nullptr);
  // Indexes 2 and 0 of the edit-mode list; each pass types the same fields, and the second
  // overwrites the first.
  for (const int m : {2, 0}) {  // "Permanent", then "Excel"
    SCOPED_TRACE(mode->itemText(m).toStdString());
    mode->setCurrentIndex(m);
    QApplication::processEvents();
    typeCell(2, "YM_ADI", "Meadow hay");
    // CUT_PRES differs between the passes, so only the text of the last pass may remain; it holds
    // a comma and spaces.
    typeCell(2, "CUT_PRES", m == 2 ? "2nd cut" : "1st cut, field dried");
    typeCell(2, "GR_STAGE", "Flowering");
    // Typing the group is what gives the feed the group's next code.
    typeCell(2, "GRUBU", "Dry weed");
    typeCell(2, "DM", "85.00");
  }
  rows.goTo(2);
  EXPECT_EQ(rt::AllTrim(rows.fieldText("CUT_PRES")), "1st cut, field dried");
  // The group Dry weed holds FF0010, so the typed feed gets FF0011.
  EXPECT_EQ(rt::AllTrim(rows.fieldText("INR_FKOD")), "FF0011") << "the group's next code";
  EXPECT_TRUE(savePicture(*window, "matrix_editor_window_inra_typed.png"));
  saveAndClose(editor);

  // Only the two records were written, with the texts of the last pass.
  EXPECT_EQ(tableRows(MatrixKind::Inra, {"INR_FKOD", "GRUBU", "YM_ADI", "CUT_PRES", "GR_STAGE", "DM"}),
            (std::vector<std::string>{"FF0010|Dry weed|Alfalfa hay|||",
                                      "FF0011|Dry weed|Meadow hay|1st cut, field dried|Flowering|85.00"}));
  dialogs::InraFeedPicker picker;
  // The picker reads the matrix table just saved.
  ASSERT_TRUE(picker.finishSetup());
  picker.chooseType("Roughage");
  picker.chooseGroup("Dry weed");
  ArrayServer& list = *picker.list();
  // Under the Dry weed group the picker lists Alfalfa hay and the typed feed, second.
  ASSERT_EQ(list.recCount(), 2);
  list.goTo(2);
  // The picker has its own field names for the same name, cut and code.
  EXPECT_EQ(rt::AllTrim(list.fieldText("YMNAME")), "Meadow hay");
  EXPECT_EQ(rt::AllTrim(list.fieldText("CUTPRES")), "1st cut, field dried");
  EXPECT_EQ(rt::AllTrim(list.fieldText("INRKODU")), "FF0011");
  // Closes the tables the picker opened.
  picker.closePickerTables();
}

// The editor's grid takes no typing on the NRC-2001 matrix: the calf energies that the starting
// library leaves blank are written through the selected-feed form.
TEST_F(SystemFeedForms, CalfEnergiesOfAStartingMilkFeedAreWrittenThroughTheForm) {
  // The starting library's NRC table, in which the calf energies of milk feeds are blank.
  writeStartingTables(MatrixKind::Nrc);
  MatrixEditorWindow* editor = editorOn(cmd::ID_MATRIX_NRC);
  ASSERT_NE(editor, nullptr);
  matrices::MatrixStore& store = editor->store();
  long milk = 0;
  // Takes the first row whose category is the milk one; the loop stops once milk is set, and milk
  // stays 0 if no row matches.
  for (long r = 1; r <= store.rowCount() && !milk; ++r) {
    if (matrices::rowText(store, r, "Category") == "Calf Feed - Milk") milk = r;
  }
  ASSERT_GT(milk, 0);
  // The code is kept to find the same record on disk after the Save.
  const long code = static_cast<long>(matrices::numericField(store, milk, "Code"));
  const std::map<std::string, const char*> typed = {
      {"CGE", "5.5"}, {"CDE", "5.3"}, {"CMEG", "5.1"}, {"CNEM", "4.4"}, {"CNEG", "3.5"}};
  // Each grid row whose short name is one of the five calf energies gets its value in column 6,
  // the actual value.
  prompter.modal([&typed](ModalDialog& d) {
    auto& form = dynamic_cast<matrices::FeedWriteSaveAsDialog&>(d);
    for (long r = 1; r <= form.model().rowCount(); ++r) {
      auto it = typed.find(form.model().shortName(r));
      if (it != typed.end()) EXPECT_TRUE(form.grid()->editCell(r, 6, it->second));
    }
    // A plain Save, not Save As, so the values go into the selected feed itself.
    button(form, "saveButton")->click();
    return form.result();
  });
  // The cursor is put on the milk feed before Write Feed Ing. Form opens its form.
  store.server().goTo(milk);
  click(*editor->commands(), 10474);
  saveAndClose(editor);

  EncipheredTableServer s(problem::matrixTablePath(currentFolder(), MatrixKind::Nrc), true, true);
  bool found = false;
  for (s->goTop(); !s->eof(); s->skip()) {
    // Only the record with the milk feed's code is checked.
    if (static_cast<long>(s->getNumber("CODE")) != code) continue;
    found = true;
    // Each value comes back with four decimals: "5.5" is stored as "5.5000".
    for (const auto& [field, value] : typed) EXPECT_EQ(rt::AllTrim(*s.readField(field)), std::string(value) + "000") << field;
  }
  // The milk feed is still in the table under its own code.
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace vexa::test
