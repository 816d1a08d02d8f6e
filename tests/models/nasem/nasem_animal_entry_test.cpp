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
  EXPECT_EQ(e.text("SLE_TEMP"), n("22.00"));
  EXPECT_EQ(e.text("SLE_TMILKED_PERDAY"), n("2.00"));
  EXPECT_TRUE(e.on("RB_RPROTEIN"));
  EXPECT_FALSE(e.on("RB_CPROTEIN"));
  EXPECT_TRUE(e.on("RB_RPROT2"));
  EXPECT_FALSE(e.buttons.at("RB_GRAZING").on);
  EXPECT_FALSE(e.edits.at("SLE_DFPMILKING").enabled);
  EXPECT_EQ(e.okButton(), std::nullopt);
  EXPECT_EQ(e.RESULT, 1);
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
      {"Calf", {"SLE_MWEIGHT", "SLE_AGE", "SLE_BWEIGHT", "SLE_TEMP", "SLE_GRATE"}},
      {"Heifer",
       {"SLE_MWEIGHT", "SLE_AGE", "SLE_BWEIGHT", "SLE_CSCORE", "SLE_FCALAGE", "SLE_DPREGNANT",
        "SLE_CBWEIGHT", "SLE_GRATE"}},
      {"Dry Cow",
       {"SLE_MWEIGHT", "SLE_AGE", "SLE_BWEIGHT", "SLE_CSCORE", "SLE_FCALAGE", "SLE_DPREGNANT",
        "SLE_CBWEIGHT", "SLE_GRATE", "SLE_BRES_RRATE"}},
      {"Lactating Cow",
       {"SLE_MWEIGHT", "SLE_AGE", "SLE_BWEIGHT", "SLE_CSCORE", "SLE_PFPARITY", "daysInMilkEdit",
        "SLE_FCALAGE", "SLE_DPREGNANT", "SLE_TEMP", "SLE_CBWEIGHT", "SLE_GRATE", "SLE_BRES_RRATE",
        "SLE_MPROD", "SLE_TMILKED_PERDAY", "SLE_MILKFAT", "SLE_CRUDEOREAL_PROT", "SLE_MLACTOSE",
        "SLE_CRUDEOREAL_PROT2"}},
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
    ASSERT_EQ(filled.okButton(), std::nullopt);
    for (std::size_t i = 0; i < c.order.size(); ++i) {
      NasemAnimalEntry e = filled;
      e.RESULT = 0;
      // Every later field is emptied too: only the first in the order is reported.
      for (std::size_t j = i; j < c.order.size(); ++j) clear(e, c.order[j]);
      EXPECT_EQ(e.okButton(), std::optional<std::string>(c.order[i])) << "check " << i + 1;
      EXPECT_EQ(e.RESULT, 0);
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
      {"SLE_BWEIGHT", "", false, "Body Weight must lie between 20 and 1200 kg; it is empty."},
      {"SLE_BWEIGHT", "0", false, "Body Weight must lie between 20 and 1200 kg; it is 0."},
      {"SLE_BWEIGHT", "       0.00", false, "Body Weight must lie between 20 and 1200 kg; it is 0."},
      {"SLE_AGE", "", false, "Age must lie between 0 and 300 months; it is empty."},
      {"SLE_CSCORE", "0", false, "Condition Score must lie between 1 and 5; it is 0."},
      {"SLE_MPROD", "", false, "Milk Production must lie between 0 and 100 kg/day; it is empty."},
      {"SLE_MILKFAT", "0", false, "Milk Fat must lie between 1.5 and 9 %; it is 0."},
      {"SLE_OWTRIP", "", true, "One-Way Trips must lie between 0 and 10 a day; it is empty."},
      {"SLE_OWTRIP", "0", true, "One-Way Trips must lie above 0 and up to 10 a day for a grazing cow; it is 0."},
      {"SLE_BRES_RRATE", "-4", false,
       "Body Reserve Replenishment Rate must lie between -2 and 2 kg/day; it is -4."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " \"" + c.text + "\"");
    ScriptedPrompter prompter;
    NasemAnimalEntry e;
    if (c.grazing) {
      e.buttons["RB_GRAZING"].on = true;
      e.clicked("RB_GRAZING");
      e.edits["SLE_DFPMILKING"].text = n("1.50");
      e.edits["SLE_OWTRIP"].text = n("2");
    }
    e.edits[c.field].text = c.text;
    EXPECT_EQ(e.okButton(), std::optional<std::string>(c.field));
    EXPECT_EQ(e.RESULT, 0);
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
      {"SLE_BWEIGHT", "0", "SLE_MPROD", ""},        // page 1 before page 2
      {"SLE_AGE", "400", "SLE_BWEIGHT", ""},        // top of a column before below it
      {"SLE_CSCORE", "", "SLE_PFPARITY", "101"},    // the first column before the second
      {"SLE_CBWEIGHT", "", "SLE_MILKFAT", "20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " / " + c.later);
    ScriptedPrompter prompter;
    NasemAnimalEntry e;
    e.edits[c.first].text = c.firstText;
    e.edits[c.later].text = c.laterText;
    EXPECT_EQ(e.okButton(), std::optional<std::string>(c.first));
    EXPECT_EQ(e.RESULT, 0);
    ASSERT_EQ(prompter.messages().size(), 1u);
  }
}

