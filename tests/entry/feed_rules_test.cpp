// The rules of the feed grid without a window: typed and pasted values, footers and row
// pictures, the write-back by key, the entry-mode conversion, the order after a solution and
// the header texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/feed_rules.h"
#include "entry/nutrient_rules.h"
#include "platform/rt/numbers.h"

namespace vexa::entry {
namespace {

using problem::ActiveProblem;
using problem::Row;
namespace feedCell = problem::feedCell;

const std::string B(11, ' ');
std::string n3(double v) { return rt::Str(v, 11, 3); }

Row feedRow(const std::string& name, const std::string& fixed = B, const std::string& lower = B,
            const std::string& upper = B) {
  Row r(feedCell::CELLS, B);
  r[feedCell::NAME] = name;
  r[feedCell::FIXED] = fixed;
  r[feedCell::LOWER] = lower;
  r[feedCell::UPPER] = upper;
  return r;
}

struct EditCase {
  const char* what;
  const char* field;
  const char* typed;
  const char* before;
  FeedBounds row;
  std::string stored;
  bool blankLower, blankUpper, tone, warning, priceChanged;
};

TEST(FeedEdit, TypedValuesFollowTheColumnRules) {
  const std::string ten = n3(10);
  const std::string five = n3(5);
  const std::vector<EditCase> cases = {
      {"price with a comma", "YMPRICE", "12,5", "", {}, "     12.500", false, false, false, false,
       true},
      {"fixed with leading zeros", "YMFIX", "007", "", {}, "      7.000", false, false, false,
       false, false},
      {"emptied limit stored without a check", "YMLLIMIT", "  ", "3", {B, B, ten}, "", false,
       false, false, false, false},
      {"lower equal to upper drops the upper", "YMLLIMIT", "10", "", {B, B, ten}, ten, false,
       true, true, false, false},
      {"lower above upper keeps the old cell", "YMLLIMIT", "12", "4.000", {B, B, ten}, "4.000",
       false, false, true, false, false},
      {"lower above upper on a blank cell stays blank", "YMLLIMIT", "12", "", {B, B, ten}, B,
       false, false, true, false, false},
      {"upper equal to lower drops the lower", "YMULIMIT", "5", "", {B, five, B}, five, true,
       false, true, false, false},
      {"upper below lower keeps the old cell", "YMULIMIT", "4", "", {B, five, B}, B, false, false,
       true, false, false},
      {"limit beside a fixed amount refused with a warning", "YMULIMIT", "8", "", {five, B, B}, B,
       false, false, true, true, false},
      {"fixed amount removes both limits silently", "YMFIX", "6", "", {B, five, ten}, n3(6), true,
       true, false, false, false},
      {"equal lower with upper and fixed: upper goes, lower refused", "YMLLIMIT", "10", "",
       {five, B, ten}, B, false, true, true, true, false},
      {"available amount normalised", "YMMCOZUM", "2,25", "", {}, n3(2.25), false, false, false,
       false, false},
      // A feed amount or price has no minus: refused with the tone, the cell as it was (the
      // minus was dropped without a word: -150 became 150).
      {"negative lower limit of a feed", "YMLLIMIT", "-150", "      2.000", {}, "      2.000",
       false, false, true, false, false},
      {"negative fixed amount on a blank cell", "YMFIX", "-1", "", {}, B, false, false, true,
       false, false},
      {"negative price", "YMPRICE", "-3", "      4.000", {}, "      4.000", false, false, true,
       false, false},
      {"negative available amount", "YMMCOZUM", "-2", "", {}, B, false, false, true, false,
       false},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    const FeedCellChange out = feedEditEnd(c.field, c.typed, c.before, c.row);
    EXPECT_EQ(out.text, c.stored);
    EXPECT_EQ(out.blankLower, c.blankLower);
    EXPECT_EQ(out.blankUpper, c.blankUpper);
    EXPECT_EQ(out.tone, c.tone);
    EXPECT_EQ(out.message == kFixedFirstText, c.warning);
    EXPECT_EQ(out.priceChanged, c.priceChanged);
  }
}

// Typed limits that cross are refused with a box that names both, in every grid that shares
// the feed grid's rules (the nutrient grid among them).
TEST(FeedEdit, CrossingLimitsAreRefusedNamingBoth) {
  const struct {
    const char* field;
    const char* typed;
    FeedBounds row;
    const char* typedText;
    const char* otherText;
  } cases[] = {
      {"YMLLIMIT", "12", {B, B, n3(10)}, "lower limit 12", "upper limit 10.000"},
      {"YMULIMIT", "4,5", {B, n3(5), B}, "upper limit 4,5", "lower limit 5.000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    const FeedCellChange out = feedEditEnd(c.field, c.typed, "", c.row);
    EXPECT_EQ(out.text, B);
    EXPECT_TRUE(out.tone);
    EXPECT_EQ(out.caption, "Warning...");
    EXPECT_NE(out.message.find(c.typedText), std::string::npos) << out.message;
    EXPECT_NE(out.message.find(c.otherText), std::string::npos) << out.message;
  }
  const FeedCellChange nutrient =
      nutrientEditEnd("BMLLIMIT", "40", "", NutrientBounds{B, B, n3(33)}, 4);
  EXPECT_EQ(nutrient.text, B);
  EXPECT_EQ(nutrient.message, crossingLimitsText("lower limit 40", "upper limit 33.000"));
  // Equal limits are no crossing: the typed one takes the other's place without a box.
  EXPECT_TRUE(feedEditEnd("YMLLIMIT", "10", "", {B, B, n3(10)}).message.empty());
}

struct PasteCase {
  const char* what;
  const char* field;
  std::string clip;
  FeedBounds row;
  bool refused;
  std::string message;
  std::string stored;
  bool blankClipboard;
};

TEST(FeedPaste, PastedValuesAreCheckedNotNormalised) {
  const std::string ten = n3(10);
  const std::vector<PasteCase> cases = {
      {"value pasted as it stands", "YMPRICE", "  3.5", {}, false, "", "  3.5", false},
      {"lower equal to upper refused", "YMLLIMIT", ten, {B, B, ten}, true, kIncompatibleText, "",
       false},
      {"upper below lower refused", "YMULIMIT", "2", {B, n3(3), B}, true, kIncompatibleText, "",
       false},
      {"limit beside fixed blanks the cell and the clipboard", "YMLLIMIT", "2", {n3(1), B, B},
       false, kFixedFirstText, B, true},
      {"text that is not a number refused", "YMFIX", "abc", {}, true, kNotNumberText, "", false},
      {"a negative amount refused with the tone only", "YMFIX", "   -150.000", {}, true, "", "",
       false},
      {"a negative price refused with the tone only", "YMPRICE", "-3", {}, true, "", "", false},
      {"a minus inside is no number", "YMFIX", "1-5", {}, true, kNotNumberText, "", false},
  };
  for (const PasteCase& c : cases) {
    SCOPED_TRACE(c.what);
    const FeedCellChange out = feedPaste(c.field, c.clip, c.row);
    EXPECT_EQ(out.refused, c.refused);
    EXPECT_EQ(out.message, c.message);
    if (c.refused) EXPECT_EQ(out.tone, c.message.empty()) << "a refusal without words has the tone";
    if (!c.refused) EXPECT_EQ(out.text, c.stored);
    EXPECT_EQ(out.blankClipboard, c.blankClipboard);
  }
}

// Grids whose limits may be negative (nutrients, ratios) keep a leading minus, typed and
// pasted; their prices and amounts still take none.
TEST(FeedEdit, SignedLimitsKeepTheirMinus) {
  const FeedBounds none{B, B, B};
  FeedCellChange out = feedEditEnd("YMLLIMIT", "-150", "", none, Sign::Signed);
  EXPECT_EQ(out.text, n3(-150));
  EXPECT_FALSE(out.tone);
  out = feedEditEnd("YMULIMIT", "-200", "", {B, n3(-150), B}, Sign::Signed);
  EXPECT_TRUE(out.tone) << "an upper limit below the lower one is refused as ever";
  EXPECT_EQ(out.text, B);
  EXPECT_EQ(feedEditEnd("YMFIX", "-0,5", "", none, Sign::Signed).text, n3(-0.5));
  EXPECT_TRUE(feedEditEnd("YMPRICE", "-1", "", none, Sign::Signed).tone);
  out = feedPaste("YMLLIMIT", "   -150.000", none, Sign::Signed);
  EXPECT_FALSE(out.refused);
  EXPECT_EQ(out.text, "   -150.000");
  EXPECT_EQ(feedPaste("YMLLIMIT", "-abc", none, Sign::Signed).message, kNotNumberText);
  EXPECT_TRUE(feedPaste("YMPRICE", "-1", none, Sign::Signed).refused);
}

TEST(FeedFooters, SolutionTotalsOnlyAfterRuns) {
  ActiveProblem p;
  p.activeSolutionTotal = 12.5;
  p.optimalSolutionTotal = 10.25;
  p.savedSolutionTotal = 11;
  // Before any run: only the always-present marks; the saved total shows when there is one,
  // and Diff-II stays empty until a run.
  EXPECT_EQ(feedFooter("YMPRICE", p), "# ");
  EXPECT_EQ(feedFooter("YMICON", p), "# ");
  EXPECT_EQ(feedFooter("YMACOZUM", p), "");
  p.feedSavedSolutionExists = true;
  EXPECT_EQ(feedFooter("YMKCOZUM", p), "# 11.000");
  EXPECT_EQ(feedFooter("YMKCFARKI", p), "");
  p.solutionCount = 1;
  EXPECT_EQ(feedFooter("YMACOZUM", p), "# 12.500");
  EXPECT_EQ(feedFooter("YMKCFARKI", p), "# 1.500");
  EXPECT_EQ(feedFooter("YMOCOZUM", p), "");
  p.solutionCount = 2;
  EXPECT_EQ(feedFooter("YMCFARKI", p), "# 2.250");
}

TEST(FeedCaptions, InraNameColumnIsWiderAndWordedForCodes) {
  ActiveProblem p;
  p.nutrientSystem = problem::kInraSystem;
  p.entryMode = problem::kDryMatter;
  p.parameterItems = {"1", "1", " TL ", "Kg"};
  EXPECT_EQ(feedArrayFields(p.nutrientSystem)[0].length, 38);
  EXPECT_EQ(feedArrayFields(problem::kStandardSystem)[0].length, 30);
  EXPECT_EQ(feedCaption("YMNAME", p), "Feed Ingredient Code\r\nand Name");
  EXPECT_EQ(feedCaption("YMPRICE", p), "Price,\r\nTL/Kg");
  EXPECT_EQ(feedCaption("YMFIX", p), "Fixed,\r\nKg DM");
  EXPECT_EQ(feedCaption("YMFIX", p, true), "Fix,\r\nKg DM");
}

struct PixCase {
  const char* what;
  std::string fixed, lower, upper, solution, asFed, maxPrice;
  int mode;
  int picture;
};

TEST(FeedPicture, MarksFeedsOnTheirBounds) {
  const std::vector<PixCase> cases = {
      {"on fixed", n3(2), B, B, n3(1), n3(2), B, 1, 1},
      {"fixed wins over limits", n3(2), n3(3), n3(3), n3(3), n3(3), B, 1, 0},
      {"on lower only", B, n3(1), B, n3(9), n3(1), B, 1, 1},
      {"on upper only", B, B, n3(4), n3(9), n3(4), B, 1, 2},
      {"both limits equal: upper first", B, n3(4), n3(4), n3(9), n3(4), B, 1, 2},
      {"dry-matter mode compares the solution", B, B, n3(4), n3(4), n3(9), B, 2, 2},
      {"out of ration with a maximum price", B, B, B, B, B, n3(1.5), 1, 1},
      {"out of ration without a maximum price", B, B, B, B, B, B, 1, 0},
  };
  for (const PixCase& c : cases) {
    SCOPED_TRACE(c.what);
    ActiveProblem p;
    p.solutionCount = 1;
    p.optimumState = "E";
    p.entryMode = c.mode;
    Row r = feedRow("A", c.fixed, c.lower, c.upper);
    r[feedCell::SOLUTION] = c.solution;
    r[feedCell::AS_FED] = c.asFed;
    r[feedCell::MAX_PRICE] = c.maxPrice;
    EXPECT_EQ(limitPicture(r, p), c.picture);
    p.optimumState = "H";
    EXPECT_EQ(limitPicture(r, p), 0);
  }
}

TEST(FeedWriteBack, RowsGoBackByKeyWhateverTheGridOrder) {
  ActiveProblem p;
  p.feedNames = {"CORN", "HAY", "SOY"};
  p.feedEntry = {feedRow("CORN"), feedRow("HAY"), feedRow("SOY")};
  p.feedInStock = {true, true, true};
  // The grid sorted differently, one row edited and put out of stock, one unknown row.
  Row soy = feedRow("SOY", n3(2));
  std::vector<Row> grid = {soy, feedRow("GHOST", n3(9)), feedRow("  corn ")};
  writeBackFeeds(p, grid, {false, true, true});
  EXPECT_EQ(p.feedEntry[2], soy);
  EXPECT_FALSE(p.feedInStock[2]);
  EXPECT_EQ(p.feedEntry[1], feedRow("HAY"));
  EXPECT_TRUE(p.feedInStock[0]);
  EXPECT_TRUE(p.feedChanged);
}

// A window closed without an edit writes back the rows it was given: the problem has not changed.
TEST(FeedWriteBack, RowsAsTheyWereLeaveTheProblemUnchanged) {
  ActiveProblem p;
  p.feedNames = {"CORN", "HAY"};
  p.feedEntry = {feedRow("CORN"), feedRow("HAY")};
  p.feedInStock = {true, false};
  writeBackFeeds(p, {feedRow("HAY"), feedRow("CORN")}, {false, true});
  EXPECT_FALSE(p.feedChanged);
  writeBackFeeds(p, {feedRow("HAY"), feedRow("CORN")}, {true, true});  // only the flag
  EXPECT_TRUE(p.feedChanged);
  EXPECT_TRUE(p.feedInStock[1]);
}

TEST(FeedWriteBack, InraKeysMatchTheWholeCode) {
  ActiveProblem p;
  p.nutrientSystem = problem::kInraSystem;
  p.feedNames = {"10", "1"};
  p.feedEntry = {feedRow("10-Barley"), feedRow("1-Maize")};
  p.feedInStock = {true, true};
  writeBackFeeds(p, {feedRow("1-Maize", n3(3))}, {true});
  EXPECT_EQ(p.feedEntry[0], feedRow("10-Barley"));
  EXPECT_EQ(p.feedEntry[1][feedCell::FIXED], n3(3));
  EXPECT_EQ(feedRowKey(" 123 - Oats ", problem::kInraSystem), "123");
  EXPECT_EQ(feedRowKey(" Oats-Rolled ", problem::kStandardSystem), "Oats-Rolled");
}

TEST(FeedEntryMode, ConvertsFixedAndLimitsByDryMatter) {
  ActiveProblem p;
  p.feedNames = {"A", "B", "C", "D"};
  p.nutrientNames = {"NEL", "DM"};
  p.activeMatrix = {{"1", "1", "1", "1"}, {"88.5", "33.3", "30", ""}};
  std::vector<Row> rows = {feedRow("A", n3(10)), feedRow("B", B, n3(3)),
                           feedRow("C", B, B, n3(1)), feedRow("D", n3(1), n3(2))};
  rows[0][feedCell::PRICE] = n3(4);
  // To dry matter: 10 x 0.885, 3 x 0.333; C's upper limit converts too; D has no DM.
  std::vector<Row> dm = rows;
  ModeConversion out = convertEntryMode(dm, p, true);
  EXPECT_EQ(dm[0][feedCell::FIXED], n3(8.85));
  EXPECT_EQ(dm[1][feedCell::LOWER], n3(0.999));
  EXPECT_EQ(dm[0][feedCell::PRICE], n3(4));
  EXPECT_EQ(dm[3], rows[3]);
  EXPECT_EQ(out.warnings.size(), 2u);
  // And back.
  out = convertEntryMode(dm, p, false);
  EXPECT_EQ(dm[0][feedCell::FIXED], n3(10));
  EXPECT_EQ(dm[1][feedCell::LOWER], n3(3));
  EXPECT_EQ(dm[2][feedCell::UPPER], n3(1));
  // 1.000 at 30 % from dry matter to as fed.
  std::vector<Row> c = {feedRow("C", B, B, n3(1))};
  convertEntryMode(c, p, false);
  EXPECT_EQ(c[0][feedCell::UPPER], n3(3.333));
  // Without the nutrient "DM" nothing converts.
  p.nutrientNames = {"NEL", "CP"};
  std::vector<Row> same = rows;
  EXPECT_TRUE(convertEntryMode(same, p, true).noDmNutrient);
  EXPECT_EQ(same, rows);
}

// A switch to dry matter and back returns exactly the values typed: small limits were rounded
// on the way (0.010 at 95 % DM came back 0.011, 0.001 at 30 % became 0.000). A value typed
// between the switches is converted as typed.
TEST(FeedEntryMode, ThereAndBackReturnsTheTypedValues) {
  ActiveProblem p;
  p.feedNames = {"Wheat", "Silage"};
  p.nutrientNames = {"DM"};
  p.activeMatrix = {{"95", "30"}};
  const std::vector<Row> typed = {feedRow("Wheat", B, n3(0.01), n3(0.011)),
                                  feedRow("Silage", n3(0.001))};
  std::vector<Row> rows = typed;
  convertEntryMode(rows, p, true);
  EXPECT_EQ(rows[0][feedCell::LOWER], n3(0.01));  // 0.0095 shown rounded
  EXPECT_EQ(rows[1][feedCell::FIXED], n3(0));     // 0.0003
  convertEntryMode(rows, p, false);
  EXPECT_EQ(rows, typed);
  for (int i = 0; i < 3; ++i) {
    convertEntryMode(rows, p, true);
    convertEntryMode(rows, p, false);
  }
  EXPECT_EQ(rows, typed) << "no drift over repeated switches";

  // A value typed in dry matter is taken as typed.
  convertEntryMode(rows, p, true);
  rows[0][feedCell::LOWER] = n3(0.019);
  convertEntryMode(rows, p, false);
  EXPECT_EQ(rows[0][feedCell::LOWER], n3(0.02));
  EXPECT_EQ(rows[0][feedCell::UPPER], n3(0.011));
}

TEST(FeedOrder, SortedBySolutionWithStockFlagsFollowing) {
  ActiveProblem p;
  p.feedNames = {"A", "B", "C"};
  p.feedEntry = {feedRow("A"), feedRow("B"), feedRow("C")};
  p.feedEntry[0][feedCell::SOLUTION] = "     *9.000";
  p.feedEntry[1][feedCell::SOLUTION] = n3(2);
  p.feedEntry[2][feedCell::SOLUTION] = n3(5);
  p.feedInStock = {true, false, true};
  SortedFeeds before = sortFeedEntry(p);  // no run yet, no saved solution: problem order
  EXPECT_EQ(before.rows[0][0], "A");
  p.solutionCount = 1;
  SortedFeeds after = sortFeedEntry(p);
  ASSERT_EQ(after.rows.size(), 3u);
  EXPECT_EQ(after.rows[0][0], "C");
  EXPECT_EQ(after.rows[1][0], "B");
  EXPECT_EQ(after.rows[2][0], "A");  // the marked amount sorts as 0
  EXPECT_EQ(after.stock, (std::vector<bool>{true, false, true}));
}

// A share fits its 5-character field whatever it is: a ration of roughage alone shows 100.0,
// never asterisks, in the feed window and in the combined windows alike.
TEST(FeedHeaderTexts, AWholeRoughageShareFitsItsField) {
  const std::pair<double, const char*> cases[] = {{100, "100.0"}, {62.5, "62.50"}, {7.125, "7.13"}};
  for (const auto& [share, text] : cases) EXPECT_EQ(shareFieldText(share), text) << share;
  ActiveProblem p;
  p.roughagePercent = 100;
  EXPECT_EQ(costsAndDifferences(p).roughage, "   100.0");
}

TEST(FeedHeaderTexts, UnsetValuesLeaveTheirFieldEmpty) {
  ActiveProblem p;
  p.solveCost = 12;
  p.optimalSolutionCost = 10;
  p.roughagePercent = 40;
  FeedHeader h = costsAndDifferences(p);
  EXPECT_EQ(h.cost, n3(12));
  EXPECT_EQ(h.change, n3(2));
  EXPECT_EQ(h.saved, "");
  EXPECT_EQ(h.available, "");
  EXPECT_EQ(h.roughage, "   40.00");
  EXPECT_EQ(h.concentrate, "");
}

}  // namespace
}  // namespace vexa::entry
