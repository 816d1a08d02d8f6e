// Save As onto a file that exists, through the real Qt dialogs: the problem file's File > Save As
// and the report editor's Save As ask once whether to overwrite, by the name really written (the
// file dialog asks nothing); the "saved" text in the status bar goes once another window is
// taken up.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ui/shell_fixture.h"
#include "common/command_ids.h"
#include "common/settings_store.h"
#include "matrices/library/example_problems.h"
#include "platform/gui/qt_prompter.h"
#include "problem/active_problem.h"
#include "reports/ui/report_editor_menus.h"
#include "reports/ui/report_editor_window.h"
#include "reports/ui/report_editors.h"
#include "support/modal_answerer.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

class SaveAsOnce : public test::WindowTest {
 protected:
  // The window is shown and a real QtPrompter is made, so the real Qt dialogs open. Its status
  // texts go to the window's status bar, which the tests read with currentStatus.
  void SetUp() override {
    WindowTest::SetUp();
    window->show();
    qt_ = std::make_unique<gui::QtPrompter>();
    qt_->setStatusSink([this](const std::string& text) {
      window->statusMessage(QString::fromStdString(text));
    });
  }
  void TearDown() override {
    // The answerer and the prompter are destroyed before the base TearDown destroys the window.
    answerer_.reset();
    qt_.reset();
    WindowTest::TearDown();
  }
  // The file dialog chooses `file`; every message box is noted and answered Yes.
  void answerWith(const fs::path& file) {
    // `file` is captured by value; every file dialog counts toward fileDialogs_ and is accepted
    // with that file selected.
    answerer_ = std::make_unique<test::ModalAnswerer>([this, file](QWidget* modal) {
      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        ++fileDialogs_;
        dialog->selectFile(QString::fromStdString(file.string()));
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Save button
      } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        boxes_.push_back(box->text().toStdString());
        // Yes is clicked when the box offers it, so an overwrite question is accepted; any other
        // box is closed with OK.
        box->button(box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok)
            ->click();
      } else {
        // Any other modal is recorded and closed, so the test fails on it rather than waiting.
        unexpected_.push_back(modal->metaObject()->className());
        modal->close();
      }
    });
  }

  std::unique_ptr<gui::QtPrompter> qt_;
  std::unique_ptr<test::ModalAnswerer> answerer_;
  int fileDialogs_ = 0;
  std::vector<std::string> boxes_;
  std::vector<std::string> unexpected_;
};

TEST_F(SaveAsOnce, TheProblemFileAsksOnceAndItsStatusGoesWithItsWindow) {
  std::string error;
  // At least two example problems are needed: the first is opened and saved over the second.
  const std::vector<fs::path> examples =
      matrices::library::writeExampleProblems(win::dataFolder(), &error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_GE(examples.size(), 2u);
  ASSERT_TRUE(window->openFileAtPath(examples[0].string()));
  QApplication::processEvents();
  ASSERT_FALSE(window->dataWindows().empty()) << "the first entry window";
  // The second file's old text is kept to prove that the save really wrote over it.
  const std::string before = test::readFile(examples[1]);

  answerWith(examples[1]);
  QAction* saveAs = menu().action(cmd::ID_SAVE_AS);
  ASSERT_TRUE(saveAs && saveAs->isEnabled());
  saveAs->trigger();
  QApplication::processEvents();
  EXPECT_EQ(fileDialogs_, 1);
  // Exactly one box must appear, naming the chosen file and asking to overwrite; the file dialog
  // itself asks nothing.
  ASSERT_EQ(boxes_.size(), 1u) << ::testing::PrintToString(boxes_);
  EXPECT_NE(boxes_[0].find(examples[1].filename().string()), std::string::npos) << boxes_[0];
  EXPECT_NE(boxes_[0].find("Overwrite?"), std::string::npos) << boxes_[0];
  EXPECT_TRUE(unexpected_.empty()) << ::testing::PrintToString(unexpected_);
  EXPECT_NE(test::readFile(examples[1]), before) << "the file chosen was written";
  EXPECT_EQ(window->currentStatus().toStdString(), "The file was successfully saved as...");

  // Another window taken up: the text of the one before goes.
  ASSERT_EQ(window->command("NUTRIENT_ENTRY"), CommandRouter::Outcome::Ran);
  QApplication::processEvents();
  ASSERT_NE(window->dataWindowOfClass("BNUTRIENT_ENTRY_WIN"), nullptr);
  EXPECT_EQ(window->currentStatus().toStdString(), "");
  window->closeChildWindows();
}

TEST_F(SaveAsOnce, TheReportEditorAsksOnce) {
  const fs::path existing = win::dataFolder() / "NOTE.TXT";
  test::writeFile(existing, "old text\r\n");
  // With the pad chosen as viewer, CURRENTVIEWER opens one report editor whose text is then
  // replaced.
  settings().viewInPad = true;
  window->command("CURRENTVIEWER");
  ASSERT_EQ(window->reportEditors().editorWindows().size(), 1u);
  reports::ReportEditorWindow* editor = window->reportEditors().editorWindows().front();
  editor->reportTextEdit->setPlainText(QStringLiteral("A new note"));

  answerWith(existing);
  QAction* saveAs = window->commands()->action(reports::kEditorSaveAsCommand);
  ASSERT_TRUE(saveAs && saveAs->isEnabled());
  saveAs->trigger();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(fileDialogs_, 1);
  ASSERT_EQ(boxes_.size(), 1u) << ::testing::PrintToString(boxes_);
  // The box names the file by its short name, NOTE.TXT, with the overwrite question after a blank
  // line.
  EXPECT_EQ(boxes_[0], "NOTE.TXT The file is available.\n\nOverwrite?");
  EXPECT_TRUE(unexpected_.empty()) << ::testing::PrintToString(unexpected_);
  EXPECT_NE(test::readFile(existing).find("A new note"), std::string::npos);
  EXPECT_EQ(window->currentStatus().toStdString(), "File saved successfully!");
  window->closeChildWindows();
}

}  // namespace
}  // namespace vexa
