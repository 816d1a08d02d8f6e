// The NASEM animal entry dialog without its window: the checks of OK per animal type, the
// typing filter and the normalisation of the fields, breed and calf-birth-weight computations,
// the defaults of a type change, and the 31 items of the confirmed definition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/nasem/nasem_animal_entry.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::nasem {
namespace {

const std::string kBlank(11, ' ');
std::string n(const char* text) { return rt::PadL(text, 11); }

int typeIndex(const std::string& type) {
  const auto& list = NasemAnimalEntry::types();
  return static_cast<int>(std::find(list.begin(), list.end(), type) - list.begin());
}

void clear(NasemAnimalEntry& e, const std::string& edit) { e.edits[edit].text = kBlank; }

TEST(NasemAnimalEntry, TheStartValuesPassOkAtOnce) {
  NasemAnimalEntry e;
  EXPECT_EQ(e.typeText(), "Lactating Cow");
  EXPECT_EQ(e.text("temperatureEdit"), n("22.00"));
  EXPECT_EQ(e.text("timesMilkedEdit"), n("2.00"));
  EXPECT_TRUE(e.on("trueProteinRadio"));
  EXPECT_FALSE(e.on("crudeProteinRadio"));
  EXPECT_TRUE(e.on("rhaTrueProteinRadio"));
  EXPECT_FALSE(e.buttons.at("grazingRadio").on);
  EXPECT_FALSE(e.edits.at("pastureDistanceEdit").enabled);
  EXPECT_EQ(e.okClicked(), std::nullopt);
  EXPECT_EQ(e.dialogResult, 1);
  EXPECT_EQ(e.animalType, "Lactating Cow");
}

// Every check of a type, in the order of the screen (page by page, column by column, top to
// bottom): the field emptied (and the state that makes the check count) is the one OK reports,
// while all the earlier fields are filled.
struct CheckCase {
  const char* type;
  std::vector<const char*> order;  // the type's checked fields in their order
};

TEST(NasemAnimalEntry, OkReportsTheFirstEmptyFieldOfEachType) {
  const CheckCase cases[] = {
      {"Calf", {"matureWeightEdit", "ageEdit", "bodyWeightEdit", "temperatureEdit", "growthRateEdit"}},
      {"Heifer",
       {"matureWeightEdit", "ageEdit", "bodyWeightEdit", "conditionScoreEdit", "firstCalvingAgeEdit", "daysPregnantEdit",
        "calfBirthWeightEdit", "growthRateEdit"}},
      {"Dry Cow",
       {"matureWeightEdit", "ageEdit", "bodyWeightEdit", "conditionScoreEdit", "firstCalvingAgeEdit", "daysPregnantEdit",
        "calfBirthWeightEdit", "growthRateEdit", "bodyReserveRateEdit"}},
      {"Lactating Cow",
       {"matureWeightEdit", "ageEdit", "bodyWeightEdit", "conditionScoreEdit", "firstParityPercentEdit", "daysInMilkEdit",
        "firstCalvingAgeEdit", "daysPregnantEdit", "temperatureEdit", "calfBirthWeightEdit", "growthRateEdit", "bodyReserveRateEdit",
        "milkProductionEdit", "timesMilkedEdit", "milkFatEdit", "milkProteinEdit", "milkLactoseEdit",
        "rhaProteinEdit"}},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.type);
    NasemAnimalEntry filled;
    filled.selectType(typeIndex(c.type));
    // The type change leaves fields blank; fill every open one with a value a real animal has.
    for (auto& [name, edit] : filled.edits) {
      const ModelInput* input = findInput(NasemAnimalEntry::inputs(), name);
      if (edit.enabled && rt::IsBlank(edit.text) && input)
        edit.text = rt::Str((input->lowest + input->highest) / 2, 11, 2);
    }
    ASSERT_EQ(filled.okClicked(), std::nullopt);
    for (std::size_t i = 0; i < c.order.size(); ++i) {
      NasemAnimalEntry e = filled;
      e.dialogResult = 0;
      // Every later field is emptied too: only the first in the order is reported.
      for (std::size_t j = i; j < c.order.size(); ++j) clear(e, c.order[j]);
      EXPECT_EQ(e.okClicked(), std::optional<std::string>(c.order[i])) << "check " << i + 1;
      EXPECT_EQ(e.dialogResult, 0);
      EXPECT_EQ(e.animalType, c.type);
    }
  }
}

