// Least-cost runs on a small active problem built in memory: the solution cells, the published
// result tables and the solution state; runs that end without an optimum, are stopped, or
// fail their checks; the run from the main menu with its report.
#include "optimizer/least_cost_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <utility>

#include "common/command_router.h"
#include "common/settings_store.h"
#include "optimizer/report_parameters.h"
#include "reports/report_tables.h"
#include "optimizer/solution_tables.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "common/data_servers.h"
#include "small_ration.h"
#include "support/test_support.h"

namespace vexa::optimizer {
namespace {

namespace fs = std::filesystem;
namespace feedCell = problem::feedCell;
namespace nutrientCell = problem::nutrientCell;
namespace ratioCell = problem::ratioCell;
namespace grp = problem::grp;
using testing::kBlankCell;
using testing::num;

const std::string& B = kBlankCell;

class OptimizerRun : public ::testing::Test {
 protected:
  void SetUp() override {
    problem() = testing::smallRation();
    publishedTables() = {};
  }
  void TearDown() override { problem().reset(); }

  static problem::ActiveProblem& problem() { return problem::activeProblem(); }
  static const std::string& feedRowCell(int feed, int cell) {
    return problem().feedEntry[static_cast<std::size_t>(feed)][static_cast<std::size_t>(cell)];
  }

