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

class BeefTabPages : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    activeProblem() = problem::ActiveProblem{};
    G_NRCBC_HAYTIP().clear();
    G_NRCBC_SEC1() = G_NRCBC_SEC2() = G_NRCBC_SEC3() = 0;
  }
};

std::string shown(const BeefTabDialog& d, const char* name) { return rt::AllTrim(d.control(name).text); }
void typeInto(BeefTabDialog& d, const char* name, const char* text) {
  d.EDITCHANGE(name, text);
  d.EDITFOCUSCHANGE(name);
}
// Page 1's required fields and, where page 4 stands, its three required fields filled.
void fillRequired(BeefTabDialog& d) {
  for (auto [name, text] : {std::pair{"SLE_YAS", "24"}, {"SLE_CANAG", "450"}, {"SLE_BSAGIR", "550"}, {"SLE_ICAARTISI", "1"}})
    typeInto(d, name, text);
  if (d.hasPage4())
    for (auto [name, text] : {std::pair{"SLE_DKULYASI", "15"}, {"SLE_BUZAGARALIGI", "12"}, {"SLE_BEKBUZDOGAG", "31"}})
      typeInto(d, name, text);
}
const char* const kMilkFields[] = {"SLE_GEBELIKSURESI", "SLE_SUTVERIMSURESI", "SLE_LAKSAYISI", "SLE_PIKSUTVERIMI",
                                   "SLE_PIKVERIMZAMANI", "SLE_LAKSURESI", "SLE_SUTYAGI", "SLE_SUTPPROTEINI", "SLE_SUTSNF"};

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
    G_NRCBC_HAYTIP() = c.type;
    BeefTabDialog d;
    std::vector<std::string> tabs;
    for (int page : d.tabs()) tabs.push_back(BeefTabDialog::tabCaption(page));
    EXPECT_EQ(tabs, c.tabs) << c.type;
    EXPECT_EQ(d.caption(), c.type);
  }
}

