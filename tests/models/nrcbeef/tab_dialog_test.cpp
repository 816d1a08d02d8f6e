// The beef tab dialog as state: the faults it must not have, as tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/nrcbeef/model.h"
#include "models/nrcbeef/tab_dialog.h"
#include "models/nrcbeef/type_dialog.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "support/test_support.h"

namespace vexa::nrcbeef {
namespace {

using problem::activeProblem;

// Fixture that resets the shared active problem before and after each test and clears the animal
// type caption afterwards, because a dialog reads both globals when it is built and anything left
// over would refill the next test's dialog.
class BeefTabState : public ::testing::Test {
 protected:
  void SetUp() override { activeProblem() = problem::ActiveProblem{}; }
  void TearDown() override {
    activeProblem() = problem::ActiveProblem{};
    nrcbcAnimalType().clear();
  }
};

// Each row switches grazing on, types into one field, leaves it and checks the trimmed text left
// behind: "-12,4" becomes "-12.4", stray letters are dropped ("12a,5" gives "12.5", "12,5a" gives
// "12.50"), and an empty condition score falls back to "5".
TEST_F(BeefTabState, FieldsLeftKeepTheMinusAndTurnCommasIntoPoints) {
  nrcbcAnimalType() = "Young/Fattening";
  struct Case {
    const char* field;
    const char* typed;
    const char* left;
  };
  const Case cases[] = {
      {"ambientTemperatureEdit", "-5", "-5"},      {"previousMonthTemperatureEdit", "-12,4", "-12.4"}, {"windSpeedEdit", "-3", "-3"},
      {"ageEdit", "12a,5", "12.5"},       {"liveWeightEdit", "450", "450.0"},   {"grasslandAreaEdit", "12,5a", "12.50"},
      {"conditionScoreEdit", "", "5"},         {"rationEndfCombo", "15,5", "15.5"},    {"effectiveHairDepthCombo", "2,0", "2.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    BeefTabDialog d;
    // Grazing is switched on first so that pasture fields such as grasslandAreaEdit are live for
    // their row.
    d.buttonClicked("grazingRadio");
    d.editChanged(c.field, c.typed);
    d.editFocusChanged(c.field);
    EXPECT_EQ(rt::AllTrim(d.control(c.field).text), c.left);
  }
}

// OK is pressed without any field being left, yet every text must be read as leaving would read
// it, and nothing stored in the three remembered lists may keep a comma.
TEST_F(BeefTabState, OkReadsFieldsAsLeavingWouldAndRemembersNoComma) {
  nrcbcAnimalType() = "Young/Fattening";
  BeefTabDialog d;
  for (auto [field, typed] : {std::pair{"ageEdit", "12"}, {"liveWeightEdit", "300,5"}, {"adultWeightEdit", "550"},
                              {"desiredGainEdit", "1,2"}, {"ambientTemperatureEdit", "-5"}, {"nemCorrectionCombo", "95"}})
    d.editChanged(field, typed);  // OK pressed with Enter: no field was left
  ASSERT_TRUE(d.okClicked());
  // "300,5" was never left, yet OK stores "300.5".
  EXPECT_EQ(d.values().liveWeightEdit, "300.5");
  EXPECT_EQ(d.values().ambientTemperatureEdit, "-5");
  const problem::ActiveProblem& p = activeProblem();
  // Slot 5 of the animal entries holds the desired gain, slot 7 of the management entries the NEm
  // correction and slot 1 of the environment entries the ambient temperature.
  EXPECT_EQ(p.nrcBeefAnimalEntries[5], "1.2");
  EXPECT_EQ(p.nrcBeefManagementEntries[7], "95.0") << "a typed correction is remembered as its number";
  EXPECT_EQ(p.nrcBeefEnvironmentEntries[1], "-5");
  // Every entry of all three lists is checked, not just the typed ones.
  for (const auto* list : {&p.nrcBeefAnimalEntries, &p.nrcBeefManagementEntries, &p.nrcBeefEnvironmentEntries})
    for (const std::string& e : *list) EXPECT_EQ(e.find(','), std::string::npos) << e;
  // Refilled for the same type: the typed correction and the temperature come back.
  activeProblem().nrcBeefAnimalType = 1;
  // With nrcBeefAnimalType at 1, the number this test pairs with "Young/Fattening", a new dialog
  // refills from the lists OK just stored.
  BeefTabDialog again;
  EXPECT_EQ(rt::AllTrim(again.control("nemCorrectionCombo").text), "95.0");
  EXPECT_EQ(again.control("ambientTemperatureEdit").text, "-5");
}

// A desired gain typed with more decimals than the field shows is kept whole: left, read by OK,
// remembered, read by the model and shown again when the dialog opens for the same type.
TEST_F(BeefTabState, ADesiredGainTypedWithTwoDecimalsStaysAsTyped) {
  nrcbcAnimalType() = "Young/Fattening";
  // Both spellings run the whole chain: leaving the field, OK, the values, readBeefInput,
  // remembered slot 5 and a refilled dialog.
  for (const char* typed : {"1.37", "1,37"}) {
    SCOPED_TRACE(typed);
    // Each spelling starts from an empty problem, so the first pass's remembered gain cannot show
    // up in the second.
    activeProblem() = problem::ActiveProblem{};
    BeefTabDialog d;
    for (auto [field, text] : {std::pair{"ageEdit", "12"}, {"liveWeightEdit", "300"}, {"adultWeightEdit", "550"}})
      d.editChanged(field, text);
    d.editChanged("desiredGainEdit", typed);
    d.editFocusChanged("desiredGainEdit");
    EXPECT_EQ(rt::AllTrim(d.control("desiredGainEdit").text), "1.37");
    ASSERT_TRUE(d.okClicked());
    EXPECT_EQ(rt::AllTrim(d.values().desiredGainEdit), "1.37");
    // readBeefInput turns the dialog's values into model input; the gain must arrive as 1.37,
    // compared with float tolerance.
    EXPECT_FLOAT_EQ(readBeefInput(d.values()).desiredGain, 1.37f);
    EXPECT_EQ(rt::AllTrim(activeProblem().nrcBeefAnimalEntries[5]), "1.37");
    activeProblem().nrcBeefAnimalType = 1;
    BeefTabDialog again;
    EXPECT_EQ(rt::AllTrim(again.control("desiredGainEdit").text), "1.37");
  }
}

// The fields a growing animal needs, empty or 0: OK says which and what it takes, and shows the
// field's page, never a silent jump back to the first page.
TEST_F(BeefTabState, EmptyOrZeroRequiredFieldsAreRefusedWithTheirRange) {
  nrcbcAnimalType() = "Young/Fattening";
  struct Case {
    const char* field;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"adultWeightEdit", "", "Adult weight / End of fattening weight must lie between 200 and 1500 kg; it is empty."},
      {"adultWeightEdit", "0", "Adult weight / End of fattening weight must lie between 200 and 1500 kg; it is 0."},
      {"liveWeightEdit", "", "Live weight must lie between 20 and 1500 kg; it is empty."},
      {"liveWeightEdit", "0", "Live weight must lie between 20 and 1500 kg; it is 0."},
      {"ageEdit", "", "Age must lie between 1 and 300 months; it is empty."},
      {"ageEdit", "0", "Age must lie between 1 and 300 months; it is 0."},
      {"desiredGainEdit", "", "Desired LW gain must lie between 0 and 2 kg/day; it is empty."},
      {"nemCorrectionCombo", "", "NEm correction rate must lie between 50 and 150 %; it is empty."},
      {"nemCorrectionCombo", "0", "NEm correction rate must lie between 50 and 150 %; it is 0."},
  };
  // Each row starts with all five required fields valid and then spoils one, so exactly one
  // refusal is expected: focus goes to that field, its page shows, one message names the range and
  // the bad value, and the result stays 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " \"" + c.text + "\"");
    activeProblem() = problem::ActiveProblem{};
    ScriptedPrompter prompter;
    BeefTabDialog d;
    for (auto [field, typed] : {std::pair{"ageEdit", "12"}, {"liveWeightEdit", "300"}, {"adultWeightEdit", "550"},
                                {"desiredGainEdit", "1.2"}, {"nemCorrectionCombo", "95"}})
      d.editChanged(field, typed);
    d.editChanged(c.field, c.text);
    // Page 3 is set before OK so the move to the field's own page can be seen.
    d.page = 3;
    EXPECT_FALSE(d.okClicked());
    EXPECT_EQ(d.takeFocusRequest(), c.field);
    EXPECT_EQ(d.page, BeefTabDialog::pageOf(c.field));
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages().back(), c.message);
    EXPECT_EQ(d.result(), 0);
  }
}

