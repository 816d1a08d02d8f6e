// The rules of the ratio grids: typed and pasted limits, the marker picture, choosing a new
// ratio with the duplicate test, the rows of a deleted nutrient and both write-backs.
#include "entry/ratio_rules.h"

#include <gtest/gtest.h>

#include "optimizer/small_ration.h"
#include "platform/rt/strings.h"

namespace vexa::entry {
namespace {

namespace ratioCell = problem::ratioCell;
using optimizer::testing::kBlankCell;
using optimizer::testing::num;
// A short alias for the shared blank cell used throughout the cases.
const std::string& B = kBlankCell;

// Rows are built by the code's own constructor, so the cell layout matches what the grid creates.
problem::Row ratio(const std::string& a, const std::string& b) { return newRatioRow(a, b); }

// Ratio cells follow the nutrient rules without a decimals argument: values are cut to three
// decimals (1.23456 becomes 1.234), a comma or a leading comma is read as a decimal point, and an
// emptied cell is stored as "".
TEST(RatioEdit, TypedValuesUnderTheFixedAndLimitRules) {
  struct Case {
    const char* field;
    const char* typed;
    const char* before;
    FeedBounds row;
    std::string stored;
    bool blankFixed, blankLower, blankUpper, tone, warning;
  } cases[] = {
      // 2 against an upper limit of 2.000: kept, the upper limit goes.
      {"BMOLLIMIT", "2", "", {"", "", "      2.000"}, "      2.000", false, false, true, true, false},
      // 3 against 2.000: refused with a box naming both, the old value stays.
      {"BMOLLIMIT", "3", "      1.000", {"", "", "      2.000"}, "      1.000", false, false, false, true, true},
      {"BMOULIMIT", "1", "      4.000", {"", "      1.000", ""}, "      1.000", false, true, false, true, false},
      {"BMOULIMIT", "0,5", "", {"", "      1.000", ""}, B, false, false, false, true, true},
      // Fixed 5 blanks both limits.
      {"BMOFIX", "5", "", {"", "      1.000", "      9.000"}, "      5.000", false, true, true, false, false},
      // A limit beside a fixed value: warning, the old value stays.
      {"BMOLLIMIT", "1", "", {"      5.000", "", ""}, B, false, false, false, true, true},
      {"BMOFIX", "1,5", "", {"", "", ""}, "      1.500", false, false, false, false, false},
      {"BMOFIX", "1.23456", "", {"", "", ""}, "      1.234", false, false, false, false, false},
      {"BMOULIMIT", ",5", "", {"", "", ""}, "      0.500", false, false, false, false, false},
      {"BMOFIX", "", "      3.000", {"", "", ""}, "", false, false, false, false, false},
  };
  for (const Case& c : cases) {
    // A refused value restores the old text, with an empty old cell coming back as a blank
    // eleven-character cell (the 0,5 case); warning only checks that some message was produced.
    const FeedCellChange out = ratioEditEnd(c.field, c.typed, c.before, c.row);
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    EXPECT_EQ(out.text, c.stored);
    EXPECT_EQ(out.blankLower, c.blankLower);
    EXPECT_EQ(out.blankUpper, c.blankUpper);
    EXPECT_EQ(out.tone, c.tone);
    EXPECT_EQ(!out.message.empty(), c.warning);
  }
}

// As with nutrients, pasting a limit equal to the other limit is refused, and pasting a limit
// beside a fixed value blanks both the cell and the clipboard; a paste into a name field is
// refused.
TEST(RatioEdit, PastedValues) {
  struct Case {
    const char* field;
    const char* clip;
    FeedBounds row;
    bool refused, blankClipboard, blankLower, blankUpper;
    std::string stored;
  } cases[] = {
      {"BMOLLIMIT", "      2.000", {"", "", "      2.000"}, true, false, false, false, ""},
      {"BMOULIMIT", "      1.000", {"", "      1.000", ""}, true, false, false, false, ""},
      {"BMOULIMIT", "      3.000", {"      5.000", "", ""}, false, true, false, false, B},
      {"BMOFIX", "      4.000", {"", "      1.000", "      9.000"}, false, false, true, true, "      4.000"},
      {"BMOFIX", "abc", {"", "", ""}, true, false, false, false, ""},
      {"BMONAME1", "      4.000", {"", "", ""}, true, false, false, false, ""},
      // a ratio limit may be negative
      {"BMOLLIMIT", "     -0.500", {"", "", ""}, false, false, false, false, "     -0.500"},
  };
  // Typing a negative limit with a decimal comma keeps the minus sign: "-0,5" becomes -0.500.
  EXPECT_EQ(ratioEditEnd("BMOLLIMIT", "-0,5", "", {B, B, B}).text, "     -0.500");
  for (const Case& c : cases) {
    const FeedCellChange out = ratioPaste(c.field, c.clip, c.row);
    SCOPED_TRACE(std::string(c.field) + " " + c.clip);
    EXPECT_EQ(out.refused, c.refused);
    // For refused pastes only the refusal is checked; the remaining flags are not compared.
    if (c.refused) continue;
    EXPECT_EQ(out.blankClipboard, c.blankClipboard);
    EXPECT_EQ(out.blankLower, c.blankLower);
    EXPECT_EQ(out.blankUpper, c.blankUpper);
    EXPECT_EQ(out.text, c.stored);
  }
}

// A picture appears only when there is a solution and the optimum state is "E"; when lower, upper
// and solution are equal, the upper arrow wins.
TEST(RatioPicture, ArrowsOnlyAfterAnOptimum) {
  problem::ActiveProblem p;
  p.solutionCount = 1;
  p.optimumState = "E";
  struct Case {
    std::string fixed, lower, upper, solution;
    int picture;
  } cases[] = {
      {B, num(2), num(2), num(2), 2},      // lower = upper = solution: up arrow
      {num(3), num(1), num(9), num(3), 1}, // at the fixed value, whatever the limits
      {num(3), B, num(3), num(2), 0},
      {B, num(1), B, num(1), 1},
      {B, B, num(4), num(4), 2},
      {B, num(1), num(4), num(1), 1},
      {B, num(0), B, "*     0.000", 1},  // a marked solution reads as 0
      {B, num(1), B, B, 0},
  };
  for (const Case& c : cases) {
    problem::Row row = ratio("CP", "NEL");
    row[ratioCell::FIXED] = c.fixed;
    row[ratioCell::LOWER] = c.lower;
    row[ratioCell::UPPER] = c.upper;
    row[ratioCell::SOLUTION] = c.solution;
    // The blank-solution case gives 0, because a lower limit of 1 does not match an empty
    // solution.
    EXPECT_EQ(ratioPicture(row, p), c.picture) << c.fixed << c.lower << c.upper << c.solution;
  }
  problem::Row row = ratio("CP", "NEL");
  row[ratioCell::LOWER] = num(1);
  row[ratioCell::SOLUTION] = num(1);
  // The same row, which shows 1 at an optimum, shows 0 under state "H" and again when there is no
  // solution.
  p.optimumState = "H";
  EXPECT_EQ(ratioPicture(row, p), 0);
  p.optimumState = "E";
  p.solutionCount = 0;
  EXPECT_EQ(ratioPicture(row, p), 0);
}

// A chooser that answers from a script and records what it was shown.
struct ScriptedChooser {
  // Answers are given in call order and are 1-based positions in the list that was shown; 0 stands
  // for cancel.
  explicit ScriptedChooser(std::vector<int> a = {}) : answers(std::move(a)) {}
  std::vector<int> answers;
  std::vector<std::pair<std::string, std::vector<std::string>>> shown;
  // The lambda captures this, so the chooser object must outlive every call to the returned
  // function.
  Chooser fn() {
    return [this](const std::string& caption, const std::vector<std::string>& names) {
      shown.emplace_back(caption, names);
      // Calls beyond the scripted answers get 0, so an unexpected extra question behaves like a
      // cancel.
      const int a = shown.size() <= answers.size() ? answers[shown.size() - 1] : 0;
      return a;
    };
  }
};

// Answering 2 picks CP from DM, CP, NDF; the denominator list then leaves out CP, and 1 picks DM.
TEST(AddRatio, ChoosesNumeratorThenDenominatorFromTheNamesLeft) {
  ScriptedChooser c(std::vector<int>{2, 1});
  const auto choice = chooseRatio({"DM", "CP", "NDF"}, {}, RatioGrid::Window, c.fn());
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->numerator, "CP");
  EXPECT_EQ(choice->denominator, "DM");
  EXPECT_FALSE(choice->duplicate);
  ASSERT_EQ(c.shown.size(), 2u);
  EXPECT_EQ(c.shown[0].first, "Numerator Selection");
  EXPECT_EQ(c.shown[1].first, "Denominator Selection");
  EXPECT_EQ(c.shown[1].second, (std::vector<std::string>{"DM", "NDF"}));
}

// With one nutrient the denominator list is still shown, but it is empty and no ratio results; a 0
// answer cancels, and the Pane grid uses a shorter caption.
TEST(AddRatio, OneNutrientNeverAddsAndCancelAddsNothing) {
  ScriptedChooser one(std::vector<int>{1, 1});
  EXPECT_FALSE(chooseRatio({"CP"}, {}, RatioGrid::Window, one.fn()));
  ASSERT_EQ(one.shown.size(), 2u);
  EXPECT_TRUE(one.shown[1].second.empty());
  ScriptedChooser cancel(std::vector<int>{0});
  EXPECT_FALSE(chooseRatio({"CP", "NDF"}, {}, RatioGrid::Pane, cancel.fn()));
  EXPECT_EQ(cancel.shown[0].first, "Numerator Sel.");
  ScriptedChooser none;
  // With no names at all, nothing is shown to the chooser.
  EXPECT_FALSE(chooseRatio({}, {}, RatioGrid::Window, none.fn()));
  EXPECT_TRUE(none.shown.empty());
}

// The duplicate test trims each name and ignores case, but compares numerator with numerator and
// denominator with denominator, so the reversed NDF/CP and the split "C"/"AP" are new ratios.
TEST(AddRatio, DuplicatesCompareEachNameOnItsOwn) {
  const std::vector<problem::Row> rows{ratio("CP", "NDF"), ratio("CA", "P")};
  struct Case {
    const char *num, *den;
    bool duplicate;
  } cases[] = {{"cp", "ndf", true}, {" CP ", "NDF", true}, {"NDF", "CP", false},
               {"C", "AP", false},  {"CA", "P", true},    {"CAP", "", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(isRatioExist(rows, c.num, c.den), c.duplicate) << c.num << "/" << c.den;
  }
  ScriptedChooser pick(std::vector<int>{1, 1});
  // A duplicate choice is still returned, only flagged, and the decision is left to the caller.
  const auto choice = chooseRatio({"cp", "ndf"}, rows, RatioGrid::Window, pick.fn());
  ASSERT_TRUE(choice);
  EXPECT_TRUE(choice->duplicate);
}

// Unlike the duplicate test, this match is case-sensitive and exact: "cp" and "CPX" are not
// counted, while CP in either position is.
TEST(DeletedNutrient, RatiosNamingItExactly) {
  const std::vector<problem::Row> rows{ratio("CP", "NDF"), ratio("cp", "NEL"), ratio("CA", "CP"),
                                       ratio("CPX", "P")};
  EXPECT_EQ(ratiosNaming(rows, "CP"), (std::vector<std::size_t>{0, 2}));
}

// Every row is widened to CELLS cells, including the READ_CELLS row; the changed flag follows real
// differences, and an empty list clears the table and counts as a change.
TEST(RatioWriteBack, WholeTableIn13Cells) {
  problem::ActiveProblem p;
  p.ratioEntry = {ratio("A", "B")};
  problem::Row shortRow(ratioCell::READ_CELLS, B);
  shortRow[0] = "CP";
  shortRow[1] = "NEL";
  writeBackRatios(p, {shortRow, ratio("CA", "P")});
  ASSERT_EQ(p.ratioEntry.size(), 2u);
  for (const auto& r : p.ratioEntry) EXPECT_EQ(r.size(), static_cast<std::size_t>(ratioCell::CELLS));
  EXPECT_EQ(p.ratioEntry[0][0], "CP");
  EXPECT_TRUE(p.ratioChanged);
  // The same rows again: nothing changed.
  p.ratioChanged = false;
  writeBackRatios(p, {shortRow, ratio("CA", "P")});
  EXPECT_FALSE(p.ratioChanged);
  writeBackRatios(p, {});
  EXPECT_TRUE(p.ratioEntry.empty());
  EXPECT_TRUE(p.ratioChanged);
}

// Each ratio gets distinct solution-cell texts, so a solution left at the wrong position after the
// deletion would show in the checks.
TEST(RatioWriteBack, ReducedPaneWritesCellsOneToFiveAndKeepsSolutionsWithTheirRatio) {
  problem::ActiveProblem p;
  for (const char* n : {"A", "B", "C"}) {
    problem::Row r = ratio(n, "X");
    for (int c = ratioCell::SOLUTION; c < ratioCell::CELLS; ++c) r[static_cast<std::size_t>(c)] = std::string(n) + std::to_string(c);
    p.ratioEntry.push_back(r);
  }
  // The pane's rows: "B" deleted in the middle, the limits of "C" typed, a new ratio added.
  std::vector<problem::Row> pane = ratioGridRows(p, RatioGrid::Compact);
  ASSERT_EQ(pane[0].size(), 7u);
  pane.erase(pane.begin() + 1);
  pane[1][ratioCell::FIXED] = num(1);
  pane[1][ratioCell::LOWER] = num(2);
  pane[1][ratioCell::UPPER] = num(3);
  problem::Row added = ratio("D", "Y");
  added.resize(7);
  pane.push_back(added);
  // Solutions follow their ratio, not their row position: after B is removed C keeps C's cells
  // while taking the typed limits, and the added ratio gets blank solution cells and full width.
  writeBackReducedRatios(p, pane);
  ASSERT_EQ(p.ratioEntry.size(), 3u);
  EXPECT_EQ(rt::AllTrim(p.ratioEntry[1][ratioCell::NUMERATOR]), "C");
  EXPECT_EQ(p.ratioEntry[1][ratioCell::FIXED], num(1));
  EXPECT_EQ(p.ratioEntry[1][ratioCell::LOWER], num(2));
  EXPECT_EQ(p.ratioEntry[1][ratioCell::UPPER], num(3));
  for (int c = ratioCell::SOLUTION; c < ratioCell::CELLS; ++c) {
    EXPECT_EQ(p.ratioEntry[0][static_cast<std::size_t>(c)], "A" + std::to_string(c));
    EXPECT_EQ(p.ratioEntry[1][static_cast<std::size_t>(c)], "C" + std::to_string(c));
    EXPECT_EQ(p.ratioEntry[2][static_cast<std::size_t>(c)], B);
  }
  EXPECT_EQ(p.ratioEntry[2].size(), static_cast<std::size_t>(ratioCell::CELLS));
  writeBackReducedRatios(p, {});
  EXPECT_TRUE(p.ratioEntry.empty());
}

// The Window grid has thirteen fields, the Compact grid seven, starting with a 15-wide name;
// captions depend on the grid, so Pane and Compact label the numerator differently.
TEST(RatioLayout, FieldsAndCaptions) {
  EXPECT_EQ(ratioGroupStructure(RatioGrid::Window).size(), 13u);
  EXPECT_EQ(ratioGroupStructure(RatioGrid::Compact).size(), 7u);
  EXPECT_EQ(ratioGroupStructure(RatioGrid::Compact)[0].length, 15);
  EXPECT_EQ(ratioCaption(RatioGrid::Pane, "BMONAME1"), "Nutrien Name\r\nNumerator");
  EXPECT_EQ(ratioCaption(RatioGrid::Compact, "BMONAME1"), "Nutrient Name\r\nNumerator");
  EXPECT_EQ(ratioCaption(RatioGrid::Window, "BMONAME2"), "Nutrient\r\nName-II");
}

}  // namespace
}  // namespace vexa::entry
