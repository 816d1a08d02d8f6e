// The nutrient grid's rules without a window: decimals, reserved rows, typed and pasted values,
// deleting with the matrix row and ratios, the positional write-back, the solution fill, the
// pictures, the ration adjustment figures, the DMI margins and the opening menu state.
#include <gtest/gtest.h>

#include "entry/nutrient_rules.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::entry {
namespace {

namespace nutrientCell = problem::nutrientCell;
using problem::Row;

// A blank cell: every grid cell is eleven characters wide, so eleven spaces stand for an empty
// value.
const std::string kB(11, ' ');
// Formats v in an eleven-character field with three decimals, the form that the checks below
// expect for a stored number; n3(10) should equal the padded "10.000" that a typed "10" gives.
std::string n3(double v) { return rt::Str(v, 11, 3); }

// Builds a nutrient grid row of READ_CELLS blank cells with the name padded right to 15
// characters; fixed, lower and upper stay blank unless they are given.
Row nutrient(const std::string& name, std::string fixed = kB, std::string lower = kB,
             std::string upper = kB) {
  Row r(nutrientCell::READ_CELLS, kB);
  r[nutrientCell::NAME] = rt::PadR(name, 15);
  r[nutrientCell::FIXED] = std::move(fixed);
  r[nutrientCell::LOWER] = std::move(lower);
  r[nutrientCell::UPPER] = std::move(upper);
  return r;
}

// Each nutrient gets the unit "%", an entry row and a matrix row named "<name>-1", "<name>-2", so
// after a deletion the row that moved up shows by its name; the two matrix columns match the two
// feeds.
problem::ActiveProblem problemWith(const std::vector<std::string>& names) {
  problem::ActiveProblem p;
  p.nutrientSystem = problem::kStandardSystem;
  for (const std::string& n : names) {
    p.nutrientNames.push_back(n);
    p.nutrientUnits.push_back("%");
    p.nutrientEntry.push_back(nutrient(n));
    p.activeMatrix.push_back({n + "-1", n + "-2"});
  }
  p.feedNames = {"Hay", "Barley"};
  return p;
}

// The cut truncates while the three-decimal display rounds: "12,345" reads its comma as a point
// and is cut to 12.34, then shown as 12.340; "12.5" with 0 decimals is cut to 12, not rounded to
// 13; "0.1235" keeps four decimals and shows as 0.124.
TEST(NutrientRules, TypedNumbersAreCutToTheNutrientsDecimalsAndShownWithThree) {
  struct Case {
    const char* typed;
    int decimals;
    const char* shown;
  };
  const Case cases[] = {
      {"12,345", 2, "12.340"}, {"0.12345", 4, "0.123"}, {"0.1235", 4, "0.124"},
      {"12.5", 0, "12.000"},   {"7", 4, "7.000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nutrientNumber(c.typed, c.decimals), rt::PadL(c.shown, 11)) << c.typed;
  }
}

// A name defined twice takes the later count (CP: 2, then 1, so 1), a definition for an absent
// name (XX) is ignored, and names without one (DMI, CA) get 4, as do all names when the
// definitions are empty.
TEST(NutrientRules, DecimalsComeFromTheDefinitionsWithFourForTheRest) {
  const std::vector<NutrientDecimals> defs = {{"CP", 2}, {"NEL", 0}, {"CP", 1}, {"XX", 3}};
  EXPECT_EQ(loadNutrientDecimals({"DMI", "CP", "NEL", "CA"}, defs), (std::vector<int>{4, 1, 0, 4}));
  EXPECT_EQ(loadNutrientDecimals({"DMI", "CP"}, {}), (std::vector<int>{4, 4}));
}

// Refusals are optional messages: names are trimmed before an exact, case-sensitive match, and the
// second argument selects the pane's rules, which let WATER be typed into, word the DM message
// differently, and word the deletion message differently.
TEST(NutrientRules, ReservedRowsRefuseTypingAndDeletion) {
  EXPECT_TRUE(typingRefusal("DM      "));
  EXPECT_EQ(*typingRefusal("WATER"), "WATER is for control purposes. Do not try to give limits!");
  EXPECT_FALSE(typingRefusal("DMI"));
  EXPECT_FALSE(typingRefusal("dm"));  // exact names only
  EXPECT_FALSE(typingRefusal("WATER", true));  // the pane lets WATER be typed into
  EXPECT_EQ(*typingRefusal("DM", true),
            "DM is for the calculation of air dry amounts.\nDo not give any limits!");
  EXPECT_EQ(*deletionRefusal(" DMI "), "DMI is reserved variable. Do not try to delete!");
  EXPECT_EQ(*deletionRefusal("DM", true), "DM reserved variable. Do not try to delete!");
  EXPECT_FALSE(deletionRefusal("WATER"));
}

// NutrientBounds holds fixed, lower and upper in that order; tone flags an audible warning, and
// blankLower and blankUpper ask for the other limit to be cleared.
TEST(NutrientRules, TypedLimitsFollowTheFixedAndTheOtherLimit) {
  struct Case {
    const char* field;
    const char* typed;
    NutrientBounds row;
    std::string stored;
    bool blankLower, blankUpper, tone;
    std::string message;
  };
  const std::string before = n3(3);
  const Case cases[] = {
      // equal to the upper limit: the upper limit goes, the typed value stays
      {"BMLLIMIT", "10", {kB, kB, n3(10)}, n3(10), false, true, true, ""},
      // above it: refused, the cell keeps what it held
      {"BMLLIMIT", "12", {kB, before, n3(10)}, before, false, false, true,
       crossingLimitsText("lower limit 12", "upper limit 10.000")},
      {"BMULIMIT", "2", {kB, n3(5), kB}, kB, false, false, true,
       crossingLimitsText("upper limit 2", "lower limit 5.000")},
      {"BMULIMIT", "5", {kB, n3(5), kB}, n3(5), true, false, true, ""},
      // beside a fixed value
      {"BMULIMIT", "8", {n3(2), kB, kB}, kB, false, false, true,
       "For Lower/Upper limit entry, first delete the fixed entry!"},
      // a fixed value clears both limits silently
      {"BMFIX", "2,5", {kB, n3(1), n3(9)}, n3(2.5), true, true, false, ""},
      // DCAD and balances have negative limits: the minus stays (it vanished: +150.000)
      {"BMLLIMIT", "-150", {kB, kB, kB}, n3(-150), false, false, false, ""},
      {"BMULIMIT", "-50", {kB, n3(-150), kB}, n3(-50), false, false, false, ""},
      {"BMULIMIT", "-200", {kB, n3(-150), kB}, kB, false, false, true,
       crossingLimitsText("upper limit -200", "lower limit -150.000")},
  };
  // The cell being edited keeps its old text when a value is refused, so each case picks that cell
  // from the row according to the field.
  for (const Case& c : cases) {
    const std::string cellBefore = std::string(c.field) == "BMLLIMIT" ? c.row.lower
                                   : std::string(c.field) == "BMULIMIT" ? c.row.upper
                                                                       : c.row.fixed;
    // Expected behaviour, traced: typing a lower limit equal to the upper keeps the value, clears
    // the upper limit and still sounds the tone; typing one past it is refused and the cell keeps
    // its old text.
    const FeedCellChange out = nutrientEditEnd(c.field, c.typed, cellBefore, c.row, 4);
    EXPECT_EQ(out.text, c.stored) << c.field << " " << c.typed;
    EXPECT_EQ(out.blankLower, c.blankLower) << c.typed;
    EXPECT_EQ(out.blankUpper, c.blankUpper) << c.typed;
    EXPECT_EQ(out.tone, c.tone) << c.typed;
    EXPECT_EQ(out.message, c.message) << c.typed;
  }
  // An emptied cell is stored without a check.
  EXPECT_EQ(nutrientEditEnd("BMULIMIT", "  ", n3(4), {n3(2), kB, n3(4)}, 4).text, "");
}

// Pasting is stricter than typing: a limit equal to the other limit is refused as "Incompatible
// data entry...", and the DM message is on one line, unlike the typed one.
TEST(NutrientRules, PasteRefusesNonNumbersCrossingLimitsAndTheReservedRows) {
  struct Case {
    const char* field;
    const char* clip;
    NutrientBounds row;
    const char* name;
    bool refused;
    const char* message;
  };
  const std::string ten = n3(10);
  const Case cases[] = {
      {"BMLLIMIT", "abc", {kB, kB, kB}, "CP", true, "The value to paste is not a number!"},
      {"BMLLIMIT", ten.c_str(), {kB, kB, "     10.000"}, "CP", true,
       "Incompatible data entry..."},
      {"BMFIX", "  2.5", {kB, kB, kB}, "DM", true,
       "DM is for the calculation of air dry amounts. Do not try to give limits!"},
      {"BMFIX", "  2.5", {kB, kB, kB}, "WATER", true,
       "WATER is for control purposes. Do not try to give limits!"},
      {"BMFIX", "  2.5", {kB, kB, kB}, "CP", false, ""},
      // a negative limit pastes like any number ("The value to paste is not a number!" before)
      {"BMLLIMIT", "   -150.000", {kB, kB, kB}, "DCAD", false, ""},
      {"BMULIMIT", "-150", {kB, n3(-100), kB}, "DCAD", true, "Incompatible data entry..."},
  };
  for (const Case& c : cases) {
    // The name is passed so that the reserved-row refusals apply to pastes as well; for a negative
    // upper limit of -150 against a lower limit of -100, the comparison is numeric and the paste
    // is refused.
    const FeedCellChange out = nutrientPaste(c.field, c.clip, c.row, c.name);
    EXPECT_EQ(out.refused, c.refused) << c.clip << " " << c.name;
    EXPECT_EQ(out.message, c.message) << c.clip;
  }
  // A limit pasted beside a fixed value blanks the cell and the clipboard.
  const FeedCellChange fixedFirst = nutrientPaste("BMULIMIT", n3(4), {n3(2), kB, kB}, "CP");
  // A limit pasted beside a fixed value is accepted, but only as a blank cell with the clipboard
  // cleared, where typing the same limit is refused with a message.
  EXPECT_FALSE(fixedFirst.refused);
  EXPECT_TRUE(fixedFirst.blankClipboard);
  EXPECT_EQ(fixedFirst.text, kB);
}

// Deleting CA at index 2 removes the matching element of every parallel list (names, units, entry
// rows, matrix rows, decimals) and every ratio with CA on either side; the return value is the
// count of ratio rows removed, 2 here: CA/P and P/CA.
TEST(NutrientRules, DeletingANutrientTakesItsMatrixRowAndEveryRatioNamingIt) {
  problem::ActiveProblem p = problemWith({"DMI", "DM", "CA", "P", "CP"});
  auto ratio = [](const std::string& a, const std::string& b) {
    Row r(11, kB);
    r[0] = rt::PadR(a, 15);
    r[1] = rt::PadR(b, 15);
    return r;
  };
  // Ratio rows need only the two padded names in cells 0 and 1 for the deletion to find them.
  p.ratioEntry = {ratio("CA", "P"), ratio("CP", "P"), ratio("P", "CA")};
  std::vector<int> decimals = {4, 4, 2, 3, 1};
  // The name is passed with surrounding spaces, so the match is made on the trimmed name.
  EXPECT_EQ(deleteNutrient(p, 2, " CA ", decimals), 2);
  EXPECT_EQ(p.nutrientNames, (std::vector<std::string>{"DMI", "DM", "P", "CP"}));
  EXPECT_EQ(p.nutrientUnits.size(), 4u);
  EXPECT_EQ(p.nutrientEntry.size(), 4u);
  EXPECT_EQ(rt::AllTrim(p.nutrientEntry[2][nutrientCell::NAME]), "P");
  EXPECT_EQ(p.activeMatrix[2][0], "P-1");
  EXPECT_EQ(p.activeMatrix.size(), 4u);
  EXPECT_EQ(decimals, (std::vector<int>{4, 4, 3, 1}));
  ASSERT_EQ(p.ratioEntry.size(), 1u);
  EXPECT_EQ(rt::AllTrim(p.ratioEntry[0][0]), "CP");
  EXPECT_TRUE(p.matChanged);
  EXPECT_TRUE(p.ratioChanged);
  // The last row.
  EXPECT_EQ(deleteNutrient(p, 3, "CP", decimals), 1);
  EXPECT_EQ(p.nutrientNames.back(), "P");
  EXPECT_EQ(decimals.size(), 3u);
}

// The write-back replaces the whole entry table with the given rows, which are widened to thirteen
// cells here; the changed flag is set only when the rows differ from the table.
TEST(NutrientRules, WriteBackReplacesTheTableByPositionWithThirteenCells) {
  problem::ActiveProblem p = problemWith({"DMI", "DM", "CP"});
  std::vector<Row> rows = p.nutrientEntry;
  for (Row& r : rows) r.resize(13, kB);
  rows[2][nutrientCell::LOWER] = n3(3);
  writeBackNutrients(p, rows);
  EXPECT_EQ(p.nutrientEntry, rows);
  EXPECT_TRUE(p.nutrientChanged);
  // The same rows again (a window closed without an edit): nothing changed.
  p.nutrientChanged = false;
  writeBackNutrients(p, rows);
  EXPECT_FALSE(p.nutrientChanged);
  // Rows of READ_CELLS cells and rows already holding thirteen cells both come out of the array
  // conversion with thirteen cells.
  for (const ArrayRow& r : nutrientArrayRows({nutrient("A"), Row(13, kB)})) EXPECT_EQ(r.size(), 13u);
}

// The grid has three rows with a solution, while the table has two; both modes must end with
// exactly the table's rows, so the extra CA row does not survive.
TEST(NutrientRules, RefreshAfterAHandOverMergesOrReplacesWithoutLeftovers) {
  std::vector<Row> grid = {nutrient("DMI"), nutrient("CP"), nutrient("CA")};
  for (Row& r : grid) {
    r.resize(13, kB);
    r[nutrientCell::SOLUTION] = n3(1);
  }
  std::vector<Row> table = {nutrient("DMI", n3(20)), nutrient("CP", kB, n3(3))};
  std::vector<Row> merged = grid;
  // The merge takes the entry cells from the table and keeps the grid's solution cells in the rows
  // that remain.
  refreshFromTable(merged, table, false);
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0][nutrientCell::FIXED], n3(20));
  EXPECT_EQ(merged[0][nutrientCell::SOLUTION], n3(1));
  std::vector<Row> replaced = grid;
  // The replace starts each row from the table alone, so the solution cells are blank but the rows
  // are still widened to thirteen cells.
  refreshFromTable(replaced, table, true);
  EXPECT_EQ(replaced[1][nutrientCell::SOLUTION], kB);
  EXPECT_EQ(replaced[1].size(), 13u);
}

