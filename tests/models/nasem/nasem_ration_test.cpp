// The ration of the NASEM evaluation window without a window: totals and the window's totals
// by basis, conversions, percentages on either basis with their fallbacks, the intake applied
// at an evaluation and the model inputs made from the rows.
#include <gtest/gtest.h>

#include "common/turkish_text.h"
#include "models/nasem/nasem_ration.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "problem/sample_library.h"

namespace vexa::nasem {
namespace {

using entry::kRationAmount;
using entry::kRationPercent;
const std::string kBlank(11, ' ');

std::string n(const char* text) { return rt::PadL(text, 11); }

class NasemRationTest : public ::testing::Test {
 protected:
  void SetUp() override { clear(); }
  void TearDown() override { clear(); }
  static void clear() {
    problem::sampleRation.clear();
    problem::sampleFeedMat.clear();
    problem::sampleAnimalDefined = false;
  }
  // A library row as the picker appends it: UID, FD_INDEX, FD_NAME, category, type, conc,
  // price, FD_DM.
  static void feed(double index, const char* name, double dm) {
    problem::sampleFeedMat.push_back({std::string("U"), index, std::string(name), std::string("C"),
                                   std::string("T"), 0.0, 0.0, dm});
  }
  void amounts(std::initializer_list<const char*> texts) {
    long r = 1;
    for (const char* t : texts) {
      ration.grid().setText(r, kRationAmount, ration.typed(r, kRationAmount, t));
      ++r;
    }
    ration.stored(kRationAmount);
  }