// A lactating cow's fields, empty or 0 where the cow needs more: OK says which field and what
// it takes, never "0.00" for an empty field.
TEST(NasemAnimalEntry, EmptyOrZeroRequiredFieldsAreRefusedWithTheirRange) {
  struct Case {
    const char* field;
    const char* text;
    bool grazing;
    const char* message;
  };
  const Case cases[] = {
      {"bodyWeightEdit", "", false, "Body Weight must lie between 20 and 1200 kg; it is empty."},
      {"bodyWeightEdit", "0", false, "Body Weight must lie between 20 and 1200 kg; it is 0."},
      {"bodyWeightEdit", "       0.00", false, "Body Weight must lie between 20 and 1200 kg; it is 0."},
      {"ageEdit", "", false, "Age must lie between 0 and 300 months; it is empty."},
      {"conditionScoreEdit", "0", false, "Condition Score must lie between 1 and 5; it is 0."},
      {"milkProductionEdit", "", false, "Milk Production must lie between 0 and 100 kg/day; it is empty."},
      {"milkFatEdit", "0", false, "Milk Fat must lie between 1.5 and 9 %; it is 0."},
      {"oneWayTripsEdit", "", true, "One-Way Trips must lie between 0 and 10 a day; it is empty."},
      {"oneWayTripsEdit", "0", true, "One-Way Trips must lie above 0 and up to 10 a day for a grazing cow; it is 0."},
      {"bodyReserveRateEdit", "-4", false,
       "Body Reserve Replenishment Rate must lie between -2 and 2 kg/day; it is -4."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " \"" + c.text + "\"");
    ScriptedPrompter prompter;
    NasemAnimalEntry e;
    if (c.grazing) {
      e.buttons["grazingRadio"].on = true;
      e.clicked("grazingRadio");
      e.edits["pastureDistanceEdit"].text = n("1.50");
      e.edits["oneWayTripsEdit"].text = n("2");
    }
    e.edits[c.field].text = c.text;
    EXPECT_EQ(e.okClicked(), std::optional<std::string>(c.field));
    EXPECT_EQ(e.dialogResult, 0);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages().back(), c.message);
  }
}

