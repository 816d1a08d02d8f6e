// The intake of a least-cost run: the active problem's cells turned into the run's numbers,
// and the checks that decide whether a run can start.
#include "optimizer/problem_intake.h"

#include <gtest/gtest.h>

#include "optimizer/optimizer_profile.h"
#include "platform/prompt/scripted_prompter.h"
#include "small_ration.h"

namespace vexa::optimizer {
namespace {

using testing::addFeed;
using testing::addNutrient;
using testing::addRatio;
using testing::num;

// Every intake here is built with the standard nutrient profile, whose scaling the expected
// numbers below follow: CP typed 16.0 becomes 0.16, VIT-A 5000 becomes 5.0, and DM stays 88.
const NutrientProfile& standard() { return NutrientProfile::standard(); }

TEST(ProblemIntake, CellsBecomeModelNumbers) {
  problem::ActiveProblem p;
  p.entryMode = problem::kAirDry;
  addNutrient(p, "DM", {}, {}, {});
  addNutrient(p, "DMI", {}, {}, {});
  addNutrient(p, "CP", {}, 16.0, {});
  addNutrient(p, "VIT-A", {}, {}, {});
  // Corn's cells are DM 88, CP 18.5 and VIT-A 5000, so the model gets DM 88.0, CP 0.185 and VIT-A
  // 5.0.
  addFeed(p, {"Corn", 0.25, {88, 1, 18.5, 5000}});
  addFeed(p, {"Mystery", 0.30, {}});  // no DM cell: its as-fed limits stay as typed
  addFeed(p, {"Blank row", 0.40, {90, 1, 10, 0}});
  // In air-dry entry a typed upper limit of 10 on Corn becomes 10 × 88 / 100 = 8.8 kg dry matter.
  p.feedEntry[0][problem::feedCell::UPPER] = num(10);
  p.feedEntry[1][problem::feedCell::UPPER] = num(10);
  // Mystery gets a fixed amount of 2, yet its lower limit stays empty below.
  p.feedEntry[1][problem::feedCell::FIXED] = num(2);
  p.feedEntry[2][problem::feedCell::NAME] = std::string(30, ' ');  // a row without a name takes no part

  const ProblemIntake in = buildProblemIntake(p, standard());
  // `feedRow` maps each model feed back to its problem row, so the skipped blank row leaves the
  // rows {0, 1}.
  ASSERT_EQ(in.feedCount(), 2);
  EXPECT_EQ(in.feedRow, (std::vector<int>{0, 1}));
  EXPECT_NEAR(*in.input.feeds[0].limits.upper, 8.8, 1e-12);
  EXPECT_EQ(in.input.feeds[0].limits.lower, 0.0);  // no fixed amount, no lower limit
  EXPECT_EQ(in.input.feeds[1].limits.upper, 10.0);
  EXPECT_FALSE(in.input.feeds[1].limits.lower);
  EXPECT_EQ(in.price[1], 0.30);

  ASSERT_EQ(in.input.nutrients.size(), 4u);
  // DMI has nothing typed, and it still gets an upper limit of 30 in the model.
  EXPECT_EQ(in.input.nutrients[1].limits, (Limits{std::nullopt, std::nullopt, 30.0}));
  EXPECT_EQ(in.input.nutrients[2].limits.lower, 0.16);
  // Mystery has no cells, so it adds a 0.0 content to every nutrient rather than being dropped.
  EXPECT_EQ(in.input.nutrients[2].contents, (std::vector<double>{0.185, 0.0}));
  EXPECT_EQ(in.input.nutrients[3].contents, (std::vector<double>{5.0, 0.0}));
  EXPECT_EQ(in.input.nutrients[0].contents, (std::vector<double>{88.0, 0.0}));

  // In dry-matter entry the limits are taken as typed.
  p.entryMode = problem::kDryMatter;
  EXPECT_EQ(buildProblemIntake(p, standard()).input.feeds[0].limits.upper, 10.0);
}

// `stock` and `prices` are given per feed, with `true` meaning in stock; the expected results say
// which check passes and how many feeds remain after both checks.
struct CheckCase {
  const char* what;
  std::vector<bool> stock;
  std::vector<std::optional<double>> prices;
  bool stockPasses, pricePasses;
  int feedsLeft;
};

class IntakeChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(IntakeChecks, FeedsOutOfStockOrWithoutPriceAreDropped) {
  const CheckCase& c = GetParam();
  ScriptedPrompter prompter;
  problem::ActiveProblem p;
  addNutrient(p, "DM", {}, {}, {});
  for (std::size_t i = 0; i < c.stock.size(); ++i)
    addFeed(p, {"Feed " + std::to_string(i), c.prices[i], {90}, c.stock[i]});
  ProblemIntake in = buildProblemIntake(p, standard());
  // The price check only runs after the stock check passes, so a stock failure is the only message
  // in that case.
  EXPECT_EQ(refuseOutOfStock(in), c.stockPasses) << c.what;
  if (c.stockPasses) {
    EXPECT_EQ(unpricedFeed(in, OptimizerProfile::standard().priceMessage), c.pricePasses) << c.what;
  }
  EXPECT_EQ(in.feedCount(), c.feedsLeft) << c.what;
  // A dropped feed also loses its column in the nutrient contents, so the counts stay equal.
  EXPECT_EQ(in.input.nutrients[0].contents.size(), static_cast<std::size_t>(c.feedsLeft));
  const bool failed = !c.stockPasses || !c.pricePasses;
  // A failing check shows exactly one message, with the caption "Error..." and one beep; a passing
  // run shows none.
  ASSERT_EQ(prompter.messages().size(), failed ? 1u : 0u) << c.what;
  if (failed) {
    EXPECT_EQ(prompter.shown().back().caption, "Error...");
    EXPECT_EQ(prompter.beeps(), 1);
    // `rfind(..., 0) == 0` checks that the message starts with the expected text.
    EXPECT_EQ(prompter.messages().front().rfind(c.stockPasses ? "Prices were not given for feed items..."
                                                               : kStockMessage, 0),
              0u);
  }
}

// In the first case the out-of-stock feed and then the unpriced one are dropped, leaving one feed,
// and the price check fails. In the last case only the unpriced feed goes and the price check
// still passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntakeChecks,
    ::testing::Values(
        CheckCase{"one out of stock, one unpriced: one left", {true, false, true}, {1.0, 1.0, {}},
                  true, false, 1},
        CheckCase{"two of three out of stock", {false, true, false}, {1.0, 1.0, 1.0}, false, false, 1},
        CheckCase{"a price of 0 is a price", {true, true, true}, {0.0, 1.0, {}}, true, true, 2}));

TEST(ProblemIntake, FeedCostIsPerKgDryMatterAndWithoutDmPerKgAsFed) {
  ScriptedPrompter prompter;
  problem::ActiveProblem p;
  addNutrient(p, "DM", {}, {}, {});
  addFeed(p, {"Barley", 2.50, {90}});
  addFeed(p, {"Wet", 1.00, {0}});
  ProblemIntake in = buildProblemIntake(p, standard());
  // A feed without dry matter would fill the intake for free: the run stops and names it.
  EXPECT_FALSE(refuseWithoutDryMatter(in, "no DM"));
  EXPECT_TRUE(in.input.hasDryMatter);
  // Cost per kg dry matter is price / DM share: 2.50 / 0.90 = 2.777….
  EXPECT_NEAR(in.input.feeds[0].cost, 2.7777777777, 1e-9);
  EXPECT_EQ(in.input.feeds[0].dryMatterPercent, 90.0);
  ASSERT_EQ(prompter.messages().size(), 1u);
  // The refusal message lists the feeds whose DM is missing or zero, one name per line.
  EXPECT_NE(prompter.messages()[0].find("missing or zero:\n\nWet\n"), std::string::npos)
      << prompter.messages()[0];
  in.removeFeed(1);
  // Once the wet feed is removed, the check passes and shows no new message.
  EXPECT_TRUE(refuseWithoutDryMatter(in, "no DM"));
  EXPECT_EQ(prompter.messages().size(), 1u);

  p.nutrientNames[0] = "Fd_DM";  // only "DM" itself names the dry-matter row of the run
  in = buildProblemIntake(p, standard());
  // Without a "DM" row the check still passes but shows the profile's message, and costs stay per
  // kg as fed.
  EXPECT_TRUE(refuseWithoutDryMatter(in, OptimizerProfile::standard().dryMatterMessage));
  EXPECT_FALSE(in.input.hasDryMatter);
  EXPECT_EQ(in.input.feeds[0].cost, 2.50);
  EXPECT_EQ(in.input.feeds[0].dryMatterPercent, 0.0);
  ASSERT_EQ(prompter.messages().size(), 2u);
  EXPECT_EQ(prompter.messages()[1].rfind("There is no Dry Matter Ratio (DM, %) in the Nutrient List...", 0),
            0u);
}

TEST(ProblemIntake, RatioNamesMatchAsEverywhereAndUnknownOnesAreReported) {
  ScriptedPrompter prompter;
  problem::ActiveProblem p;
  addNutrient(p, "CA", {}, {}, {});
  addNutrient(p, "ŞEKER", {}, {}, {});
  addFeed(p, {"Hay", 1.0, {1, 2}});
  // Ratio names are trimmed and matched regardless of case, including Turkish letters, and the run
  // takes the nutrient list's spelling.
  addRatio(p, " ca ", "şeker", 1.0, {});
  addRatio(p, "ZN", "CA", {}, 2.0);
  addRatio(p, "CA", "", 1.0, {});  // without a denominator: no ratio row at all
  const ProblemIntake in = buildProblemIntake(p, standard());
  ASSERT_EQ(in.input.ratios.size(), 1u);
  EXPECT_EQ(in.input.ratios[0].numerator, "CA");
  EXPECT_EQ(in.input.ratios[0].denominator, "ŞEKER");
  ASSERT_EQ(in.ratioRows.size(), 2u);
  // The unknown "ZN/CA" ratio keeps a row with `input` -1 that points back to problem row 1. The
  // ratio without a denominator has no row at all.
  EXPECT_EQ(in.ratioRows[1].input, -1);
  EXPECT_EQ(in.ratioRows[1].problemRow, 1);

  reportUnknownRatios(in);
  ASSERT_EQ(prompter.messages().size(), 1u);
  // Unknown ratios are reported as a warning, not an error, and are named as
  // "numerator/denominator".
  EXPECT_EQ(prompter.shown()[0].caption, "Warning...");
  EXPECT_NE(prompter.messages()[0].find("ZN/CA"), std::string::npos);
}

TEST(ProblemIntake, ARatioTypedInLowerCaseNamesItsNutrient) {
  // Turkish upper-casing alone turns "calcium" into "CALCİUM", which names no nutrient.
  ScriptedPrompter prompter;
  problem::ActiveProblem p;
  addNutrient(p, "CALCIUM", {}, {}, {});
  addNutrient(p, "Fosfor", {}, {}, {});
  addFeed(p, {"Hay", 1.0, {1, 2}});
  addRatio(p, "calcium", "FOSFOR", 1.0, {});
  const ProblemIntake in = buildProblemIntake(p, standard());
  ASSERT_EQ(in.input.ratios.size(), 1u);
  EXPECT_EQ(in.input.ratios[0].numerator, "CALCIUM");
  EXPECT_EQ(in.input.ratios[0].denominator, "Fosfor");
  reportUnknownRatios(in);
  EXPECT_TRUE(prompter.messages().empty());
}

TEST(ProblemIntake, ARunNeedsANutrientLimit) {
  ScriptedPrompter prompter;
  problem::ActiveProblem p;
  addNutrient(p, "DM", {}, {}, {});
  addNutrient(p, "CA", {}, {}, {});
  addFeed(p, {"Hay", 1.0, {90, 1}});
  addFeed(p, {"Corn", 1.0, {90, 2}});
  ProblemIntake in = buildProblemIntake(p, standard());
  // The check is made on the built least-cost model, and neither DM nor CA has a limit here.
  EXPECT_FALSE(refuseWithoutNutrientLimits(buildLeastCostModel(in.input)));
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.messages()[0].rfind("No nutrient limit is given...", 0), 0u);

  p.nutrientEntry[1][problem::nutrientCell::LOWER] = num(1);
  in = buildProblemIntake(p, standard());
  EXPECT_TRUE(refuseWithoutNutrientLimits(buildLeastCostModel(in.input)));
}

TEST(ProblemIntake, ActivityGroupsAreFoundByName) {
  problem::ActiveProblem p;
  p.groupNames = {"Minerals", "ROUGHAGE ACT.", "Concentrate Act."};
  // Group names are matched regardless of case against the roughage and concentrate activity
  // names.
  EXPECT_TRUE(isRoughageGroup(p, 1));
  EXPECT_FALSE(isRoughageGroup(p, 0));
  EXPECT_TRUE(isConcentrateGroup(p, 2));
  EXPECT_FALSE(isConcentrateGroup(p, 1));
  p.groupNames = {"Minerals"};
  // An index of -1 only answers false.
  EXPECT_FALSE(isRoughageGroup(p, -1));
}

}  // namespace
}  // namespace vexa::optimizer
