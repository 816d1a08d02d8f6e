/*
 * Drives ReportEditors and its editor windows inside a shell window. Hooks stand in for the main
 * window and record what reaches it; a scripted prompter answers dialogs in the order they are
 * queued. The tests cover opening the current report or a new document, editing and saving, the
 * closing question, the open and drop rules, command dispatch, paste, printing, fonts and margins.
 * Menu commands run only after the triggering event finishes, so tests flush the event queue
 * before checking results. Printed output goes to PDF files that pdftotext and pdfinfo read back.
 * Measured word heights there let printed letter size be compared with the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QFontInfo>
#include <QMdiArea>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>

#include "platform/gui/commands.h"
#include "platform/gui/gui_test_util.h"
#include "platform/gui/shell.h"
#include "platform/prompt/print_fit.h"
#include "platform/prompt/scripted_prompter.h"
#include "reports/current_report.h"
#include "reports/ui/report_editor_menus.h"
#include "reports/ui/report_editor_window.h"
#include "reports/ui/report_editors.h"
#include "support/printed_text.h"
#include "support/test_support.h"

namespace vexa::reports {
namespace {

namespace fs = std::filesystem;

// A minimal main menu, with File and Open as id 101, lets a test see the main menu come back after
// the last editor closes.
constexpr gui::MenuItemSpec kMainMenu[] = {
    {gui::MenuKind::Popup, 0, 100, "&File", "", "FILE", ""},
    {gui::MenuKind::Item, 1, 101, "&Open", "", "DOOPEN", ""},
};

class ReportEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The current report is shared state, so it is reset first; otherwise one test's report file
    // would open in the next.
    currentReport() = {};
    data_ = home_.path() / "Data";
    fs::create_directories(data_);
    shell_.resize(1000, 700);
    ReportEditors::Hooks hooks;
    // Counts how many times the main menu is rebuilt; closing the last editor is expected to
    // rebuild it exactly once.
    hooks.mainMenu = [this] {
      ++mainMenus_;
      return std::make_unique<gui::CommandSet>(&shell_, kMainMenu);
    };
    hooks.enableMenuCommands = [this] { calls_.push_back("enableMenuCommands"); };
    hooks.addRationBoxToToolbar = [this] { calls_.push_back("addRationBoxToToolbar"); };
    hooks.closeDataWindows = [this] { calls_.push_back("closeDataWindows"); };
    // The editors remember this value when they take over the menu; the first test checks it as 3.
    hooks.rationItem = [] { return 3; };
    // Records every command the editors pass on to the main window and reports it as handled.
    hooks.mainCommand = [this](const std::string& s) {
      calls_.push_back(s);
      return true;
    };
    // Data folder under the temporary home; the rich-text save-as test writes into it.
    hooks.dataFolder = [this] { return data_; };
    editors_ = new ReportEditors(&shell_, hooks);
  }

  // Expects exactly one editor window and returns null otherwise, so callers must ASSERT_NE before
  // using the result.
  ReportEditorWindow* only() {
    EXPECT_EQ(editors_->editorWindows().size(), 1u);
    return editors_->editorWindows().empty() ? nullptr : editors_->editorWindows().front();
  }
  static void flush() { QApplication::processEvents(); }
  gui::CommandSet* menu() { return shell_.commands(); }

  test::TempHome home_;
  ScriptedPrompter prompter_;
  fs::path data_;
  gui::ShellWindow shell_;
  ReportEditors* editors_ = nullptr;
  int mainMenus_ = 0;
  std::vector<std::string> calls_;
};

TEST_F(ReportEditorTest, ReportPadShowsTheCurrentReportInAFixedPitchFont) {
  const fs::path report = home_.path() / "Dairy Ration.TXT";
  ASSERT_TRUE(writeReportFile(report, "     § COST STATUS: Çiğ\r\nline 2\r\n"));
  shell_.show();
  flush();
  editors_->showReportInEditor();
  ReportEditorWindow* w = only();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Dairy Ration.TXT");
  EXPECT_EQ(w->reportTextEdit->toPlainText(), "     § COST STATUS: Çiğ\nline 2\n");
  EXPECT_TRUE(QFontInfo(w->reportTextEdit->font()).fixedPitch());
  EXPECT_FALSE(w->hasUnsavedChanges());
  EXPECT_TRUE(editors_->editorMenuShown());
  EXPECT_EQ(editors_->rememberedRationItem(), 3);
  ASSERT_NE(menu(), nullptr);
  EXPECT_EQ(menu()->symbolOf(kEditorSaveCommand), "RTFSAVE");
  EXPECT_FALSE(menu()->isEnabled(kEditorSaveCommand));
  // Opening an editor closes the data windows and calls no other hook.
  EXPECT_EQ(calls_, (std::vector<std::string>{"closeDataWindows"}));
  // Page edge on the ruler: 10 inches of this screen times the ruler factor.
  EXPECT_EQ(w->pageWidth, static_cast<long>(10.0 * w->logicalDpiX() * 1.181019332162));
  EXPECT_EQ(w->size(), shell_.mdiArea()->viewport()->size());
}

TEST_F(ReportEditorTest, ScreenshotOfASolutionReport) {
  const fs::path golden =
      fs::path(VEXA_SOURCE_DIR) / "tests/optimizer/golden/detail_percent_split.txt";
  ASSERT_TRUE(writeReportFile(home_.path() / "Dairy Ration.TXT", test::readFile(golden)));
  shell_.resize(1200, 800);
  shell_.show();
  flush();
  editors_->showReportInEditor();
  const std::string shown = only()->plainText();
  // toFileText turns the shown text back into file form, so the editor must reproduce the golden
  // report byte for byte.
  EXPECT_EQ(toFileText(shown), test::readFile(golden));
  flush();
  shell_.grab().save(QString::fromStdString((test::artifactDir() / "report_editor.png").string()));
}

// New documents are numbered in order, and the count goes back to 0 once every editor has closed.
TEST_F(ReportEditorTest, WithoutAReportFileANewDocumentOpens) {
  editors_->showReportInEditor();
  EXPECT_EQ(only()->shortFileName(), "Untitled1");
  editors_->startNewEditorFile();
  EXPECT_EQ(editors_->editorWindows().back()->shortFileName(), "Untitled2");
  EXPECT_EQ(editors_->newDocumentCount(), 2);
}

TEST_F(ReportEditorTest, EditEnablesSaveAndSaveWritesTheReportBack) {
  const fs::path report = home_.path() / "R.TXT";
  ASSERT_TRUE(writeReportFile(report, "abc\r\n"));
  editors_->showReportInEditor();
  ReportEditorWindow* w = only();
  // The typed X goes in at the cursor's start position, which is why the saved text reads "Xabc".
  test::typeText(w->reportTextEdit, "X");
  EXPECT_TRUE(w->hasUnsavedChanges());
  EXPECT_TRUE(menu()->isEnabled(kEditorSaveCommand));
  menu()->trigger(kEditorSaveCommand);  // the menu command runs once the click is over
  flush();
  EXPECT_FALSE(w->hasUnsavedChanges());
  // The save writes CRLF line ends back and also updates the shared current report text.
  EXPECT_EQ(test::readFile(report), "Xabc\r\n");
  EXPECT_EQ(currentReport().reportText, "Xabc\r\n");
  EXPECT_EQ(prompter_.shown().back().text, "File saved successfully!");
}

TEST_F(ReportEditorTest, ClosingTheLastEditorBringsTheMainMenuBack) {
  editors_->showReportInEditor();
  ReportEditorWindow* w = only();
  test::typeText(w->reportTextEdit, "changed");
  // Cancel on the closing question keeps the window; the No queued next closes it without saving.
  prompter_.answer(Answer::Cancel);
  test::pressKey(w->reportTextEdit, Qt::Key_Escape);  // the closing question
  EXPECT_EQ(editors_->editorWindows().size(), 1u);
  EXPECT_EQ(prompter_.shown().back().text,
            " The text in the Untitled1 file has changed.\n\nDo you want to save?");
  prompter_.answer(Answer::No);
  EXPECT_TRUE(w->requestClose());
  EXPECT_TRUE(editors_->editorWindows().empty());
  EXPECT_FALSE(editors_->editorMenuShown());
  EXPECT_EQ(mainMenus_, 1);
  EXPECT_EQ(menu()->symbolOf(101), "DOOPEN");
  EXPECT_EQ(editors_->newDocumentCount(), 0);
  // When the last editor closes, the main menu commands are enabled before the ration box returns
  // to the toolbar.
  EXPECT_EQ(calls_,
            (std::vector<std::string>{"closeDataWindows", "enableMenuCommands", "addRationBoxToToolbar"}));
}

TEST_F(ReportEditorTest, YesThenCancelledSaveAsKeepsTheWindowAndItsText) {
  editors_->showReportInEditor();
  ReportEditorWindow* w = only();
  test::typeText(w->reportTextEdit, "keep me");
  // Yes asks for a save-as path, and the null path cancels that dialog. The close is refused and
  // both scripted answers are used up.
  prompter_.answer(Answer::Yes).path(std::nullopt);
  EXPECT_FALSE(w->requestClose());
  ASSERT_EQ(editors_->editorWindows().size(), 1u);
  EXPECT_EQ(w->reportTextEdit->toPlainText(), "keep me");
  EXPECT_TRUE(w->hasUnsavedChanges());
  EXPECT_TRUE(prompter_.exhausted());
}

TEST_F(ReportEditorTest, UnreadableFileLeavesNoWindowBehind) {
  // An empty file counts as unreadable, and the window made for it must not stay behind.
  test::writeFile(home_.path() / "empty.TXT", "");
  EXPECT_FALSE(editors_->openEditorFile((home_.path() / "empty.TXT").string(), false));
  EXPECT_TRUE(editors_->editorWindows().empty());
  EXPECT_TRUE(shell_.childWindows().empty());
  EXPECT_EQ(prompter_.messages(), (std::vector<std::string>{"empty.TXT file cannot be read..."}));
}

TEST_F(ReportEditorTest, DroppedFilesOpenOnlyReports) {
  test::writeFile(home_.path() / "a.TXT", "a");
  test::writeFile(home_.path() / "b.rtf", "{\\rtf1 bold {\\b b}}");
  test::writeFile(home_.path() / "c.DBF", "c");
  editors_->openDroppedFiles({(home_.path() / "a.TXT").string(), (home_.path() / "c.DBF").string(),
                  (home_.path() / "missing.TXT").string(), (home_.path() / "b.rtf").string()});
  ASSERT_EQ(editors_->editorWindows().size(), 2u);
  EXPECT_EQ(editors_->editorWindows()[1]->reportTextEdit->toPlainText(), "bold b");
  EXPECT_EQ(prompter_.messages(),
            (std::vector<std::string>{"c.DBF not an Vexa_Qlv report file..."}));
  EXPECT_FALSE(editors_->editorMenuShown());  // a drop leaves the main menu in place
}

TEST_F(ReportEditorTest, OpenRefusesAFileOfTheSameNameAndAnEleventhWindow) {
  test::writeFile(home_.path() / "x" / "same.TXT", "1");
  test::writeFile(home_.path() / "y" / "same.TXT", "2");
  prompter_.path((home_.path() / "x" / "same.TXT").string());
  EXPECT_TRUE(editors_->openEditorFileFromDialog());
  prompter_.path((home_.path() / "y" / "same.TXT").string());
  // A file whose name is already open is refused even when it sits in another folder.
  EXPECT_FALSE(editors_->openEditorFileFromDialog());
  EXPECT_EQ(prompter_.messages().back(), "This file is currently open...");
  // One window plus nine new ones reaches ten; the next new document is refused with the
  // "Warning.." caption.
  for (int i = 0; i < 9; ++i) editors_->startNewEditorFile();
  EXPECT_EQ(editors_->editorWindows().size(), 10u);
  editors_->startNewEditorFile();
  EXPECT_EQ(editors_->editorWindows().size(), 10u);
  EXPECT_EQ(prompter_.shown().back().caption, "Warning..");
  EXPECT_EQ(prompter_.messages().back(), "You're pushing dynamic memory...");
  // Opening a file at the limit is refused too, but under a three-dot "Warning..." caption.
  EXPECT_FALSE(editors_->openEditorFile((home_.path() / "y" / "same.TXT").string(), false));
  EXPECT_EQ(prompter_.shown().back().caption, "Warning...");
  editors_->returnToMainMenu();
}

TEST_F(ReportEditorTest, CloseAllAsksEachChangedWindowAndShowsThoseThatStay) {
  editors_->showReportInEditor();
  editors_->startNewEditorFile();
  editors_->startNewEditorFile();
  for (ReportEditorWindow* w : editors_->editorWindows()) test::typeText(w->reportTextEdit, "x");
  // The answers apply in window order: No closes Untitled1, Cancel keeps Untitled2, No closes
  // Untitled3.
  prompter_.answer(Answer::No).answer(Answer::Cancel).answer(Answer::No);
  editors_->closeReportEditors();
  ASSERT_EQ(editors_->editorWindows().size(), 1u);
  EXPECT_EQ(editors_->editorWindows()[0]->shortFileName(), "Untitled2");
  // The shell is never shown here, so the surviving window can only be checked for not being
  // hidden.
  EXPECT_TRUE(editors_->editorWindows()[0]->isVisible() || !shell_.isVisible());
  EXPECT_FALSE(editors_->editorWindows()[0]->isHidden());
  EXPECT_TRUE(editors_->editorMenuShown());
}

TEST_F(ReportEditorTest, CommandsGoToTheActiveEditorElseTheMainWindow) {
  editors_->showReportInEditor();
  ReportEditorWindow* w = only();
  w->reportTextEdit->setPlainText("hello");
  shell_.mdiArea()->setActiveSubWindow(w);
  // An editor command acts on the active subwindow's text.
  editors_->dispatch("SELECTALL");
  EXPECT_EQ(w->reportTextEdit->textCursor().selectedText(), "hello");
  editors_->dispatch("EDIT_ARRANGE_CENTER");
  EXPECT_EQ(w->reportTextEdit->document()->begin().blockFormat().alignment(), Qt::AlignHCenter);
  // A command the editor does not handle goes to the main window's hook.
  editors_->dispatch("HELPINDEX");
  EXPECT_EQ(calls_.back(), "HELPINDEX");
  editors_->dispatch("RE_FILENEW");
  EXPECT_EQ(editors_->editorWindows().size(), 2u);
}

// Right after the desktop starts the clipboard holds nothing at all: Ctrl+V, the menu's Paste
// and the context menu's Paste leave the text as it was; text on the clipboard still pastes.
TEST_F(ReportEditorTest, PasteWithAnEmptyClipboardDoesNothing) {
  editors_->showReportInEditor();
  ReportEditorWindow* w = only();
  w->reportTextEdit->setPlainText("hello");
  shell_.mdiArea()->setActiveSubWindow(w);
  // An empty QMimeData leaves the clipboard with no format at all, as after a fresh desktop start.
  QApplication::clipboard()->setMimeData(new QMimeData);
  test::pressKey(w->reportTextEdit, Qt::Key_V, Qt::ControlModifier);
  editors_->dispatch("PASTE");
  // This is the context menu's paste path, next to Ctrl+V and the menu command above.
  w->pasteClipboard();
  flush();
  EXPECT_EQ(w->reportTextEdit->toPlainText(), "hello");
  QApplication::clipboard()->setText(QStringLiteral("X"));
  test::pressKey(w->reportTextEdit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w->reportTextEdit->toPlainText(), "Xhello");
  // The clipboard is process-wide, so it is cleared to keep later tests unaffected.
  QApplication::clipboard()->clear();
}

TEST_F(ReportEditorTest, PrintGoesThroughThePrinterDialogAndCanMakeAPdf) {
  editors_->showReportInEditor();
  ReportEditorWindow* w = only();
  w->reportTextEdit->setPlainText("Report line\nsecond line");
  PrintSetup pdf;
  pdf.outputFile = (home_.path() / "report.pdf").string();
  // The first print dialog is cancelled with a null setup; the second prints to a PDF file.
  prompter_.printer(std::nullopt).printer(pdf);
  w->printFile();  // cancelled: nothing printed
  EXPECT_FALSE(fs::exists(pdf.outputFile));
  w->printFile();
  ASSERT_TRUE(fs::exists(pdf.outputFile));
  EXPECT_EQ(test::readFile(pdf.outputFile).substr(0, 5), "%PDF-");
  // The printer settings chosen once are where the next print dialog starts.
  PrintSetup landscape;
  landscape.landscape = true;
  prompter_.printer(landscape);
  // The printer setup is kept by ReportEditors, not by the window, so the next print dialog starts
  // from it.
  editors_->setUpPrinter();
  EXPECT_TRUE(editors_->printSetup().landscape);
}

// Heights of the words of a PDF, in points, as an independent reader lays them out.
std::vector<double> wordHeights(const fs::path& pdf) {
  int status = -1;
  const std::string boxes = test::runCommand("pdftotext -bbox '" + pdf.string() + "' - 2>&1", &status);
  EXPECT_EQ(status, 0) << boxes;
  std::vector<double> heights;
  // Each <word> element of the bounding-box output is visited in turn. The first yMin and yMax
  // after it belong to that word, so e.g. yMin="100.0" and yMax="110.5" give 10.5 points.
  for (std::size_t at = boxes.find("<word "); at != std::string::npos; at = boxes.find("<word ", at + 1)) {
    const auto number = [&](const char* name) {
      const std::size_t p = boxes.find(name, at);
      return std::stod(boxes.substr(p + std::string(name).size()));
    };
    heights.push_back(number("yMax=\"") - number("yMin=\""));
  }
  return heights;
}

// Print from the report editor's menu: the letters keep the size they have on screen (the
// editor's font is set in pixels, which a printer would take as its own, about 1 point), and
// a long report runs over as many pages as it takes.
TEST_F(ReportEditorTest, PrintKeepsTheLetterSizeOfTheScreenOverEveryPage) {
  std::string text;
  // Each of the 150 lines holds six words, 900 in all, so more than 600 heights are expected.
  for (int i = 1; i <= 150; ++i) text += "Line " + std::to_string(i) + " of the report  1234.56\r\n";
  ASSERT_TRUE(writeReportFile(home_.path() / "Long.TXT", text));
  shell_.show();
  editors_->showReportInEditor();
  ReportEditorWindow* w = only();
  ASSERT_NE(w, nullptr);
  // The screen's pixel size converted to points: 13 px at 96 dpi gives 13 × 72 / 96 = 9.75.
  const double screenPoints = QFontInfo(w->reportTextEdit->font()).pixelSize() * 72.0 / w->logicalDpiY();
  ASSERT_GT(screenPoints, 8.0);

  shell_.mdiArea()->setActiveSubWindow(w);
  PrintSetup pdf;
  pdf.outputFile = (home_.path() / "long.pdf").string();
  prompter_.printer(pdf);
  QAction* print = menu()->action(9238);
  ASSERT_TRUE(print && print->isEnabled());
  print->trigger();
  flush();
  flush();  // the command runs once the menu has finished with the click
  ASSERT_TRUE(fs::exists(pdf.outputFile));

  const std::vector<double> heights = wordHeights(pdf.outputFile);
  ASSERT_GT(heights.size(), 600u);
  std::vector<double> sorted = heights;
  std::sort(sorted.begin(), sorted.end());
  // The median keeps a few odd boxes, such as punctuation, from moving the measured size.
  const double median = sorted[sorted.size() / 2];
  EXPECT_GT(median, screenPoints * 0.8) << "printed letters far smaller than on screen";
  EXPECT_LT(median, screenPoints * 1.5);
  int status = -1;
  const std::string info = test::runCommand("pdfinfo '" + pdf.outputFile + "'", &status);
  const std::size_t pages = info.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << info;
  EXPECT_GE(std::stoi(info.substr(pages + 6)), 3) << "150 lines of 10-point text fill three pages";
  const std::string words = test::runCommand("pdftotext '" + pdf.outputFile + "' -", &status);
  EXPECT_NE(words.find("Line 150 of the report"), std::string::npos);
}

// File > Print of a solution report, to a PDF file: every line of the report is one printed
// line with its words in order, at a readable size, however the text is sized: as the editor
// shows it, after Font chose a larger face, with sizes in pixels inside the text (as text
// pasted from a web page carries them), and with a line too wide for an upright page.
TEST_F(ReportEditorTest, EveryReportLineIsPrintedWhole) {
  const std::string milk =
      test::readFile(fs::path(VEXA_SOURCE_DIR) / "tests/optimizer/golden/detail_percent_split.txt");
  // The numbers grow until the line reaches 150 characters, too wide for an upright page, so only
  // this case is expected to print landscape.
  std::string wideLine = "     WIDE:";
  for (int i = 1; wideLine.size() < 150; ++i) wideLine += " " + std::to_string(i * 1000);
  struct Case {
    const char* name;
    std::string text;
    std::function<void(ReportEditorWindow&)> change;
    bool landscape;
  };
  const std::vector<Case> cases = {
      {"as shown", milk, [](ReportEditorWindow&) {}, false},
      {"font changed", milk,
       [this](ReportEditorWindow&) {
         FontChoice larger;
         larger.family = "DejaVu Sans Mono";
         larger.pointSize = 13;
         prompter_.font(larger);
         menu()->action(9245)->trigger();
         flush();
         flush();
       },
       false},
      {"pixel sizes inside", milk,
       [](ReportEditorWindow& w) {
         QTextCursor all(w.reportTextEdit->document());
         all.select(QTextCursor::Document);
         QTextCharFormat pixels;
         // A pixel size merged into every character, as text pasted from a web page carries it,
         // must not shrink the print.
         pixels.setProperty(QTextFormat::FontPixelSize, 16);
         all.mergeCharFormat(pixels);
       },
       false},
      {"too wide for upright", milk + wideLine + "\r\n", [](ReportEditorWindow&) {}, true},
  };
  shell_.show();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path report = home_.path() / ("Milk" + std::to_string(++n) + ".TXT");
    ASSERT_TRUE(writeReportFile(report, c.text));
    editors_->showReportInEditor();
    ReportEditorWindow* w = editors_->editorWindows().back();
    shell_.mdiArea()->setActiveSubWindow(w);
    c.change(*w);

    PrintSetup pdf;
    pdf.outputFile = (home_.path() / ("milk" + std::to_string(n) + ".pdf")).string();
    prompter_.printer(pdf);
    QAction* print = menu()->action(9238);
    ASSERT_TRUE(print && print->isEnabled());
    print->trigger();
    flush();
    flush();
    ASSERT_TRUE(fs::exists(pdf.outputFile));

    EXPECT_EQ(test::printedLines(pdf.outputFile), test::squeezedLines(c.text));
    std::vector<double> heights = wordHeights(pdf.outputFile);
    ASSERT_FALSE(heights.empty());
    std::sort(heights.begin(), heights.end());
    // kSmallestPrintPoints is the floor the median printed word height must clear.
    EXPECT_GT(heights[heights.size() / 2], kSmallestPrintPoints) << "letters too small to read";
    const test::PdfPages pages = test::pdfPages(pdf.outputFile);
    // The page orientation is read from the PDF's page size.
    EXPECT_EQ(pages.width > pages.height, c.landscape);
  }
}

// The size a report prints at follows its widest line as it prints, without the blanks that
// fill every report line to 100 characters: a report whose widest line holds 71 characters
// prints as large with its blanks as without them, and larger than one whose lines hold 100.
TEST_F(ReportEditorTest, TrailingBlanksDoNotMakeTheLettersSmaller) {
  const auto report = [](std::size_t shown, std::size_t filled) {
    std::string text;
    for (int i = 1; i <= 20; ++i) {
      std::string line = "     Line " + std::to_string(100 + i) + " ";
      for (int n = 0; line.size() < shown; ++n) line += static_cast<char>('a' + n % 26);
      text += line + std::string(filled - line.size(), ' ') + "\r\n";
    }
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {{"71 characters", report(71, 71)},
                        {"71 characters filled to 100", report(71, 100)},
                        {"100 characters", report(100, 100)}};
  shell_.show();
  std::vector<double> sizes;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = home_.path() / ("Blanks" + std::to_string(++n) + ".TXT");
    ASSERT_TRUE(writeReportFile(file, c.text));
    editors_->showReportInEditor();
    ReportEditorWindow* w = editors_->editorWindows().back();
    shell_.mdiArea()->setActiveSubWindow(w);
    PrintSetup pdf;
    pdf.outputFile = (home_.path() / ("blanks" + std::to_string(n) + ".pdf")).string();
    prompter_.printer(pdf);
    QAction* print = menu()->action(9238);
    ASSERT_TRUE(print && print->isEnabled());
    print->trigger();
    flush();
    flush();
    ASSERT_TRUE(fs::exists(pdf.outputFile));
    EXPECT_EQ(test::printedLines(pdf.outputFile), test::squeezedLines(c.text));
    std::vector<double> heights = wordHeights(pdf.outputFile);
    ASSERT_FALSE(heights.empty());
    std::sort(heights.begin(), heights.end());
    sizes.push_back(heights[heights.size() / 2]);
  }
  ASSERT_EQ(sizes.size(), 3u);
  // The blanks may change the printed size by 2 percent at most.
  EXPECT_NEAR(sizes[1], sizes[0], sizes[0] * 0.02) << "the blanks made the letters smaller";
  // A report of 71-character lines must print at least 10 percent larger than one of 100-character
  // lines.
  EXPECT_GT(sizes[0], sizes[2] * 1.1) << "a report of 71 characters printed as small as one of 100";
}

TEST_F(ReportEditorTest, FontAndMargins) {
  editors_->showReportInEditor();
  ReportEditorWindow* w = only();
  w->reportTextEdit->setPlainText("text");
  FontChoice f;
  f.family = "DejaVu Sans Mono";
  f.pointSize = 12;
  f.bold = true;
  prompter_.font(f);
  w->chooseEditorFont();
  EXPECT_TRUE(w->reportTextEdit->font().bold());
  EXPECT_EQ(w->reportTextEdit->font().pointSizeF(), 12.0);

  // The margin dialog starts at 0 and 7. The test sets the left margin to 1 and clears the right
  // one, then presses OK.
  prompter_.modal([](ModalDialog& d) {
    auto& m = dynamic_cast<PageMarginDialog&>(d);
    EXPECT_EQ(m.leftText(), "0");
    EXPECT_EQ(m.rightText(), "7");
    m.setText(QStringLiteral("leftMarginEdit"), QStringLiteral("1"));
    m.setText(QStringLiteral("rightMarginEdit"), QStringLiteral(""));
    m.okClicked();
    return m.result();
  });
  w->editPageMargins();
  // A left margin of 1 is stored as 1440 twips, and the cleared right margin becomes 0.
  EXPECT_EQ(w->pageLeftMargin, 1440);
  EXPECT_EQ(w->pageRightMargin, 0);
  const QTextBlockFormat bf = w->reportTextEdit->textCursor().blockFormat();
  EXPECT_EQ(bf.leftMargin(), w->logicalDpiX());
  // The block margins are in screen pixels: at 96 dpi the left is 96 and the right is 960.
  EXPECT_EQ(bf.rightMargin(), 10.0 * w->logicalDpiX());
  // Saved as rich text, the margins and the font come back.
  prompter_.path((data_ / "Styled.RTF").string());
  // An .RTF name makes the save write rich text, which readRtf below parses back with margin and
  // bold intact.
  ASSERT_TRUE(w->saveFileAs());
  EXPECT_EQ(w->windowTitle(), "Styled.RTF");
  const auto back = readRtf(test::readFile(data_ / "Styled.RTF"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->paragraphs[0].leftIndent, 1440);
  EXPECT_TRUE(back->paragraphs[0].runs[0].bold);
}

// The editor menu and the context menu are built on their own, with no ReportEditors and no open
// window.
TEST(ReportEditorMenus, EditorMenuItemsAndToolbar) {
  QWidget owner;
  auto menu = buildEditorMenu(&owner);
  EXPECT_FALSE(menu->isEnabled(kEditorSaveCommand));
  EXPECT_EQ(menu->symbolOf(9251), "EDIT_ARRANGE_RIGHT");
  EXPECT_EQ(menu->descriptionOf(9251), "Align right");
  EXPECT_EQ(menu->descriptionOf(9250), "Center");
  ASSERT_NE(menu->toolbarAction(9241), nullptr);
  EXPECT_EQ(menu->toolbarAction(9241)->toolTip(), "Cut");
  EXPECT_EQ(menu->commandForKey(QKeySequence(QStringLiteral("F3"))), 9263);
  EXPECT_EQ(menu->menus().size(), 5u);
  auto context = buildEditorContextMenu(&owner);
  EXPECT_EQ(context->symbolOf(9235), "COPY");
  EXPECT_EQ(context->menus().size(), 1u);
}

}  // namespace
}  // namespace vexa::reports