// A value out of its range is named before an empty field that stands below it on the screen,
// and an empty field before a wrong value further down.
TEST(NasemAnimalEntry, OkNamesWhatTheScreenShowsFirstEmptyOrOutOfRange) {
  struct Case {
    const char* first;
    const char* firstText;
    const char* later;
    const char* laterText;
  };
  const Case cases[] = {
      {"bodyWeightEdit", "0", "milkProductionEdit", ""},        // page 1 before page 2
      {"ageEdit", "400", "bodyWeightEdit", ""},        // top of a column before below it
      {"conditionScoreEdit", "", "firstParityPercentEdit", "101"},    // the first column before the second
      {"calfBirthWeightEdit", "", "milkFatEdit", "20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " / " + c.later);
    ScriptedPrompter prompter;
    NasemAnimalEntry e;
    e.edits[c.first].text = c.firstText;
    e.edits[c.later].text = c.laterText;
    EXPECT_EQ(e.okClicked(), std::optional<std::string>(c.first));
    EXPECT_EQ(e.dialogResult, 0);
    ASSERT_EQ(prompter.messages().size(), 1u);
  }
}

TEST(NasemAnimalEntry, OtherPassesWhateverTheFieldsHold) {
  NasemAnimalEntry e;
  e.selectType(typeIndex("Other"));
  for (auto& [name, edit] : e.edits) edit.text = kBlank;
  EXPECT_EQ(e.okClicked(), std::nullopt);
  EXPECT_EQ(e.dialogResult, 1);
}

// A loss of body reserve is a negative gain: within the model's range it is typed, kept and
// taken by OK into the definition; beyond it OK names the field and its range.
TEST(NasemAnimalEntry, ABodyReserveLossWithinTheRangeIsTaken) {
  struct Case {
    const char* typed;
    const char* item;     // item 20 of the definition; nullptr: refused
  };
  const Case cases[] = {{"-0,5", "-0.50"}, {"-2", "-2.00"}, {"2", "2.00"}, {"-2.01", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedPrompter prompter;
    NasemAnimalEntry e;
    e.edits["bodyReserveRateEdit"].text = NasemAnimalEntry::typed("bodyReserveRateEdit", c.typed);
    e.left("bodyReserveRateEdit");
    if (!c.item) {
      EXPECT_EQ(e.okClicked(), std::optional<std::string>("bodyReserveRateEdit"));
      EXPECT_EQ(prompter.messages().back(),
                "Body Reserve Replenishment Rate must lie between -2 and 2 kg/day; it is -2.01.");
      continue;
    }
    EXPECT_EQ(e.okClicked(), std::nullopt);
    EXPECT_EQ(rt::AllTrim(e.definition()[19]), c.item);
  }
}

// A herd of mature cows has no first-parity cows: 0 % is taken, as is 100 %; above 100 is not.
TEST(NasemAnimalEntry, PercentFirstParityTakesNoneToAll) {
  const std::pair<const char*, bool> cases[] = {{"0", true}, {"100", true}, {"101", false}, {"-1", false}};
  for (const auto& [typed, taken] : cases) {
    SCOPED_TRACE(typed);
    ScriptedPrompter prompter;
    NasemAnimalEntry e;
    e.edits["firstParityPercentEdit"].text = NasemAnimalEntry::typed("firstParityPercentEdit", typed);
    e.left("firstParityPercentEdit");
    if (!taken) {
      EXPECT_EQ(e.okClicked(), std::optional<std::string>("firstParityPercentEdit"));
      ASSERT_FALSE(prompter.messages().empty());
      EXPECT_EQ(prompter.messages().back().rfind("Percent First Parity must lie between 0 and 100 %", 0), 0u)
          << prompter.messages().back();
      continue;
    }
    EXPECT_EQ(e.okClicked(), std::nullopt) << ::testing::PrintToString(prompter.messages());
    EXPECT_EQ(rt::Val(e.definition()[7]), rt::Val(typed));
  }
}

TEST(NasemAnimalEntry, ChecksThatDependOnBoxesAndGrazing) {
  {  // A lactating cow whose mature weight comes from the breed passes check 3 with it empty.
    NasemAnimalEntry e;
    e.buttons["matureWeightFromBreedCheck"].on = true;
    clear(e, "matureWeightEdit");
    EXPECT_EQ(e.okClicked(), std::nullopt);
  }
  {  // A calf fails at an empty, enabled mature weight whatever the box says.
    NasemAnimalEntry e;
    e.selectType(typeIndex("Calf"));
    e.edits["bodyWeightEdit"].text = n("45.00");
    e.edits["ageEdit"].text = n("30.00");
    e.edits["growthRateEdit"].text = n("0.70");
    e.buttons["matureWeightFromBreedCheck"].on = true;
    clear(e, "matureWeightEdit");
    EXPECT_EQ(e.okClicked(), std::optional<std::string>("matureWeightEdit"));
  }
  struct Grazing {
    const char* distance;
    const char* trips;
    std::optional<std::string> fails;
  };
  const Grazing grazing[] = {
      {"       0.00", "          2", "pastureDistanceEdit"},
      {"           ", "          2", "pastureDistanceEdit"},
      {"       1.50", "          0", "oneWayTripsEdit"},
      {"       1.50", "           ", "oneWayTripsEdit"},
      {"       1.50", "          2", std::nullopt},
  };
  for (const Grazing& g : grazing) {
    SCOPED_TRACE(g.distance + std::string("/") + g.trips);
    NasemAnimalEntry e;
    e.buttons["grazingRadio"].on = true;
    e.clicked("grazingRadio");
    e.edits["pastureDistanceEdit"].text = g.distance;
    e.edits["oneWayTripsEdit"].text = g.trips;
    EXPECT_EQ(e.okClicked(), g.fails);
  }
  {  // On "No Grazing" distance and trips are not looked at.
    NasemAnimalEntry e;
    e.edits["pastureDistanceEdit"].text = n("0.00");
    EXPECT_EQ(e.okClicked(), std::nullopt);
  }
}

// The calf birth weight: checks 12 and 13 of a lactating cow, 7 and 8 of a heifer, 7 of a dry
// cow, with the "from mature weight and parity" box on or off.
TEST(NasemAnimalEntry, CalfBirthWeightChecks) {
  struct Case {
    const char* type;
    bool box;
    bool fails;
  };
  const Case cases[] = {
      {"Lactating Cow", false, true}, {"Lactating Cow", true, true}, {"Heifer", false, true},
      {"Heifer", true, true},         {"Dry Cow", false, true},      {"Dry Cow", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.box ? " box on" : " box off"));
    NasemAnimalEntry e;
    e.selectType(typeIndex(c.type));
    for (auto& [name, edit] : e.edits) {
      if (edit.enabled && rt::IsBlank(edit.text)) edit.text = n("1.00");
    }
    clear(e, "calfBirthWeightEdit");
    e.buttons["calfWeightFromParityCheck"].on = c.box;
    EXPECT_EQ(e.okClicked(), c.fails ? std::optional<std::string>("calfBirthWeightEdit") : std::nullopt);
  }
}

// A type change keeps the calf birth weight of the types that use it: a dry cow, a heifer
// or a lactating cow chosen after another of them is not stopped at a field the type change
// emptied. After a calf, which has none, the field is empty and OK says so.
TEST(NasemAnimalEntry, TypeChangeLeavesTheFieldsOkStopsAt) {
  struct Case {
    std::vector<const char*> types;  // chosen in this order
    const char* field;               // where OK stops; nullptr: it passes
    const char* calfBirthWeight;
  };
  const Case cases[] = {
      {{"Calf"}, "ageEdit", ""},  // the first empty field on the screen
      {{"Heifer"}, "growthRateEdit", "44.10"},
      {{"Dry Cow"}, nullptr, "44.10"},
      {{"Dry Cow", "Lactating Cow"}, nullptr, "44.10"},
      {{"Heifer", "Dry Cow"}, nullptr, "44.10"},
      {{"Calf", "Dry Cow"}, "calfBirthWeightEdit", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.types));
    ScriptedPrompter prompter;
    NasemAnimalEntry e;
    for (const char* type : c.types) e.selectType(typeIndex(type));
    EXPECT_EQ(rt::AllTrim(e.text("calfBirthWeightEdit")), c.calfBirthWeight);
    EXPECT_EQ(e.okClicked(), c.field ? std::optional<std::string>(c.field) : std::nullopt);
    if (c.field && std::string(c.field) == "calfBirthWeightEdit") {
      EXPECT_EQ(prompter.messages().back(), "Calf Birth Weight must lie between 15 and 70 kg; it is empty.");
    }
  }
  {  // A weight typed for one type stays for the next.
    NasemAnimalEntry e;
    e.edits["calfBirthWeightEdit"].text = n("39.50");
    e.selectType(typeIndex("Dry Cow"));
    EXPECT_EQ(e.text("calfBirthWeightEdit"), n("39.50"));
    EXPECT_TRUE(e.edits.at("calfBirthWeightEdit").enabled);
  }
  EXPECT_EQ(NasemAnimalEntry::pageOf("calfBirthWeightEdit"), 2);
  EXPECT_EQ(NasemAnimalEntry::pageOf("temperatureEdit"), 1);
  EXPECT_EQ(NasemAnimalEntry::pageOf("grazingRadio"), 1);
  EXPECT_EQ(NasemAnimalEntry::pageOf("rhaCrudeProteinRadio"), 2);
}

