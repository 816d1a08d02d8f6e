// The least-cost run of problems kept in the INRA nutrient system: the INRA profile in the
// intake and the model, its messages, and the solution it writes, checked on the worked values
// of the INRA rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/command_router.h"
#include "optimizer/least_cost_run.h"
#include "optimizer/problem_intake.h"
#include "optimizer/solution_tables.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "inra_ration.h"

namespace vexa::optimizer {
namespace {

namespace feedCell = problem::feedCell;
namespace nutrientCell = problem::nutrientCell;
using testing::addFeed;
using testing::addInraFeed;
using testing::addNutrient;
using testing::addRatio;
using testing::kBlankCell;
using testing::num;

const std::string& B = kBlankCell;
using Table = std::vector<ResultRow>;

problem::ActiveProblem& problem() { return problem::activeProblem(); }

class InraRun : public ::testing::Test {
 protected:
  void SetUp() override {
    problem() = testing::inraRation();
    publishedTables() = {};
  }
  void TearDown() override { problem().reset(); }

  static const std::string& feedRowCell(int feed, int cell) {
    return problem().feedEntry[static_cast<std::size_t>(feed)][static_cast<std::size_t>(cell)];
  }

  ScriptedPrompter prompter_;
};

TEST(InraProfile, TheProblemsNutrientSystemPicksTheProfile) {
  EXPECT_EQ(&profileForSystem(problem::kInraSystem), &OptimizerProfile::inra());
  EXPECT_EQ(&profileForSystem(problem::kStandardSystem), &OptimizerProfile::standard());
  EXPECT_EQ(&profileForSystem(0), &OptimizerProfile::standard());
  problem() = testing::inraRation();
  EXPECT_EQ(&activeProfile(), &OptimizerProfile::inra());
  problem().reset();
}

// The INRA codes are held scaled in the limits and in the matrix alike, also under the INRA
// matrix's own spelling ("VitA"); the standard codes are not scaled in this system.
TEST(InraIntake, NutrientCodesAreHeldScaled) {
  struct Case {
    const char* name;
    double typed;
    double held;
  };
  const Case cases[] = {{"VITA", 5000, 5.0},     {"VITA", 12000, 12.0},
                        {"VITD", 1234.56789, 1.2346}, {"CP", 180, 1.8},
                        {"PDI", 1800, 18.0},     {"PDIA", 0.0, 0.0},
                        {"VIT-A", 5000, 5000},   {"RDP", 180, 180},
                        {"UFL", 0.95, 0.95},     {"VitA", 40086, 40.086},
                        {"VitD", 1254, 1.254}};
  problem::ActiveProblem p;
  for (const auto& c : cases) testing::addNutrient(p, c.name, {}, c.typed, {});
  std::vector<double> contents;
  for (const auto& c : cases) contents.push_back(c.typed);
  addFeed(p, {"F1", 1.0, contents});
  addFeed(p, {"F2", 1.0, contents});
  const ProblemIntake in = buildProblemIntake(p, *OptimizerProfile::inra().model.scaling);
  ASSERT_EQ(in.input.nutrients.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(in.input.nutrients[i].limits.lower, cases[i].held);
    EXPECT_EQ(in.input.nutrients[i].contents[0], cases[i].held);
  }
}

TEST(InraIntake, DmiGetsItsDefaultLimits) {
  struct Case {
    Limits typed;
    Limits held;
  };
  const Case cases[] = {
      {{}, {std::nullopt, std::nullopt, 30.0}},
      {{std::nullopt, 18.0, std::nullopt}, {std::nullopt, 18.0, 30.0}},
      {{20.0, std::nullopt, std::nullopt}, {20.0, std::nullopt, std::nullopt}},
      {{std::nullopt, std::nullopt, 25.0}, {std::nullopt, std::nullopt, 25.0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nutrientLimitsForModel("DMI", c.typed, NutrientProfile::inra()), c.held);
}

// Feed limits typed as fed become kg DM through the feed's DM cell; the price per kg as fed
// becomes the cost per kg DM.
TEST(InraIntake, FeedLimitsAndCostsInDryMatter) {
  ScriptedPrompter quiet;
  problem::ActiveProblem p;
  p.nutrientSystem = problem::kInraSystem;
  p.entryMode = problem::kAirDry;
  addNutrient(p, "DM", {}, {}, {});
  addNutrient(p, "UFL", {}, 10.0, {});
  addFeed(p, {"F1", 0.20, {40, 0.9}});
  addFeed(p, {"F2", 0.30, {75, 1.0}});
  p.feedEntry[0][feedCell::UPPER] = num(10);
  p.feedEntry[1][feedCell::LOWER] = num(2);
  ProblemIntake in = buildProblemIntake(p, NutrientProfile::inra());
  ASSERT_TRUE(unpricedFeed(in, OptimizerProfile::inra().priceMessage));
  ASSERT_TRUE(refuseWithoutDryMatter(in, OptimizerProfile::inra().dryMatterMessage));
  EXPECT_EQ(in.input.feeds[0].limits, (Limits{std::nullopt, 0.0, 4.0}));
  EXPECT_EQ(in.input.feeds[1].limits, (Limits{std::nullopt, 1.5, std::nullopt}));
  EXPECT_DOUBLE_EQ(in.input.feeds[0].cost, 0.50);
  EXPECT_DOUBLE_EQ(in.input.feeds[1].cost, 0.40);
  EXPECT_TRUE(quiet.messages().empty());
}

// Feeds without a price leave the run; it needs two priced feeds.
TEST_F(InraRun, UnpricedFeedsLeaveTheRunWhichNeedsTwo) {
  struct Case {
    int unpriced;
    int result;
  };
  for (const Case c : {Case{3, 1}, Case{4, 0}}) {
    SCOPED_TRACE(c.unpriced);
    problem() = testing::inraRation();
    addInraFeed(problem(), "F004", "Maize", 0.25, {87, 1, 1.2, 120, 0, 1.0, 1.0, 13});
    addInraFeed(problem(), "F005", "Wheat", 0.26, {87, 1, 1.2, 120, 0, 1.0, 1.0, 13});
    for (int f = 0; f < c.unpriced; ++f) problem().feedEntry[static_cast<std::size_t>(f)][feedCell::PRICE] = B;
    ScriptedPrompter prompter;
    InraOptimizer run(true);
    EXPECT_EQ(run.runResult(), c.result);
    const auto m = prompter.messages();
    EXPECT_EQ(std::count(m.begin(), m.end(), OptimizerProfile::inra().priceMessage), 1 - c.result);
    if (c.result == 1) EXPECT_EQ(publishedTables().feedResult.size(), 2u);
  }
}

TEST_F(InraRun, MessagesOfTheChecksAreTheInraOnes) {
  struct Case {
    const char* what;
    std::function<void(problem::ActiveProblem&)> change;
    std::string message;
    int result;
  };
  const Case cases[] = {
      {"no DM nutrient", [](problem::ActiveProblem& p) { p.nutrientNames[0] = "XDM"; },
       OptimizerProfile::inra().dryMatterMessage, 1},
      {"no nutrient limit",
       [](problem::ActiveProblem& p) {
         p.nutrientNames[1] = "DMX";  // no "DMI" defaults either
         for (auto& row : p.nutrientEntry) row[nutrientCell::FIXED] = row[nutrientCell::LOWER] = row[nutrientCell::UPPER] = B;
       },
       OptimizerProfile::inra().noLimitMessage, 0},
      {"a ratio on a nutrient the problem lacks",
       [](problem::ActiveProblem& p) { addRatio(p, "ZN", "P", {}, 2.0); }, "ZN/P", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    problem() = testing::inraRation();
    c.change(problem());
    ScriptedPrompter prompter;
    EXPECT_EQ(runLeastCost(true), c.result);
    const auto m = prompter.messages();
    EXPECT_TRUE(std::any_of(m.begin(), m.end(), [&](const std::string& t) {
      return t.find(c.message) != std::string::npos;
    }));
  }
}

// The run solves the INRA problem: PDI and VITA are reported in the units they were typed in,
// "WATER" is summed from the matrix like any nutrient.
TEST_F(InraRun, SupplyIsReportedInTheTypedUnitsAndWaterIsSummed) {
  ASSERT_EQ(runLeastCost(true), 1);
  EXPECT_EQ(problem().optimumState, "E");
  const PublishedTables& t = publishedTables();
  ASSERT_EQ(t.feedResult.size(), 3u);
  std::vector<double> x;
  for (const auto& row : t.feedResult) x.push_back(rt::Val(row[0]));
  EXPECT_NEAR(x[0] + x[1] + x[2], 20.0, 1e-3);
  ASSERT_EQ(t.nutrientResult.size(), 8u);
  const auto supply = [&](std::size_t n) { return rt::Val(t.nutrientResult[n][0]); };
  EXPECT_NEAR(supply(3), 1800.0, 0.01);                                    // PDI, g
  EXPECT_NEAR(supply(4), 20000 * x[0] + 1000 * x[1], 0.5 + 21000 * 5e-4);  // VITA, IU
  EXPECT_NEAR(supply(7), 10 * x[0] + 12 * x[1] + 11 * x[2], 0.02);         // WATER
  EXPECT_EQ(t.nutrientResult[7][1], B);
}

// A feed that costs exactly 1.0 per kg DM in the ration does not hide the optimum.
TEST_F(InraRun, AFeedCostingOnePerKgDryMatterKeepsTheOptimum) {
  problem::ActiveProblem& p = problem();
  p = problem::ActiveProblem();
  p.nutrientSystem = problem::kInraSystem;
  p.entryMode = problem::kDryMatter;
  addNutrient(p, "DM", {}, {}, {});
  addNutrient(p, "DMI", 10.0, {}, {});
  addNutrient(p, "UFL", {}, 8.0, {});
  addInraFeed(p, "F010", "Hay", 0.90, {90, 1, 0.7});     // 1.0 per kg DM
  addInraFeed(p, "F011", "Barley", 1.76, {88, 1, 1.1});  // 2.0 per kg DM
  InraOptimizer run(true);
  EXPECT_EQ(run.runResult(), 1);
  EXPECT_TRUE(run.reachedOptimum);
  EXPECT_EQ(feedRowCell(0, feedCell::SOLUTION), num(7.5));
  EXPECT_EQ(feedRowCell(1, feedCell::SOLUTION), num(2.5));
  EXPECT_DOUBLE_EQ(p.solveCost, 12.5);
}

// Shares are taken of the unrounded amounts over the unrounded total: 6.0004 and 3.0004 kg are
// 66.67 and 33.33 %, which add up to 100 (the 3-decimal cells over the total gave 66.66 and
// 33.33, a total of 99.99).
TEST_F(InraRun, SharesOfTheUnroundedAmountsAddUpTo100) {
  problem::ActiveProblem& p = problem();
  p = problem::ActiveProblem();
  p.nutrientSystem = problem::kInraSystem;
  p.entryMode = problem::kDryMatter;
  addNutrient(p, "DM", {}, {}, {});
  addNutrient(p, "DMI", {}, {}, {});
  p.nutrientEntry[1][nutrientCell::FIXED] = "     9.0008";
  addInraFeed(p, "F1", "A", 0.5, {90, 1});
  addInraFeed(p, "F2", "B", 0.6, {90, 1});
  p.feedEntry[0][feedCell::FIXED] = "     6.0004";
  ASSERT_EQ(runLeastCost(true), 1);
  EXPECT_EQ(feedRowCell(0, feedCell::SOLUTION), num(6.0));
  EXPECT_EQ(feedRowCell(1, feedCell::SOLUTION), num(3.0));
  EXPECT_EQ(feedRowCell(0, feedCell::DM_PERCENT), num(66.67, 2));
  EXPECT_EQ(feedRowCell(1, feedCell::DM_PERCENT), num(33.33, 2));
  EXPECT_DOUBLE_EQ(p.solutionPercentTotal, 100.0);
  EXPECT_DOUBLE_EQ(p.activeSolutionTotal, 9.001);
}

TEST_F(InraRun, ASecondSolveKeepsTheFirstAsThePreviousSolution) {
  ASSERT_EQ(runLeastCost(true), 1);
  const std::string first = feedRowCell(0, feedCell::SOLUTION);
  problem().feedEntry[0][feedCell::PRICE] = num(0.30);  // hay dearer: less of it
  ASSERT_EQ(runLeastCost(true), 1);
  EXPECT_EQ(problem().solutionCount, 2);
  EXPECT_EQ(feedRowCell(0, feedCell::PREVIOUS), first);
  const double change = rt::Val(feedRowCell(0, feedCell::SOLUTION)) - rt::Val(first);
  EXPECT_LT(change, 0.0);
  EXPECT_EQ(feedRowCell(0, feedCell::PREVIOUS_CHANGE), num(change));
}

TEST_F(InraRun, StopEndsTheRunWithoutChangingTheProblem) {
  const auto before = problem().feedEntry;
  prompter_.stopProgressAfter(1);
  InraOptimizer run(true);
  EXPECT_EQ(run.runResult(), 0);
  EXPECT_FALSE(run.reachedOptimum);
  EXPECT_EQ(problem().solutionCount, 0);
  EXPECT_EQ(problem().feedEntry, before);
  EXPECT_TRUE(publishedTables().feedResult.empty());
  EXPECT_FALSE(shellBusy());
}

// The rows of the INRA model: "Fix" for fixed nutrients and ratios, a ratio formed on the typed
// values, names cut to 12 + 12 characters, "No" rows without a row of the program.
TEST(InraModel, RowsOfTheLinearProgram) {
  OptimizerInput in;
  in.hasDryMatter = true;
  const auto feed = [](const char* key, Limits typed) {
    FeedInput f;
    f.key = key;
    f.limits = feedLimitsInDryMatter(typed, std::nullopt, EntryMode::DryMatter);
    return f;
  };
  in.feeds = {feed("A", {5.0, std::nullopt, std::nullopt}),
              feed("B", {std::nullopt, std::nullopt, 8.0})};
  const std::string longName = "ABCDEFGHIJKLMNOPQRST";  // 20 characters
  in.nutrients = {{"CA", {std::nullopt, 10.0, 20.0}, {6.0, 2.0}},
                  {"P", {}, {3.0, 4.0}},
                  {"PDI", {0.18, std::nullopt, std::nullopt}, {0.9, 1.1}},
                  {longName, {}, {1.0, 1.0}}};
  in.ratios = {{"CA", "P", {std::nullopt, 1.5, std::nullopt}},
               {"PDI", "P", {std::nullopt, 20.0, std::nullopt}},
               {longName, "CA12345678901", {}},
               {longName, "P", {}}};
  const LeastCostModel m = buildLeastCostModel(in, ModelProfile::inra());

  struct Row {
    std::string name, kind;
  };
  std::vector<Row> rows;
  for (const auto& r : m.reportRows) rows.push_back({r.name, r.kindText});
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"CA", "Lower"},   {"P", "No"},       {"PDI", "Fix"},   {longName, "No"},
      {"CA", "Upper"},   {"CA/P", "Lower"}, {"PDI/P", "Lower"},
      {"ABCDEFGHIJKLMNOPQRST/P", "No"},
      {"A", "Fix"},      {"B", "Lower"},    {"B", "Upper"}};
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].name, expected[i].first) << i;
    EXPECT_EQ(rows[i].kind, expected[i].second) << i;
  }
  // The ratio on "CA12345678901" names no nutrient and is left out; the ratio on the long
  // name and "P" fits in 25 characters and keeps both names whole.
  const auto lpRow = [&](std::size_t r) { return m.lp.rows.at(static_cast<std::size_t>(m.reportRows[r].lpRow)); };
  EXPECT_EQ(m.reportRows[1].lpRow, -1);
  EXPECT_EQ(m.reportRows[7].lpRow, -1);
  const LpRow caP = lpRow(5);  // CA - 1.5 P >= 0
  EXPECT_EQ(caP.sense, RowSense::AtLeast);
  EXPECT_EQ(caP.rhs, 0.0);
  EXPECT_DOUBLE_EQ(caP.coefficients[0], 6.0 - 1.5 * 3.0);
  EXPECT_DOUBLE_EQ(caP.coefficients[1], 2.0 - 1.5 * 4.0);
  const LpRow pdiP = lpRow(6);  // PDI multiplied back by 100
  EXPECT_DOUBLE_EQ(pdiP.coefficients[0], 90.0 - 20.0 * 3.0);
  EXPECT_DOUBLE_EQ(pdiP.coefficients[1], 110.0 - 20.0 * 4.0);
  EXPECT_EQ(lpRow(8).sense, RowSense::Equal);
  EXPECT_EQ(lpRow(8).rhs, 5.0);
  EXPECT_EQ(lpRow(10).sense, RowSense::AtMost);
  EXPECT_EQ(lpRow(10).rhs, 8.0);
}

TEST(InraModel, LongRatioNamesAreCutToTwelveAndTwelve) {
  EXPECT_EQ(ratioRowName("ABCDEFGHIJKLMNOPQRST", "abcdefghijklmno"), "ABCDEFGHIJKL/abcdefghijkl");
  EXPECT_EQ(ratioRowName("ABCDEFGHIJKLMNOPQRST", "abcd"), "ABCDEFGHIJKLMNOPQRST/abcd");
  EXPECT_EQ(ratioRowName("CA", "P"), "CA/P");
}

}  // namespace
}  // namespace vexa::optimizer
