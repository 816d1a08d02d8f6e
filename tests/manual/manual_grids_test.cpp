// The grids of the manual window built from the active problem, and what goes back into it.
#include <gtest/gtest.h>

#include "manual/manual_grids.h"
#include "manual_ration.h"
#include "platform/rt/strings.h"

namespace vexa::manual {
namespace {

using testing::manualRation;
using testing::n3;
namespace nutrientCell = problem::nutrientCell;
const std::string kBlank(11, ' ');

// The ration has four feeds, so there are four rows even though Straw is out of stock. Captions
// join each nutrient's name and unit with CR LF, and a nutrient without a unit (CA) shows its name
// alone.
TEST(ManualGrids, FeedRowsCarryNameAmountPriceDmAndEveryOtherNutrient) {
  problem::ActiveProblem p = manualRation();
  const Rows rows = feedRows(p);
  ASSERT_EQ(rows.size(), 4u);
  // DM and DMI get no nutrient column: CP, NEL and CA follow the five fixed cells.
  ASSERT_EQ(rows[0].size(), 8u);
  EXPECT_EQ(rt::AllTrim(rows[0][0]), "Hay");
  EXPECT_EQ(rows[0][kAmountCell], n3(10));
  EXPECT_EQ(rows[0][kPriceCell], n3(0.27));
  EXPECT_EQ(rt::AllTrim(rows[0][kDmCell]), "90.0000");
  EXPECT_EQ(rows[0][kDmiCell], kBlank);
  // Row 2 is Soybean meal, and its first nutrient column is CP, given as 50 in the ration and
  // shown with four decimals.
  EXPECT_EQ(rt::AllTrim(rows[2][kFirstNutrientCell]), "50.0000");
  EXPECT_EQ(feedFields(p).size(), 8u);
  EXPECT_EQ(feedFields(p)[5].name, "MATBMNAME1");
  EXPECT_EQ(feedFields(p)[7].name, "MATBMNAME3");
  EXPECT_EQ(feedFields(p)[0].length, 30);
  const std::vector<std::string> caps = feedCaptions(p);
  EXPECT_EQ(caps[5], "CP,\r\ng");
  EXPECT_EQ(caps[7], "CA");
  EXPECT_EQ(resultCaptions(p)[6], "NEL,\r\nMcal");
}

TEST(ManualGrids, AmountsComeFromTheProblemPaddedAndBlankBeyondItsEnd) {
  problem::ActiveProblem p = manualRation();
  // The second amount is blank and there is no third or fourth, yet every one of these cells comes
  // out as the 11-space blank, while "1.5" is padded on the left to the same width.
  p.manualFeedAmounts = {"1.5", "  "};  // shorter than the feed list
  const Rows rows = feedRows(p);
  EXPECT_EQ(rows[0][kAmountCell], "        1.5");
  EXPECT_EQ(rows[1][kAmountCell], kBlank);
  EXPECT_EQ(rows[3][kAmountCell], kBlank);
  // Without amounts the problem gets one blank amount per feed.
  p.manualFeedAmounts.clear();
  // feedRows is called for what it does to the problem: an empty amount list is filled with one
  // blank per feed.
  feedRows(p);
  EXPECT_EQ(p.manualFeedAmounts, std::vector<std::string>(4, kBlank));
}

TEST(ManualGrids, AProblemWithoutDmOrDmiKeepsOneColumnPerRemainingNutrient) {
  problem::ActiveProblem p = manualRation();
  // With DM renamed, only DMI is taken out of the nutrient columns. That leaves four nutrient
  // columns after the five fixed cells, and the DM cell stays blank in both grids.
  p.nutrientNames[0] = "ASH";  // no "DM" any more
  Rows rows = feedRows(p);
  EXPECT_EQ(rows[0].size(), 9u);
  EXPECT_EQ(rows[0][kDmCell], kBlank);
  EXPECT_EQ(resultRows(p)[1][kDmCell], kBlank);
  for (const problem::Row& r : resultRows(p)) EXPECT_EQ(r.size(), 9u);
  EXPECT_EQ(feedCaptions(p)[5], "ASH,\r\n%");
}

// The requirement row: DMI from its fixed value, else its lower limit, else its solution once
// solved; DM from its solution; every nutrient its lower limit.
struct DmiCase {
  // Printed with each failing expectation, so the failing case can be told apart inside the loop.
  const char* name;
  std::string fixed, lower, solution;
  // Copied into solutionCount; zero means the problem has not been solved, and then a solution
  // value alone gives no DMI.
  int solved;
  std::string expected;
};

TEST(ManualGrids, RequirementRowTakesDmiFromFixedElseLowerElseSolution) {
  const std::vector<DmiCase> cases = {
      {"fixed first", n3(20), n3(18), n3(19), 1, n3(20)},
      {"then lower", kBlank, n3(18), n3(19), 1, n3(18)},
      {"then solution", kBlank, kBlank, n3(19), 1, n3(19)},
      {"solution only once solved", kBlank, kBlank, n3(19), 0, kBlank},
  };
  for (const DmiCase& c : cases) {
    problem::ActiveProblem p = manualRation();
    p.nutrientEntry[1][nutrientCell::FIXED] = c.fixed;
    p.nutrientEntry[1][nutrientCell::LOWER] = c.lower;
    p.nutrientEntry[1][nutrientCell::SOLUTION] = c.solution;
    // DM's solution is set in every case, so the DM cell can be checked to be independent of how
    // DMI was chosen.
    p.nutrientEntry[0][nutrientCell::SOLUTION] = n3(88.5);
    p.solutionCount = c.solved;
    const Rows rows = resultRows(p);
    EXPECT_EQ(rows[kRequirementRow][kDmiCell], c.expected) << c.name;
    EXPECT_EQ(rows[kRequirementRow][kDmCell], n3(88.5)) << c.name;
    // CP's lower limit of 296 appears as the requirement. Two columns further on is CA, which has
    // no requirement and stays blank.
    EXPECT_EQ(rows[kRequirementRow][kFirstNutrientCell], n3(296)) << c.name;
    EXPECT_EQ(rows[kRequirementRow][kFirstNutrientCell + 2], kBlank) << c.name;
  }
}

TEST(ManualGrids, ResultRowsHaveTheirLabelsAndOneCellPerField) {
  const Rows rows = resultRows(manualRation());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rt::AllTrim(rows[0][0]), "Account Results:");
  EXPECT_EQ(rt::AllTrim(rows[1][0]), "Nut. Requirments:");
  EXPECT_EQ(rt::AllTrim(rows[2][0]), "Differences:");
  // The first result row marks its amount cell with "=>" instead of a number.
  EXPECT_EQ(rt::AllTrim(rows[0][kAmountCell]), "=>");
  for (const problem::Row& r : rows) EXPECT_EQ(r.size(), 8u);
}

TEST(ManualGrids, WriteBackOnlyAfterAChangeAndThenEveryAmountBlanksIncluded) {
  problem::ActiveProblem p = manualRation();
  Rows rows = feedRows(p);
  ManualState state;
  rows[0][kAmountCell] = n3(4);
  // The grid was edited but amountChanged was never called. Write-back goes by that flag, not by
  // comparing cells, so the problem keeps 10.
  EXPECT_FALSE(state.writeChangedAmountsBack(p, rows));  // closing unchanged writes nothing
  EXPECT_EQ(p.manualFeedAmounts[0], n3(10));
  EXPECT_FALSE(p.feedAmountChanged);
  rows[1][kAmountCell] = kBlank;
  state.amountChanged();
  EXPECT_TRUE(state.writeChangedAmountsBack(p, rows));
  // Every row is copied, the blank second amount included, not only the edited one.
  EXPECT_EQ(p.manualFeedAmounts, (std::vector<std::string>{n3(4), kBlank, n3(2.5), n3(3)}));
  EXPECT_TRUE(p.feedAmountChanged);
  // A successful write-back clears the change flag, so a second close writes nothing.
  EXPECT_FALSE(state.changed());
}

TEST(ManualGrids, GetReportCalculatesAgainAfterAnyChangeSinceTheLastCalculate) {
  ManualState state;
  // A fresh state needs a calculation. calculated() clears that need, and either an amount change
  // or a stock toggle raises it again.
  EXPECT_TRUE(state.needsCalculate());
  state.calculated();
  EXPECT_FALSE(state.needsCalculate());
  state.amountChanged();
  EXPECT_TRUE(state.needsCalculate());
  state.calculated();
  state.stockToggled();
  EXPECT_TRUE(state.needsCalculate());
  // calculation() stays true after the later stock toggle. It records that a calculation has
  // happened, not that the figures are current.
  EXPECT_TRUE(state.calculation());
}

}  // namespace
}  // namespace vexa::manual
