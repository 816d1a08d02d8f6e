// The Add-Delete Nutrients editor reached through Reference Matrices > Matrix Operations, as a
// user reaches it.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "matrices/nutrient_save.h"
#include "matrices/ui/bm_edit_win.h"
#include "matrices/ui/bm_ekle_dlg.h"
#include "platform/gui/commands.h"
#include "shell_fixture.h"

namespace vexa::test {
namespace {

using matrices::BM_EDIT_WIN;
using matrices::BM_EKLE_DLG;

class NutrientEditor : public WindowTest {
 protected:
  BM_EDIT_WIN* openEditor(int selectId) {
    menu().action(selectId)->trigger();
    QApplication::processEvents();
    menu().action(cmd::ID_ADD_DELETE_NUTRIENTS)->trigger();
    QApplication::processEvents();
    return window->findChild<BM_EDIT_WIN*>(QStringLiteral("BM_EDIT_WIN"));
  }
  void TearDown() override {
    BM_EDIT_WIN::dialogRunner() = [](BM_EKLE_DLG& d) { return vexa::prompter().runModal(d); };
    matrices::setSaveStepFailure(nullptr);
    WindowTest::TearDown();
  }
};

TEST_F(NutrientEditor, OpensWithTheMatrixCaptionAndItsDefinitions) {
  BM_EDIT_WIN* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->windowTitle().toStdString(), "Program RM Nutrient Definitions Writing ");
  ASSERT_GT(editor->grid()->rowCount(), 0);
  EXPECT_EQ(editor->grid()->item(0, 2)->text().trimmed(), QStringLiteral("DM"));
  EXPECT_FALSE(editor->shiftAction()->isEnabled());
  QAbstractItemModelTester tester(editor->grid()->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
  EXPECT_TRUE(saveWindowPicture(*window, "bm_edit_win.png"));
}

TEST_F(NutrientEditor, NrcListHasNoAddInsertOrDeleteButtons) {
  BM_EDIT_WIN* editor = openEditor(cmd::ID_MATRIX_NRC);
  ASSERT_NE(editor, nullptr);
  for (const char* name : {"PBEKLE", "PBGIR", "PBSIL"})
    EXPECT_FALSE(editor->findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled()) << name;
  EXPECT_TRUE(editor->findChild<QPushButton*>(QStringLiteral("PBKAYDET"))->isEnabled());
}

TEST_F(NutrientEditor, EditThroughTheDialogRefusesAUsedShortNameWhateverItsCase) {
  BM_EDIT_WIN* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  editor->PBEKLE();
  BM_EDIT_WIN::dialogRunner() = [](BM_EKLE_DLG& d) {
    d.field(0)->setText(QStringLiteral("Test nutrient"));
    emit d.field(0)->textEdited(d.field(0)->text());
    d.field(1)->setText(QStringLiteral("dm"));
    emit d.field(1)->textEdited(d.field(1)->text());
    d.field(2)->setText(QStringLiteral("g"));
    d.field(3)->setText(QStringLiteral("2"));
    d.PB_OK();
    return d.QDialog::result();
  };
  editor->BMEDIT();
  EXPECT_EQ(prompter.messages().back(), "The entered nutrient is available in the Reference Matrix!");
  EXPECT_TRUE(editor->list().rows().back().abrre.empty());
  // Exit drops the undescribed row before the close question, which is not asked then.
  editor->PBCIKIS();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->findChild<BM_EDIT_WIN*>(), nullptr);
}

// Add gives a blank row, and the keys open it as a double click does: F2, Return and Enter.
TEST_F(NutrientEditor, AddedRowOpensWithF2ReturnAndEnter) {
  BM_EDIT_WIN* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  const std::size_t before = editor->list().rows().size();
  editor->findChild<QPushButton*>(QStringLiteral("PBEKLE"))->click();
  QApplication::processEvents();
  ASSERT_EQ(editor->list().rows().size(), before + 1);
  ASSERT_EQ(editor->list().current(), static_cast<int>(before));
  std::vector<std::string> opened;
  BM_EDIT_WIN::dialogRunner() = [&opened](BM_EKLE_DLG& d) {
    opened.push_back(d.field(1)->text().toStdString());
    return 0;
  };
  for (Qt::Key key : {Qt::Key_F2, Qt::Key_Return, Qt::Key_Enter}) {
    QTest::keyClick(editor->grid(), key);
    QApplication::processEvents();
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"", "", ""}));  // the new row, without a short name
  QTest::keyClick(editor->grid(), Qt::Key_A);
  QApplication::processEvents();
  EXPECT_EQ(opened.size(), 3u);
}

TEST_F(NutrientEditor, AFailedSaveKeepsTheWindowAndItsRows) {
  BM_EDIT_WIN* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  editor->PBEKLE();
  BM_EDIT_WIN::dialogRunner() = [](BM_EKLE_DLG& d) {
    for (int i = 0; i < 4; ++i) {
      d.field(i)->setText(i == 1 ? QStringLiteral("new n") : QStringLiteral("3"));
      emit d.field(i)->textEdited(d.field(i)->text());
    }
    d.PB_OK();
    return d.QDialog::result();
  };
  editor->BMEDIT();
  EXPECT_EQ(editor->list().rows().back().abrre, "NEW_N");
  matrices::setSaveStepFailure([](matrices::SaveStep s) { return s == matrices::SaveStep::CarryRows; });
  editor->findChild<QPushButton*>(QStringLiteral("PBKAYDET"))->click();
  QApplication::processEvents();
  ASSERT_EQ(window->findChild<BM_EDIT_WIN*>(), editor);
  EXPECT_EQ(editor->list().rows().back().abrre, "NEW_N");
  EXPECT_TRUE(editor->list().ALAN3DEG());
  matrices::setSaveStepFailure(nullptr);
  prompter.answer(Answer::No);  // no backup
  editor->PBKAYDET();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->findChild<BM_EDIT_WIN*>(), nullptr);
}

}  // namespace
}  // namespace vexa::test