// Result pairs are solution and shadow values, handed out in order to the named rows only; grid[1]
// has no name, so the second pair goes to grid[2].
TEST(NutrientRules, TheSolutionFillMovesThePreviousRunAndComputesTheDifferences) {
  problem::ActiveProblem p = problemWith({"DMI", "CP"});
  std::vector<Row> grid = {nutrient("DMI"), Row(13, kB), nutrient("CP")};
  for (Row& r : grid) r.resize(13, kB);
  p.solutionCount = 1;
  fillSolution(grid, p, {{"*12.500", "    0.100"}, {n3(3), kB}});
  EXPECT_EQ(grid[0][nutrientCell::SOLUTION], "*12.500");
  EXPECT_EQ(grid[0][nutrientCell::SHADOW], "    0.100");
  EXPECT_EQ(grid[0][nutrientCell::PREVIOUS], kB);  // first run: no previous solution
  EXPECT_EQ(grid[1][nutrientCell::SOLUTION], kB);  // an unnamed row takes no result row
  EXPECT_EQ(grid[2][nutrientCell::SOLUTION], n3(3));
  p.solutionCount = 2;
  // On the second run the old solution moves to PREVIOUS and the change is new minus old: 14 -
  // 12.5 = 1.5, with the "*" marker ignored; CP gives 3 - 3, which is shown as 0.000, not blank.
  fillSolution(grid, p, {{n3(14), kB}, {n3(3), kB}});
  EXPECT_EQ(grid[0][nutrientCell::PREVIOUS], "*12.500");
  EXPECT_EQ(grid[0][nutrientCell::PREVIOUS_CHANGE], n3(1.5));  // "*12.500" counts as 12.5
  EXPECT_EQ(grid[2][nutrientCell::PREVIOUS_CHANGE], n3(0));
  // Both 0: blank.
  fillSolution(grid, p, {{kB, kB}, {n3(3), kB}});
  // The first of the two blank runs still moves 14 into PREVIOUS; only after the second are both
  // the previous and the current values 0, and only then is the change left blank.
  fillSolution(grid, p, {{kB, kB}, {n3(3), kB}});
  EXPECT_EQ(grid[0][nutrientCell::PREVIOUS_CHANGE], kB);
  // A saved solution fills Diff-II.
  p.nutrientSavedSolutionExists = true;
  grid[2][nutrientCell::SAVED] = n3(2.25);
  fillSolution(grid, p, {{kB, kB}, {n3(3), kB}});
  // Diff-II is the solution minus the saved value: 3 - 2.25 = 0.75.
  EXPECT_EQ(grid[2][nutrientCell::SAVED_CHANGE], n3(0.75));
}