TEST(NasemAnimalEntry, OtherPassesWhateverTheFieldsHold) {
  NasemAnimalEntry e;
  e.selectType(typeIndex("Other"));
  for (auto& [name, edit] : e.edits) edit.text = kBlank;
  EXPECT_EQ(e.okButton(), std::nullopt);
  EXPECT_EQ(e.RESULT, 1);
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
    e.edits["SLE_BRES_RRATE"].text = NasemAnimalEntry::typed("SLE_BRES_RRATE", c.typed);
    e.left("SLE_BRES_RRATE");
    if (!c.item) {
      EXPECT_EQ(e.okButton(), std::optional<std::string>("SLE_BRES_RRATE"));
      EXPECT_EQ(prompter.messages().back(),
                "Body Reserve Replenishment Rate must lie between -2 and 2 kg/day; it is -2.01.");
      continue;
    }
    EXPECT_EQ(e.okButton(), std::nullopt);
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
    e.edits["SLE_PFPARITY"].text = NasemAnimalEntry::typed("SLE_PFPARITY", typed);
    e.left("SLE_PFPARITY");
    if (!taken) {
      EXPECT_EQ(e.okButton(), std::optional<std::string>("SLE_PFPARITY"));
      ASSERT_FALSE(prompter.messages().empty());
      EXPECT_EQ(prompter.messages().back().rfind("Percent First Parity must lie between 0 and 100 %", 0), 0u)
          << prompter.messages().back();
      continue;
    }
    EXPECT_EQ(e.okButton(), std::nullopt) << ::testing::PrintToString(prompter.messages());
    EXPECT_EQ(rt::Val(e.definition()[7]), rt::Val(typed));
  }
}

