// The beef tab dialog as state: the faults it must not have, as tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/nrcbeef/tab_dialog.h"
#include "models/nrcbeef/type_dialog.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "support/test_support.h"

namespace vexa::nrcbeef {
namespace {

using problem::activeProblem;

class BeefTabState : public ::testing::Test {
 protected:
  void SetUp() override { activeProblem() = problem::ActiveProblem{}; }
  void TearDown() override {
    activeProblem() = problem::ActiveProblem{};
    G_NRCBC_HAYTIP().clear();
  }
};

TEST_F(BeefTabState, FieldsLeftKeepTheMinusAndTurnCommasIntoPoints) {
  G_NRCBC_HAYTIP() = "Young/Fattening";
  struct Case {
    const char* field;
    const char* typed;
    const char* left;
  };
  const Case cases[] = {
      {"SLE_CEVSIC", "-5", "-5"},      {"SLE_ONCEASO", "-12,4", "-12"}, {"SLE_RUZGHIZI", "-3", "-3"},
      {"SLE_YAS", "12a,5", "12"},       {"SLE_CANAG", "450", "450.0"},   {"SLE_GUSIZE", "12,5a", "12.50"},
      {"SLE_KONSKOR", "", "5"},         {"CB_RTIPI", "15,5", "15.5"},    {"CB_EFEKKILUZ", "2,0", "2.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    BeefTabDialog d;
    d.BUTTONCLICK("RB_OLUYOR");
    d.EDITCHANGE(c.field, c.typed);
    d.EDITFOCUSCHANGE(c.field);
    EXPECT_EQ(rt::AllTrim(d.control(c.field).text), c.left);
  }
}

TEST_F(BeefTabState, OkReadsFieldsAsLeavingWouldAndRemembersNoComma) {
  G_NRCBC_HAYTIP() = "Young/Fattening";
  BeefTabDialog d;
  for (auto [field, typed] : {std::pair{"SLE_YAS", "12"}, {"SLE_CANAG", "300,5"}, {"SLE_BSAGIR", "550"},
                              {"SLE_ICAARTISI", "1,2"}, {"SLE_CEVSIC", "-5"}, {"CB_DNEY", "95"}})
    d.EDITCHANGE(field, typed);  // OK pressed with Enter: no field was left
  ASSERT_TRUE(d.PBTAMAM());
  EXPECT_EQ(d.values().SLE_CANAG, "300.5");
  EXPECT_EQ(d.values().SLE_CEVSIC, "-5");
  const problem::ActiveProblem& p = activeProblem();
  EXPECT_EQ(p.G_NRCBC_P1[5], "1.2");
  EXPECT_EQ(p.G_NRCBC_P2[7], "95.0") << "a typed correction is remembered as its number";
  EXPECT_EQ(p.G_NRCBC_P3[1], "-5");
  for (const auto* list : {&p.G_NRCBC_P1, &p.G_NRCBC_P2, &p.G_NRCBC_P3})
    for (const std::string& e : *list) EXPECT_EQ(e.find(','), std::string::npos) << e;
  // Refilled for the same type: the typed correction and the temperature come back.
  activeProblem().G_NRCBC_TIP = 1;
  BeefTabDialog again;
  EXPECT_EQ(rt::AllTrim(again.control("CB_DNEY").text), "95.0");
  EXPECT_EQ(again.control("SLE_CEVSIC").text, "-5");
}

// The fields a growing animal needs, empty or 0: OK says which and what it takes, and shows the
// field's page, never a silent jump back to the first page.
TEST_F(BeefTabState, EmptyOrZeroRequiredFieldsAreRefusedWithTheirRange) {
  G_NRCBC_HAYTIP() = "Young/Fattening";
  struct Case {
    const char* field;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"SLE_BSAGIR", "", "Adult weight / End of fattening weight must lie between 200 and 1500 kg; it is empty."},
      {"SLE_BSAGIR", "0", "Adult weight / End of fattening weight must lie between 200 and 1500 kg; it is 0."},
      {"SLE_CANAG", "", "Live weight must lie between 20 and 1500 kg; it is empty."},
      {"SLE_CANAG", "0", "Live weight must lie between 20 and 1500 kg; it is 0."},
      {"SLE_YAS", "", "Age must lie between 1 and 300 months; it is empty."},
      {"SLE_YAS", "0", "Age must lie between 1 and 300 months; it is 0."},
      {"SLE_ICAARTISI", "", "Desired LW gain must lie between 0 and 2 kg/day; it is empty."},
      {"CB_DNEY", "", "NEm correction rate must lie between 50 and 150 %; it is empty."},
      {"CB_DNEY", "0", "NEm correction rate must lie between 50 and 150 %; it is 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " \"" + c.text + "\"");
    activeProblem() = problem::ActiveProblem{};
    ScriptedPrompter prompter;
    BeefTabDialog d;
    for (auto [field, typed] : {std::pair{"SLE_YAS", "12"}, {"SLE_CANAG", "300"}, {"SLE_BSAGIR", "550"},
                                {"SLE_ICAARTISI", "1.2"}, {"CB_DNEY", "95"}})
      d.EDITCHANGE(field, typed);
    d.EDITCHANGE(c.field, c.text);
    d.page = 3;
    EXPECT_FALSE(d.PBTAMAM());
    EXPECT_EQ(d.takeFocusRequest(), c.field);
    EXPECT_EQ(d.page, BeefTabDialog::pageOf(c.field));
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages().back(), c.message);
    EXPECT_EQ(d.result(), 0);
  }
}

TEST_F(BeefTabState, AShortRememberedListReadsNothingPastItsEnd) {
  G_NRCBC_HAYTIP() = "Dry Cow";
  activeProblem().G_NRCBC_TIP = 3;
  activeProblem().G_NRCBC_P1 = {"48", "2"};
  activeProblem().G_NRCBC_P3 = {"4"};
  activeProblem().G_NRCBC_P4 = {"200"};
  BeefTabDialog d;
  EXPECT_EQ(d.control("SLE_YAS").text, "48");
  EXPECT_EQ(d.control("CB_CINSIYET").item, 4) << "a dry cow's gender is her own, whatever was kept";
  EXPECT_EQ(d.control("SLE_KONSKOR").text, "5") << "past the end: the default";
  EXPECT_TRUE(d.control("RB_SAFIRK").checked);
  EXPECT_EQ(d.control("SLE_RUZGHIZI").text, "4");
  EXPECT_EQ(d.control("SLE_CEVSIC").text, "20");
  EXPECT_EQ(d.control("SLE_GEBELIKSURESI").text, "200");
  EXPECT_EQ(d.control("SLE_BUZAGARALIGI").text, "12");
  // Another type ignores them.
  G_NRCBC_HAYTIP() = "Breeding Heifer";
  BeefTabDialog heifer;
  EXPECT_TRUE(heifer.control("SLE_YAS").text.empty());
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
  const Case cases[] = {
      {"Young/Fattening", "Bull", true}, {"Milking Cow", "Cow", false}, {"Dry Cow", "Cow", false},
      {"Breeding Heifer", "Heifer", false}, {"Breeding Bull", "Bull", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    for (const bool remembered : {false, true}) {
      activeProblem() = problem::ActiveProblem{};
      if (remembered) {
        activeProblem().G_NRCBC_TIP = GETBCTYPE(c.type);
        activeProblem().G_NRCBC_P1 = {"48", "5"};
      }
      G_NRCBC_HAYTIP() = c.type;
      BeefTabDialog d;
      EXPECT_EQ(d.selectedText("CB_CINSIYET"), remembered && c.enabled ? "Other" : c.gender) << remembered;
      EXPECT_EQ(d.control("CB_CINSIYET").enabled, c.enabled);
    }
  }
}

TEST_F(BeefTabState, TheLiveWeightEstimateNormalisesBothEditsOnOk) {
  struct Case {
    const char* length;
    const char* chest;
    int result;
    const char* focus;
  };
  const Case cases[] = {{"150", "180", 1, ""},          {"150,5a", "180", 1, ""},
                        {"", "", 0, "SLE_GCEVRE"},     {"  ", "180", 0, "SLE_BUZUN"},
                        {"-150", "180", 0, "SLE_BUZUN"}, {"150", "1800", 0, "SLE_GCEVRE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.length) + " " + c.chest);
    ScriptedPrompter boxes;
    LiveWeightDialog d;
    d.EDITCHANGE("SLE_BUZUN", c.length);
    d.EDITCHANGE("SLE_GCEVRE", c.chest);
    EXPECT_EQ(d.PB_TAMAM(), c.result == 1);
    EXPECT_EQ(d.takeFocusRequest(), c.focus);
    if (c.result) EXPECT_EQ(d.SLE_BUZUN.find_first_not_of(" 0123456789."), std::string::npos) << d.SLE_BUZUN;
    // A measure no animal has, or one missing, is named with its range.
    EXPECT_EQ(boxes.messages().size(), c.result == 1 ? 0u : 1u);
  }
  {
    ScriptedPrompter boxes;
    LiveWeightDialog d;
    d.EDITCHANGE("SLE_BUZUN", "150");
    EXPECT_FALSE(d.PB_TAMAM());
    EXPECT_EQ(boxes.messages(), std::vector<std::string>{"Chest circum. must lie between 40 and 350 cm; it is empty."});
  }
  ScriptedPrompter boxes;
  LiveWeightDialog d;
  d.EDITCHANGE("SLE_BUZUN", "-150");
  d.EDITCHANGE("SLE_GCEVRE", "180");
  d.PB_TAMAM();
  EXPECT_EQ(boxes.messages(), std::vector<std::string>{"Body length must lie between 40 and 300 cm; it is -150."});
}

}  // namespace
}  // namespace vexa::nrcbeef