// The expected picture is 1 when the solution sits on the fixed value or the lower limit and 2
// when it sits on the upper limit; when both limits are set, the limit equal to the solution
// decides.
TEST(NutrientRules, PicturesShowWhichBoundHoldsTheNutrient) {
  problem::ActiveProblem p;
  p.solutionCount = 1;
  p.optimumState = "E";
  auto solved = [](Row r, double v) {
    r.resize(13, kB);
    r[nutrientCell::SOLUTION] = n3(v);
    return r;
  };
  struct Case {
    Row row;
    int picture;
  };
  const Case cases[] = {
      {solved(nutrient("A", n3(2.5)), 2.5), 1},
      {solved(nutrient("A", kB, kB, n3(10)), 10), 2},
      {solved(nutrient("A", kB, n3(5), n3(10)), 10), 2},
      {solved(nutrient("A", kB, n3(5), n3(10)), 5), 1},
      {solved(nutrient("A", kB, n3(5), n3(10)), 7), 0},
      {solved(nutrient("A"), 7), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(nutrientPicture(c.row, p), c.picture);
  p.optimumState = "H";
  // With the optimum state "H", even a solution at its fixed value shows no picture.
  EXPECT_EQ(nutrientPicture(cases[0].row, p), 0);
}

// Under NRC01 there are three adjustment rows; TDN gives 14 / 20 DMI = 70.00 %, and the EE value
// "*800.000" is still read as a number despite its marker.
TEST(NutrientRules, AdjustmentDataFromTheSolution) {
  problem::ActiveProblem p = problemWith({"DMI", "TDN", "EE", "NDF"});
  p.solutionCount = 1;
  p.modelTag = problem::kTagNrc01;
  std::vector<Row> grid = p.nutrientEntry;
  for (Row& r : grid) r.resize(13, kB);
  grid[0][nutrientCell::SOLUTION] = n3(20);
  grid[1][nutrientCell::SOLUTION] = n3(14);
  grid[2][nutrientCell::SOLUTION] = "*800.000";
  p.feedEntry = {Row(15, kB), Row(15, kB)};
  p.feedEntry[0][problem::feedCell::SOLUTION] = n3(10);
  p.feedEntry[1][problem::feedCell::SOLUTION] = n3(5);
  p.activeMatrix[3] = {"50", "20"};
  // The group source pairs feed names with groups; "Hay " has a trailing space, yet it is matched
  // to the feed Hay, the only roughage, so Barley's 5 x 20 plays no part in the NDF row.
  const FeedGroupSource groups = [] {
    return std::optional<std::vector<std::pair<std::string, std::string>>>(
        {{"Hay ", "Roughage"}, {"Barley", "Concentrate"}});
  };
  const auto rows = adjustmentData(p, grid, groups);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], std::make_pair(std::string("Ration TDN Rate (%DMI)"), rt::Str(70, 11, 2)));
  EXPECT_EQ(rows[1].second, rt::Str(4, 11, 2));
  EXPECT_EQ(rows[2].second, rt::Str(2500, 11, 2));  // 10 x 50 / 20 x 100
  p.modelTag = problem::kTagNrcBeef;
  // The model decides how many rows appear: NRC beef gives one, NRC89 none.
  EXPECT_EQ(adjustmentData(p, grid, groups).size(), 1u);
  p.modelTag = problem::kTagNrc89;
  EXPECT_TRUE(adjustmentData(p, grid, groups).empty());
}

