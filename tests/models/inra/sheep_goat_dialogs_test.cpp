// The sheep and goat description dialogs as a user fills them in (no window): defaults, the
// typing filter and the rewrite on leaving, OK's stops, the grazing switches, the lamb's lists.
#include <gtest/gtest.h>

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
  d.edits.EDITCHANGE(name, typed);
  d.edits.leave(name);
}

TEST(SheepGoatDialogs, EweDescription) {
  ScriptedPrompter prompter;
  EweDescription d;
  EXPECT_EQ(d.dialogName(), "SEWE_SD_DLG");
  const std::pair<const char*, const char*> defaults[] = {{"SLE_ADG", " 0.00 "},   {"SLE_LITSA", " 2.00 "},
                                                          {"SLE_VKS", " 2.50 "},   {"SLE_BWLIT", " 8.00 "},
                                                          {"SLE_MFC", " 79.00 "},  {"SLE_MPC", " 62.00 "},
                                                          {"SLE_LW", ""},          {"SLE_VD", ""}};
  for (const auto& [edit, text] : defaults) EXPECT_EQ(d.edits.text(edit), text) << edit;
  EXPECT_EQ(std::string(EweDescription::grazingClasses()[static_cast<std::size_t>(d.grazing)]), "Inside");
  EXPECT_FALSE(d.distancesEnabled());
  EXPECT_FALSE(d.PB_TAMAM());
  EXPECT_EQ(d.edits.focus, "SLE_LW");
  EXPECT_EQ(d.edits.EDITCHANGE("SLE_LW", "4a5,5"), "45.5");
  d.edits.leave("SLE_LW");
  EXPECT_EQ(d.edits.text("SLE_LW"), "      45.50");
  EXPECT_EQ(d.edits.EDITCHANGE("SLE_WBL", "-3"), "3");  // no minus reaches the model
  for (const char* edit : {"SLE_BWADU", "SLE_MY", "SLE_DIM", "SLE_ADGLIT"}) typeAndLeave(d, edit, "1");
  d.LISTBOXSELECT(3);  // "More": both distances are required
  EXPECT_TRUE(d.distancesEnabled());
  EXPECT_FALSE(d.PB_TAMAM());
  EXPECT_EQ(d.edits.focus, "SLE_VD");
  typeAndLeave(d, "SLE_VD", "0,2");
  typeAndLeave(d, "SLE_HD", "3");
  d.LISTBOXSELECT(2);  // "5-8 km": the distances are neither checked nor handed over
  d.weaned = true;
  ASSERT_TRUE(d.PB_TAMAM());
  EXPECT_EQ(d.STDIST, "5-8 km");
  EXPECT_EQ(d.EXPVD, "");
  EXPECT_EQ(d.EXPHD, "");
  EXPECT_TRUE(d.LEXPWEAN);
  EXPECT_EQ(d.EXPLW, "45.50");
  EXPECT_EQ(d.EXPWBL, "3");
  const EweInput in = eweInput(d);
  EXPECT_FLOAT_EQ(in.EXPLW, 45.5f);
  EXPECT_FLOAT_EQ(in.EXPVD, 0);
  EXPECT_TRUE(prompter.messages().empty());
  EXPECT_EQ(d.PB_IPTAL(), 0);
}

TEST(SheepGoatDialogs, LambDescription) {
  struct Case {
    std::vector<int> weights;  // list choices in turn
    int weight, gain;
  };
  const Case cases[] = {{{}, 15, 100}, {{3}, 30, 150}, {{1}, 20, 100}};
  for (const Case& c : cases) {
    LambDescription d;
    for (int w : c.weights) d.LISTBOXSELECT(w);
    ASSERT_EQ(d.PB_TAMAM(), 1);
    EXPECT_EQ(d.EXPLW, c.weight);
    EXPECT_EQ(d.EXPADG, c.gain);
  }
  LambDescription d;
  d.LISTBOXSELECT(1);  // 20 kg
  d.gain = 4;          // 300 g/day
  d.LISTBOXSELECT(0);  // then 15 kg: the gain list starts again at 100
  d.PB_TAMAM();
  EXPECT_EQ(d.EXPLW, 15);
  EXPECT_EQ(d.EXPADG, 100);
  d.LISTBOXSELECT(2);
  EXPECT_EQ(d.gainItems(), (std::vector<std::string>{"150", "200", "250", "300", "350"}));
  d.LISTBOXSELECT(5);
  EXPECT_EQ(d.gainItems().size(), 6u);
  EXPECT_EQ(d.weightItems(), (std::vector<std::string>{"15", "20", "25", "30", "35", "40"}));
}

