// The description dialogs of the INRA cattle models as a user fills them in (no window): the
// typing filter and the rewrite on leaving, OK's stops and refusals, the dairy cow's save
// question and the cull cow's lists and energy tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "models/inra/beef_cow_dialog.h"
#include "models/inra/cull_cow_dialog.h"
#include "models/inra/dairy_cow_dialog.h"
#include "models/inra/grow_finish_dialog.h"
#include "models/inra/reference_animal_dialog.h"
#include "animals.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"

namespace vexa::inra {
namespace {

TEST(InraDialogs, ReferenceAnimalSelection) {
  struct Case {
    std::vector<int> clicks;
    bool ok;
    int result, type;
    const char* text;
  };
  const Case cases[] = {
      {{}, true, 1, 1, "High Size-Late Maturing (e.g. Charolais)"},
      {{4, 13}, true, 1, 13, "Dairy Heifer (6-24 months)"},
      {{9}, true, 1, 9, "English Breed x Dairy Breed Cross-Heifer (20-24 months)"},
      {{14}, true, 1, 14, "English Breed x Dairy Breed Cross-Heifer (6-12 months)"},
      {{5}, false, 0, 0, ""},
  };
  for (const Case& c : cases) {
    ReferenceAnimalSelection d;
    EXPECT_EQ(d.dialogName(), "INRA_TS_FORM");
    for (int click : c.clicks) d.checked = click;
    EXPECT_EQ(c.ok ? d.okClicked() : d.cancelClicked(), c.result);
    EXPECT_EQ(d.referenceAnimalType, c.type);
    EXPECT_EQ(d.referenceAnimalCaption, c.text);
  }
}

TEST(InraDialogs, GrowFinishDescriptionFiltersRewritesAndChecks) {
  ScriptedPrompter prompter;
  GrowFinishDescription d("Dairy Heifer (6-24 months)");
  EXPECT_EQ(d.edits.focus, "ageEdit");
  // A comma is kept as the program's decimal point; leaving writes two decimals, trimmed.
  EXPECT_EQ(d.edits.editChanged("weightGainEdit", "1a,5"), "1.5");
  d.edits.leave("weightGainEdit");
  EXPECT_EQ(d.edits.text("weightGainEdit"), "1.50");
  d.edits.editChanged("weightGainEdit", "-1.005");  // a minus is kept, so that OK refuses it
  EXPECT_EQ(d.edits.text("weightGainEdit"), "-1.005");
  d.edits.editChanged("weightGainEdit", "1.005");  // the third decimal is kept on leaving
  d.edits.leave("weightGainEdit");
  EXPECT_EQ(d.edits.text("weightGainEdit"), "1.005");
  // OK stops at the first empty edit, saying which and what it takes, keeping what was typed.
  d.edits.editChanged("ageEdit", "12");
  d.edits.leave("ageEdit");
  EXPECT_FALSE(d.okClicked());
  EXPECT_EQ(d.edits.focus, "weightEdit");
  EXPECT_EQ(d.edits.text("ageEdit"), "12.00");
  EXPECT_EQ(prompter.messages(), std::vector<std::string>{"Weight (kg) must lie between 50 and 1000; it is empty."});
  // A weight or gain of 0, or an edit without a digit, is refused naming the field.
  struct Refusal {
    const char *edit, *text, *message;
  };
  const Refusal refusals[] = {
      {"weightEdit", "0", "Weight (kg) must lie between 50 and 1000; it is 0."},
      {"weightGainEdit", "0.00", "Weight gain (kg/day) must lie between 0.1 and 2.5; it is 0."},
      {"ageEdit", ".", "Age (month) must be a number between 1 and 60; \".\" is not a number."},
      {"weightGainEdit", "-1.5", "Weight gain (kg/day) must lie between 0.1 and 2.5; it is -1.5."},
  };
  for (const Refusal& r : refusals) {
    GrowFinishDescription f("x");
    f.edits.setText("ageEdit", "12.00");
    f.edits.setText("weightEdit", "350.00");
    f.edits.setText("weightGainEdit", "1.20");
    f.edits.editChanged(r.edit, r.text);
    EXPECT_FALSE(f.okClicked()) << r.text;
    EXPECT_EQ(f.edits.focus, r.edit);
    EXPECT_EQ(prompter.messages().back(), r.message);
  }
  d.edits.setText("weightEdit", "350.00");
  ASSERT_TRUE(d.okClicked());
  EXPECT_EQ(d.ageMonths, "12.00");
  EXPECT_EQ(d.liveWeight, "350.00");
  EXPECT_EQ(d.dailyGain, "1.005");
  EXPECT_EQ(d.referenceAnimalText, "Dairy Heifer (6-24 months)");
  const GrowFinishInput in = growFinishInput(13, d);
  EXPECT_EQ(in.referenceAnimalType, 13);
  EXPECT_FLOAT_EQ(in.dailyGain, 1.005f);  // the gain typed, never cut to the field's decimals
}

TEST(InraDialogs, BeefCowDescription) {
  ScriptedPrompter prompter;
  BeefCowDescription d;
  EXPECT_EQ(d.edits.text("conditionScoreEdit"), " 2.50 ");
  EXPECT_EQ(d.edits.text("calfBirthWeightEdit"), " 47.00 ");
  EXPECT_EQ(BeefCowDescription::breeds()[static_cast<std::size_t>(d.breed)], std::string("Limousin"));
  EXPECT_EQ(BeefCowDescription::parities()[static_cast<std::size_t>(d.parity)], std::string("More than one"));
  EXPECT_EQ(BeefCowDescription::activities()[static_cast<std::size_t>(d.activity)], std::string("Inside"));
  EXPECT_FALSE(d.okClicked());  // only the score and the calf's weight have defaults
  EXPECT_EQ(d.edits.focus, "liveWeightEdit");
  EXPECT_EQ(d.edits.editChanged("liveWeightEdit", "-12a,5"), "-12.5");  // the minus stays for OK to refuse
  d.edits.editChanged("liveWeightEdit", "612a,5");
  d.edits.leave("liveWeightEdit");
  EXPECT_EQ(d.edits.text("liveWeightEdit"), "     612.50");  // right-aligned in 11
  d.edits.editChanged("weightGainEdit", "0,8");
  d.edits.leave("weightGainEdit");
  EXPECT_EQ(d.edits.text("weightGainEdit"), "      0.800");
  for (const char* edit : {"milkYieldEdit", "pregnancyDaysEdit"}) d.edits.editChanged(edit, "0");
  // No date: OK refuses it, naming the field and its window.
  ManualClock clock;
  clock.setLocalTime(test::testToday());
  EXPECT_FALSE(d.okClicked());
  EXPECT_EQ(d.edits.focus, "calfBirthDateEdit");
  EXPECT_EQ(prompter.messages().back(),
            "Calf birth date (dd/mm/yy) must lie between 01/01/23 and the end of this month (06/24); it is .");
  d.calfBirthDateEdit = "10/04/24";
  ASSERT_TRUE(d.okClicked());
  EXPECT_EQ(d.liveWeight, "612.50");
  EXPECT_EQ(d.dailyGain, "0.800");
  EXPECT_EQ(d.bodyConditionScore, "2.50");
  EXPECT_EQ(d.calfBirthWeight, "47.00");
  EXPECT_EQ(d.breedName, "Limousin");
  EXPECT_EQ(d.parityText, "More than one");
  EXPECT_EQ(d.calvingDateText, "10/04/24");
  EXPECT_TRUE(runBeefCow(beefCowInput(d), test::testToday()).ok());
}

DairyCowDescription filledCow() {
  DairyCowDescription d;
  for (const auto& [edit, text] : std::initializer_list<std::pair<const char*, const char*>>{
           {"weightEdit", "650"}, {"milkYieldEdit", "35"}, {"lactationWeekEdit", "20"}}) {
    d.editChanged(edit, text);
    d.leave(edit);
  }
  return d;
}

TEST(InraDialogs, DairyCowSaveStopsAtEachEmptyEditInTurn) {
  ScriptedPrompter prompter;
  DairyCowDescription d;
  EXPECT_FALSE(d.changed);
  EXPECT_FALSE(d.saveClicked());
  EXPECT_EQ(d.edits.focus, "weightEdit");
  d.editChanged("weightEdit", "650");
  EXPECT_FALSE(d.saveClicked());
  EXPECT_EQ(d.edits.focus, "milkYieldEdit");
  d.editChanged("milkYieldEdit", "35");
  EXPECT_FALSE(d.saveClicked());
  EXPECT_EQ(d.edits.focus, "lactationWeekEdit");
  EXPECT_EQ(d.dialogResult, 0);
  ASSERT_EQ(prompter.messages().size(), 3u) << "each stop is said";
  EXPECT_EQ(prompter.messages()[0], "Weight (kg) must lie between 350 and 1000; it is empty.");
  EXPECT_EQ(prompter.messages()[1], "Milk yield (kg/day) must lie between 0 and 80; it is empty.");
  // Typing is filtered; leaving writes one decimal, right-aligned.
  EXPECT_EQ(d.editChanged("lactationWeekEdit", "2a3"), "23");
  EXPECT_EQ(d.editChanged("milkFatEdit", "38,5"), "38.5");
  d.leave("milkFatEdit");
  EXPECT_EQ(d.edits.text("milkFatEdit"), "       38.5");
  ASSERT_TRUE(d.saveClicked());
  EXPECT_EQ(d.dialogResult, 1);
  EXPECT_EQ(d.milkFat, "38.5");
  EXPECT_EQ(d.lactationWeek, "23");  // still as typed: it had the focus
  EXPECT_EQ(d.cowAgeMonths, "40.0");
  EXPECT_EQ(d.bodyConditionScore, "2.5");
  EXPECT_EQ(d.parityCode, 2);
  EXPECT_EQ(d.activityLevel, 1);
  EXPECT_EQ(d.lactationState, 1);
  EXPECT_FALSE(d.changed);
  const DairyCowInput in = dairyCowInput(d);
  EXPECT_FLOAT_EQ(in.liveWeight, 650);
  EXPECT_FLOAT_EQ(in.milkFat, 38.5f);
  EXPECT_FLOAT_EQ(in.inseminationWeek, 13);
}

// The cows' impossible values are refused at OK, naming the field and its range; the dialog
// stays open with the focus there and the text as typed. A fresh dairy cow dialog with its
// empty fields filled passes, its insemination week 13 included.
TEST(InraDialogs, CowsImpossibleValuesAreRefusedNamingTheField) {
  ScriptedPrompter prompter;
  ManualClock clock;
  clock.setLocalTime(test::testToday());
  struct Case {
    const char *edit, *text;
    std::string message;
  };
  const Case dairy[] = {
      {"inseminationEdit", "-5", "Insem./Graft. (Week) must lie between 0 and 100; it is -5."},
      {"weightEdit", "0", "Weight (kg) must lie between 350 and 1000; it is 0."},
      {"ageEdit", "250", "Age (month) must lie between 20 and 180; it is 250."},
      // 8 weeks pregnant in week 20 of lactation would be 53 weeks in week 60.
      {"lactationWeekEdit", "60",
       "Insem./Graft. (Week) must lie between 20 and 60; it is 13. The insemination lies within the lactation, "
       "at most 41 weeks back; a cow not inseminated has 0."},
  };
  EXPECT_TRUE(filledCow().saveClicked());
  for (const Case& c : dairy) {
    SCOPED_TRACE(c.text);
    DairyCowDescription d = filledCow();
    d.editChanged(c.edit, c.text);
    EXPECT_FALSE(d.saveClicked());
    EXPECT_EQ(d.dialogResult, 0);
    EXPECT_EQ(prompter.messages().back(), c.message);
    EXPECT_EQ(d.edits.text(c.edit), c.text);
  }
  DairyCowDescription early = filledCow();
  early.editChanged("lactationWeekEdit", "5");  // before the default insemination week: refused in the dialog
  EXPECT_FALSE(early.saveClicked());
  EXPECT_EQ(early.edits.focus, "inseminationEdit");
  early.editChanged("inseminationEdit", "0");
  EXPECT_TRUE(early.saveClicked());

  const Case beef[] = {
      {"pregnancyDaysEdit", "2700", "Pregnancy (day) must lie between 0 and 287; it is 2700."},
      {"liveWeightEdit", "-650", "Live weight (kg) must lie between 300 and 1100; it is -650."},
      {"calfBirthWeightEdit", "0", "Calf birth weight (kg) must lie between 20 and 70; it is 0."},
  };
  const auto filledBeef = [] {
    BeefCowDescription d;
    for (const auto& [edit, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"liveWeightEdit", "650"}, {"weightGainEdit", "0.3"}, {"milkYieldEdit", "8"}, {"pregnancyDaysEdit", "60"}})
      d.edits.editChanged(edit, text);
    d.calfBirthDateEdit = "10/04/24";
    return d;
  };
  EXPECT_TRUE(filledBeef().okClicked());
  for (const Case& c : beef) {
    SCOPED_TRACE(c.text);
    BeefCowDescription d = filledBeef();
    d.edits.editChanged(c.edit, c.text);
    EXPECT_FALSE(d.okClicked());
    EXPECT_EQ(d.edits.focus, c.edit);
    EXPECT_EQ(prompter.messages().back(), c.message);
  }
  BeefCowDescription old = filledBeef();
  old.calfBirthDateEdit = "10/04/22";
  EXPECT_FALSE(old.okClicked());
  EXPECT_EQ(old.edits.focus, "calfBirthDateEdit");
  EXPECT_EQ(prompter.messages().back(),
            "Calf birth date (dd/mm/yy) must lie between 01/01/23 and the end of this month (06/24); it is 10/04/22.");
}

TEST(InraDialogs, DairyCowListsAndButtons) {
  ScriptedPrompter prompter;
  DairyCowDescription d = filledCow();
  d.listSelectionChanged(0, 2);  // "First birth", "In the pasture: flat land"
  d.buttonClicked(false);
  ASSERT_TRUE(d.saveClicked());
  EXPECT_EQ(d.parityCode, 1);
  EXPECT_EQ(d.activityLevel, 3);
  EXPECT_EQ(d.lactationState, 2);
  EXPECT_EQ(std::string(DairyCowDescription::activities()[2]), "In the pasture: flat land");
}

TEST(InraDialogs, DairyCowCancelAsksOnlyAboutAChange) {
  {
    ScriptedPrompter prompter;
    DairyCowDescription unchanged;
    EXPECT_TRUE(unchanged.cancelClicked());
    EXPECT_EQ(unchanged.dialogResult, 0);
    EXPECT_TRUE(prompter.messages().empty());
  }
  {
    // Clearing an edit and leaving it empty is no change.
    ScriptedPrompter prompter;
    DairyCowDescription d;
    d.editChanged("ageEdit", "");
    d.leave("ageEdit");
    EXPECT_EQ(d.edits.text("ageEdit"), "");
    EXPECT_FALSE(d.changed);
    EXPECT_TRUE(d.cancelClicked());
    EXPECT_TRUE(prompter.messages().empty());
  }
  {
    // A list change asks; No closes without saving.
    ScriptedPrompter prompter;
    prompter.answer(Answer::No);
    DairyCowDescription d = filledCow();
    d.listSelectionChanged(1, 3);
    EXPECT_TRUE(d.cancelClicked());
    EXPECT_EQ(d.dialogResult, 0);
    EXPECT_EQ(prompter.messages(), std::vector<std::string>{kSaveDescriptionQuestion});
    EXPECT_EQ(prompter.shown()[0].caption, "Warning...");
  }
  {
    // Yes saves through Save's checks: an empty edit keeps the dialog open with the focus on it.
    ScriptedPrompter prompter;
    prompter.answer(Answer::Yes).answer(Answer::Yes);
    DairyCowDescription d;
    d.listSelectionChanged(1, 1);
    EXPECT_FALSE(d.cancelClicked());
    EXPECT_EQ(d.dialogResult, 0);
    EXPECT_EQ(d.edits.focus, "weightEdit");
    DairyCowDescription f = filledCow();
    EXPECT_TRUE(f.requestClose());
    EXPECT_EQ(f.dialogResult, 1);
    EXPECT_EQ(f.liveWeight, "650.0");
  }
}

TEST(InraDialogs, CullCowEnergyNeedFromTheTables) {
  CullCowDescription d;
  EXPECT_EQ(d.weightItems().front(), "500");
  EXPECT_EQ(d.gainItems().front(), "0.6");
  ASSERT_EQ(d.okClicked(), 1);
  EXPECT_EQ(d.breedType, "Beef breed");
  EXPECT_EQ(d.sizeText, "Mini");
  EXPECT_FLOAT_EQ(d.liveWeight, 500);
  EXPECT_FLOAT_EQ(d.dailyGain, 0.6f);
  EXPECT_FLOAT_EQ(d.bodyConditionScore, 0.5f);
  EXPECT_FLOAT_EQ(d.ageYears, 3);
  EXPECT_EQ(d.netEnergyNeed, static_cast<float>(static_cast<float>(static_cast<float>(static_cast<float>(4.48f + 1.59) + 0.29) + 0.11) * 1.019));
  EXPECT_NEAR(d.netEnergyNeed, 6.59293, 1e-5);

  CullCowDescription dairy;
  dairy.listSelectionChanged(1);
  dairy.weight = 2;  // 600
  dairy.gain = 2;    // 1.0
  dairy.score = 4;   // 2.5
  dairy.age = 2;     // 5
  dairy.size = 2;    // Middle
  dairy.okClicked();
  EXPECT_EQ(dairy.breedType, "Dairy breed");
  EXPECT_FLOAT_EQ(dairy.liveWeight, 600);
  EXPECT_NEAR(dairy.netEnergyNeed, 11.0936, 1e-4);
}

TEST(InraDialogs, CullCowTypeSwitchResetsWeightGainAndAge) {
  CullCowDescription d;
  d.weight = 7;  // 850 kg
  d.gain = 3;
  d.score = 6;
  d.age = 5;
  d.size = 3;
  d.listSelectionChanged(1);
  EXPECT_EQ(d.weightItems().back(), "800");
  EXPECT_EQ(d.weightItems()[static_cast<std::size_t>(d.weight)], "500");
  EXPECT_EQ(d.gain, 0);
  EXPECT_EQ(d.age, 0);
  EXPECT_EQ(d.score, 6);
  EXPECT_EQ(d.size, 3);
  d.weight = 4;
  d.listSelectionChanged(0);
  EXPECT_EQ(d.weightItems().size(), 10u);
  EXPECT_EQ(d.weight, 0);
  EXPECT_EQ(d.gain, 0);
  EXPECT_EQ(d.age, 0);
}

// OK names the edit the user meets first, in the order of the screen (column by column, top to
// bottom), whether it is empty or out of its range.
TEST(InraDialogs, OkNamesTheFirstRefusedEditInTheOrderOfTheScreen) {
  ScriptedPrompter prompter;
  ManualClock clock;
  clock.setLocalTime(test::testToday());
  using Texts = std::initializer_list<std::pair<const char*, const char*>>;
  // Runs OK over a dialog with the texts typed; answers the edit focused.
  const auto grow = [](Texts texts) {
    GrowFinishDescription d("Dairy Heifer (6-24 months)");
    for (const auto& [edit, text] : texts) d.edits.editChanged(edit, text);
    EXPECT_FALSE(d.okClicked());
    return d.edits.focus;
  };
  const auto beef = [](Texts texts) {
    BeefCowDescription d;
    d.calfBirthDateEdit = "10/04/24";
    for (const auto& [edit, text] : texts) d.edits.editChanged(edit, text);
    EXPECT_FALSE(d.okClicked());
    return d.edits.focus;
  };
  const auto dairy = [](Texts texts) {
    DairyCowDescription d = filledCow();
    for (const auto& [edit, text] : texts) d.editChanged(edit, text);
    EXPECT_FALSE(d.saveClicked());
    return d.edits.focus;
  };
  struct Case {
    const char* what;
    std::function<std::string()> ok;
    const char* edit;
    const char* message;
  };
  const Case cases[] = {
      {"growing cattle: a weight of 0 above an empty gain",
       [&] { return grow({{"ageEdit", "12"}, {"weightEdit", "0"}}); }, "weightEdit",
       "Weight (kg) must lie between 50 and 1000; it is 0."},
      {"growing cattle: an empty age before a weight of 0",
       [&] { return grow({{"weightEdit", "0"}, {"weightGainEdit", "1.2"}}); }, "ageEdit",
       "Age (month) must lie between 1 and 60; it is empty."},
      {"beef cow: an empty gain above a condition score out of range",
       [&] { return beef({{"liveWeightEdit", "650"}, {"conditionScoreEdit", "9"}, {"milkYieldEdit", "8"}, {"pregnancyDaysEdit", "60"}}); }, "weightGainEdit",
       "Weight gain (kg/day) must lie between 0 and 1.5; it is empty."},
      {"beef cow: a condition score out of range above an empty milk yield",
       [&] { return beef({{"liveWeightEdit", "650"}, {"weightGainEdit", "0.3"}, {"conditionScoreEdit", "9"}, {"pregnancyDaysEdit", "60"}}); },
       "conditionScoreEdit", "Condition score (0-5) must lie between 0 and 5; it is 9."},
      {"dairy cow: an age out of range above an empty weight",
       [&] { return dairy({{"ageEdit", "5"}, {"weightEdit", ""}}); }, "ageEdit",
       "Age (month) must lie between 20 and 180; it is 5."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = prompter.messages().size();
    EXPECT_EQ(c.ok(), c.edit);
    ASSERT_EQ(prompter.messages().size(), before + 1);
    EXPECT_EQ(prompter.messages().back(), c.message);
  }
}

}  // namespace
}  // namespace vexa::inra
