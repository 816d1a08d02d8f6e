// The sheep and goat description dialogs as a user fills them in (no window): defaults, the
// typing filter and the rewrite on leaving, OK's stops, the grazing switches, the lamb's lists.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "models/inra/dairy_goat_dialog.h"
#include "models/inra/ewe_dialog.h"
#include "models/inra/lamb_dialog.h"
#include "models/inra/young_goat_dialog.h"
#include "platform/prompt/scripted_prompter.h"

namespace vexa::inra {
namespace {

// Types into an edit and leaves it.
template <class D>
void typeAndLeave(D& d, const char* name, const char* typed) {
  // editChanged runs the edit's typing filter, and the text it returns is dropped here; leave()
  // then applies the rewrite made when the focus goes, for instance "1,2" left in the concentrate
  // edit becomes "1.200".
  d.edits.editChanged(name, typed);
  d.edits.leave(name);
}

// One ewe dialog is walked from its defaults to an accepted OK, with a single ScriptedPrompter
// collecting every refusal message so the count can be checked at each step.
TEST(SheepGoatDialogs, EweDescription) {
  ScriptedPrompter prompter;
  EweDescription d;
  EXPECT_EQ(d.dialogName(), "SEWE_SD_DLG");
  // The defaults carry a space on each side of a two-decimal value. Live weight and vertical
  // distance start empty, which is why the first OK fails.
  const std::pair<const char*, const char*> defaults[] = {{"weightGainEdit", " 0.00 "},   {"litterSizeEdit", " 2.00 "},
                                                          {"conditionScoreEdit", " 2.50 "},   {"litterBirthWeightEdit", " 8.00 "},
                                                          {"milkFatEdit", " 79.00 "},  {"milkProteinEdit", " 62.00 "},
                                                          {"liveWeightEdit", ""},          {"verticalDistanceEdit", ""}};
  for (const auto& [edit, text] : defaults) EXPECT_EQ(d.edits.text(edit), text) << edit;
  // grazing is an index into grazingClasses(). A fresh dialog points at "Inside", and selections 2
  // and 3 below give "5-8 km" and "More".
  EXPECT_EQ(std::string(EweDescription::grazingClasses()[static_cast<std::size_t>(d.grazing)]), "Inside");
  // The distance edits are enabled only while the grazing class is "More".
  EXPECT_FALSE(d.distancesEnabled());
  // OK stops at the first required field that is empty, moves the focus there and prompts once,
  // naming the field, its range and that it is empty.
  EXPECT_FALSE(d.okClicked());
  EXPECT_EQ(d.edits.focus, "liveWeightEdit");
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.messages().back(), "Live weight (kg) must lie between 20 and 150; it is empty.");
  // The typing filter drops the letter and turns the comma into a point, so "4a5,5" becomes
  // "45.5".
  EXPECT_EQ(d.edits.editChanged("liveWeightEdit", "4a5,5"), "45.5");
  d.edits.leave("liveWeightEdit");
  // Leaving rewrites the value with two decimals, right-aligned in 11 characters: six spaces, then
  // "45.50".
  EXPECT_EQ(d.edits.text("liveWeightEdit"), "      45.50");
  EXPECT_EQ(d.edits.editChanged("timeToBirthEdit", "-3"), "-3");  // the minus stays for OK to refuse
  // This edit is never left, so it keeps the raw "3", and OK hands over "3" below rather than a
  // two-decimal rewrite.
  EXPECT_EQ(d.edits.editChanged("timeToBirthEdit", "3"), "3");
  typeAndLeave(d, "adultWeightEdit", "60");
  // With these filled, the only required fields still empty are the distances that "More" turns
  // on.
  for (const char* edit : {"milkYieldEdit", "lactationDaysEdit", "litterGainEdit"}) typeAndLeave(d, edit, "1");
  d.listSelectionChanged(3);  // "More": both distances are required
  EXPECT_TRUE(d.distancesEnabled());
  // This second refusal is for the vertical distance, which OK checks before the horizontal one,
  // and the prompt count goes to two.
  EXPECT_FALSE(d.okClicked());
  EXPECT_EQ(d.edits.focus, "verticalDistanceEdit");
  ASSERT_EQ(prompter.messages().size(), 2u);
  EXPECT_EQ(prompter.messages().back(), "Vertical distance (km) must lie between 0 and 3; it is empty.");
  // The comma is typed here as well. These distance texts end up unused because the class changes
  // before OK.
  typeAndLeave(d, "verticalDistanceEdit", "0,2");
  typeAndLeave(d, "horizontalDistanceEdit", "3");
  d.listSelectionChanged(2);  // "5-8 km": the distances are neither checked nor handed over
  // weaned is set directly, as a check box would set it, and OK hands it over as lambsWeaned.
  d.weaned = true;
  ASSERT_TRUE(d.okClicked());
  // OK hands over the selected class as its text and both distances as empty strings, even though
  // their edits still hold "0,2" and "3".
  EXPECT_EQ(d.grazingDistanceClass, "5-8 km");
  EXPECT_EQ(d.verticalDistance, "");
  EXPECT_EQ(d.horizontalDistance, "");
  EXPECT_TRUE(d.lambsWeaned);
  // The value handed over is the rewritten text with its padding trimmed.
  EXPECT_EQ(d.liveWeight, "45.50");
  EXPECT_EQ(d.weeksToLambing, "3");
  // eweInput turns the handed-over texts into numbers, and the empty vertical distance becomes 0.
  const EweInput in = eweInput(d);
  EXPECT_FLOAT_EQ(in.liveWeight, 45.5f);
  EXPECT_FLOAT_EQ(in.verticalDistance, 0);
  // A successful OK adds no prompt: the count is the same as after the second refusal.
  EXPECT_EQ(prompter.messages().size(), 2u);
  EXPECT_EQ(d.cancelClicked(), 0);
}

// The lamb dialog has two lists. The chosen weight decides which gains the second list offers, and
// OK reads both back as numbers.
TEST(SheepGoatDialogs, LambDescription) {
  struct Case {
    std::vector<int> weights;  // list choices in turn
    int weight, gain;
  };
  // With no choice, the first weight and gain stay: 15 kg at 100. Choice 3 is 30 kg, whose gain
  // list starts at 150, and choice 1 is 20 kg, whose list starts at 100.
  const Case cases[] = {{{}, 15, 100}, {{3}, 30, 150}, {{1}, 20, 100}};
  for (const Case& c : cases) {
    LambDescription d;
    for (int w : c.weights) d.listSelectionChanged(w);
    // The lamb's OK answers an int, 1 here, while the other dialogs' OK is tested as a bool.
    ASSERT_EQ(d.okClicked(), 1);
    EXPECT_EQ(d.liveWeight, c.weight);
    EXPECT_EQ(d.dailyGain, c.gain);
  }
  LambDescription d;
  d.listSelectionChanged(1);  // 20 kg
  d.gain = 4;          // 300 g/day
  d.listSelectionChanged(0);  // then 15 kg: the gain list starts again at 100
  d.okClicked();
  EXPECT_EQ(d.liveWeight, 15);
  EXPECT_EQ(d.dailyGain, 100);
  // Choice 2 is 25 kg, whose gains run from 150 to 350 in steps of 50.
  d.listSelectionChanged(2);
  EXPECT_EQ(d.gainItems(), (std::vector<std::string>{"150", "200", "250", "300", "350"}));
  d.listSelectionChanged(5);
  // Choice 5 is 40 kg, which offers six gains, one more than 25 kg.
  EXPECT_EQ(d.gainItems().size(), 6u);
  // After the selections above, the weight list still holds the six weights from 15 to 40.
  EXPECT_EQ(d.weightItems(), (std::vector<std::string>{"15", "20", "25", "30", "35", "40"}));
}

// A goat in milk that is not pregnant needs no gestation; one without milk is described by it.
TEST(SheepGoatDialogs, DairyGoatNeedsAGestationOnlyWithoutMilk) {
  // Each case gives the milk yield, the gestation days and whether OK accepts. Only zero milk with
  // an empty gestation is refused.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"3", "", true}, {"3", "60", true}, {"0", "", false}, {"0", "60", true}};
  for (const auto& [milk, gestation, accepted] : cases) {
    ScriptedPrompter prompter;
    DairyGoatDescription d;
    // The other required fields are filled with 30 so that milk and gestation alone decide the
    // outcome.
    for (const char* edit : {"ageEdit", "liveWeightEdit", "lactationWeekEdit"}) typeAndLeave(d, edit, "30");
    typeAndLeave(d, "milkYieldEdit", milk);
    typeAndLeave(d, "pregnancyDaysEdit", gestation);
    EXPECT_EQ(d.okClicked(), accepted) << milk << " kg milk, " << gestation << " days";
    if (accepted) {
      EXPECT_TRUE(prompter.messages().empty());
      // An empty gestation that OK accepts reaches the model as 0 days.
      EXPECT_FLOAT_EQ(dairyGoatInput(d).pregnancyDays, gestation[0] ? 60.0f : 0.0f);
    } else {
      // The refusal moves the focus to the gestation edit and names its range, 0 to 150.
      EXPECT_EQ(d.edits.focus, "pregnancyDaysEdit");
      EXPECT_EQ(prompter.messages().back(), "Gestation period (days) must lie between 0 and 150; it is empty.");
    }
  }
}

// One dairy-goat dialog goes from its defaults through an indoor OK and a pasture OK, and the same
// prompter counts the two refusals.
TEST(SheepGoatDialogs, DairyGoatDescription) {
  ScriptedPrompter prompter;
  DairyGoatDescription d;
  // Unlike the ewe's, these defaults carry no padding. Age starts empty, so the first OK fails
  // there.
  const std::pair<const char*, const char*> defaults[] = {{"milkFatEdit", "38.00"}, {"milkProteinEdit", "34.00"},
                                                          {"weightGainEdit", "0.00"},  {"concentrateEdit", "0.00"},
                                                          {"crudeProteinEdit", "0.00"},   {"ageEdit", ""}};
  for (const auto& [edit, text] : defaults) EXPECT_EQ(d.edits.text(edit), text) << edit;
  // A fresh dialog is indoors, so no distance is required.
  EXPECT_FALSE(d.atPasture());
  EXPECT_FALSE(d.okClicked());
  EXPECT_EQ(d.edits.focus, "ageEdit");
  EXPECT_EQ(prompter.messages().back(), "Age (month) must lie between 6 and 180; it is empty.");
  // The concentrate keeps three decimals on leaving ("1,2" becomes "1.200"), while milk yield
  // keeps two.
  typeAndLeave(d, "concentrateEdit", "1,2");
  EXPECT_EQ(d.edits.text("concentrateEdit"), "1.200");
  typeAndLeave(d, "milkYieldEdit", "3");
  EXPECT_EQ(d.edits.text("milkYieldEdit"), "3.00");
  // These four fields are filled so that the grazing choice alone decides the next OK.
  for (const char* edit : {"ageEdit", "liveWeightEdit", "lactationWeekEdit", "pregnancyDaysEdit"}) typeAndLeave(d, edit, "30");
  // At pasture the distances are required; indoors again they are not, and OK says indoors.
  d.listSelectionChanged(1);
  EXPECT_TRUE(d.atPasture());
  // At pasture, the up distance is the first one OK asks for.
  EXPECT_FALSE(d.okClicked());
  EXPECT_EQ(d.edits.focus, "verticalUpEdit");
  EXPECT_EQ(prompter.messages().back(), "Vertical distance up (km) must lie between 0 and 3; it is empty.");
  typeAndLeave(d, "verticalUpEdit", "0.1");
  // Back indoors, "0.1" stays in the up edit, but OK hands over an empty verticalDistanceUp.
  d.listSelectionChanged(0);
  EXPECT_FALSE(d.atPasture());
  ASSERT_TRUE(d.okClicked());
  EXPECT_FALSE(d.isAtPasture);
  EXPECT_EQ(d.verticalDistanceUp, "");
  // Breed and pregnancy count were never touched, so these are the dialog's own defaults.
  EXPECT_EQ(d.referenceBreed, "Alpine");
  EXPECT_EQ(d.pregnancyCount, "0");
  EXPECT_EQ(d.concentrate, "1.200");
  // At pasture again, the up distance typed earlier still counts, so only the down and horizontal
  // distances are added.
  d.listSelectionChanged(1);
  typeAndLeave(d, "verticalDownEdit", "0.1");
  typeAndLeave(d, "horizontalDistanceEdit", "2");
  // kids is set directly and reaches the model as kidCount.
  d.kids = 2;
  ASSERT_TRUE(d.okClicked());
  EXPECT_TRUE(d.isAtPasture);
  const DairyGoatInput in = dairyGoatInput(d);
  EXPECT_FLOAT_EQ(in.horizontalDistance, 2);
  EXPECT_EQ(in.kidCount, 2);
  // Only the age and up-distance refusals prompted; the two successful OKs added nothing.
  EXPECT_EQ(prompter.messages().size(), 2u);
}

// The young-goat dialog first refuses OK at age and then, once age is filled, at adult weight. The
// values it hands over are the rewritten texts.
TEST(SheepGoatDialogs, YoungGoatDescription) {
  YoungGoatDescription d;
  EXPECT_FALSE(d.okClicked());
  EXPECT_EQ(d.edits.focus, "ageEdit");
  // The letter is dropped and the comma turned into a point before the two-decimal rewrite.
  typeAndLeave(d, "liveWeightEdit", "12a,5");
  EXPECT_EQ(d.edits.text("liveWeightEdit"), "12.50");
  // On leaving, weight gain keeps three decimals and age keeps two.
  typeAndLeave(d, "weightGainEdit", "0,15");
  EXPECT_EQ(d.edits.text("weightGainEdit"), "0.150");
  typeAndLeave(d, "ageEdit", "4");
  EXPECT_EQ(d.edits.text("ageEdit"), "4.00");
  EXPECT_FALSE(d.okClicked());
  EXPECT_EQ(d.edits.focus, "adultWeightEdit");
  typeAndLeave(d, "adultWeightEdit", "60");
  ASSERT_TRUE(d.okClicked());
  // Gender and breed were never chosen, so these are the defaults; genders()[1] shows the other
  // gender in the list.
  EXPECT_EQ(d.genderText, "Female");
  EXPECT_EQ(d.referenceBreed, "Alpine");
  EXPECT_EQ(d.liveWeight, "12.50");
  EXPECT_EQ(std::string(YoungGoatDescription::genders()[1]), "Male");
  EXPECT_EQ(d.cancelClicked(), 0);
}

// Every kind with a numeric edit: a fresh dialog with its empty fields filled passes OK; each
// value a real animal cannot have (a minus included) is refused, naming the field and its
// range, and the dialog stays open with the focus there and every text kept.
template <class D>
void expectRefusals(const char* kind, const std::vector<std::pair<const char*, const char*>>& fill,
                    const std::vector<std::tuple<const char*, const char*, std::string>>& refusals) {
  // One prompter serves every dialog in the call, so messages pile up and each refusal is checked
  // through back().
  ScriptedPrompter prompter;
  SCOPED_TRACE(kind);
  {
    D d;
    // The fill is only typed and never left, so no rewrite happens and the texts can be compared
    // with what was typed.
    for (const auto& [edit, text] : fill) d.edits.editChanged(edit, text);
    // The filled dialog must pass with no prompt; otherwise a refusal below could come from the
    // fill rather than the bad value.
    EXPECT_TRUE(d.okClicked());
    EXPECT_TRUE(prompter.messages().empty());
  }
  for (const auto& [edit, text, message] : refusals) {
    // Each refusal gets a fresh dialog with the fill, then one edit is overwritten with the bad
    // text.
    D d;
    for (const auto& [e, t] : fill) d.edits.editChanged(e, t);
    d.edits.editChanged(edit, text);
    EXPECT_FALSE(d.okClicked()) << edit << " " << text;
    // The focus and the last message must both point at the overwritten edit.
    EXPECT_EQ(d.edits.focus, edit);
    ASSERT_FALSE(prompter.messages().empty());
    EXPECT_EQ(prompter.messages().back(), message);
    // A refusal changes no text, neither the bad one nor any other field of the fill.
    EXPECT_EQ(d.edits.text(edit), text);
    for (const auto& [e, t] : fill)
      if (std::string(e) != edit) EXPECT_EQ(d.edits.text(e), t);
  }
}

// The same field carries a different range for each kind, for example live weight 20 to 150 for
// the ewe and 20 to 120 for the dairy goat. A text that is not a number, such as ".", gets its own
// wording.
TEST(SheepGoatDialogs, ImpossibleAnimalsAreRefusedNamingTheField) {
  expectRefusals<EweDescription>(
      "ewe", {{"liveWeightEdit", "60"}, {"adultWeightEdit", "65"}, {"milkYieldEdit", "2"}, {"lactationDaysEdit", "30"}, {"timeToBirthEdit", "0"},
              {"litterGainEdit", "0.5"}},
      {{"liveWeightEdit", "-5", "Live weight (kg) must lie between 20 and 150; it is -5."},
       {"liveWeightEdit", "0", "Live weight (kg) must lie between 20 and 150; it is 0."},
       {"timeToBirthEdit", "25", "Time until birth (weeks) must lie between 0 and 21; it is 25."},
       {"milkYieldEdit", "-2", "Milk yield (lit/day) must lie between 0 and 6; it is -2."},
       {"liveWeightEdit", "", "Live weight (kg) must lie between 20 and 150; it is empty."},
       {"adultWeightEdit", "", "Adult weight (kg) must lie between 20 and 150; it is empty."},
       {"lactationDaysEdit", "", "Lactation period (day) must lie between 0 and 300; it is empty."}});
  expectRefusals<DairyGoatDescription>(
      "dairy goat", {{"ageEdit", "24"}, {"liveWeightEdit", "60"}, {"milkYieldEdit", "3"}, {"lactationWeekEdit", "10"}, {"pregnancyDaysEdit", "0"}},
      {{"pregnancyDaysEdit", "200", "Gestation period (days) must lie between 0 and 150; it is 200."},
       {"liveWeightEdit", ".", "Live weight (kg) must be a number between 20 and 120; \".\" is not a number."},
       {"ageEdit", "-24", "Age (month) must lie between 6 and 180; it is -24."},
       {"liveWeightEdit", "", "Live weight (kg) must lie between 20 and 120; it is empty."},
       {"liveWeightEdit", "0", "Live weight (kg) must lie between 20 and 120; it is 0."},
       {"lactationWeekEdit", "", "In lactation (week) must lie between 0 and 52; it is empty."}});
  expectRefusals<YoungGoatDescription>(
      "young goat", {{"ageEdit", "4"}, {"liveWeightEdit", "20"}, {"weightGainEdit", "0.15"}, {"adultWeightEdit", "60"}},
      {{"adultWeightEdit", "0", "Adult weight (kg) must lie between 30 and 120; it is 0."},
       {"liveWeightEdit", "0", "Weight (kg) must lie between 2 and 80; it is 0."},
       {"weightGainEdit", "-0.1", "Weight gain (kg/day) must lie between 0 and 0.4; it is -0.1."},
       {"ageEdit", "", "Age (month) must lie between 0 and 24; it is empty."},
       {"adultWeightEdit", "", "Adult weight (kg) must lie between 30 and 120; it is empty."}});
}

// The time until birth belongs to a pregnant ewe: a ewe already lactating may leave it empty
// (no pregnancy), one that is not lactating is asked for it, naming the field and its range.
TEST(SheepGoatDialogs, TheTimeUntilBirthIsRequiredOnlyOfAEweNotLactating) {
  // Each case gives a label, the milk yield, the lactation days and whether OK accepts. The time
  // until birth is never typed.
  struct Case {
    const char* what;
    const char* milk;
    const char* days;
    bool accepted;
  };
  const Case cases[] = {
      {"milked", "2", "30", true},
      {"suckling, no milk measured", "0", "30", true},
      {"dry", "0", "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedPrompter prompter;
    EweDescription d;
    // Time until birth is left untouched, so it stays empty in every case.
    for (auto [edit, text] : {std::pair{"liveWeightEdit", "60"}, {"adultWeightEdit", "65"}, {"milkYieldEdit", c.milk},
                              {"lactationDaysEdit", c.days}, {"litterGainEdit", "0.5"}})
      typeAndLeave(d, edit, text);
    // Only the dry case, with milk and lactation days both 0, is refused. Thirty lactation days
    // are enough even with no milk.
    EXPECT_EQ(d.okClicked(), c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(prompter.messages().empty());
      // An accepted empty time until birth reaches the model as 0 weeks.
      EXPECT_FLOAT_EQ(eweInput(d).weeksToLambing, 0);
    } else {
      EXPECT_EQ(d.edits.focus, "timeToBirthEdit");
      // There is exactly one prompt, because every field typed above passes.
      ASSERT_EQ(prompter.messages().size(), 1u);
      EXPECT_EQ(prompter.messages().back(), "Time until birth (weeks) must lie between 0 and 21; it is empty.");
    }
  }
}

}  // namespace
}  // namespace vexa::inra
