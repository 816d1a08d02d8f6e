// The dairy cattle input dialog Nrc2001AnimalWindow as plain state: presets, the animal-type rules,
// the typing filters and the fields left, the breed weights, OK with its required fields, the
// remembered inputs (written as a problem file keeps them, recalled also from texts and short
// lists) and the estimate's reading of the dialog into the model's input.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "models/nrc2001/animal_dialog.h"
#include "models/nrc2001/requirement_estimate.h"
#include "platform/prompt/scripted_prompter.h"
#include "problem/active_problem.h"

namespace vexa::nrc2001 {
namespace {

using namespace ctl;
using problem::activeProblem;

// activeProblem is global and holds the remembered inputs each new dialog reads when it is built.
// It is reset before and after each test so that one test's OK cannot feed the next.
class AnimalDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { activeProblem() = problem::ActiveProblem{}; }
  void TearDown() override { activeProblem() = problem::ActiveProblem{}; }

  // The prompter collects the messages the dialog shows, which the OK tests read back, and answers
  // modal calls with the scripts queued on it, in the order they were queued.
  ScriptedPrompter prompter;
};

// What a user does in the dialog, one step at a time.
struct Step {
  // Type, Leave, Click and Select are user actions. TypeChanged and BreedChanged are follow-ups
  // the window posts after a selection, so they run only when choose adds them.
  enum Op { Type, Leave, Click, Select, TypeChanged, BreedChanged } op;
  const char* name = "";
  // text is used only by Type, and item only by Select, where item numbers start at 1.
  std::string text = {};
  int item = 0;
};
using Steps = std::vector<Step>;
// Each helper returns a one-step list so it can be joined with others by cat.
Steps type(const char* n, std::string t) { return {{Step::Type, n, std::move(t)}}; }
Steps leave(const char* n) { return {{Step::Leave, n}}; }
Steps click(const char* n) { return {{Step::Click, n}}; }
// A selection in a list; the type and the breed are worked out after it, as the window posts.
Steps choose(const char* n, int item) {
  Steps s{{Step::Select, n, "", item}};
  // Without these follow-ups a selection would change only the combo's item; the enabled states,
  // the presets and the breed weights are worked out by the posted handlers.
  if (std::string_view(n) == animalTypeCombo) s.push_back({Step::TypeChanged});
  if (std::string_view(n) == breedCombo) s.push_back({Step::BreedChanged});
  return s;
}

// Several runs of steps as one.
Steps cat(std::initializer_list<Steps> groups) {
  Steps all;
  // The groups are joined in the order given, and each group keeps its own order.
  for (const auto& g : groups) all.insert(all.end(), g.begin(), g.end());
  return all;
}

void runSteps(AnimalDialog& d, const Steps& steps) {
  for (const Step& s : steps) {
    switch (s.op) {
      case Step::Type: d.editChanged(s.name, s.text); break;
      // Leaving a field passes focus false; this is what normalises its text, for example "650.00"
      // becomes "650".
      case Step::Leave: d.editFocusChanged(s.name, false); break;
      case Step::Click: d.buttonClicked(s.name); break;
      case Step::Select: d.select(s.name, s.item); break;
      case Step::TypeChanged: d.animalTypeChanged(); break;
      case Step::BreedChanged: d.breedChanged(); break;
    }
  }
}
// A convenience wrapper: the groups are joined, then played in order on the dialog.
void run(AnimalDialog& d, std::initializer_list<Steps> groups) { runSteps(d, cat(groups)); }
// Types a value and leaves the field, as a user fills a field.
Steps fill(const char* n, std::string t) { return cat({type(n, t), leave(n)}); }

// A complete lactating cow on a fresh dialog.
void describeLactatingCow(AnimalDialog& d) {
  // Every field is filled with a leave, so each text is already normalised. The other fields of
  // all three pages keep their presets, which makes this a cow OK accepts.
  run(d, {fill(ageEdit, "48"), fill(liveWeightEdit, "650"), fill(gestationDaysEdit, "100"),
          fill(daysInMilkEdit, "120"), fill(lactationNumberEdit, "2"), fill(matureWeightEdit, "680"),
          fill(calfBirthWeightEdit, "43"), fill(milkYieldEdit, "35"), fill(milkFatEdit, "3.5")});
}

TEST_F(AnimalDialogTest, OpensOnTheLactatingCowWithThePresetsWhenNothingIsRemembered) {
  // A default-built dialog opens as a lactating cow with the presets, because activeProblem was
  // reset and nothing is remembered.
  const AnimalDialog d;
  EXPECT_EQ(d.dialogName(), "NRDCATLE2001");
  EXPECT_EQ(d.caption(), "Dairy Cattle Nutrient Requirements Estimate");
  // The caption can be given at construction; the dialog name checked above does not depend on it.
  EXPECT_EQ(AnimalDialog("Animal, Environment and Management Data Entry").caption(),
            "Animal, Environment and Management Data Entry");
  EXPECT_EQ(d.page, 1);
  EXPECT_EQ(d.typeText(), "Lactating Cow");
  const std::vector<std::pair<const char*, const char*>> texts = {
      {conditionScoreEdit, "3"},          {calvingAgeEdit, "24"},  {calvingIntervalEdit, "12"}, {ageEdit, ""},
      {calfTemperatureEdit, "20.0"}, {matureWeightEdit, ""},       {calfBirthWeightEdit, ""},        {milkYieldEdit, ""},
      {milkProteinEdit, "3.40"}, {lactoseEdit, "4.60"},  {temperatureEdit, "20"},        {previousTemperatureEdit, "20"},
      {windSpeedEdit, "1"},    {distanceEdit, ""},     {hairDepthEdit, "0.5"},     {rationTdnCombo, "60"},
      {rationFatEdit, "3"},         {distanceLabel, AnimalDialog::kPastureDistance}};
  // An empty preset, such as the age, means the field must be filled before OK.
  for (const auto& [name, text] : texts) EXPECT_EQ(d.control(name).text, text) << name;
  const std::vector<std::pair<const char*, const char*>> lists = {
      {calfFeedingCombo, "Breeding-Milk/Substitute feed"}, {breedCombo, "Holstein"}, {topographyCombo, "Flat Terrain"},
      {coatConditionCombo, "Clean/Dry"}, {heatStressCombo, "None"}, {roughageNdfCombo, "17"}, {nightCoolingCombo, "No"}};
  // selectedText returns the word of the chosen list item rather than its number.
  for (const auto& [name, text] : lists) EXPECT_EQ(d.selectedText(name), text) << name;
  EXPECT_TRUE(d.control(crudeProteinRadio).checked);
  EXPECT_FALSE(d.control(trueProteinRadio).checked);
  EXPECT_TRUE(d.control(notGrazingRadio).checked);
  EXPECT_FALSE(d.control(matureWeightFromBreedCheck).checked);
  EXPECT_FALSE(d.control(birthWeightFromMatureCheck).checked);
  // takesInput differs from enabled: it is also false for an enabled field on a disabled page, as
  // the calf's milk yield shows below.
  for (const char* off : {desiredGainEdit, gainFromModelCheck, calfWeightEdit, calfTemperatureEdit, calfFeedingCombo, previousTemperatureEdit,
                          windSpeedEdit, topographyCombo, distanceEdit, oneWayTripsEdit})
    EXPECT_FALSE(d.takesInput(off)) << off;
  for (const char* on : {daysInMilkEdit, lactationNumberEdit, milkYieldEdit, trueProteinRadio, temperatureEdit, rationTdnCombo})
    EXPECT_TRUE(d.takesInput(on)) << on;
}

// The enabled states after a change of type from the opening lactating cow.
TEST_F(AnimalDialogTest, EachTypeEnablesItsOwnFields) {
  struct Case {
    int type;
    bool cow, milkDays, gain, gainModel, calf, pages, milk, prevTemp;
    const char* distanceText;
  };
  // One case per type the opening lactating cow can change to; the lactating cow itself is covered
  // by the opening test.
  const Case cases[] = {
      {kTypeDry, true, false, false, false, false, true, false, false, AnimalDialog::kTravelledDistance},
      {kTypeHeifer, true, false, true, true, false, true, false, true, AnimalDialog::kTravelledDistance},
      {kTypeCalf, false, false, true, false, true, false, true, false, AnimalDialog::kPastureDistance},
  };
  for (const Case& c : cases) {
    // kDialogTypes is indexed from 0 while the type items start at 1, hence the minus one.
    SCOPED_TRACE(kDialogTypes[static_cast<std::size_t>(c.type - 1)]);
    AnimalDialog d;
    run(d, {choose(animalTypeCombo, c.type)});
    auto enabled = [&](const char* n) { return d.control(n).enabled; };
    for (const char* n : {ageEdit, liveWeightEdit, gestationDaysEdit, conditionScoreEdit, calvingAgeEdit, calvingIntervalEdit})
      EXPECT_EQ(enabled(n), c.cow) << n;
    // The days in milk and the lactation number are checked together and are open only for the
    // lactating cow.
    EXPECT_EQ(enabled(daysInMilkEdit) && enabled(lactationNumberEdit), c.milkDays);
    EXPECT_EQ(enabled(desiredGainEdit), c.gain);
    EXPECT_EQ(enabled(gainFromModelCheck), c.gainModel);
    for (const char* n : {calfWeightEdit, calfTemperatureEdit, calfFeedingCombo}) EXPECT_EQ(enabled(n), c.calf) << n;
    EXPECT_EQ(enabled(yieldPage), c.pages);
    EXPECT_EQ(enabled(managementPage), c.pages);
    // A calf leaves the milk fields as they were (enabled from the lactating cow) on a disabled page.
    for (const char* n : {milkYieldEdit, milkFatEdit, milkProteinEdit, lactoseEdit, crudeProteinRadio})
      EXPECT_EQ(enabled(n), c.milk) << n;
    EXPECT_EQ(enabled(previousTemperatureEdit) && enabled(windSpeedEdit), c.prevTemp);
    EXPECT_EQ(d.control(distanceLabel).text, c.distanceText);
    if (c.type == kTypeCalf) {
      // takeFocusRequest hands over the pending focus target; here a change to calf asks for the
      // focus on the desired gain.
      EXPECT_EQ(d.takeFocusRequest(), desiredGainEdit);
      EXPECT_FALSE(d.takesInput(milkYieldEdit)) << "the page is disabled";
    }
  }
}

TEST_F(AnimalDialogTest, AChangeOfTypeWritesThePresetsOfTheNewType) {
  // Dry cow, then back to a lactating cow: the milk data are preset again.
  AnimalDialog d;
  run(d, {choose(animalTypeCombo, kTypeDry), fill(ageEdit, "50"), choose(animalTypeCombo, kTypeLactating)});
  // (the lactating cow is the opening type, but nothing is remembered: presets stay)
  EXPECT_EQ(d.control(ageEdit).text, "");
  EXPECT_EQ(d.control(milkYieldEdit).text, "");
  EXPECT_EQ(d.control(milkProteinEdit).text, "3.40");
  EXPECT_EQ(d.control(lactoseEdit).text, "4.60");
  EXPECT_TRUE(d.control(crudeProteinRadio).checked);
  EXPECT_TRUE(d.control(milkYieldEdit).enabled);

  // To the calf: cow fields preset and disabled, calf data enabled, a typed gain kept.
  AnimalDialog calf;
  run(calf, {choose(animalTypeCombo, kTypeHeifer), fill(desiredGainEdit, "650"), fill(ageEdit, "14"),
             fill(conditionScoreEdit, "4"), choose(animalTypeCombo, kTypeCalf)});
  // The gain typed for the heifer survives the change to calf, while the cow fields return to
  // their presets.
  EXPECT_EQ(calf.control(desiredGainEdit).text, "650");
  EXPECT_EQ(calf.control(ageEdit).text, "");
  EXPECT_EQ(calf.control(conditionScoreEdit).text, "3");
  EXPECT_EQ(calf.control(calvingAgeEdit).text, "24");
  EXPECT_EQ(calf.control(calfTemperatureEdit).text, "20.0");
  // Calf feeding resets to item 1, "Breeding-Milk/Substitute feed".
  EXPECT_EQ(calf.control(calfFeedingCombo).item, 1);

  // Calf to heifer: the calf data reset and disabled; gain, model box, previous temperature
  // and wind speed open with their presets.
  run(calf, {fill(calfWeightEdit, "45"), fill(calfTemperatureEdit, "5"), choose(calfFeedingCombo, 3),
             fill(desiredGainEdit, "500"), choose(animalTypeCombo, kTypeHeifer)});
  // A change from calf back to heifer resets the calf data and, unlike a change from heifer to
  // calf, also clears the gain.
  EXPECT_EQ(calf.control(calfWeightEdit).text, "");
  EXPECT_EQ(calf.control(calfTemperatureEdit).text, "20.0");
  EXPECT_EQ(calf.control(calfFeedingCombo).item, 1);
  EXPECT_FALSE(calf.control(calfWeightEdit).enabled);
  EXPECT_EQ(calf.control(desiredGainEdit).text, "");
  EXPECT_TRUE(calf.takesInput(gainFromModelCheck));
  EXPECT_EQ(calf.control(previousTemperatureEdit).text, "20");
  EXPECT_EQ(calf.control(windSpeedEdit).text, "1");
  EXPECT_TRUE(calf.takesInput(windSpeedEdit));

  // Choosing the type in force changes nothing.
  run(calf, {fill(ageEdit, "15"), choose(animalTypeCombo, kTypeHeifer)});
  // Choosing the type already in force writes no presets, so the age just typed stays.
  EXPECT_EQ(calf.control(ageEdit).text, "15");
}

TEST_F(AnimalDialogTest, GrazingSwitchesThePastureFields) {
  AnimalDialog d;
  run(d, {click(grazingRadio)});
  for (const char* n : {topographyCombo, distanceEdit, oneWayTripsEdit}) EXPECT_TRUE(d.takesInput(n)) << n;
  // Filling disabled-to-be fields and then turning grazing off tests that disabling keeps the
  // texts.
  run(d, {fill(distanceEdit, "800"), fill(oneWayTripsEdit, "4"), click(notGrazingRadio)});
  for (const char* n : {topographyCombo, distanceEdit, oneWayTripsEdit}) EXPECT_FALSE(d.takesInput(n)) << n;
  EXPECT_EQ(d.control(distanceEdit).text, "800");
  EXPECT_EQ(d.control(oneWayTripsEdit).text, "4");
  // Not grazing: a change of cow type leaves the trips as they are and changes the label.
  run(d, {choose(animalTypeCombo, kTypeDry)});
  // A change of cow type while not grazing leaves the trips disabled but switches the distance
  // label to the travelled-distance text.
  EXPECT_FALSE(d.control(oneWayTripsEdit).enabled);
  EXPECT_EQ(d.control(distanceLabel).text, AnimalDialog::kTravelledDistance);
  // A dry cow that grazes walks, but makes no trips to the milking centre.
  run(d, {click(grazingRadio)});
  EXPECT_TRUE(d.takesInput(distanceEdit));
  // The trips stay closed for a grazing dry cow; for a grazing lactating cow they are required, as
  // the OK test shows.
  EXPECT_FALSE(d.takesInput(oneWayTripsEdit));
}

// Single fields as the user types into them and leaves them.
TEST_F(AnimalDialogTest, TypedTextAndFieldsLeft) {
  struct Case {
    const char* what;
    Steps steps;
    const char* field;
    const char* expected;
  };
  // Each case runs on a fresh dialog. type alone shows the typing filter; fill adds the leave, so
  // the field's final format is checked too.
  const std::vector<Case> cases = {
      {"letters go while typing", type(ageEdit, "12a"), ageEdit, "12"},
      {"a weight typed with a decimal keeps it on leaving", fill(liveWeightEdit, "650.7"), liveWeightEdit, "650.7"},
      {"and trailing zeros carry nothing", fill(liveWeightEdit, "650.00"), liveWeightEdit, "650"},
      {"an empty score becomes 3", fill(conditionScoreEdit, ""), conditionScoreEdit, "3"},
      {"a minus kept for OK to refuse", fill(milkFatEdit, "-2"), milkFatEdit, "-2.00"},
      {"a comma while typing", type(milkFatEdit, "3,5x"), milkFatEdit, "3.5"},
      {"and two decimals on leaving", fill(milkFatEdit, "3,5x"), milkFatEdit, "3.50"},
      {"the temperature keeps its minus", fill(temperatureEdit, "-15"), temperatureEdit, "-15"},
      {"the previous temperature too", cat({choose(animalTypeCombo, kTypeHeifer), fill(previousTemperatureEdit, "-8")}),
       previousTemperatureEdit, "-8"},
      {"a temperature keeps its decimal", fill(temperatureEdit, "22.7"), temperatureEdit, "22.7"},
      {"hair depth with a comma", fill(hairDepthEdit, "1,5"), hairDepthEdit, "1.50"},
      {"fat kept as typed", fill(rationFatEdit, "3.25"), rationFatEdit, "3.25"},
      {"fat with a comma", fill(rationFatEdit, "4,5"), rationFatEdit, "4.5"},
      {"a blank TDN is the first item", fill(rationTdnCombo, ""), rationTdnCombo, "50"},
      {"a typed TDN stays", fill(rationTdnCombo, "63"), rationTdnCombo, "63"},
      {"a TDN with a comma", fill(rationTdnCombo, "63,5"), rationTdnCombo, "63.5"},
      {"true protein preset", click(trueProteinRadio), milkProteinEdit, "3.16"},
      {"crude protein preset again", cat({type(milkProteinEdit, "3.3"), click(trueProteinRadio), click(crudeProteinRadio)}),
       milkProteinEdit, "3.40"},
      {"the model box clears the gain",
       cat({choose(animalTypeCombo, kTypeHeifer), type(desiredGainEdit, "700"), click(gainFromModelCheck)}), desiredGainEdit, ""},
      {"the breed's mature weight", click(matureWeightFromBreedCheck), matureWeightEdit, "682"},
      {"the calf birth weight from it", cat({click(matureWeightFromBreedCheck), click(birthWeightFromMatureCheck)}), calfBirthWeightEdit,
       "42.8"},
      {"a breed chosen with both boxes: the mature weight",
       cat({click(matureWeightFromBreedCheck), click(birthWeightFromMatureCheck), choose(breedCombo, 4)}), matureWeightEdit, "682.00"},
      {"and the birth weight, 2 decimals",
       cat({click(matureWeightFromBreedCheck), click(birthWeightFromMatureCheck), choose(breedCombo, 4)}), calfBirthWeightEdit, "42.80"},
      {"no birth weight without a mature weight", click(birthWeightFromMatureCheck), calfBirthWeightEdit, ""},
      {"no weight when only the birth box follows a breed",
       cat({click(birthWeightFromMatureCheck), choose(breedCombo, 5)}), calfBirthWeightEdit, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimalDialog d;
    runSteps(d, c.steps);
    // Every case compares the text of a single field after its steps have run.
    EXPECT_EQ(d.control(c.field).text, c.expected);
  }
}

TEST_F(AnimalDialogTest, JerseyWithBothBoxesFollowsTheBreedAndKeepsItsWeightsOnLeaving) {
  AnimalDialog d;
  // Breed 5 is Jersey; the two boxes together make the breed choice write both weights.
  run(d, {click(matureWeightFromBreedCheck), click(birthWeightFromMatureCheck), choose(breedCombo, 5)});
  EXPECT_EQ(d.control(matureWeightEdit).text, "454.00");
  EXPECT_EQ(d.control(calfBirthWeightEdit).text, "28.49");
  run(d, {leave(matureWeightEdit), leave(calfBirthWeightEdit)});
  // Leaving the mature weight drops the trailing zeros, but the birth weight keeps both decimals.
  EXPECT_EQ(d.control(matureWeightEdit).text, "454");
  EXPECT_EQ(d.control(calfBirthWeightEdit).text, "28.49") << "a weight is never cut to the field's decimal";
  // The run takes the breed's weights itself, whatever the edits hold.
  run(d, {fill(matureWeightEdit, "999"), fill(calfBirthWeightEdit, "11")});
  describeLactatingCow(d);
  // Each box is clicked off and on again, so both end up ticked.
  run(d, {click(matureWeightFromBreedCheck), click(matureWeightFromBreedCheck), click(birthWeightFromMatureCheck),
          click(birthWeightFromMatureCheck)});
  ASSERT_TRUE(d.control(matureWeightFromBreedCheck).checked && d.control(birthWeightFromMatureCheck).checked);
  // readAnimal reads the dialog and modelInput converts it for the model; on failure, out.error
  // carries the message.
  const Nrc2001Outcome out = runNrc2001(modelInput(readAnimal(d)));
  ASSERT_TRUE(out.ok()) << out.error->message;
  EXPECT_EQ(out.result.MW, 454);
  // The run works with the unrounded birth weight, 28.4885, not the two-decimal text "28.49".
  EXPECT_NEAR(out.result.CBW, 28.4885, 1e-4);
}

// OK checks the required fields of the type in order: the first empty one gets its page and
// the focus, and nothing is stored.
TEST_F(AnimalDialogTest, OkFocusesTheFirstEmptyRequiredField) {
  struct Case {
    const char* what;
    std::function<void(AnimalDialog&)> setUp;
    const char* focus;  // nullptr: accepted
  };
  // Starts from a complete lactating cow, then applies the case's change.
  auto cow = [](std::function<void(AnimalDialog&)> more) {
    return [more](AnimalDialog& d) {
      describeLactatingCow(d);
      more(d);
    };
  };
  // Fills the fields every cow type requires, then the case's steps; the milk fields are left at
  // their presets, which are empty.
  auto asType = [](int t, Steps steps) {
    return [t, steps](AnimalDialog& d) {
      run(d, {choose(animalTypeCombo, t), fill(ageEdit, "30"), fill(liveWeightEdit, "600"), fill(gestationDaysEdit, "200"),
              fill(matureWeightEdit, "680"), fill(calfBirthWeightEdit, "43")});
      runSteps(d, steps);
    };
  };
  const std::vector<Case> cases = {
      {"a complete cow", cow([](AnimalDialog&) {}), nullptr},
      {"days in milk empty, page 3 in front", cow([](AnimalDialog& d) {
         run(d, {fill(daysInMilkEdit, "")});
         // Page 3 is put in front so the test shows OK moving back to the page of the refused
         // field.
         d.page = 3;
       }),
       daysInMilkEdit},
      {"milk fat empty", cow([](AnimalDialog& d) { run(d, {fill(milkFatEdit, "")}); }), milkFatEdit},
      {"mature weight empty", cow([](AnimalDialog& d) { run(d, {fill(matureWeightEdit, "")}); }), matureWeightEdit},
      {"mature weight from the breed ends page 2",
       cow([](AnimalDialog& d) { run(d, {fill(matureWeightEdit, ""), fill(milkYieldEdit, ""), click(matureWeightFromBreedCheck),
                                         fill(matureWeightEdit, "")}); }),
       nullptr},
      {"grazing cow without trips", cow([](AnimalDialog& d) { run(d, {click(grazingRadio), fill(distanceEdit, "500")}); }),
       oneWayTripsEdit},
      {"a cow not grazing needs the fat", cow([](AnimalDialog& d) { run(d, {fill(rationFatEdit, "")}); }), rationFatEdit},
      {"grazing dry cow with distance, no fat", asType(kTypeDry, cat({click(grazingRadio), fill(distanceEdit, "900"),
                                                                      fill(rationFatEdit, "")})),
       nullptr},
      {"dry cow not grazing, no fat", asType(kTypeDry, fill(rationFatEdit, "")), rationFatEdit},
      {"heifer with the model box and no gain", asType(kTypeHeifer, click(gainFromModelCheck)), nullptr},
      {"heifer without a gain", asType(kTypeHeifer, {}), desiredGainEdit},
      {"heifer without hair depth", asType(kTypeHeifer, cat({fill(desiredGainEdit, "700"), fill(hairDepthEdit, "")})),
       hairDepthEdit},
      {"calf without weight", [](AnimalDialog& d) { run(d, {choose(animalTypeCombo, kTypeCalf), fill(desiredGainEdit, "500")}); },
       calfWeightEdit},
      {"calf with pages 2 and 3 empty", [](AnimalDialog& d) {
         // A calf is accepted with the temperature on page 3 emptied: its required fields are only
         // the gain and the calf weight.
         run(d, {fill(temperatureEdit, ""), choose(animalTypeCombo, kTypeCalf), fill(desiredGainEdit, "500"),
                 fill(calfWeightEdit, "45")});
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset for each case, because accepted cases write the remembered lists and set
    // animalBlockChanged.
    activeProblem() = problem::ActiveProblem{};
    AnimalDialog d;
    c.setUp(d);
    const bool accepted = d.okClicked();
    if (c.focus == nullptr) {
      // If OK refuses unexpectedly, the field that got the focus is printed.
      EXPECT_TRUE(accepted) << "focus on " << d.takeFocusRequest();
      EXPECT_EQ(d.result(), 1);
      EXPECT_TRUE(activeProblem().animalBlockChanged);
      // An accepted OK stores the page-1 list with 14 items, whatever the type.
      EXPECT_EQ(activeProblem().nrc01AnimalEntries.size(), 14u);
    } else {
      EXPECT_FALSE(accepted);
      EXPECT_EQ(d.takeFocusRequest(), c.focus);
      // pageOf gives the page a control lives on, and a refused OK must bring that page to the
      // front.
      EXPECT_EQ(d.page, AnimalDialog::pageOf(c.focus));
      // Said, not a silent jump: the field, its range and that it is empty.
      ASSERT_FALSE(prompter.messages().empty());
      const std::string said = prompter.messages().back();
      EXPECT_NE(said.find(" must lie between "), std::string::npos) << said;
      // Every refusal message names the range and ends with the field's present state; an empty
      // field is reported as "it is empty".
      EXPECT_TRUE(said.ends_with("; it is empty.")) << said;
      EXPECT_EQ(d.result(), 0);
      EXPECT_FALSE(activeProblem().animalBlockChanged);
      EXPECT_TRUE(activeProblem().nrc01AnimalEntries.empty());
    }
  }
}

// A lactating cow's required fields, empty or 0: OK names the field and its range.
TEST_F(AnimalDialogTest, EmptyOrZeroRequiredFieldsAreRefusedWithTheirRange) {
  struct Case {
    const char* field;
    const char* text;
    const char* message;
  };
  // 0 is refused for each of these fields, even where the range starts at 0 only for the
  // gestation. The condition score has no empty case because leaving it empty writes 3.
  const Case cases[] = {
      {ageEdit, "", "Age must lie between 1 and 300 months; it is empty."},
      {ageEdit, "0", "Age must lie between 1 and 300 months; it is 0."},
      {liveWeightEdit, "", "Live weight must lie between 40 and 1200 kg; it is empty."},
      {liveWeightEdit, "0", "Live weight must lie between 40 and 1200 kg; it is 0."},
      {conditionScoreEdit, "0", "Condition score must lie between 1 and 5; it is 0."},
      {lactationNumberEdit, "", "Number of lactation must lie between 1 and 15; it is empty."},
      {lactationNumberEdit, "0", "Number of lactation must lie between 1 and 15; it is 0."},
      {matureWeightEdit, "", "Adult weight must lie between 300 and 1100 kg; it is empty."},
      {matureWeightEdit, "0", "Adult weight must lie between 300 and 1100 kg; it is 0."},
      {milkFatEdit, "", "Milk fat must lie between 1.5 and 9 %; it is empty."},
      {milkFatEdit, "0", "Milk fat must lie between 1.5 and 9 %; it is 0."},
      {gestationDaysEdit, "", "Gestation period must lie between 0 and 283 days; it is empty."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " \"" + c.text + "\"");
    activeProblem() = problem::ActiveProblem{};
    AnimalDialog d;
    describeLactatingCow(d);
    run(d, {fill(c.field, c.text)});
    // Discards any focus request left by the filling steps, so only the one from OK is read.
    d.takeFocusRequest();
    // The message count is taken first so the test can check OK shows exactly one message.
    const std::size_t before = prompter.messages().size();
    EXPECT_FALSE(d.okClicked());
    EXPECT_EQ(d.takeFocusRequest(), c.field);
    EXPECT_EQ(d.page, AnimalDialog::pageOf(c.field));
    ASSERT_EQ(prompter.messages().size(), before + 1);
    EXPECT_EQ(prompter.messages().back(), c.message);
    EXPECT_TRUE(activeProblem().nrc01AnimalEntries.empty());
  }
}

// OK names the field the user meets first, page by page and on each page in the order of the
// screen, whether it is empty or out of its range.
TEST_F(AnimalDialogTest, OkNamesTheFirstRefusedFieldInTheOrderOfTheScreen) {
  struct Case {
    const char* what;
    Steps steps;         // on a complete lactating cow
    const char* field;   // the field named and focused
    const char* message;
  };
  // Each case breaks two or more fields; the expected one comes first by page, then by screen
  // order within the page, whether it is empty or out of range.
  const std::vector<Case> cases = {
      {"a weight of 0 on page 1 before empty fields of pages 2 and 3",
       cat({fill(liveWeightEdit, "0"), fill(milkYieldEdit, ""), fill(temperatureEdit, ""), fill(rationFatEdit, "")}), liveWeightEdit,
       "Live weight must lie between 40 and 1200 kg; it is 0."},
      {"an empty gestation above a condition score of 0",
       cat({fill(gestationDaysEdit, ""), fill(conditionScoreEdit, "0")}), gestationDaysEdit,
       "Gestation period must lie between 0 and 283 days; it is empty."},
      {"a calving age out of range, right column of page 1, before an empty milk yield",
       cat({fill(calvingAgeEdit, "99"), fill(milkYieldEdit, "")}), calvingAgeEdit,
       "Calving age must lie between 15 and 48 months; it is 99."},
      {"a milk fat of 0 on page 2 before an empty temperature on page 3",
       cat({fill(milkFatEdit, "0"), fill(temperatureEdit, "")}), milkFatEdit,
       "Milk fat must lie between 1.5 and 9 %; it is 0."},
      {"an empty mature weight above a milk yield out of range",
       cat({fill(matureWeightEdit, ""), fill(milkYieldEdit, "500")}), matureWeightEdit,
       "Adult weight must lie between 300 and 1100 kg; it is empty."},
      {"a temperature out of range above an empty fat rate",
       cat({fill(temperatureEdit, "99"), fill(rationFatEdit, "")}), temperatureEdit,
       "Temperature must lie between -40 and 45 °C; it is 99."},
      {"a calf: an empty gain above a calf weight out of range",
       cat({choose(animalTypeCombo, kTypeCalf), fill(desiredGainEdit, ""), fill(calfWeightEdit, "5")}), desiredGainEdit,
       "Desired weight gain must lie between 0 and 1500 g/day; it is empty."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    activeProblem() = problem::ActiveProblem{};
    AnimalDialog d;
    describeLactatingCow(d);
    runSteps(d, c.steps);
    d.takeFocusRequest();
    // Page 3 is put in front so the page switch back to the named field is tested.
    d.page = 3;
    const std::size_t before = prompter.messages().size();
    EXPECT_FALSE(d.okClicked());
    EXPECT_EQ(d.takeFocusRequest(), c.field);
    EXPECT_EQ(d.page, AnimalDialog::pageOf(c.field));
    ASSERT_EQ(prompter.messages().size(), before + 1);
    EXPECT_EQ(prompter.messages().back(), c.message);
    EXPECT_TRUE(activeProblem().nrc01AnimalEntries.empty());
  }
}

TEST_F(AnimalDialogTest, OkRemembersThePagesAsAProblemFileKeepsThem) {
  AnimalDialog d;
  // A dry cow with both weight boxes ticked, a negative temperature, two list choices and a fat
  // typed with a comma.
  run(d, {choose(animalTypeCombo, kTypeDry), fill(ageEdit, "50"), fill(liveWeightEdit, "700"),
          fill(gestationDaysEdit, "250"), click(matureWeightFromBreedCheck), click(birthWeightFromMatureCheck),
          fill(temperatureEdit, "-5"), choose(coatConditionCombo, 3), choose(nightCoolingCombo, 2), fill(rationFatEdit, "3,5")});
  ASSERT_TRUE(d.okClicked());
  const problem::ActiveProblem& p = activeProblem();
  EXPECT_EQ(p.nrc01AnimalEntries,
            (std::vector<std::string>{"2", "50", "700", "250", "3", "", "", "24", "12", "", "", "", "", ""}));
  // Ticked boxes and radios are stored as ".T." and unticked ones as ".F.". The breed is stored as
  // its item number, and the birth weight as "42.8".
  EXPECT_EQ(p.nrc01BreedMilkEntries, (std::vector<std::string>{"4", "682", ".T.", "42.8", ".T.", "", "", ".T.", ".F.",
                                                    "3.40", "4.60"}));
  EXPECT_EQ(p.nrc01EnvironmentEntries, (std::vector<std::string>{"-5", "20", "1", ".T.", ".F.", "1", "", "", "3", "1", "0.5",
                                                    "60", "3", "3.5", "2"}));
  for (const auto* list : {&p.nrc01AnimalEntries, &p.nrc01BreedMilkEntries, &p.nrc01EnvironmentEntries})
    for (const std::string& item : *list) EXPECT_EQ(item.find(','), std::string::npos) << item;
  EXPECT_TRUE(p.animalBlockChanged);
  // OK leaves the model tag alone.
  EXPECT_TRUE(p.modelTag.empty()) << "the tag is the run's, not the dialog's";
}

TEST_F(AnimalDialogTest, CancelStoresNothing) {
  AnimalDialog d;
  describeLactatingCow(d);
  // Cancel gives result 0 and leaves activeProblem untouched.
  d.cancelClicked();
  EXPECT_EQ(d.result(), 0);
  EXPECT_TRUE(activeProblem().nrc01AnimalEntries.empty());
  EXPECT_FALSE(activeProblem().animalBlockChanged);
}

TEST_F(AnimalDialogTest, TheNextOpeningShowsWhatWasAcceptedAndReturnsToIt) {
  {
    // Scoped so the first dialog is gone before the second is built; only what OK stored in
    // activeProblem links them.
    AnimalDialog first;
    describeLactatingCow(first);
    run(first, {click(trueProteinRadio), fill(milkProteinEdit, "3.1"), click(grazingRadio), fill(distanceEdit, "700"),
                fill(oneWayTripsEdit, "4"), choose(roughageNdfCombo, 5), fill(rationTdnCombo, "72")});
    ASSERT_TRUE(first.okClicked());
  }
  AnimalDialog d;
  auto expectRecalled = [&] {
    EXPECT_EQ(d.typeText(), "Lactating Cow");
    EXPECT_EQ(d.control(liveWeightEdit).text, "650");
    EXPECT_EQ(d.control(daysInMilkEdit).text, "120");
    // The recalled milk yield shows one decimal and the protein two, although "35" and "3.1" were
    // typed.
    EXPECT_EQ(d.control(milkYieldEdit).text, "35.0");
    EXPECT_TRUE(d.control(trueProteinRadio).checked);
    EXPECT_FALSE(d.control(crudeProteinRadio).checked);
    EXPECT_EQ(d.control(milkProteinEdit).text, "3.10");
    EXPECT_TRUE(d.control(grazingRadio).checked);
    EXPECT_EQ(d.control(distanceEdit).text, "700");
    EXPECT_EQ(d.selectedText(roughageNdfCombo), "19");
    EXPECT_EQ(d.control(rationTdnCombo).text, "72");
  };
  expectRecalled();
  // A grazing cow recalled: the trips follow the type, topography and distance wait for a click.
  EXPECT_TRUE(d.control(oneWayTripsEdit).enabled);
  EXPECT_FALSE(d.control(distanceEdit).enabled);
  // Away to another type and back: the presets of each, then all three pages recalled.
  run(d, {choose(animalTypeCombo, kTypeCalf)});
  // Changing to another type writes that type's presets instead of the remembered values.
  EXPECT_EQ(d.control(liveWeightEdit).text, "");
  run(d, {choose(animalTypeCombo, kTypeDry)});
  EXPECT_EQ(d.control(milkYieldEdit).text, "");
  // Returning to the remembered type recalls all three pages again, unlike the return to the
  // opening type in the preset test.
  run(d, {choose(animalTypeCombo, kTypeLactating)});
  expectRecalled();
}

// Remembered items read from a problem file are texts; a damaged file's lists may be short.
TEST_F(AnimalDialogTest, RecalledTextsActAsTheirValuesAndShortListsReadNothingMissing) {
  problem::ActiveProblem& p = activeProblem();
  // Item 1 "3" recalls the breeding heifer; item 10 is the gain, and item 11 ".T." is the
  // gain-from-model box.
  p.nrc01AnimalEntries = {"3", "14", "380", "", "3", "", "", "24", "12", "700", ".T.", "", "", ""};
  // Breed item "5" recalls Jersey; the milk values stored here are not shown for a heifer.
  p.nrc01BreedMilkEntries = {"5", "", ".T.", "", ".F.", "30", "3.9", ".F.", ".T.", "3.2", "4.7"};
  // Only ten of the fifteen page-3 items are given, so the last five are missing.
  p.nrc01EnvironmentEntries = {"10", "12", "8", ".F.", ".T.", "2", "1200", "", "2", "3"};
  AnimalDialog heifer;
  EXPECT_EQ(heifer.typeText(), "Breeding Heifer");
  EXPECT_EQ(heifer.control(desiredGainEdit).text, "700");
  EXPECT_TRUE(heifer.control(gainFromModelCheck).checked);
  EXPECT_TRUE(heifer.takesInput(gainFromModelCheck));
  EXPECT_EQ(heifer.selectedText(breedCombo), "Jersey");
  EXPECT_TRUE(heifer.control(matureWeightFromBreedCheck).checked);
  EXPECT_FALSE(heifer.control(birthWeightFromMatureCheck).checked);
  EXPECT_EQ(heifer.control(milkYieldEdit).text, "") << "the milk of page 2 is a lactating cow's only";
  EXPECT_TRUE(heifer.control(crudeProteinRadio).checked);
  EXPECT_TRUE(heifer.control(grazingRadio).checked);
  EXPECT_EQ(heifer.selectedText(topographyCombo), "Hilly");
  // Grazing is recalled as checked, yet the topography stays disabled, as for the recalled grazing
  // cow above.
  EXPECT_FALSE(heifer.control(topographyCombo).enabled);
  EXPECT_EQ(heifer.selectedText(heatStressCombo), "Open Mouth");
  // Items 11 to 15 of page 3 are missing: their controls keep the start-up values.
  EXPECT_EQ(heifer.control(hairDepthEdit).text, "0.5");
  EXPECT_EQ(heifer.control(rationTdnCombo).text, "60");
  EXPECT_EQ(heifer.selectedText(nightCoolingCombo), "No");

  // Lists holding a single item: only the type, the breed and the temperature are recalled.
  p.nrc01AnimalEntries = {"4"};
  p.nrc01BreedMilkEntries = {"9"};
  p.nrc01EnvironmentEntries = {"-3"};
  AnimalDialog calf;
  EXPECT_EQ(calf.typeText(), "Calf/Veal");
  EXPECT_EQ(calf.control(calfTemperatureEdit).text, "20.0");
  // Breed 9 is not in the list, so the start-up Holstein stays.
  EXPECT_EQ(calf.selectedText(breedCombo), "Holstein") << "no breed 9";
  EXPECT_EQ(calf.control(temperatureEdit).text, "-3");
  EXPECT_FALSE(calf.takesInput(temperatureEdit)) << "a calf's page 3 is disabled but keeps its values";

  // Items 12 to 14 of the page-1 list are the calf's weight, temperature and feeding item.
  p.nrc01AnimalEntries = {"4", "", "", "", "", "", "", "", "", "", "", "52", "-4.5", "2"};
  AnimalDialog recalledCalf;
  EXPECT_EQ(recalledCalf.control(calfWeightEdit).text, "52");
  EXPECT_EQ(recalledCalf.control(calfTemperatureEdit).text, "-4.5");
  EXPECT_EQ(recalledCalf.selectedText(calfFeedingCombo), kCalfMilkFattening);
  // A recalled calf opens its calf fields but keeps the milk page disabled.
  EXPECT_TRUE(recalledCalf.takesInput(calfWeightEdit));
  EXPECT_FALSE(recalledCalf.control(yieldPage).enabled);
}

// The estimate's reading: each field under the model's name, only what the type reads.
TEST_F(AnimalDialogTest, TheEstimateReadsWhatTheTypeEnters) {
  AnimalDialog cow;
  describeLactatingCow(cow);
  // The gestation is typed without a leave, so "190.9" reaches readAnimal as it was typed.
  run(cow, {type(gestationDaysEdit, "190.9"), fill(temperatureEdit, "-15"), click(grazingRadio), choose(topographyCombo, 2),
            fill(distanceEdit, "500"), fill(oneWayTripsEdit, "4"), choose(nightCoolingCombo, 2), fill(rationTdnCombo, "68")});
  const Nrc2001Input in = readAnimal(cow);
  EXPECT_EQ(in.ANIMALTYPE, kLactatingCow);
  EXPECT_EQ(in.AGE, 48);
  EXPECT_EQ(in.BW, 650);
  // Whole-number inputs are cut, not rounded: 190.9 gives 190.
  EXPECT_EQ(in.DAYSPREG, 190) << "a whole number is cut";
  EXPECT_EQ(in.BCS, 3);
  EXPECT_EQ(in.AGEFIRSTCALV, 24);
  EXPECT_EQ(in.CALVINT, 12);
  EXPECT_EQ(in.MW, 680);
  EXPECT_EQ(in.CBW, 43);
  EXPECT_EQ(in.BREED, "Holstein");
  EXPECT_EQ(in.TEMP, -15);
  EXPECT_EQ(in.PREVTEMP, 20);
  EXPECT_EQ(in.FORAGENDF, 17);
  EXPECT_EQ(in.DIETTDN, 68);
  EXPECT_EQ(in.DIETFAT, 3);
  EXPECT_TRUE(in.GRAZING);
  EXPECT_EQ(in.TOPOGRAPHY, kHilly);
  EXPECT_EQ(in.DISTANCE, 500);
  // TRIPS is unsigned, hence the 4u.
  EXPECT_EQ(in.TRIPS, 4u);
  EXPECT_EQ(in.COATCOND, "Clean/Dry");
  EXPECT_EQ(in.HEATSTRESS, "None");
  EXPECT_FLOAT_EQ(in.HAIRDEPTH, 0.5f);
  EXPECT_TRUE(in.NIGHTCOOL);
  EXPECT_EQ(in.DIM, 120);
  EXPECT_EQ(in.LACTNUM, 2);
  EXPECT_EQ(in.MILK, 35);
  EXPECT_EQ(in.MILKFAT, 3.5f);
  // readAnimal keeps the protein as entered. The conversion happens only in modelInput, and only
  // when TRUEPROTEIN is false.
  EXPECT_FLOAT_EQ(in.MILKPROTEIN, 3.4f) << "as entered";
  EXPECT_FALSE(in.TRUEPROTEIN);
  EXPECT_FLOAT_EQ(in.MILKLACTOSE, 4.6f);
  EXPECT_EQ(in.ADG, 0);
  EXPECT_EQ(in.CALFBW, 0);
  // The model is handed true protein: crude x 0.93.
  EXPECT_NEAR(modelInput(in).MILKPROTEIN, 3.162, 1e-6);
  Nrc2001Input trueProtein = in;
  trueProtein.TRUEPROTEIN = true;
  EXPECT_FLOAT_EQ(modelInput(trueProtein).MILKPROTEIN, 3.4f);

  // A heifer: gain and model box; no milk, no trips when not grazing.
  AnimalDialog heifer;
  // The distance is filled but the heifer is not grazing, so readAnimal reads it as 0 and the
  // topography as empty.
  run(heifer, {choose(animalTypeCombo, kTypeHeifer), fill(desiredGainEdit, "750"), fill(distanceEdit, "300")});
  const Nrc2001Input h = readAnimal(heifer);
  EXPECT_EQ(h.ANIMALTYPE, kReplacementHeifer);
  EXPECT_EQ(h.ADG, 750);
  EXPECT_FALSE(h.ADGFROMMODEL);
  EXPECT_EQ(h.MILK, 0);
  EXPECT_EQ(h.MILKPROTEIN, 0);
  EXPECT_FALSE(h.GRAZING);
  EXPECT_EQ(h.DISTANCE, 0);
  EXPECT_EQ(h.TOPOGRAPHY, "");

  AnimalDialog dry;
  run(dry, {choose(animalTypeCombo, kTypeDry)});
  EXPECT_EQ(readAnimal(dry).ANIMALTYPE, kDryCow);
  // A dry cow reads no gain.
  EXPECT_EQ(readAnimal(dry).ADG, 0);

  // A calf: the four calf inputs and nothing else, whatever the other pages hold.
  AnimalDialog calf;
  // The calf reads only its four calf inputs; the adult fields read as zero or empty even where
  // presets fill them.
  run(calf, {choose(animalTypeCombo, kTypeCalf), fill(calfWeightEdit, "48.25"), fill(calfTemperatureEdit, "-12"),
             fill(desiredGainEdit, "450"), choose(calfFeedingCombo, 4)});
  const Nrc2001Input c = readAnimal(calf);
  EXPECT_EQ(c.ANIMALTYPE, kYoungCalf);
  EXPECT_FLOAT_EQ(c.CALFBW, 48.25f);
  EXPECT_EQ(c.CALFTEMP, -12);
  EXPECT_EQ(c.ADG, 450);
  // Calf feeding item 4 reads as kCalfWeaned.
  EXPECT_EQ(c.CALFFEEDING, kCalfWeaned);
  EXPECT_EQ(c.BREED, "");
  EXPECT_EQ(c.CBW, 0);
  EXPECT_EQ(c.BCS, 0);
  EXPECT_EQ(c.TEMP, 0);
  EXPECT_EQ(c.DIETTDN, 0);
}

TEST_F(AnimalDialogTest, DescribeShowsTheDialogAndReadsItAfterOk) {
  // The two scripts are used in queue order by the two describeAnimal calls: the first accepts a
  // complete cow, the second cancels.
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<AnimalDialog&>(m);
    describeLactatingCow(d);
    d.okClicked();
    return d.result();
  });
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<AnimalDialog&>(m);
    d.cancelClicked();
    return d.result();
  });
  // After an OK, describeAnimal returns what readAnimal gives; after a cancel it returns nothing.
  const std::optional<Nrc2001Input> first = describeAnimal();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->MILK, 35);
  EXPECT_FALSE(describeAnimal().has_value());
  // The shown dialog is recorded under the dialog name, not the displayed caption.
  EXPECT_EQ(prompter.shown().back().caption, "NRDCATLE2001");
}

}  // namespace
}  // namespace vexa::nrc2001
