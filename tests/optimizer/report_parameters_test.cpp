/*
 * Tests the report-parameter dialog model. A ReportParameterEntry is built from an ActiveProblem
 * and AppSettings, its fields are edited as a user would edit them, and then ok() or cancel()
 * decides what reaches the problem's parameterItems and parametersChanged flag. The tests also
 * cover newProblemParameters, and enterReportParameters, which shows the entry through the
 * ScriptedPrompter's queued modal handlers unless an asker has been installed.
 */
#include "optimizer/report_parameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/settings_store.h"
#include "platform/prompt/scripted_prompter.h"
#include "problem/active_problem.h"

namespace vexa::optimizer {
namespace {

class ReportParamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // As the tests read them, item 1 is the animal count, item 2 the currency and item 3 the
    // weight unit.
    problem_.parameterItems = {"G", "25.000", "TL", "Kg", "", "", "1", "1"};
    problem_.parametersChanged = false;
  }
  problem::ActiveProblem problem_;
  AppSettings settings_;
};

// The currency shown comes from the settings, not from the problem's item 2, and pressing OK
// without editing writes nothing back.
TEST_F(ReportParamsTest, OpensFromTheProblemAndTheSettings) {
  settings_.currencyUnit = "EUR";
  ReportParameterEntry e(problem_, settings_);
  EXPECT_EQ(e.animals, "25.000");
  EXPECT_EQ(e.currency, "EUR");
  EXPECT_EQ(e.weightUnit, "Kg");
  EXPECT_TRUE(e.percent);
  EXPECT_FALSE(e.summary);
  EXPECT_EQ(e.capacity, "----Kg/Kg----");
  // OK without typing: the record has EUR, the problem keeps TL.
  auto p = e.ok();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->currencyTrimmed, "EUR");
  EXPECT_EQ(p->mixingModeValue, 100.0);
  EXPECT_TRUE(p->percentMode());
  EXPECT_EQ(p->reportKind, kDetailReport);
  EXPECT_EQ(problem_.parameterItems[2], "TL");
}

// The mixer capacity of the settings becomes the capacity list's current entry, in the list's
// order when the list lacks it; a setting that is no whole number of kilograms leaves the
// placeholder.
TEST_F(ReportParamsTest, TheCapacityListStartsOnTheCapacityOfTheSettings) {
  struct Case {
    const char* setting;
    const char* current;
    std::size_t entries;
  };
  ScriptedPrompter prompter;  // the placeholder's OK says that no capacity is chosen
  // A whole-kilogram setting missing from the list is inserted, giving 12 entries; for example
  // "4500.00" becomes " 4500", padded to five characters. Fractional, non-numeric, zero or empty
  // settings keep the placeholder and the 11 standard entries.
  const Case cases[] = {
      {"", "----Kg/Kg----", 11},   {"5000.00", " 5000", 11}, {"10000.00", "10000", 11},
      {"4500.00", " 4500", 12},    {"12345.00", "12345", 12}, {"2500.50", "----Kg/Kg----", 11},
      {"abc", "----Kg/Kg----", 11}, {"0.00", "----Kg/Kg----", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    settings_.mixerCapacity = c.setting;
    ReportParameterEntry e(problem_, settings_);
    EXPECT_EQ(e.capacity, c.current);
    EXPECT_EQ(e.capacities.size(), c.entries);
    // Sorting is checked from the second entry on, so the leading entry never goes through
    // std::stod.
    EXPECT_TRUE(std::is_sorted(e.capacities.begin() + 1, e.capacities.end(),
                               [](const std::string& a, const std::string& b) { return std::stod(a) < std::stod(b); }));
    EXPECT_TRUE(e.percent);
    e.percent = false;
    const auto p = e.ok();
    // A current entry starting with '-' is the placeholder, and in mixer mode ok() then yields
    // nothing. Otherwise the mixing value is the parsed entry, for example " 4500" gives 4500.0.
    EXPECT_EQ(p.has_value(), c.current[0] != '-');
    if (p) EXPECT_EQ(p->mixingModeValue, std::stod(c.current));
  }
}

TEST_F(ReportParamsTest, TypedValuesGoIntoTheProblem) {
  const std::string weightBefore = problem_.parameterItems.at(3);
  ReportParameterEntry e(problem_, settings_);
  // The comma is read as a decimal point and the count is written with three decimals.
  // animalsLeft() then right-aligns it to eleven characters.
  e.animals = "12,5";
  e.edited();
  e.animalsLeft();
  EXPECT_EQ(e.animals, "     12.500");
  e.weightUnit = " lb ";
  e.summary = true;
  auto p = e.ok();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->animalCountTrimmed, "12.500");
  EXPECT_EQ(p->weightUnitTrimmed, "lb");
  EXPECT_EQ(p->reportKind, kSummaryReport);
  EXPECT_EQ(problem_.parameterItems[1], "12.500");
  // The weight unit is the report's: the unit the problem's prices were typed in stays.
  EXPECT_EQ(problem_.parameterItems[3], weightBefore);
  EXPECT_TRUE(problem_.parametersChanged);
}

