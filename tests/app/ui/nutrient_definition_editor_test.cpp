// The Add-Delete Nutrients editor reached through Reference Matrices > Matrix Operations, as a
// user reaches it.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "matrices/nutrient_save.h"
#include "matrices/ui/nutrient_edit_window.h"
#include "matrices/ui/nutrient_add_dialog.h"
#include "common/command_router.h"
#include "platform/gui/commands.h"
#include "platform/gui/qt_prompter.h"
#include "shell_fixture.h"
#include "support/modal_answerer.h"

namespace vexa::test {
namespace {

using matrices::NutrientEditWindow;
using matrices::NutrientAddDialog;

class NutrientEditor : public WindowTest {
 protected:
  NutrientEditWindow* openEditor(int selectId) {
    menu().action(selectId)->trigger();
    QApplication::processEvents();
    menu().action(cmd::ID_ADD_DELETE_NUTRIENTS)->trigger();
    QApplication::processEvents();
    return window->findChild<NutrientEditWindow*>(QStringLiteral("NutrientEditWindow"));
  }
  // Adds a row and describes it through the dialog as the nutrient "new n".
  static void addNutrient(NutrientEditWindow& editor) {
    editor.addClicked();
    NutrientEditWindow::dialogRunner() = [](NutrientAddDialog& d) {
      for (int i = 0; i < 4; ++i) {
        d.field(i)->setText(i == 1 ? QStringLiteral("new n") : QStringLiteral("3"));
        emit d.field(i)->textEdited(d.field(i)->text());
      }
      d.okClicked();
      return d.QDialog::result();
    };
    editor.editNutrient();
  }
  void TearDown() override {
    NutrientEditWindow::dialogRunner() = [](NutrientAddDialog& d) { return vexa::prompter().runModal(d); };
    matrices::setSaveStepFailure(nullptr);
    WindowTest::TearDown();
  }
};

TEST_F(NutrientEditor, OpensWithTheMatrixCaptionAndItsDefinitions) {
  NutrientEditWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->windowTitle().toStdString(), "Program RM Nutrient Definitions Writing ");
  ASSERT_GT(editor->grid()->rowCount(), 0);
  EXPECT_EQ(editor->grid()->item(0, 2)->text().trimmed(), QStringLiteral("DM"));
  EXPECT_FALSE(editor->shiftAction()->isEnabled());
  QAbstractItemModelTester tester(editor->grid()->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
  EXPECT_TRUE(saveWindowPicture(*window, "nutrient_edit_window.png"));
}

TEST_F(NutrientEditor, NrcListHasNoAddInsertOrDeleteButtons) {
  NutrientEditWindow* editor = openEditor(cmd::ID_MATRIX_NRC);
  ASSERT_NE(editor, nullptr);
  for (const char* name : {"addButton", "entryButton", "deleteButton"})
    EXPECT_FALSE(editor->findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled()) << name;
  EXPECT_TRUE(editor->findChild<QPushButton*>(QStringLiteral("saveButton"))->isEnabled());
}

TEST_F(NutrientEditor, EditThroughTheDialogRefusesAUsedShortNameWhateverItsCase) {
  NutrientEditWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  editor->addClicked();
  NutrientEditWindow::dialogRunner() = [](NutrientAddDialog& d) {
    d.field(0)->setText(QStringLiteral("Test nutrient"));
    emit d.field(0)->textEdited(d.field(0)->text());
    d.field(1)->setText(QStringLiteral("dm"));
    emit d.field(1)->textEdited(d.field(1)->text());
    d.field(2)->setText(QStringLiteral("g"));
    d.field(3)->setText(QStringLiteral("2"));
    d.okClicked();
    return d.QDialog::result();
  };
  editor->editNutrient();
  EXPECT_EQ(prompter.messages().back(), "The entered nutrient is available in the Reference Matrix!");
  EXPECT_TRUE(editor->list().rows().back().abrre.empty());
  // Exit drops the undescribed row before the close question, which is not asked then.
  editor->exitClicked();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->findChild<NutrientEditWindow*>(), nullptr);
}

// Add gives a blank row, and the keys open it as a double click does: F2, Return and Enter.
TEST_F(NutrientEditor, AddedRowOpensWithF2ReturnAndEnter) {
  NutrientEditWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  const std::size_t before = editor->list().rows().size();
  editor->findChild<QPushButton*>(QStringLiteral("addButton"))->click();
  QApplication::processEvents();
  ASSERT_EQ(editor->list().rows().size(), before + 1);
  ASSERT_EQ(editor->list().current(), static_cast<int>(before));
  std::vector<std::string> opened;
  NutrientEditWindow::dialogRunner() = [&opened](NutrientAddDialog& d) {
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
  NutrientEditWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  addNutrient(*editor);
  EXPECT_EQ(editor->list().rows().back().abrre, "NEW_N");
  matrices::setSaveStepFailure([](matrices::SaveStep s) { return s == matrices::SaveStep::CarryRows; });
  editor->findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
  QApplication::processEvents();
  ASSERT_EQ(window->findChild<NutrientEditWindow*>(), editor);
  EXPECT_EQ(editor->list().rows().back().abrre, "NEW_N");
  EXPECT_TRUE(editor->list().definitionStructureChanged());
  matrices::setSaveStepFailure(nullptr);
  prompter.answer(Answer::No);  // no backup
  editor->saveClicked();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->findChild<NutrientEditWindow*>(), nullptr);
}

// A main-window command reached while the save's "Backup changed database files?" box is open
// (as a screen reader triggers a menu item through the accessibility interface) does nothing:
// the save goes on and ends as the box's answer says, and the program does not crash.
TEST_F(NutrientEditor, AMenuCommandWhileTheBackupQuestionIsOpenWaits) {
  NutrientEditWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  addNutrient(*editor);

  gui::QtPrompter qt;
  qt.setStatusSink([this](const std::string& text) { window->statusMessage(QString::fromStdString(text)); });
  std::vector<std::string> boxes;
  bool editorDuringBox = false;
  // A box or dialog that a command opened while the question was open (a command that ran): it
  // is noted and closed, so that the test fails rather than waits.
  QPointer<QWidget> question;
  std::vector<std::string> opened;
  ModalAnswerer nested([&](QWidget* modal) {
    if (!question || modal == question) return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    opened.push_back(box ? box->text().toStdString() : modal->metaObject()->className());
    if (box && box->escapeButton()) {
      box->escapeButton()->click();
    } else {
      modal->close();
    }
  });
  ModalAnswerer answerer([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
      modal->close();
      return;
    }
    boxes.push_back(box->text().toStdString());
    if (!box->button(QMessageBox::No)) {  // the notices before the question
      box->button(QMessageBox::Ok)->click();
      return;
    }
    question = box;
    // Commands that would close the editor under its own save and open other windows.
    for (int id : {cmd::ID_ADD_DELETE_NUTRIENTS, cmd::ID_EDIT_MATRIX}) {
      QAction* item = menu().action(id);
      if (item && item->isEnabled()) item->trigger();
    }
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    editorDuringBox = window->findChild<NutrientEditWindow*>() == editor;
    box->button(QMessageBox::No)->click();
  });
  editor->findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().rfind("Backup changed database files?", 0), 0u) << ::testing::PrintToString(boxes);
  EXPECT_TRUE(editorDuringBox) << "no command closed the editor while its question was open";
  EXPECT_TRUE(opened.empty()) << "a command ran under the question: " << ::testing::PrintToString(opened);
  EXPECT_EQ(window->findChild<NutrientEditWindow*>(), nullptr) << "the save ended and closed the editor";
  EXPECT_TRUE(window->dataWindows().empty()) << "no command ran";
  EXPECT_EQ(window->currentStatus().toStdString(), kBusyText);
  // Once the box is gone the commands run again.
  EXPECT_EQ(window->command("RMSELECT_PRG"), CommandRouter::Outcome::Ran);
}

}  // namespace
}  // namespace vexa::test
