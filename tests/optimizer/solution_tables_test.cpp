// The solution read from a final basis given by hand: the feed, nutrient and group cells of the
// result tables, the totals, and what is written into the problem's rows.
#include "optimizer/solution_tables.h"

#include <gtest/gtest.h>

#include "common/number_text.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "small_ration.h"

namespace vexa::optimizer {
namespace {

namespace feedCell = problem::feedCell;
using testing::addFeed;
using testing::addGroup;
using testing::addNutrient;
using testing::kBlankCell;
using testing::num;

const std::string& B = kBlankCell;
const std::string kBelow = rt::PadL("< 0.000", 11);

// Feeds A (1.00 per kg as fed, 90 % DM, CP 18.5 %) and B (2.00, 80 %, CP 10 %); rows of the
// program: CP at least 16, NEL at least 1, CA at most 5, then A >= 0 and B >= 0.
struct Solved {
  explicit Solved(bool withDryMatter = true, bool inra = false)
      : profile(inra ? OptimizerProfile::inra() : OptimizerProfile::standard()) {
    ScriptedPrompter quiet;
    addNutrient(p, withDryMatter ? "DM" : "XX", {}, {}, {});
    addNutrient(p, "CP", {}, 16.0, {});
    addNutrient(p, "NEL", {}, 1.0, {});
    addNutrient(p, "CA", {}, {}, 5.0);
    addFeed(p, {"A", 1.0, {90, 18.5, 1, 1}});
    addFeed(p, {"B", 2.0, {80, 10, 1, 1}});
    addGroup(p, "Roughage Act.", 4.0, {0});
    intake = buildProblemIntake(p, *profile.model.scaling);
    refuseWithoutDryMatter(intake, "no DM");
    model = buildLeastCostModel(intake.input, profile.model);
    form = toStandardForm(model.lp);
    result.status = LpStatus::Optimal;
    result.phase = 2;
    result.multipliers = {-0.5, 0.0, 0.1234, 0.0, 0.0, 0.25};
  }

  // Feed amounts in the basis (nothing: the feed is left out), the other positions slack.
  void basis(std::vector<std::optional<double>> amounts, std::vector<double> reduced = {}) {
    for (std::size_t j = 0; j < amounts.size(); ++j) {
      if (amounts[j]) {
        result.basis.push_back(static_cast<int>(j));
        result.basicValues.push_back(*amounts[j]);
        result.basicCosts.push_back(intake.input.feeds[j].cost);
      } else {
        result.candidates.push_back(static_cast<int>(j));
      }
    }
    result.candidateReducedCosts = std::move(reduced);
    while (result.basis.size() < model.lp.rows.size()) {
      result.basis.push_back(form.structural + static_cast<int>(result.basis.size()));
      result.basicValues.push_back(0.0);
      result.basicCosts.push_back(0.0);
    }
  }

  ResultTables solve() {
    return buildSolution(p, {intake, model, result, profile});
  }