  ScriptedPrompter prompter_;
};

using Table = std::vector<ResultRow>;

TEST_F(OptimizerRun, AutomaticRunWritesTheSolutionAndPublishesTheTables) {
  ASSERT_EQ(runLeastCost(true), 1);
  EXPECT_EQ(problem().optimumState, "E");
  EXPECT_FALSE(shellBusy());

  const PublishedTables& t = publishedTables();
  EXPECT_EQ(t.feedResult, (Table{{num(10), num(50, 2), num(11.111), B},
                                {num(8), num(40, 2), num(9.091), B},
                                {num(2), num(10, 2), num(2.247), B},
                                {B, B, B, num(0.121)}}));  // 0.18 - 0.0658 / 100 x 90
  // DM % of the ration as fed; DMI; CP in its own units (296, held as 2.96); NEL and its extra
  // at-most row; CA without a limit has no shadow price. The shadow prices are the changes in
  // the daily cost for one unit more of each limit: the duals u, v, w of DMI, CP and NEL solve
  // u + 0.10v + 1.2w = 0.30, u + 0.12v + 2w = 0.50, u + 0.50v + 2w = 1.00 (Hay, Barley,
  // Soybean meal), so v = 1.3158 per 100 g of CP, w = 0.2171 per Mcal and u = -0.0921 per kg
  // DM (a kg more of intake lets cheaper energy in).
  EXPECT_EQ(t.nutrientResult, (Table{{num(89.090), B},
                                {num(20), num(-0.092)},
                                {num(296), num(0.013)},
                                {num(32), num(0.217)},
                                {num(11.4), B},
                                {num(32), num(0)}}));
  // CP/NEL 296 / 32; "ca"/"cp" 11.4 / 296; ZN/CP keeps its place, blank.
  EXPECT_EQ(t.ratioResult, (Table{{num(9.25), B}, {num(0.039), num(0)}, {B, B}}));
  EXPECT_EQ(t.groupResult, (Table{{num(10), num(0)}, {num(10), B}}));

  // The same results in the problem's rows.
  EXPECT_EQ(feedRowCell(0, feedCell::SOLUTION), num(10));
  EXPECT_EQ(feedRowCell(0, feedCell::DM_PERCENT), num(50, 2));
  EXPECT_EQ(feedRowCell(0, feedCell::AS_FED), num(11.111));
  EXPECT_EQ(feedRowCell(3, feedCell::SOLUTION), B);
  EXPECT_EQ(feedRowCell(3, feedCell::MAX_PRICE), num(0.121));
  EXPECT_EQ(problem().nutrientEntry[2][nutrientCell::SOLUTION], num(296));
  EXPECT_EQ(problem().nutrientEntry[3][nutrientCell::SHADOW], num(0.217));  // the first of NEL's two rows
  EXPECT_EQ(problem().ratioEntry[0][ratioCell::SOLUTION], num(9.25));
  EXPECT_EQ(problem().ratioEntry[2][ratioCell::SOLUTION], B);
  EXPECT_EQ(problem().groupEntry[0][grp::SOLUTION], num(10));
  EXPECT_EQ(problem().groupEntry[0][grp::DMI_PERCENT], num(50, 2));

  EXPECT_EQ(problem().solutionCount, 1);
  EXPECT_DOUBLE_EQ(problem().solveCost, 9.0);
  EXPECT_DOUBLE_EQ(problem().activeSolutionTotal, 20.0);
  EXPECT_DOUBLE_EQ(problem().asFedTotal, 22.449);
  EXPECT_DOUBLE_EQ(problem().solutionPercentTotal, 100.0);
  EXPECT_DOUBLE_EQ(problem().roughagePercent, 50.0);
  EXPECT_DOUBLE_EQ(problem().concentratePercent, 50.0);
  EXPECT_TRUE(problem().parametersChanged && problem().feedChanged && problem().nutrientChanged &&
              problem().ratioChanged && problem().groupChanged);

  // The progress window, and the warning about the ratio on a nutrient the problem lacks.
  ASSERT_FALSE(prompter_.shown().empty());
  EXPECT_EQ(prompter_.shown().back().kind, "progress");
  EXPECT_EQ(prompter_.shown().back().caption, kProgressCaption);
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_NE(prompter_.messages()[0].find("ZN/CP"), std::string::npos);
}

TEST_F(OptimizerRun, SecondRunKeepsTheFirstAsThePreviousSolution) {
  ASSERT_EQ(runLeastCost(true), 1);
  problem().feedEntry[0][feedCell::PRICE] = num(0.45);  // Hay at 0.50 per kg DM: Straw takes its place
  ASSERT_EQ(runLeastCost(true), 1);
  EXPECT_EQ(problem().solutionCount, 2);
  EXPECT_DOUBLE_EQ(problem().optimalSolutionCost, 9.0);
  EXPECT_DOUBLE_EQ(problem().optimalSolutionTotal, 20.0);
  EXPECT_EQ(feedRowCell(0, feedCell::PREVIOUS), num(10));
  EXPECT_EQ(feedRowCell(3, feedCell::PREVIOUS), B);
  const double hay = rt::Val(feedRowCell(0, feedCell::SOLUTION));
  EXPECT_LT(hay, 10.0);
  EXPECT_EQ(feedRowCell(0, feedCell::PREVIOUS_CHANGE), num(hay - 10));
  EXPECT_EQ(problem().nutrientEntry[2][nutrientCell::PREVIOUS], num(296));
}

TEST_F(OptimizerRun, WithoutAnOptimumNoSolutionIsShown) {
  ASSERT_EQ(runLeastCost(true), 1);
  problem().feedEntry[0][feedCell::PRICE] = num(0.45);  // a second ration, with a previous one
  ASSERT_EQ(runLeastCost(true), 1);
  const problem::ActiveProblem before = problem();
  const std::size_t seen = prompter_.messages().size();
  // NEL at least 45 from 20 kg DM of feeds with at most 2.0 each: no feasible ration.
  problem().nutrientEntry[3][nutrientCell::LOWER] = num(45);
  problem().nutrientEntry[3][nutrientCell::UPPER] = B;
  ASSERT_EQ(runLeastCost(true), 1);
  EXPECT_EQ(problem().optimumState, "H");
  const PublishedTables& t = publishedTables();
  ASSERT_EQ(t.feedResult.size(), 4u);
  for (const auto* table : {&t.feedResult, &t.nutrientResult, &t.ratioResult, &t.groupResult})
    for (const auto& row : *table)
      for (const auto& cell : row) EXPECT_EQ(cell, B);
  for (int f = 0; f < 4; ++f)
    for (int c : {feedCell::SOLUTION, feedCell::DM_PERCENT, feedCell::AS_FED, feedCell::MAX_PRICE})
      EXPECT_EQ(feedRowCell(f, c), B) << f << " " << c;
  // The previous solution and the differences stay as the last ration left them.
  for (int f = 0; f < 4; ++f)
    for (int c : {feedCell::PREVIOUS, feedCell::PREVIOUS_CHANGE, feedCell::SAVED_CHANGE, feedCell::AVAILABLE_CHANGE})
      EXPECT_EQ(feedRowCell(f, c), before.feedEntry[f][c]) << f << " " << c;
  EXPECT_EQ(feedRowCell(0, feedCell::PREVIOUS), num(10));
  for (std::size_t n = 0; n < problem().nutrientEntry.size(); ++n) {
    EXPECT_EQ(problem().nutrientEntry[n][nutrientCell::SOLUTION], B);
    EXPECT_EQ(problem().nutrientEntry[n][nutrientCell::PREVIOUS], before.nutrientEntry[n][nutrientCell::PREVIOUS]);
    EXPECT_EQ(problem().nutrientEntry[n][nutrientCell::PREVIOUS_CHANGE], before.nutrientEntry[n][nutrientCell::PREVIOUS_CHANGE]);
  }
  EXPECT_EQ(problem().groupEntry[0][grp::DMI_PERCENT], B);
  EXPECT_EQ(problem().groupEntry[0][grp::PREVIOUS], before.groupEntry[0][grp::PREVIOUS]);
  EXPECT_EQ(problem().solveCost, 0.0);
  EXPECT_EQ(problem().activeSolutionTotal, 0.0);
  EXPECT_DOUBLE_EQ(problem().optimalSolutionCost, 9.0);
  EXPECT_DOUBLE_EQ(problem().optimalSolutionTotal, 20.0);
  // The box says so and names the limit that fails, with what was asked and reached.
  std::string box;
  for (std::size_t m = seen; m < prompter_.messages().size(); ++m)
    if (prompter_.messages()[m].find(kNoRationText) == 0) box = prompter_.messages()[m];
  ASSERT_FALSE(box.empty()) << "no box says that no ration meets the limits";
  EXPECT_NE(box.find("*NEL"), std::string::npos) << box;
  EXPECT_NE(box.find("Lower  45.000"), std::string::npos) << box;

  // The next ration keeps the previous solution (the cells it replaces held none) and takes
  // its change against it.
  problem().nutrientEntry[3][nutrientCell::LOWER] = num(32);
  ASSERT_EQ(runLeastCost(true), 1);
  EXPECT_EQ(problem().optimumState, "E");
  EXPECT_EQ(feedRowCell(0, feedCell::PREVIOUS), num(10));
  EXPECT_EQ(feedRowCell(0, feedCell::PREVIOUS_CHANGE), num(rt::Val(feedRowCell(0, feedCell::SOLUTION)) - 10));
  EXPECT_DOUBLE_EQ(problem().optimalSolutionCost, 9.0);
}

TEST_F(OptimizerRun, ABandShowsThePriceOfTheLimitThatBinds) {
  // CA between 1 and 11: the ration of 11.4 must give up Hay, and the upper limit binds.
  problem().nutrientEntry[4][nutrientCell::LOWER] = num(1);
  problem().nutrientEntry[4][nutrientCell::UPPER] = num(11);
  ASSERT_EQ(runLeastCost(true), 1);
  const PublishedTables& t = publishedTables();
  // The rows of the problem's nutrients, then the extra at-most rows of NEL and CA.
  ASSERT_EQ(t.nutrientResult.size(), 7u);
  const std::string& upper = t.nutrientResult[6][1];
  EXPECT_LT(rt::Val(upper), 0.0) << "an upper limit that binds saves money: " << upper;
  EXPECT_EQ(t.nutrientResult[4][1], upper);
  EXPECT_EQ(problem().nutrientEntry[4][nutrientCell::SHADOW], upper);
  EXPECT_EQ(problem().nutrientEntry[4][nutrientCell::SOLUTION], num(11));
  // NEL's lower limit binds: its own price stays.
  EXPECT_GT(rt::Val(t.nutrientResult[3][1]), 0.0);
  EXPECT_EQ(t.nutrientResult[5][1], num(0));
}

TEST_F(OptimizerRun, APriceThatIsNoNumberRefusesTheRun) {
  problem().feedEntry[1][feedCell::PRICE] = rt::PadL("abc", 11);
  problem().nutrientEntry[2][nutrientCell::LOWER] = rt::PadL("1,5", 11);
  EXPECT_EQ(runLeastCost(true), 0);
  EXPECT_EQ(problem().solutionCount, 0);
  ASSERT_EQ(prompter_.messages().size(), 1u);
  const std::string box = prompter_.messages()[0];
  EXPECT_NE(box.find("Feed ingredient \"Barley\": the price reads \"abc\""), std::string::npos) << box;
  EXPECT_NE(box.find("Nutrient \"CP\": the lower limit reads \"1,5\""), std::string::npos) << box;
  for (const auto& s : prompter_.shown()) EXPECT_NE(s.kind, "progress");
}

TEST_F(OptimizerRun, AnUnboundedProblemIsToldAndNotShownAsASolution) {
  // Without "DMI" nothing bounds the ration, and a feed of negative price pays for itself.
  problem().nutrientNames[1] = "DMX";
  problem().nutrientEntry[1][nutrientCell::FIXED] = B;
  problem().feedEntry[3][feedCell::PRICE] = num(-0.5);
  problem().nutrientEntry[3][nutrientCell::UPPER] = B;
  problem().groupEntry[0][grp::UPPER] = B;
  ASSERT_EQ(runLeastCost(true), 1);
  EXPECT_EQ(problem().optimumState, "H");
  const std::vector<std::string> messages = prompter_.messages();
  EXPECT_NE(std::find(messages.begin(), messages.end(), "Unbounded solution..."), messages.end())
      << ::testing::PrintToString(messages);
  EXPECT_EQ(feedRowCell(3, feedCell::SOLUTION), B);
}

TEST_F(OptimizerRun, StopEndsTheRunWithoutChangingTheProblem) {
  publishedTables().feedResult = {{"earlier"}};
  const auto before = problem().feedEntry;
  prompter_.stopProgressAfter(1);  // pressed once the counter showed its first count
  LeastCostRun run(true);
  EXPECT_EQ(prompter_.progressSteps(), 1);
  EXPECT_EQ(run.runResult(), 0);
  EXPECT_FALSE(run.reachedOptimum);
  EXPECT_EQ(problem().optimumState, "H");
  EXPECT_EQ(problem().solutionCount, 0);
  EXPECT_EQ(problem().feedEntry, before);
  EXPECT_EQ(publishedTables().feedResult, (Table{{"earlier"}}));
  EXPECT_FALSE(problem().feedChanged);
  EXPECT_FALSE(shellBusy());
}

// A run refused at a check after a ration was found leaves no solution on view: every solution
// cell blank, as after a run that finds no ration, the previous cells kept, blank result
// tables for every window, the cost 0 and the state "H" belonging to the problem as it stands.
TEST_F(OptimizerRun, ARunRefusedAtACheckEmptiesTheSolutionOfTheRunBefore) {
  ASSERT_EQ(runLeastCost(true), 1);
  ASSERT_EQ(runLeastCost(true), 1);
  ASSERT_FALSE(rt::IsBlank(feedRowCell(0, feedCell::SOLUTION)));
  const std::string previous = feedRowCell(0, feedCell::PREVIOUS);
  const std::string change = feedRowCell(0, feedCell::PREVIOUS_CHANGE);
  problem().feedInStock = {true, false, false, false};
  const RunEnd refused = runLeastCostEnd(true);
  EXPECT_EQ(refused.result, 0);
  EXPECT_TRUE(refused.refusedAtCheck);
  EXPECT_TRUE(refused.hasOutcome());
  EXPECT_EQ(problem().optimumState, "H");
  EXPECT_FALSE(problem::solutionStale(problem()));
  for (std::size_t f = 0; f < problem().feedEntry.size(); ++f) {
    for (int c : {feedCell::SOLUTION, feedCell::DM_PERCENT, feedCell::AS_FED, feedCell::MAX_PRICE}) {
      EXPECT_EQ(feedRowCell(static_cast<int>(f), c), B) << f << " " << c;
    }
  }
  for (const problem::Row& row : problem().nutrientEntry) {
    EXPECT_EQ(row[nutrientCell::SOLUTION], B);
    EXPECT_EQ(row[nutrientCell::SHADOW], B);
  }
  EXPECT_EQ(problem().groupEntry[0][grp::SOLUTION], B);
  EXPECT_EQ(feedRowCell(0, feedCell::PREVIOUS), previous);
  EXPECT_EQ(feedRowCell(0, feedCell::PREVIOUS_CHANGE), change);
  EXPECT_EQ(problem().solveCost, 0.0);
  EXPECT_EQ(problem().activeSolutionTotal, 0.0);
  EXPECT_EQ(problem().solutionCount, 2) << "a refused run is no optimisation";
  const PublishedTables& t = publishedTables();
  EXPECT_EQ(t.nutrientResult, Table(problem().nutrientEntry.size(), ResultRow{B, B}));
  EXPECT_EQ(t.feedResult, Table(problem().feedEntry.size(), ResultRow(4, B)));
  // The next ration takes its changes against the previous ration kept.
  problem().feedInStock = {true, true, true, true};
  const RunEnd next = runLeastCostEnd(true);
  ASSERT_EQ(next.result, 1);
  EXPECT_FALSE(next.refusedAtCheck);
  EXPECT_EQ(feedRowCell(0, feedCell::PREVIOUS), previous);
}

TEST_F(OptimizerRun, TooFewFeedsInStockEndTheRunAtTheCheck) {
  problem().feedInStock = {true, false, false, false};
  LeastCostRun run(true);
  EXPECT_EQ(run.runResult(), 0);
  EXPECT_EQ(problem().optimumState, "H");
  EXPECT_EQ(prompter_.messages(), std::vector<std::string>{kStockMessage});
  for (const auto& s : prompter_.shown()) EXPECT_NE(s.kind, "progress");
  EXPECT_EQ(problem().solutionCount, 0);
}

// A limit that rests on a nutrient no feed of the run holds (its column blank, as RDP was in
// every feed of the starting matrix) cannot be met: the run stops at the check and names the
// nutrient. A nutrient with only an upper limit, a floor of 0 or one feed holding it is solved.
TEST_F(OptimizerRun, ALimitOnANutrientNoFeedHasIsNamed) {
  struct Case {
    const char* what;
    std::optional<double> fixed, lower, upper;
    std::vector<std::string> cells;  // per feed: Hay, Barley, Soybean meal, Straw
    bool stops;
  };
  const std::vector<std::string> blank(4, std::string());
  const Case cases[] = {
      {"a floor, every feed blank", {}, 100.0, {}, blank, true},
      {"a fixed value, every feed 0", 50.0, {}, {}, {"0.0000", "0.0000", "0.0000", "0.0000"}, true},
      {"an upper limit only", {}, {}, 100.0, blank, false},
      {"a floor of 0", {}, 0.0, {}, blank, false},
      {"one feed holds it", {}, 100.0, {}, {"", "", "40.0000", ""}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    problem() = testing::smallRation();
    testing::addNutrient(problem(), "RDP", c.fixed, c.lower, c.upper);
    problem().activeMatrix.back() = c.cells;
    ScriptedPrompter prompts;
    LeastCostRun run(true);
    if (!c.stops) {
      EXPECT_EQ(run.runResult(), 1);
      EXPECT_TRUE(run.reachedOptimum);
      for (const std::string& m : prompts.messages()) {
        EXPECT_EQ(m.find("No feed ingredient"), std::string::npos) << m;
      }
      continue;
    }
    EXPECT_EQ(run.runResult(), 0);
    EXPECT_FALSE(run.reachedOptimum);
    EXPECT_EQ(problem().optimumState, "H");
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_NE(prompts.messages()[0].find("No feed ingredient of the problem contains these nutrients"),
              std::string::npos);
    EXPECT_NE(prompts.messages()[0].find(":\n\nRDP\n"), std::string::npos) << prompts.messages()[0];
    for (const auto& shown : prompts.shown()) EXPECT_NE(shown.kind, "progress");
  }
}

// A vitamin limit gives the same solution and the same report under either spelling: both
// are scaled alike for the solver and the report undoes the scaling alike.
TEST_F(OptimizerRun, AVitaminGivesTheSameSolutionAndReportUnderEitherName) {
  test::TempHome home;
  ManualClock clock;
  clock.setLocalTime(rt::Date::fromYmd(2024, 3, 5), 14, 7, 9);
  // The detail report with its nutrient limitations.
  const AppSettings settingsBefore = settings();
  settings().reportNutrientLimits = true;
  struct PutBack {
    const AppSettings& before;
    ~PutBack() { settings() = before; }
  } putBack{settingsBefore};
  const fs::path file = home.path() / "Dairy.RVD";
  test::writeFile(file, "");
  // The report's words, a spelling of the vitamin read as the other.
  auto words = [](const std::string& text, const std::string& name, const std::string& as) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w == name ? as : w == name + "," ? as + "," : w);
    return out;
  };
  for (const auto& [dashed, plain] : {std::pair<std::string, std::string>{"VIT-A", "VITA"},
                                      {"VIT-D", "VITD"}, {"VIT-E", "VITE"}}) {
    SCOPED_TRACE(dashed);
    std::vector<std::vector<std::string>> reports;
    std::vector<std::vector<problem::Row>> feeds;
    for (const std::string& name : {dashed, plain}) {
      problem() = testing::smallRation();
      // IU per kg of dry matter; a floor of 90000 IU a day asks for straw.
      testing::addNutrient(problem(), name, {}, 90000.0, {});
      problem().activeMatrix.back() = {"3000.0000", "1000.0000", "0.0000", "20000.0000"};
      problem().problemFileServer = std::make_shared<TableServer>(file, true);
      ScriptedPrompter prompts;
      prompts.modal([](ModalDialog&) { return 1; });  // the detail report
      ASSERT_EQ(runLeastCost(false), 1);
      EXPECT_EQ(problem().optimumState, "E");
      EXPECT_NE(feedRowCell(3, feedCell::SOLUTION), B) << "the vitamin floor takes straw in";
      reports.push_back(words(test::readFile(home.path() / "Dairy.TXT"), name, plain));
      feeds.push_back(problem().feedEntry);
      problem().problemFileServer.reset();
    }
    EXPECT_EQ(feeds[0], feeds[1]);
    EXPECT_EQ(reports[0], reports[1]);
    const auto row = std::find(reports[0].begin(), reports[0].end(), plain + ",");
    ASSERT_NE(row, reports[0].end());
    EXPECT_EQ(std::vector<std::string>(row + 1, row + 4),
              (std::vector<std::string>{"Lower", "90000.000", "90000.000"}))
        << "the floor and the supply in IU, the scaling undone";
    EXPECT_NE(*(row + 4), "0.000") << "an IU more of the binding floor costs money";
    EXPECT_GT(rt::Val(*(row + 4)), 0.0);
  }
}

TEST_F(OptimizerRun, MenuRunAsksForTheParametersAndWritesTheReport) {
  test::TempHome home;
  const fs::path file = home.path() / "Dairy.RVD";
  test::writeFile(file, "");
  problem().problemFileServer = std::make_shared<TableServer>(file, true);
  bool busyDuringDialog = false;
  prompter_.modal([&](ModalDialog& d) {
    busyDuringDialog = shellBusy();
    dynamic_cast<ReportParameterEntry&>(d).summary = true;
    return 1;
  });
  ASSERT_EQ(runLeastCost(false), 1);
  EXPECT_TRUE(busyDuringDialog);
  EXPECT_EQ(problem().optimumState, "E");
  EXPECT_EQ(problem().solutionCount, 1);
  EXPECT_EQ(feedRowCell(0, feedCell::SOLUTION), num(10));
  const std::string text = test::readFile(home.path() / "Dairy.TXT");
  EXPECT_NE(text.find("OPTIMAL SOLUTION REPORT-SUMMARY"), std::string::npos);
  EXPECT_NE(text.find("Soybean meal"), std::string::npos);
  EXPECT_TRUE(publishedTables().feedResult.empty());  // only automatic runs publish
  problem().problemFileServer.reset();
}

// One ration priced per kg and per ton (the same money, 1000 times the number): amounts are
// kilograms whatever the prices' weight unit, so the daily cost, the shadow prices and the totals
// are the same; the prices and the maximum price of a feed left out are shown per the unit the
// prices are in, as their caption says.
TEST_F(OptimizerRun, PricesPerTonGiveTheSameMoneyAsPricesPerKg) {
  struct Priced {
    std::string text;
    PublishedTables tables;
    double cost = 0;
  };
  const auto run = [this](const char* unit, double factor) {
    test::TempHome home;
    problem() = testing::smallRation();
    problem().parameterItems = {"G", "1.000", "USD", unit, "", ""};
    for (auto& row : problem().feedEntry) row[feedCell::PRICE] = num(rt::Val(row[feedCell::PRICE]) * factor);
    Priced out;
    EXPECT_EQ(runLeastCost(true), 1);
    out.tables = publishedTables();
    const fs::path file = home.path() / "Dairy.RVD";
    test::writeFile(file, "");
    problem().problemFileServer = std::make_shared<TableServer>(file, true);
    prompter_.modal([](ModalDialog&) { return 1; });  // the detail report, the problem's units
    EXPECT_EQ(runLeastCost(false), 1);
    out.cost = problem().solveCost;
    out.text = test::readFile(home.path() / "Dairy.TXT");
    problem().problemFileServer.reset();
    return out;
  };
  const AppSettings before = settings();
  AppSettings& every = settings();
  every.reportSelectedFeeds = every.reportUnselectedFeeds = every.reportNutrientLimits = every.reportRatioLimits =
      every.reportFeedLimits = every.reportGroupLimits = true;
  const Priced kg = run("Kg", 1), ton = run("Ton", 1000);
  settings() = before;
  const auto line = [](const std::string& text, const std::string& part) {
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
      if (l.find(part) != std::string::npos) return l;
    return std::string();
  };
  EXPECT_DOUBLE_EQ(kg.cost, 9.0);
  EXPECT_DOUBLE_EQ(ton.cost, 9.0);
  EXPECT_NE(line(ton.text, "COST STATUS").find("Daily Cost = 9.000 per Animal USD/Day"), std::string::npos)
      << line(ton.text, "COST STATUS");
  EXPECT_EQ(line(kg.text, "COST STATUS"), line(ton.text, "COST STATUS"));
  // The shadow prices: money a day per unit of each limit, in both.
  EXPECT_EQ(kg.tables.nutrientResult, ton.tables.nutrientResult);
  EXPECT_EQ(ton.tables.nutrientResult[1], (ResultRow{num(20), num(-0.092)}));  // DMI, per kg
  ASSERT_NE(kg.text.find("LIMITATIONS"), std::string::npos) << kg.text;
  ASSERT_NE(ton.text.find("LIMITATIONS"), std::string::npos) << ton.text;
  EXPECT_EQ(kg.text.substr(kg.text.find("LIMITATIONS")), ton.text.substr(ton.text.find("LIMITATIONS")));
  // Totals in kg; prices and the maximum price of Straw per the prices' unit.
  for (const Priced* p : {&kg, &ton}) {
    EXPECT_NE(line(p->text, "TOTAL (Kg)").find("20.000"), std::string::npos) << line(p->text, "TOTAL (");
    EXPECT_EQ(p->text.find("TOTAL (Ton)"), std::string::npos);
  }
  EXPECT_NE(line(kg.text, "USD/Kg").find("USD/Kg"), std::string::npos);
  EXPECT_NE(line(ton.text, "USD/Ton").find("USD/Ton"), std::string::npos);
  EXPECT_NE(line(kg.text, "Hay ").find(" 0.270 "), std::string::npos) << line(kg.text, "Hay ");
  EXPECT_NE(line(ton.text, "Hay ").find(" 270.000 "), std::string::npos) << line(ton.text, "Hay ");
  EXPECT_NE(line(kg.text, "Straw").find("0.121"), std::string::npos) << line(kg.text, "Straw");
  EXPECT_NE(line(ton.text, "Straw").find(" 120.7"), std::string::npos) << line(ton.text, "Straw");
  EXPECT_EQ(kg.tables.feedResult[3][3], num(0.121));
  // 180 per ton less the reduced cost of about 65.8 per ton of DM at 90 % DM.
  EXPECT_NEAR(rt::Val(ton.tables.feedResult[3][3]), 120.78, 0.01) << ton.tables.feedResult[3][3];
}

// The weight unit of a report is the report's, and the weight-unit setting is the unit of
// the problems made after it: neither changes the unit a problem's prices were typed in. A
// problem made as File > New makes it (parameters from the settings, limits as fed) is solved
// and reported again and again; every report gives the same money per day and per unit of
// each limit, and its prices per the unit it asks for.
class ReportWeightUnit : public OptimizerRun {
 protected:
  struct Report {
    std::string text;
    double solveCost = 0;
    reports::ReportTables tables;
  };
  // A run from the menu and its detail report; `typed` is the weight unit typed in the
  // report-parameter dialog (none: as it opens).
  Report solveAndReport(const char* typed = nullptr) {
    prompter_.modal([typed](ModalDialog& d) {
      auto& entry = dynamic_cast<ReportParameterEntry&>(d);
      if (typed) {
        entry.weightUnit = typed;
        entry.edited();
      }
      return 1;
    });
    EXPECT_EQ(runLeastCost(false), 1);
    return {test::readFile(home_.path() / "Dairy.TXT"), problem().solveCost, reports::reportTables()};
  }
  // The problem as File > New makes it under the settings' weight unit, priced in it.
  void newProblem(const char* weightUnit, double pricePerKgFactor) {
    settings().weightUnit = weightUnit;
    problem() = testing::smallRation();
    problem().parameterItems = newProblemParameters(settings(), problem().nutrientSystem);
    problem().entryMode = problem::kAirDry;
    for (auto& row : problem().feedEntry)
      row[feedCell::PRICE] = num(rt::Val(row[feedCell::PRICE]) * pricePerKgFactor);
    test::writeFile(home_.path() / "Dairy.RVD", "");
    problem().problemFileServer = std::make_shared<TableServer>(home_.path() / "Dairy.RVD", true);
  }
  void SetUp() override {
    OptimizerRun::SetUp();
    before_ = settings();
    settings().reportSelectedFeeds = settings().reportUnselectedFeeds = settings().reportNutrientLimits =
        settings().reportFeedLimits = true;
  }
  void TearDown() override {
    problem().problemFileServer.reset();
    settings() = before_;
    OptimizerRun::TearDown();
  }
  static std::string line(const std::string& text, const std::string& part) {
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
      if (l.find(part) != std::string::npos) return l;
    return std::string();
  }
  static std::string limitations(const std::string& text) { return text.substr(text.find("LIMITATIONS")); }

