// The ration of the NRC-2001 evaluation window: the typing rules of its cells, the footers, the
// percentages from the amounts, the amounts from the percentages and a total, the conversions
// between dry matter and as fed, the cost, rows for new library rows and the deletion of feeds.
#include <gtest/gtest.h>

#include "models/nrc2001/sample_fixture.h"
#include "models/nrc2001/sample_ration.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "problem/sample_library.h"

namespace vexa::nrc2001 {
namespace {

using entry::kRationAmount;
using entry::kRationPercent;
using entry::kRationPrice;

const std::string kBlank(11, ' ');

std::string n(const char* text) { return rt::PadL(text, 11); }

class SampleRationTest : public ::testing::Test {
 protected:
  void SetUp() override { test::clearSample(); }
  void TearDown() override { test::clearSample(); }
  // A library row as the picker appends it; the library's fields as it names them.
  static void feed(double code, const char* name, double dm) {
    problem::sampleFeedMatFields = {"CODE", "FEEDNAME", "CATEGORY", "ENEQCLASS", "FORAGEDESC", "DM"};
    problem::sampleFeedMat.push_back({code, rt::PadR(name, 35), std::string("Grain"),
                                   std::string("Conc"), std::string(""), dm});
  }
  // Types a cell as the pane does: the stored text, then the totals.
  void type(long row, int cell, const char* text) {
    r.grid().setText(row, cell, r.typed(row, cell, text));
    r.stored(cell);
  }
  std::string cell(long row, int c) { return r.grid().text(row, c); }

