// The solution and comparison columns of the ratio and group grids: which grid row takes which
// result row, the previous and saved comparisons, the group shares, and the available-ration
// columns taken over from the problem; then the same over real least-cost runs.
#include "entry/solution_columns.h"

#include <gtest/gtest.h>

#include "optimizer/available_ration.h"
#include "optimizer/least_cost_run.h"
#include "optimizer/small_ration.h"
#include "optimizer/solution_tables.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::entry {
namespace {

namespace ratioCell = problem::ratioCell;
namespace grp = problem::grp;
using optimizer::testing::kBlankCell;
using optimizer::testing::num;
const std::string& B = kBlankCell;

problem::Row ratio(const std::string& a, const std::string& b, const std::string& solution = B,
                   const std::string& saved = B) {
  problem::Row row(ratioCell::CELLS, B);
  row[ratioCell::NUMERATOR] = rt::PadR(a, 15);
  row[ratioCell::DENOMINATOR] = rt::PadR(b, 15);
  row[ratioCell::SOLUTION] = solution;
  row[ratioCell::SAVED] = saved;
  return row;
}

problem::Row group(const std::string& name, const std::string& solution = B) {
  problem::Row row(grp::CELLS, B);
  row[grp::NAME] = rt::PadR(name, 20);
  row[grp::SOLUTION] = solution;
  return row;
}

TEST(SolutionNumber, MarksAndBlanksAreRead) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"", 0}, {"           ", 0}, {"  *  ", 0}, {"      1.500", 1.5},
               {"*     1.500", 1.5}, {"     *2.250", 2.25}, {"**-3", -3}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(solutionNumber(c.text), c.value) << c.text;
}

TEST(RatioSolution, FirstRunWritesOnlySolutionAndShadowPrice) {
  std::vector<problem::Row> rows{ratio("CP", "NEL", num(8.0))};
  rows[0][ratioCell::PREVIOUS] = "old";
  rows[0][ratioCell::PREVIOUS_CHANGE] = "old change";
  EXPECT_EQ(fillRatioSolution(rows, {{num(9.25), num(0.5)}}, {1, false, 0}), 1u);
  EXPECT_EQ(rows[0][ratioCell::SOLUTION], num(9.25));
  EXPECT_EQ(rows[0][ratioCell::SHADOW], num(0.5));
  EXPECT_EQ(rows[0][ratioCell::PREVIOUS], "old");
  EXPECT_EQ(rows[0][ratioCell::PREVIOUS_CHANGE], "old change");
  EXPECT_EQ(rows[0][ratioCell::SAVED_CHANGE], B);
}

TEST(RatioSolution, ComparisonsOfLaterRuns) {
  // new result, old solution text, saved text -> previous, change, saved change
  struct Case {
    std::string result, old, saved, change, savedChange;
  } cases[] = {
      {num(9.25), num(8.0), num(10.0), num(1.25), num(-0.75)},
      {num(0), num(0), num(0), B, B},                          // both 0: blank, not a zero
      {"*     2.000", num(1.0), B, num(1.0), num(2.0)},         // marked text counts as 2
      {B, "*     1.000", num(1.0), num(-1.0), num(-1.0)},       // no value now: 0
  };
  for (const Case& c : cases) {
    std::vector<problem::Row> rows{ratio("CP", "NEL", c.old, c.saved)};
    fillRatioSolution(rows, {{c.result, B}}, {2, true, 0});
    EXPECT_EQ(rows[0][ratioCell::PREVIOUS], c.old) << c.result;
    EXPECT_EQ(rows[0][ratioCell::PREVIOUS_CHANGE], c.change) << c.result;
    EXPECT_EQ(rows[0][ratioCell::SAVED_CHANGE], c.savedChange) << c.result;
    EXPECT_EQ(rows[0][ratioCell::SOLUTION], c.result);
  }
}

