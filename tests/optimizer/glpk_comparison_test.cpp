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
    RationShape shape;
    shape.inra = inra;
    shape.feeds = 3 + gen.pick(28);
    shape.nutrients = 3 + gen.pick(23);
    shape.ratios = gen.pick(4);
    shape.groups = gen.pick(4);
    const int v = id % 20;
    shape.variant = v < 11   ? RationVariant::Feasible
                    : v < 14 ? RationVariant::Infeasible
                    : v < 16 ? RationVariant::Unbounded
                             : RationVariant::Degenerate;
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

}  // namespace
}  // namespace vexa::optimizer