  ScriptedPrompter prompter;
  NasemRation ration;
};

TEST_F(NasemRationTest, AmountTotalReachesTheWindowByBasis) {
  feed(1, "A", 50);
  feed(2, "B", 90);
  ration.finishSetup();
  amounts({"10.000", "5,5"});
  EXPECT_EQ(ration.grid().amountFooter, n("15.500"));
  EXPECT_EQ(ration.totalDmiEdit, n("15.500"));
  EXPECT_EQ(ration.totalDryMatter, 15.5);
  EXPECT_EQ(ration.totalAsFed, 0);
  ration.dryMatterBasis = false;
  ration.totalDmiEdit = "kept";
  ration.stored(kRationAmount);
  EXPECT_EQ(ration.totalAsFed, 15.5);
  EXPECT_EQ(ration.totalDryMatter, 0);
  EXPECT_EQ(ration.totalDmiEdit, "kept");
  // The last feed deleted: a blank footer and 0.000 handed to the window.
  ration.dryMatterBasis = true;
  ration.grid().deleteRow(2);
  ration.grid().deleteRow(1);
  ration.recalculateFooters();
  EXPECT_EQ(ration.grid().amountFooter, kBlank);
  EXPECT_EQ(ration.totalDmiEdit, n("0.000"));
}

TEST_F(NasemRationTest, FootersOnlyWithADescribedAnimal) {
  feed(1, "A", 50);
  ration.finishSetup();
  ration.grid().setText(1, kRationAmount, n("3.000"));
  ration.finishSetup();
  EXPECT_EQ(ration.grid().amountFooter, kBlank);
  EXPECT_EQ(ration.intake, IntakeChoice::None);
  problem::sampleAnimalDefined = true;
  ration.finishSetup();
  EXPECT_EQ(ration.grid().amountFooter, n("3.000"));
  EXPECT_EQ(ration.grid().percentFooter, n("0.00"));
  EXPECT_EQ(ration.intake, IntakeChoice::UserSpecified);
  EXPECT_EQ(ration.totalDryMatter, 3);
}

TEST_F(NasemRationTest, AsFedSharesAndTheirFallbacks) {
  for (double i : {1, 2, 3}) feed(i, "F", 50);
  ration.finishSetup();
  ration.dryMatterBasis = false;
  amounts({"1", "1", "1"});
  ASSERT_TRUE(ration.computeAsFedPercentages());
  EXPECT_EQ(ration.grid().text(1, kRationPercent), n("33.33"));
  EXPECT_EQ(ration.grid().percentFooter, n("100.00"));
  EXPECT_TRUE(ration.rowsChanged);
  // No amount footer: the as-fed total comes from the dry matter and its percentage.
  ration.grid().amountFooter = kBlank;
  ration.totalDryMatter = 1.5;
  ration.dryMatterPercent = 50;
  ASSERT_TRUE(ration.computeAsFedPercentages());
  EXPECT_EQ(ration.grid().text(1, kRationPercent), n("33.33"));
  // Without a dry-matter percentage there is no such total: only totalAsFed may serve.
  ration.dryMatterPercent = 0;
  ration.totalAsFed = 0;
  EXPECT_FALSE(ration.computeAsFedPercentages());
  EXPECT_EQ(prompter.messages().back(), "First enter the feed amounts...");
  ration.totalAsFed = 6;
  ASSERT_TRUE(ration.computeAsFedPercentages());
  EXPECT_EQ(ration.grid().text(1, kRationPercent), n("16.67"));
}

TEST_F(NasemRationTest, ConversionsSetTheWindowTotals) {
  feed(1, "Wet", 50);
  feed(2, "Dry", 90);
  ration.finishSetup();
  amounts({"5", "9"});  // dry matter
  ASSERT_TRUE(ration.setBasis(false));
  EXPECT_EQ(ration.grid().text(1, kRationAmount), n("10.000"));
  EXPECT_EQ(ration.totalAsFed, 20);
  EXPECT_FLOAT_EQ(ration.dryMatterPercent, 70);
  EXPECT_EQ(ration.grid().text(2, kRationPercent), n("50.00"));
  EXPECT_FALSE(ration.setBasis(false));  // the basis that is on: nothing
  ASSERT_TRUE(ration.setBasis(true));
  EXPECT_EQ(ration.totalDryMatter, 14);
  EXPECT_EQ(ration.grid().text(1, kRationPercent), n("35.71"));
}

TEST_F(NasemRationTest, TheEstimateIsAppliedOnTheDryMatterBasis) {
  feed(1, "Wet", 50);
  feed(2, "Dry", 90);
  problem::sampleAnimalDefined = true;
  ration.finishSetup();
  ration.dryMatterBasis = false;
  amounts({"10", "10"});
  ration.animalIntakeEdit = "21.300";
  ration.intake = IntakeChoice::AnimalEstimate;
  ASSERT_TRUE(ration.applyIntakeChoice());
  EXPECT_TRUE(ration.dryMatterBasis);
  EXPECT_EQ(ration.grid().amountFooter, n("21.300"));
  EXPECT_EQ(ration.totalDryMatter, 21.3);
  // 5 and 9 kg of dry matter scaled to 21.3 by their shares of 35.71 and 64.29 %.
  EXPECT_EQ(ration.grid().text(1, kRationAmount), n("7.606"));
  EXPECT_EQ(ration.grid().text(2, kRationAmount), n("13.694"));
  const auto in = ration.computeModelInputs();
  ASSERT_TRUE(in.has_value());
  EXPECT_EQ(in->totalDryMatter, 21.3);
}

TEST_F(NasemRationTest, TheTypedTotalEqualToTheFooterChangesNothing) {
  feed(1, "A", 50);
  problem::sampleAnimalDefined = true;
  ration.finishSetup();
  amounts({"12"});
  ration.intake = IntakeChoice::UserSpecified;
  ASSERT_TRUE(ration.applyIntakeChoice());
  EXPECT_EQ(ration.grid().text(1, kRationAmount), n("12.000"));
  // A typed total after the amounts were edited: the shares follow the amounts first, and the
  // total is spread by them.
  ration.totalDmiEdit = "15";
  ASSERT_TRUE(ration.applyIntakeChoice());
  EXPECT_EQ(ration.grid().text(1, kRationPercent), n("100.00"));
  EXPECT_EQ(ration.grid().text(1, kRationAmount), n("15.000"));
  // Percentages typed after the amounts, not adding up to 100: the total is refused.
  ration.grid().setText(1, kRationPercent, ration.typed(1, kRationPercent, "60"));
  ration.stored(kRationPercent);
  ration.totalDmiEdit = "18";
  EXPECT_FALSE(ration.applyIntakeChoice());
  EXPECT_EQ(prompter.messages().back(), "Complete the % feed ingredient input total to 100...");
  EXPECT_EQ(ration.grid().text(1, kRationAmount), n("15.000"));
}

TEST_F(NasemRationTest, ModelInputsOnTheAsFedBasis) {
  feed(1, "Wet", 50);
  feed(2, "Dry", 90);
  ration.finishSetup();
  ration.dryMatterBasis = false;
  amounts({"10", "10"});
  ration.grid().setText(1, entry::kRationPrice, n("0.25"));
  const auto in = ration.computeModelInputs();
  ASSERT_TRUE(in.has_value());
  EXPECT_EQ(in->dryMatterAmounts, (std::vector<double>{5, 9}));
  EXPECT_EQ(in->totalDryMatter, 14);
  EXPECT_NEAR(in->dryMatterShares[0], 35.714285714, 1e-8);
  EXPECT_NEAR(in->dryMatterShares[1], 64.285714285, 1e-8);
  EXPECT_EQ(in->feedPrices, (std::vector<double>{0.25, 0}));
  EXPECT_EQ(in->sampleLibraryRows.size(), 2u);
  EXPECT_EQ(ration.grid().amountFooter, n("20.000"));  // the as-fed footer stays
}

TEST_F(NasemRationTest, ModelInputsOnTheDryMatterBasisAreTheAmountsOnScreen) {
  feed(1, "A", 50);
  feed(2, "B", 90);
  ration.finishSetup();
  amounts({"6", "2"});
  // Percentages never set: the shares come from the amounts.
  auto in = ration.computeModelInputs();
  ASSERT_TRUE(in.has_value());
  EXPECT_EQ(in->dryMatterShares, (std::vector<double>{75, 25}));
  EXPECT_EQ(in->totalDryMatter, 8);
  // Percentages of 100 that the amounts do not follow: the amounts on screen are evaluated,
  // not a ration re-spread by the percent column.
  ration.grid().setText(1, kRationPercent, n("70.00"));
  ration.grid().setText(2, kRationPercent, n("30.00"));
  in = ration.computeModelInputs();
  EXPECT_EQ(in->dryMatterAmounts, (std::vector<double>{6, 2}));
  EXPECT_EQ(in->dryMatterShares, (std::vector<double>{75, 25}));
  EXPECT_EQ(in->totalDryMatter, 8);
}

TEST_F(NasemRationTest, NoDryMatterGivesNoInputs) {
  feed(1, "A", 0);
  ration.finishSetup();
  ration.dryMatterBasis = false;
  amounts({"10"});
  EXPECT_FALSE(ration.computeModelInputs().has_value());
  EXPECT_EQ(prompter.messages().back(), noDryMatterText(false));
  EXPECT_NE(prompter.messages().back().find("as-fed basis"), std::string::npos);
  // On the dry-matter basis the message names that basis, not the as-fed one.
  ration.dryMatterBasis = true;
  amounts({"0"});
  ration.totalDryMatter = 0;
  EXPECT_FALSE(ration.computeModelInputs().has_value());
  EXPECT_EQ(prompter.messages().back(), noDryMatterText(true));
  EXPECT_EQ(prompter.messages().back().find("as-fed"), std::string::npos);
  EXPECT_NE(prompter.messages().back().find("dry-matter amounts"), std::string::npos);
}

TEST_F(NasemRationTest, SetToHundredNeedsAnAnimalAndFeeds) {
  ration.hundredPercentClicked();
  EXPECT_EQ(prompter.messages().back(), kNoAnimalText);
  problem::sampleAnimalDefined = true;
  ration.dmiClicked();
  EXPECT_EQ(prompter.messages().back(), kNoFeedText);
  feed(1, "A", 50);
  feed(2, "B", 50);
  ration.finishSetup();
  amounts({"10", "30"});
  ration.hundredPercentClicked();
  EXPECT_EQ(ration.grid().text(1, kRationPercent), n("25.00"));
  EXPECT_EQ(ration.grid().percentFooter, n("100.00"));
}

TEST_F(NasemRationTest, ATypedTotalIntakeRescalesTheAmounts) {
  feed(1, "Wet", 50);
  feed(2, "Dry", 90);
  ration.finishSetup();
  // Without an animal the total is refused with the warning, the grid unchanged.
  EXPECT_FALSE(ration.changeTotalDmi("12,5"));
  EXPECT_EQ(prompter.messages().back(), kNoAnimalText);
  problem::sampleAnimalDefined = true;
  ration.dryMatterBasis = false;
  amounts({"10", "10"});  // as fed: 5 and 9 kg of dry matter
  ASSERT_TRUE(ration.computeAsFedPercentages());
  ASSERT_TRUE(ration.changeTotalDmi(filterSignedNumber("12,5")));
  EXPECT_EQ(ration.totalDmiEdit, n("12.500"));
  EXPECT_TRUE(ration.dryMatterBasis);  // the grid went over to dry matter first
  EXPECT_EQ(ration.grid().amountFooter, n("12.500"));
  // The dry-matter shares 35.71 and 64.29 % of 12.5 kg.
  EXPECT_EQ(ration.grid().text(1, kRationAmount), n("4.464"));
  EXPECT_EQ(ration.grid().text(2, kRationAmount), n("8.036"));
  problem::sampleFeedMat.clear();
  EXPECT_FALSE(ration.changeTotalDmi("10"));
  EXPECT_EQ(prompter.messages().back(), "Feed ingredients selection not made...");
}

TEST_F(NasemRationTest, EstimatesGoOutOfDate) {
  ration.animalIntakeEdit = "21.300";
  ration.animalFiberIntakeEdit = "20.100";
  ration.intake = IntakeChoice::AnimalFiberEstimate;
  ration.estimatesOutOfDate();
  EXPECT_TRUE(ration.animalIntakeEdit.empty());
  EXPECT_TRUE(ration.animalFiberIntakeEdit.empty());
  EXPECT_EQ(ration.intake, IntakeChoice::UserSpecified);
}

TEST(NasemRationTyping, TheTypingFilterKeepsANumberAndItsSign) {
  // The program's one filter of signed number typing: a comma becomes the point as typed.
  EXPECT_EQ(filterSignedNumber("12a,5"), "12.5");
  EXPECT_EQ(filterSignedNumber("-3x"), "-3");
}

}  // namespace
}  // namespace vexa::nasem
