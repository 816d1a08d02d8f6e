// The feed-group grids' rules without a window: what typed and pasted values become, the row
// picture, and how the group rows, names and membership matrix stay in step.
#include <gtest/gtest.h>

#include "entry/group_rules.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::entry {
namespace {

using problem::ActiveProblem;
using problem::Row;
namespace grp = problem::grp;

const std::string kOne = "     1.0000";
const std::string kZero = "     0.0000";
const std::string kB(11, ' ');
std::string n3(double v) { return rt::Str(v, 11, 3); }

struct EditCase {
  const char* field;
  const char* typed;
  const char* before;
  FeedBounds row;
  std::string text;
  bool blankLower, blankUpper, tone;
  std::string message;
};

TEST(GroupEdit, TypedValuesFollowTheFixedAndLimitRules) {
  const std::string up2 = n3(2), low1 = n3(1), fix4 = n3(4);
  const EditCase cases[] = {
      // A lower limit equal to the upper one stays and the upper one goes.
      {"YMGLLIMIT", "2", "", {"", "", up2}, n3(2), false, true, true, ""},
      // Above it: refused, the cell keeps what it held.
      {"YMGLLIMIT", "3", "1.000", {"", low1, up2}, "1.000", false, false, true,
       crossingLimitsText("lower limit 3", "upper limit 2.000")},
      {"YMGULIMIT", "1", "", {"", low1, ""}, n3(1), true, false, true, ""},
      {"YMGULIMIT", "0.5", "", {"", low1, ""}, kB, false, false, true,
       crossingLimitsText("upper limit 0.5", "lower limit 1.000")},
      // A fixed amount blanks both limits.
      {"YMGFIX", "5", "", {"", low1, up2}, n3(5), true, true, false, ""},
      {"YMGLLIMIT", "1", "", {fix4, "", ""}, kB, false, false, true, kFixedFirstText},
      {"YMGFIX", "1,5", "", {}, n3(1.5), false, false, false, ""},
      {"YMGFIX", "1.23456", "", {}, n3(1.234), false, false, false, ""},
      {"YMGFIX", ",5", "", {}, n3(0.5), false, false, false, ""},
      // An emptied cell is stored empty.
      {"YMGULIMIT", "  ", "2.000", {"", "", up2}, "", false, false, false, ""},
      // The name takes any text, as typed.
      {"YMGNAME", " Mix, no.2 -x", "", {}, " Mix, no.2 -x", false, false, false, ""},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    const FeedCellChange out = groupEditEnd(c.field, c.typed, c.before, c.row);
    EXPECT_EQ(out.text, c.text);
    EXPECT_EQ(out.blankLower, c.blankLower);
    EXPECT_EQ(out.blankUpper, c.blankUpper);
    EXPECT_EQ(out.tone, c.tone);
    EXPECT_EQ(out.message, c.message);
  }
}

TEST(GroupPaste, CheckedAgainstTheRowAndRefusingText) {
  const std::string up2 = n3(2), low1 = n3(1);
  // Equal to the other limit: refused with its message, unlike typing.
  auto out = groupPaste("YMGLLIMIT", up2, {"", "", up2});
  ASSERT_TRUE(out);
  EXPECT_TRUE(out->refused);
  EXPECT_EQ(out->message, kIncompatibleText);
  out = groupPaste("YMGULIMIT", low1, {"", low1, ""});
  EXPECT_TRUE(out->refused);
  // Into a row with a fixed amount: the cell and the clipboard become blank.
  out = groupPaste("YMGULIMIT", "9", {n3(4), "", ""});
  EXPECT_FALSE(out->refused);
  EXPECT_TRUE(out->blankClipboard);
  EXPECT_TRUE(rt::IsBlank(out->text));
  // A group name copied from the name column is no number.
  out = groupPaste("YMGFIX", "Roughage Act.", {});
  EXPECT_TRUE(out->refused);
  out = groupPaste("YMGFIX", n3(3), {"", low1, n3(9)});
  EXPECT_FALSE(out->refused);
  EXPECT_EQ(out->text, n3(3));
  EXPECT_TRUE(out->blankLower && out->blankUpper);
  // Nothing is pasted into the name.
  EXPECT_FALSE(groupPaste("YMGNAME", "12", {}));
}

TEST(GroupPicture, ArrowsOnlyAfterAnOptimum) {
  ActiveProblem p;
  p.solutionCount = 1;
  p.optimumState = "E";
  auto row = [](std::string fix, std::string lo, std::string up, std::string sol) {
    return Row{"G", fix, lo, up, sol};
  };
  EXPECT_EQ(groupPicture(row("", "", n3(2), n3(2)), p), 2);
  EXPECT_EQ(groupPicture(row("", n3(2), n3(2), n3(2)), p), 2);
  EXPECT_EQ(groupPicture(row("", n3(1), n3(3), n3(1)), p), 1);
  EXPECT_EQ(groupPicture(row(n3(5), n3(1), n3(3), n3(5)), p), 1);
  EXPECT_EQ(groupPicture(row(n3(5), "", "", n3(4)), p), 0);
  EXPECT_EQ(groupPicture(row("", n3(0), "", "*0.000"), p), 1);  // a marked value reads 0
  EXPECT_EQ(groupPicture(row("", n3(1), "", kB), p), 0);
  p.optimumState = "H";
  EXPECT_EQ(groupPicture(row("", "", n3(2), n3(2)), p), 0);
}

// Five feeds and three groups, each group row with its own solution text.
ActiveProblem fiveFeedsThreeGroups() {
  ActiveProblem p;
  p.feedNames = {"A", "B", "C", "D", "E"};
  for (const char* name : {"One", "Two", "Three"}) {
    Row r = emptyFeedGroupRow();
    r[grp::NAME] = rt::PadR(name, 20);
    r[grp::SOLUTION] = n3(static_cast<double>(p.groupEntry.size() + 1));
    p.groupEntry.push_back(r);
    p.groupNames.push_back(name);
    p.groupMembership.push_back({kOne, kOne, kZero, kZero, kZero});
  }
  return p;
}

TEST(GroupMembership, NewGroupChangedMembersAndDeletion) {
  ActiveProblem p = fiveFeedsThreeGroups();
  // A new group of three of the five feeds takes the next position.
  nameNewGroup(p, 4, "Mix");
  saveGroupMembership(p, 4, {1, 3, 5});
  EXPECT_EQ(p.groupNames.back(), "Mix");
  EXPECT_EQ(p.groupMembership[3], (problem::Cells{kOne, kZero, kOne, kZero, kOne}));
  // The members of group 2 change; nothing else does.
  saveGroupMembership(p, 2, {4, 5});
  EXPECT_EQ(p.groupMembership[1], (problem::Cells{kZero, kZero, kZero, kOne, kOne}));
  EXPECT_EQ(p.groupMembership[0], (problem::Cells{kOne, kOne, kZero, kZero, kZero}));
  EXPECT_EQ(p.groupNames[1], "Two");

  // Group 2 deleted: its row, name and membership row go together.
  ArrayServer server(feedGroupStructure(GroupGrid::Window),
                      toGroupArrayRows(p.groupEntry, kGroupFieldCount));
  server.append();
  ASSERT_TRUE(deleteGroupRow(p, server, 2));
  EXPECT_EQ(server.recCount(), 3);
  EXPECT_EQ(rt::AllTrim(server.fieldText("YMGNAME")), "Three");
  EXPECT_EQ(p.groupNames, (std::vector<std::string>{"One", "Three", "Mix"}));
  EXPECT_EQ(p.groupMembership.size(), 3u);
  EXPECT_EQ(p.groupMembership[1], (problem::Cells{kOne, kOne, kZero, kZero, kZero}));
  EXPECT_FALSE(deleteGroupRow(p, server, 9));
}

TEST(GroupMembership, TheOnlyGroupDeletedLeavesNoMatrix) {
  ActiveProblem p = fiveFeedsThreeGroups();
  p.groupEntry.resize(1);
  p.groupNames.resize(1);
  p.groupMembership.resize(1);
  ArrayServer server(feedGroupStructure(GroupGrid::Window), toGroupArrayRows(p.groupEntry, 13));
  ASSERT_TRUE(deleteGroupRow(p, server, 1));
  EXPECT_TRUE(p.groupMembership.empty());
  EXPECT_TRUE(p.groupNames.empty());
}

TEST(GroupMembership, RenamingAndBlankingKeepThePosition) {
  ActiveProblem p = fiveFeedsThreeGroups();
  renameGroup(p, 2, "  Grains   ");
  EXPECT_EQ(p.groupNames, (std::vector<std::string>{"One", "Grains", "Three"}));
  EXPECT_TRUE(p.groupChanged);
  // A blanked name keeps its place, and the next new group takes that row and place.
  renameGroup(p, 2, std::string(20, ' '));
  EXPECT_EQ(p.groupNames[1], "");
  ArrayServer server(feedGroupStructure(GroupGrid::Window), toGroupArrayRows(p.groupEntry, 13));
  server.goTo(2);
  server.fieldPut("YMGNAME", std::string(20, ' '));
  ASSERT_EQ(appendBlankGroupRow(server), 2);
  nameNewGroup(p, 2, "Fresh");
  saveGroupMembership(p, 2, {2, 3});
  EXPECT_EQ(p.groupNames, (std::vector<std::string>{"One", "Fresh", "Three"}));
  EXPECT_FALSE(trimGroupMatrix(p));
  EXPECT_EQ(p.groupEntry.size(), 3u);
  // Without an empty row a new one is appended, blank in every cell.
  server.fieldPut("YMGNAME", rt::PadR("Fresh", 20));
  ASSERT_EQ(appendBlankGroupRow(server), 4);
  EXPECT_EQ(server.fieldText("YMGFIX"), kB);
}

TEST(GroupCounts, TheShorterOfNamesAndMembershipDecides) {
  struct Case {
    std::size_t names, matrix, rows;
    bool cut;
    std::size_t keep, keepRows;
  };
  const Case cases[] = {{3, 2, 3, true, 2, 2}, {2, 3, 3, true, 2, 2}, {3, 3, 4, false, 3, 4},
                        {0, 1, 1, true, 0, 0}};
  for (const Case& c : cases) {
    ActiveProblem p = fiveFeedsThreeGroups();
    p.groupEntry.push_back(emptyFeedGroupRow());
    p.groupNames.resize(c.names);
    p.groupMembership.resize(c.matrix);
    p.groupEntry.resize(c.rows);
    p.groupChanged = false;
    EXPECT_EQ(trimGroupMatrix(p), c.cut);
    EXPECT_EQ(p.groupNames.size(), c.keep);
    EXPECT_EQ(p.groupMembership.size(), c.keep);
    EXPECT_EQ(p.groupEntry.size(), c.keepRows);
    EXPECT_EQ(p.groupChanged, c.cut);
  }
}

TEST(GroupRows, WidenedCopiesAndTheBlankRow) {
  ActiveProblem p;
  p.groupEntry = {Row(11, "x"), Row(11, "y")};
  const auto rows = groupGridRows(p, GroupGrid::Window);
  ASSERT_EQ(rows[1].size(), 13u);
  EXPECT_EQ(rows[1][12], kB);
  EXPECT_EQ(p.groupEntry[0].size(), 11u);
  EXPECT_EQ(groupGridRows(p, GroupGrid::Compact)[0].size(), 7u);
  const Row blank = emptyFeedGroupRow();
  ASSERT_EQ(blank.size(), 13u);
  EXPECT_EQ(blank[0], std::string(20, ' '));
  EXPECT_EQ(blank[12], kB);
  EXPECT_EQ(feedGroupStructure(GroupGrid::Compact).size(), 7u);
  EXPECT_EQ(groupCaption(GroupGrid::Pane, "YMGYZDKMT"), "%\r\nin DMI");
  EXPECT_EQ(groupCaption(GroupGrid::Window, "YMGACOZUM"), "Solution,\r\nKg DM");
}

TEST(CompactWriteBack, CellsOneToFourByPositionSolutionsWithTheirGroup) {
  ActiveProblem p = fiveFeedsThreeGroups();
  std::vector<Row> pane = groupGridRows(p, GroupGrid::Compact);
  pane[0][grp::UPPER] = n3(7);
  // The middle group deleted in the pane, and a new one added at the end.
  pane.erase(pane.begin() + 1);
  Row added(7, kB);
  added[grp::NAME] = rt::PadR("New", 20);
  added[grp::LOWER] = n3(1);
  pane.push_back(added);
  writeBackCompactGroups(p, pane);
  ASSERT_EQ(p.groupEntry.size(), 3u);
  EXPECT_EQ(p.groupEntry[0][grp::UPPER], n3(7));
  EXPECT_EQ(p.groupEntry[0][grp::SOLUTION], n3(1));
  // "Three" moved up with its own solution, not the deleted group's.
  EXPECT_EQ(rt::AllTrim(p.groupEntry[1][grp::NAME]), "Three");
  EXPECT_EQ(p.groupEntry[1][grp::SOLUTION], n3(3));
  EXPECT_EQ(p.groupEntry[2][grp::LOWER], n3(1));
  EXPECT_EQ(p.groupEntry[2][grp::SOLUTION], kB);
  EXPECT_EQ(p.groupEntry[2].size(), 13u);
  // An empty pane empties the table.
  writeBackCompactGroups(p, {});
  EXPECT_TRUE(p.groupEntry.empty());
}

}  // namespace
}  // namespace vexa::entry