// With DMI fixed at 20 and a 10 % margin, the upper limit becomes 20 x 1.1 = 22 and the lower 20 /
// 1.1 = 18.182, and the fixed value is cleared; rec receives the DMI row's position counted from
// 1, here 2.
TEST(NutrientRules, SafetyMarginsAroundTheDmiValue) {
  problem::ActiveProblem p = problemWith({"DM", "DMI"});
  std::vector<Row> grid = p.nutrientEntry;
  grid[1][nutrientCell::FIXED] = n3(20);
  long rec = 0;
  ASSERT_EQ(applySafetyMargin(grid, p, n3(10), &rec), MarginOutcome::Applied);
  EXPECT_EQ(rec, 2);
  EXPECT_EQ(grid[1][nutrientCell::UPPER], n3(22));
  EXPECT_EQ(grid[1][nutrientCell::LOWER], n3(18.182));
  EXPECT_EQ(grid[1][nutrientCell::FIXED], kB);
  // With no fixed value, the midpoint of the limits is used: (22 + 18.182) / 2 = 20.091, giving
  // 20.091 x 1.1 = 22.100 and 20.091 / 1.1 = 18.265.
  ASSERT_EQ(applySafetyMargin(grid, p, n3(10)), MarginOutcome::Applied);
  EXPECT_EQ(grid[1][nutrientCell::UPPER], n3(22.1));
  EXPECT_EQ(grid[1][nutrientCell::LOWER], n3(18.265));

  // A margin below 0 would write the lower limit 22.222 above the upper 18.000.
  grid[1] = nutrient("DMI", n3(20));
  // Each refused margin must leave the row exactly as it was.
  for (double refused : {-10.0, -100.0}) {
    EXPECT_EQ(applySafetyMargin(grid, p, n3(refused)), MarginOutcome::Refused);
    EXPECT_EQ(grid[1], nutrient("DMI", n3(20)));
  }
  EXPECT_EQ(applySafetyMargin(grid, p, kB), MarginOutcome::NoMargin);
  grid[1] = nutrient("DMI", kB, n3(18));
  // A lower limit alone gives no value to centre on under the standard system, yet under INRA the
  // same row is applied with a 0 margin and the upper limit comes out at 18.
  EXPECT_EQ(applySafetyMargin(grid, p, n3(10)), MarginOutcome::NoValue);
  p.nutrientSystem = problem::kInraSystem;
  EXPECT_EQ(applySafetyMargin(grid, p, n3(0)), MarginOutcome::Applied);
  EXPECT_EQ(grid[1][nutrientCell::UPPER], n3(18));
  problem::ActiveProblem none = problemWith({"DM", "CP"});
  // A problem without a DMI row is reported before any margin is tried.
  EXPECT_EQ(applySafetyMargin(grid, none, n3(10)), MarginOutcome::NoDmiRow);
}

