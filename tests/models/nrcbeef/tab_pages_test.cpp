// The beef tab dialog as state, page by page: tabs, OK's required fields, remembered inputs,
// page 1's breeding systems, the live-weight estimate and page 4's breed-derived fields.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "models/nrcbeef/tab_dialog.h"
#include "models/nrcbeef/type_dialog.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/animal_block.h"
#include "problem/problem_layout.h"

namespace vexa::nrcbeef {
namespace {

using problem::activeProblem;

// Fixture that resets the active problem, the type caption and the three breed choices both before
// and after each test, because a dialog reads them when it is built and breed picks rewrite the
// lactation page.
class BeefTabPages : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    activeProblem() = problem::ActiveProblem{};
    nrcbcAnimalType().clear();
    // Zero is the value these tests use for a breed that has not been chosen.
    firstBreedChoice() = secondBreedChoice() = thirdBreedChoice() = 0;
  }
};

// Returns a control's text with surrounding blanks trimmed.
std::string shown(const BeefTabDialog& d, const char* name) { return rt::AllTrim(d.control(name).text); }
// Typing and then leaving the field means each value is normalised the way a user leaving the
// field would leave it.
void typeInto(BeefTabDialog& d, const char* name, const char* text) {
  d.editChanged(name, text);
  d.editFocusChanged(name);
}
// Page 1's required fields and, where page 4 stands, its three required fields filled.
void fillRequired(BeefTabDialog& d) {
  // Age 24, weight 450, adult weight 550 and gain 1 are inside the ranges OK checks.
  for (auto [name, text] : {std::pair{"ageEdit", "24"}, {"liveWeightEdit", "450"}, {"adultWeightEdit", "550"}, {"desiredGainEdit", "1"}})
    typeInto(d, name, text);
  if (d.hasLactationPage())
    for (auto [name, text] : {std::pair{"breedingAgeEdit", "15"}, {"calvingIntervalEdit", "12"}, {"calfBirthWeightEdit", "31"}})
      typeInto(d, name, text);
}
// The nine milk fields of the lactation page; fillRequired fills none of them, so tests that need
// them type them in.
const char* const kMilkFields[] = {"pregnancyDurationEdit", "milkYieldDurationEdit", "lactationCountEdit", "peakMilkYieldEdit",
                                   "peakYieldTimeEdit", "lactationDurationEdit", "milkFatEdit", "milkProteinEdit", "milkSnfEdit"};

// tabs() lists page numbers in display order and tabCaption names each one; cows and breeding
// heifers get the extra "Continue..." tab second, and the dialog caption is the type itself.
TEST_F(BeefTabPages, EachTypeHasItsTabsAndItsCaption) {
  struct Case {
    const char* type;
    std::vector<std::string> tabs;
  };
  const Case cases[] = {
      {"Young/Fattening", {"Animal defination", "Managemant", "Environment"}},
      {"Milking Cow", {"Animal defination", "Continue...", "Managemant", "Environment"}},
      {"Dry Cow", {"Animal defination", "Continue...", "Managemant", "Environment"}},
      {"Breeding Heifer", {"Animal defination", "Continue...", "Managemant", "Environment"}},
      {"Breeding Bull", {"Animal defination", "Managemant", "Environment"}},
  };
  for (const Case& c : cases) {
    nrcbcAnimalType() = c.type;
    BeefTabDialog d;
    std::vector<std::string> tabs;
    for (int page : d.tabs()) tabs.push_back(BeefTabDialog::tabCaption(page));
    EXPECT_EQ(tabs, c.tabs) << c.type;
    EXPECT_EQ(d.caption(), c.type);
  }
}