  ScriptedPrompter prompter;
  SampleRation r;
};

TEST_F(SampleRationTest, TypedCellsKeepTheirDecimalsAndNoSign) {
  feed(1, "Corn", 88);
  r.finishSetup(true);
  struct Case {
    const char* typed;
    int cell;
    const char* stored;
  };
  for (const Case& c : {Case{"12,5x", kRationAmount, "     12.500"},
                        Case{"12,5x", kRationPercent, "      12.50"},
                        Case{"12,5x", kRationPrice, "      12.50"},
                        Case{"-3", kRationAmount, "      3.000"},
                        Case{"abc", kRationAmount, "           "},
                        Case{"", kRationPrice, "           "}}) {
    SCOPED_TRACE(c.typed);
    r.rowsChanged = false;
    type(1, c.cell, c.typed);
    EXPECT_EQ(cell(1, c.cell), c.stored);
    EXPECT_TRUE(r.rowsChanged);
  }
}

TEST_F(SampleRationTest, RebuildMakesRowsForLibraryRowsAndFootersOnlyWithAnAnimal) {
  feed(11, "Corn", 88);
  feed(12, "Hay", 90);
  problem::sampleFeedMat[0][0] = 11.0;
  // Before an animal: rows for the library, blank amount and percent footers; a price makes a
  // cost all the same.
  r.finishSetup(false);
  ASSERT_EQ(problem::sampleRation.size(), 2u);
  EXPECT_EQ(problem::sampleRation[1],
            (ArrayRow{12.0, rt::PadR("Hay", 35), kBlank, kBlank, kBlank}));
  problem::sampleRation[0][2] = n("2.000");
  problem::sampleRation[0][4] = n("10.00");
  r.finishSetup(false);
  EXPECT_EQ(r.grid().amountFooter, kBlank);
  EXPECT_EQ(r.grid().percentFooter, kBlank);
  EXPECT_EQ(r.grid().priceFooter, n("22.73"));  // 2 kg DM of an 88 % feed at 10 a kg as fed
  // With an animal the footers come from the rows, 0 written as a number.
  r.finishSetup(true);
  EXPECT_EQ(r.grid().amountFooter, n("2.000"));
  EXPECT_EQ(r.grid().percentFooter, n("0.00"));
  // The same feed added twice: two rows of the same code.
  feed(12, "Hay", 90);
  r.finishSetup(true);
  ASSERT_EQ(problem::sampleRation.size(), 3u);
  EXPECT_EQ(problem::sampleRation[2][0], problem::sampleRation[1][0]);
}

TEST_F(SampleRationTest, WorkedTotalsSharesAndAmounts) {
  feed(1, "A", 90);
  feed(2, "B", 90);
  r.finishSetup(true);
  type(1, kRationAmount, "10");
  type(2, kRationAmount, "5.5");
  EXPECT_EQ(r.grid().amountFooter, n("15.500"));
  ASSERT_TRUE(r.computePercentages());
  EXPECT_EQ(cell(1, kRationPercent), n("64.52"));
  EXPECT_EQ(cell(2, kRationPercent), n("35.48"));
  EXPECT_EQ(r.grid().percentFooter, n("100.00"));
  EXPECT_EQ(r.grid().amountFooter, n("15.500"));

  // 60 / 40 spread over a total of 20.
  type(1, kRationPercent, "60");
  type(2, kRationPercent, "40");
  ASSERT_TRUE(r.spreadTotal(20));
  EXPECT_EQ(cell(1, kRationAmount), n("12.000"));
  EXPECT_EQ(cell(2, kRationAmount), n("8.000"));
  EXPECT_EQ(r.grid().amountFooter, n("20.000"));

  // 60 / 39.99 is no whole ration: footer and amounts stay as they were.
  type(2, kRationPercent, "39.99");
  EXPECT_FALSE(r.spreadTotal(25));
  EXPECT_EQ(prompter.messages().back(), kCompleteHundredText);
  EXPECT_EQ(prompter.shown().back().caption, "Warning...");
  EXPECT_EQ(r.grid().amountFooter, n("20.000"));
  EXPECT_EQ(cell(1, kRationAmount), n("12.000"));
  // "% of DMI" reads the footer.
  type(2, kRationPercent, "40");
  ASSERT_TRUE(r.computeAmountsFromPercentages());
  EXPECT_EQ(cell(2, kRationAmount), n("8.000"));
}

TEST_F(SampleRationTest, NoTotalIsWarnedAndChangesNothing) {
  feed(1, "A", 90);
  r.finishSetup(true);
  EXPECT_EQ(r.grid().amountFooter, n("0.000"));  // the rebuild writes a 0 total as a number
  type(1, kRationPercent, "100");
  for (bool percentages : {true, false}) {
    EXPECT_FALSE(percentages ? r.computePercentages() : r.computeAmountsFromPercentages());
    EXPECT_EQ(prompter.messages().back(), kFirstEnterAmountsText);
  }
  EXPECT_FALSE(r.spreadTotal(-5));
  EXPECT_EQ(cell(1, kRationAmount), kBlank);
  EXPECT_EQ(r.grid().amountFooter, n("0.000"));
}

TEST_F(SampleRationTest, BaseSwitchConvertsByTheLibrarysDryMatter) {
  feed(1, "Corn", 88);
  r.finishSetup(true);
  type(1, kRationAmount, "11");
  ASSERT_TRUE(r.setBase(false));
  EXPECT_EQ(cell(1, kRationAmount), n("12.500"));
  EXPECT_EQ(r.grid().amountFooter, n("12.500"));
  EXPECT_EQ(cell(1, kRationPercent), n("100.00"));
  EXPECT_FALSE(r.setBase(false));  // already as fed: nothing
  ASSERT_TRUE(r.setBase(true));
  EXPECT_EQ(cell(1, kRationAmount), n("11.000"));
  EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(SampleRationTest, DryMatterIsTakenByTheFieldsName) {
  // A library with a field added before DM (the matrix editor's nutrient save): the dry matter
  // is still the DM field, not the sixth value.
  problem::sampleFeedMatFields = {"CODE", "FEEDNAME", "CATEGORY", "ENEQCLASS", "FORAGEDESC",
                                "EXTRA", "DM"};
  problem::sampleFeedMat.push_back({1.0, std::string("Corn"), std::string(), std::string(),
                                 std::string(), 55.0, 50.0});
  r.finishSetup(true);
  type(1, kRationAmount, "10");
  r.setBase(false);
  EXPECT_EQ(cell(1, kRationAmount), n("20.000"));
  // A library without DM: no dry matter, the amount as fed becomes 0.
  problem::sampleFeedMatFields[6] = "DRYMAT";
  r.setBase(true);
  EXPECT_EQ(cell(1, kRationAmount), n("0.000"));
}

TEST_F(SampleRationTest, BaseSwitchWithoutAmountsOrRows) {
  // An empty ration: nothing happens, nothing is said.
  EXPECT_TRUE(r.setBase(false));
  EXPECT_EQ(r.grid().amountFooter, kBlank);
  EXPECT_TRUE(prompter.messages().empty());
  // Rows without amounts: 0.000 everywhere, then the percentages' warning.
  feed(1, "A", 90);
  feed(2, "B", 80);
  r.finishSetup(true);
  r.setBase(true);
  EXPECT_EQ(cell(1, kRationAmount), n("0.000"));
  EXPECT_EQ(cell(2, kRationAmount), n("0.000"));
  EXPECT_EQ(r.grid().amountFooter, n("0.000"));
  EXPECT_EQ(prompter.messages(), std::vector<std::string>{kFirstEnterAmountsText});
}

TEST_F(SampleRationTest, CostFollowsAmountsPricesAndBase) {
  feed(1, "A", 50);
  feed(2, "B", 50);
  r.dryMatterBasis = false;
  r.finishSetup(true);
  // 2 and 3 kg as fed at 20 and 10: 70.00.
  type(1, kRationAmount, "2");
  type(2, kRationAmount, "3");
  type(1, kRationPrice, "20");
  EXPECT_EQ(r.grid().priceFooter, n("40.00"));
  type(2, kRationPrice, "10");
  EXPECT_EQ(r.grid().priceFooter, n("70.00"));
  // An amount typed after the prices counts at once.
  type(1, kRationAmount, "4");
  EXPECT_EQ(r.grid().priceFooter, n("110.00"));
  type(1, kRationAmount, "2");
  // The same ration on the dry-matter base (50 % DM: 1 and 1.5 kg): 70.00 as well.
  r.setBase(true);
  EXPECT_EQ(cell(1, kRationAmount), n("1.000"));
  EXPECT_EQ(cell(2, kRationAmount), n("1.500"));
  EXPECT_EQ(r.grid().priceFooter, n("70.00"));
  // A price cut from a row, and an amount without a price, add nothing.
  type(2, kRationPrice, "");
  EXPECT_EQ(r.grid().priceFooter, n("40.00"));
  // The spread of a new total changes the cost with the amounts.
  type(1, kRationPercent, "50");
  type(2, kRationPercent, "50");
  ASSERT_TRUE(r.spreadTotal(5));
  EXPECT_EQ(r.grid().priceFooter, n("100.00"));
}

TEST_F(SampleRationTest, DeletingFeedsKeepsBothArraysInStep) {
  for (double code : {1.0, 2.0, 3.0}) feed(code, "F", 90);
  r.finishSetup(true);
  type(1, kRationAmount, "1");
  type(2, kRationAmount, "2");
  type(3, kRationAmount, "3");
  type(1, kRationPrice, "10");
  // The middle row: the later rows move up in both arrays; totals, shares and cost follow.
  ASSERT_TRUE(r.deleteFeed(2));
  ASSERT_EQ(problem::sampleRation.size(), 2u);
  ASSERT_EQ(problem::sampleFeedMat.size(), 2u);
  EXPECT_EQ(problem::sampleRation[1][0], ArrayValue(3.0));
  EXPECT_EQ(problem::sampleFeedMat[1][0], ArrayValue(3.0));
  EXPECT_EQ(r.grid().amountFooter, n("4.000"));
  EXPECT_EQ(cell(2, kRationPercent), n("75.00"));
  // The last row.
  ASSERT_TRUE(r.deleteFeed(2));
  EXPECT_EQ(problem::sampleFeedMat.size(), 1u);
  EXPECT_EQ(r.grid().amountFooter, n("1.000"));
  EXPECT_EQ(r.grid().priceFooter, n("11.11"));
  // The only row: an empty ration and blank footers, without a word (there is nothing the
  // user has to enter first: the ration is what the deletion leaves).
  const std::size_t messages = prompter.messages().size();
  ASSERT_TRUE(r.deleteFeed(1));
  EXPECT_TRUE(problem::sampleRation.empty());
  EXPECT_TRUE(problem::sampleFeedMat.empty());
  EXPECT_EQ(r.grid().amountFooter, kBlank);
  EXPECT_EQ(r.grid().percentFooter, kBlank);
  EXPECT_EQ(r.grid().priceFooter, kBlank);
  EXPECT_EQ(prompter.messages().size(), messages);
  EXPECT_FALSE(r.deleteFeed(1));
  EXPECT_EQ(prompter.messages().size(), messages);
}

}  // namespace
}  // namespace vexa::nrc2001