// One-Way Trips is a whole number: a fraction typed stays as typed when the field is left and
// OK refuses it by name, saying it takes no decimals; never is it cut to the trips below it.
TEST(NasemAnimalEntry, AFractionOfOneWayTripsIsRefusedNotCut) {
  const std::pair<const char*, const char*> cases[] = {{"2.5", "2.5"}, {"2,0", nullptr}, {"3", nullptr}, {"0.1", "0.1"}};
  for (const auto& [typed, refused] : cases) {
    SCOPED_TRACE(typed);
    ScriptedPrompter prompter;
    NasemAnimalEntry e;
    e.buttons["grazingRadio"].on = true;
    e.clicked("grazingRadio");
    e.edits["pastureDistanceEdit"].text = n("1.50");
    e.edits["oneWayTripsEdit"].text = NasemAnimalEntry::typed("oneWayTripsEdit", typed);
    e.left("oneWayTripsEdit");
    if (refused) {
      EXPECT_EQ(rt::AllTrim(e.text("oneWayTripsEdit")), refused);
      EXPECT_EQ(e.okClicked(), std::optional<std::string>("oneWayTripsEdit"));
      EXPECT_EQ(prompter.messages(),
                std::vector<std::string>{std::string("One-Way Trips takes a whole number, no decimals, between 0 and 10 a "
                                                     "day; it is ") + refused + "."});
      continue;
    }
    EXPECT_EQ(e.okClicked(), std::nullopt) << ::testing::PrintToString(prompter.messages());
    EXPECT_EQ(rt::AllTrim(e.text("oneWayTripsEdit")), std::to_string(static_cast<int>(rt::Val(typed))));
  }
}

