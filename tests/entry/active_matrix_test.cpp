// The working copy of the active matrix without a window: the first column and the feed
// captions, the decimals of each row, the cell rules for typing and paste, the write-back and
// the rescale of Interpolate.
#include <gtest/gtest.h>

#include "entry/active_matrix.h"
#include "platform/arrays/array_server.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::entry {
namespace {

const std::string kBlank(11, ' ');
// A blank cell is 11 spaces, the same width that n4 writes its four-decimal values in.
std::string n4(double v) { return rt::Str(v, 11, 4); }

problem::ActiveProblem smallMatrix() {
  problem::ActiveProblem p;
  p.nutrientSystem = 1;
  p.nutrientNames = {"DMI", "DM", "CP", "CA", "P"};
  p.nutrientUnits = {"Kg/Day", "%", "g/Day", "g/Day", ""};
  p.feedNames = {"CORN GRAIN", "BARLEY"};
  // Rows are nutrients and columns are feeds. BARLEY's P cell is left blank so the write-back and
  // interpolation cases can follow a blank through.
  p.activeMatrix = {{n4(1), n4(1)},
                {n4(88), n4(89)},
                {n4(2), n4(11)},
                {n4(1.5), n4(0.5)},
                {n4(0.8), kBlank}};
  return p;
}

// Records and fields are counted from 1, and std::get throws if the cell does not hold a string.
std::string text(const ArrayServer& s, long recno, int pos) {
  return std::get<std::string>(s.valueAt(recno, pos));
}

TEST(ActiveMatrix, FirstColumnShowsNameAndUnitPerKg) {
  struct Case {
    const char* name;
    const char* unit;
    const char* shown;
  } cases[] = {
      {"CA", "g/Day", "CA, g/Kg"},
      {"NE_L ", " Mcal/Day", "NE_L, Mcal/Kg"},
      {"DM", "%", "DM, %"},
      {"P", "", "P"},
      {"P", "   ", "P"},
  };
  // Per-Day units are shown per Kg and spaces around the name and unit are trimmed. A blank unit
  // leaves the name on its own.
  for (const Case& c : cases) EXPECT_EQ(nutrientUnitText(c.name, c.unit), c.shown) << c.name;
}

TEST(ActiveMatrix, FeedCaptionsStandOnTwoLines) {
  problem::ActiveProblem p = smallMatrix();
  p.feedNames.push_back("CORN SILAGE, DRY");
  // The name is split at its first space only, so a one-word name gets an empty first line.
  EXPECT_EQ(feedColumnCaption(p, 0), "CORN\nGRAIN");
  EXPECT_EQ(feedColumnCaption(p, 1), "\nBARLEY");
  EXPECT_EQ(feedColumnCaption(p, 2), "CORN\nSILAGE, DRY");
  // INRA: the name of the feed row after its code.
  p.nutrientSystem = problem::kInraSystem;
  // Under INRA the caption comes from the first cell of the feed row, using the text after the
  // dash rather than feedNames.
  p.feedEntry = {problem::Row(15, ""), problem::Row(15, "")};
  p.feedEntry[0][0] = "ABC12-WHEAT BRAN";
  p.feedEntry[1][0] = "XY7-OATS";
  EXPECT_EQ(feedColumnCaption(p, 0), "WHEAT\nBRAN");
  EXPECT_EQ(feedColumnCaption(p, 1), "\nOATS");
}

TEST(ActiveMatrix, RowsCopyTheMatrixBehindTheNutrientColumn) {
  const problem::ActiveProblem p = smallMatrix();
  ArrayServer s(matrixFields(p), matrixRows(p));
  // Field 1 holds the nutrient text and each feed adds one field, so two feeds give three fields
  // over five records.
  ASSERT_EQ(s.fieldCount(), 3);
  EXPECT_EQ(s.fieldName(2), "MATYMNAME1");
  EXPECT_EQ(s.fieldName(3), "MATYMNAME2");
  EXPECT_EQ(s.recCount(), 5);
  EXPECT_EQ(rt::AllTrim(text(s, 1, 1)), "DMI, Kg/Kg");
  EXPECT_EQ(text(s, 4, 2), n4(1.5));
  EXPECT_EQ(text(s, 5, 3), kBlank);
}

TEST(ActiveMatrix, DecimalsComeFromTheDefinitionsAtMostFour) {
  const problem::ActiveProblem p = smallMatrix();
  EXPECT_EQ(loadNutrientDecimals(p.nutrientNames, {}), std::vector<int>(5, 4));
  // Decimals follow the order of nutrientNames. Names with no definition keep 4, definitions for
  // unknown names are ignored, and P's 6 comes back unchanged.
  EXPECT_EQ(loadNutrientDecimals(p.nutrientNames, {{"CA", 2}, {"UNKNOWN", 1}, {"P", 6}, {"DM", 3}}),
            (std::vector<int>{4, 3, 4, 2, 6}));
}

TEST(ActiveMatrix, TypedValuesAreNormalisedToTheRowDecimals) {
  struct Case {
    const char* typed;
    int decimals;
    std::string stored;
  } cases[] = {
      {"12,5", 2, "    12.5000"},
      {"1.234567", 6, "     1.2346"},
      {"3.14159", 3, "     3.1410"},  // cut to 3 decimals, then written with 4
      {"7", 4, "     7.0000"},
      {"-2.5", 4, "    -2.5000"},
      {"", 2, kBlank},
      {"   ", 2, kBlank},
  };
  // Above four decimals the value is rounded to four, so 1.234567 becomes 1.2346. Below four it is
  // cut, not rounded. A comma reads as a decimal point.
  for (const Case& c : cases) EXPECT_EQ(matrixCellEnd(c.typed, c.decimals), c.stored) << c.typed;
}

TEST(ActiveMatrix, PasteObeysTheNumberCheck) {
  EXPECT_EQ(matrixCellPaste("     1.2346", 2), "     1.2300");
  EXPECT_EQ(matrixCellPaste("12,5", 4), "    12.5000");
  // A paste must be one signed decimal number with at least one digit. Anything else returns
  // nullopt, so the cell keeps its value.
  for (const char* clip : {"CORN GRAIN", "1a2", "1.2.3", "-", "."}) {
    EXPECT_EQ(matrixCellPaste(clip, 4), std::nullopt) << clip;
  }
}

TEST(ActiveMatrix, WriteBackDropsTheNutrientColumn) {
  problem::ActiveProblem p = smallMatrix();
  ArrayServer s(matrixFields(p), matrixRows(p));
  s.goTo(3);
  s.fieldPut(3, n4(12));
  // The edit reaches data() only after commit. Record 3, field 3 is the CP cell of BARLEY.
  s.commit();
  const auto before = p.activeMatrix;
  writeBackMatrix(p, s.data());
  EXPECT_TRUE(p.matChanged);
  ASSERT_EQ(p.activeMatrix.size(), 5u);
  EXPECT_EQ(p.activeMatrix[2], (problem::Cells{n4(2), n4(12)}));
  // Only the feed fields are copied back, and the untouched blank P cell stays blank.
  EXPECT_EQ(p.activeMatrix[4], before[4]);
}

TEST(ActiveMatrix, CandidatesNeverHoldDmi) {
  const problem::ActiveProblem p = smallMatrix();
  // DMI is never offered as a candidate, and the prompt trims both names.
  EXPECT_EQ(interpolationCandidates(p), (std::vector<std::string>{"DM", "CP", "CA", "P"}));
  EXPECT_EQ(macroPrompt("BARLEY   ", "P  "), "BARLEY->P Enter the value:");
}

TEST(ActiveMatrix, InterpolateScalesTheChosenNutrientsOfOneFeed) {
  problem::ActiveProblem p = smallMatrix();
  p.activeMatrix[4][1] = n4(4);
  ArrayServer s(matrixFields(p), matrixRows(p));
  // Macro CP of CORN GRAIN 2 -> 3; CA 1.5 and P 0.8 go along, DM stays.
  Interpolation run{2, 3, n4(2), "     3.0000", {4, 5}};
  EXPECT_EQ(interpolate(s, run), std::nullopt);
  EXPECT_EQ(text(s, 4, 2), "     2.2500");
  EXPECT_EQ(text(s, 5, 2), "     1.2000");
  EXPECT_EQ(text(s, 3, 2), "     3.0000");
  EXPECT_EQ(text(s, 2, 2), n4(88));
  EXPECT_EQ(text(s, 5, 3), n4(4));  // the other feed keeps its values
  // The record pointer ends on the macro record.
  EXPECT_EQ(s.recNo(), 3);

  // 3 -> 1: 1 becomes 0.3333; a blank affiliated cell becomes 0.0000.
  ArrayServer t(matrixFields(p), matrixRows(p));
  t.goTo(4);
  t.fieldPut(3, n4(3));
  t.goTo(2);
  t.fieldPut(3, n4(1));
  t.goTo(5);
  t.fieldPut(3, kBlank);
  // This applies a factor of 1/3 on BARLEY: DM 1 becomes 0.3333, and the blank P cell reads as 0
  // and is written 0.0000. The new value need not be padded.
  Interpolation down{3, 4, n4(3), "1", {2, 5}};
  EXPECT_EQ(interpolate(t, down), std::nullopt);
  EXPECT_EQ(text(t, 2, 3), "     0.3333");
  EXPECT_EQ(text(t, 5, 3), "     0.0000");
}

TEST(ActiveMatrix, InterpolateRefusesABlankOrZeroMacroAndChangesNothing) {
  const problem::ActiveProblem p = smallMatrix();
  for (const std::string& old : {kBlank, n4(0), std::string("0")}) {
    ArrayServer s(matrixFields(p), matrixRows(p));
    const auto before = s.data();
    // An old macro value that is blank or zero would mean dividing by zero. Instead a non-empty
    // message comes back and no cell is touched.
    const auto refusal = interpolate(s, Interpolation{3, 5, old, "5", {3, 4}});
    ASSERT_TRUE(refusal.has_value()) << old;
    EXPECT_FALSE(refusal->empty());
    EXPECT_EQ(s.data(), before);
  }
}

}  // namespace
}  // namespace vexa::entry
