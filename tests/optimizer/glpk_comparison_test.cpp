// The kernel against an independent solver: generated ration problems are written as CPLEX LP
// files, solved by GLPK's glpsol, and the two must agree on feasibility and on the optimal cost.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "optimizer/lp_kernel.h"
#include "optimizer/lp_model.h"
#include "optimizer/glpk_solver.h"
#include "optimizer/ration_generator.h"
#include "support/test_support.h"

namespace vexa::optimizer {
namespace {

using testing::GlpkOutcome;
using testing::kGlpsol;
using testing::RationGenerator;
using testing::RationShape;
using testing::RationVariant;

// Largest violation of a row by the kernel's feed amounts, relative to 1 + |rhs| + the sum of
// the magnitudes of the row's terms.
double worstRowViolation(const LpProblem& lp, const std::vector<double>& x) {
  double worst = 0.0;
  for (const auto& r : lp.rows) {
    double s = 0.0, size = 0.0;
    for (int j = 0; j < lp.columns; ++j) {
      s += r.coefficients[j] * x[j];
      size += std::fabs(r.coefficients[j] * x[j]);
    }
    double v = 0.0;
    if (r.sense != RowSense::AtMost) v = std::max(v, r.rhs - s);
    if (r.sense != RowSense::AtLeast) v = std::max(v, s - r.rhs);
    worst = std::max(worst, v / (1.0 + std::fabs(r.rhs) + size));
  }
  return worst;
}

// A ration of 3 to 30 feeds, 3 to 25 nutrients, up to 3 ratios and up to 3 groups.
RationShape randomShape(RationGenerator& gen, bool inra, RationVariant variant) {
  RationShape shape;
  shape.inra = inra;
  shape.feeds = 3 + gen.pick(28);
  shape.nutrients = 3 + gen.pick(23);
  shape.ratios = gen.pick(4);
  shape.groups = gen.pick(4);
  shape.variant = variant;
  return shape;
}

struct Outcomes {
  int optimal = 0, infeasible = 0, unbounded = 0, degeneratePivots = 0;
};

// Generates `count` ration problems (with the INRA nutrients when `inra`), builds each with
// the model profile of its nutrient system, solves it with the kernel and with glpsol, and
// checks that the two agree.
Outcomes compareWithGlpk(const test::TempHome& home, std::uint64_t seed, int count, bool inra) {
  const ModelProfile profile = inra ? ModelProfile::inra() : ModelProfile::standard();
  RationGenerator gen(seed);
  Outcomes out;
  for (int id = 0; id < count; ++id) {
    const int v = id % 20;
    const RationShape shape = randomShape(gen, inra,
                                          v < 11   ? RationVariant::Feasible
                                          : v < 14 ? RationVariant::Infeasible
                                          : v < 16 ? RationVariant::Unbounded
                                                   : RationVariant::Degenerate);
    const OptimizerInput input = gen.make(shape);
    const LeastCostModel model = buildLeastCostModel(input, profile);
    const LpResult ours = solveLp(toStandardForm(model.lp));
    const GlpkOutcome glpk = testing::runGlpsol(home.path(), model.lp, id);
    SCOPED_TRACE(std::string(inra ? "INRA " : "") + "problem " + std::to_string(id) + " (" +
                 std::to_string(shape.feeds) + " feeds, " +
                 std::to_string(model.lp.rows.size()) + " rows), kernel " +
                 statusName(ours.status) + ", glpk " + glpk.primal + glpk.dual);
    out.degeneratePivots += ours.degeneratePivots;

    EXPECT_NE(glpk.primal, '?') << "glpsol wrote no solution";
    if (glpk.primal == '?') continue;
    const bool glpkFeasible = glpk.primal == 'f';
    const bool glpkUnbounded = glpkFeasible && glpk.dual == 'n';
    EXPECT_TRUE(ours.status == LpStatus::Optimal || ours.status == LpStatus::Infeasible ||
                ours.status == LpStatus::Unbounded);
    EXPECT_EQ(ours.status == LpStatus::Infeasible, !glpkFeasible);
    EXPECT_EQ(ours.status == LpStatus::Unbounded, glpkUnbounded);
    if (ours.status == LpStatus::Optimal && glpkFeasible && !glpkUnbounded) {
      const double scale = std::max({std::fabs(ours.objective), std::fabs(glpk.objective), 1e-3});
      EXPECT_LE(std::fabs(ours.objective - glpk.objective) / scale, 1e-6)
          << "kernel " << ours.objective << " glpk " << glpk.objective;
      std::vector<double> x(ours.columnValues.begin(), ours.columnValues.begin() + model.lp.columns);
      EXPECT_LE(worstRowViolation(model.lp, x), 1e-7);
      double cost = 0.0;
      for (int j = 0; j < model.lp.columns; ++j) {
        EXPECT_GE(x[j], 0.0);
        cost += model.lp.cost[j] * x[j];
      }
      EXPECT_NEAR(cost, ours.objective, 1e-9 * (1.0 + std::fabs(cost)));
    }
    out.optimal += ours.status == LpStatus::Optimal;
    out.infeasible += ours.status == LpStatus::Infeasible;
    out.unbounded += ours.status == LpStatus::Unbounded;
  }
  std::printf("compared %d %sproblems: %d optimal, %d infeasible, %d unbounded\n", count,
              inra ? "INRA " : "", out.optimal, out.infeasible, out.unbounded);
  return out;
}

TEST(GlpkComparison, GeneratedRationsAgreeOnFeasibilityAndCost) {
  if (!std::filesystem::exists(kGlpsol)) GTEST_SKIP() << "glpsol is not installed";
  test::TempHome home;
  const Outcomes out = compareWithGlpk(home, 20240611, 240, false);
  // The generator must really have produced every kind of outcome.
  EXPECT_GE(out.optimal, 100);
  EXPECT_GE(out.infeasible, 25);
  EXPECT_GE(out.unbounded, 10);
  EXPECT_GT(out.degeneratePivots, 0);
}

// The same for rations kept in the INRA nutrient system: scaled nutrients, "DMI" defaults,
// ratios across scaled nutrients.
TEST(GlpkComparison, GeneratedInraRationsAgreeOnFeasibilityAndCost) {
  if (!std::filesystem::exists(kGlpsol)) GTEST_SKIP() << "glpsol is not installed";
  test::TempHome home;
  const Outcomes out = compareWithGlpk(home, 20270127, 160, true);
  EXPECT_GE(out.optimal, 60);
  EXPECT_GE(out.infeasible, 15);
  EXPECT_GE(out.unbounded, 5);
  EXPECT_GT(out.degeneratePivots, 0);
}

// The multipliers against GLPK's duals on the generated rations of both nutrient systems: a
// row with slack has the multiplier 0 exactly (the reports show its shadow price as 0.000),
// and where the optimum is not degenerate (its duals are then unique) every multiplier is
// minus GLPK's dual of the row.
TEST(GlpkComparison, MultipliersAreZeroForSlackRowsAndMinusGlpksDuals) {
  if (!std::filesystem::exists(kGlpsol)) GTEST_SKIP() << "glpsol is not installed";
  test::TempHome home;
  int slackRows = 0, comparedRows = 0;
  for (const bool inra : {false, true}) {
    const ModelProfile profile = inra ? ModelProfile::inra() : ModelProfile::standard();
    RationGenerator gen(inra ? 3903 : 3901);
    for (int id = 0; id < 160; ++id) {
      const RationShape shape =
          randomShape(gen, inra, id % 5 == 4 ? RationVariant::Degenerate : RationVariant::Feasible);
      const LeastCostModel model = buildLeastCostModel(gen.make(shape), profile);
      const LpResult ours = solveLp(toStandardForm(model.lp));
      if (!ours.optimum()) continue;
      const GlpkOutcome glpk = testing::runGlpsol(home.path(), model.lp, id);
      SCOPED_TRACE(std::string(inra ? "INRA " : "") + "problem " + std::to_string(id));
      ASSERT_EQ(glpk.rowDual.size(), model.lp.rows.size());
      bool degenerate = false;
      for (std::size_t p = 0; p < ours.basis.size(); ++p) degenerate = degenerate || ours.basicValues[p] < 1e-7;
      // Whether degenerate or not, minus the multipliers are duals of this optimum: of the
      // right sign for each row's sense, and worth the optimal cost (sum of dual x limit).
      double dualCost = 0.0;
      for (std::size_t i = 0; i < model.lp.rows.size(); ++i) {
        const LpRow& row = model.lp.rows[i];
        double activity = 0.0, size = 0.0;
        for (int j = 0; j < model.lp.columns; ++j) {
          activity += row.coefficients[j] * ours.columnValues[j];
          size += std::fabs(row.coefficients[j] * ours.columnValues[j]);
        }
        const double y = ours.multipliers[i];
        dualCost += -y * row.rhs;
        if (row.sense == RowSense::AtLeast) EXPECT_LE(y, 1e-9) << "row " << i;
        if (row.sense == RowSense::AtMost) EXPECT_GE(y, -1e-9) << "row " << i;
        if (std::fabs(activity - row.rhs) > 1e-6 * (1.0 + size)) {
          ++slackRows;
          EXPECT_EQ(y, 0.0) << "row " << i << " has slack " << activity - row.rhs;
        } else if (!degenerate) {
          ++comparedRows;
          const double dual = glpk.rowDual[i];
          EXPECT_NEAR(-y, dual, 1e-6 * (1.0 + std::fabs(dual))) << "row " << i;
        }
      }
      EXPECT_NEAR(dualCost, ours.objective, 1e-6 * (1.0 + std::fabs(ours.objective)));
    }
  }
  std::printf("%d rows with slack, %d multipliers compared with GLPK's duals\n", slackRows, comparedRows);
  EXPECT_GT(slackRows, 1000);
  EXPECT_GT(comparedRows, 50);
}

}  // namespace
}  // namespace vexa::optimizer
