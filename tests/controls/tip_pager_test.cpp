/*
 * Checks how TipPager steps through tips held in a vector or read from a dbf table. The pager
 * keeps a one-based lastTip, and each move returns a TipView with the tip shown, which buttons are
 * enabled and where focus should go. The cases cover wrapping past the last tip, stopping at the
 * first, empty sources, no source at all, and handing the table back with closeTable.
 */
#include "controls/tip_pager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "controls/tip_table.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace vexa;
using namespace vexa::controls;

namespace {

// Three tips whose middle one has no more-information flag, so first, middle and last positions
// can all be checked.
std::vector<Tip> threeTips() {
  return {{"One", "first", true}, {"Two", "second", false}, {"Three", "third", true}};
}

// Records are numbered from 1 and the even ones get the more-information flag, so record 2 has it
// and record 1 does not.
std::unique_ptr<dbf::Table> tipTable(const fs::path& file, int records) {
  return test::tipTable(file, records, "Tip", "Text", [](int i) { return i % 2 == 0; });
}

}  // namespace

TEST(TipPager, PagesThroughThreeTips) {
  TipPager pager;
  pager.setTips(threeTips());
  TipView v = pager.moveToNextTip();
  EXPECT_EQ(pager.lastTip, 1u);
  ASSERT_TRUE(v.tip);
  EXPECT_EQ(v.tip->heading, "One");
  EXPECT_FALSE(v.previousEnabled);
  EXPECT_TRUE(v.nextEnabled);
  // Focus goes to Next on the first tip because Previous is disabled there; on the last tip it
  // goes to Previous for the same reason.
  EXPECT_EQ(v.focus, TipFocus::Next);
  v = pager.moveToNextTip();
  EXPECT_EQ(v.tip->heading, "Two");
  EXPECT_FALSE(v.tip->more);
  EXPECT_TRUE(v.previousEnabled && v.nextEnabled);
  EXPECT_EQ(v.focus, TipFocus::Unchanged);
  v = pager.moveToNextTip();
  EXPECT_EQ(v.tip->heading, "Three");
  EXPECT_FALSE(v.nextEnabled);
  EXPECT_EQ(v.focus, TipFocus::Previous);
  // Reopened on tip 3: the next one is tip 1.
  v = pager.moveToNextTip();
  // One step past tip 3 wraps round to tip 1, and a previous step from there stays on tip 1.
  EXPECT_EQ(pager.lastTip, 1u);
  v = pager.moveToPreviousTip();  // stops at the first
  EXPECT_EQ(pager.lastTip, 1u);
  EXPECT_EQ(v.tip->heading, "One");
}

TEST(TipPager, OneTipAndNoTips) {
  TipPager one;
  one.setTips({{"Only", "text", false}});
  TipView v = one.moveToNextTip();
  EXPECT_FALSE(v.nextEnabled);
  EXPECT_FALSE(v.previousEnabled);

  TipPager empty;
  empty.setTips({});
  v = empty.moveToNextTip();
  EXPECT_FALSE(v.tip);
  // An empty list leaves lastTip at 0 with no tip and Next disabled.
  EXPECT_EQ(empty.lastTip, 0u);
  EXPECT_FALSE(v.nextEnabled);
  EXPECT_FALSE(empty.moveToPreviousTip().tip);

  // Previous before any tip: no tip, nothing read out of range.
  TipPager fresh;
  fresh.setTips(threeTips());
  v = fresh.moveToPreviousTip();
  EXPECT_FALSE(v.tip);
  // lastTip is still 0, so stepping back must not read index -1.
  EXPECT_EQ(fresh.lastTip, 0u);

  // No source at all: nothing changes, both buttons stay usable.
  TipPager none;
  v = none.moveToNextTip();
  EXPECT_FALSE(v.tip);
  // Without any source nothing is disabled.
  EXPECT_TRUE(v.nextEnabled && v.previousEnabled);
}

TEST(TipPager, TipsFromATable) {
  test::TempHome home;
  TipPager pager;
  pager.setTable(tipTable(home.path() / "tips.dbf", 5));
  // With lastTip at the record count of 5, the next step wraps round to record 1.
  pager.lastTip = 5;
  TipView v = pager.moveToNextTip();  // past the end: record 1
  EXPECT_EQ(pager.lastTip, 1u);
  ASSERT_TRUE(v.tip);
  EXPECT_EQ(*v.tip, (Tip{"Tip 1", "Text 1", false}));
  v = pager.moveToNextTip();
  EXPECT_EQ(*v.tip, (Tip{"Tip 2", "Text 2", true}));
  v = pager.moveToPreviousTip();
  EXPECT_EQ(pager.lastTip, 1u);
  v = pager.moveToPreviousTip();  // stays on the first record
  EXPECT_EQ(pager.lastTip, 1u);
  EXPECT_EQ(v.tip->heading, "Tip 1");
  pager.lastTip = 4;
  v = pager.moveToNextTip();
  EXPECT_EQ(pager.lastTip, 5u);
  EXPECT_FALSE(v.nextEnabled);

  EXPECT_TRUE(pager.hasTable());
  // closeTable(false) gives the open table back to the caller with its records intact, while
  // closeTable(true) returns nullptr; after either call the pager has no table.
  auto kept = pager.closeTable(false);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->recCount(), 5);
  EXPECT_FALSE(pager.hasTable());
  pager.setTable(std::move(kept));
  EXPECT_EQ(pager.closeTable(true), nullptr);
  EXPECT_FALSE(pager.hasTable());

  TipPager empty;
  empty.setTable(tipTable(home.path() / "none.dbf", 0));
  v = empty.moveToNextTip();
  EXPECT_FALSE(v.tip);
  // A table with no records behaves like an empty tip list.
  EXPECT_EQ(empty.lastTip, 0u);
}
