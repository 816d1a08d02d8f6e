// The revised simplex kernel: outcomes of small programs, its pivot rules and tie-breaks, its
// safeguards, and the data it hands on.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "common/number_text.h"
#include "optimizer/lp_kernel.h"
#include "optimizer/lp_model.h"
#include "optimizer/lp_rounding.h"
#include "platform/prompt/scripted_prompter.h"

namespace vexa::optimizer {
namespace {

LpRow atLeast(std::vector<double> c, double rhs) { return {RowSense::AtLeast, rhs, std::move(c)}; }
LpRow atMost(std::vector<double> c, double rhs) { return {RowSense::AtMost, rhs, std::move(c)}; }
LpRow equal(std::vector<double> c, double rhs) { return {RowSense::Equal, rhs, std::move(c)}; }

LpProblem program(std::vector<double> cost, std::vector<LpRow> rows) {
  LpProblem lp;
  lp.columns = static_cast<int>(cost.size());
  lp.cost = std::move(cost);
  lp.rows = std::move(rows);
  return lp;
}

LpResult solve(const LpProblem& lp, LpOptions options = {}) {
  options.recordPivots = true;
  return solveLp(toStandardForm(lp, options), options);
}

// Each case is named for the fault it guards against.
struct TinyCase {
  const char* name;
  LpProblem lp;
  LpStatus status;
  double objective;              // when optimal
  std::vector<double> x;         // when optimal and unique; empty otherwise
};

std::vector<TinyCase> tinyCases() {
  return {
      {"OptimumAtAVertex", program({1, 2}, {atLeast({1, 1}, 3), atMost({1, 0}, 2)}),
       LpStatus::Optimal, 4.0, {2, 1}},
      {"ContradictingRowsAreInfeasible", program({1, 1}, {atLeast({1, 1}, 5), atMost({1, 1}, 3)}),
       LpStatus::Infeasible, 0, {}},
      {"NegativeCostWithoutLimitIsUnbounded", program({-1, 0}, {atMost({1, -1}, 1)}),
       LpStatus::Unbounded, 0, {}},
      {"DegenerateVertexStillOptimal",
       program({-2, -1}, {atMost({1, 1}, 2), atMost({1, 2}, 2), atLeast({1, -1}, 0)}),
       LpStatus::Optimal, -4.0, {2, 0}},
      {"NegativeUpperLimitIsNormalised", program({1, 1}, {atMost({-1, 1}, -1)}),
       LpStatus::Optimal, 1.0, {1, 0}},
      {"NegativeLowerLimitIsNormalised", program({0, -1}, {atLeast({1, -1}, -2), atMost({1, 0}, 3)}),
       LpStatus::Optimal, -5.0, {3, 5}},
      {"NegativeFixedValueIsNormalised", program({3, 1}, {equal({-1, -1}, -4)}),
       LpStatus::Optimal, 4.0, {0, 4}},
      {"NegativeLimitsOnBothSides",  // a DCAD-like row between -100 and -20
       program({1, 2}, {atLeast({-200, 300}, -100), atMost({-200, 300}, -20), atLeast({1, 1}, 1)}),
       LpStatus::Optimal, 1.2, {0.8, 0.2}},
      {"EqualityRowsTogether",
       program({2, 2, 1}, {equal({1, 1, 1}, 10), equal({1, 0, -1}, 0)}), LpStatus::Optimal,
       15.0, {5, 0, 5}},
      {"FixedVariableKeepsItsValue",
       program({1, -1}, {equal({1, 0}, 2), atLeast({0, 1}, 1), atMost({1, 1}, 10)}),
       LpStatus::Optimal, -6.0, {2, 8}},
      {"FixedVariableAboveItsUpperLimit", program({1, 1}, {equal({1, 0}, 5), atMost({1, 0}, 3)}),
       LpStatus::Infeasible, 0, {}},
      {"ZeroRightHandSideEquality", program({1, 3}, {equal({1, -1}, 0), atLeast({1, 1}, 2)}),
       LpStatus::Optimal, 4.0, {1, 1}},
      {"RedundantEqualityLeavesArtificialAtZero",
       program({1, 2}, {equal({1, 1}, 2), equal({2, 2}, 4)}), LpStatus::Optimal, 2.0, {2, 0}},
      {"EmptyProgram", program({1, 1}, {}), LpStatus::Optimal, 0.0, {0, 0}},
      {"ZeroRowWithPositiveLimitIsInfeasible", program({1}, {atLeast({0}, 1)}),
       LpStatus::Infeasible, 0, {}},
      {"LargeCoefficientsKeepTheirPrecision",  // a 400-scale row next to unit rows
       program({0.31, 0.27, 0.45},
               {atLeast({412.5, -318.25, 97.125}, 55.5), atLeast({1, 1, 1}, 1), atMost({1, 1, 1}, 2)}),
       LpStatus::Optimal, 0.27 + 0.04 * (373.75 / 730.75),
       {373.75 / 730.75, 1.0 - 373.75 / 730.75, 0.0}},
  };
}

TEST(LpKernel, TinyProgramsHaveTheirKnownOutcomes) {
  for (const TinyCase& c : tinyCases()) {
    SCOPED_TRACE(c.name);
    const LpResult r = solve(c.lp);
    ASSERT_EQ(statusName(r.status), std::string(statusName(c.status)));
    if (c.status != LpStatus::Optimal) continue;
    EXPECT_NEAR(r.objective, c.objective, 1e-9);
    for (std::size_t j = 0; j < c.x.size(); ++j) EXPECT_NEAR(r.columnValues[j], c.x[j], 1e-9) << j;
  }
}

TEST(LpKernel, EqualReducedCostsLetTheLowestColumnEnter) {
  const LpResult first = solve(program({-1, -1}, {atMost({1, 1}, 1)}));
  ASSERT_FALSE(first.pivotLog.empty());
  EXPECT_EQ(first.pivotLog[0].entering, 0);

  const LpResult later = solve(program({-1, -3, -3}, {atMost({1, 1, 1}, 4), atMost({0, 1, 0}, 1)}));
  ASSERT_FALSE(later.pivotLog.empty());
  EXPECT_EQ(later.pivotLog[0].entering, 1);
}

TEST(LpKernel, EqualRatiosLetTheLowestBasicColumnLeave) {
  // After x0 enters at position 1, x1 finds the ratio 4 at both positions: position 0 holds
  // slack column 2, position 1 holds x0 (column 0), so position 1 leaves although it comes
  // later.
  const LpResult r = solve(program({-3, -2}, {atMost({1, 1}, 4), atMost({2, 1}, 4)}));
  ASSERT_GE(r.pivotLog.size(), 2u);
  EXPECT_EQ(r.pivotLog[0].entering, 0);
  EXPECT_EQ(r.pivotLog[0].leavingPosition, 1);
  EXPECT_EQ(r.pivotLog[1].entering, 1);
  EXPECT_NEAR(r.pivotLog[1].ratio, 4.0, 1e-12);
  EXPECT_EQ(r.pivotLog[1].leavingPosition, 1);
  EXPECT_EQ(r.pivotLog[1].leavingColumn, 0);
  EXPECT_TRUE(r.optimum());
  EXPECT_NEAR(r.objective, -8.0, 1e-12);
}

TEST(LpKernel, BasicValueAtZeroGivesRatioZeroAndLeaves) {
  const LpResult r = solve(program({-1, 0}, {atMost({1, -1}, 0), atMost({1, 0}, 3)}));
  ASSERT_FALSE(r.pivotLog.empty());
  EXPECT_EQ(r.pivotLog[0].ratio, 0.0);
  EXPECT_EQ(r.pivotLog[0].leavingPosition, 0);
  EXPECT_GE(r.degeneratePivots, 1);
  ASSERT_TRUE(r.optimum());
  EXPECT_NEAR(r.objective, -3.0, 1e-12);
}

TEST(LpKernel, WithoutArtificialColumnsTheFirstPassSwitchesToPhase2) {
  const LpResult r = solve(program({-1, -2}, {atMost({1, 1}, 4)}));
  EXPECT_EQ(r.phaseSwitchPass, 1);
  EXPECT_EQ(r.pivotLog.at(0).phase, 2);
  EXPECT_TRUE(r.optimum());
}

TEST(LpKernel, ReducedCostsWithinTheToleranceAreFinal) {
  const LpResult tiny = solve(program({-5e-10}, {atMost({1}, 5)}));
  ASSERT_TRUE(tiny.optimum());
  EXPECT_EQ(tiny.pivots, 0);
  EXPECT_EQ(tiny.columnValues[0], 0.0);

  const LpResult enough = solve(program({-2e-9}, {atMost({1}, 5)}));
  ASSERT_TRUE(enough.optimum());
  EXPECT_NEAR(enough.columnValues[0], 5.0, 1e-12);
}

TEST(LpKernel, InfeasibleFixedFeedEndsInPhase1WithNoOptimum) {
  OptimizerInput in;
  for (int j = 0; j < 2; ++j) {
    FeedInput f;
    f.key = "F" + std::to_string(j + 1);
    f.cost = 1.0 + j;
    f.limits.lower = 0.0;
    in.feeds.push_back(f);
  }
  in.feeds[0].limits = Limits{5.0, std::nullopt, std::nullopt};
  in.nutrients.push_back({"DMI", Limits{std::nullopt, 0.0, 3.0}, {1.0, 1.0}});
  const LeastCostModel model = buildLeastCostModel(in);
  const LpResult r = solve(model.lp);
  EXPECT_EQ(r.status, LpStatus::Infeasible);
  EXPECT_FALSE(r.optimum());
  EXPECT_EQ(r.phase, 1);
}

TEST(LpKernel, ArtificialAtZeroAfterPhase1DoesNotPreventTheOptimum) {
  const LpResult r = solve(program({1, 2}, {equal({1, 1}, 2), equal({2, 2}, 4)}));
  ASSERT_TRUE(r.optimum());
  bool artificialBasic = false;
  const StandardForm sf = toStandardForm(program({1, 2}, {equal({1, 1}, 2), equal({2, 2}, 4)}));
  for (std::size_t p = 0; p < r.basis.size(); ++p)
    if (sf.kind[r.basis[p]] == ColumnKind::Artificial) {
      artificialBasic = true;
      EXPECT_EQ(r.basicValues[p], 0.0);
    }
  EXPECT_TRUE(artificialBasic);
}

// Chvatal's version of Beale's example: with the most negative reduced cost entering and the
// lowest basic column leaving among equal ratios, it cycles through six degenerate bases.
LpProblem bealeExample() {
  return program({-10, 57, 9, 24}, {atMost({0.5, -5.5, -2.5, 9}, 0), atMost({0.5, -1.5, -0.5, 1}, 0),
                                    atMost({1, 0, 0, 0}, 1)});
}

TEST(LpKernel, BealeExampleCyclesUnderThePlainRules) {
  LpOptions plain;
  plain.safeguards.degenerateRunBeforeBland = -1;
  plain.safeguards.iterationCap = 300;
  const LpResult r = solve(bealeExample(), plain);
  EXPECT_EQ(r.status, LpStatus::IterationCap);
  EXPECT_EQ(r.degeneratePivots, r.pivots);
}

TEST(LpKernel, BealeExampleEndsAtTheOptimumWithTheCycleGuard) {
  const LpResult r = solve(bealeExample());
  ASSERT_TRUE(r.optimum()) << statusName(r.status);
  EXPECT_NEAR(r.objective, -1.0, 1e-12);
  EXPECT_NEAR(r.columnValues[0], 1.0, 1e-12);
  EXPECT_NEAR(r.columnValues[2], 1.0, 1e-12);
  EXPECT_GT(r.blandPivots, 0);
  EXPECT_LT(r.passes, 30);
}

TEST(LpKernel, MultipliersKeepTheRowsOwnOrientation) {
  // min 2x + 3y, x + y >= 4, x <= 3: x = 3, y = 1; duals 3 and -1, printed with the opposite
  // sign.
  const LpResult r = solve(program({2, 3}, {atLeast({1, 1}, 4), atMost({1, 0}, 3)}));
  ASSERT_TRUE(r.optimum());
  ASSERT_EQ(r.multipliers.size(), 2u);
  EXPECT_NEAR(r.multipliers[0], -3.0, 1e-12);
  EXPECT_NEAR(r.multipliers[1], 1.0, 1e-12);

  // The same requirement written as -x - y <= -4 is normalised for the start, but its
  // multiplier is that of the row as written.
  const LpResult flipped = solve(program({2, 3}, {atMost({-1, -1}, -4), atMost({1, 0}, 3)}));
  ASSERT_TRUE(flipped.optimum());
  EXPECT_NEAR(flipped.multipliers[0], 3.0, 1e-12);
  EXPECT_NEAR(flipped.multipliers[1], 1.0, 1e-12);

  // A scaled row (coefficients 40) reports the multiplier of the row as given.
  const LpResult scaled = solve(program({2, 3}, {atLeast({40, 40}, 160), atMost({1, 0}, 3)}));
  ASSERT_TRUE(scaled.optimum());
  EXPECT_NEAR(scaled.multipliers[0], -3.0 / 40.0, 1e-12);
}

TEST(LpKernel, CandidatesAreTheNonBasicColumnsWithTheirReducedCosts) {
  // Three feeds, one left out: its reduced cost is what its price would have to fall by.
  // Feeds 1 and 2 carry both rows (duals 1 and 1), so feed 3 misses by 5 - 2 = 3.
  const LpResult r = solve(program({1, 2, 5}, {atLeast({1, 1, 1}, 2), atLeast({0, 1, 1}, 0.5)}));
  ASSERT_TRUE(r.optimum());
  ASSERT_FALSE(r.candidates.empty());
  EXPECT_EQ(r.candidates.size(), r.candidateReducedCosts.size());
  EXPECT_EQ(r.candidates[0], 2);  // feed 3 is out, and comes first among the candidates
  EXPECT_NEAR(r.candidateReducedCosts[0], 3.0, 1e-12);
  for (std::size_t k = 1; k < r.candidates.size(); ++k) EXPECT_LT(r.candidates[k - 1], r.candidates[k]);
}

TEST(LpKernel, ObserverSeesEveryPassAndCanStop) {
  const LpProblem lp = bealeExample();
  std::vector<long> seen;
  const LpResult r = solveLp(toStandardForm(lp), {}, [&](long pass) {
    seen.push_back(pass);
    return pass < 3;
  });
  EXPECT_EQ(r.status, LpStatus::Stopped);
  EXPECT_EQ(r.passes, 3);
  EXPECT_EQ(r.pivots, 1);  // pass 1 switched to phase 2 (no artificial columns), pass 2 pivoted
  EXPECT_EQ(seen, (std::vector<long>{1, 2, 3}));
  EXPECT_FALSE(r.optimum());
}

TEST(LpKernel, StopOfTheProgressWindowEndsTheRun) {
  ScriptedPrompter scripted;
  scripted.stopProgressAfter(2);
  auto progress = prompter().startProgress("Solution", "iteration: ");
  const LpResult r = solveLp(toStandardForm(bealeExample()), {}, [&](long pass) {
    if (progress->stopRequested()) return false;
    progress->step(pass);
    return true;
  });
  progress->close();
  EXPECT_EQ(r.status, LpStatus::Stopped);
  EXPECT_EQ(scripted.progressSteps(), 2);
}

TEST(LpKernel, IterationCapEndsARunawayRun) {
  LpOptions capped;
  capped.safeguards.iterationCap = 1;
  const LpResult r = solve(program({-1, -1}, {atMost({1, 1}, 4), atMost({1, 0}, 3)}), capped);
  EXPECT_EQ(r.status, LpStatus::IterationCap);
  EXPECT_FALSE(r.optimum());
  EXPECT_EQ(r.passes, 2);
}

TEST(LpKernel, InlineRoundingMatchesMroundAndMround2) {
  const Rounder ten(10);
  const Rounder three(3);
  std::mt19937_64 rng(42);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-14, 8);
  std::vector<double> values = {0.0, 1.005, -1.005, 0.125, -0.125, 2.5e-11, -2.5e-11, 1e-10,
                                3.5e5 + 0.25, 3.9e5 + 1e-10, 1e15 / 3};
  for (int k = 0; k < 20000; ++k) values.push_back(mantissa(rng) * std::pow(10.0, exponent(rng)));
  // Compared where the scaled value still has a fraction (below 2^52); above, every double is
  // whole and the inline form gives the value back unchanged.
  for (double v : values) {
    if (std::fabs(v) * 1e10 < 4.0e15) {
      EXPECT_EQ(ten.half(v), roundDecimals(v, 10)) << v;
      EXPECT_EQ(ten.nearest(v), roundDecimalsNoTolerance(v, 10)) << v;
    }
    EXPECT_EQ(three.half(v), roundDecimals(v, 3)) << v;
    EXPECT_EQ(three.nearest(v), roundDecimalsNoTolerance(v, 3)) << v;
  }
}

}  // namespace
}  // namespace vexa::optimizer

