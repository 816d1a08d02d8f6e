// Which feeds the problem holds: the activity groups, the picker's new rows and the removal of
// a feed by key while the grid shows another order.
#include <gtest/gtest.h>

#include "entry/feed_lists.h"
#include "platform/rt/strings.h"

namespace vexa::entry {
namespace {

using problem::ActiveProblem;
using problem::Row;

const std::string kOne = "     1.0000";
const std::string kZero = "     0.0000";

ActiveProblem threeFeeds() {
  ActiveProblem p;
  p.feedNames = {"Hay", "Barley", "Straw"};
  for (const auto& k : p.feedNames) p.feedEntry.push_back(Row(problem::feedCell::CELLS, k));
  p.feedInStock = {true, false, true};
  p.manualFeedAmounts = {"a", "b", "c"};
  p.activeMatrix = {{"90", "88", "91"}, {"1", "2", "3"}};
  return p;
}

TEST(ActivityGroups, AddedOnceWithMembershipByKind) {
  ActiveProblem p = threeFeeds();
  ASSERT_TRUE(addRoughageAndConcentrateFeeds(p, {"HAY", "straw"}));
  ASSERT_EQ(p.groupNames, (std::vector<std::string>{"Roughage Act.", "Concentrate Act."}));
  EXPECT_EQ(p.groupMembership[0], (problem::Cells{kOne, kZero, kOne}));
  EXPECT_EQ(p.groupMembership[1], (problem::Cells{kZero, kOne, kZero}));
  EXPECT_EQ(p.groupEntry[0][0], rt::PadR("Roughage Act.", 20));
  EXPECT_TRUE(p.groupChanged);
  EXPECT_FALSE(addRoughageAndConcentrateFeeds(p, {}));
  // An upper-case name counts as the same group; one feed adds nothing.
  ActiveProblem q = threeFeeds();
  q.groupNames = {"ROUGHAGE ACT."};
  q.groupEntry = {Row(13, "")};
  q.groupMembership = {{kOne, kZero, kOne}};
  addRoughageAndConcentrateFeeds(q, {"Hay"});
  EXPECT_EQ(q.groupNames, (std::vector<std::string>{"ROUGHAGE ACT.", "Concentrate Act."}));
  ActiveProblem single;
  single.feedNames = {"Hay"};
  EXPECT_FALSE(addRoughageAndConcentrateFeeds(single, {"Hay"}));
}

TEST(FeedRemoval, PositionByKeyAndGridFlagByRecord) {
  ActiveProblem p = threeFeeds();
  p.groupMembership = {{kOne, kZero, kOne}};
  // The grid shows Straw, Hay, Barley: record 3 is Barley, problem position 2.
  p.feedInStockByGridRow = {true, true, false};
  ASSERT_TRUE(removeFeed(p, "Barley", 3));
  EXPECT_EQ(p.feedNames, (std::vector<std::string>{"Hay", "Straw"}));
  EXPECT_EQ(p.feedInStock, (std::vector<bool>{true, true}));
  EXPECT_EQ(p.feedInStockByGridRow, (std::vector<bool>{true, true}));
  EXPECT_EQ(p.manualFeedAmounts, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(p.activeMatrix[1], (problem::Cells{"1", "3"}));
  EXPECT_EQ(p.groupMembership[0], (problem::Cells{kOne, kOne}));
  EXPECT_TRUE(p.feedListChanged && p.matChanged && p.groupChanged);
  EXPECT_FALSE(removeFeed(p, "Ghost", 1));
  EXPECT_EQ(p.feedNames.size(), 2u);
}

TEST(FeedAdding, RowsBehindTheGridAreNew) {
  ActiveProblem p = threeFeeds();
  EXPECT_TRUE(newFeedRows(p, 3).empty());
  const auto rows = newFeedRows(p, 1);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0], "Barley");
}

}  // namespace
}  // namespace vexa::entry