// A run that found no ration blanks the solution and leaves the previous and difference cells
// as they were; the ration after it keeps the previous cells (they hold the last ration shown
// there) and takes its changes against them.
TEST(RatioSolution, ARunWithoutARationLeavesThePreviousAndTheDifferences) {
  std::vector<problem::Row> rows{ratio("CP", "NEL", num(9.25), num(10.0))};
  rows[0][ratioCell::PREVIOUS] = num(8.0);
  rows[0][ratioCell::PREVIOUS_CHANGE] = num(1.25);
  rows[0][ratioCell::SAVED_CHANGE] = num(-0.75);
  SolutionState none{3, true, 0};
  none.noRation = true;
  none.previousKept = true;
  fillRatioSolution(rows, {{B, B}}, none);
  EXPECT_EQ(rows[0][ratioCell::SOLUTION], B);
  EXPECT_EQ(rows[0][ratioCell::PREVIOUS], num(8.0));
  EXPECT_EQ(rows[0][ratioCell::PREVIOUS_CHANGE], num(1.25));
  EXPECT_EQ(rows[0][ratioCell::SAVED_CHANGE], num(-0.75));

  SolutionState next{4, true, 0};
  next.previousKept = true;
  fillRatioSolution(rows, {{num(9.5), num(0.1)}}, next);
  EXPECT_EQ(rows[0][ratioCell::SOLUTION], num(9.5));
  EXPECT_EQ(rows[0][ratioCell::PREVIOUS], num(8.0));
  EXPECT_EQ(rows[0][ratioCell::PREVIOUS_CHANGE], num(1.5));
  EXPECT_EQ(rows[0][ratioCell::SAVED_CHANGE], num(-0.5));
}

TEST(RatioSolution, UnnamedRowsAreNotCountedAndTheTableEndStopsTheWalk) {
  std::vector<problem::Row> rows{ratio("CP", "NEL"), ratio("CA", ""), ratio("", "P"),
                                 ratio("CA", "P"), ratio("NDF", "CP")};
  const ResultTable table{{num(1), num(0.1)}, {num(2), num(0.2)}};
  EXPECT_EQ(fillRatioSolution(rows, table, {1, false, 0}), 2u);
  EXPECT_EQ(rows[0][ratioCell::SOLUTION], num(1));
  EXPECT_EQ(rows[1][ratioCell::SOLUTION], B);
  EXPECT_EQ(rows[2][ratioCell::SOLUTION], B);
  EXPECT_EQ(rows[3][ratioCell::SOLUTION], num(2));
  EXPECT_EQ(rows[3][ratioCell::SHADOW], num(0.2));
  EXPECT_EQ(rows[4][ratioCell::SOLUTION], B);  // past the table's end: unchanged
}

TEST(RatioSolution, ReducedPaneWritesSolutionAndShadowOnly) {
  std::vector<problem::Row> rows{ratio("CP", "NEL", num(8), num(5))};
  problem::Row shortRow(ratioCell::READ_CELLS, B);  // rows read from a file have 11 cells
  shortRow[ratioCell::NUMERATOR] = "CA";
  shortRow[ratioCell::DENOMINATOR] = "P";
  rows.push_back(shortRow);
  fillRatioSolution(rows, {{num(9), num(1)}, {num(3), B}}, {3, true, 0},
                    SolutionColumns::SolutionOnly);
  EXPECT_EQ(rows[0][ratioCell::SOLUTION], num(9));
  EXPECT_EQ(rows[0][ratioCell::PREVIOUS], B);
  EXPECT_EQ(rows[0][ratioCell::SAVED_CHANGE], B);
  ASSERT_EQ(rows[1].size(), static_cast<std::size_t>(ratioCell::CELLS));
  EXPECT_EQ(rows[1][ratioCell::SOLUTION], num(3));
}

TEST(GroupSolution, SharesOfTheRationTotal) {
  struct Case {
    double total;
    std::string share;
  } cases[] = {{20, num(62.5, 2)}, {0, "       0.00"}, {30, num(41.67, 2)}};
  for (const Case& c : cases) {
    std::vector<problem::Row> rows{group("Roughage Act.")};
    fillGroupSolution(rows, {{num(12.5), num(0.3)}}, {1, false, c.total});
    EXPECT_EQ(rows[0][grp::DMI_PERCENT], c.share) << c.total;
    EXPECT_EQ(rows[0][grp::SOLUTION], num(12.5));
    EXPECT_EQ(rows[0][grp::SHADOW], num(0.3));
  }
}

