// Solution > Optimal in the main window: the least-cost run of the open problem, its report
// shown in the report editor chosen as viewer.
#include <gtest/gtest.h>

#include "app/command_router.h"
#include "app/ui/shell_window.h"
#include "common/settings_store.h"
#include "optimizer/report_params.h"
#include "optimizer/small_ration.h"
#include "problem/active_problem.h"
#include "problem/data_servers.h"
#include "reports/current_report.h"
#include "reports/ui/report_editors.h"
#include "shell_fixture.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

class ShellOptimal : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    file_ = home.path() / "Dairy.RVD";
    test::writeFile(file_, "");
    problem::activeProblem() = optimizer::testing::smallRation();
    problem::activeProblem().G_DATASRV = std::make_shared<problem::DBSERVERR>(file_, true);
    optimizer::setReportParameterAsker([] {
      optimizer::ReportParameters params;
      params.CHAYSAX = "1.000";
      params.NRTIPI = optimizer::kDetailReport;
      return std::optional<optimizer::ReportParameters>(params);
    });
  }
  void TearDown() override {
    optimizer::setReportParameterAsker(nullptr);
    WindowTest::TearDown();
  }

  fs::path file_;
};

TEST_F(ShellOptimal, RunsTheOptimizerAndShowsItsReport) {
  settings().G_RAPED_PAD = true;
  EXPECT_EQ(window->command("OPTIMAL_COZUM"), app::CommandRouter::Outcome::Ran);
  EXPECT_EQ(problem::activeProblem().G_OPTDURUM, "E");
  const fs::path report = home.path() / "Dairy.TXT";
  ASSERT_TRUE(fs::exists(report));
  EXPECT_EQ(reports::currentReport().G_RAPFILE, report.string());
  EXPECT_FALSE(reports::currentReport().G_YENISONUC);
  EXPECT_EQ(window->reportEditors().CHILDWINDOWS().size(), 1u);
  EXPECT_FALSE(app::shellBusy());
}

TEST_F(ShellOptimal, ReportShowsInTheOwnEditorWhenNoViewerIsChosen) {
  reports::SETACTVIEWER(reports::kNoViewer);  // a new settings store chooses none
  window->command("OPTIMAL_COZUM");
  EXPECT_EQ(window->reportEditors().CHILDWINDOWS().size(), 1u);
}

TEST_F(ShellOptimal, ReportShowsInTheOwnEditorWhileItsExportIsNotThere) {
  reports::SETACTVIEWER(reports::kViewerHtml);
  window->command("OPTIMAL_COZUM");
  EXPECT_EQ(window->reportEditors().CHILDWINDOWS().size(), 1u);
  ASSERT_FALSE(prompter.shown().empty());
  EXPECT_EQ(prompter.messages().back(), app::kNotAvailableText);
}

TEST_F(ShellOptimal, NothingIsShownWhenTheRunWritesNoReport) {
  optimizer::setReportParameterAsker([] { return std::optional<optimizer::ReportParameters>(); });
  settings().G_RAPED_PAD = true;
  window->command("OPTIMAL_COZUM");
  EXPECT_EQ(problem::activeProblem().G_OPTDURUM, "");
  EXPECT_TRUE(window->reportEditors().CHILDWINDOWS().empty());
}

TEST_F(ShellOptimal, InraProblemsWaitForTheirOptimizer) {
  problem::activeProblem().G_BMSISTEM = problem::kInraSystem;
  window->command("OPTIMAL_COZUM");
  ASSERT_FALSE(prompter.shown().empty());
  EXPECT_EQ(prompter.shown().back().text, app::kNotAvailableText);
  EXPECT_EQ(problem::activeProblem().G_COZSAY, 0);
}

}  // namespace
}  // namespace vexa
