// The feed panes of the composite windows: their own captions and footers, and the reduced
// rows of the four-pane pane with their write-back.
#include <gtest/gtest.h>

#include "entry/feed_panes.h"
#include "platform/rt/numbers.h"

namespace vexa::entry {
namespace {

using problem::ActiveProblem;
using problem::Row;

std::string n3(double v) { return rt::Str(v, 11, 3); }

TEST(FeedPanes, CaptionsAndFootersOfEachPane) {
  ActiveProblem p;
  p.entryMode = problem::kDryMatter;
  p.nutrientSystem = problem::kInraSystem;
  p.parameterItems = {"1", "1", "TL", "Kg"};
  struct Case {
    FeedPane pane;
    const char* field;
    const char* caption;
  };
  const Case cases[] = {
      {FeedPane::BesideNutrients, "YMNAME", "Feed Ing. Code\r\nand Name"},
      {FeedPane::BesideGroups, "YMNAME", "Feed Substance Code\r\nand Name"},
      {FeedPane::Compact, "YMNAME", "Feed Ingredient Code\r\nand Name"},
      {FeedPane::BesideNutrients, "YMLLIMIT", "Lower\r\nLimit, Kg DM"},
      {FeedPane::Compact, "YMLLIMIT", "Lower\r\nLimit, Kg DM"},
      {FeedPane::BesideGroups, "YMAZFIAT", "Max Price,\r\nTL/Kg"},
      {FeedPane::BesideGroups, "YMACOZUM", "Solution,\r\nKg DM"},
      {FeedPane::BesideNutrients, "YMMCFARKI", "Diff-III,\r\nKg"},
  };
  for (const Case& c : cases) EXPECT_EQ(paneCaption(c.pane, c.field, p), c.caption) << c.field;

  // Before the first run a saved solution shows its total but no Diff-II footer in any pane.
  p.feedSavedSolutionExists = true;
  p.savedSolutionTotal = 11;
  for (FeedPane pane : {FeedPane::BesideNutrients, FeedPane::BesideGroups}) {
    EXPECT_EQ(paneFooter(pane, "YMKCOZUM", p), "# 11.000");
    EXPECT_EQ(paneFooter(pane, "YMKCFARKI", p), "");
  }
  // The feed+group pane shows the available totals from the second run on.
  p.solutionCount = 1;
  p.manualSolutionTotal = 4;
  EXPECT_EQ(paneFooter(FeedPane::BesideNutrients, "YMMCOZUM", p), "# 4.000");
  EXPECT_EQ(paneFooter(FeedPane::BesideGroups, "YMMCOZUM", p), "");
  p.solutionCount = 2;
  EXPECT_EQ(paneFooter(FeedPane::BesideGroups, "YMMCOZUM", p), "# 4.000");
  EXPECT_EQ(paneFooter(FeedPane::Compact, "YMOCOZUM", p), "");
  EXPECT_EQ(paneArrayFields(FeedPane::Compact, problem::kInraSystem).size(), 8u);
  EXPECT_EQ(paneArrayFields(FeedPane::Compact, problem::kInraSystem)[0].length, 38);
}

TEST(FeedPanes, CompactRowsCarryEightCellsAndGiveBackOnlyTheEditedOnes) {
  ActiveProblem p;
  p.feedNames = {"A", "B"};
  for (const char* k : {"A", "B"}) {
    Row r;
    for (int c = 1; c <= 15; ++c) r.push_back(std::string(k) + std::to_string(c));
    r[0] = k;
    p.feedEntry.push_back(r);
  }
  p.feedInStock = {true, true};
  std::vector<Row> rows = compactFeedRows(p);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (Row{"A", "A2", "A3", "A4", "A5", "A6", "A8", "A9"}));
  rows[1][5] = n3(7);  // B's solution
  std::vector<bool> stock;
  rows = sortCompactRows(rows, p, stock);
  EXPECT_EQ(rows[0][0], "B");
  for (std::size_t c = 1; c < 8; ++c) rows[0][c] = "new";
  stock = {false, true};
  const ActiveProblem before = p;
  writeBackCompact(p, rows, stock, 5);  // closing: price, fixed and limits
  EXPECT_EQ(p.feedEntry[1], (Row{"B", "new", "new", "new", "new", "B6", "B7", "B8", "B9", "B10",
                               "B11", "B12", "B13", "B14", "B15"}));
  EXPECT_EQ(p.feedEntry[0], before.feedEntry[0]);
  EXPECT_FALSE(p.feedInStock[1]);
  EXPECT_FALSE(p.feedChanged);
  writeBackCompact(p, rows, stock, 6);  // open: the solution cell too
  EXPECT_EQ(p.feedEntry[1][5], "new");
}

}  // namespace
}  // namespace vexa::entry