TEST_F(BeefTabPages, OkStopsAtTheFirstMissingFieldOnItsPage) {
  struct Case {
    const char* type;
    std::function<void(BeefTabDialog&)> change;  // after the required fields are filled
    int page;           // 0: OK passes
    const char* focus;
  };
  auto clear = [](std::vector<const char*> names) {
    return [names](BeefTabDialog& d) {
      for (const char* name : names) typeInto(d, name, "");
    };
  };
  auto milking = [](std::vector<const char*> empty) {
    return [empty](BeefTabDialog& d) {
      for (const char* name : kMilkFields) typeInto(d, name, "5");
      for (const char* name : empty) typeInto(d, name, "");
    };
  };
  const Case cases[] = {
      {"Young/Fattening", clear({"SLE_YAS"}), 1, "SLE_YAS"},
      {"Breeding Bull", clear({"SLE_ICAARTISI"}), 1, "SLE_ICAARTISI"},
      {"Milking Cow", milking({"SLE_SUTYAGI", "SLE_BUZAGARALIGI"}), 4, "SLE_BUZAGARALIGI"},
      {"Milking Cow", milking({"SLE_SUTYAGI"}), 4, "SLE_SUTYAGI"},
      {"Milking Cow", milking({}), 0, ""},
      {"Dry Cow", clear({"SLE_BEKBUZDOGAG"}), 4, "SLE_BEKBUZDOGAG"},
      // Not grazing: the empty pasture fields are not asked for.
      {"Young/Fattening", clear({"SLE_GUSIZE", "SLE_IPM", "SLE_OTSURE"}), 0, ""},
      {"Young/Fattening", [](BeefTabDialog& d) { d.BUTTONCLICK("RB_OLUYOR"); }, 2, "SLE_GUSIZE"},
      {"Young/Fattening", clear({"CB_DNEV", "SLE_ONCEASO"}), 2, "CB_DNEV"},
      {"Breeding Heifer", clear({"SLE_ONCEASO"}), 3, "SLE_ONCEASO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.focus);
    G_NRCBC_HAYTIP() = c.type;
    BeefTabDialog d;
    fillRequired(d);
    c.change(d);
    activeProblem().G_BITDEG = false;
    d.takeFocusRequest();
    EXPECT_EQ(d.PBTAMAM(), c.page == 0);
    EXPECT_EQ(d.takeFocusRequest(), c.focus);
    if (c.page) EXPECT_EQ(d.page, c.page);
    EXPECT_EQ(d.result(), c.page == 0 ? 1 : 0);
    EXPECT_EQ(activeProblem().G_BITDEG, c.page == 0);
  }
}

TEST_F(BeefTabPages, CowsAndHeifersPassWithEmptyMilkFieldsFromAFile) {
  for (auto [type, tip] : {std::pair{"Dry Cow", 3}, {"Breeding Heifer", 4}}) {
    SCOPED_TRACE(type);
    reset();
    G_NRCBC_HAYTIP() = type;
    activeProblem().G_NRCBC_TIP = tip;
    activeProblem().G_NRCBC_P4 = {"", "", "", "", "", "", "", "", "", "15", "12", "31"};
    BeefTabDialog d;
    for (const char* name : kMilkFields) ASSERT_EQ(shown(d, name), "") << name;
    fillRequired(d);
    EXPECT_TRUE(d.PBTAMAM());
  }
}

TEST_F(BeefTabPages, OkReplacesThePage4InputsOnlyWherePage4Stands) {
  const std::vector<std::string> before = {"old"};
  for (auto [type, keeps] : {std::pair{"Breeding Bull", true}, {"Young/Fattening", true}, {"Dry Cow", false}}) {
    activeProblem().G_NRCBC_P4 = before;
    G_NRCBC_HAYTIP() = type;
    BeefTabDialog d;
    fillRequired(d);
    ASSERT_TRUE(d.PBTAMAM()) << type;
    EXPECT_EQ(activeProblem().G_NRCBC_P4 == before, keeps) << type;
    EXPECT_EQ(activeProblem().G_NRCBC_P1.size(), 13u);
  }
}

TEST_F(BeefTabPages, RememberedInputsComeBackForTheTypeOfTheLastFillingEstimate) {
  G_NRCBC_HAYTIP() = "Dry Cow";
  BeefTabDialog dry;
  fillRequired(dry);
  typeInto(dry, "SLE_YAS", "48");
  ASSERT_TRUE(dry.PBTAMAM());
  struct Case {
    int lastFilled;  // G_NRCBC_TIP
    const char* opened;
    const char* age;
  };
  for (const Case& c : {Case{3, "Dry Cow", "48"}, Case{3, "Breeding Heifer", ""}, Case{4, "Dry Cow", ""},
                        Case{0, "Dry Cow", ""}}) {
    activeProblem().G_NRCBC_TIP = c.lastFilled;
    G_NRCBC_HAYTIP() = c.opened;
    BeefTabDialog d;
    EXPECT_EQ(shown(d, "SLE_YAS"), c.age) << c.lastFilled << " " << c.opened;
  }
}

TEST_F(BeefTabPages, AProblemFileRefillsPage1FromItsTexts) {
  struct Case {
    const char* record;  // G_NRCBC_P1 as the file holds it
    const char* on;      // the breeding-system radio button switched on
  };
  const Case cases[] = {
      {"48,2,500,5,550,0,1,.T.,.F.,.F.,1,1,1,", "RB_SAFIRK"},
      {"48,3,500,5,550,0,1,.F.,.T.,.F.,1,4,1,", "RB_IKILIMELEZ"},
      // Only ".T." is on; with none on, page 4 switches "Pure breed" on.
      {"48,1,500,5,550,0,1,.F.,.F.,T,1,1,1,", "RB_SAFIRK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    reset();
    const std::vector<std::string> column = {problem::kBitMarker, "NRC_BC_01,2,", c.record, "", "", ""};
    ASSERT_TRUE(problem::BITGIROKU(column, 0, activeProblem()));
    G_NRCBC_HAYTIP() = "Milking Cow";
    BeefTabDialog d;
    for (const char* rb : {"RB_SAFIRK", "RB_IKILIMELEZ", "RB_UCLUMELEZ"})
      EXPECT_EQ(d.control(rb).checked, std::string(rb) == c.on) << rb;
    EXPECT_EQ(d.selectedText("CB_CINSIYET"), "Cow") << "a cow's own gender, whatever the file kept";
    EXPECT_EQ(shown(d, "SLE_YAS"), "48");
    EXPECT_FALSE(d.control("CB_IKILIMEL").enabled) << "a refill enables no breed list";
  }
}

TEST_F(BeefTabPages, AFreshPage1) {
  struct Case {
    const char* type;
    bool listsEnabled;
    const char* gender;
  };
  for (const auto& [type, listsEnabled, gender] :
       {Case{"Young/Fattening", true, "Bull"}, Case{"Dry Cow", false, "Cow"}, Case{"Breeding Bull", false, "Bull"}}) {
    SCOPED_TRACE(type);
    G_NRCBC_HAYTIP() = type;
    BeefTabDialog d;
    EXPECT_EQ(d.selectedText("CB_CINSIYET"), gender);
    EXPECT_EQ(d.selectedText("CB_HEDYAGDUZ"), "Fatty, 28%");
    EXPECT_EQ(d.control("CB_CINSIYET").enabled, listsEnabled);
    EXPECT_EQ(d.control("CB_HEDYAGDUZ").enabled, listsEnabled);
    EXPECT_EQ(d.control("SLE_KONSKOR").text, "5");
    EXPECT_TRUE(d.control("RB_SAFIRK").checked);
    for (auto [list, enabled] : {std::pair{"CB_SIRK", true}, {"CB_IKILIMEL", false}, {"CB_UCLUMEL", false}}) {
      EXPECT_EQ(d.selectedText(list), "Angus") << list;
      EXPECT_EQ(d.control(list).enabled, enabled) << list;
    }
  }
}

TEST_F(BeefTabPages, AGainAboveTwoWarnsAndIsClearedWithTheFocus) {
  G_NRCBC_HAYTIP() = "Young/Fattening";
  struct Case {
    const char* typed;
    const char* left;
    bool warned;
  };
  for (const Case& c : {Case{"2.5", "", true}, Case{"2", "2.0", false}, Case{"2,5", "", true}, Case{"2,01", "2.0", false}}) {
    SCOPED_TRACE(c.typed);
    ScriptedPrompter prompter;
    BeefTabDialog d;
    d.page = 3;
    typeInto(d, "SLE_ICAARTISI", c.typed);
    EXPECT_EQ(shown(d, "SLE_ICAARTISI"), c.left);
    const std::vector<std::string> warned = c.warned ? std::vector<std::string>{"Very high LWG input. Desired LW gain must lie between 0 and 2 kg/day; it is 2.5."} : std::vector<std::string>{};
    EXPECT_EQ(prompter.messages(), warned);
    if (c.warned) EXPECT_EQ(prompter.shown().back().caption, "Warning...");
    EXPECT_EQ(d.takeFocusRequest(), c.warned ? "SLE_ICAARTISI" : "");
    EXPECT_EQ(d.page, c.warned ? 1 : 3);
  }
}

TEST_F(BeefTabPages, TheBreedingSystemEnablesItsBreedLists) {
  G_NRCBC_HAYTIP() = "Young/Fattening";
  struct Case {
    std::vector<const char*> clicks;
    bool second, third;
  };
  const Case cases[] = {{{"RB_IKILIMELEZ"}, true, false},
                        {{"RB_UCLUMELEZ"}, true, true},
                        {{"RB_IKILIMELEZ", "RB_SAFIRK"}, false, false},
                        {{"RB_UCLUMELEZ", "RB_IKILIMELEZ"}, true, false}};
  for (const Case& c : cases) {
    activeProblem().G_BITDEG = false;
    BeefTabDialog d;
    for (const char* rb : c.clicks) d.BUTTONCLICK(rb);
    EXPECT_TRUE(d.control("CB_SIRK").enabled);
    EXPECT_EQ(d.control("CB_IKILIMEL").enabled, c.second) << c.clicks.back();
    EXPECT_EQ(d.control("CB_UCLUMEL").enabled, c.third) << c.clicks.back();
    EXPECT_TRUE(activeProblem().G_BITDEG);
  }
}

TEST_F(BeefTabPages, ABreedChoiceSetsPage4AgainForCowsAndHeifersOnly) {
  // Breeds of the table: 1 Angus (calf 31 kg), 2 Braford (36 kg), 3 Brahman (31 kg).
  struct Case {
    const char* type;
    const char* system;
    std::vector<std::pair<const char*, int>> picks;
    double calf;  // the calf birth weight afterwards; 99 is what was typed
  };
  const Case cases[] = {
      {"Dry Cow", "RB_SAFIRK", {{"CB_SIRK", 2}}, 36},
      {"Breeding Heifer", "RB_SAFIRK", {{"CB_SIRK", 2}}, 36},
      {"Young/Fattening", "RB_SAFIRK", {{"CB_SIRK", 2}}, 99},
      {"Breeding Bull", "RB_SAFIRK", {{"CB_SIRK", 2}}, 99},
      {"Dry Cow", "RB_IKILIMELEZ", {{"CB_SIRK", 1}}, 99},
      {"Dry Cow", "RB_IKILIMELEZ", {{"CB_SIRK", 1}, {"CB_IKILIMEL", 2}}, 33.0},
      // No third breed picked yet: the first two change nothing.
      {"Dry Cow", "RB_UCLUMELEZ", {{"CB_SIRK", 1}, {"CB_IKILIMEL", 2}}, 99},
      {"Dry Cow", "RB_UCLUMELEZ", {{"CB_SIRK", 1}, {"CB_IKILIMEL", 2}, {"CB_UCLUMEL", 3}}, 32.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.system + " " + std::to_string(c.picks.size()));
    reset();
    G_NRCBC_HAYTIP() = c.type;
    BeefTabDialog d;
    d.BUTTONCLICK(c.system);
    d.EDITCHANGE("SLE_BEKBUZDOGAG", "99");
    for (auto [list, item] : c.picks) d.select(list, item);
    EXPECT_NEAR(rt::Val(d.control("SLE_BEKBUZDOGAG").text), c.calf, 1e-4) << d.control("SLE_BEKBUZDOGAG").text;
  }
}

TEST_F(BeefTabPages, TheLiveWeightEstimateLandsInTheWeightField) {
  G_NRCBC_HAYTIP() = "Young/Fattening";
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
    prompter.modal([c](ModalDialog& m) {
      auto& w = dynamic_cast<LiveWeightDialog&>(m);
      EXPECT_EQ(w.kCaption, std::string("Live Weight Estimation"));
      for (auto [name, text] : {std::pair{"SLE_BUZUN", c.length}, {"SLE_GCEVRE", c.chest}}) {
        w.EDITCHANGE(name, text);
        w.EDITFOCUSCHANGE(name);
      }
      if (c.ok && w.PB_TAMAM()) return 1;
      w.PB_IPTAL();
      return 0;
    });
    BeefTabDialog d;
    typeInto(d, "SLE_CANAG", "300");
    d.page = 2;
    d.PB_CATAH();
    EXPECT_EQ(d.page, 1);
    EXPECT_EQ(d.takeFocusRequest(), "SLE_CANAG");
    d.EDITFOCUSCHANGE("SLE_CANAG");
    EXPECT_EQ(shown(d, "SLE_CANAG"), c.weight);
  }
}

TEST_F(BeefTabPages, TheLiveWeightDialogNormalisesAndAsksChestFirst) {
  struct Case {
    const char* length;
    const char* chest;
    const char* lengthLeft;
    const char* focus;  // after OK; "" closes
  };
  const Case cases[] = {{"150,5", "180", "150.5", ""},
                        {"", "", "", "SLE_GCEVRE"},
                        {"", "180", "", "SLE_BUZUN"},
                        {"150", " ", "150.0", "SLE_GCEVRE"}};
  for (const Case& c : cases) {
    LiveWeightDialog d;
    d.EDITCHANGE("SLE_BUZUN", c.length);
    d.EDITCHANGE("SLE_GCEVRE", c.chest);
    d.EDITFOCUSCHANGE("SLE_BUZUN");
    EXPECT_EQ(rt::AllTrim(d.SLE_BUZUN), c.lengthLeft);
    EXPECT_EQ(d.PB_TAMAM(), *c.focus == '\0');
    EXPECT_EQ(d.takeFocusRequest(), c.focus);
  }
  LiveWeightDialog cancelled;
  cancelled.PB_IPTAL();
  EXPECT_EQ(cancelled.result(), 0);
}

TEST_F(BeefTabPages, Page4FieldsOfADryAndAMilkingCow) {
  G_NRCBC_SEC1() = 1;  // Angus, pure breed
  struct Case {
    const char* type;
    const char* field;
    const char* left;  // after the field is left
    bool enabled;
  };
  const Case cases[] = {
      {"Dry Cow", "SLE_SUTVERIMSURESI", "0", false}, {"Dry Cow", "SLE_LAKSAYISI", "0", false},
      {"Dry Cow", "SLE_PIKSUTVERIMI", "0.00", false}, {"Dry Cow", "SLE_PIKVERIMZAMANI", "0.0", false},
      {"Dry Cow", "SLE_LAKSURESI", "0", false},      {"Dry Cow", "SLE_SUTYAGI", "0.00", false},
      {"Dry Cow", "SLE_SUTPPROTEINI", "0.00", false}, {"Dry Cow", "SLE_SUTSNF", "0.00", false},
      {"Dry Cow", "SLE_BUZAGARALIGI", "12.00", true}, {"Dry Cow", "SLE_BEKBUZDOGAG", "31.00", true},
      {"Dry Cow", "SLE_GEBELIKSURESI", "", true},
      {"Milking Cow", "SLE_BEKBUZDOGAG", "31.00", true}, {"Milking Cow", "SLE_PIKSUTVERIMI", "8.00", true},
      {"Milking Cow", "SLE_SUTYAGI", "4.01", true},      {"Milking Cow", "SLE_SUTPPROTEINI", "3.40", true},
      {"Milking Cow", "SLE_SUTSNF", "8.30", true},       {"Milking Cow", "SLE_BUZAGARALIGI", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.field);
    G_NRCBC_HAYTIP() = c.type;
    BeefTabDialog d;
    EXPECT_EQ(d.control(c.field).enabled, c.enabled);
    d.EDITFOCUSCHANGE(c.field);
    EXPECT_EQ(shown(d, c.field), c.left);
  }
  G_NRCBC_HAYTIP() = "Milking Cow";
  BeefTabDialog fresh;
  EXPECT_EQ(shown(fresh, "SLE_SUTPPROTEINI"), "3.4") << "before the field is left";
  EXPECT_EQ(shown(fresh, "SLE_SUTSNF"), "8.3");
}

TEST_F(BeefTabPages, ACrossbreedWithABreedNotChosenKeepsPage4Text) {
  struct Case {
    const char* system;
    int sec1, sec2, sec3;
    double calf;  // 40 is what was typed
  };
  for (const Case& c : {Case{"RB_IKILIMELEZ", 1, 0, 0, 40}, Case{"RB_IKILIMELEZ", 1, 2, 0, 33.0},
                        Case{"RB_UCLUMELEZ", 1, 2, 0, 40}, Case{"RB_SAFIRK", 0, 2, 3, 40}}) {
    SCOPED_TRACE(std::string(c.system) + " " + std::to_string(c.sec2));
    G_NRCBC_HAYTIP() = "Milking Cow";
    BeefTabDialog d;
    d.BUTTONCLICK(c.system);
    d.EDITCHANGE("SLE_BEKBUZDOGAG", "40");
    d.EDITCHANGE("SLE_PIKSUTVERIMI", "40");
    G_NRCBC_SEC1() = c.sec1;
    G_NRCBC_SEC2() = c.sec2;
    G_NRCBC_SEC3() = c.sec3;
    d.SETP4VALUES();
    EXPECT_NEAR(rt::Val(d.control("SLE_BEKBUZDOGAG").text), c.calf, 1e-4);
    EXPECT_EQ(rt::Val(d.control("SLE_PIKSUTVERIMI").text) == 40, c.calf == 40);
  }
}

}  // namespace
}  // namespace vexa::nrcbeef