// The remembered animal list has two entries, the environment list one and the lactation list one;
// every field past a list's end must take its default instead of reading beyond it.
TEST_F(BeefTabState, AShortRememberedListReadsNothingPastItsEnd) {
  nrcbcAnimalType() = "Dry Cow";
  // 3 is the number the other tests pair with "Dry Cow", so these lists belong to the type being
  // opened.
  activeProblem().nrcBeefAnimalType = 3;
  activeProblem().nrcBeefAnimalEntries = {"48", "2"};
  activeProblem().nrcBeefEnvironmentEntries = {"4"};
  activeProblem().nrcBeefLactationEntries = {"200"};
  BeefTabDialog d;
  EXPECT_EQ(d.control("ageEdit").text, "48");
  // Item 4 of sexCombo is shown for a dry cow even though slot 1 was kept as "2".
  EXPECT_EQ(d.control("sexCombo").item, 4) << "a dry cow's gender is her own, whatever was kept";
  EXPECT_EQ(d.control("conditionScoreEdit").text, "5") << "past the end: the default";
  EXPECT_TRUE(d.control("pureBreedRadio").checked);
  EXPECT_EQ(d.control("windSpeedEdit").text, "4");
  // The ambient temperature lies past the one-entry environment list, so it shows its default
  // "20", as the calving interval shows "12".
  EXPECT_EQ(d.control("ambientTemperatureEdit").text, "20");
  EXPECT_EQ(d.control("pregnancyDurationEdit").text, "200");
  EXPECT_EQ(d.control("calvingIntervalEdit").text, "12");
  // Another type ignores them.
  nrcbcAnimalType() = "Breeding Heifer";
  // Once the caption changes to "Breeding Heifer", the remembered number no longer matches and the
  // age stays empty.
  BeefTabDialog heifer;
  EXPECT_TRUE(heifer.control("ageEdit").text.empty());
}