TEST(NasemAnimalEntry, ChecksThatDependOnBoxesAndGrazing) {
  {  // A lactating cow whose mature weight comes from the breed passes check 3 with it empty.
    NasemAnimalEntry e;
    e.buttons["CB_MW_FBREED"].on = true;
    clear(e, "SLE_MWEIGHT");
    EXPECT_EQ(e.okButton(), std::nullopt);
  }
  {  // A calf fails at an empty, enabled mature weight whatever the box says.
    NasemAnimalEntry e;
    e.selectType(typeIndex("Calf"));
    e.edits["SLE_BWEIGHT"].text = n("45.00");
    e.edits["SLE_AGE"].text = n("30.00");
    e.edits["SLE_GRATE"].text = n("0.70");
    e.buttons["CB_MW_FBREED"].on = true;
    clear(e, "SLE_MWEIGHT");
    EXPECT_EQ(e.okButton(), std::optional<std::string>("SLE_MWEIGHT"));
  }
  struct Grazing {
    const char* distance;
    const char* trips;
    std::optional<std::string> fails;
  };
  const Grazing grazing[] = {
      {"       0.00", "          2", "SLE_DFPMILKING"},
      {"           ", "          2", "SLE_DFPMILKING"},
      {"       1.50", "          0", "SLE_OWTRIP"},
      {"       1.50", "           ", "SLE_OWTRIP"},
      {"       1.50", "          2", std::nullopt},
  };
  for (const Grazing& g : grazing) {
    SCOPED_TRACE(g.distance + std::string("/") + g.trips);
    NasemAnimalEntry e;
    e.buttons["RB_GRAZING"].on = true;
    e.clicked("RB_GRAZING");
    e.edits["SLE_DFPMILKING"].text = g.distance;
    e.edits["SLE_OWTRIP"].text = g.trips;
    EXPECT_EQ(e.okButton(), g.fails);
  }
  {  // On "No Grazing" distance and trips are not looked at.
    NasemAnimalEntry e;
    e.edits["SLE_DFPMILKING"].text = n("0.00");
    EXPECT_EQ(e.okButton(), std::nullopt);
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
    clear(e, "SLE_CBWEIGHT");
    e.buttons["CB_CBW_MWPARITY"].on = c.box;
    EXPECT_EQ(e.okButton(), c.fails ? std::optional<std::string>("SLE_CBWEIGHT") : std::nullopt);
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
      {{"Calf"}, "SLE_AGE", ""},  // the first empty field on the screen
      {{"Heifer"}, "SLE_GRATE", "44.10"},
      {{"Dry Cow"}, nullptr, "44.10"},
      {{"Dry Cow", "Lactating Cow"}, nullptr, "44.10"},
      {{"Heifer", "Dry Cow"}, nullptr, "44.10"},
      {{"Calf", "Dry Cow"}, "SLE_CBWEIGHT", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.types));
    ScriptedPrompter prompter;
    NasemAnimalEntry e;
    for (const char* type : c.types) e.selectType(typeIndex(type));
    EXPECT_EQ(rt::AllTrim(e.text("SLE_CBWEIGHT")), c.calfBirthWeight);
    EXPECT_EQ(e.okButton(), c.field ? std::optional<std::string>(c.field) : std::nullopt);
    if (c.field && std::string(c.field) == "SLE_CBWEIGHT") {
      EXPECT_EQ(prompter.messages().back(), "Calf Birth Weight must lie between 15 and 70 kg; it is empty.");
    }
  }
  {  // A weight typed for one type stays for the next.
    NasemAnimalEntry e;
    e.edits["SLE_CBWEIGHT"].text = n("39.50");
    e.selectType(typeIndex("Dry Cow"));
    EXPECT_EQ(e.text("SLE_CBWEIGHT"), n("39.50"));
    EXPECT_TRUE(e.edits.at("SLE_CBWEIGHT").enabled);
  }
  EXPECT_EQ(NasemAnimalEntry::pageOf("SLE_CBWEIGHT"), 2);
  EXPECT_EQ(NasemAnimalEntry::pageOf("SLE_TEMP"), 1);
  EXPECT_EQ(NasemAnimalEntry::pageOf("RB_GRAZING"), 1);
  EXPECT_EQ(NasemAnimalEntry::pageOf("RB_CPROT2"), 2);
}