  test::TempHome home_;
  AppSettings before_;
};

TEST_F(ReportWeightUnit, AReportInKgLeavesAProblemPricedPerTonCostingTheSame) {
  newProblem("Ton", 1000);  // Hay 270 USD a ton
  const Report perKg = solveAndReport("Kg");
  EXPECT_NE(line(perKg.text, "Hay ").find(" 0.270 "), std::string::npos) << line(perKg.text, "Hay ");
  EXPECT_EQ(rt::AllTrim(problem().parameterItems[3]), "Ton") << "the prices are still per ton";
  const Report next = solveAndReport();
  EXPECT_DOUBLE_EQ(perKg.solveCost, 9.0);
  EXPECT_DOUBLE_EQ(next.solveCost, 9.0);
  EXPECT_NE(line(next.text, "COST STATUS").find("Daily Cost = 9.000 "), std::string::npos)
      << line(next.text, "COST STATUS");
  EXPECT_NE(line(next.text, "Hay ").find(" 270.000 "), std::string::npos) << line(next.text, "Hay ");
  EXPECT_EQ(limitations(perKg.text), limitations(next.text));
}

TEST_F(ReportWeightUnit, ASettingsChangeNeverRedenominatesTheProblemsPrices) {
  newProblem("Kg", 1);  // Hay 0.27 USD a kg
  const Report first = solveAndReport();
  std::vector<Report> reports;
  settings().weightUnit = "Ton";
  reports.push_back(solveAndReport());
  reports.push_back(solveAndReport());  // the same ration, seconds later
  settings().weightUnit = "Kg";
  reports.push_back(solveAndReport());
  EXPECT_EQ(rt::AllTrim(problem().parameterItems[3]), "Kg");
  for (std::size_t i = 0; i < reports.size(); ++i) {
    SCOPED_TRACE(i);
    const Report& r = reports[i];
    EXPECT_DOUBLE_EQ(r.solveCost, first.solveCost);
    EXPECT_EQ(line(r.text, "COST STATUS"), line(first.text, "COST STATUS"));
    // What the HTML, PDF and spreadsheet exports are made of.
    EXPECT_EQ(r.tables.costStatusText, first.tables.costStatusText);
    EXPECT_EQ(r.tables.nutrientLimitRows, first.tables.nutrientLimitRows);
    EXPECT_EQ(r.tables.feedLimitRows, first.tables.feedLimitRows);
    EXPECT_EQ(limitations(r.text), limitations(first.text));
  }
  EXPECT_NE(line(reports[0].text, "Hay ").find(" 270.000 "), std::string::npos) << line(reports[0].text, "Hay ");
  EXPECT_EQ(reports[0].tables.selectedFeedRows, reports[1].tables.selectedFeedRows);
  EXPECT_EQ(reports[0].tables.unselectedFeedRows, reports[1].tables.unselectedFeedRows);
  EXPECT_EQ(reports[2].tables.selectedFeedRows, first.tables.selectedFeedRows);
  EXPECT_EQ(reports[2].tables.unselectedFeedRows, first.tables.unselectedFeedRows);
}

// Feed limits typed as fed are shown as typed, and said to be: a fixed 0.150 kg of straw at
// 90 % DM is 0.135 kg DM in the run, 0.150 in the report.
TEST_F(ReportWeightUnit, FeedLimitsAreShownOnTheBasisTheyWereTyped) {
  newProblem("Kg", 1);
  problem().feedEntry[3][feedCell::FIXED] = num(0.150);
  const Report r = solveAndReport();
  EXPECT_NE(r.text.find("Feed Ingredients (Kg As Fed):"), std::string::npos) << r.text;
  const std::string straw = line(limitations(r.text), "Straw");
  EXPECT_NE(straw.find("Fix          0.150       0.150"), std::string::npos) << straw;
  EXPECT_EQ(r.tables.feedLimitUnit, "Kg As Fed");
  // Limits typed in DM stay in DM, and say so.
  problem().entryMode = problem::kDryMatter;
  const Report dm = solveAndReport();
  EXPECT_NE(dm.text.find("Feed Ingredients (Kg DM):"), std::string::npos) << dm.text;
  EXPECT_NE(line(limitations(dm.text), "Straw").find("Fix          0.150       0.150"), std::string::npos);
}

// Without a ration, the limits it misses name a feed's limit as it was typed.
TEST_F(ReportWeightUnit, AMissedFeedLimitIsNamedAsTyped) {
  newProblem("Kg", 1);
  problem().feedEntry[3][feedCell::FIXED] = num(0.150);
  problem().feedEntry[0][feedCell::FIXED] = num(25.0);  // 22.5 kg DM of hay: above the 20 kg DMI
  ScriptedPrompter prompts;
  runLeastCost(true);
  ASSERT_FALSE(prompts.messages().empty());
  const std::string box = prompts.messages().back();  // a copy: messages() returns a temporary
  EXPECT_EQ(box.find("Straw  Fix  0.135"), std::string::npos) << box;
  EXPECT_NE(box.find(",Kg As Fed  Fix  "), std::string::npos) << box;
}

TEST_F(OptimizerRun, MenuRunWithoutAnOptimumSaysSoInItsReport) {
  test::TempHome home;
  const fs::path file = home.path() / "Dairy.RVD";
  test::writeFile(file, "");
  problem().problemFileServer = std::make_shared<TableServer>(file, true);
  problem().nutrientEntry[3][nutrientCell::LOWER] = num(45);
  problem().nutrientEntry[3][nutrientCell::UPPER] = B;
  prompter_.modal([](ModalDialog&) { return 1; });
  ASSERT_EQ(runLeastCost(false), 1);
  EXPECT_EQ(problem().optimumState, "H");
  EXPECT_EQ(feedRowCell(0, feedCell::SOLUTION), B);
  const std::string text = test::readFile(home.path() / "Dairy.TXT");
  EXPECT_NE(text.find("Optimum Solution Not Found."), std::string::npos);
  problem().problemFileServer.reset();
}

TEST_F(OptimizerRun, AReportThatFailsStillLeavesTheStateOfTheSolutionItWrote) {
  ASSERT_EQ(runLeastCost(true), 1);
  ASSERT_EQ(problem().optimumState, "E");
  problem().nutrientEntry[3][nutrientCell::LOWER] = num(45);  // no feasible ration any more
  problem().nutrientEntry[3][nutrientCell::UPPER] = B;
  OptimizerProfile failing = OptimizerProfile::standard();
  failing.writeReport = [](const SolvedRun&, const ReportParameters&, std::vector<std::string>,
                           std::optional<std::vector<std::string>>) { return false; };
  prompter_.modal([](ModalDialog&) { return 1; });
  EXPECT_EQ(runLeastCost(false, failing), 0);
  // The problem now holds the run without an optimum: its state must not stay "E".
  EXPECT_EQ(problem().solutionCount, 2);
  EXPECT_EQ(feedRowCell(0, feedCell::SOLUTION), B);
  EXPECT_EQ(problem().optimumState, "H");
}

TEST_F(OptimizerRun, CancelledReportDialogLeavesTheProblemAsItWas) {
  prompter_.modal([](ModalDialog&) { return 0; });
  const auto before = problem().nutrientEntry;
  EXPECT_EQ(runLeastCost(false), 0);
  EXPECT_EQ(problem().optimumState, "");
  EXPECT_EQ(problem().solutionCount, 0);
  EXPECT_EQ(problem().nutrientEntry, before);
}

// Solve rounds set for the open problem run in place of an automatic run: each of their own runs
// is a plain one, and the run returns what their last one returned. A problem of the INRA
// system runs plainly; no rounds, a plain run.
TEST_F(OptimizerRun, SolveRoundsRunInPlaceOfAnAutomaticRun) {
  struct Forget {
    ~Forget() { setSolveRounds({}); }
  } forget;
  // The user's last solve, which the rounds' solve compares with.
  ASSERT_EQ(runLeastCost(true), 1);
  const auto userRows = problem().nutrientEntry;
  const int count = problem().solutionCount;
  int rounds = 0;
  double raisedCp = 0;
  setSolveRounds([&] {
    RunEnd result;
    // Two rounds, the second after raising the CP floor as a model that found it short would.
    for (int i = 0; i < 2; ++i) {
      ++rounds;
      result = runLeastCostEnd(true);
      problem().nutrientEntry[2][nutrientCell::LOWER] = num(320);
      raisedCp = rt::Val(problem().nutrientEntry[2][nutrientCell::SOLUTION]);
    }
    return RoundsEnd{result, {}};
  });
  EXPECT_TRUE(hasSolveRounds());
  ASSERT_EQ(runLeastCost(true), 1);
  EXPECT_EQ(rounds, 2);
  EXPECT_NEAR(raisedCp, 320, 0.01) << "the second round solved to the raised floor";
  EXPECT_EQ(problem().optimumState, "E");
  // One solve to the user: counted once, compared with the user's last one, the raised floor
  // gone again.
  EXPECT_EQ(problem().solutionCount, count + 1);
  EXPECT_EQ(problem().nutrientEntry[2][nutrientCell::LOWER], userRows[2][nutrientCell::LOWER]);
  EXPECT_EQ(problem().nutrientEntry[2][nutrientCell::PREVIOUS], userRows[2][nutrientCell::SOLUTION]);
  EXPECT_NEAR(rt::Val(problem().nutrientEntry[2][nutrientCell::PREVIOUS_CHANGE]),
              320 - rt::Val(userRows[2][nutrientCell::SOLUTION]), 0.01);
  EXPECT_FALSE(problem::solutionStale(problem()));

  // A round's run refused at a check is what the entry window hears of, through the rounds.
  problem().feedInStock = {true, false, false, false};
  const RunEnd refused = runLeastCostEnd(true);
  EXPECT_EQ(refused.result, 0);
  EXPECT_TRUE(refused.refusedAtCheck);
  EXPECT_TRUE(refused.hasOutcome());
  problem().feedInStock = {true, true, true, true};

  problem().nutrientSystem = problem::kInraSystem;
  rounds = 0;
  runLeastCost(true);
  EXPECT_EQ(rounds, 0);

  setSolveRounds({});
  problem() = testing::smallRation();
  ASSERT_EQ(runLeastCost(true), 1);
  EXPECT_EQ(rounds, 0);
  EXPECT_FALSE(hasSolveRounds());
}

// A value a model writes into the matrix for its rounds serves that solve only, for the rounds
// of either system: after the solve the grid and the file hold the values the user typed (and
// the matrix counts as unchanged), the solution stays current, and the same problem solved again
// gives the same ration, where a second solve that started from the written values would not.
TEST_F(OptimizerRun, ValuesTheRoundsWriteIntoTheMatrixServeThatSolveOnly) {
  struct Forget {
    ~Forget() {
      setSolveRounds({});
      setInraSolveRounds({});
    }
  } forget;
  for (const int system : {problem::kStandardSystem, problem::kInraSystem}) {
    SCOPED_TRACE(system);
    problem() = testing::smallRation();
    problem().nutrientSystem = system;
    problem().matChanged = false;
    const auto typed = problem().activeMatrix;
    // Rounds that write a model's value of each feed into the first nutrient row: a tenth more
    // each time they start from a cell they wrote themselves.
    const SolveRounds rounds = [] {
      for (problem::Cells& row : problem().activeMatrix) {
        for (std::string& cell : row) cell = rt::Str(rt::Val(cell) * 1.1, 11, 4);
      }
      return RoundsEnd{runLeastCostEnd(true), {}};
    };
    if (system == problem::kStandardSystem) setSolveRounds(rounds); else setInraSolveRounds(rounds);
    ASSERT_EQ(runLeastCost(true), 1);
    const auto first = problem().feedEntry;
    EXPECT_EQ(problem().activeMatrix, typed);
    EXPECT_FALSE(problem().matChanged);
    EXPECT_FALSE(problem::solutionStale(problem()));
    ASSERT_EQ(runLeastCost(true), 1);
    EXPECT_EQ(problem().activeMatrix, typed);
    for (std::size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(problem().feedEntry[i][feedCell::SOLUTION], first[i][feedCell::SOLUTION]) << i;
    }
    setSolveRounds({});
    setInraSolveRounds({});
  }
}

}  // namespace
}  // namespace vexa::optimizer