TEST(NasemAnimalEntry, TypingAndLeavingFields) {
  struct Case {
    const char* edit;
    const char* typed;
    const char* filtered;
    std::string left;
  };
  const Case cases[] = {
      {"temperatureEdit", "-5,5", "-5.5", n("-5.50")},
      {"temperatureEdit", "-5", "-5", n("-5.00")},
      {"oneWayTripsEdit", "2.5", "2.5", n("2.5")},  // kept as typed for OK to refuse, never cut to 2
      {"oneWayTripsEdit", "2.0", "2.0", n("2")},
      {"timesMilkedEdit", "2,5", "2.5", n("2.5")},
      {"timesMilkedEdit", "2", "2", n("2.0")},
      {"matureWeightEdit", "-6a8b2", "-682", n("-682.00")},  // kept for OK to refuse
      {"growthRateEdit", "", "", kBlank},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
    const std::string filtered = NasemAnimalEntry::typed(c.edit, c.typed);
    EXPECT_EQ(filtered, c.filtered);
    NasemAnimalEntry e;
    e.edits[c.edit].text = filtered;
    e.left(c.edit);
    EXPECT_EQ(e.text(c.edit), c.left);
  }
}

TEST(NasemAnimalEntry, MatureWeightAndCalfBirthWeightFromBreed) {
  const int jersey = 4;
  {  // Box checked: the click writes width 7, a breed choice width 6.
    NasemAnimalEntry e;
    e.buttons["matureWeightFromBreedCheck"].on = true;
    e.clicked("matureWeightFromBreedCheck");
    EXPECT_EQ(e.text("matureWeightEdit"), " 682.00");
    e.selectBreed(jersey);
    EXPECT_EQ(e.text("matureWeightEdit"), "454.00");
  }
  {  // Box unchecked: the typed mature weight stays; the calf birth weight follows it.
    NasemAnimalEntry e;
    e.edits["matureWeightEdit"].text = n("682.00");
    e.buttons["calfWeightFromParityCheck"].on = true;
    e.selectBreed(jersey);
    EXPECT_EQ(e.text("matureWeightEdit"), n("682.00"));
    EXPECT_EQ(e.text("calfBirthWeightEdit"), " 42.80");
  }
  {  // Page 2's box writes one decimal; leaving the field normalises it.
    NasemAnimalEntry e;
    e.edits["matureWeightEdit"].text = n("682.00");
    e.buttons["calfWeightFromParityCheck"].on = true;
    e.clicked("calfWeightFromParityCheck");
    EXPECT_EQ(e.text("calfBirthWeightEdit"), "  42.8");
    e.left("calfBirthWeightEdit");
    EXPECT_EQ(e.text("calfBirthWeightEdit"), n("42.80"));
    e.edits["matureWeightEdit"].text = n("700.00");
    e.clicked("calfWeightFromParityCheck");
    EXPECT_EQ(e.text("calfBirthWeightEdit"), "  43.9");
  }
  {  // With the mature weight blank the box changes nothing.
    NasemAnimalEntry e;
    clear(e, "matureWeightEdit");
    e.buttons["calfWeightFromParityCheck"].on = true;
    e.clicked("calfWeightFromParityCheck");
    EXPECT_EQ(e.text("calfBirthWeightEdit"), n("44.10"));
  }
}

