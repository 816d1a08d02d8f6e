// Solution > Optimal in the main window: the least-cost run of the open problem, its report
// shown in the report editor chosen as viewer.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QPointer>

#include "common/command_router.h"
#include "app/shell_commands.h"
#include "app/ui/navigation_pane.h"
#include "app/ui/main_window.h"
#include "common/settings_store.h"
#include "optimizer/report_parameters.h"
#include "optimizer/inra_ration.h"
#include "optimizer/small_ration.h"
#include "problem/active_problem.h"
#include "common/data_servers.h"
#include "reports/current_report.h"
#include "reports/exports.h"
#include "reports/ui/report_editors.h"
#include "small_ration_fixture.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

using ShellOptimal = test::SmallRationWindowTest;

TEST_F(ShellOptimal, RunsTheOptimizerAndShowsItsReport) {
  settings().viewInPad = true;
  EXPECT_EQ(window->command("OPTIMAL_SOLUTION"), CommandRouter::Outcome::Ran);
  EXPECT_EQ(problem::activeProblem().optimumState, "E");
  const fs::path report = home.path() / "Dairy.TXT";
  ASSERT_TRUE(fs::exists(report));
  EXPECT_EQ(reports::currentReport().reportFile, report.string());
  EXPECT_FALSE(reports::currentReport().newSolutionReport);
  EXPECT_EQ(window->reportEditors().editorWindows().size(), 1u);
  EXPECT_FALSE(shellBusy());
}

TEST_F(ShellOptimal, ReportShowsInTheOwnEditorWhenNoViewerIsChosen) {
  reports::setActiveViewer(reports::kNoViewer);  // a new settings store chooses none
  window->command("OPTIMAL_SOLUTION");
  EXPECT_EQ(window->reportEditors().editorWindows().size(), 1u);
}

TEST_F(ShellOptimal, ReportBecomesTheHtmlExportWithTheHtmlViewer) {
  std::vector<fs::path> opened;
  const auto previous = reports::setExportOpener([&](const fs::path& f) { opened.push_back(f); });
  reports::setActiveViewer(reports::kViewerHtml);
  window->command("OPTIMAL_SOLUTION");
  reports::setExportOpener(previous);
  EXPECT_TRUE(window->reportEditors().editorWindows().empty());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].parent_path(), sysDataPath() / "Html_Out");
  EXPECT_TRUE(fs::is_regular_file(opened[0]));
  for (const auto& message : prompter.messages()) EXPECT_NE(message, kNotAvailableText);
}

TEST_F(ShellOptimal, NothingIsShownWhenTheRunWritesNoReport) {
  optimizer::setReportParameterAsker([] { return std::optional<optimizer::ReportParameters>(); });
  settings().viewInPad = true;
  window->command("OPTIMAL_SOLUTION");
  EXPECT_EQ(problem::activeProblem().optimumState, "");
  EXPECT_TRUE(window->reportEditors().editorWindows().empty());
}

// Solution > Optimal and Results > Observe in Editor/Viewer reached as a user reaches them:
// the menu item, the toolbar button and the navigation item. The report editor replaces the
// main menu, so the command must run after the click, with the clicked item still alive.
TEST_F(ShellOptimal, TheMenuToolbarAndNavigationRoadsShowTheReportInTheOwnEditor) {
  reports::setActiveViewer(reports::kNoViewer);
  using Trigger = std::function<void(MainWindow&)>;
  const std::vector<std::pair<const char*, Trigger>> roads = {
      {"menu item", [](MainWindow& w) { w.commands()->action(app::ID_OPTIMAL)->trigger(); }},
      {"toolbar button",
       [](MainWindow& w) { w.commands()->toolbarAction(app::ID_OPTIMAL)->trigger(); }},
      {"navigation item",
       [](MainWindow& w) { w.navigationPane()->navigationItemClicked("OPTIMAL_SOLUTION"); }},
  };
  for (const auto& [road, trigger] : roads) {
    SCOPED_TRACE(road);
    window->reportEditors().closeReportEditors();
    QApplication::processEvents();
    window->enableMenuCommands();
    QPointer<QAction> item = window->commands()->action(app::ID_OPTIMAL);
    ASSERT_TRUE(item && item->isEnabled());
    trigger(*window);
    EXPECT_TRUE(window->reportEditors().editorWindows().empty()) << "ran inside the click";
    EXPECT_FALSE(item.isNull());
    QApplication::processEvents();
    EXPECT_EQ(window->reportEditors().editorWindows().size(), 1u);
    EXPECT_EQ(problem::activeProblem().optimumState, "E");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Back in the main menu, Results > Observe in Editor/Viewer opens the same report again.
  window->reportEditors().closeReportEditors();
  QApplication::processEvents();
  window->enableMenuCommands();
  QAction* viewer = window->commands()->action(app::ID_VIEWER);
  ASSERT_NE(viewer, nullptr);
  ASSERT_TRUE(viewer->isEnabled());
  viewer->trigger();
  QApplication::processEvents();
  EXPECT_EQ(window->reportEditors().editorWindows().size(), 1u);
}

// An INRA problem is solved by the INRA run: its parameters are asked, its report is written
// beside the problem file and shown.
TEST_F(ShellOptimal, InraProblemsRunTheInraOptimizer) {
  problem::activeProblem() = optimizer::testing::inraRation();
  problem::activeProblem().problemFileServer = std::make_shared<TableServer>(file_, true);
  int asked = 0;
  optimizer::setReportParameterAsker([&asked] {
    ++asked;
    optimizer::ReportParameters params;
    params.animalCountTrimmed = "10.000";
    params.reportKind = optimizer::kDetailReport;
    return std::optional<optimizer::ReportParameters>(params);
  });
  settings().viewInPad = true;
  settings().reportSelectedFeeds = settings().reportNutrientLimits = true;
  window->command("OPTIMAL_SOLUTION");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(problem::activeProblem().optimumState, "E");
  EXPECT_EQ(problem::activeProblem().solutionCount, 1);
  const std::string text = test::readFile(home.path() / "Dairy.TXT");
  EXPECT_NE(text.find("§ ANIMAL DEFINITION: "), std::string::npos);
  EXPECT_NE(text.find("Optimum Solution Found."), std::string::npos);
  EXPECT_NE(text.find("F003-Soybean meal"), std::string::npos);
  EXPECT_NE(text.find("Nutrien(s):"), std::string::npos);
  EXPECT_EQ(reports::currentReport().reportFile, (home.path() / "Dairy.TXT").string());
  EXPECT_EQ(window->reportEditors().editorWindows().size(), 1u);
  for (const auto& message : prompter.messages()) EXPECT_NE(message, kNotAvailableText);
}

}  // namespace
}  // namespace vexa