TEST(SheepGoatDialogs, DairyGoatDescription) {
  ScriptedPrompter prompter;
  DairyGoatDescription d;
  const std::pair<const char*, const char*> defaults[] = {{"SLE_MFC", "38.00"}, {"SLE_MPC", "34.00"},
                                                          {"SLE_LWG", "0.00"},  {"SLE_KONMIK", "0.00"},
                                                          {"SLE_CP", "0.00"},   {"SLE_AGE", ""}};
  for (const auto& [edit, text] : defaults) EXPECT_EQ(d.edits.text(edit), text) << edit;
  EXPECT_FALSE(d.atPasture());
  EXPECT_FALSE(d.PB_TAMAM());
  EXPECT_EQ(d.edits.focus, "SLE_AGE");
  typeAndLeave(d, "SLE_KONMIK", "1,2");
  EXPECT_EQ(d.edits.text("SLE_KONMIK"), "1.200");
  typeAndLeave(d, "SLE_MY", "3");
  EXPECT_EQ(d.edits.text("SLE_MY"), "3.00");
  for (const char* edit : {"SLE_AGE", "SLE_LW", "SLE_WOL", "SLE_DG"}) typeAndLeave(d, edit, "30");
  // At pasture the distances are required; indoors again they are not, and OK says indoors.
  d.LISTBOXSELECT(1);
  EXPECT_TRUE(d.atPasture());
  EXPECT_FALSE(d.PB_TAMAM());
  EXPECT_EQ(d.edits.focus, "SLE_DM_YUK");
  typeAndLeave(d, "SLE_DM_YUK", "0.1");
  d.LISTBOXSELECT(0);
  EXPECT_FALSE(d.atPasture());
  ASSERT_TRUE(d.PB_TAMAM());
  EXPECT_FALSE(d.EXPLOTLK);
  EXPECT_EQ(d.EXPVDUP, "");
  EXPECT_EQ(d.EXPBREED, "Alpine");
  EXPECT_EQ(d.EXPGN, "0");
  EXPECT_EQ(d.EXPKONMIK, "1.200");
  d.LISTBOXSELECT(1);
  typeAndLeave(d, "SLE_DM_ASA", "0.1");
  typeAndLeave(d, "SLE_YM", "2");
  d.kids = 2;
  ASSERT_TRUE(d.PB_TAMAM());
  EXPECT_TRUE(d.EXPLOTLK);
  const DairyGoatInput in = dairyGoatInput(d);
  EXPECT_FLOAT_EQ(in.EXPHD, 2);
  EXPECT_EQ(in.CB_OGLSA, 2);
  EXPECT_TRUE(prompter.messages().empty());
}

TEST(SheepGoatDialogs, YoungGoatDescription) {
  YoungGoatDescription d;
  EXPECT_FALSE(d.PB_TAMAM());
  EXPECT_EQ(d.edits.focus, "SLE_AGE");
  typeAndLeave(d, "SLE_LW", "12a,5");
  EXPECT_EQ(d.edits.text("SLE_LW"), "12.50");
  typeAndLeave(d, "SLE_ADG", "0,15");
  EXPECT_EQ(d.edits.text("SLE_ADG"), "0.150");
  typeAndLeave(d, "SLE_AGE", "4");
  EXPECT_EQ(d.edits.text("SLE_AGE"), "4.00");
  EXPECT_FALSE(d.PB_TAMAM());
  EXPECT_EQ(d.edits.focus, "SLE_BWADU");
  typeAndLeave(d, "SLE_BWADU", "60");
  ASSERT_TRUE(d.PB_TAMAM());
  EXPECT_EQ(d.EXPCINS, "Female");
  EXPECT_EQ(d.EXPRIRK, "Alpine");
  EXPECT_EQ(d.EXPLW, "12.50");
  EXPECT_EQ(std::string(YoungGoatDescription::genders()[1]), "Male");
  EXPECT_EQ(d.PB_IPTAL(), 0);
}

TEST(SheepGoatDialogs, ALiveWeightOfZeroIsRefusedNamingTheField) {
  ScriptedPrompter prompter;
  EweDescription ewe;
  for (const char* edit : {"SLE_LW", "SLE_BWADU", "SLE_MY", "SLE_DIM", "SLE_WBL", "SLE_ADGLIT"})
    typeAndLeave(ewe, edit, "0");
  EXPECT_FALSE(ewe.PB_TAMAM());
  EXPECT_EQ(ewe.edits.focus, "SLE_LW");
  EXPECT_EQ(prompter.messages().back(), "Live weight (kg) must be a number above 0.");

  DairyGoatDescription goat;
  for (const char* edit : {"SLE_AGE", "SLE_MY", "SLE_WOL", "SLE_DG"}) typeAndLeave(goat, edit, "1");
  goat.edits.EDITCHANGE("SLE_LW", ".");
  EXPECT_FALSE(goat.PB_TAMAM());
  EXPECT_EQ(goat.edits.focus, "SLE_LW");
  EXPECT_EQ(prompter.messages().back(), "Live weight (kg) must be a number above 0.");

  YoungGoatDescription kid;
  for (const char* edit : {"SLE_AGE", "SLE_ADG", "SLE_BWADU"}) typeAndLeave(kid, edit, "1");
  typeAndLeave(kid, "SLE_LW", "0");
  EXPECT_FALSE(kid.PB_TAMAM());
  EXPECT_EQ(prompter.messages().back(), "Weight (kg) must be a number above 0.");
}

}  // namespace
}  // namespace vexa::inra