TEST(NasemAnimalEntry, TypingAndLeavingFields) {
  struct Case {
    const char* edit;
    const char* typed;
    const char* filtered;
    std::string left;
  };
  const Case cases[] = {
      {"SLE_TEMP", "-5,5", "-5.5", n("-5.50")},
      {"SLE_TEMP", "-5", "-5", n("-5.00")},
      {"SLE_OWTRIP", "2.5", "2.5", n("2")},
      {"SLE_TMILKED_PERDAY", "2,5", "2.5", n("2.5")},
      {"SLE_TMILKED_PERDAY", "2", "2", n("2.0")},
      {"SLE_MWEIGHT", "-6a8b2", "-682", n("-682.00")},  // kept for OK to refuse
      {"SLE_GRATE", "", "", kBlank},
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
    e.buttons["CB_MW_FBREED"].on = true;
    e.clicked("CB_MW_FBREED");
    EXPECT_EQ(e.text("SLE_MWEIGHT"), " 682.00");
    e.selectBreed(jersey);
    EXPECT_EQ(e.text("SLE_MWEIGHT"), "454.00");
  }
  {  // Box unchecked: the typed mature weight stays; the calf birth weight follows it.
    NasemAnimalEntry e;
    e.edits["SLE_MWEIGHT"].text = n("682.00");
    e.buttons["CB_CBW_MWPARITY"].on = true;
    e.selectBreed(jersey);
    EXPECT_EQ(e.text("SLE_MWEIGHT"), n("682.00"));
    EXPECT_EQ(e.text("SLE_CBWEIGHT"), " 42.80");
  }
  {  // Page 2's box writes one decimal; leaving the field normalises it.
    NasemAnimalEntry e;
    e.edits["SLE_MWEIGHT"].text = n("682.00");
    e.buttons["CB_CBW_MWPARITY"].on = true;
    e.clicked("CB_CBW_MWPARITY");
    EXPECT_EQ(e.text("SLE_CBWEIGHT"), "  42.8");
    e.left("SLE_CBWEIGHT");
    EXPECT_EQ(e.text("SLE_CBWEIGHT"), n("42.80"));
    e.edits["SLE_MWEIGHT"].text = n("700.00");
    e.clicked("CB_CBW_MWPARITY");
    EXPECT_EQ(e.text("SLE_CBWEIGHT"), "  43.9");
  }
  {  // With the mature weight blank the box changes nothing.
    NasemAnimalEntry e;
    clear(e, "SLE_MWEIGHT");
    e.buttons["CB_CBW_MWPARITY"].on = true;
    e.clicked("CB_CBW_MWPARITY");
    EXPECT_EQ(e.text("SLE_CBWEIGHT"), n("44.10"));
  }
}

TEST(NasemAnimalEntry, GrazingOpensAndEmptiesTheGrazingFields) {
  NasemAnimalEntry e;
  e.buttons["RB_GRAZING"].on = true;
  e.clicked("RB_GRAZING");
  EXPECT_FALSE(e.on("RB_NGRAZING"));
  EXPECT_TRUE(e.topographyEnabled);
  EXPECT_TRUE(e.edits.at("SLE_DFPMILKING").enabled);
  e.edits["SLE_DFPMILKING"].text = n("1.50");
  e.edits["SLE_OWTRIP"].text = n("2");
  e.buttons["RB_NGRAZING"].on = true;
  e.clicked("RB_NGRAZING");
  EXPECT_FALSE(e.on("RB_GRAZING"));
  EXPECT_FALSE(e.topographyEnabled);
  EXPECT_EQ(e.edits.at("SLE_DFPMILKING").text, kBlank);
  EXPECT_FALSE(e.edits.at("SLE_OWTRIP").enabled);
  // The herd-average pair switches within its own group only.
  e.buttons["RB_CPROT2"].on = true;
  e.clicked("RB_CPROT2");
  EXPECT_FALSE(e.on("RB_RPROT2"));
  EXPECT_TRUE(e.on("RB_RPROTEIN"));
  // Milk components from the breed changes no field.
  const auto before = e.edits;
  e.buttons["CB_CMCOMP_FBREED"].on = true;
  e.clicked("CB_CMCOMP_FBREED");
  for (const auto& [name, edit] : before) EXPECT_EQ(e.text(name), edit.text) << name;
}

