// The maximum price of a feed left out of the ration, against an independent solver. Every feed
// without limits takes part in the program with its own "at least 0" row; at the optimum a left
// out feed sits on that row, and the kernel may keep it in the basis at level zero or give the
// row a multiplier of its own. The price at which the feed would enter must not depend on that:
// GLPK solves the same program with the "at least 0" rows left to the columns' own bounds, and
// its reduced cost of every column it leaves out gives the marginal price and the maximum price
// that both the result grid (the feed table) and the detail report must show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "optimizer/glpk_solver.h"
#include "optimizer/lp_kernel.h"
#include "optimizer/lp_model.h"
#include "optimizer/optimizer_profile.h"
#include "optimizer/problem_intake.h"
#include "optimizer/ration_generator.h"
#include "optimizer/report_solution.h"
#include "optimizer/solution_tables.h"
#include "optimizer/solved_run.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "reports/report_tables.h"
#include "support/test_support.h"

namespace vexa::optimizer {
namespace {

using testing::kGlpsol;
using testing::RationGenerator;
using testing::RationShape;
using testing::RationVariant;

bool zeroFloor(const ReportRow& r) {
  return r.section == ReportSection::FeedAmount && r.lpRow >= 0 && r.kindText == "Lower" &&
         r.limits.lower && *r.limits.lower == 0.0;
}

// Feed j has no amount row but its "at least 0" row.
bool onlyFloor(const LeastCostModel& m, int j) {
  for (const ReportRow& r : m.reportRows)
    if (r.section == ReportSection::FeedAmount && r.feed == j && !zeroFloor(r)) return false;
  return true;
}

// The program without the feeds' "at least 0" rows: the columns are non-negative anyway.
LpProblem withoutFloors(const LeastCostModel& m) {
  LpProblem lp = m.lp;
  lp.rows.clear();
  for (const ReportRow& r : m.reportRows)
    if (r.lpRow >= 0 && !zeroFloor(r)) lp.rows.push_back(m.lp.rows[static_cast<std::size_t>(r.lpRow)]);
  return lp;
}

// GLPK's optimum is not degenerate (its duals, and so the reduced costs, are then unique).
bool nondegenerate(const LpProblem& lp, const testing::GlpkOutcome& g) {
  for (std::size_t j = 0; j < g.columnStatus.size(); ++j)
    if (g.columnStatus[j] == 'b' && std::fabs(g.columnValue[j]) < 1e-7) return false;
  for (std::size_t i = 0; i < g.rowStatus.size() && i < lp.rows.size(); ++i)
    if (g.rowStatus[i] == 'b' && std::fabs(g.rowValue[i] - lp.rows[i].rhs) < 1e-7) return false;
  return true;
}

// A cell of 3 decimals as the maximum-price column writes it, against the price it should show.
void expectPriceCell(const std::string& cell, double expected, const std::string& what) {
  const std::string t = rt::AllTrim(cell);
  if (std::fabs(expected) < 0.002) return;  // rounding decides between 0.000 and its neighbours
  if (expected < 0) {
    EXPECT_EQ(t, "< 0.000") << what << " expected " << expected;
  } else {
    EXPECT_NEAR(rt::Val(t), expected, 0.0011) << what << " reads " << t;
  }
}

TEST(MaximumPriceAgainstGlpk, LeftOutFeedsShowTheirTrueReducedCostInTheGridAndTheReport) {
  if (!std::filesystem::exists(kGlpsol)) GTEST_SKIP() << "glpsol is not installed";
  test::TempHome home;
  RationGenerator gen(81081);
  const OptimizerProfile& profile = OptimizerProfile::standard();
  int compared = 0, heldAtZero = 0;
  for (int id = 0; id < 60; ++id) {
    RationShape shape;
    shape.feeds = 8 + gen.pick(20);
    shape.nutrients = 4 + gen.pick(12);
    shape.ratios = gen.pick(3);
    shape.groups = gen.pick(3);
    shape.variant = RationVariant::Feasible;
    ProblemIntake intake;
    intake.input = gen.make(shape);
    const LeastCostModel model = buildLeastCostModel(intake.input, profile.model);
    const StandardForm form = toStandardForm(model.lp);
    const LpResult result = solveLp(form);
    if (!result.optimum()) continue;
    const LpProblem reduced = withoutFloors(model);
    const testing::GlpkOutcome glpk = testing::runGlpsol(home.path(), reduced, id);
    if (glpk.primal != 'f' || !nondegenerate(reduced, glpk)) continue;
    SCOPED_TRACE("problem " + std::to_string(id));

    // The grid: the feed table of the result.
    problem::ActiveProblem p;
    for (std::size_t j = 0; j < intake.input.feeds.size(); ++j) {
      intake.feedRow.push_back(static_cast<int>(j));
      p.feedEntry.emplace_back(problem::feedCell::CELLS, std::string(11, ' '));
    }
    const ResultTables tables = buildSolution(p, {intake, model, result, profile});
    // The report: the rows of "b) Unselected Feed Ingredients".
    detailReportText(makeSolvedRun(intake.input, model, form, result), ReportContext{});
    const auto& unselected = reports::reportTables().unselectedFeedRows;

    for (int j = 0; j < model.feedCount; ++j) {
      const auto J = static_cast<std::size_t>(j);
      if (result.columnValues[J] != 0.0 || !onlyFloor(model, j) || glpk.columnStatus[J] == 'b') continue;
      const FeedInput& feed = intake.input.feeds[J];
      // Was the kernel's answer for this feed beside the point: basic at zero, or its own row
      // binding with a multiplier?
      bool odd = std::find(result.basis.begin(), result.basis.end(), j) != result.basis.end();
      for (const ReportRow& r : model.reportRows)
        if (r.feed == j && zeroFloor(r) && result.multipliers[static_cast<std::size_t>(r.lpRow)] != 0.0) odd = true;
      heldAtZero += odd;
      ++compared;
      const double perKgAsFed = glpk.columnDual[J] * feed.dryMatterPercent / 100.0;
      const double maxPrice = feed.price - perKgAsFed;
      expectPriceCell(tables.feedResults[J][3], maxPrice, feed.key + " in the grid");
      EXPECT_TRUE(rt::IsBlank(tables.feedResults[J][0])) << feed.key << " has no amount";
      bool listed = false;
      for (const reports::Cells& row : unselected) {
        if (rt::AllTrim(row[0]) != feed.key) continue;
        listed = true;
        EXPECT_NEAR(rt::Val(row[2]), perKgAsFed, 0.0011) << feed.key << " MPCFU " << row[2];
        expectPriceCell(row[3], maxPrice, feed.key + " in the report");
      }
      EXPECT_TRUE(listed) << feed.key << " is not among the unselected feeds";
    }
  }
  std::printf("%d left-out feeds compared, %d of them held at level zero by the kernel\n", compared,
              heldAtZero);
  EXPECT_GT(compared, 100);
  // The problems must really hold the case: feeds the final basis keeps at zero.
  EXPECT_GT(heldAtZero, 10);
}

}  // namespace
}  // namespace vexa::optimizer