namespace vexa::optimizer {
namespace {

// Rations with rows in large units: protein in g, minerals in mg, vitamins in IU, and the ratio
// CP(g)/NDF(kg) at most 600. Row scaling turns rounding noise of such rows into multipliers far
// below the zero tolerance; a row that does not bind must still report a multiplier of exactly
// 0 (the reports print a tiny negative one as "< 0.000"), and no multiplier or reduced cost is
// left within the tolerance of zero.
TEST(LpKernel, RowsInLargeUnitsThatDoNotBindHaveNoShadowPrice) {
  std::mt19937 rng(20261);
  auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  const LpTolerances tol;
  int optimal = 0;
  int slackRows = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const int feeds = 4 + trial % 6;
    std::vector<double> cost, dmi, cp, nel, ca, zn, vitA, ndf, ratio;
    for (int j = 0; j < feeds; ++j) {
      cost.push_back(uniform(0.05, 1.2));
      dmi.push_back(1.0);
      cp.push_back(uniform(40.0, 480.0));     // g per kg DM
      nel.push_back(uniform(0.9, 2.1));       // Mcal per kg DM
      ca.push_back(uniform(1.0, 12.0));       // g per kg DM
      zn.push_back(uniform(15.0, 120.0));     // mg per kg DM
      vitA.push_back(j % 3 == 0 ? uniform(2000.0, 25000.0) : 0.0);  // IU per kg DM
      ndf.push_back(uniform(0.1, 0.7));       // kg per kg DM
      ratio.push_back(cp.back() - 600.0 * ndf.back());
    }
    const LpProblem lp = program(cost, {equal(dmi, 20.0), atLeast(cp, uniform(2400.0, 3600.0)),
                                        atLeast(nel, uniform(28.0, 36.0)), atLeast(ca, uniform(80.0, 140.0)),
                                        atLeast(zn, uniform(700.0, 1400.0)), atLeast(vitA, uniform(0.0, 60000.0)),
                                        atMost(ratio, 0.0), atMost(ndf, uniform(6.0, 9.0))});
    const LpResult r = solve(lp);
    if (!r.optimum()) continue;
    ++optimal;
    for (std::size_t i = 0; i < lp.rows.size(); ++i) {
      const LpRow& row = lp.rows[i];
      double activity = 0.0, size = 0.0;
      for (int j = 0; j < feeds; ++j) {
        activity += row.coefficients[j] * r.columnValues[j];
        size += std::fabs(row.coefficients[j] * r.columnValues[j]);
      }
      const double y = r.multipliers[i];
      EXPECT_TRUE(y == 0.0 || std::fabs(y) >= tol.zero) << "trial " << trial << " row " << i << ": " << y;
      if (std::fabs(activity - row.rhs) > 1e-6 * (1.0 + size)) {
        ++slackRows;
        EXPECT_EQ(y, 0.0) << "trial " << trial << " row " << i << " (activity " << activity << ", limit "
                          << row.rhs << ")";
      }
    }
    for (double d : r.candidateReducedCosts)
      EXPECT_TRUE(d == 0.0 || std::fabs(d) >= tol.zero) << "trial " << trial << ": " << d;
  }
  EXPECT_GT(optimal, 100);
  EXPECT_GT(slackRows, 300);
}

}  // namespace
}  // namespace vexa::optimizer
