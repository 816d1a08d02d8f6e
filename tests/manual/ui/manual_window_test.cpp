// The manual formulation window reached through Solution > Manual: the grids, Calculate,
// Automatic, the clipboard, the stock toggle, the write-back and Get Report.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QtTest/QAbstractItemModelTester>

#include "app/shell_commands.h"
#include "app/ui/shell_fixture.h"
#include "common/data_servers.h"
#include "common/number_text.h"
#include "common/ui/grid_clipboard.h"
#include "manual/ui/manual_commands.h"
#include "manual/ui/manual_window.h"
#include "manual/manual_calc.h"
#include "manual/manual_ration.h"
#include "optimizer/report_parameters.h"
#include "platform/grid/gridmodel.h"
#include "platform/rt/strings.h"
#include "reports/current_report.h"
#include "reports/report_tables.h"

namespace vexa::manual {
namespace {

using problem::activeProblem;
using testing::n3;
const std::string kBlank(11, ' ');

class ManualWindow : public test::WindowTest {
 protected:
  // The problem gets an empty Dairy.RVD on a table server so that reports have a folder to be
  // written beside. enableMenuCommands makes Solution > Manual available.
  void SetUp() override {
    WindowTest::SetUp();
    activeProblem() = testing::manualRation();
    activeProblem().parameterItems = {"1", "1", "TL", "Kg"};
    const std::filesystem::path file = home.path() / "Dairy.RVD";
    test::writeFile(file, "");
    activeProblem().problemFileServer = std::make_shared<TableServer>(file, true);
    window->enableMenuCommands();
  }
  // The grid clipboard and the report-parameter asker are global; clearing them keeps one test's
  // values out of the next.
  void TearDown() override {
    gridClipboard().clear();
    optimizer::setReportParameterAsker({});
    WindowTest::TearDown();
  }