TEST(NasemAnimalEntry, TypeChanges) {
  {  // Lactating cow -> dry cow.
    NasemAnimalEntry e;
    e.selectType(typeIndex("Dry Cow"));
    for (const char* f : {"daysInMilkEdit", "SLE_MPROD", "SLE_TMILKED_PERDAY", "SLE_MILKFAT",
                          "SLE_CRUDEOREAL_PROT", "SLE_MLACTOSE", "SLE_CRUDEOREAL_PROT2"}) {
      EXPECT_EQ(e.text(f), kBlank) << f;
      EXPECT_FALSE(e.edits.at(f).enabled) << f;
    }
    EXPECT_EQ(e.text("SLE_DPREGNANT"), n("220.00"));
    EXPECT_EQ(e.text("SLE_GRATE"), n("0.10"));
    EXPECT_EQ(e.text("SLE_BRES_RRATE"), n("0.00"));
    EXPECT_EQ(e.text("SLE_CBWEIGHT"), n("44.10"));
    EXPECT_TRUE(e.edits.at("SLE_CBWEIGHT").enabled);
    // ... and back to a lactating cow.
    e.selectType(typeIndex("Lactating Cow"));
    EXPECT_EQ(e.text("SLE_TEMP"), n("22"));
    EXPECT_EQ(e.text("SLE_TMILKED_PERDAY"), n("2"));
    EXPECT_TRUE(e.on("CB_CMCOMP_FBREED"));
    EXPECT_TRUE(e.on("RB_CPROTEIN"));
    EXPECT_FALSE(e.on("RB_RPROTEIN"));
    EXPECT_EQ(e.text("SLE_CRUDEOREAL_PROT2"), n("396.00"));
    EXPECT_TRUE(e.edits.at("SLE_CRUDEOREAL_PROT2").enabled);
    EXPECT_TRUE(e.on("RB_NGRAZING"));
    EXPECT_FALSE(e.on("RB_GRAZING"));
    EXPECT_TRUE(e.buttons.at("RB_GRAZING").enabled);
  }
  {  // A grazing lactating cow -> calf: grazing closed but on, its fields closed and blank.
    NasemAnimalEntry e;
    e.buttons["RB_GRAZING"].on = true;
    e.clicked("RB_GRAZING");
    e.edits["SLE_DFPMILKING"].text = n("1.50");
    e.selectType(typeIndex("Calf"));
    EXPECT_TRUE(e.on("RB_GRAZING"));
    EXPECT_FALSE(e.buttons.at("RB_GRAZING").enabled);
    EXPECT_FALSE(e.topographyEnabled);
    EXPECT_EQ(e.text("SLE_DFPMILKING"), kBlank);
    EXPECT_FALSE(e.edits.at("SLE_DFPMILKING").enabled);
    EXPECT_EQ(e.text("SLE_OWTRIP"), kBlank);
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
    EXPECT_EQ(e.text("SLE_MLACTOSE"), kBlank);
    EXPECT_FALSE(e.edits.at("SLE_MLACTOSE").enabled);
    EXPECT_EQ(e.text("SLE_DPREGNANT"), n("90.00"));
  }
  {  // Reselecting the shown type keeps the typed values.
    NasemAnimalEntry e;
    e.edits["SLE_MPROD"].text = n("41.00");
    clear(e, "SLE_AGE");
    e.selectType(typeIndex("Lactating Cow"));
    EXPECT_EQ(e.text("SLE_MPROD"), n("41.00"));
    EXPECT_EQ(e.text("SLE_AGE"), kBlank);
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
  e.buttons["RB_CPROTEIN"].on = true;
  e.clicked("RB_CPROTEIN");
  e.buttons["RB_CPROT2"].on = true;
  e.clicked("RB_CPROT2");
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