TEST(GroupSolution, PaneStopsAtTheGroupNamesAndBlanksUnnamedRows) {
  std::vector<problem::Row> rows{group("A", num(1)), group("", num(7)), group("B", num(2)),
                                 group("C", num(3))};
  rows[1][grp::SHADOW] = num(7);
  const ResultTable table{{num(10), B}, {num(20), B}, {num(30), B}};
  GroupFill fill;
  fill.columns = SolutionColumns::SolutionOnly;
  fill.namedLimit = 2;
  fill.blankUnnamed = true;
  EXPECT_EQ(fillGroupSolution(rows, table, {2, false, 60}, fill), 2u);
  EXPECT_EQ(rows[0][grp::SOLUTION], num(10));
  EXPECT_EQ(rows[1][grp::SOLUTION], B);
  EXPECT_EQ(rows[1][grp::SHADOW], B);
  EXPECT_EQ(rows[2][grp::SOLUTION], num(20));
  EXPECT_EQ(rows[2][grp::PREVIOUS], B);   // the reduced pane has no comparisons
  EXPECT_EQ(rows[3][grp::SOLUTION], num(3));  // past the names: unchanged
}

TEST(GroupSolution, WindowLeavesUnnamedRowsAndStopsAtTheTable) {
  std::vector<problem::Row> rows{group("A", num(1)), group("", num(7)), group("B", num(2))};
  EXPECT_EQ(fillGroupSolution(rows, {{num(10), B}}, {2, false, 10}), 1u);
  EXPECT_EQ(rows[0][grp::PREVIOUS], num(1));
  EXPECT_EQ(rows[0][grp::PREVIOUS_CHANGE], num(9));
  EXPECT_EQ(rows[1][grp::SOLUTION], num(7));
  EXPECT_EQ(rows[2][grp::SOLUTION], num(2));
}

TEST(AvailableColumns, RatiosTakeTheProblemsValuesWithTheGridsDecimals) {
  std::vector<problem::Row> problemRows{ratio("CP", "NEL"), ratio("ZN", "CP"), ratio("CA", "P")};
  problemRows[0][ratioCell::AVAILABLE] = num(1.234);
  problemRows[0][ratioCell::AVAILABLE_CHANGE] = num(0.5);
  problemRows[2][ratioCell::AVAILABLE] = num(0);
  problemRows[2][ratioCell::AVAILABLE_CHANGE] = num(0.7);
  std::vector<problem::Row> rows{ratio("CP", "NEL", num(1.734)), ratio("ZN", "CP", num(1)),
                                 ratio("CA", "P")};
  rows[1][ratioCell::AVAILABLE] = "kept";
  rows[2][ratioCell::AVAILABLE_CHANGE] = "kept";
  takeAvailableRatios(rows, problemRows, 4);
  EXPECT_EQ(rows[0][ratioCell::AVAILABLE], num(1.234, 4));
  EXPECT_EQ(rows[0][ratioCell::AVAILABLE_CHANGE], num(0.5));
  EXPECT_EQ(rows[1][ratioCell::AVAILABLE], "kept");        // a nutrient the problem lacks
  EXPECT_EQ(rows[2][ratioCell::AVAILABLE], "     0.0000");
  EXPECT_EQ(rows[2][ratioCell::AVAILABLE_CHANGE], "kept");  // no current solution
}

// Real runs over the small ration of the optimizer's tests.
class SolutionRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    p() = optimizer::testing::smallRation();
    optimizer::publishedTables() = {};
  }
  void TearDown() override { p().reset(); }
  static problem::ActiveProblem& p() { return problem::activeProblem(); }
  ScriptedPrompter prompter_;
};