  // Opens the window as the user does: Solution > Manual, then the queued command runs.
  ManualSolutionWindow* open() {
    QAction* item = menu().action(app::ID_MANUAL);
    EXPECT_TRUE(item && item->isEnabled());
    if (item) item->trigger();
    QApplication::processEvents();
    // The cast gives null when no manual window is open, which the tests check with ASSERT_NE.
    return dynamic_cast<ManualSolutionWindow*>(window->dataWindowOfClass(kManualWindowName));
  }
  // A command of one of the window's menus as the user chooses it.
  static void choose(gui::CommandSet* set, int id) {
    // A missing action stops the helper here, before it dereferences null.
    ASSERT_TRUE(set->action(id));
    set->action(id)->trigger();
    QApplication::processEvents();
  }
  static std::string feedCell(ManualSolutionWindow& w, long recno, int cell) {
    // Rows are record numbers from 1, and the server's field position is the cell index plus one.
    return std::get<std::string>(w.feedGrid()->server()->valueAt(recno, cell + 1));
  }
  static std::string resultCell(ManualSolutionWindow& w, long recno, int cell) {
    return std::get<std::string>(w.resultGrid()->server()->valueAt(recno, cell + 1));
  }
};

TEST_F(ManualWindow, OpensFromSolutionManualWithBothGridsLinedUp) {
  ManualSolutionWindow* w = open();
  ASSERT_NE(w, nullptr);
  // The fatal model testers check both grid models throughout the test, not only at this point.
  QAbstractItemModelTester feedTester(w->feedGrid()->model(),
                                      QAbstractItemModelTester::FailureReportingMode::Fatal);
  QAbstractItemModelTester resultTester(w->resultGrid()->model(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(w->windowTitle(), "Manual Solution Window");
  EXPECT_EQ(w->feedGrid()->columnCount(), 8);
  EXPECT_EQ(w->resultGrid()->columnCount(), 8);
  // Each of the eight columns has the same width in both grids, so the result rows sit under the
  // feed columns.
  for (int c = 1; c <= 8; ++c) {
    EXPECT_EQ(w->feedGrid()->column(c).width, w->resultGrid()->column(c).width) << c;
  }
  EXPECT_EQ(w->feedGrid()->column(6).caption, "CP,\r\ng");
  // The window opens on column 2, the column these tests use to edit amounts.
  EXPECT_EQ(w->feedGrid()->currentColumn(), 2);
  // The problem has no animal description lines, so this item is disabled; the Calculate test adds
  // one and the item is enabled.
  EXPECT_FALSE(w->menu()->isEnabled(kAnimalDescriptionItem));
  EXPECT_EQ(feedCell(*w, 1, kAmountCell), n3(10));
  // A second Solution > Manual shows the same window.
  EXPECT_EQ(open(), w);
  EXPECT_EQ(window->dataWindows().size(), 1u);
}

// The desktop's Close key (Ctrl+W) closes the window from its grid, as it closes the others.
TEST_F(ManualWindow, TheCloseKeyClosesTheWindow) {
  // The window must be shown and active for the key sequence to reach the focused grid.
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  ManualSolutionWindow* w = open();
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  w->feedGrid()->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(w->isAncestorOf(QApplication::focusWidget()));
  QTest::keySequence(QApplication::focusWidget(), QKeySequence(QKeySequence::Close));
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    // Closing only schedules the window's deletion. Posting DeferredDelete lets it be destroyed
    // before the lookup below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(window->dataWindowOfClass(kManualWindowName), nullptr);
}

TEST_F(ManualWindow, CalculateFillsTheResultRowsAndKeepsTheColumn) {
  activeProblem().animalDescriptionLines = {"Holstein cow"};
  ManualSolutionWindow* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->menu()->isEnabled(kAnimalDescriptionItem));
  // The current column is set away from the amount column so the test can check that command 9976
  // keeps it.
  w->feedGrid()->setCurrentColumn(7);
  choose(w->menu(), 9976);
  EXPECT_TRUE(w->calculation());
  // Barley is 8 kg at 88 % DM: 8 × 0.88 = 7.04 kg DM.
  EXPECT_EQ(feedCell(*w, 2, kDmiCell), n3(7.04));
  EXPECT_EQ(resultCell(*w, 1, kPriceCell), n3(8.445));
  EXPECT_EQ(resultCell(*w, 1, kFirstNutrientCell), n3(285.73));
  // Result row 3 holds the differences. NEL gives 29.33 against its lower limit of 32, so −2.67.
  EXPECT_EQ(resultCell(*w, 3, kFirstNutrientCell + 1), n3(-2.67));
  EXPECT_EQ(w->feedGrid()->currentColumn(), 7);
  EXPECT_EQ(w->resultGrid()->currentColumn(), 7);
  // Calculate writes no amount: closing writes nothing back.
  EXPECT_FALSE(w->feedAmountsChanged());
  // The grids scroll together.
  w->feedGrid()->view()->horizontalScrollBar()->setValue(40);
  EXPECT_EQ(w->resultGrid()->view()->horizontalScrollBar()->value(),
            w->feedGrid()->view()->horizontalScrollBar()->value());
  window->resize(1100, 600);
  w->showMaximized();
  window->mdiArea()->setActiveSubWindow(w);
  QApplication::processEvents();
  // The screenshot goes to the artifact folder and is saved only, never compared.
  const std::filesystem::path shot = test::artifactDir() / "manual_window_calculated.png";
  std::filesystem::create_directories(shot.parent_path());
  EXPECT_TRUE(window->grab().save(QString::fromStdString(shot.string())));
}

TEST_F(ManualWindow, NoAmountsGiveTheWarningAndNothingIsCalculated) {
  activeProblem().manualFeedAmounts.clear();
  ManualSolutionWindow* w = open();
  ASSERT_NE(w, nullptr);
  // With no amounts, command 10029 from the result context menu only warns.
  choose(w->resultContextMenu(), 10029);
  EXPECT_FALSE(w->calculation());
  ASSERT_FALSE(prompter.messages().empty());
  EXPECT_EQ(prompter.messages().back(), kNoAmountsText);
}

TEST_F(ManualWindow, AutomaticChecksBothItemsAndRecalculatesAfterAnEditNotAfterCut) {
  ManualSolutionWindow* w = open();
  ASSERT_NE(w, nullptr);
  // Automatic has an item in the window menu and one in the context menu; switching either one
  // checks or unchecks both.
  choose(w->resultContextMenu(), kAutomaticContextItem);
  EXPECT_TRUE(w->isAutomaticCalculationOn());
  EXPECT_TRUE(w->menu()->isChecked(kAutomaticItem));
  EXPECT_TRUE(w->resultContextMenu()->isChecked(kAutomaticContextItem));
  // An amount has no minus: refused with the tone, the amount stays.
  const std::string amount = feedCell(*w, 1, kAmountCell);
  const int beeps = prompter.beeps();
  // The minus is refused with one beep and the cell keeps its value.
  w->feedGrid()->editCell(1, 2, "-4,5");
  EXPECT_EQ(feedCell(*w, 1, kAmountCell), amount);
  EXPECT_EQ(prompter.beeps(), beeps + 1);
  // An edit: typed "4,5x" is filtered to 4.500 and the totals follow.
  ASSERT_TRUE(w->feedGrid()->editCell(1, 2, "4,5x"));
  EXPECT_EQ(feedCell(*w, 1, kAmountCell), n3(4.5));
  // The total is 4.5 + 8 + 2.5 = 15; Straw's 3 kg does not count because it is out of stock.
  EXPECT_EQ(resultCell(*w, 1, kAmountCell), n3(15));
  EXPECT_TRUE(w->feedAmountsChanged());
  // Cut changes the amount but does not recalculate.
  w->feedGrid()->server()->goTo(2);
  w->feedGrid()->setCurrentColumn(2);
  choose(w->menu(), 9968);
  EXPECT_EQ(feedCell(*w, 2, kAmountCell), kBlank);
  // The total is still 15, because the cut amount was not recalculated.
  EXPECT_EQ(resultCell(*w, 1, kAmountCell), n3(15));
  choose(w->menu(), kAutomaticItem);
  EXPECT_FALSE(w->resultContextMenu()->isChecked(kAutomaticContextItem));
}

TEST_F(ManualWindow, CtrlCCopiesWhileContextItem9969IsInStock) {
  ManualSolutionWindow* w = open();
  ASSERT_NE(w, nullptr);
  // Ctrl+C maps to 9969, which is COPY in the window menu but FEEDSTOCKCHECK in the feed context
  // menu, so the same id acts differently depending on the menu.
  EXPECT_EQ(w->menu()->commandForKey(QKeySequence(QStringLiteral("Ctrl+C"))), 9969);
  EXPECT_EQ(w->menu()->symbolOf(9969), "COPY");
  EXPECT_EQ(w->feedContextMenu()->symbolOf(9969), "FEEDSTOCKCHECK");
  w->feedGrid()->server()->goTo(1);
  w->feedGrid()->setCurrentColumn(2);
  choose(w->menu(), 9969);
  ASSERT_TRUE(gridClipboard().value());
  EXPECT_EQ(*gridClipboard().value(), n3(10));
  // In Stock from the context menu: Hay goes out of stock, its amount cannot be edited.
  choose(w->feedContextMenu(), 9969);
  EXPECT_FALSE(activeProblem().feedInStock[0]);
  EXPECT_TRUE(activeProblem().feedListChanged);
  EXPECT_FALSE(w->feedGrid()->editCell(1, 2, "7"));
}

TEST_F(ManualWindow, PasteRefusesWhatTypingRefuses) {
  ManualSolutionWindow* w = open();
  ASSERT_NE(w, nullptr);
  w->feedGrid()->server()->goTo(1);
  w->feedGrid()->setCurrentColumn(2);
  // Both clips fail as numbers for an amount: one has no digits, the other a minus. Each is
  // refused with kPasteNotNumberText and leaves 10 in place.
  for (const char* clip : {"abc", "-3.000"}) {
    gridClipboard().set(clip);
    choose(w->menu(), 32011);
    EXPECT_EQ(feedCell(*w, 1, kAmountCell), n3(10)) << clip;
    EXPECT_EQ(prompter.messages().back(), kPasteNotNumberText) << clip;
  }
  EXPECT_FALSE(w->feedAmountsChanged());
  gridClipboard().set("      7.250");
  choose(w->menu(), 32011);
  // An accepted paste is stored as the clip's text, its padding included.
  EXPECT_EQ(feedCell(*w, 1, kAmountCell), "      7.250");
  EXPECT_TRUE(w->feedAmountsChanged());
}

TEST_F(ManualWindow, AmountsGoBackOnCloseOnlyAfterAChangeAndShowAgainOnReopening) {
  ManualSolutionWindow* w = open();
  ASSERT_NE(w, nullptr);
  // Closing without a change writes nothing back.
  choose(w->menu(), 9966);  // Close, unchanged
  EXPECT_FALSE(activeProblem().feedAmountChanged);
  w = open();
  ASSERT_NE(w, nullptr);
  // Row 3 is Soybean meal; only its amount changes, and the other three go back as they were.
  ASSERT_TRUE(w->feedGrid()->editCell(3, 2, "1"));
  choose(w->menu(), 9966);
  EXPECT_TRUE(activeProblem().feedAmountChanged);
  EXPECT_EQ(activeProblem().manualFeedAmounts,
            (std::vector<std::string>{n3(10), n3(8), n3(1), n3(3)}));
  w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(feedCell(*w, 3, kAmountCell), n3(1));
}

TEST_F(ManualWindow, GetReportAfterACancelAndAChangedAmountCalculatesAgain) {
  ManualSolutionWindow* w = open();
  ASSERT_NE(w, nullptr);
  std::optional<optimizer::ReportParameters> answer;
  optimizer::setReportParameterAsker([&answer] { return answer; });
  // The asker returns no parameters, so the dialog counts as cancelled. The window stays open but
  // has calculated.
  choose(w->menu(), 9979);  // Get Report: calculates, then the dialog is cancelled
  EXPECT_TRUE(w->calculation());
  EXPECT_EQ(window->dataWindowOfClass(kManualWindowName), w);
  // The amount is edited after the cancel, so the next report has to calculate again.
  ASSERT_TRUE(w->feedGrid()->editCell(1, 2, "20"));
  optimizer::ReportParameters params;
  params.animalCountTrimmed = "25";
  params.weightUnitTrimmed = "Kg";
  params.currencyTrimmed = "TL";
  params.reportKind = optimizer::kDetailReport;
  answer = params;
  reports::reportTables().costStatusText.clear();
  choose(w->menu(), 9979);
  // The report shows the amount typed after the cancelled dialog, and the window has closed
  // with its amounts written back.
  const std::string text = test::readFile(home.path() / "Dairy.TXT");
  EXPECT_NE(text.find("MANUAL SOLUTION REPORT-DETAIL"), std::string::npos);
  // 20 × 0.27 = 5.400, plus 3.520 and 2.225, gives 11.145.
  EXPECT_EQ(reports::reportTables().costStatusText, "Daily Cost = 11.145 PA TL/Day");
  EXPECT_EQ(reports::currentReport().reportText, text);
  EXPECT_FALSE(reports::currentReport().newSolutionReport);
  // After a report is written, the window closes and writes its amounts back.
  EXPECT_EQ(window->dataWindowOfClass(kManualWindowName), nullptr);
  EXPECT_EQ(activeProblem().manualFeedAmounts[0], n3(20));
}

TEST_F(ManualWindow, AReportFileThatCannotBeWrittenKeepsTheWindowOpen) {
  // The problem file sits in a folder that does not exist, so the report file cannot be created.
  activeProblem().problemFileServer =
      std::make_shared<TableServer>(home.path() / "missing" / "Dairy.RVD", true);
  ManualSolutionWindow* w = open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->feedGrid()->editCell(1, 2, "20"));
  optimizer::setReportParameterAsker([] {
    optimizer::ReportParameters p;
    p.reportKind = optimizer::kSummaryReport;
    return std::optional<optimizer::ReportParameters>(p);
  });
  choose(w->menu(), 9979);
  EXPECT_NE(prompter.messages().back().find("Error creating report file!"), std::string::npos);
  // The failed report leaves the window open with the edited 20 still in the Hay amount.
  EXPECT_EQ(window->dataWindowOfClass(kManualWindowName), w);
  EXPECT_EQ(feedCell(*w, 1, kAmountCell), n3(20));
}

TEST_F(ManualWindow, AProblemWithoutActiveMatrixRowsGetsAMessageInsteadOfAWindow) {
  // With no active matrix rows, the MANUAL_SOLUTION command shows kNoActiveMatrixText and opens no
  // window.
  activeProblem().activeMatrix.clear();
  window->command("MANUAL_SOLUTION");
  EXPECT_EQ(window->dataWindowOfClass(kManualWindowName), nullptr);
  ASSERT_FALSE(prompter.messages().empty());
  EXPECT_EQ(prompter.messages().back(), kNoActiveMatrixText);
}

}  // namespace
}  // namespace vexa::manual