TEST(NasemAnimalEntry, GrazingOpensAndEmptiesTheGrazingFields) {
  NasemAnimalEntry e;
  e.buttons["grazingRadio"].on = true;
  e.clicked("grazingRadio");
  EXPECT_FALSE(e.on("noGrazingRadio"));
  EXPECT_TRUE(e.topographyEnabled);
  EXPECT_TRUE(e.edits.at("pastureDistanceEdit").enabled);
  e.edits["pastureDistanceEdit"].text = n("1.50");
  e.edits["oneWayTripsEdit"].text = n("2");
  e.buttons["noGrazingRadio"].on = true;
  e.clicked("noGrazingRadio");
  EXPECT_FALSE(e.on("grazingRadio"));
  EXPECT_FALSE(e.topographyEnabled);
  EXPECT_EQ(e.edits.at("pastureDistanceEdit").text, kBlank);
  EXPECT_FALSE(e.edits.at("oneWayTripsEdit").enabled);
  // The herd-average pair switches within its own group only.
  e.buttons["rhaCrudeProteinRadio"].on = true;
  e.clicked("rhaCrudeProteinRadio");
  EXPECT_FALSE(e.on("rhaTrueProteinRadio"));
  EXPECT_TRUE(e.on("trueProteinRadio"));
  // Milk components from the breed changes no field.
  const auto before = e.edits;
  e.buttons["milkComponentsFromBreedCheck"].on = true;
  e.clicked("milkComponentsFromBreedCheck");
  for (const auto& [name, edit] : before) EXPECT_EQ(e.text(name), edit.text) << name;
}

