// "% Group Entry": the group amount as a share of the dry-matter intake.
#include <gtest/gtest.h>

#include "entry/group_dmi.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::entry {
namespace {

using problem::activeProblem;
namespace nutrientCell = problem::nutrientCell;

class GroupDmi : public ::testing::Test {
 protected:
  void SetUp() override { activeProblem() = {}; }
  void TearDown() override { activeProblem() = {}; }
  // A "DMI" row with the given fixed value and limits (blank when 0).
  void dmiRow(double fixed, double upper = 0, double lower = 0) {
    problem::Row row(nutrientCell::READ_CELLS, std::string(11, ' '));
    row[nutrientCell::NAME] = rt::PadR("DMI", 15);
    if (fixed) row[nutrientCell::FIXED] = rt::Str(fixed, 11, 3);
    if (upper) row[nutrientCell::UPPER] = rt::Str(upper, 11, 3);
    if (lower) row[nutrientCell::LOWER] = rt::Str(lower, 11, 3);
    activeProblem().nutrientNames = {"DM", "DMI"};
    activeProblem().nutrientEntry = {problem::Row(nutrientCell::READ_CELLS, std::string(11, ' ')), row};
  }
  ScriptedPrompter prompter;
};

TEST_F(GroupDmi, RatesChosenOrTypedGiveTheShareOfTheIntake) {
  dmiRow(18.5);
  GroupDmiEntry d(3);
  ASSERT_TRUE(d.finishSetup());
  EXPECT_EQ(d.topLabel(), "Dry Matter Requirement (kg):     18.5000");
  EXPECT_EQ(d.limitTypeColumn(), 3);
  EXPECT_FALSE(d.okEnabled);
  EXPECT_EQ(GroupDmiEntry::rates().size(), 15u);
  EXPECT_EQ(GroupDmiEntry::rates().front(), "10.00");
  d.rateChosen("25.00");
  EXPECT_EQ(d.amountText(), "      4.625");
  EXPECT_TRUE(d.okEnabled);
  d.rateTyped("12,5");
  d.rateLeft();
  EXPECT_EQ(rt::AllTrim(d.rateText), "12.50");
  EXPECT_EQ(d.amountText(), "      2.313");
  EXPECT_EQ(d.bottomLabel(), "Calculated value (kg/kg): 2.313");
  // Letters only keep OK off.
  d.rateTyped("abc");
  EXPECT_FALSE(d.okEnabled);
  d.rateTyped("0");
  d.rateLeft();
  EXPECT_EQ(d.amountText(), "      0.000");
}

// The intake is read as the safety margins read it: the fixed value, else the mean of the
// limits rounded to 3 decimals. After a 10 % margin on a fixed 20 kg the row holds 18.182 and
// 22.000: the intake is 20.091 and 25 % of it 5.023 kg, no longer 4.546 from the lower limit;
// limits of 18 and 22 give 5.000. A lone lower limit still counts.
TEST_F(GroupDmi, TheIntakeIsTheFixedValueElseTheMeanOfTheLimits) {
  struct Case {
    double fixed, upper, lower;
    const char* intake;
    const char* quarter;
  } cases[] = {
      {0, 22, 18.182, "    20.0910", "      5.023"},
      {0, 22, 18, "    20.0000", "      5.000"},
      {20, 22, 18.182, "    20.0000", "      5.000"},
      {0, 0, 18.182, "    18.1820", "      4.546"},
  };
  for (const Case& c : cases) {
    dmiRow(c.fixed, c.upper, c.lower);
    GroupDmiEntry d(3);
    ASSERT_TRUE(d.finishSetup());
    EXPECT_EQ(d.dmiText(), c.intake);
    d.rateChosen("25.00");
    EXPECT_EQ(d.amountText(), c.quarter) << c.intake;
  }
}

TEST_F(GroupDmi, TheCommandWritesTheChosenColumn) {
  dmiRow(18.5);
  // Started on the name column: "Fix" is on and the fixed amount is written.
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<GroupDmiEntry&>(m);
    EXPECT_EQ(d.limitTypeColumn(), 2);
    d.rateChosen("25.00");
    d.okClicked();
    return d.dialogResult;
  });
  auto w = percentGroupEntry(2, 1);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->column, 2);
  EXPECT_EQ(w->value, "      4.625");
  // Enter right after typing: the typed rate is taken before the dialog ends.
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<GroupDmiEntry&>(m);
    d.rateTyped("12,5");
    d.clickType(3);
    d.okClicked();
    return d.dialogResult;
  });
  w = percentGroupEntry(2, 4);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->column, 3);
  EXPECT_EQ(w->value, "      2.313");
}

TEST_F(GroupDmi, NothingIsWrittenWithoutTypeRateOrOk) {
  dmiRow(18.5);
  // Started on a solution column: no limit type is on.
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<GroupDmiEntry&>(m);
    d.rateChosen("25.00");
    d.okClicked();
    return d.dialogResult;
  });
  EXPECT_FALSE(percentGroupEntry(2, 6));
  // OK before any rate was taken.
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<GroupDmiEntry&>(m);
    d.okClicked();
    return d.dialogResult;
  });
  EXPECT_FALSE(percentGroupEntry(2, 2));
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<GroupDmiEntry&>(m);
    d.rateChosen("25.00");
    d.cancelClicked();
    return d.dialogResult;
  });
  EXPECT_FALSE(percentGroupEntry(2, 2));
  EXPECT_TRUE(prompter.exhausted());
}

TEST_F(GroupDmi, MissingRowsOrIntakeAreReported) {
  EXPECT_FALSE(percentGroupEntry(0, 2));
  activeProblem().nutrientNames = {"DM", "CP"};
  EXPECT_FALSE(percentGroupEntry(1, 2));
  // Only an upper limit: no intake value.
  dmiRow(0, 20);
  EXPECT_FALSE(percentGroupEntry(1, 2));
  const auto& shown = prompter.shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, "No groups added yet!");
  EXPECT_EQ(shown[1].caption, "Error...");
  EXPECT_EQ(shown[1].text, "Nutrient requirements not entered/calculated!");
  EXPECT_EQ(shown[2].caption, "Warning...");
  EXPECT_EQ(shown[2].text,
            "No DMI value...\n\nCreate a new nutrient requirement estimate or \n"
            "try after a solution that gives a reasonable DMI!");
}

}  // namespace
}  // namespace vexa::entry
