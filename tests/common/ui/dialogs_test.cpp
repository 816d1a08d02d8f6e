/*
 * Drives the shared dialogs through their controls: the counting progress and wait windows,
 * pointer hover tracking, the macro value entry and new-file-name dialogs, and column arithmetic
 * both as a choice object and as a dialog. The About box and the backup folder dialog are covered
 * too. ScriptedPrompter stands in for the person, answering modal runs and folder pickers and
 * recording messages. TempHome makes the default folders lie under a temporary home. The
 * screenshot tests process events before grabbing, so the widgets are painted when their images
 * are saved under test::artifactDir().
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/column_arithmetic.h"
#include "common/ui/about_folder.h"
#include "common/ui/counting_progress_window.h"
#include "common/ui/column_arithmetic_dialog.h"
#include "common/ui/value_dialogs.h"
#include "controls/ui/hover_tracking.h"
#include "controls/ui/path_edit.h"
#include "platform/gui/gui_test_util.h"
#include "platform/prompt/scripted_prompter.h"
#include "support/test_support.h"

using namespace vexa;

// ---- progress and wait windows ---------------------------------------------------------

TEST(CountingProgressWindow, CountsStepsAndStopEndsTheWork) {
  auto* w = new CountingProgressWindow(nullptr);
  w->start();
  EXPECT_EQ(w->windowTitle(), "Process are being carried out. Please wait!");
  EXPECT_EQ(w->line(), "Getting ready...");  // until the first step
  int work = 0;
  // Each loop pass counts one step and replaces the line with "iteration: n". Clicking Stop during
  // the 4th pass sets stopPressed, so the loop ends with work at 4. The ASSERT_LT stops the test
  // instead of looping forever if the press is never seen.
  while (!w->stopPressed()) {
    ++work;
    w->countStep();
    if (work == 1) {
      EXPECT_EQ(w->line(), "iteration: 1");
    }
    if (work == 4) w->control<QPushButton>("stopButton")->click();
    ASSERT_LT(work, 100);
  }
  EXPECT_EQ(work, 4);
  EXPECT_EQ(w->line(), "iteration: 4");
  w->pressStop();  // a further press changes nothing
  EXPECT_TRUE(w->stopPressed());
  EXPECT_TRUE(w->isVisible());  // Stop neither hides the window nor changes its text
  EXPECT_EQ(w->line(), "iteration: 4");
  w->finish();
}

TEST(CountingProgressWindow, FileReadingTextAndAWindowThatCannotBeStopped) {
  auto* w = new CountingProgressWindow(nullptr);
  // The file-reading text sets both the title and the line, and the first countStep overwrites the
  // line as usual.
  w->showFileReadingMessage();
  EXPECT_EQ(w->windowTitle(), "Process message...");
  EXPECT_EQ(w->line(), "File data is being read. Please wait!");
  w->countStep();
  EXPECT_EQ(w->line(), "iteration: 1");
  EXPECT_NE(w->control("stopButton"), nullptr);
  // Once the Stop button is removed, pressStop no longer sets the flag and execModal returns 0 at
  // once. The window is then deleted directly.
  w->removeStopButton();
  EXPECT_EQ(w->control("stopButton"), nullptr);
  w->pressStop();
  EXPECT_FALSE(w->stopPressed());
  EXPECT_EQ(w->execModal(), 0);  // it runs no modal loop
  delete w;
}

TEST(WaitMessageWindow, ShowsItsTextUntilTheCallerChangesIt) {
  // setMessageLine returns the text it set. While started, close() is refused, and only finish()
  // ends the window.
  auto* w = new WaitMessageWindow(nullptr);
  EXPECT_EQ(w->windowTitle(), "Transaction Message...");
  EXPECT_EQ(w->message(), "Process are being carried out. Please wait!.");
  EXPECT_EQ(w->setMessageLine("Matrix is being written"), "Matrix is being written");
  EXPECT_EQ(w->message(), "Matrix is being written");
  w->start();
  EXPECT_FALSE(w->close());  // only the caller closes it
  w->finish();
}

namespace {
// A label that also takes hover calls and appends "enter X" or "exit X" to a shared log.
class Tracked : public QLabel, public gui::HoverAware {
 public:
  Tracked(QWidget* parent, std::vector<std::string>* log, const char* name)
      : QLabel(parent), log_(log), name_(name) {}
  void mouseEntered() override { log_->push_back(std::string("enter ") + name_); }
  void mouseExited() override { log_->push_back(std::string("exit ") + name_); }

 private:
  std::vector<std::string>* log_;
  const char* name_;
};
// The control specs hold plain function pointers, which cannot capture the test's log, so makeA
// and makeB reach it through this global. The test sets it before building the dialog and clears
// it afterwards.
std::vector<std::string>* g_log = nullptr;
QWidget* makeA(QWidget* p) { return new Tracked(p, g_log, "A"); }
QWidget* makeB(QWidget* p) { return new Tracked(p, g_log, "B"); }
}  // namespace

TEST(HoverTrackingDialog, ThePointerLeavesOneControlBeforeEnteringTheNext) {
  std::vector<std::string> log;
  g_log = &log;
  static constexpr gui::TemplateSpec kLayout{"HOVER", "Hover", 200, 60};
  static constexpr gui::ControlSpec kControls[] = {
      {100, "A", gui::Kind::Custom, "", 4, 4, 60, 20, gui::kNone, &makeA},
      {101, "B", gui::Kind::Custom, "", 80, 4, 60, 20, gui::kNone, &makeB},
      {102, "plainLabel", gui::Kind::FixedText, "plain", 4, 30, 60, 20},
  };
  controls::HoverTrackingDialog d(nullptr, kLayout);
  d.host().build(kControls);
  d.show();
  // Maps a point inside the named control to screen coordinates and hands it to trackPointer as if
  // the pointer had moved there.
  auto at = [&](const char* name, QPoint offset = QPoint(2, 2)) {
    d.trackPointer(d.control(name)->mapToGlobal(offset));
  };
  at("A");
  at("A", QPoint(10, 5));  // moving within one control sends nothing
  at("B");
  at("plainLabel");  // a control without the methods is told nothing
  at("A");
  // Each move to another control logs the exit from the old one before the entry to the new one.
  // The plain label logs nothing, so moving from B to it gives only "exit B", and moving back to A
  // gives only "enter A".
  EXPECT_EQ(log, (std::vector<std::string>{"enter A", "exit A", "enter B", "exit B", "enter A"}));
  g_log = nullptr;
}

// ---- value entry and new file ------------------------------------------------------------

TEST(MacroValueDialog, ATypedNumberIsNormalisedWhenTheEditIsLeft) {
  // Gaining and losing focus without typing leaves the passed-in text as it is. Typed text is
  // normalised only when the edit loses focus: "1,5" becomes "     1.5000", eleven characters with
  // four decimals. OK then copies that text into typedValueText.
  MacroValueDialog d(nullptr, "Crude protein:", "    12.0000");
  EXPECT_EQ(d.windowTitle(), "Macro Nutrient New Value Entry");
  EXPECT_EQ(d.text("promptLabel"), "Crude protein:");
  EXPECT_EQ(d.typedValueText, "    12.0000");
  QWidget* edit = d.control("newValueEdit");
  test::gainFocus(edit);
  test::loseFocus(edit);
  EXPECT_EQ(d.text("newValueEdit"), "    12.0000");  // left unchanged: no normalising
  d.setText("newValueEdit", "");
  test::gainFocus(edit);
  test::typeText(edit, "1,5");
  EXPECT_EQ(d.text("newValueEdit"), "1,5");  // nothing happens while typing
  test::loseFocus(edit);
  EXPECT_EQ(d.text("newValueEdit"), "     1.5000");
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.typedValueText, "     1.5000");
}

TEST(MacroValueDialog, OkCopiesTheEditAsItStands) {
  // Typing appends to the "1" already in the edit, giving "12,5". okClicked copies it unchanged
  // because the edit never lost focus.
  MacroValueDialog d(nullptr, "Value:", "1");
  test::typeText(d.control("newValueEdit"), "2,5");
  d.okClicked();
  EXPECT_EQ(d.typedValueText, "12,5");
}

TEST(MacroValueDialog, CancelByButtonOrEscapeKeepsTheValuePassedIn) {
  // Cancelling by either path restores the value passed in, sets the result to 0 and hides the
  // dialog.
  for (bool byEscape : {false, true}) {
    MacroValueDialog d(nullptr, "Value:", "   3.0000");
    d.show();
    test::typeText(d.control("newValueEdit"), "99");
    if (byEscape) {
      test::pressKey(d.control("newValueEdit"), Qt::Key_Escape);
    } else {
      d.control<QPushButton>("cancelButton")->click();
    }
    EXPECT_EQ(d.typedValueText, "   3.0000");
    EXPECT_EQ(d.result(), 0);
    EXPECT_FALSE(d.isVisible());
  }
}

TEST(NewFileWindow, OkHandsBackTheTrimmedName) {
  ScriptedPrompter p;
  // When runModal is called, the scripted prompter runs this lambda in place of a modal loop. It
  // types a padded name and presses OK, and its return value becomes runModal's result.
  p.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<NewFileWindow&>(m);
    test::typeText(d.control("fileNameEdit"), "  Dairy ration 1  ");
    d.okClicked();
    return d.result();
  });
  NewFileWindow d(nullptr);
  EXPECT_EQ(d.text("newFileNameLabel"), "Enter a new data file name:");
  EXPECT_EQ(prompter().runModal(d), 1);
  EXPECT_EQ(d.fileName, "Dairy ration 1");

  // OK with an empty edit still gives 1 with an empty name. Cancel gives 0 and leaves fileName
  // empty even when text was typed.
  NewFileWindow empty(nullptr);
  empty.okClicked();
  EXPECT_EQ(empty.result(), 1);
  EXPECT_EQ(empty.fileName, "");

  NewFileWindow cancelled(nullptr);
  test::typeText(cancelled.control("fileNameEdit"), "x");
  cancelled.cancelClicked();
  EXPECT_EQ(cancelled.result(), 0);
  EXPECT_EQ(cancelled.fileName, "");
}

// A name longer than the box takes is not cut unseen: OK says so and the dialog stays with
// the whole name to shorten; 64 characters pass.
TEST(NewFileWindow, ANameTooLongIsRefusedWithAWord) {
  // 70 characters are refused with one message, a result other than 1 and no name stored. 64
  // characters are accepted without a second message.
  ScriptedPrompter p;
  NewFileWindow d(nullptr);
  test::typeText(d.control("fileNameEdit"), QString(70, QLatin1Char('a')));
  EXPECT_EQ(d.text("fileNameEdit").size(), 70);
  d.control<QPushButton>("okButton")->click();
  ASSERT_EQ(p.messages().size(), 1u);
  EXPECT_EQ(p.messages()[0],
            "The file name may hold at most 64 characters; this one has 70.\n\nShorten the "
            "name...");
  EXPECT_NE(d.result(), 1);
  EXPECT_EQ(d.fileName, "");
  d.setText("fileNameEdit", QString(64, QLatin1Char('b')));
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(d.fileName, std::string(64, 'b'));
  EXPECT_EQ(p.messages().size(), 1u);
}

// ---- column arithmetic -------------------------------------------------------------------

TEST(ColumnArithmetic, TheColumnsOfferedLeaveOutEachMatrixsKeyFields) {
  // Each matrix name has its own key fields, which are left out. For FENQ27 that means KOD,
  // YM_ADI, FIATI, GRUBU and KODX, leaving KM and HP. For NRC2001, FORAGEDES stays in. An empty
  // matrix name offers no columns.
  const std::vector<std::string> fenq = {"KOD", "YM_ADI", "FIATI", "GRUBU", "KM", "HP", "KODX"};
  EXPECT_EQ(arithmeticColumns("FENQ27", fenq), (std::vector<std::string>{"KM", "HP"}));
  const std::vector<std::string> nasem = {"UID", "FD_INDEX", "Fd_Name", "FD_CP", "FD_NDF"};
  EXPECT_EQ(arithmeticColumns("NASEM21", nasem), (std::vector<std::string>{"FD_CP", "FD_NDF"}));
  const std::vector<std::string> nrc = {"CODE", "FEEDNAME", "CATEGORY", "ENEQCLASS", "FORAGEDES",
                                        "CP"};
  EXPECT_EQ(arithmeticColumns("NRC2001", nrc), (std::vector<std::string>{"FORAGEDES", "CP"}));
  const std::vector<std::string> inra = {"KOD", "INR_FKOD", "GS_DETAIL", "UFL"};
  EXPECT_EQ(arithmeticColumns("INRA2018", inra), (std::vector<std::string>{"UFL"}));
  EXPECT_TRUE(arithmeticColumns("", fenq).empty());
}

TEST(ColumnArithmetic, TheOperandIsANumberOrAPickedColumn) {
  // operandKind is "U" when nothing is set, "N" for a number and "A" for a column. focusLost
  // returns the text the box should show. A name counts as a column only after pickFromList;
  // otherwise it is read as a number with no digits and shows as 11 blanks, which operate refuses.
  ColumnArithmeticChoice c({"KM", "HP"});
  // A column name typed without using the list is read as a number: no digits, 11 blanks.
  EXPECT_EQ(c.focusLost("HP"), std::string(11, ' '));
  EXPECT_FALSE(c.operate("+", std::string(11, ' ')));
  EXPECT_EQ(c.columnOperation, "");
  // Picked from the list: a column.
  c.pickFromList();
  EXPECT_EQ(c.focusLost("HP"), "HP");
  EXPECT_EQ(c.operandKind, "A");
  EXPECT_TRUE(c.operate("+", "HP"));
  EXPECT_EQ(c.columnOperation, "+");
  EXPECT_EQ(c.operandValue, "HP");
  // A number typed after a column was recognised is a number again.
  EXPECT_EQ(c.focusLost("12,5"), "    12.5000");
  EXPECT_EQ(c.operandKind, "N");
  EXPECT_TRUE(c.operate("--", "    12.5000"));
  EXPECT_EQ(c.columnOperation, "-");
  EXPECT_EQ(c.operandValue, "12.5000");
  // A button pressed before the box was left checks the typed text first.
  EXPECT_TRUE(c.operate("*", "7,25", true));
  EXPECT_EQ(c.operandValue, "7.2500");
  EXPECT_EQ(c.operandKind, "N");
  // cancel resets all three fields to their starting values.
  c.cancel();
  EXPECT_EQ(c.operandKind, "U");
  EXPECT_EQ(c.columnOperation, "");
  EXPECT_EQ(c.operandValue, "");
}

TEST(ColumnArithmetic, ApplyingAnOperationToACell) {
  // "K" replaces the cell with the operand. Division by zero and an unknown operator give no value
  // rather than a number.
  EXPECT_EQ(applyColumnOperation(10, "+", 2.5), 12.5);
  EXPECT_EQ(applyColumnOperation(10, "-", 2.5), 7.5);
  EXPECT_EQ(applyColumnOperation(10, "*", 2.5), 25.0);
  EXPECT_EQ(applyColumnOperation(10, "/", 2.5), 4.0);
  EXPECT_EQ(applyColumnOperation(10, "K", 2.5), 2.5);
  EXPECT_EQ(applyColumnOperation(10, "/", 0), std::nullopt);
  EXPECT_EQ(applyColumnOperation(10, "%", 1), std::nullopt);
}

TEST(ColumnArithmeticDialog, PickingAColumnAndPressingPlus) {
  // Of the four columns only KM and HP are offered, so HP sits at index 1. Emitting activated
  // marks the choice as picked from the list, so losing focus keeps "HP" as a column and Plus ends
  // the dialog with result 1.
  ColumnArithmeticDialog d(nullptr, "FENQ27", {"KOD", "YM_ADI", "KM", "HP"});
  EXPECT_EQ(d.windowTitle(), "Column Arithmetic");
  auto* box = d.control<QComboBox>("operandCombo");
  ASSERT_EQ(box->count(), 2);
  EXPECT_EQ(box->itemText(1), "HP");
  box->setCurrentIndex(1);
  emit box->activated(1);  // chosen from the list
  test::loseFocus(box);
  d.control<QPushButton>("plusButton")->click();
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(d.operandKind(), "A");
  EXPECT_EQ(d.columnOperation(), "+");
  EXPECT_EQ(d.operandValue(), "HP");
}

TEST(ColumnArithmeticDialog, TypingANumberAndPressingTimes) {
  // The typed "12,5" is normalised when the box loses focus, and Times stores "*" together with
  // the value without its padding.
  ColumnArithmeticDialog d(nullptr, "FENQ27", {"KM"});
  auto* box = d.control<QComboBox>("operandCombo");
  test::gainFocus(box);
  test::typeText(box->lineEdit(), "12,5");
  test::loseFocus(box);
  EXPECT_EQ(box->currentText(), "    12.5000");
  d.control<QPushButton>("multiplyButton")->click();
  EXPECT_EQ(d.operandKind(), "N");
  EXPECT_EQ(d.columnOperation(), "*");
  EXPECT_EQ(d.operandValue(), "12.5000");
}

TEST(ColumnArithmeticDialog, ATypedNameIsNoNumberAndTheButtonStays) {
  // "KM" is typed rather than picked, so it becomes 11 blanks, and Divide with that operand leaves
  // the dialog open with no operation. Then "3" is typed after the blanks, and minusClicked reads
  // the "--" caption as "-" and the operand as 3.0000.
  ColumnArithmeticDialog d(nullptr, "FENQ27", {"KM"});
  d.show();
  auto* box = d.control<QComboBox>("operandCombo");
  test::typeText(box->lineEdit(), "KM");
  test::loseFocus(box);
  EXPECT_EQ(box->currentText(), std::string(11, ' ').c_str());
  d.control<QPushButton>("divideButton")->click();
  EXPECT_TRUE(d.isVisible());  // an empty operand ends nothing
  EXPECT_EQ(d.columnOperation(), "");
  d.control<QPushButton>("minusButton")->setText("--");
  test::typeText(box->lineEdit(), "3");
  d.minusClicked();
  EXPECT_EQ(d.columnOperation(), "-");  // the button captioned "--"
  EXPECT_EQ(d.operandValue(), "3.0000");
}

TEST(ColumnArithmeticDialog, CancelAndNoMatrix) {
  // Without a matrix name the list is empty. Cancel gives result 0 and the unset operand kind "U".
  ColumnArithmeticDialog none(nullptr, "", {"KM", "HP"});
  EXPECT_EQ(none.control<QComboBox>("operandCombo")->count(), 0);
  none.control<QPushButton>("cancelButton")->click();
  EXPECT_EQ(none.result(), 0);
  EXPECT_EQ(none.operandKind(), "U");
  EXPECT_EQ(none.columnOperation(), "");
  EXPECT_EQ(none.operandValue(), "");
}

// ---- About box and folder dialog ---------------------------------------------------------

TEST(AboutDialog, ShowsNameVersionAndTerms) {
  // The terms text has three line breaks, so it runs over four lines.
  AboutDialog d(nullptr);
  EXPECT_EQ(d.windowTitle(), "About...");
  EXPECT_EQ(d.text("programTitleLabel"), "  Vexa_Qlv 2.7E");
  EXPECT_EQ(d.text("rationFormulaLabel"), "OPTIMAL and MANUAL RATION FORMULA");
  EXPECT_EQ(d.text("preparationProgramLabel"), "PREPARATION PROGRAM");
  EXPECT_TRUE(d.text("termsOfUseTextLabel").startsWith(" There are many variables in this program"));
  EXPECT_TRUE(d.text("termsOfUseTextLabel").endsWith(" Each user bears own risk."));
  EXPECT_EQ(d.text("termsOfUseTextLabel").count('\n'), 3);
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.result(), 1);
}

TEST(AboutDialog, Screenshot) {
  // For each label, the rectangle its text needs is measured against the label's contents
  // rectangle, so the test fails when any text would be clipped.
  AboutDialog d(nullptr);
  d.show();
  QApplication::processEvents();
  const QImage shot = d.grab().toImage();
  EXPECT_EQ(shot.size(), d.size());
  const auto path = test::artifactDir() / "about_box.png";
  EXPECT_TRUE(shot.save(QString::fromStdString(path.string())));
  // Every text fits its box.
  for (const char* name : {"programTitleLabel", "rationFormulaLabel", "preparationProgramLabel",
                           "leastCostRationsLabel", "livestockLabel", "versionLabel", "feedingSystemsLabel",
                           "termsOfUseLabel", "termsOfUseTextLabel"}) {
    SCOPED_TRACE(name);
    auto* label = d.control<QLabel>(name);
    const QFontMetrics fm(label->font());
    const QRect needed = fm.boundingRect(QRect(0, 0, 10000, 10000), 0, label->text());
    EXPECT_LE(needed.width(), label->contentsRect().width());
    EXPECT_LE(needed.height(), label->contentsRect().height());
  }
}

TEST(BackupFolderDialog, OpensOnTheBackupFolder) {
  // Under the temporary home, the default backup folder is Vexa_TData/RMD_YedE. OK copies the edit
  // into chosenFolder with result 1.
  test::TempHome home;
  const std::string base = (home.path() / "Vexa_TData" / "RMD_YedE").string();
  BackupFolderDialog d(nullptr, "");
  EXPECT_EQ(d.windowTitle(), "RM File (dBF) Backup/Import");
  EXPECT_EQ(d.text("backupFolderEdit").toStdString(), base);
  d.okClicked();
  EXPECT_EQ(d.chosenFolder, base);
  EXPECT_EQ(d.result(), 1);
}

TEST(BackupFolderDialog, ASubFolderFollowsTheChosenFolder) {
  test::TempHome home;
  ScriptedPrompter p;
  // Two folder answers are queued: the button uses the first and the double click the second. The
  // sub-folder "ABC" is joined to each one, and joining it to "/" gives "/ABC", not "//ABC".
  p.path(std::string("/media/Backup")).path(std::string("/"));
  BackupFolderDialog d(nullptr, "ABC");
  EXPECT_EQ(d.text("backupFolderEdit").toStdString(),
            (home.path() / "Vexa_TData" / "RMD_YedE" / "ABC").string());
  auto* edit = d.control<controls::PathEditWithButton>("backupFolderEdit");
  ASSERT_NE(edit->button(), nullptr);
  edit->button()->click();
  EXPECT_EQ(d.text("backupFolderEdit"), "/media/Backup/ABC");
  test::doubleClick(edit, QPoint(3, 3));
  EXPECT_EQ(d.text("backupFolderEdit"), "/ABC");
  EXPECT_EQ(p.shown()[0].caption, "Select RM File Backup/Import Directory:");
}

TEST(BackupFolderDialog, AnEmptyEntryKeepsTheDialogOpenAndCancelReturnsNothing) {
  // A blank entry makes OK do nothing, so the dialog stays open. Cancel hides it with result 0 and
  // leaves chosenFolder empty, even though a path was typed.
  test::TempHome home;
  BackupFolderDialog d(nullptr, "");
  d.show();
  d.setText("backupFolderEdit", "   ");
  d.control<QPushButton>("okButton")->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.chosenFolder, "");
  d.setText("backupFolderEdit", "/somewhere");
  d.control<QPushButton>("cancelButton")->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.chosenFolder, "");
  EXPECT_EQ(d.result(), 0);
}

TEST(BackupFolderDialog, TheTwoTextFormSetsTheCaptions) {
  // The third argument sets the window title and selects the other picker caption. A nullopt
  // answer stands for a cancelled picker. A dialog built with only a parent starts with an empty
  // edit, while an empty sub-folder starts on the base folder.
  test::TempHome home;
  ScriptedPrompter p;
  p.path(std::nullopt);
  BackupFolderDialog d(nullptr, "", "Reference Matrix Backup");
  EXPECT_EQ(d.windowTitle(), "Reference Matrix Backup");
  d.control<controls::PathEditWithButton>("backupFolderEdit")->runDoubleClickAction();
  EXPECT_EQ(p.shown()[0].caption, "Select RM File Backup Directory");
  BackupFolderDialog plain(nullptr);
  EXPECT_EQ(plain.text("backupFolderEdit"), "");
}

// Pictures of the shared dialogs, for people to look at.
TEST(SharedDialogs, Screenshots) {
  // The temporary home keeps the backup dialog's default folder out of the real home folder. Each
  // picture is taken after the window is shown and pending events are processed.
  test::TempHome home;
  auto save = [](QWidget& w, const char* file) {
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString::fromStdString((test::artifactDir() / file).string())));
  };
  MacroValueDialog value(nullptr, "Crude protein (% DM):", "    16.5000");
  save(value, "macro_value_dialog.png");
  NewFileWindow name(nullptr);
  save(name, "new_file_window.png");
  ColumnArithmeticDialog maths(nullptr, "FENQ27", {"KOD", "KM", "HP"});
  save(maths, "column_arithmetic_dialog.png");
  BackupFolderDialog folder(nullptr, "");
  save(folder, "backup_folder_dialog.png");
  auto* progress = new CountingProgressWindow(nullptr);
  progress->countStep();
  save(*progress, "counting_progress_window.png");
  progress->finish();
  auto* wait = new WaitMessageWindow(nullptr);
  save(*wait, "wait_message_window.png");
  wait->finish();
}