TEST_F(ReportParamsTest, MixerModeNeedsACapacity) {
  ReportParameterEntry e(problem_, settings_);
  e.percent = false;
  ScriptedPrompter prompter;
  // The placeholder capacity makes ok() fail and shows exactly one warning.
  EXPECT_FALSE(e.ok());  // the placeholder entry: the dialog stays open, saying why
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.shown()[0].caption, "Warning...");
  EXPECT_EQ(prompter.shown()[0].text, kNoMixerCapacity);
  e.capacity = mixerCapacityEntries()[5];
  auto p = e.ok();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->mixingModeValue, 5000.0);
  EXPECT_FALSE(p->percentMode());
  e.capacity = mixerCapacityEntries()[10];
  EXPECT_EQ(e.ok()->mixingModeValue, 10000.0);
  EXPECT_EQ(mixerCapacityEntries().size(), 11u);
  // Only the failed ok() showed a message, so the later successful ones prompted nothing.
  EXPECT_EQ(prompter.shown().size(), 1u);
}

TEST_F(ReportParamsTest, CancelKeepsAChangeMadeBeforeTheDialog) {
  // cancel() must not clear a flag that was already set when the entry opened.
  problem_.parametersChanged = true;  // changed before the dialog opened
  ReportParameterEntry e(problem_, settings_);
  e.cancel();
  EXPECT_TRUE(problem_.parametersChanged);

  problem_.parametersChanged = false;
  ReportParameterEntry typed(problem_, settings_);
  typed.animals = "40";
  typed.edited();
  // A typed count is dropped on cancel, so the problem keeps "25.000" and stays unchanged.
  typed.cancel();
  EXPECT_FALSE(problem_.parametersChanged);
  EXPECT_EQ(problem_.parameterItems[1], "25.000");
}

TEST_F(ReportParamsTest, NewProblemCountsOneAnimalNotTheMixerCapacity) {
  settings_.mixerCapacity = "5000.00";
  // A new problem counts 1.000 animals even though the settings hold a 5000 kg mixer.
  auto items = newProblemParameters(settings_, 1);
  ASSERT_EQ(items.size(), 8u);
  EXPECT_EQ(items[1], "1.000");
  EXPECT_EQ(items[2], "TL");
  EXPECT_EQ(items[3], "Kg");
  EXPECT_EQ(items[7], "1");
  settings_.currencyUnit = "EUR";
  EXPECT_EQ(newProblemParameters(settings_, 2)[2], "EUR");
}

TEST(ReportParamsAsk, WithoutAWindowTheEntryIsShownThroughThePrompter) {
  problem::activeProblem().parameterItems = {"G", "10.000", "TL", "Kg"};
  problem::activeProblem().parametersChanged = false;
  ScriptedPrompter prompter;
  // The first queued handler plays the dialog by choosing a 2000 kg mixer and returning 1 for OK.
  // The second returns 0, so the next call yields nothing.
  prompter.modal([](ModalDialog& d) {
    EXPECT_EQ(d.dialogName(), "GROUPPARAMENTRY_WIN");
    auto& e = dynamic_cast<ReportParameterEntry&>(d);
    e.percent = false;
    e.capacity = " 2000";
    return 1;
  });
  prompter.modal([](ModalDialog&) { return 0; });
  auto p = enterReportParameters();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->mixingModeValue, 2000.0);
  EXPECT_EQ(p->animalCountTrimmed, "10.000");
  EXPECT_FALSE(enterReportParameters());

  // An installed asker replaces the dialog. Setting it back to nullptr restores the prompter path
  // for later tests, since activeProblem() is shared state.
  setReportParameterAsker([] { return std::optional<ReportParameters>(ReportParameters{}); });
  EXPECT_TRUE(enterReportParameters());
  setReportParameterAsker(nullptr);
}

}  // namespace
}  // namespace vexa::optimizer
