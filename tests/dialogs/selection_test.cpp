// The choosers, the group dialogs and the safety-margin dialog as a user fills them in,
// through the scripted prompter (no window).
#include <gtest/gtest.h>

#include <functional>

#include "dialogs/choosers.h"
#include "dialogs/group_dialogs.h"
#include "dialogs/requirement_choices.h"
#include "dialogs/safety_margin.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "problem/matrix_edits.h"

namespace vexa::test {
namespace {

using dialogs::GroupSelection;
using Names = std::vector<std::string>;
// Chooser positions count from 1 into this list, so position 5 is "CALCIUM" and 7 is "NE_L"; 0
// means no choice.
const Names kNames = {"DM", "DMI", "CP", "NDF", "CALCIUM", "PHOSPHORUS", "NE_L"};

// One scripted session of the single chooser: the rows clicked in order, whether it ends with OK
// or Cancel, and the position chooseOne must return.
struct SingleCase {
  const char* what;
  std::vector<int> clicks;
  bool ok;
  int expected;
};

TEST(Choosers, SingleChoiceKeepsAtMostOneMark) {
  // In {3, 5, 5} the second click on 5 takes its mark off, so OK returns 0. In {8, 0, 4}, rows 8
  // and 0 lie outside the seven names and change nothing, which leaves 4.
  const SingleCase cases[] = {
      {"3 then 5 gives 5", {3, 5}, true, 5},
      {"clicking the checked row again leaves none", {3, 5, 5}, true, 0},
      {"OK with nothing checked is no choice", {}, true, 0},
      {"Cancel after a choice is no choice", {2}, false, 0},
      {"a click outside the list changes nothing", {8, 0, 4}, true, 4},
  };
  for (const SingleCase& c : cases) {
    // A fresh prompter per case, so no handler or message from one case reaches the next.
    ScriptedPrompter prompter;
    // The prompter runs this lambda when chooseOne opens its modal dialog, and the lambda's return
    // is how that dialog ends.
    prompter.modal([&](ModalDialog& d) {
      // The reference dynamic_cast throws if chooseOne opened some other dialog type, so the cast
      // also checks which dialog was shown.
      auto& s = dynamic_cast<dialogs::SingleChoice&>(d);
      EXPECT_EQ(s.caption(), "Numerator Selection");
      for (int r : c.clicks) s.rowClicked(r);
      // Checked after the whole click sequence, so a click on a new row must clear the earlier
      // mark rather than add a second one.
      EXPECT_LE(s.checkedCount(), 1) << c.what;
      return c.ok ? s.okClicked() : s.cancelClicked();
    });
    EXPECT_EQ(dialogs::chooseOne("Numerator Selection", kNames), c.expected) << c.what;
  }
}

// The user step is a function on the dialog so that one case can mix row toggles with the Select
// All and Deselect All buttons.
struct MultiCase {
  const char* what;
  std::function<void(dialogs::MultiChoice&)> user;
  bool ok;
  std::vector<int> expected;
};

TEST(Choosers, MultipleChoiceGivesAscendingPositions) {
  // Positions come back sorted whatever the click order. A row toggled twice drops out, so
  // toggling 2, 3, 2 leaves {3}.
  const MultiCase cases[] = {
      {"4, 1, 7 in this order", [](auto& m) { m.toggle(4); m.toggle(1); m.toggle(7); }, true, {1, 4, 7}},
      {"Select All", [](auto& m) { m.selectAllClicked(); }, true, {1, 2, 3, 4, 5, 6, 7}},
      {"Select All then Deselect All", [](auto& m) { m.selectAllClicked(); m.deselectAllClicked(); }, true, {}},
      {"Cancel after marks", [](auto& m) { m.toggle(2); }, false, {}},
      {"a row toggled twice", [](auto& m) { m.toggle(2); m.toggle(3); m.toggle(2); }, true, {3}},
  };
  for (const MultiCase& c : cases) {
    ScriptedPrompter prompter;
    prompter.modal([&](ModalDialog& d) {
      auto& m = dynamic_cast<dialogs::MultiChoice&>(d);
      c.user(m);
      return c.ok ? m.okClicked() : m.cancelClicked();
    });
    EXPECT_EQ(dialogs::chooseMany("Selec Affiliated Nut.", kNames), c.expected) << c.what;
  }
}

TEST(Choosers, AnEmptyListOrAWindowClosedAnotherWayGivesNoChoice) {
  ScriptedPrompter prompter;
  prompter.modal([](ModalDialog& d) { return dynamic_cast<dialogs::SingleChoice&>(d).okClicked(); });
  // With an empty list even OK yields 0; this call uses the one handler registered above.
  EXPECT_EQ(dialogs::chooseOne("x", {}), 0);
  // No scripted answer: the dialog ended without OK.
  EXPECT_EQ(dialogs::chooseOne("x", kNames), 0);
  // chooseMany also answers an empty vector when its dialog ends without OK.
  EXPECT_TRUE(dialogs::chooseMany("x", kNames).empty());
}

// Five feeds, group "Roughages" with members 2 and 5.
problem::ActiveProblem groupProblem() {
  problem::ActiveProblem p;
  p.nutrientSystem = problem::kStandardSystem;
  // Feed positions count from 1, so "Yonca" is 2 and "Saman" is 5.
  for (const char* f : {"Arpa", "Yonca", "Mısır", "Soya", "Saman", "Kepek", "Buğday"}) p.feedNames.push_back(f);
  p.groupNames = {"Roughages"};
  // One row per group and one cell per feed. "1.0000" marks a member, so this row puts feeds 2 and
  // 5 into "Roughages".
  p.groupMembership = {{"0.0000", "1.0000", "0.0000", "0.0000", "1.0000", "0.0000", "0.0000"}};
  return p;
}

// One Save attempt. edit is empty for a new group, or holds the group's position and name in edit
// mode. result, selected and name are what the dialog holds afterwards, and messages is what the
// prompter showed.
struct GroupCase {
  const char* what;
  std::optional<std::pair<int, std::string>> edit;
  std::function<void(GroupSelection&)> user;
  bool saveEnds;  // what saveButton answers
  int result;
  std::vector<int> selected;
  std::string name;
  std::vector<std::string> messages;
};

TEST(GroupSelection, SaveChecksMembersAndNameThenHandsBackPositions) {
  const auto p = groupProblem();
  // A refused Save returns false, leaves dialogResult 0 and shows a message. In edit mode the
  // pre-checked 2 and 5 become {2, 7} after toggling 5 off and 7 on, while groupName stays empty.
  // An untouched edit ends with result 0.
  const GroupCase cases[] = {
      {"new group, three feeds, a padded name", std::nullopt,
       [](auto& g) { g.toggle(3); g.toggle(1); g.toggle(6); g.nameText = "  Silage "; }, true, 1, {1, 3, 6}, "Silage",
       {}},
      {"one feed only", std::nullopt, [](auto& g) { g.toggle(3); g.nameText = "Silage"; }, false, 0, {}, "",
       {"At least two feed items become a group!"}},
      {"no name", std::nullopt, [](auto& g) { g.toggle(3); g.toggle(4); }, false, 0, {}, "",
       {"Group name not entered!"}},
      {"edit mode untouched ends like Cancel", std::make_pair(1, std::string("Roughages")), [](auto&) {}, true, 0, {},
       "", {}},
      {"edit mode, 5 out and 7 in", std::make_pair(1, std::string("Roughages")),
       [](auto& g) { g.toggle(5); g.toggle(7); }, true, 1, {2, 7}, "", {}},
  };
  for (const GroupCase& c : cases) {
    ScriptedPrompter prompter;
    // Built directly, without a modal call, so the prompter here only gathers the messages that
    // Save shows.
    GroupSelection g(p, c.edit);
    c.user(g);
    EXPECT_EQ(g.saveClicked(), c.saveEnds) << c.what;
    EXPECT_EQ(g.dialogResult, c.result) << c.what;
    EXPECT_EQ(g.selectedPositions, c.selected) << c.what;
    EXPECT_EQ(g.groupName, c.name) << c.what;
    EXPECT_EQ(prompter.messages(), c.messages) << c.what;
  }
}

TEST(GroupSelection, EditModePreChecksTheMembersWithoutCountingAChange) {
  const auto p = groupProblem();
  GroupSelection g(p, std::make_pair(1, std::string("Roughages")));
  // The pre-checks come from row 1 of the membership matrix. checksChanged stays false so that an
  // untouched edit counts as no change.
  EXPECT_FALSE(g.newGroup());
  EXPECT_EQ(g.nameText, "Roughages");
  EXPECT_TRUE(g.checked(2) && g.checked(5));
  EXPECT_EQ(g.checkedCount(), 2);
  EXPECT_FALSE(g.checksChanged);
}

TEST(GroupSelection, CancelAsksOnlyAboutAChangedSelectionOfTwoOrMore) {
  const auto p = groupProblem();
  struct Case {
    const char* what;
    std::vector<int> toggles;
    std::string name;
    std::vector<Answer> answers;
    bool ends;
    int result;
    int questions;
  };
  // The toggles {1, 2, 2} leave only feed 1 checked, so Cancel ends at once without asking, even
  // though a name is typed.
  const Case cases[] = {
      {"No", {1, 2}, "", {Answer::No}, true, 0, 1},
      {"Yes with a name saves", {1, 2}, "Grains", {Answer::Yes}, true, 1, 1},
      {"Yes without a name stays open", {1, 2}, "", {Answer::Yes}, false, 0, 1},
      {"fewer than two checked: no question", {1, 2, 2}, "Grains", {}, true, 0, 0},
  };
  for (const Case& c : cases) {
    ScriptedPrompter prompter;
    // Answers are queued before the dialog runs and are used in order by its questions.
    for (Answer a : c.answers) prompter.answer(a);
    GroupSelection g(p);
    for (int t : c.toggles) g.toggle(t);
    g.nameText = c.name;
    EXPECT_EQ(g.cancelClicked(), c.ends) << c.what;
    EXPECT_EQ(g.dialogResult, c.result) << c.what;
    int questions = 0;
    // Questions are counted by their text among all prompts shown, apart from the plain messages.
    for (const auto& s : prompter.shown()) {
      if (s.text == "A new selection has been held, will it be saved?") ++questions;
    }
    EXPECT_EQ(questions, c.questions) << c.what;
    // A Yes without a name keeps the dialog open, says why and moves the focus to the name box.
    if (!c.ends) {
      EXPECT_EQ(prompter.messages().back(), "Group name not entered...");
      EXPECT_EQ(g.focus(), GroupSelection::Focus::Name);
    }
  }
}

TEST(GroupSelection, ANewNameEqualToAnExistingGroupIsRefused) {
  const auto p = groupProblem();
  const std::pair<const char*, bool> cases[] = {
      {" Roughages ", true}, {"Rough", false}, {"roughages", false}, {"Roughages 2", false}, {"", false}};
  for (const auto& [typed, refused] : cases) {
    ScriptedPrompter prompter;
    GroupSelection g(p);
    g.nameText = typed;
    EXPECT_EQ(g.nameFocusLost(), refused) << typed;
    if (refused) {
      EXPECT_EQ(prompter.messages(), std::vector<std::string>{"The entered group name still exist..."});
      // On a refusal the name box is blanked to 20 spaces rather than emptied.
      EXPECT_EQ(g.nameText, std::string(20, ' '));
    } else {
      EXPECT_TRUE(prompter.messages().empty()) << typed;
    }
  }
  // Edit mode never checks.
  ScriptedPrompter prompter;
  GroupSelection edit(p, std::make_pair(1, std::string("Roughages")));
  EXPECT_FALSE(edit.nameFocusLost());
}

TEST(GroupSelection, InraProblemsListTheCodeAndName) {
  problem::ActiveProblem p;
  p.nutrientSystem = problem::kInraSystem;
  // In an INRA problem feedNames holds only the code; the listed name is read from the NAME cell
  // of the feed entry.
  p.feedNames = {"FV001"};
  // Every cell starts as 11 spaces; only the NAME cell is padded wider.
  problem::Row row(problem::feedCell::CELLS, std::string(11, ' '));
  row[problem::feedCell::NAME] = rt::PadR("FV001-Ray-grass, 1st cycle", 38);
  p.feedEntry = {row};
  GroupSelection g(p);
  // The listed name comes back trimmed, while nameWidth reports the padded cell width of 38.
  EXPECT_EQ(g.feedNames(), std::vector<std::string>{"FV001-Ray-grass, 1st cycle"});
  EXPECT_EQ(g.nameWidth(), 38);
}

TEST(GroupAssignment, OnlyOkOrSkipEverReachTheGroupMatrix) {
  struct Case {
    const char* what;
    std::function<int(dialogs::GroupAssignment&)> user;
    int expected;
  };
  // The lambda's return is the dialog result, while expected is the chosen group position. OK with
  // position 2, "Roughages", makes askGroupOf return 2.
  const Case cases[] = {
      {"Roughages and Ok", [](auto& a) { EXPECT_TRUE(a.okClicked(2)); return 1; }, 2},
      {"Skip", [](auto& a) { return a.skipClicked(); }, 0},
      {"Ok without a choice stays open, then Skip", [](auto& a) { EXPECT_FALSE(a.okClicked(0)); return a.skipClicked(); }, 0},
      {"ended some other way (Escape)", [](auto&) { return 0; }, 0},
  };
  for (const Case& c : cases) {
    ScriptedPrompter prompter;
    prompter.modal([&](ModalDialog& d) {
      auto& a = dynamic_cast<dialogs::GroupAssignment&>(d);
      EXPECT_EQ(a.label(), "Barley Select FI group");
      return c.user(a);
    });
    EXPECT_EQ(dialogs::askGroupOf("Barley", {"Grains", "Roughages"}), c.expected) << c.what;
  }
}

TEST(GroupAssignment, FillsTheGroupCellsOfANewFeed) {
  ScriptedPrompter prompter;
  // The global active problem is used here, so it is reset now and again at the end to keep other
  // tests from seeing this state.
  auto& p = problem::activeProblem();
  p = problem::ActiveProblem{};
  p.feedNames = {"Arpa", "Barley"};
  p.groupNames = {"Grains", "Roughages"};
  // Each group row has one cell so far, for "Arpa"; "Barley" is the feed being added.
  p.groupMembership = {{"1.0000"}, {"0.0000"}};
  prompter.modal([](ModalDialog& d) {
    dynamic_cast<dialogs::GroupAssignment&>(d).okClicked(2);
    return 1;
  });
  // askGroupName takes the chooser as a function, here askGroupOf, answered by the handler above.
  problem::askGroupName(dialogs::askGroupOf);
  // The new feed's column 1 gets "0.0000" for "Grains" and "1.0000" for "Roughages", the group
  // picked by OK with position 2. Cells are trimmed before comparing because they may be padded.
  EXPECT_EQ(rt::AllTrim(p.groupMembership[0][1]), "0.0000");
  EXPECT_EQ(rt::AllTrim(p.groupMembership[1][1]), "1.0000");
  p = problem::ActiveProblem{};
}

TEST(SafetyMargin, TheMarginIsTheBoxNormalisedAndRefusedBelowZero) {
  struct Case {
    const char* box;
    bool ends;
    std::string value;
  };
  // "05" becomes "      5.000", eleven wide with three decimals, and "7,5" reads the comma as a
  // decimal point. Zero is accepted. Every negative box, down to -0.001, is refused and leaves the
  // margin empty. An empty box ends the dialog with eleven spaces.
  const Case cases[] = {
      {"05", true, "      5.000"},  {"20", true, "     20.000"},   {"7,5", true, "      7.500"},
      {"0", true, "      0.000"},  {"-10", false, ""},             {"-0.001", false, ""},
      {"-100", false, ""},          {"-250", false, ""},            {"", true, std::string(11, ' ')},
  };
  for (const Case& c : cases) {
    ScriptedPrompter prompter;
    dialogs::SafetyMargin m;
    // Before OK the box shows the first choice and no margin is set; only OK writes marginText.
    EXPECT_EQ(m.boxText, "05");
    EXPECT_EQ(m.marginText(), "");
    // The box text passes through SafetyMargin::typed, as if it were keyed into the box.
    m.boxText = dialogs::SafetyMargin::typed(c.box);
    EXPECT_EQ(m.okClicked(), c.ends) << c.box;
    EXPECT_EQ(m.marginText(), c.value) << c.box;
    if (!c.ends) EXPECT_EQ(prompter.messages(), std::vector<std::string>{dialogs::kMarginRefused});
  }
  // The four offered choices, in list order.
  EXPECT_EQ(dialogs::SafetyMargin::margins(), (std::vector<std::string>{"05", "10", "15", "20"}));
}

TEST(SafetyMargin, LimitsWidenTheIntakeBothWays) {
  // For intake 20 and a 10 % margin, upper 22 is 20 × 1.10 and lower 18.182 is 20 ÷ 1.10 rounded
  // to three decimals.
  const auto l = dialogs::marginLimits(20, "     10.000");
  ASSERT_TRUE(l);
  EXPECT_DOUBLE_EQ(l->upper, 22.0);
  EXPECT_DOUBLE_EQ(l->lower, 18.182);
  EXPECT_FALSE(dialogs::marginLimits(20, "   -100.000"));
  EXPECT_FALSE(dialogs::marginLimits(20, "    -10.000")) << "the limits would cross";
  // A blank margin, like a refused negative one, gives no limits.
  EXPECT_FALSE(dialogs::marginLimits(20, std::string(11, ' ')));
}

}  // namespace
}  // namespace vexa::test