TEST_F(SolutionRuns, FirstAndSecondRunFillTheRatioGridLikeTheProblemsRows) {
  // The grid's rows as the window holds them, with an unnamed row between the named ones.
  std::vector<problem::Row> rows = p().ratioEntry;
  for (auto& r : rows) r.resize(ratioCell::CELLS, B);
  rows.insert(rows.begin() + 1, ratio("CA", ""));
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  fillRatioSolution(rows, optimizer::publishedTables().ratioResult, ratioSolutionState(p()));
  const std::string first1 = rows[0][ratioCell::SOLUTION];
  const std::string first3 = rows[2][ratioCell::SOLUTION];
  EXPECT_FALSE(rt::IsBlank(first1));
  EXPECT_EQ(first1, p().ratioEntry[0][ratioCell::SOLUTION]);
  EXPECT_EQ(rows[1][ratioCell::SOLUTION], B);
  EXPECT_EQ(first3, p().ratioEntry[1][ratioCell::SOLUTION]);
  EXPECT_EQ(rows[2][ratioCell::SHADOW], p().ratioEntry[1][ratioCell::SHADOW]);
  EXPECT_EQ(rows[3][ratioCell::SOLUTION], B);  // ZN is no nutrient: its place is kept blank
  EXPECT_EQ(rows[0][ratioCell::PREVIOUS], B);

  // A dearer hay: the second run moves the ration and the previous columns fill.
  p().feedEntry[0][problem::feedCell::PRICE] = num(0.9);
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  ASSERT_EQ(p().solutionCount, 2);
  fillRatioSolution(rows, optimizer::publishedTables().ratioResult, ratioSolutionState(p()));
  EXPECT_EQ(rows[0][ratioCell::PREVIOUS], first1);
  EXPECT_EQ(rows[2][ratioCell::PREVIOUS], first3);
  EXPECT_EQ(rows[0][ratioCell::SOLUTION], p().ratioEntry[0][ratioCell::SOLUTION]);
  EXPECT_EQ(rows[0][ratioCell::PREVIOUS_CHANGE],
            rt::Str(solutionNumber(rows[0][ratioCell::SOLUTION]) - solutionNumber(first1), 11, 3));
}

TEST_F(SolutionRuns, GroupGridTakesAmountsSharesAndAvailableTotals) {
  p().feedEntry[0][problem::feedCell::AVAILABLE] = num(10);  // hay 10 kg as fed
  p().feedEntry[1][problem::feedCell::AVAILABLE] = num(5);   // barley 5 kg as fed
  p().manualSolutionExists = true;
  std::vector<problem::Row> rows = p().groupEntry;
  for (auto& r : rows) r.resize(grp::CELLS, B);
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  fillGroupSolution(rows, optimizer::publishedTables().groupResult, groupSolutionState(p()));
  optimizer::availableGroupValueList(p());
  takeAvailableGroups(rows, p().groupEntry);
  // Roughage: hay 10 kg DM; concentrate: barley 8 and soybean meal 2 of a 20 kg ration.
  EXPECT_EQ(solutionNumber(rows[0][grp::SOLUTION]), 10.0);
  EXPECT_EQ(rows[0][grp::DMI_PERCENT], num(50, 2));
  EXPECT_EQ(rows[1][grp::DMI_PERCENT], num(50, 2));
  // Available totals on the dry-matter basis: hay 10 x 0.90, barley 5 x 0.88.
  EXPECT_EQ(rows[0][grp::AVAILABLE], num(9));
  EXPECT_EQ(rows[1][grp::AVAILABLE], num(4.4));
  EXPECT_EQ(rows[0][grp::AVAILABLE_CHANGE], num(1));
}

TEST_F(SolutionRuns, AvailableRatioWithAZeroDenominatorIsZero) {
  // A ratio over a nutrient that no feed of the available ration holds.
  for (auto& c : p().activeMatrix[4]) c = num(0, 4);  // CA
  optimizer::testing::addRatio(p(), "CP", "CA", {}, {});
  p().feedEntry[0][problem::feedCell::AVAILABLE] = num(10);
  p().manualSolutionExists = true;
  std::vector<problem::Row> rows = p().ratioEntry;
  for (auto& r : rows) r.resize(ratioCell::CELLS, B);
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  fillRatioSolution(rows, optimizer::publishedTables().ratioResult, ratioSolutionState(p()));
  optimizer::availableRatioValueList(p());
  takeAvailableRatios(rows, p().ratioEntry, 4);
  EXPECT_EQ(rows[3][ratioCell::AVAILABLE], "     0.0000");
  EXPECT_FALSE(rt::IsBlank(rows[0][ratioCell::AVAILABLE]));
}

}  // namespace
}  // namespace vexa::entry
