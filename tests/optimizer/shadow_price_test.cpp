// The shadow prices of a solved dairy ration as the detail report and the result grids show
// them: the change in the daily cost for one unit more of each limit as the user typed it,
// checked against GLPK solving the ration again with that limit raised a little.
#include "optimizer/shadow_price.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "optimizer/glpk_solver.h"
#include "optimizer/lp_kernel.h"
#include "optimizer/optimizer_profile.h"
#include "optimizer/problem_intake.h"
#include "optimizer/report_solution.h"
#include "optimizer/solution_tables.h"
#include "optimizer/solved_run.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "reports/report_tables.h"
#include "small_ration.h"

namespace vexa::optimizer {
namespace {

using testing::addFeed;
using testing::addNutrient;
using testing::addRatio;
using Row = std::vector<std::string>;

// A cow of 22 kg DM a day on corn silage, alfalfa hay, barley and soybean meal. Energy (NEL,
// Mcal) and protein (CP, g, held divided by 100) bind at their minimums; sodium (g) is met
// with room to spare; soybean meal is held at its upper limit, and Ca:P at its minimum.
problem::ActiveProblem dairyRation(double nel = 36.0, double cp = 3600.0, double caP = 1.2) {
  problem::ActiveProblem p;
  p.nutrientSystem = problem::kStandardSystem;
  p.entryMode = problem::kDryMatter;
  addNutrient(p, "DM", {}, {}, {});
  addNutrient(p, "DMI", 22.0, {}, {});
  addNutrient(p, "NEL", {}, nel, {});
  addNutrient(p, "CP", {}, cp, {});
  addNutrient(p, "SODIUM", {}, 5.0, {});
  addNutrient(p, "CA", {}, {}, {});
  addNutrient(p, "P", {}, {}, {});
  p.nutrientUnits = {"%", "Kg/Day", "Mcal/Day", "g/Day", "g/Day", "g/Day", "g/Day"};
  //                                        DM  DMI  NEL   CP   NA   CA    P
  addFeed(p, {"Corn silage", 0.05, {35, 1, 1.55, 80, 0.6, 2.5, 2.2}});
  addFeed(p, {"Alfalfa hay", 0.24, {90, 1, 1.30, 190, 1.2, 14.0, 2.6}});
  addFeed(p, {"Barley", 0.21, {88, 1, 1.95, 120, 0.3, 0.6, 3.9}});
  addFeed(p, {"Soybean meal", 0.45, {89, 1, 2.05, 520, 0.4, 3.5, 7.0}});
  p.feedEntry[3][problem::feedCell::UPPER] = testing::num(3.0);
  addRatio(p, "CA", "P", caP, {});
  return p;
}

struct Solved {
  ProblemIntake intake;
  LeastCostModel model;
  StandardForm form;
  LpResult result;
};

Solved solve(const problem::ActiveProblem& p) {
  ScriptedPrompter quiet;
  const OptimizerProfile& profile = OptimizerProfile::standard();
  Solved s;
  s.intake = buildProblemIntake(p, *profile.model.scaling);
  EXPECT_TRUE(refuseWithoutDryMatter(s.intake, profile.dryMatterMessage));
  s.model = buildLeastCostModel(s.intake.input, profile.model);
  s.form = toStandardForm(s.model.lp);
  s.result = solveLp(s.form);
  return s;
}

// GLPK's optimal daily cost of the ration.
double glpkCost(const test::TempHome& home, const problem::ActiveProblem& p, int id) {
  const Solved s = solve(p);
  const testing::GlpkOutcome g = testing::runGlpsol(home.path(), s.model.lp, id);
  EXPECT_EQ(g.primal, 'f');
  return g.objective;
}

std::vector<std::string> trimmed(const reports::Cells& row) {
  std::vector<std::string> out;
  for (const auto& cell : row) out.push_back(rt::AllTrim(cell));
  return out;
}

TEST(ShadowPrice, IsTheChangeInCostForOneUnitMoreOfTheLimitAsShown) {
  EXPECT_EQ(shadowPrice(-0.25, 1.0), 0.25);      // a binding lower limit costs
  EXPECT_EQ(shadowPrice(0.5, 1.0 / 1000), -0.0005);  // a binding upper limit saves
  EXPECT_EQ(shadowPrice(0.0, 1.0 / 100), 0.0);
  EXPECT_FALSE(std::signbit(shadowPrice(0.0, 1.0)));
  EXPECT_EQ(shadowPriceText(-53.04, 1.0), "     53.040");
  EXPECT_EQ(shadowPriceText(0.0, 1.0), "      0.000");
  EXPECT_EQ(shadowPriceText(1e-12, 1.0), "      0.000");  // never "-0.000"
  EXPECT_EQ(shadowPriceText(0.0457, 1.0), "     -0.046");
}

// A price that 3 decimals show as 0.000 (a gram of protein, an IU of a vitamin) keeps two
// significant digits instead; every other price keeps the column's 3 decimals.
TEST(ShadowPrice, APriceOfAGramOrAnIuIsNotPrintedAsZero) {
  const struct {
    double price;
    const char* cell;
  } cases[] = {
      {53.04, "     53.040"},   {0.0123, "      0.012"},  {0.0012, "      0.001"},    {-0.0005, "     -0.001"},
      {0.00049, "    0.00049"}, {-0.0002, "   -0.00020"}, {0.0000234, "   0.000023"}, {2.5e-8, " 0.00000003"},
      {1e-12, "      0.000"},   {0.0, "      0.000"},
  };
  for (const auto& c : cases) EXPECT_EQ(shadowPriceCell(c.price), c.cell) << c.price;
}

// A feed's own amount limit costs what one kg DM more of it costs: its reduced cost, where
// the limit binds that way.
TEST(ShadowPrice, AFeedLimitCostsTheFeedsReducedCost) {
  EXPECT_EQ(feedLimitShadowPrice(FeedLimitKind::Lower, 0.22), 0.22);
  EXPECT_EQ(feedLimitShadowPrice(FeedLimitKind::Lower, -0.1), 0.0);  // held above it by its upper limit
  EXPECT_EQ(feedLimitShadowPrice(FeedLimitKind::Upper, -0.1), -0.1);
  EXPECT_EQ(feedLimitShadowPrice(FeedLimitKind::Upper, 0.22), 0.0);   // out of the ration below it
  EXPECT_EQ(feedLimitShadowPrice(FeedLimitKind::Fixed, 0.39), 0.39);
  EXPECT_EQ(feedLimitShadowPrice(FeedLimitKind::Fixed, -0.05), -0.05);
}

// The report rows of the dairy ration: sodium has room to spare (0.000), energy and protein
// bind at their minimums and each shows what one unit more costs a day; the same cells stand
// in the result grids. GLPK, solving the ration with the limit raised by a small step, finds
// the same change in cost.
TEST(ShadowPrice, ReportRowsOfADairyRationAgreeWithGlpk) {
  if (!std::filesystem::exists(testing::kGlpsol)) GTEST_SKIP() << "glpsol is not installed";
  test::TempHome home;
  const problem::ActiveProblem p = dairyRation();
  const Solved s = solve(p);
  ASSERT_TRUE(s.result.optimum());

  ReportContext c;
  c.nutrientNames = p.nutrientNames;
  c.nutrientUnits = p.nutrientUnits;
  c.showSelectedFeeds = c.showUnselectedFeeds = false;
  const std::string text = detailReportText(makeSolvedRun(s.intake.input, s.model, s.form, s.result), c);
  const auto& t = reports::reportTables();
  ASSERT_EQ(t.nutrientLimitRows.size(), 7u) << text;
  const Row nel = trimmed(t.nutrientLimitRows[2]);
  const Row cp = trimmed(t.nutrientLimitRows[3]);
  const Row sodium = trimmed(t.nutrientLimitRows[4]);
  EXPECT_EQ(nel[0], "NEL,Mcal/Day");
  EXPECT_EQ(nel[2], nel[3]) << "energy binds";
  EXPECT_EQ(cp[0], "CP,g/Day");
  EXPECT_EQ(cp[2], cp[3]) << "protein binds";
  EXPECT_EQ(sodium[0], "SODIUM,g/Day");
  EXPECT_LT(rt::Val(sodium[2]), rt::Val(sodium[3]));
  EXPECT_EQ(sodium[4], "0.000");
  ASSERT_EQ(t.ratioLimitRows.size(), 1u);
  const Row caP = trimmed(t.ratioLimitRows[0]);
  const Row soybean = trimmed(t.feedLimitRows.back());
  EXPECT_EQ(soybean[0] + " " + soybean[1], "Soybean meal Upper");
  EXPECT_EQ(soybean[2], soybean[3]) << "soybean meal is held at its upper limit";

  // GLPK: the cost with a limit raised by `step`, less the cost as it is, per unit.
  const double base = glpkCost(home, p, 0);
  EXPECT_NEAR(base, s.result.objective, 1e-7);
  int id = 1;
  const auto perUnit = [&](const std::function<void(problem::ActiveProblem&)>& raise, double step) {
    problem::ActiveProblem q = p;
    raise(q);
    return (glpkCost(home, q, id++) - base) / step;
  };
  const auto setCell = [](problem::Row& row, int cell, double v) { row[static_cast<std::size_t>(cell)] = testing::num(v); };
  const double nelCost = perUnit([&](problem::ActiveProblem& q) { setCell(q.nutrientEntry[2], problem::nutrientCell::LOWER, 36.01); }, 0.01);
  const double cpCost = perUnit([&](problem::ActiveProblem& q) { setCell(q.nutrientEntry[3], problem::nutrientCell::LOWER, 3601.0); }, 1.0);
  const double naCost = perUnit([&](problem::ActiveProblem& q) { setCell(q.nutrientEntry[4], problem::nutrientCell::LOWER, 5.01); }, 0.01);
  const double caPCost = perUnit([&](problem::ActiveProblem& q) { setCell(q.ratioEntry[0], problem::ratioCell::LOWER, 1.201); }, 0.001);
  const double soybeanCost = perUnit([&](problem::ActiveProblem& q) { setCell(q.feedEntry[3], problem::feedCell::UPPER, 3.01); }, 0.01);
  EXPECT_GT(nelCost, 0.01) << "one Mcal more costs money";
  EXPECT_GT(cpCost, 0.0);
  EXPECT_LT(soybeanCost, 0.0) << "one kg more of soybean meal allowed saves money";
  EXPECT_NEAR(rt::Val(nel[4]), nelCost, 0.0006) << text;
  EXPECT_NEAR(rt::Val(cp[4]), cpCost, 0.0006) << text;
  EXPECT_NEAR(rt::Val(sodium[4]), naCost, 0.0006) << text;
  EXPECT_NEAR(rt::Val(caP[4]), caPCost, 0.002 + 0.01 * std::fabs(caPCost)) << text;
  EXPECT_NEAR(rt::Val(soybean[4]), soybeanCost, 0.0006) << text;

  // The result grids show the same cells.
  problem::ActiveProblem q = p;
  const ResultTables grids = buildSolution(q, {s.intake, s.model, s.result, OptimizerProfile::standard()});
  EXPECT_EQ(rt::AllTrim(grids.nutrientResults[2][1]), nel[4]);
  EXPECT_EQ(rt::AllTrim(grids.nutrientResults[3][1]), cp[4]);
  EXPECT_EQ(rt::AllTrim(grids.nutrientResults[4][1]), "0.000");
  EXPECT_EQ(rt::AllTrim(grids.ratioResults[0][1]), caP[4]);
}

// Every feed left out of a ration made as File > New makes a problem (limits typed as fed,
// each feed's lower limit 0 by default): the price of its lower limit is what forcing one kg
// as fed into the ration costs, which GLPK finds by solving with that limit raised a little;
// and it agrees with the maximum-price column (price less the price change for use).
TEST(ShadowPrice, EveryUnusedFeedsLowerLimitCostsWhatForcingItInCosts) {
  if (!std::filesystem::exists(testing::kGlpsol)) GTEST_SKIP() << "glpsol is not installed";
  test::TempHome home;
  problem::ActiveProblem p = dairyRation();
  p.entryMode = problem::kAirDry;  // new problems open "Air Dry"
  //                                        DM  DMI  NEL   CP   NA   CA    P
  addFeed(p, {"Wheat straw", 0.08, {90, 1, 0.90, 40, 1.0, 3.0, 0.8}});
  addFeed(p, {"Corn grain", 0.30, {88, 1, 2.00, 90, 0.2, 0.3, 3.0}});
  addFeed(p, {"Dicalcium phosphate", 0.60, {97, 1, 0.0, 0.0, 0.0, 220.0, 190.0}});
  const Solved s = solve(p);
  ASSERT_TRUE(s.result.optimum());
  ReportContext c;
  c.nutrientNames = p.nutrientNames;
  c.nutrientUnits = p.nutrientUnits;
  const std::string text = detailReportText(makeSolvedRun(s.intake.input, s.model, s.form, s.result), c);
  EXPECT_NE(text.find("Feed Ingredients (Kg As Fed):"), std::string::npos) << text;
  const auto& t = reports::reportTables();
  const double base = glpkCost(home, p, 200);
  int id = 201;
  int unused = 0;
  for (std::size_t j = 4; j < p.feedEntry.size(); ++j) {
    const std::string name = p.feedNames[j];
    SCOPED_TRACE(name);
    const auto row = std::find_if(t.feedLimitRows.begin(), t.feedLimitRows.end(),
                                  [&](const reports::Cells& r) { return rt::AllTrim(r[0]) == name; });
    ASSERT_NE(row, t.feedLimitRows.end()) << text;
    const Row cells = trimmed(*row);
    ASSERT_EQ(cells[1], "Lower");
    ASSERT_EQ(cells[3], "0.000") << "left out of the ration";
    ++unused;
    constexpr double kStep = 0.01;  // kg as fed
    problem::ActiveProblem forced = p;
    forced.feedEntry[j][problem::feedCell::LOWER] = testing::num(kStep);
    const double perKg = (glpkCost(home, forced, id++) - base) / kStep;
    EXPECT_GT(perKg, 0.01) << "forcing a feed left out into the ration costs money";
    EXPECT_NEAR(rt::Val(cells[4]), perKg, 0.0006) << text;
    // The maximum-price column: price less the price change for use, which is the same cost.
    const auto left = std::find_if(t.unselectedFeedRows.begin(), t.unselectedFeedRows.end(),
                                   [&](const reports::Cells& r) { return rt::AllTrim(r[0]) == name; });
    ASSERT_NE(left, t.unselectedFeedRows.end());
    EXPECT_NEAR(rt::Val((*left)[2]), perKg, 0.0006) << text;
  }
  EXPECT_EQ(unused, 3);
}

// A band (a lower and an upper limit) is two rows of the program: the lower limit in the row's
// own place, the upper one in an extra row. When the upper limit binds, the row the grids show
// takes the extra row's price, for a nutrient, a ratio and a group band alike; GLPK, solving
// with the upper limit raised a little, finds the same change in cost.
TEST(ShadowPrice, ABandsOwnRowShowsThePriceOfItsUpperLimitWhenThatBinds) {
  if (!std::filesystem::exists(testing::kGlpsol)) GTEST_SKIP() << "glpsol is not installed";
  test::TempHome home;
  using Cell = std::string& (*)(problem::ActiveProblem&);
  struct Case {
    const char* what;
    std::function<void(problem::ActiveProblem&)> band;  // adds the band, its upper limit below the free level
    Cell upperCell;
    double upper, step;
    std::function<ResultRow(const ResultTables&)> ownRow;
  };
  const Case cases[] = {
      {"nutrient band: sodium between 1 and 13.5 g (13.8 free)",
       [](problem::ActiveProblem& p) { p.nutrientEntry[4][problem::nutrientCell::LOWER] = testing::num(1.0); },
       [](problem::ActiveProblem& p) -> std::string& { return p.nutrientEntry[4][problem::nutrientCell::UPPER]; }, 13.5,
       0.01, [](const ResultTables& t) { return t.nutrientResults[4]; }},
      {"ratio band: CP:NEL between 50 and 95 (100 free)",
       [](problem::ActiveProblem& p) { addRatio(p, "CP", "NEL", 50.0, {}); },
       [](problem::ActiveProblem& p) -> std::string& { return p.ratioEntry[1][problem::ratioCell::UPPER]; }, 95.0,
       0.01, [](const ResultTables& t) { return t.ratioResults[1]; }},
      {"group band: corn silage and alfalfa hay between 1 and 15 kg (15.8 free)",
       [](problem::ActiveProblem& p) {
         testing::addGroup(p, "Roughages", {}, {0, 1});
         p.groupEntry[0][problem::grp::LOWER] = testing::num(1.0);
       },
       [](problem::ActiveProblem& p) -> std::string& { return p.groupEntry[0][problem::grp::UPPER]; }, 15.0,
       0.01, [](const ResultTables& t) { return t.groupResults[0]; }},
  };
  int id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    problem::ActiveProblem p = dairyRation();
    c.band(p);
    c.upperCell(p) = testing::num(c.upper);
    const Solved s = solve(p);
    ASSERT_TRUE(s.result.optimum());
    problem::ActiveProblem q = p;
    const ResultTables grids = buildSolution(q, {s.intake, s.model, s.result, OptimizerProfile::standard()});
    const ResultRow own = c.ownRow(grids);
    EXPECT_NEAR(rt::Val(own[0]), c.upper, 0.0006) << "the upper limit binds";

    const double base = glpkCost(home, p, id++);
    EXPECT_NEAR(base, s.result.objective, 1e-7);
    problem::ActiveProblem raised = p;
    c.upperCell(raised) = testing::num(c.upper + c.step);
    const double perUnit = (glpkCost(home, raised, id++) - base) / c.step;
    EXPECT_LT(perUnit, -0.001) << "more room under the upper limit saves money";
    EXPECT_NEAR(rt::Val(own[1]), perUnit, 0.002 + 0.01 * std::fabs(perUnit)) << own[1];
  }
}

}  // namespace
}  // namespace vexa::optimizer