// Each row fills the required fields, applies one change and presses OK. The first missing field
// must get the focus with its page shown; page 0 means OK passes, sets result 1 and marks the
// animal block changed.
TEST_F(BeefTabPages, OkStopsAtTheFirstMissingFieldOnItsPage) {
  struct Case {
    const char* type;
    std::function<void(BeefTabDialog&)> change;  // after the required fields are filled
    int page;           // 0: OK passes
    const char* focus;
  };
  // Builds a change that empties the named fields by typing "" and leaving them.
  auto clear = [](std::vector<const char*> names) {
    return [names](BeefTabDialog& d) {
      for (const char* name : names) typeInto(d, name, "");
    };
  };
  // Builds a change that fills all nine milk fields with "5" and then empties the listed ones.
  auto milking = [](std::vector<const char*> empty) {
    return [empty](BeefTabDialog& d) {
      for (const char* name : kMilkFields) typeInto(d, name, "5");
      for (const char* name : empty) typeInto(d, name, "");
    };
  };
  // The rows also fix the checking order: calvingIntervalEdit is named before milkFatEdit, and
  // page 2's negCorrectionCombo before previousMonthTemperatureEdit.
  const Case cases[] = {
      {"Young/Fattening", clear({"ageEdit"}), 1, "ageEdit"},
      {"Breeding Bull", clear({"desiredGainEdit"}), 1, "desiredGainEdit"},
      {"Milking Cow", milking({"milkFatEdit", "calvingIntervalEdit"}), 4, "calvingIntervalEdit"},
      {"Milking Cow", milking({"milkFatEdit"}), 4, "milkFatEdit"},
      {"Milking Cow", milking({}), 0, ""},
      {"Dry Cow", clear({"calfBirthWeightEdit"}), 4, "calfBirthWeightEdit"},
      // Not grazing: the empty pasture fields are not asked for.
      {"Young/Fattening", clear({"grasslandAreaEdit", "grasslandMassEdit", "grazingDaysEdit"}), 0, ""},
      {"Young/Fattening", [](BeefTabDialog& d) { d.buttonClicked("grazingRadio"); }, 2, "grasslandAreaEdit"},
      {"Young/Fattening", clear({"negCorrectionCombo", "previousMonthTemperatureEdit"}), 2, "negCorrectionCombo"},
      {"Breeding Heifer", clear({"previousMonthTemperatureEdit"}), 3, "previousMonthTemperatureEdit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.focus);
    nrcbcAnimalType() = c.type;
    BeefTabDialog d;
    fillRequired(d);
    c.change(d);
    // The flag is cleared after filling, so only OK itself can set it.
    activeProblem().animalBlockChanged = false;
    // Drains any focus request left by filling, so the next take sees only OK's request.
    d.takeFocusRequest();
    EXPECT_EQ(d.okClicked(), c.page == 0);
    EXPECT_EQ(d.takeFocusRequest(), c.focus);
    if (c.page) EXPECT_EQ(d.page, c.page);
    EXPECT_EQ(d.result(), c.page == 0 ? 1 : 0);
    EXPECT_EQ(activeProblem().animalBlockChanged, c.page == 0);
  }
}

// A dry cow (3) and a breeding heifer (4) are refilled with nine empty milk entries followed by
// "15", "12" and "31"; the milk fields show empty and OK still passes.
TEST_F(BeefTabPages, CowsAndHeifersPassWithEmptyMilkFieldsFromAFile) {
  for (auto [type, tip] : {std::pair{"Dry Cow", 3}, {"Breeding Heifer", 4}}) {
    SCOPED_TRACE(type);
    reset();
    nrcbcAnimalType() = type;
    activeProblem().nrcBeefAnimalType = tip;
    activeProblem().nrcBeefLactationEntries = {"", "", "", "", "", "", "", "", "", "15", "12", "31"};
    BeefTabDialog d;
    for (const char* name : kMilkFields) ASSERT_EQ(shown(d, name), "") << name;
    fillRequired(d);
    EXPECT_TRUE(d.okClicked());
  }
}

// On OK only a type with the lactation page overwrites nrcBeefLactationEntries, so the bull and
// the growing animal keep {"old"}, while the animal entries always become 13 long.
TEST_F(BeefTabPages, OkReplacesTheLactationInputsOnlyWhereTheLactationPageStands) {
  const std::vector<std::string> before = {"old"};
  for (auto [type, keeps] : {std::pair{"Breeding Bull", true}, {"Young/Fattening", true}, {"Dry Cow", false}}) {
    activeProblem().nrcBeefLactationEntries = before;
    nrcbcAnimalType() = type;
    BeefTabDialog d;
    fillRequired(d);
    ASSERT_TRUE(d.okClicked()) << type;
    EXPECT_EQ(activeProblem().nrcBeefLactationEntries == before, keeps) << type;
    EXPECT_EQ(activeProblem().nrcBeefAnimalEntries.size(), 13u);
  }
}

// The dry cow's age 48 is stored by OK. It comes back only when nrcBeefAnimalType is 3 and the
// caption is "Dry Cow"; a different caption, number 4 or 0 leaves the age empty.
TEST_F(BeefTabPages, RememberedInputsComeBackForTheTypeOfTheLastFillingEstimate) {
  nrcbcAnimalType() = "Dry Cow";
  BeefTabDialog dry;
  fillRequired(dry);
  typeInto(dry, "ageEdit", "48");
  ASSERT_TRUE(dry.okClicked());
  struct Case {
    int lastFilled;  // nrcBeefAnimalType
    const char* opened;
    const char* age;
  };
  for (const Case& c : {Case{3, "Dry Cow", "48"}, Case{3, "Breeding Heifer", ""}, Case{4, "Dry Cow", ""},
                        Case{0, "Dry Cow", ""}}) {
    activeProblem().nrcBeefAnimalType = c.lastFilled;
    nrcbcAnimalType() = c.opened;
    BeefTabDialog d;
    EXPECT_EQ(shown(d, "ageEdit"), c.age) << c.lastFilled << " " << c.opened;
  }
}

// Animal records are read through readAnimalBlock, and the three breeding-system flags at
// positions 7 to 9 of each record decide which radio button is on.
TEST_F(BeefTabPages, AProblemFileRefillsTheAnimalPageFromItsTexts) {
  struct Case {
    const char* record;  // nrcBeefAnimalEntries as the file holds it
    const char* on;      // the breeding-system radio button switched on
  };
  const Case cases[] = {
      {"48,2,500,5,550,0,1,.T.,.F.,.F.,1,1,1,", "pureBreedRadio"},
      {"48,3,500,5,550,0,1,.F.,.T.,.F.,1,4,1,", "dualCrossbreedRadio"},
      // Only ".T." is on; with none on, page 4 switches "Pure breed" on.
      {"48,1,500,5,550,0,1,.F.,.F.,T,1,1,1,", "pureBreedRadio"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    reset();
    // The column handed to readAnimalBlock is the bit marker, a header naming NRC_BC_01, the
    // record and three empty lines.
    const std::vector<std::string> column = {problem::kBitMarker, "NRC_BC_01,2,", c.record, "", "", ""};
    ASSERT_TRUE(problem::readAnimalBlock(column, 0, activeProblem()));
    nrcbcAnimalType() = "Milking Cow";
    BeefTabDialog d;
    for (const char* rb : {"pureBreedRadio", "dualCrossbreedRadio", "tripleCrossbreedRadio"})
      EXPECT_EQ(d.control(rb).checked, std::string(rb) == c.on) << rb;
    // Gender entries 2, 3 and 1 in the three records all show as "Cow".
    EXPECT_EQ(d.selectedText("sexCombo"), "Cow") << "a cow's own gender, whatever the file kept";
    EXPECT_EQ(shown(d, "ageEdit"), "48");
    // Even the dual-crossbreed record leaves the second breed list disabled after a refill.
    EXPECT_FALSE(d.control("twoBreedCrossCombo").enabled) << "a refill enables no breed list";
  }
}

// With nothing remembered, sex and target fat lists are enabled only for Young/Fattening. The
// condition score is "5", pure breed is on, and every breed list shows Angus with only the first
// enabled.
TEST_F(BeefTabPages, AFreshAnimalPage) {
  struct Case {
    const char* type;
    bool listsEnabled;
    const char* gender;
  };
  for (const auto& [type, listsEnabled, gender] :
       {Case{"Young/Fattening", true, "Bull"}, Case{"Dry Cow", false, "Cow"}, Case{"Breeding Bull", false, "Bull"}}) {
    SCOPED_TRACE(type);
    nrcbcAnimalType() = type;
    BeefTabDialog d;
    EXPECT_EQ(d.selectedText("sexCombo"), gender);
    EXPECT_EQ(d.selectedText("targetFatLevelCombo"), "Fatty, 28%");
    EXPECT_EQ(d.control("sexCombo").enabled, listsEnabled);
    EXPECT_EQ(d.control("targetFatLevelCombo").enabled, listsEnabled);
    EXPECT_EQ(d.control("conditionScoreEdit").text, "5");
    EXPECT_TRUE(d.control("pureBreedRadio").checked);
    for (auto [list, enabled] : {std::pair{"pureBreedCombo", true}, {"twoBreedCrossCombo", false}, {"threeBreedCrossCombo", false}}) {
      EXPECT_EQ(d.selectedText(list), "Angus") << list;
      EXPECT_EQ(d.control(list).enabled, enabled) << list;
    }
  }
}

// A gain above 2 kg/day is refused with one "Warning..." message naming the value read: the field
// is emptied, the focus is pulled back to it and page 1 shows. "2" is left as "2.0" and "1,99" as
// "1.99".
TEST_F(BeefTabPages, AGainAboveTwoWarnsAndIsClearedWithTheFocus) {
  nrcbcAnimalType() = "Young/Fattening";
  // A typed gain is read whole, never cut to the field's decimal: 2,01 is 2.01, above 2.
  struct Case {
    const char* typed;
    const char* left;
    const char* read;  // the value the warning names; none when it is not refused
  };
  for (const Case& c : {Case{"2.5", "", "2.5"}, Case{"2", "2.0", nullptr}, Case{"2,5", "", "2.5"},
                        Case{"2,01", "", "2.01"}, Case{"1,99", "1.99", nullptr}}) {
    SCOPED_TRACE(c.typed);
    const bool refused = c.read != nullptr;
    ScriptedPrompter prompter;
    BeefTabDialog d;
    // Page 3 is set so that the switch to page 1 on a refusal can be seen.
    d.page = 3;
    typeInto(d, "desiredGainEdit", c.typed);
    EXPECT_EQ(shown(d, "desiredGainEdit"), c.left);
    const std::vector<std::string> warned =
        refused ? std::vector<std::string>{std::string("Very high LWG input. Desired LW gain must lie between 0 and 2 kg/day; it is ") + c.read + "."}
                : std::vector<std::string>{};
    EXPECT_EQ(prompter.messages(), warned);
    if (refused) EXPECT_EQ(prompter.shown().back().caption, "Warning...");
    EXPECT_EQ(d.takeFocusRequest(), refused ? "desiredGainEdit" : "");
    EXPECT_EQ(d.page, refused ? 1 : 3);
  }
}

// Pure breed enables only the first list, dual crossbreed the second as well and triple crossbreed
// all three; the last click decides, and every click marks the animal block changed.
TEST_F(BeefTabPages, TheBreedingSystemEnablesItsBreedLists) {
  nrcbcAnimalType() = "Young/Fattening";
  struct Case {
    std::vector<const char*> clicks;
    bool second, third;
  };
  const Case cases[] = {{{"dualCrossbreedRadio"}, true, false},
                        {{"tripleCrossbreedRadio"}, true, true},
                        {{"dualCrossbreedRadio", "pureBreedRadio"}, false, false},
                        {{"tripleCrossbreedRadio", "dualCrossbreedRadio"}, true, false}};
  for (const Case& c : cases) {
    // Cleared per row because the fixture does not run between rows of one test.
    activeProblem().animalBlockChanged = false;
    BeefTabDialog d;
    for (const char* rb : c.clicks) d.buttonClicked(rb);
    EXPECT_TRUE(d.control("pureBreedCombo").enabled);
    EXPECT_EQ(d.control("twoBreedCrossCombo").enabled, c.second) << c.clicks.back();
    EXPECT_EQ(d.control("threeBreedCrossCombo").enabled, c.third) << c.clicks.back();
    EXPECT_TRUE(activeProblem().animalBlockChanged);
  }
}

// A breed pick overwrites the typed calf weight of 99 only for dry cows and breeding heifers, and
// only once every list the system uses has a pick: pure Braford gives 36, dual Angus with Braford
// 33.0 and triple adding Brahman 32.2.
TEST_F(BeefTabPages, ABreedChoiceSetsTheLactationPageAgainForCowsAndHeifersOnly) {
  // Breeds of the table: 1 Angus (calf 31 kg), 2 Braford (36 kg), 3 Brahman (31 kg).
  struct Case {
    const char* type;
    const char* system;
    std::vector<std::pair<const char*, int>> picks;
    double calf;  // the calf birth weight afterwards; 99 is what was typed
  };
  const Case cases[] = {
      {"Dry Cow", "pureBreedRadio", {{"pureBreedCombo", 2}}, 36},
      {"Breeding Heifer", "pureBreedRadio", {{"pureBreedCombo", 2}}, 36},
      {"Young/Fattening", "pureBreedRadio", {{"pureBreedCombo", 2}}, 99},
      {"Breeding Bull", "pureBreedRadio", {{"pureBreedCombo", 2}}, 99},
      {"Dry Cow", "dualCrossbreedRadio", {{"pureBreedCombo", 1}}, 99},
      {"Dry Cow", "dualCrossbreedRadio", {{"pureBreedCombo", 1}, {"twoBreedCrossCombo", 2}}, 33.0},
      // No third breed picked yet: the first two change nothing.
      {"Dry Cow", "tripleCrossbreedRadio", {{"pureBreedCombo", 1}, {"twoBreedCrossCombo", 2}}, 99},
      {"Dry Cow", "tripleCrossbreedRadio", {{"pureBreedCombo", 1}, {"twoBreedCrossCombo", 2}, {"threeBreedCrossCombo", 3}}, 32.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.system + " " + std::to_string(c.picks.size()));
    reset();
    nrcbcAnimalType() = c.type;
    BeefTabDialog d;
    d.buttonClicked(c.system);
    // "99" is typed without leaving, so any later change comes from a breed pick.
    d.editChanged("calfBirthWeightEdit", "99");
    for (auto [list, item] : c.picks) d.select(list, item);
    // Compared as a number within 1e-4 because the field may show trailing zeros.
    EXPECT_NEAR(rt::Val(d.control("calfBirthWeightEdit").text), c.calf, 1e-4) << d.control("calfBirthWeightEdit").text;
  }
}

// The estimate button opens LiveWeightDialog through the prompter's modal script. A passing OK
// writes the estimate into liveWeightEdit ("150" and "180" give "447.9"), while a cancel or an
// empty length keeps the "300.0" typed before. In every case page 1 shows with focus on the
// weight.
TEST_F(BeefTabPages, TheLiveWeightEstimateLandsInTheWeightField) {
  nrcbcAnimalType() = "Young/Fattening";
  struct Case {
    const char* length;
    const char* chest;
    bool ok;
    const char* weight;  // page 1's live weight afterwards, then left
  };
  for (const Case& c : {Case{"150", "180", true, "447.9"}, Case{"150,5", "180", true, "449.4"},
                        Case{"150", "180", false, "300.0"}, Case{"", "180", true, "300.0"}}) {
    SCOPED_TRACE(std::string(c.length) + (c.ok ? " ok" : " cancel"));
    ScriptedPrompter prompter;
    // The script acts as the user inside the dialog: it types and leaves both measures, presses OK
    // only when the row asks, and falls through to cancel and 0 when OK is refused.
    prompter.modal([c](ModalDialog& m) {
      auto& w = dynamic_cast<LiveWeightDialog&>(m);
      EXPECT_EQ(w.kCaption, std::string("Live Weight Estimation"));
      for (auto [name, text] : {std::pair{"bodyLengthEdit", c.length}, {"heartGirthEdit", c.chest}}) {
        w.editChanged(name, text);
        w.editFocusChanged(name);
      }
      if (c.ok && w.okClicked()) return 1;
      w.cancelClicked();
      return 0;
    });
    BeefTabDialog d;
    typeInto(d, "liveWeightEdit", "300");
    d.page = 2;
    d.liveWeightEstimateClicked();
    EXPECT_EQ(d.page, 1);
    EXPECT_EQ(d.takeFocusRequest(), "liveWeightEdit");
    // The weight field is left so the shown estimate is normalised before it is compared.
    d.editFocusChanged("liveWeightEdit");
    EXPECT_EQ(shown(d, "liveWeightEdit"), c.weight);
  }
}

// Leaving bodyLengthEdit normalises it ("150,5" becomes "150.5", "150" becomes "150.0"). OK passes
// only with both measures, and the chest is named first whenever it is blank.
TEST_F(BeefTabPages, TheLiveWeightDialogNormalisesAndAsksChestFirst) {
  struct Case {
    const char* length;
    const char* chest;
    const char* lengthLeft;
    const char* focus;  // after OK; "" closes
  };
  const Case cases[] = {{"150,5", "180", "150.5", ""},
                        {"", "", "", "heartGirthEdit"},
                        {"", "180", "", "bodyLengthEdit"},
                        {"150", " ", "150.0", "heartGirthEdit"}};
  for (const Case& c : cases) {
    LiveWeightDialog d;
    d.editChanged("bodyLengthEdit", c.length);
    d.editChanged("heartGirthEdit", c.chest);
    d.editFocusChanged("bodyLengthEdit");
    EXPECT_EQ(rt::AllTrim(d.bodyLengthEdit), c.lengthLeft);
    EXPECT_EQ(d.okClicked(), *c.focus == '\0');
    EXPECT_EQ(d.takeFocusRequest(), c.focus);
  }
  // A cancel leaves result 0.
  LiveWeightDialog cancelled;
  cancelled.cancelClicked();
  EXPECT_EQ(cancelled.result(), 0);
}

// With Angus picked, a dry cow's milk fields are disabled and show zeros, while its calving
// interval and calf weight stay enabled. A milking cow gets calf weight, peak yield and milk
// contents from the breed, and each text is checked after leaving, padded to its field's decimals.
TEST_F(BeefTabPages, LactationPageFieldsOfADryAndAMilkingCow) {
  firstBreedChoice() = 1;  // Angus, pure breed
  struct Case {
    const char* type;
    const char* field;
    const char* left;  // after the field is left
    bool enabled;
  };
  const Case cases[] = {
      {"Dry Cow", "milkYieldDurationEdit", "0", false}, {"Dry Cow", "lactationCountEdit", "0", false},
      {"Dry Cow", "peakMilkYieldEdit", "0.00", false}, {"Dry Cow", "peakYieldTimeEdit", "0.0", false},
      {"Dry Cow", "lactationDurationEdit", "0", false},      {"Dry Cow", "milkFatEdit", "0.00", false},
      {"Dry Cow", "milkProteinEdit", "0.00", false}, {"Dry Cow", "milkSnfEdit", "0.00", false},
      {"Dry Cow", "calvingIntervalEdit", "12.00", true}, {"Dry Cow", "calfBirthWeightEdit", "31.00", true},
      {"Dry Cow", "pregnancyDurationEdit", "", true},
      {"Milking Cow", "calfBirthWeightEdit", "31.00", true}, {"Milking Cow", "peakMilkYieldEdit", "8.00", true},
      {"Milking Cow", "milkFatEdit", "4.01", true},      {"Milking Cow", "milkProteinEdit", "3.40", true},
      {"Milking Cow", "milkSnfEdit", "8.30", true},       {"Milking Cow", "calvingIntervalEdit", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.field);
    nrcbcAnimalType() = c.type;
    BeefTabDialog d;
    EXPECT_EQ(d.control(c.field).enabled, c.enabled);
    d.editFocusChanged(c.field);
    EXPECT_EQ(shown(d, c.field), c.left);
  }
  // Before the field is left, a fresh milking cow's protein and SNF show as "3.4" and "8.3",
  // without the padding that leaving adds.
  nrcbcAnimalType() = "Milking Cow";
  BeefTabDialog fresh;
  EXPECT_EQ(shown(fresh, "milkProteinEdit"), "3.4") << "before the field is left";
  EXPECT_EQ(shown(fresh, "milkSnfEdit"), "8.3");
}

// setLactationPageFromBreeds is called directly with the three breed globals. Any breed the system
// uses that is still 0 leaves both typed 40s untouched, while dual Angus with Braford sets the
// calf weight to 33.0 and changes the peak yield as well.
TEST_F(BeefTabPages, ACrossbreedWithABreedNotChosenKeepsTheLactationPageText) {
  struct Case {
    const char* system;
    int sec1, sec2, sec3;
    double calf;  // 40 is what was typed
  };
  for (const Case& c : {Case{"dualCrossbreedRadio", 1, 0, 0, 40}, Case{"dualCrossbreedRadio", 1, 2, 0, 33.0},
                        Case{"tripleCrossbreedRadio", 1, 2, 0, 40}, Case{"pureBreedRadio", 0, 2, 3, 40}}) {
    SCOPED_TRACE(std::string(c.system) + " " + std::to_string(c.sec2));
    nrcbcAnimalType() = "Milking Cow";
    BeefTabDialog d;
    d.buttonClicked(c.system);
    d.editChanged("calfBirthWeightEdit", "40");
    d.editChanged("peakMilkYieldEdit", "40");
    // The globals are set after the click and the typing, so they reach the page only through the
    // explicit call.
    firstBreedChoice() = c.sec1;
    secondBreedChoice() = c.sec2;
    thirdBreedChoice() = c.sec3;
    d.setLactationPageFromBreeds();
    EXPECT_NEAR(rt::Val(d.control("calfBirthWeightEdit").text), c.calf, 1e-4);
    // The peak yield must change exactly when the calf weight does.
    EXPECT_EQ(rt::Val(d.control("peakMilkYieldEdit").text) == 40, c.calf == 40);
  }
}

}  // namespace
}  // namespace vexa::nrcbeef