TEST(NasemAnimalEntry, TypeChanges) {
  {  // Lactating cow -> dry cow.
    NasemAnimalEntry e;
    e.selectType(typeIndex("Dry Cow"));
    for (const char* f : {"daysInMilkEdit", "milkProductionEdit", "timesMilkedEdit", "milkFatEdit",
                          "milkProteinEdit", "milkLactoseEdit", "rhaProteinEdit"}) {
      EXPECT_EQ(e.text(f), kBlank) << f;
      EXPECT_FALSE(e.edits.at(f).enabled) << f;
    }
    EXPECT_EQ(e.text("daysPregnantEdit"), n("220.00"));
    EXPECT_EQ(e.text("growthRateEdit"), n("0.10"));
    EXPECT_EQ(e.text("bodyReserveRateEdit"), n("0.00"));
    EXPECT_EQ(e.text("calfBirthWeightEdit"), n("44.10"));
    EXPECT_TRUE(e.edits.at("calfBirthWeightEdit").enabled);
    // ... and back to a lactating cow.
    e.selectType(typeIndex("Lactating Cow"));
    EXPECT_EQ(e.text("temperatureEdit"), n("22"));
    EXPECT_EQ(e.text("timesMilkedEdit"), n("2"));
    EXPECT_TRUE(e.on("milkComponentsFromBreedCheck"));
    EXPECT_TRUE(e.on("crudeProteinRadio"));
    EXPECT_FALSE(e.on("trueProteinRadio"));
    EXPECT_EQ(e.text("rhaProteinEdit"), n("396.00"));
    EXPECT_TRUE(e.edits.at("rhaProteinEdit").enabled);
    EXPECT_TRUE(e.on("noGrazingRadio"));
    EXPECT_FALSE(e.on("grazingRadio"));
    EXPECT_TRUE(e.buttons.at("grazingRadio").enabled);
  }
  {  // A grazing lactating cow -> calf: grazing closed but on, its fields closed and blank.
    NasemAnimalEntry e;
    e.buttons["grazingRadio"].on = true;
    e.clicked("grazingRadio");
    e.edits["pastureDistanceEdit"].text = n("1.50");
    e.selectType(typeIndex("Calf"));
    EXPECT_TRUE(e.on("grazingRadio"));
    EXPECT_FALSE(e.buttons.at("grazingRadio").enabled);
    EXPECT_FALSE(e.topographyEnabled);
    EXPECT_EQ(e.text("pastureDistanceEdit"), kBlank);
    EXPECT_FALSE(e.edits.at("pastureDistanceEdit").enabled);
    EXPECT_EQ(e.text("oneWayTripsEdit"), kBlank);
    // "Other" after "Calf" leaves everything as the calf defaults left it.
    const auto edits = e.edits;
    const auto buttons = e.buttons;
    e.selectType(typeIndex("Other"));
    for (const auto& [name, edit] : edits) {
      EXPECT_EQ(e.text(name), edit.text) << name;
      EXPECT_EQ(e.edits.at(name).enabled, edit.enabled) << name;
    }
    for (const auto& [name, button] : buttons) {
      EXPECT_EQ(e.on(name), button.on) << name;
      EXPECT_EQ(e.buttons.at(name).enabled, button.enabled) << name;
    }
  }
  {  // A heifer's milk fields, lactose included, are blank and closed.
    NasemAnimalEntry e;
    e.selectType(typeIndex("Heifer"));
    EXPECT_EQ(e.text("milkLactoseEdit"), kBlank);
    EXPECT_FALSE(e.edits.at("milkLactoseEdit").enabled);
    EXPECT_EQ(e.text("daysPregnantEdit"), n("90.00"));
  }
  {  // Reselecting the shown type keeps the typed values.
    NasemAnimalEntry e;
    e.edits["milkProductionEdit"].text = n("41.00");
    clear(e, "ageEdit");
    e.selectType(typeIndex("Lactating Cow"));
    EXPECT_EQ(e.text("milkProductionEdit"), n("41.00"));
    EXPECT_EQ(e.text("ageEdit"), kBlank);
  }
}

TEST(NasemAnimalEntry, TheDefinitionItemsInOrder) {
  NasemAnimalEntry e;
  AnimalDefinition d = e.definition();
  EXPECT_EQ(d[0], "Lactating Cow");
  EXPECT_EQ(d[1], "Holstein");
  EXPECT_EQ(d[2], n("700.00"));
  EXPECT_EQ(d[3], ".F.");
  EXPECT_EQ(d[11], n("22.00"));
  EXPECT_EQ(d[12], ".F.");
  EXPECT_EQ(d[13], "Mild");
  EXPECT_EQ(d[14], kBlank);
  EXPECT_EQ(d[16], n("44.10"));
  EXPECT_EQ(d[21], n("2.00"));
  // Items 25/26 and 29/30: the protein radio pairs.
  EXPECT_EQ(d[24], ".F.");
  EXPECT_EQ(d[25], ".T.");
  EXPECT_EQ(d[28], ".F.");
  EXPECT_EQ(d[29], ".T.");
  EXPECT_EQ(d[30], n("396.00"));
  e.buttons["crudeProteinRadio"].on = true;
  e.clicked("crudeProteinRadio");
  e.buttons["rhaCrudeProteinRadio"].on = true;
  e.clicked("rhaCrudeProteinRadio");
  e.selectBreed(4);
  e.topography = 3;
  d = e.definition();
  EXPECT_EQ(d[1], "Jersey");
  EXPECT_EQ(d[13], "Sever");
  EXPECT_EQ(d[24], ".T.");
  EXPECT_EQ(d[25], ".F.");
  EXPECT_EQ(d[28], ".T.");
  EXPECT_EQ(d[29], ".F.");
}

}  // namespace
}  // namespace vexa::nasem