// The gender list: chosen by the user for a growing or fattening animal, and every other
// type's own gender, shown disabled (a breeding heifer is no "Bull"), also over a remembered
// entry of the same type.
TEST_F(BeefTabState, TheGenderShownIsTheAnimalsOwn) {
  struct Case {
    const char* type;
    const char* gender;
    bool enabled;
  };
  // Each type is built once fresh and once over remembered entries {"48","5"}. Only the
  // Young/Fattening list is enabled, and only that list takes the remembered item, shown as
  // "Other"; the disabled lists keep the type's own gender.
  const Case cases[] = {
      {"Young/Fattening", "Bull", true}, {"Milking Cow", "Cow", false}, {"Dry Cow", "Cow", false},
      {"Breeding Heifer", "Heifer", false}, {"Breeding Bull", "Bull", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    for (const bool remembered : {false, true}) {
      activeProblem() = problem::ActiveProblem{};
      if (remembered) {
        // typeNumberOfCaption gives the remembered type number matching the caption, so the
        // remembered entries apply to this dialog.
        activeProblem().nrcBeefAnimalType = typeNumberOfCaption(c.type);
        activeProblem().nrcBeefAnimalEntries = {"48", "5"};
      }
      nrcbcAnimalType() = c.type;
      BeefTabDialog d;
      EXPECT_EQ(d.selectedText("sexCombo"), remembered && c.enabled ? "Other" : c.gender) << remembered;
      EXPECT_EQ(d.control("sexCombo").enabled, c.enabled);
    }
  }
}

// LiveWeightDialog's OK passes valid pairs, including "150,5a", and leaves bodyLengthEdit with
// only digits, spaces and points. A missing or out-of-range measure fails OK, requests focus on
// that measure and shows one message.
TEST_F(BeefTabState, TheLiveWeightEstimateNormalisesBothEditsOnOk) {
  struct Case {
    const char* length;
    const char* chest;
    int result;
    const char* focus;
  };
  // When both measures are empty, focus goes to heartGirthEdit, because the chest is checked
  // before the length.
  const Case cases[] = {{"150", "180", 1, ""},          {"150,5a", "180", 1, ""},
                        {"", "", 0, "heartGirthEdit"},     {"  ", "180", 0, "bodyLengthEdit"},
                        {"-150", "180", 0, "bodyLengthEdit"}, {"150", "1800", 0, "heartGirthEdit"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.length) + " " + c.chest);
    ScriptedPrompter boxes;
    LiveWeightDialog d;
    d.editChanged("bodyLengthEdit", c.length);
    d.editChanged("heartGirthEdit", c.chest);
    EXPECT_EQ(d.okClicked(), c.result == 1);
    EXPECT_EQ(d.takeFocusRequest(), c.focus);
    // The normalised length is checked only when OK passed.
    if (c.result) EXPECT_EQ(d.bodyLengthEdit.find_first_not_of(" 0123456789."), std::string::npos) << d.bodyLengthEdit;
    // A measure no animal has, or one missing, is named with its range.
    EXPECT_EQ(boxes.messages().size(), c.result == 1 ? 0u : 1u);
  }
  {
    // With only the length typed, the message names the chest's range of 40 to 350 cm.
    ScriptedPrompter boxes;
    LiveWeightDialog d;
    d.editChanged("bodyLengthEdit", "150");
    EXPECT_FALSE(d.okClicked());
    EXPECT_EQ(boxes.messages(), std::vector<std::string>{"Chest circum. must lie between 40 and 350 cm; it is empty."});
  }
  // A negative length with a valid chest is quoted as typed, -150, against the length range of 40
  // to 300 cm.
  ScriptedPrompter boxes;
  LiveWeightDialog d;
  d.editChanged("bodyLengthEdit", "-150");
  d.editChanged("heartGirthEdit", "180");
  d.okClicked();
  EXPECT_EQ(boxes.messages(), std::vector<std::string>{"Body length must lie between 40 and 300 cm; it is -150."});
}

}  // namespace
}  // namespace vexa::nrcbeef
