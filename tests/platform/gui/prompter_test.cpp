/*
 * Tests for the Qt side of the prompter: the file-filter strings, the answers that message boxes
 * and save questions give, status and notice routing, the progress and wait windows, printer
 * setup, control tooltips, and where file dialogs write their settings. A QtPrompter made in a
 * test becomes what prompter() returns for as long as it lives. Modal boxes are answered by a
 * ModalAnswerer callback that receives the box. Progress windows are found by scanning the
 * top-level widgets, and deferred deletions are flushed by hand before checking that a window has
 * gone.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/gui/dialog.h"
#include "platform/gui/progress_window.h"
#include "platform/gui/qt_prompter.h"
#include "platform/gui/tooltips.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/save_question.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/win/env_guard.h"
#include "platform/win/places.h"
#include "support/modal_answerer.h"
#include "support/test_support.h"

using namespace vexa;
using namespace vexa::gui;

namespace {
// Returns the first visible ProgressWindow among the top-level widgets, or nullptr when there is
// none, so the same helper both finds a window and checks that it is gone.
ProgressWindow* openProgressWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* p = qobject_cast<ProgressWindow*>(w); p && p->isVisible()) return p;
  }
  return nullptr;
}
}  // namespace

TEST(QtPrompter, FileFiltersMatchWithoutRegardToCase) {
  FileRequest r;
  // Traced through the expected string: "*.RVD" gains its lower-case form "*.RVD *.rvd", "*.*"
  // becomes "*", and an entry with an empty description gives its patterns alone, with no
  // parentheses.
  r.filters = {{"Problem files", "*.RVD"}, {"All Files", "*.*"}, {"", "*.DBF"}};
  EXPECT_EQ(fileDialogFilter(r), "Problem files (*.RVD *.rvd);;All Files (*);;*.DBF *.dbf");
  EXPECT_EQ(fileDialogFilter(FileRequest{}), "All Files (*)");
  // A mixed-case pattern keeps its written form, followed by its upper-case and then its
  // lower-case form.
  EXPECT_EQ(caseInsensitivePatterns("*.Mak"), "*.Mak *.MAK *.mak");
}

// Escape, or the close box, on a Yes/No question answers neither Yes nor No: Cancel, which a
// save question takes as "keep the work". Yes and No stay what they are.
TEST(QtPrompter, EscapeOnAYesNoQuestionIsCancelAndASaveQuestionKeepsTheWork) {
  QtPrompter qt;
  enum class Act { Escape, CloseBox, Yes, No };
  // Each case pairs one action on the box with the answer expected from a plain Yes/No message and
  // the answer expected from a save question.
  struct Case {
    Act act;
    Answer answer;
    SaveAnswer save;
  };
  const Case cases[] = {{Act::Escape, Answer::Cancel, SaveAnswer::Keep},
                        {Act::CloseBox, Answer::Cancel, SaveAnswer::Keep},
                        {Act::Yes, Answer::Yes, SaveAnswer::Save},
                        {Act::No, Answer::No, SaveAnswer::Discard}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.act));
    auto act = [&c](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      // ASSERT_NE inside a lambda returning void leaves only the lambda; the failure is still
      // recorded.
      ASSERT_NE(message, nullptr);
      switch (c.act) {
        case Act::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
        case Act::CloseBox: box->close(); break;
        case Act::Yes: message->button(QMessageBox::Yes)->click(); break;
        case Act::No: message->button(QMessageBox::No)->click(); break;
      }
    };
    {
      // Each answerer is scoped to its own braces, so one question's answerer is destroyed before
      // the next question is asked.
      test::ModalAnswerer answerer(act);
      EXPECT_EQ(qt.message("Warning...", "Delete?", MsgButtons::YesNo, MsgIcon::Question), c.answer);
    }
    {
      test::ModalAnswerer answerer(act);
      EXPECT_EQ(askSaveChanges("The data has changed.\n\nDo you want to save?"), c.save);
    }
  }
  // A save question with Cancel (the open problem's) shows it as a button of its own, so that a
  // mouse user can step back; it keeps the work.
  {
    std::vector<QMessageBox::StandardButton> buttons;
    test::ModalAnswerer answerer([&buttons](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      ASSERT_NE(message, nullptr);
      // Records the standard button of every button in the box before Cancel is clicked, so the
      // whole set can be compared afterwards.
      for (QAbstractButton* b : message->buttons()) buttons.push_back(message->standardButton(b));
      QAbstractButton* cancel = message->button(QMessageBox::Cancel);
      ASSERT_NE(cancel, nullptr) << "the save question has no Cancel button";
      cancel->click();
    });
    EXPECT_EQ(askSaveChanges("The data has changed.\n\nDo you want to save?", "Warning...",
                             SaveButtons::WithCancel),
              SaveAnswer::Keep);
    // The order of the buttons in the box is not tested. Sorting by enum value puts them as Yes,
    // No, Cancel, the order the expected list is written in.
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No,
                                                                 QMessageBox::Cancel}));
  }
  // This answerer stays alive until the end of the test and covers the OK-only box below.
  test::ModalAnswerer escape([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
  EXPECT_EQ(qt.message("Info...", "Done.", MsgButtons::Ok, MsgIcon::Information), Answer::Ok)
      << "a box with OK alone is still closed by Escape with OK";
}

TEST(QtPrompter, InstallsItselfAndSendsStatusTextsToTheSink) {
  std::vector<std::string> texts;
  {
    QtPrompter qt;
    EXPECT_EQ(&prompter(), &qt);
    // Sent before any sink is set, so the expected list shows that this text is lost.
    prompter().status("dropped: no sink yet");
    qt.setStatusSink([&](const std::string& t) { texts.push_back(t); });
    prompter().status("The feed ingredient is out of stock!");
  }
  EXPECT_EQ(dynamic_cast<QtPrompter*>(&prompter()), nullptr);  // the previous one is back
  EXPECT_EQ(texts, (std::vector<std::string>{"The feed ingredient is out of stock!"}));
}

TEST(QtPrompter, ANoticeStandsForItsTimeOnTheAppClock) {
  QtPrompter qt;
  ManualClock clock;
  const auto t0 = appClock().now();
  // The expectation is that the app clock advances by exactly the notice's 500 ms and that no
  // visible window named "notice" is left afterwards.
  prompter().notice("Allready open!", 500);
  EXPECT_EQ(appClock().now() - t0, std::chrono::milliseconds(500));
  for (QWidget* w : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(w->objectName() == "notice" && w->isVisible());
  }
}

TEST(QtPrompter, ProgressCountsStepsAndStopEndsTheWork) {
  QtPrompter qt;
  auto progress = prompter().startProgress("Process are being carried out. Please wait!", "");
  ProgressWindow* window = openProgressWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->line(), "Getting ready...");
  long steps = 0;
  // The cap of 1000 makes a stop button that does not work fail the step count instead of looping
  // without end. The click at step 3 must make stopRequested true before a fourth step.
  while (!progress->stopRequested() && steps < 1000) {
    progress->step(++steps);
    if (steps == 3) window->control<QPushButton>("stopButton")->click();
  }
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(window->line(), "iteration: 3");
  progress->close();
  // A window scheduled for deletion stays a top-level widget until the posted deferred deletions
  // run, so they are run here before the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(openProgressWindow(), nullptr);
}

TEST(QtPrompter, AWaitWindowShowsItsTextWithoutAStopButton) {
  QtPrompter qt;
  auto wait = prompter().startWait("Transaction Message...", "Data is being read! Please wait...");
  ProgressWindow* window = openProgressWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Transaction Message...");
  EXPECT_EQ(window->line(), "Data is being read! Please wait...");
  EXPECT_EQ(window->control("stopButton"), nullptr);
  EXPECT_FALSE(wait->stopRequested());
  wait.reset();  // dropping it closes the window
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(openProgressWindow(), nullptr);
}

TEST(QtPrompter, ACancellableWaitEndsWhenCancelIsPressed) {
  QtPrompter qt;
  auto wait = prompter().startCancellableWait("Transaction Message...", "Checking the Update status, Plese Wait!");
  ProgressWindow* window = openProgressWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->line(), "Checking the Update status, Plese Wait!");
  auto* cancel = window->control<QPushButton>("stopButton");
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->text(), "Cancel");
  QApplication::processEvents();
  // Events are processed first so the window is laid out; the image is saved to the artifact
  // folder for people to look at.
  window->grab().save(QString::fromStdString((test::artifactDir() / "cancellable_wait.png").string()));
  EXPECT_FALSE(wait->stopRequested());
  cancel->click();
  EXPECT_TRUE(wait->stopRequested());
  wait.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(openProgressWindow(), nullptr);
}

TEST(QtPrompter, APrintSetupConfiguresThePrinter) {
  PrintSetup pdf;
  // Giving an output file is expected to switch the printer to PDF output, and the page bounds to
  // select a page range.
  pdf.outputFile = "/tmp/vexa-report.pdf";
  pdf.copies = 2;
  pdf.fromPage = 2;
  pdf.toPage = 3;
  pdf.landscape = true;
  QPrinter printer;
  applyPrintSetup(pdf, printer);
  EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(printer.outputFileName(), "/tmp/vexa-report.pdf");
  EXPECT_EQ(printer.copyCount(), 2);
  EXPECT_EQ(printer.printRange(), QPrinter::PageRange);
  EXPECT_EQ(printer.fromPage(), 2);
  EXPECT_EQ(printer.toPage(), 3);
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST(ProgressWindow, TheUserCannotCloseItAndStopIsGoneAfterRemoval) {
  // The window has no parent, so it is freed only through finish() and the deferred deletion run
  // after it.
  auto* w = new ProgressWindow(nullptr);
  w->start();
  // Neither close() nor reject() may hide the window while it is running.
  EXPECT_FALSE(w->close());
  w->reject();
  EXPECT_TRUE(w->isVisible());
  w->removeStop();
  // Once the stop button has been removed, a stop click no longer sets the stopped flag.
  w->stopClicked();
  EXPECT_FALSE(w->stopped());
  EXPECT_EQ(w->control("stopButton"), nullptr);
  w->step();
  w->step();
  EXPECT_EQ(w->count(), 2);
  w->finish();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {
constexpr TemplateSpec kTipLayout{"TIPS", "Tips", 200, 100};
// Fields in order: id, object name, kind, text, then x, y, width and height, as the other tests
// compare against units().toPixels.
constexpr ControlSpec kTipControls[] = {
    {100, "withTipButton", Kind::PushButton, "A", 4, 4, 40, 14},
    {101, "withLabelButton", Kind::PushButton, "B", 50, 4, 40, 14},
    {102, "labelOffButton", Kind::PushButton, "C", 96, 4, 40, 14},
    {103, "quickAccessCombo", Kind::ComboEdit, "", 4, 24, 80, 40},
    {104, "tipList", Kind::ListBox, "", 100, 24, 80, 40},
    {105, "holderPanel", Kind::Custom, "", 4, 70, 80, 20},
};
}  // namespace

TEST(Tooltips, ControlsAnswerWithTheirTipOrHyperLabel) {
  Dialog d(nullptr, kTipLayout);
  d.host().build(kTipControls);
  // A 120-character tip checks that the text comes back whole, not shortened.
  const QString longTip(120, QLatin1Char('x'));
  d.setControlToolTip("withTipButton", longTip);
  d.setHyperLabel("withLabelButton", "Described", true);
  d.setHyperLabel("labelOffButton", "Not used", false);
  d.setControlToolTip("quickAccessCombo", "Quick access to the data file with ration codes");
  d.setControlToolTip("tipList", "The list");
  d.setControlToolTip("holderPanel", "The holder");
  // The line edit is a child of a control but not a control itself, so it falls under the rule for
  // a window inside another control.
  auto* inner = new QLineEdit(d.control("holderPanel"));

  bool handled = false;
  EXPECT_EQ(tooltipFor(d.control("withTipButton"), &handled), longTip);  // never cut short
  EXPECT_TRUE(handled);
  EXPECT_EQ(tooltipFor(d.control("withLabelButton")), "Described");
  EXPECT_EQ(tooltipFor(d.control("labelOffButton"), &handled), "");
  EXPECT_TRUE(handled);  // answered: no tooltip at all
  auto* combo = d.control<QComboBox>("quickAccessCombo");
  // The combo's inner line edit and the list's viewport answer with the tip of the control that
  // holds them.
  EXPECT_EQ(tooltipFor(combo->lineEdit()), "Quick access to the data file with ration codes");
  EXPECT_EQ(tooltipFor(d.control<QListWidget>("tipList")->viewport()), "The list");
  EXPECT_EQ(tooltipFor(inner, &handled), "");  // a window inside another control gets none
  EXPECT_TRUE(handled);
  QWidget loose;
  EXPECT_EQ(tooltipFor(&loose, &handled), "");
  EXPECT_FALSE(handled);  // not a control: Qt's own tips apply
  EXPECT_NE(TooltipSupply::install(), nullptr);
  // Repeated installs return the same instance.
  EXPECT_EQ(TooltipSupply::install(), TooltipSupply::install());
}

// With VEXA_HOME set, the file dialogs write nothing outside it: Qt's own settings with the
// dialogs' folder history go into the settings folder under it, not into the real home's; and
// the printer dialog offers its PDF file under it, not in the real home.
TEST(QtPrompter, DialogsWithVexaHomeSetWriteNothingOutsideIt) {
  namespace fs = std::filesystem;
  // Declared first, so its destructor runs last, after the environment guard and both temporary
  // homes are gone; it points Qt's user settings back at the windows folder for the tests that
  // follow.
  struct SettingsPathBack {
    // Qt's settings folder as it is without this test's homes.
    ~SettingsPathBack() {
      const QString folder = QString::fromStdString(win::windowsFolder().string());
      QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
      QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    }
  } settingsBack;
  test::TempHome realHome;
  test::TempHome home;  // VEXA_HOME
  test::EnvGuard env;
  // HOME points at an empty temporary folder, so anything written to the real home shows up in it.
  // With the XDG variables unset, paths are worked out from HOME alone.
  env.set("HOME", realHome.path().string()).unset("XDG_CONFIG_HOME").unset("XDG_DATA_HOME");
  fs::create_directories(home.path() / "Documents");
  QString offeredPdf;
  int fileDialogs = 0;
  {
    QtPrompter qt;
    // File dialogs are counted and rejected; the printer dialog has its offered file name read
    // before it is rejected; any other modal is closed.
    test::ModalAnswerer answer([&](QWidget* modal) {
      if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        ++fileDialogs;
        files->reject();
      } else if (auto* printer = qobject_cast<QPrintDialog*>(modal)) {
        if (auto* edit = printer->findChild<QLineEdit*>(QStringLiteral("filename"))) {
          offeredPdf = edit->text();
        }
        printer->reject();
      } else {
        modal->close();
      }
    });
    FileRequest request;
    request.caption = "Open";
    request.folder = home.path().string();
    request.filters = {{"Problem files", "*.RVD"}};
    EXPECT_FALSE(qt.openFile(request));
    EXPECT_FALSE(qt.saveFile(request));
    // Each dialog is rejected, so every call is expected to return an empty or false result.
    EXPECT_FALSE(qt.chooseFolder("Folder", home.path().string()));
    EXPECT_FALSE(qt.choosePrinter("Print", PrintSetup{}));
  }
  // openFile, saveFile and chooseFolder make three file dialogs; the printer dialog is not
  // counted.
  EXPECT_EQ(fileDialogs, 3);
  std::vector<std::string> outside;
  for (const auto& entry : fs::recursive_directory_iterator(realHome.path())) {
    outside.push_back(entry.path().string());
  }
  EXPECT_TRUE(outside.empty()) << ::testing::PrintToString(outside);
  EXPECT_TRUE(fs::exists(home.path() / ".config" / "QtProject.conf"));
  EXPECT_TRUE(offeredPdf.startsWith(QString::fromStdString(home.path().string()) + "/"))
      << offeredPdf.toStdString();
}