TEST(NutrientRules, OpeningMenuStateFollowsTheProblem) {
  problem::ActiveProblem p = problemWith({"DM", "DMI"});
  // With the second argument false and 0, every optional menu item is off; the third argument
  // being non-zero turns the margins item on.
  NutrientMenuState s = openingMenuState(p, false, 0);
  EXPECT_FALSE(s.nrcEstimates || s.inraEstimates || s.description || s.margins ||
               s.contributions || s.adjustment);
  s = openingMenuState(p, true, 20);
  EXPECT_TRUE(s.nrcEstimates);
  EXPECT_FALSE(s.inraEstimates);
  EXPECT_TRUE(s.margins);
  p.nutrientSystem = problem::kInraSystem;
  s = openingMenuState(p, true, 0);
  EXPECT_TRUE(s.inraEstimates);
  EXPECT_FALSE(s.nrcEstimates);
  // The fourth argument enables the system's estimates item even though the second argument is
  // false.
  EXPECT_TRUE(openingMenuState(p, false, 0, true).inraEstimates);  // the pane does not ask
  p.nutrientSystem = problem::kStandardSystem;
  p.solutionCount = 1;
  p.modelTag = problem::kTagNrc89;
  // The contributions item needs a solution; the adjustment item also needs a model that has
  // adjustment rows, which NRC89 has none of.
  s = openingMenuState(p, true, 0);
  EXPECT_TRUE(s.contributions);
  EXPECT_FALSE(s.adjustment);
  p.modelTag = problem::kTagNrc01;
  p.animalDescriptionLines = {"LIVE WEIGHT (Kg): 600"};
  s = openingMenuState(p, true, 0);
  EXPECT_TRUE(s.adjustment);
  EXPECT_TRUE(s.description);
  EXPECT_TRUE(afterSolutionMenuState(p).description);
  // After a solution, the second argument hides the description item, and with no solution it also
  // keeps contributions off.
  EXPECT_FALSE(afterSolutionMenuState(p, true).description);
  p.solutionCount = 0;
  EXPECT_FALSE(afterSolutionMenuState(p, true).contributions);
}

}  // namespace
}  // namespace vexa::entry