  const OptimizerProfile& profile;
  problem::ActiveProblem p;
  ProblemIntake intake;
  LeastCostModel model;
  StandardForm form;
  LpResult result;
};

TEST(SolutionTables, AmountsSharesAndTotals) {
  Solved s;
  s.basis({4.5, 1.5});
  const ResultTables t = s.solve();
  EXPECT_EQ(t.feedResults, (std::vector<ResultRow>{{num(4.5), num(75, 2), num(5), B},
                                                 {num(1.5), num(25, 2), num(1.875), B}}));
  EXPECT_DOUBLE_EQ(s.p.activeSolutionTotal, 6.0);
  EXPECT_DOUBLE_EQ(s.p.asFedTotal, 6.875);
  EXPECT_DOUBLE_EQ(s.p.solutionPercentTotal, 100.0);
  EXPECT_DOUBLE_EQ(s.p.solveCost, roundDecimals(4.5 * 1.0 / 0.9 + 1.5 * 2.5, 3));
  // CP in its own units: 18.5 % x 4.5 + 10 % x 1.5 (held as 0.185 and 0.10).
  ASSERT_EQ(t.nutrientResults.size(), 4u);
  // The shadow price is the change in cost for one unit more of the limit as shown: minus the
  // multiplier, per unit of the nutrient's own units (CP is held divided by 100).
  EXPECT_EQ(t.nutrientResults[1], (ResultRow{num(98.25), num(0.005)}));  // multiplier -0.5 / 100
  EXPECT_EQ(t.nutrientResults[2], (ResultRow{num(6), num(0)}));          // multiplier exactly 0
  EXPECT_EQ(t.nutrientResults[3], (ResultRow{num(6), num(-0.123)}));     // an upper limit: a saving
  EXPECT_EQ(t.nutrientResults[0], (ResultRow{num(87.273), B}));  // DM % of the ration, no limit
  // The group's multiplier comes after those of the nutrient and feed rows.
  EXPECT_EQ(t.groupResults, (std::vector<ResultRow>{{num(4.5), num(-0.25)}}));
  EXPECT_EQ(s.p.groupEntry[0][problem::grp::DMI_PERCENT], num(75, 2));
  EXPECT_DOUBLE_EQ(s.p.roughagePercent, 75.0);
}

TEST(SolutionTables, TheOnlyFeedOfTheRation) {
  Solved s;
  s.basis({10.0, std::nullopt});
  const ResultTables t = s.solve();
  EXPECT_EQ(t.feedResults[0], (ResultRow{num(10), num(100, 2), num(11.111), B}));
  EXPECT_EQ(t.nutrientResults[1][0], num(185));  // 0.185 x 100 x 10
}

// The shares come from the amounts themselves, not from their cells rounded to grams: a
// one-feed ration of 2.2804 kg is 100.00 %, not 2.280 / 2.2804 = 99.98 %, and the shares total
// 100 (the roughage group's share too).
TEST(SolutionTables, SharesComeFromTheUnroundedAmounts) {
  struct Case {
    std::vector<std::optional<double>> amounts;
    std::vector<std::string> shares;
    double roughageShare;
  };
  const Case cases[] = {
      {{2.2804, std::nullopt}, {num(100, 2), B}, 100.0},
      {{1.0004, 1.0004}, {num(50, 2), num(50, 2)}, 50.0},
      {{0.0014, 2.9996}, {num(0.05, 2), num(99.95, 2)}, 0.05},
  };
  for (const Case& c : cases) {
    Solved s;
    s.basis(c.amounts);
    const ResultTables t = s.solve();
    for (std::size_t j = 0; j < c.shares.size(); ++j) EXPECT_EQ(t.feedResults[j][1], c.shares[j]) << j;
    EXPECT_DOUBLE_EQ(s.p.solutionPercentTotal, 100.0);
    EXPECT_DOUBLE_EQ(s.p.roughagePercent, c.roughageShare);
    EXPECT_EQ(s.p.groupEntry[0][problem::grp::DMI_PERCENT], num(c.roughageShare, 2));
  }
}

struct MaxPriceCase {
  bool dryMatter;
  double reducedCost;  // what feed B lacks per unit of its cost, its own rows left out
  std::string expected;
  bool inra = false;
  bool heldAtZero = false;  // the final basis keeps B at level zero
};

class MaximumPrice : public ::testing::TestWithParam<MaxPriceCase> {};

// The maximum price comes from the multipliers of the rows, never from B's own "at least 0"
// row (which binds for every feed left out, with a multiplier or with B basic at zero).
TEST_P(MaximumPrice, IsThePriceLessTheReducedCostPerKgAsFed) {
  const MaxPriceCase& c = GetParam();
  Solved s(c.dryMatter, c.inra);
  s.basis({10.0, c.heldAtZero ? std::optional<double>(0.0) : std::nullopt});
  const auto& rows = s.model.lp.rows;
  s.result.multipliers.assign(rows.size(), 0.0);
  s.result.multipliers[0] = (c.reducedCost - s.intake.input.feeds[1].cost) / rows[0].coefficients[1];
  for (const ReportRow& r : s.model.reportRows)
    if (r.section == ReportSection::FeedAmount && r.feed == 1) s.result.multipliers[r.lpRow] = -7.0;
  const ResultTables t = s.solve();
  EXPECT_EQ(t.feedResults[1], (ResultRow{B, B, B, c.expected}));
  EXPECT_EQ(t.feedResults[0][2], c.dryMatter ? num(11.111) : num(0));
  EXPECT_EQ(s.p.feedEntry[1][feedCell::MAX_PRICE], c.expected);
  EXPECT_EQ(s.p.feedEntry[1][feedCell::SOLUTION], B);
}

INSTANTIATE_TEST_SUITE_P(Cases, MaximumPrice,
                         ::testing::Values(MaxPriceCase{true, 1.5, num(0.8)},  // 2 - 1.5 / 100 x 80
                                           MaxPriceCase{true, 1.5, num(0.8), false, true},
                                           MaxPriceCase{true, 2.5, rt::PadL("0.000", 11)},
                                           MaxPriceCase{true, 3.0, kBelow},
                                           MaxPriceCase{true, 3.0, kBelow, false, true},
                                           MaxPriceCase{false, 1.5, num(0.5)},
                                           // 2 - 0.5625 / 100 x 80 = 1.550 in an INRA run
                                           MaxPriceCase{true, 0.5625, num(1.55), true},
                                           MaxPriceCase{true, 2.8125, kBelow, true, true}));

TEST(SolutionTables, ChangesAgainstTheSavedSolutionAndTheAvailableRation) {
  Solved s;
  s.p.feedSavedSolutionExists = true;
  s.p.feedEntry[0][feedCell::SAVED] = num(4);
  s.p.feedEntry[0][feedCell::AVAILABLE] = num(5.5);
  s.p.feedEntry[1][feedCell::AVAILABLE] = num(2);
  s.basis({4.5, 1.5});
  s.solve();
  EXPECT_EQ(s.p.feedEntry[0][feedCell::SAVED_CHANGE], num(0.5));
  EXPECT_EQ(s.p.feedEntry[1][feedCell::SAVED_CHANGE], num(1.5));
  EXPECT_EQ(s.p.feedEntry[0][feedCell::PREVIOUS_CHANGE], B);  // first optimisation: no previous
  EXPECT_TRUE(s.p.manualSolutionExists);
  EXPECT_EQ(s.p.feedEntry[0][feedCell::AVAILABLE_CHANGE], num(-0.5));
  EXPECT_DOUBLE_EQ(s.p.manualSolutionTotal, 7.5);
  EXPECT_DOUBLE_EQ(s.p.manualDifferenceTotal, -0.625);
}

}  // namespace
}  // namespace vexa::optimizer
