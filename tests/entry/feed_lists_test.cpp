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
  p.G_YMADLAR = {"Hay", "Barley", "Straw"};
  for (const auto& k : p.G_YMADLAR) p.G_YMGIR.push_back(Row(problem::feed2::CELLS, k));
  p.G_YMSTOKVY = {true, false, true};
  p.G_YMMANMIK = {"a", "b", "c"};
  p.G_AKTMAT = {{"90", "88", "91"}, {"1", "2", "3"}};
  return p;
}

TEST(ActivityGroups, AddedOnceWithMembershipByKind) {
  ActiveProblem p = threeFeeds();
  ASSERT_TRUE(KABKESYEMEKLE(p, {"HAY", "straw"}));
  ASSERT_EQ(p.G_GRPADLAR, (std::vector<std::string>{"Roughage Act.", "Concentrate Act."}));
  EXPECT_EQ(p.G_GRPMAT[0], (problem::Cells{kOne, kZero, kOne}));
  EXPECT_EQ(p.G_GRPMAT[1], (problem::Cells{kZero, kOne, kZero}));
  EXPECT_EQ(p.G_GRPGIR[0][0], rt::PadR("Roughage Act.", 20));
  EXPECT_TRUE(p.G_GRPDEG);
  EXPECT_FALSE(KABKESYEMEKLE(p, {}));
  // An upper-case name counts as the same group; one feed adds nothing.
  ActiveProblem q = threeFeeds();
  q.G_GRPADLAR = {"ROUGHAGE ACT."};
  q.G_GRPGIR = {Row(13, "")};
  q.G_GRPMAT = {{kOne, kZero, kOne}};
  KABKESYEMEKLE(q, {"Hay"});
  EXPECT_EQ(q.G_GRPADLAR, (std::vector<std::string>{"ROUGHAGE ACT.", "Concentrate Act."}));
  ActiveProblem single;
  single.G_YMADLAR = {"Hay"};
  EXPECT_FALSE(KABKESYEMEKLE(single, {"Hay"}));
}

TEST(FeedRemoval, PositionByKeyAndGridFlagByRecord) {
  ActiveProblem p = threeFeeds();
  p.G_GRPMAT = {{kOne, kZero, kOne}};
  // The grid shows Straw, Hay, Barley: record 3 is Barley, problem position 2.
  p.G_YMSTOKGR = {true, true, false};
  ASSERT_TRUE(removeFeed(p, "Barley", 3));
  EXPECT_EQ(p.G_YMADLAR, (std::vector<std::string>{"Hay", "Straw"}));
  EXPECT_EQ(p.G_YMSTOKVY, (std::vector<bool>{true, true}));
  EXPECT_EQ(p.G_YMSTOKGR, (std::vector<bool>{true, true}));
  EXPECT_EQ(p.G_YMMANMIK, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(p.G_AKTMAT[1], (problem::Cells{"1", "3"}));
  EXPECT_EQ(p.G_GRPMAT[0], (problem::Cells{kOne, kOne}));
  EXPECT_TRUE(p.G_YMLSTDEG && p.G_MATDEG && p.G_GRPDEG);
  EXPECT_FALSE(removeFeed(p, "Ghost", 1));
  EXPECT_EQ(p.G_YMADLAR.size(), 2u);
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
