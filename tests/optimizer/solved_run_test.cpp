// A ration solved by the model builder and the kernel, handed to the solution reports.
#include "optimizer/solved_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vexa::optimizer {
namespace {

constexpr auto kNone = std::nullopt;

// Three feeds (DM 90, 35, 88 %), DMI between 10 and 12 kg, CP at least 14 % of 11 kg held
// divided by 100, a Ca:P ratio of at least 1.5 and a roughage group of at most 6 kg.
OptimizerInput ration() {
  OptimizerInput in;
  in.hasDryMatter = true;
  const char* keys[] = {"Alfalfa hay", "Corn silage", "Barley"};
  const double price[] = {0.30, 0.08, 0.25};
  const double dm[] = {90, 35, 88};
  for (int j = 0; j < 3; ++j) {
    FeedInput f;
    f.key = keys[j];
    f.price = price[j];
    f.dryMatterPercent = dm[j];
    f.cost = dryMatterCost(price[j], dm[j]);
    f.limits = feedLimitsInDryMatter(Limits{}, dm[j], EntryMode::AsFed);
    in.feeds.push_back(f);
  }
  const NutrientProfile& p = NutrientProfile::standard();
  in.nutrients = {{"DM", {}, {90, 35, 88}},
                  {"DMI", nutrientLimitsForModel("DMI", Limits{kNone, 10.0, 12.0}, p), {1, 1, 1}},
                  {"CP", nutrientLimitsForModel("CP", Limits{kNone, 154.0, kNone}, p),
                   {p.toModel(18, "CP"), p.toModel(8, "CP"), p.toModel(12, "CP")}},
                  {"CA", {}, {1.40, 0.25, 0.05}},
                  {"P", {}, {0.25, 0.22, 0.35}}};
  in.ratios = {{"CA", "P", Limits{kNone, 1.5, kNone}}};
  in.groups = {{"Roughage Act.", Limits{kNone, kNone, 6.0}, {1, 1, 0}}};
  return in;
}

TEST(SolvedRun, CarriesTheFinalBasisAndTheReportRowsToTheReports) {
  const OptimizerInput in = ration();
  const LeastCostModel model = buildLeastCostModel(in);
  const StandardForm form = toStandardForm(model.lp);
  const LpResult result = solveLp(form);
  ASSERT_TRUE(result.optimum()) << statusName(result.status);

  const SolvedRun run = makeSolvedRun(in, model, form, result);
  EXPECT_TRUE(run.reachedOptimum);
  EXPECT_EQ(run.feedCount, 3u);
  EXPECT_EQ(run.dryMatterPosition, 1u);
  EXPECT_EQ(run.dryMatterPercents, (std::vector<double>{90, 35, 88}));
  EXPECT_EQ(run.nutrientRowCount, 6u);  // five nutrients and the extra DMI row
  EXPECT_EQ(run.numeratorRow, (std::vector<std::size_t>{4}));
  EXPECT_EQ(run.denominatorRow, (std::vector<std::size_t>{5}));
  EXPECT_EQ(run.simplexMultipliers.size(), model.lp.rows.size());
  EXPECT_EQ(run.columnCosts, form.phase2Cost);

  // The basis is 1-based; the feeds in it carry their amounts, and the rows hold.
  double dmTotal = 0.0, cp = 0.0, roughage = 0.0, cost = 0.0;
  for (std::size_t p = 0; p < run.basisColumns.size(); ++p) {
    const std::size_t j = run.basisColumns[p];
    ASSERT_GE(j, 1u);
    if (j > run.feedCount) continue;
    const double x = run.basisValues[p];
    dmTotal += x;
    cp += run.nutrientRowsMatrix[2][j - 1] * x;
    if (j <= 2) roughage += x;
    cost += run.basisCosts[p] * x;
  }
  EXPECT_GE(dmTotal, 10.0 - 1e-9);
  EXPECT_LE(dmTotal, 12.0 + 1e-9);
  EXPECT_GE(cp, 1.54 - 1e-9);
  EXPECT_LE(roughage, 6.0 + 1e-9);
  EXPECT_NEAR(cost, result.objective, 1e-9);

  // Requested values and marks come from the report rows as the model built them.
  EXPECT_EQ(run.requestedRowValue(2), 10.0);  // DMI, lower
  EXPECT_EQ(run.requestedRowValue(6), 12.0);  // DMI, the extra upper row
  EXPECT_EQ(run.requestedRowValue(7), 1.5);   // CA/P
  EXPECT_FALSE(run.requestedRowValue(1).has_value());
  EXPECT_EQ(run.limitMark(2, 9.0, 10.0, 3), std::string(7, ' '));
  EXPECT_EQ(run.constraintNames.back(), "Roughage Act.");

  // The detail report can be written from it.
  ReportContext context;
  context.animalCountText = "1";
  context.currencyText = "EUR";
  context.weightUnitText = "Kg";
  context.nutrientNames = {"DM", "DMI", "CP", "CA", "P"};
  context.nutrientUnits = {"%", "Kg", "%", "%", "%"};
  context.problemFile = "/tmp/Ration.RVD";
  const std::string text = detailReportText(run, context);
  EXPECT_NE(text.find("Barley"), std::string::npos);
  EXPECT_NE(text.find("CA/P"), std::string::npos);
}

TEST(SolvedRun, WithoutOptimumTheReportsSeeNoOptimum) {
  OptimizerInput in = ration();
  in.feeds[0].limits = Limits{20.0, kNone, kNone};  // more than the intake allows
  const LeastCostModel model = buildLeastCostModel(in);
  const StandardForm form = toStandardForm(model.lp);
  const LpResult result = solveLp(form);
  EXPECT_EQ(result.status, LpStatus::Infeasible);
  const SolvedRun run = makeSolvedRun(in, model, form, result);
  EXPECT_FALSE(run.reachedOptimum);
  EXPECT_EQ(run.columnCosts, form.phase1Cost);  // the run ended in phase 1
}

}  // namespace
}  // namespace vexa::optimizer