namespace vexa {
namespace {

// The animal-type selection: the first kind is checked when it opens, OK gives the checked
// kind 1 to 6, Cancel gives 0 with result 0, and nothing is chosen before OK.
TEST(InraTypeSelection, FirstKindCheckedOkGivesTheKindCancelGivesNone) {
  struct Case {
    int checked;  // 0: untouched
    bool ok;
    int result, type;
  };
  // Cancel with kind 2 checked still gives kind 0.
  const Case cases[] = {{0, true, 1, 1}, {3, true, 1, 3}, {6, true, 1, 6}, {2, false, 0, 0}};
  for (const Case& c : cases) {
    dialogs::InraTypeChoice dialog;
    EXPECT_EQ(dialog.dialogName(), "INRA_TYPE_SELECT_DLG");
    EXPECT_EQ(dialog.caption(), "Animal Type Selection");
    EXPECT_EQ(dialog.checked, 1);
    // The kind reads 0 until OK, even though the first box is already checked.
    EXPECT_EQ(dialog.animalKind(), 0);
    if (c.checked) dialog.checked = c.checked;
    EXPECT_EQ(c.ok ? dialog.okClicked() : dialog.cancelClicked(), c.result);
    EXPECT_EQ(dialog.animalKind(), c.type) << c.checked;
  }
  const std::vector<std::string> kinds = {"Lactating Cow", "Beef Cow", "Growing/Fattening Cattle",
                                          "Cull cow",      "Sheep",    "Goat"};
  // The options come in animalKind order, "Lactating Cow" being 1 and "Goat" 6.
  EXPECT_EQ(dialogs::InraTypeChoice().options(), kinds);
}

}  // namespace
}  // namespace vexa
