// Calculate of the manual window over the grid rows: DM intake per feed, totals, DM % of the
// ration and differences to the requirements.
#include <gtest/gtest.h>

#include "manual/manual_calc.h"
#include "manual_ration.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::manual {
namespace {

using testing::manualRation;
using testing::n3;
const std::string kBlank(11, ' ');

struct Grids {
  problem::ActiveProblem p = manualRation();
  Rows feed = feedRows(p);
  Rows result = resultRows(p);
  CalcStatus run() { return calculateRation(feed, result, p.feedInStock, findDryMatterColumn(feedCaptions(p))); }
};

TEST(ManualCalc, TotalsOfTheInStockFeeds) {
  Grids g;
  ASSERT_EQ(g.run(), CalcStatus::Done);
  // Per feed: DM % / 100 x amount at 3 decimals; the out-of-stock Straw keeps its blank.
  EXPECT_EQ(g.feed[0][kDmiCell], n3(9));
  EXPECT_EQ(g.feed[1][kDmiCell], n3(7.04));
  EXPECT_EQ(g.feed[2][kDmiCell], n3(2.225));
  EXPECT_EQ(g.feed[3][kDmiCell], kBlank);
  const problem::Row& t = g.result[kTotalsRow];
  const struct {
    std::size_t cell;
    double value;
  } expected[] = {{kAmountCell, 20.5},  {kPriceCell, 8.445},      {kDmCell, 89.098},
                  {kDmiCell, 18.265},   {kFirstNutrientCell, 285.73},
                  {kFirstNutrientCell + 1, 29.33}, {kFirstNutrientCell + 2, 10.372}};
  for (const auto& e : expected) EXPECT_EQ(t[e.cell], n3(e.value)) << "cell " << e.cell;
  // Differences only where a requirement is set; none for the DM column.
  const problem::Row& d = g.result[kDifferenceRow];
  EXPECT_EQ(d[kDmiCell], n3(-1.735));
  EXPECT_EQ(d[kFirstNutrientCell], n3(-10.27));
  EXPECT_EQ(d[kFirstNutrientCell + 1], n3(-2.67));
  EXPECT_EQ(d[kFirstNutrientCell + 2], kBlank);
  EXPECT_EQ(d[kDmCell], kBlank);
  // The requirement row is never written.
  EXPECT_EQ(g.result[kRequirementRow], resultRows(g.p)[kRequirementRow]);
}

// The amounts are kg: prices per ton (1000 times the number) give the same cost.
TEST(ManualCalc, PricesPerTonCostTheSameMoney) {
  Grids g;
  for (problem::Row& row : g.feed) row[kPriceCell] = n3(rt::Val(row[kPriceCell]) * 1000);
  ASSERT_EQ(calculateRation(g.feed, g.result, g.p.feedInStock, findDryMatterColumn(feedCaptions(g.p)), 1000),
            CalcStatus::Done);
  EXPECT_EQ(g.result[kTotalsRow][kPriceCell], n3(8.445));
}

TEST(ManualCalc, DmIntakeIsSummedAsRounded) {
  Grids g;
  // Two feeds of 33.3333 % DM, 1 kg each: 0.333 each, 0.666 in all (not 0.667).
  g.p.feedInStock = {true, true, false, false};
  for (int r : {0, 1}) {
    g.feed[r][kDmCell] = "    33.3333";
    g.feed[r][kAmountCell] = n3(1);
  }
  ASSERT_EQ(g.run(), CalcStatus::Done);
  EXPECT_EQ(g.result[kTotalsRow][kDmiCell], n3(0.666));
  EXPECT_EQ(g.result[kTotalsRow][kDmCell], n3(33.3));
}

TEST(ManualCalc, AnEmptyDmCellAddsAmountAndCostOnly) {
  Grids g;
  g.feed[1][kDmCell] = kBlank;  // Barley
  ASSERT_EQ(g.run(), CalcStatus::Done);
  const problem::Row& t = g.result[kTotalsRow];
  EXPECT_EQ(t[kAmountCell], n3(20.5));
  EXPECT_EQ(t[kPriceCell], n3(8.445));
  EXPECT_EQ(t[kDmiCell], n3(11.225));
  EXPECT_EQ(t[kFirstNutrientCell], n3(201.25));
}

TEST(ManualCalc, OnlyOutOfStockAmountsGiveZeroTotalsAndMinusTheRequirement) {
  Grids g;
  for (int r : {0, 1, 2}) g.feed[r][kAmountCell] = kBlank;
  ASSERT_EQ(g.run(), CalcStatus::Done);
  EXPECT_EQ(g.result[kTotalsRow][kAmountCell], n3(0));
  EXPECT_EQ(g.result[kTotalsRow][kDmCell], n3(0));
  EXPECT_EQ(g.result[kDifferenceRow][kFirstNutrientCell], n3(-296));
  EXPECT_EQ(g.result[kDifferenceRow][kDmiCell], n3(-20));
}

TEST(ManualCalc, NoAmountsOrNoDmColumnWriteNothing) {
  Grids g;
  for (problem::Row& r : g.feed) r[kAmountCell] = kBlank;
  const Rows before = g.result;
  EXPECT_EQ(g.run(), CalcStatus::NoAmounts);
  EXPECT_EQ(g.result, before);
  Grids h;
  const Rows feedBefore = h.feed;
  EXPECT_EQ(calculateRation(h.feed, h.result, h.p.feedInStock, 0), CalcStatus::NoDmColumn);
  EXPECT_EQ(h.feed, feedBefore);
  EXPECT_EQ(std::string(kNoAmountsText), "Feed ingredient quantities were not entered...");
}

TEST(ManualCalc, FindsTheFirstCaptionStartingWithDm) {
  EXPECT_EQ(findDryMatterColumn({"Name", "Amount", "x", "DM\r\n%", "DMI,\r\nKg/Kg"}), 4);
  EXPECT_EQ(findDryMatterColumn({"Name", "DMI,\r\nKg/Kg"}), 2);
  EXPECT_EQ(findDryMatterColumn({"Name", "Amount"}), 0);
}

TEST(ManualCalc, NegativeDifferencesRoundHalfAwayFromZero) {
  Grids g;
  // A requirement with four decimals: 285.730 - 285.7305 is -0.0005, which rounds to -0.001
  // (cutting it would show 0.000).
  g.result[kRequirementRow][kFirstNutrientCell] = "   285.7305";
  ASSERT_EQ(g.run(), CalcStatus::Done);
  EXPECT_EQ(g.result[kDifferenceRow][kFirstNutrientCell], n3(-0.001));
  EXPECT_EQ(gridNumber(-1.2345), "     -1.235");
  EXPECT_EQ(gridNumber(1.2345), "      1.235");
}

}  // namespace
}  // namespace vexa::manual
