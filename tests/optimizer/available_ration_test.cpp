// Evaluation of the available ration against the problem, and the current dry-matter intake.
#include "optimizer/available_ration.h"

#include <gtest/gtest.h>

#include "problem/units.h"
#include "small_ration.h"

namespace vexa::optimizer {
namespace {

namespace nutrientCell = problem::nutrientCell;
namespace ratioCell = problem::ratioCell;
namespace grp = problem::grp;
using testing::addFeed;
using testing::addGroup;
using testing::addNutrient;
using testing::addRatio;
using testing::kBlankCell;
using testing::num;

// 10 kg of Silage (40 % DM) and 5 kg of Barley (90 % DM) fed today: 4 + 4.5 = 8.5 kg DM.
problem::ActiveProblem fedToday() {
  // Nutrient order fixes the indexes the tests use: DM 0, DMI 1, CP 2, NEL 3, WATER 4.
  problem::ActiveProblem p;
  p.nutrientSystem = problem::kStandardSystem;
  addNutrient(p, "DM", {}, {}, {});
  addNutrient(p, "DMI", {}, 18.0, {});
  addNutrient(p, "CP", {}, {}, {});
  addNutrient(p, "NEL", {}, {}, {});
  addNutrient(p, "WATER", {}, {}, {});
  // Each feed gives its name, its price and one value per nutrient in that order, with CP and NEL
  // per kg of dry matter.
  addFeed(p, {"Silage", 0.05, {40, 1, 8, 1.5, 0}});
  addFeed(p, {"Barley", 0.25, {90, 1, 12, 2.0, 0}});
  addFeed(p, {"Soybean meal", 0.60, {89, 1, 50, 2.0, 0}});  // not fed today
  // Amounts are kg as fed; the third feed has no amount and adds nothing.
  p.feedEntry[0][problem::feedCell::AVAILABLE] = num(10);
  p.feedEntry[1][problem::feedCell::AVAILABLE] = num(5);
  // The lowercase "cp" still finds the CP nutrient; its ratio over NEL is 86 / 15.
  addRatio(p, "cp", "NEL", {}, {});
  addRatio(p, "CP", "ZN", {}, {});
  // Group 0 holds feed 0, group 1 holds feeds 1 and 2.
  addGroup(p, "Roughage Act.", {}, {0});
  addGroup(p, "Concentrate Act.", {}, {1, 2});
  return p;
}

TEST(AvailableRation, NutrientSupplyIsOnDryMatter) {
  const problem::ActiveProblem p = fedToday();
  const std::vector<double> s = availableRationNutrients(p);
  ASSERT_EQ(s.size(), 5u);
  EXPECT_DOUBLE_EQ(s[1], 8.5);                   // DMI: the dry matter
  // 8.5 kg DM in 15 kg as fed is 56.667 % after rounding to three decimals.
  EXPECT_DOUBLE_EQ(s[0], 56.667);                // DM % of 15 kg as fed
  // 8 × 4 kg DM of silage plus 12 × 4.5 kg DM of barley is 86.
  EXPECT_DOUBLE_EQ(s[2], 8 * 4.0 + 12 * 4.5);    // CP
  EXPECT_DOUBLE_EQ(s[3], 1.5 * 4.0 + 2.0 * 4.5); // NEL
  // This is 100 − 56.667.
  EXPECT_DOUBLE_EQ(s[4], 43.333);                // WATER as the solution reports it
}

TEST(AvailableRation, NutrientRowsGetSupplyAndChange) {
  problem::ActiveProblem p = fedToday();
  p.nutrientEntry[3][nutrientCell::SOLUTION] = num(20);  // NEL solution
  availableNutrientValues(p);
  ASSERT_EQ(p.nutrientEntry[0].size(), static_cast<std::size_t>(nutrientCell::CELLS));  // widened from 11 cells
  EXPECT_EQ(p.nutrientEntry[1][nutrientCell::AVAILABLE], num(8.5));
  EXPECT_EQ(p.nutrientEntry[0][nutrientCell::AVAILABLE], num(56.667));
  // NEL supply is 1.5 × 4 + 2 × 4.5 = 15.
  EXPECT_EQ(p.nutrientEntry[3][nutrientCell::AVAILABLE_CHANGE], num(5));   // 20 - 15
  EXPECT_EQ(p.nutrientEntry[2][nutrientCell::AVAILABLE_CHANGE], num(-86)); // no solution, supply 86
  p.feedEntry[0][problem::feedCell::AVAILABLE] = kBlankCell;
  p.feedEntry[1][problem::feedCell::AVAILABLE] = kBlankCell;
  availableNutrientValues(p);
  EXPECT_EQ(p.nutrientEntry[2][nutrientCell::AVAILABLE_CHANGE], kBlankCell);  // neither solution nor supply
}

// The ratio is 86 / 15 = 5.733 after rounding, and the change 6 − 5.733 = 0.267.
TEST(AvailableRation, RatiosOfTheSuppliesAndUnknownNutrients) {
  problem::ActiveProblem p = fedToday();
  p.ratioEntry[0][ratioCell::SOLUTION] = num(6);
  availableRatioValueList(p);
  EXPECT_EQ(p.ratioEntry[0][ratioCell::AVAILABLE], num(5.733));  // 86 / 15
  EXPECT_EQ(p.ratioEntry[0][ratioCell::AVAILABLE_CHANGE], num(0.267));
  EXPECT_EQ(p.ratioEntry[1][ratioCell::AVAILABLE], kBlankCell);  // ZN is no nutrient of the problem
  // Filling the ratio cells also raises the ratio-changed flag.
  EXPECT_TRUE(p.ratioChanged);

  // Without a solution the change cell keeps what it held; a zero denominator gives 0.
  p.ratioEntry[0][ratioCell::SOLUTION] = kBlankCell;
  p.ratioEntry[0][ratioCell::AVAILABLE_CHANGE] = "old";
  // Blanking the three feeds' values in row 3, NEL, makes the ratio's denominator zero.
  p.activeMatrix[3] = {"", "", ""};
  availableRatioValueList(p);
  EXPECT_EQ(p.ratioEntry[0][ratioCell::AVAILABLE], num(0));
  EXPECT_EQ(p.ratioEntry[0][ratioCell::AVAILABLE_CHANGE], "old");
}

TEST(AvailableRation, GroupTotalsAreKgDryMatterLikeTheSolution) {
  problem::ActiveProblem p = fedToday();
  p.groupEntry[0][grp::SOLUTION] = num(5);
  // Group totals are kg of dry matter: 10 × 0.40 = 4 and 5 × 0.90 = 4.5; the change is solution
  // minus supply, so the second group, with no solution, gets −4.5.
  availableGroupValueList(p);
  EXPECT_EQ(p.groupEntry[0][grp::AVAILABLE], num(4));    // 10 kg at 40 % DM
  EXPECT_EQ(p.groupEntry[0][grp::AVAILABLE_CHANGE], num(1));
  EXPECT_EQ(p.groupEntry[1][grp::AVAILABLE], num(4.5));  // 5 kg at 90 %
  EXPECT_EQ(p.groupEntry[1][grp::AVAILABLE_CHANGE], num(-4.5));
}

TEST(AvailableRation, WithoutDryMatterNutrientNothingIsSupplied) {
  problem::ActiveProblem p = fedToday();
  // A nutrient named "Fd_DM" serves as the dry-matter nutrient, but with "ASH" there is none, so
  // DMI and every supply come out zero.
  p.nutrientNames[0] = "Fd_DM";  // takes the place of "DM"
  EXPECT_DOUBLE_EQ(availableRationNutrients(p)[1], 8.5);
  p.nutrientNames[0] = "ASH";
  const std::vector<double> s = availableRationNutrients(p);
  EXPECT_EQ(s[1], 0.0);
  EXPECT_EQ(s[2], 0.0);
}

TEST(AvailableRation, CostOfTheAvailableRation) {
  problem::ActiveProblem p = fedToday();
  // The cost is 10 × 0.05 + 5 × 0.25 = 1.75; the unfed third feed costs nothing.
  availableRationCostOf(p);
  EXPECT_DOUBLE_EQ(p.manualSolutionCost, 10 * 0.05 + 5 * 0.25);
}

// The amounts are kg whatever the prices' weight unit: the same ration priced per ton costs
// the same money; each feed's cost is rounded to 3 decimals before the sum.
TEST(AvailableRation, CostOfPricesPerTonIsTheCostOfTheSameKilograms) {
  struct Case {
    const char* weightUnit;
    double silagePrice, barleyPrice, cost;
  };
  // Per-ton prices are divided by 1000 per kg: 10 × 0.050 + 5 × 0.250 = 1.75; the unit is trimmed
  // and ignores case, an empty unit counts as kg, and 33.3 per ton gives 10 × 0.0333 = 0.333.
  for (const Case& c : {Case{"Kg", 0.05, 0.25, 1.75}, Case{"Ton", 50, 250, 1.75}, Case{" ton ", 50, 250, 1.75},
                        Case{"", 0.05, 0.25, 1.75}, Case{"Ton", 33.3, 0, 0.333}}) {
    SCOPED_TRACE(c.weightUnit);
    problem::ActiveProblem p = fedToday();
    // The fourth parameter item is the price's weight unit.
    p.parameterItems = {"G", "1.000", "USD", c.weightUnit, "", ""};
    p.feedEntry[0][problem::feedCell::PRICE] = num(c.silagePrice);
    p.feedEntry[1][problem::feedCell::PRICE] = num(c.barleyPrice);
    availableRationCostOf(p);
    EXPECT_NEAR(p.manualSolutionCost, c.cost, 1e-9);
    // The free function, given the kg per price unit, gives the same cost as the one that stores
    // it in the problem.
    EXPECT_NEAR(availableRationCost(p.feedEntry, problem::kilogramsPerPriceUnit(p)), c.cost, 1e-9);
  }
}

// One case per DMI row: five optional cells, the optimisation count, and the results expected from
// actualDmiFromLimits, actualDmi and actualDmiFixedOrLower.
struct IntakeCase {
  std::optional<double> fixed, lower, upper, saved, solution;
  int optimisations;
  double rule3, rule1, rule2;
};

class CurrentIntake : public ::testing::TestWithParam<IntakeCase> {};

TEST_P(CurrentIntake, FromTheDmiRow) {
  const IntakeCase& c = GetParam();
  problem::ActiveProblem p = fedToday();
  auto& row = p.nutrientEntry[1];
  row[nutrientCell::FIXED] = num(c.fixed);
  row[nutrientCell::LOWER] = num(c.lower);
  row[nutrientCell::UPPER] = num(c.upper);
  row[nutrientCell::SAVED] = num(c.saved);
  row[nutrientCell::SOLUTION] = num(c.solution);
  p.solutionCount = c.optimisations;
  EXPECT_DOUBLE_EQ(actualDmiFromLimits(p), c.rule3);
  EXPECT_DOUBLE_EQ(actualDmi(p), c.rule1);
  EXPECT_DOUBLE_EQ(actualDmiFixedOrLower(p), c.rule2);
}

// A fixed value wins for every rule. With only a lower limit, all three give it; with both limits,
// the limits rule gives their midpoint, 20, and the other two the lower limit, 18. An upper limit
// alone gives 0. Only actualDmi falls back to the saved value or the solution, and only after at
// least one optimisation.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurrentIntake,
    ::testing::Values(IntakeCase{{}, 18.0, {}, {}, {}, 0, 18, 18, 18},
                      IntakeCase{{}, 18.0, 22.0, {}, {}, 0, 20, 18, 18},
                      IntakeCase{{}, {}, 22.0, {}, {}, 0, 0, 0, 0},
                      IntakeCase{21.0, 18.0, 22.0, {}, {}, 0, 21, 21, 21},
                      IntakeCase{{}, {}, {}, 19.0, 17.0, 1, 0, 19, 0},
                      IntakeCase{{}, {}, {}, {}, 17.0, 0, 0, 0, 0},
                      IntakeCase{{}, {}, {}, {}, 17.0, 1, 0, 17, 0}));

TEST(CurrentIntakeRow, WithoutDmiEveryRuleGivesZero) {
  problem::ActiveProblem p = fedToday();
  // Renaming the DMI row means no row is found, so each rule returns 0.
  p.nutrientNames[1] = "DMX";
  EXPECT_EQ(actualDmiFromLimits(p), 0.0);
  EXPECT_EQ(actualDmi(p), 0.0);
  EXPECT_EQ(actualDmiFixedOrLower(p), 0.0);
}

}  // namespace
}  // namespace vexa::optimizer
