/*
 * Tests the matrix editing tools on small in-memory matrices: rescaling a row's nutrients along a
 * changed macro, column arithmetic with a constant or another column, DCAD calculation, and
 * find-and-replace. Each test builds a MatrixStore with makeStore, calls a tool, then reads cells
 * back as text with at. Expected values are therefore the padded 11-character strings the store
 * holds. A refusal comes back as an optional message, and a refused call must leave every cell and
 * changed() as they were.
 */
#include "matrices/matrix_tools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/macro_rescale.h"
#include "platform/rt/strings.h"

namespace vexa::matrices {
namespace {

// Widens a value text to the 11-character width of the nutrient and price columns, so expectations
// compare with stored cells exactly.
std::string n11(const std::string& s) { return rt::PadL(s, 11); }
// An empty value cell: 11 spaces, no digits.
const std::string kBlank(11, ' ');

// A program-matrix store: KOD, YM_ADI, FIATI, GRUBU, then the given nutrient columns. Each
// row gives the name, group and the nutrient texts.
struct Row {
  std::string name, group;
  std::vector<std::string> values;
};
// Columns 1 to 4 are always KOD (numeric), YM_ADI, FIATI and GRUBU, so the first nutrient is
// column 5. That is why the arithmetic tests pass 5 for CP, and 6 for the second nutrient. Rows
// are numbered from 1, and each gets the price "1.000".
MatrixStore makeStore(MatrixKind kind, const std::vector<std::string>& nutrients, const std::vector<Row>& rows) {
  std::vector<ArrayField> f = {{"KOD", 'N', 4, 0}, {"YM_ADI", 'C', 30, 0}, {"FIATI", 'C', 11, 0}, {"GRUBU", 'C', 11, 0}};
  for (const auto& n : nutrients) f.push_back({n, 'C', 11, 0});
  std::vector<ArrayRow> data;
  double number = 1;
  for (const auto& r : rows) {
    ArrayRow row{number++, r.name, n11("1.000"), r.group};
    for (const auto& v : r.values) row.push_back(v);
    data.push_back(row);
  }
  // goTop puts the cursor on row 1, so the tools that work on the current row act on the first row
  // given.
  MatrixStore s(kind, f, data, 4);
  s.server().goTop();
  return s;
}

// Reads a cell by row and field name. std::get throws if the cell does not hold text, so this
// suits the character columns only, not KOD.
std::string at(const MatrixStore& s, long r, const std::string& field) {
  return std::get<std::string>(s.server().valueAt(r, s.server().fieldPos(field)));
}

// ---- interpolation

TEST(MacroRescale, KeepsTheRatioAndRefusesAZeroMacro) {
  // The value keeps its ratio to the macro: 6.5 * 12 / 10 = 7.8. A zero old macro gives no value
  // instead of a division by zero.
  EXPECT_DOUBLE_EQ(*rescaleAlongMacro(6.5, 10, 12), 7.8);
  EXPECT_FALSE(rescaleAlongMacro(6.5, 0, 12).has_value());
}

TEST(Interpolate, RescalesTickedNutrientsOfTheCurrentRowOnly) {
  MatrixStore s = makeStore(MatrixKind::Program, {"DM", "CP", "RDP", "NDF"},
                            {{"Corn", "Grain", {n11("88.0000"), n11("10.0000"), n11("6.5000"), kBlank}},
                             {"Barley", "Grain", {n11("89.0000"), n11("10.0000"), n11("6.5000"), n11("20.0000")}}});
  EXPECT_EQ(macroPrompt(s, "CP"), "Corn->CP Enter the value:");
  EXPECT_EQ(macroRefusal(s, "CP"), std::nullopt);
  // Typing 12 for a Program matrix yields the padded four-decimal text that is then written into
  // the cell.
  const std::string newCp = normalisedMacro(s, "CP", "12");
  ASSERT_EQ(newCp, n11("12.0000"));
  // The ticked list includes CP itself, so the macro cell also takes its new value. RDP scales
  // from 6.5 to 6.5 * 12 / 10 = 7.8.
  EXPECT_EQ(interpolateRow(s, "CP", newCp, {"RDP", "NDF", "CP"}), std::nullopt);
  EXPECT_EQ(at(s, 1, "RDP"), n11("7.8000"));
  EXPECT_EQ(at(s, 1, "NDF"), kBlank);  // an empty affiliated cell stays empty
  EXPECT_EQ(at(s, 1, "CP"), n11("12.0000"));
  EXPECT_EQ(at(s, 1, "DM"), n11("88.0000"));  // not ticked
  EXPECT_EQ(at(s, 2, "RDP"), n11("6.5000"));  // other rows keep their values
  EXPECT_TRUE(s.changed());
  EXPECT_EQ(nutrientFields(s), (std::vector<std::string>{"DM", "CP", "RDP", "NDF"}));
}

TEST(Interpolate, RefusesEmptyAndZeroMacrosAndIgnoresAnUnchangedValue) {
  MatrixStore s = makeStore(MatrixKind::Program, {"CP", "RDP", "NDF"},
                            {{"Corn", "Grain", {n11("10.0000"), n11("6.5000"), kBlank}}});
  // An empty text means there is nothing to apply. Here that comes from a value equal to the
  // current 10 and from a blank entry.
  EXPECT_EQ(normalisedMacro(s, "CP", "10"), "");
  EXPECT_EQ(normalisedMacro(s, "CP", "  "), "");
  EXPECT_EQ(macroRefusal(s, "NDF"), std::string(kMacroEmpty));
  MatrixStore z = makeStore(MatrixKind::Program, {"CP", "RDP"}, {{"Corn", "Grain", {n11("0.0000"), n11("6.5000")}}});
  EXPECT_EQ(macroRefusal(z, "CP"), std::string(kMacroZero));
  // A zero macro is refused before any cell is touched, so RDP and CP keep their texts and the
  // store stays unchanged.
  EXPECT_EQ(interpolateRow(z, "CP", n11("5.0000"), {"RDP"}), std::string(kMacroZero));
  EXPECT_EQ(at(z, 1, "RDP"), n11("6.5000"));  // the zero macro no longer wipes the values
  EXPECT_EQ(at(z, 1, "CP"), n11("0.0000"));
  EXPECT_FALSE(z.changed());
}

// ---- column arithmetic

TEST(ColumnArithmetic, ConstantOperationsFollowTheEmptyCellRules) {
  struct Case {
    MatrixKind kind;
    std::string op, value;
    std::vector<std::string> before, after;
  };
  // Blank cells: * and / leave a blank blank, and so does + 0. A non-zero + or - treats a blank as
  // 0, so blank - 3 gives -3. K writes the trimmed constant into every cell. Program matrices
  // write four decimals, Inra two. Dividing by 0 gives 0.
  const std::vector<Case> cases = {
      {MatrixKind::Program, "*", "1.1", {n11("10.0000"), kBlank}, {n11("11.0000"), kBlank}},
      {MatrixKind::Inra, "+", "5", {n11("1.25"), kBlank}, {n11("6.25"), n11("5.00")}},
      {MatrixKind::Program, "+", "0", {n11("2.0000"), kBlank}, {n11("2.0000"), kBlank}},
      {MatrixKind::Program, "/", "0", {n11("2.0000"), kBlank}, {n11("0.0000"), kBlank}},
      {MatrixKind::Program, "-", "3", {n11("2.0000"), kBlank}, {n11("-1.0000"), n11("-3.0000")}},
      {MatrixKind::Program, "K", " 2.5 ", {n11("2.0000"), kBlank}, {n11("2.5000"), n11("2.5000")}},
      {MatrixKind::Inra, "K", "7", {n11("2.00"), kBlank}, {n11("7.00"), n11("7.00")}},
  };
  for (const Case& c : cases) {
    MatrixStore s = makeStore(c.kind, {"CP"}, {{"A", "G", {c.before[0]}}, {"B", "G", {c.before[1]}}});
    // "N" marks the operand as a constant typed in value. ColumnToColumn passes "A" with a field
    // name instead.
    EXPECT_EQ(applyColumnArithmetic(s, 5, c.op, "N", c.value), std::nullopt);
    EXPECT_EQ(at(s, 1, "CP"), c.after[0]) << c.op << c.value;
    EXPECT_EQ(at(s, 2, "CP"), c.after[1]) << c.op << c.value;
    EXPECT_TRUE(s.changed());
  }
}

// With the nutrient definitions in hand, a computed cell keeps the decimals its definition
// gives (more when its operands are written with more), and a result the unit does not allow
// leaves the whole column as it was.
TEST(ColumnArithmetic, ComputedNutrientsKeepTheirDefinitionsDecimalsAndRange) {
  struct Case {
    const char* what;
    MatrixKind kind;
    NutrientDefinition def;
    std::string op, value;
    std::vector<std::string> before, after;  // `after` empty: refused
    std::string refusal;
  };
  // All four definitions carry the short name CP, so each one governs the single CP column of the
  // store built below.
  const NutrientDefinition mn{1, "Manganese Absorption Coeff.", "CP", "fraction", 3};
  const NutrientDefinition cp{1, "Crude Protein", "CP", "%", 2};
  const NutrientDefinition ndf{1, "Neutral Detergent Fiber", "CP", "%", 2};
  const NutrientDefinition ne{1, "Net Energy Gain", "CP", "Mcal/kg", 4};
  // Worked cases: 0.004 * 1.1 = 0.0044 rounds to the three decimals of mn, giving 0.004. 10.00 +
  // 0.125 keeps 10.125, since the constant has three decimals. For ndf, 40 * 3 = 120 exceeds 100
  // and the whole column is refused, although row A's 60 would fit. For cp, 20 - 25 = -5 falls
  // below 0 and is refused, while 281 stays within the 0 to 625 range the message names. The
  // energy definition accepts negatives.
  const std::vector<Case> cases = {
      {"x 1 keeps three decimals in a matrix that writes two", MatrixKind::Nasem, mn, "*", "1",
       {n11("0.004"), n11("0.012")}, {n11("0.004"), n11("0.012")}, ""},
      {"a product is rounded to the definition's decimals", MatrixKind::Nasem, mn, "*", "1.1",
       {n11("0.004"), kBlank}, {n11("0.004"), kBlank}, ""},
      {"a cell written with more decimals keeps them", MatrixKind::Nasem, mn, "*", "1",
       {n11("0.0045"), kBlank}, {n11("0.0045"), kBlank}, ""},
      {"an added constant with more decimals keeps its digits", MatrixKind::Inra, cp, "+", "0.125",
       {n11("10.00"), kBlank}, {n11("10.125"), n11("0.125")}, ""},
      {"a constant copied in is taken as typed", MatrixKind::Nasem, mn, "K", "0.004",
       {kBlank, n11("0.500")}, {n11("0.004"), n11("0.004")}, ""},
      {"a copied constant that would lose digits is refused", MatrixKind::Program, cp, "K", "1.234",
       {n11("1.00"), kBlank}, {},
       "The feed ingredient \"A\": CP (Crude Protein, %) is kept with 2 decimals: 1.234 would lose digits."},
      {"a per cent above 100 is refused", MatrixKind::Program, ndf, "*", "3",
       {n11("20.00"), n11("40.00")}, {},
       "The feed ingredient \"B\": CP (Neutral Detergent Fiber, %) takes values from 0 to 100: 120.00 is refused."},
      {"crude protein is nitrogen x 6.25: urea's 281 % is a value", MatrixKind::Program, cp, "*", "2",
       {n11("140.50"), kBlank}, {n11("281.00"), kBlank}, ""},
      {"a negative content is refused", MatrixKind::Program, cp, "-", "25",
       {n11("30.00"), n11("20.00")}, {},
       "The feed ingredient \"B\": CP (Crude Protein, %) takes values from 0 to 625: -5.00 is refused."},
      {"an energy may fall below 0", MatrixKind::Program, ne, "-", "1",
       {n11("0.5000"), kBlank}, {n11("-0.5000"), n11("-1.0000")}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MatrixStore s = makeStore(c.kind, {"CP"}, {{"A", "G", {c.before[0]}}, {"B", "G", {c.before[1]}}});
    s.setDefinitions({c.def});
    const std::optional<std::string> refusal = applyColumnArithmetic(s, 5, c.op, "N", c.value);
    // A refusal must restore nothing, because nothing was written. Both rows keep their texts and
    // changed() stays false.
    if (c.after.empty()) {
      EXPECT_EQ(refusal, c.refusal);
      EXPECT_EQ(at(s, 1, "CP"), c.before[0]);  // nothing changed
      EXPECT_EQ(at(s, 2, "CP"), c.before[1]);
      EXPECT_FALSE(s.changed());
    } else {
      EXPECT_EQ(refusal, std::nullopt);
      EXPECT_EQ(at(s, 1, "CP"), c.after[0]);
      EXPECT_EQ(at(s, 2, "CP"), c.after[1]);
      EXPECT_TRUE(s.changed());
    }
  }
}

TEST(ColumnArithmetic, ColumnToColumn) {
  MatrixStore s = makeStore(MatrixKind::Program, {"CP", "RDP"},
                            {{"A", "G", {n11("10.0000"), n11("4.0000")}},
                             {"B", "G", {kBlank, kBlank}},
                             {"C", "G", {n11("0.0000"), kBlank}},
                             {"D", "G", {kBlank, n11("2.0000")}}});
  // Subtracting RDP from CP: 10 - 4 = 6. Two blanks stay blank. 0 minus a blank keeps 0, and a
  // blank minus 2 gives -2, so a blank on one side alone counts as 0.
  EXPECT_EQ(applyColumnArithmetic(s, 5, "-", "A", "RDP"), std::nullopt);
  EXPECT_EQ(at(s, 1, "CP"), n11("6.0000"));
  EXPECT_EQ(at(s, 2, "CP"), kBlank);
  EXPECT_EQ(at(s, 3, "CP"), n11("0.0000"));
  EXPECT_EQ(at(s, 4, "CP"), n11("-2.0000"));

  MatrixStore m = makeStore(MatrixKind::Program, {"CP", "RDP"},
                            {{"A", "G", {n11("10.0000"), n11("0.0000")}}, {"B", "G", {n11("3.0000"), kBlank}}});
  // Row 1 divides 10 by 0 and gets 0. Row 2 divides by a blank RDP, and that row's CP becomes
  // blank.
  EXPECT_EQ(applyColumnArithmetic(m, 5, "/", "A", "RDP"), std::nullopt);
  EXPECT_EQ(at(m, 1, "CP"), n11("0.0000"));  // a division by zero gives 0
  EXPECT_EQ(at(m, 2, "CP"), kBlank);
  // K from YM_ADI copies the row's name into RDP as it stands, unpadded, so the cell reads "A".
  EXPECT_EQ(applyColumnArithmetic(m, 6, "K", "A", "YM_ADI"), std::nullopt);
  EXPECT_EQ(at(m, 1, "RDP"), "A");
}

TEST(ColumnArithmetic, RefusesDescriptiveTargetsAndTheSameField) {
  MatrixStore s = makeStore(MatrixKind::Program, {"CP"}, {{"A", "G", {n11("1.0000")}}});
  // Column 2 is YM_ADI, a text column, and is refused. Column 3, FIATI, takes arithmetic.
  EXPECT_EQ(arithmeticRefusal(s, 2), std::string("Select a numeric column first!"));
  EXPECT_EQ(arithmeticRefusal(s, 3), std::nullopt);  // the price column
  // The operand column is the target column itself, which is refused before any write, so
  // changed() stays false.
  EXPECT_EQ(applyColumnArithmetic(s, 5, "+", "A", "CP"), std::string(kSameField));
  EXPECT_FALSE(s.changed());
  MatrixStore i = makeStore(MatrixKind::Inra, {"CP"}, {{"A", "G", {n11("1.00")}}});
  // An Inra matrix refuses column 4, GRUBU, with its own wording of the message.
  EXPECT_EQ(arithmeticRefusal(i, 4), std::string("First, choose a numeric column!"));
  // The price 1.000 doubled is written back with the Program matrix's four decimals.
  EXPECT_EQ(applyColumnArithmetic(s, 3, "*", "N", "2"), std::nullopt);
  EXPECT_EQ(at(s, 1, "FIATI"), n11("2.0000"));
  // applyOperator returns 0 both for a division by zero and for an operator it does not know.
  EXPECT_DOUBLE_EQ(applyOperator("/", 4, 0), 0.0);
  EXPECT_DOUBLE_EQ(applyOperator("?", 4, 2), 0.0);
  EXPECT_EQ(arithmeticQuestion("CP", "*", "N", "1.1"),
            "To the selected column (CP=CP*1.1) process will be applied\n\nAre you sure about what you are doing?");
}

// ---- DCAD

TEST(Dcad, CalculatesEveryRowWithTheMatrixDecimals) {
  // The four minerals are in per cent here. The DCAD column itself has no unit.
  const std::vector<std::string> units = {"%", "%", "%", "%", ""};
  struct Case {
    std::vector<std::string> minerals;
    int decimals;
    std::string expected;
  };
  // The same minerals give 218.5866 with four decimals and 218.59 with two, and -340.9850 rounds
  // to -340.99. A row whose only mineral is a negative potassium, and an all-blank row, both end
  // at zero.
  const std::vector<Case> cases = {
      {{"1.5", "0.1", "0.3", "0.2"}, 4, "218.5866"},   {{"1.5", "0.1", "0.3", "0.2"}, 2, "218.59"},
      {{"0.5", "", "1.0", "0.3"}, 4, "-340.9850"},     {{"0.5", "", "1.0", "0.3"}, 2, "-340.99"},
      {{"-1.5", "", "", ""}, 4, "0.0000"},             {{"", "", "", ""}, 2, "0.00"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> v;
    for (const auto& m : c.minerals) v.push_back(n11(m));
    // Each row starts with a DCAD of 9, so each expected text proves that the old value was
    // overwritten.
    v.push_back(n11("9.0000"));
    MatrixStore s = makeStore(MatrixKind::Program, {"POTASSIUM", "SODIUM", "CHLORINE", "SULFUR", "DCAD"}, {{"A", "G", v}});
    EXPECT_EQ(calculateDcad(s, units, c.decimals), std::nullopt);
    EXPECT_EQ(at(s, 1, "DCAD"), n11(c.expected));
  }
  // g/kg values enter without the factor 10; INRA names.
  MatrixStore g = makeStore(MatrixKind::Inra, {"K", "Na", "Cl", "S", "DCAD"},
                            {{"A", "G", {n11("15"), n11("1"), n11("3"), n11("2"), kBlank}}});
  // 15 g/kg is the same content as 1.5 %, so the g/kg row yields the same 218.59. The result uses
  // the Inra matrix's own decimals.
  EXPECT_EQ(calculateDcad(g, {"g/kg", "g/kg", "g/kg", "g/kg", ""}, dcadDecimals(MatrixKind::Inra)), std::nullopt);
  EXPECT_EQ(at(g, 1, "DCAD"), n11("218.59"));
  EXPECT_EQ(dcadDecimals(MatrixKind::Program), 4);
}

TEST(Dcad, AMatrixWithoutTheFieldIsLeftAlone) {
  MatrixStore s = makeStore(MatrixKind::Program, {"POTASSIUM", "CP"}, {{"A", "G", {n11("1.5"), n11("2.0")}}});
  // Without a DCAD column the call refuses, and no other column is written.
  EXPECT_EQ(calculateDcad(s, {"%", "%"}, 4), std::string(kNoDcadField));
  EXPECT_EQ(at(s, 1, "CP"), n11("2.0"));
  EXPECT_FALSE(s.changed());
}

// ---- find and replace

TEST(FindAndReplace, OnlyWholeTrimmedCaseSensitiveCellsMatch) {
  MatrixStore s = makeStore(MatrixKind::Program, {"CP"},
                            {{"A", "Cereal", {kBlank}}, {"B", "Cereal grain", {kBlank}}, {"C", "  Cereal ", {kBlank}},
                             {"D", "cereal", {kBlank}}});
  // The cursor sits on row 3 before the replace, so the test can check that it comes back there.
  s.server().goTo(3);
  // The list offers the prompt entry and the three descriptive key columns only. KOD and the
  // nutrient CP are not offered.
  EXPECT_EQ(replaceFields(s), (std::vector<std::string>{kSelectField, "YM_ADI", "FIATI", "GRUBU"}));
  EXPECT_EQ(replaceNotice("Group", "Cereal", "Cereals", 2), "Group: Cereal->Cereals\n2 rows changed.");
  EXPECT_EQ(replaceNotice("Price", "1", "2", 1), "Price: 1->2\n1 row changed.");
  EXPECT_EQ(replaceNotice("Group", "x", "y", 0), "Group: x->y\nNo row matched: nothing changed.");
  // Matching compares the whole cell after trimming, and is case-sensitive. "Cereal" and "  Cereal
  // " match, "Cereal grain" and "cereal" do not, so the count is 2. The new text is written
  // unpadded.
  EXPECT_EQ(findAndReplace(s, "GRUBU", "Cereal", "Cereals"), 2);
  EXPECT_EQ(at(s, 1, "GRUBU"), "Cereals");
  EXPECT_EQ(at(s, 2, "GRUBU"), "Cereal grain");
  EXPECT_EQ(at(s, 3, "GRUBU"), "Cereals");
  EXPECT_EQ(at(s, 4, "GRUBU"), "cereal");
  EXPECT_EQ(s.current(), 3);  // the cursor goes back to its row
  EXPECT_TRUE(s.changed());
}

TEST(FindAndReplace, AFeedIndexMustBeANewWholeNumber) {
  std::vector<ArrayField> f = {{"UID", 'C', 10, 0},      {"FD_INDEX", 'N', 6, 0}, {"FD_NAME", 'C', 30, 0},
                               {"FD_CATEGRY", 'C', 20, 0}, {"FD_TYPE", 'C', 20, 0}, {"FD_CONC", 'C', 20, 0},
                               {"FD_PRICE", 'C', 11, 0},  {"DM", 'C', 11, 0}};
  std::vector<ArrayRow> rows = {{std::string("u1"), 1.0, std::string("Corn"), std::string(), std::string(), std::string(),
                                 kBlank, kBlank},
                                {std::string("u2"), 2.0, std::string("Hay"), std::string(), std::string(), std::string(),
                                 kBlank, kBlank}};
  // A Nasem matrix whose FD_INDEX, column 2, is numeric, unlike the text columns of the Program
  // layout.
  MatrixStore s(MatrixKind::Nasem, f, rows, 7);
  s.server().goTop();
  // A numeric cell comes back as text without decimals: 1.0 reads as "1".
  EXPECT_EQ(cellTextAt(s, 1, 2), "1");
  // A new feed index must be a whole number that no other row uses. 1.5, x and the existing 2 are
  // refused, and 7 is accepted.
  EXPECT_TRUE(replaceRefusal(s, "FD_INDEX", "1", "1.5").has_value());
  EXPECT_TRUE(replaceRefusal(s, "FD_INDEX", "1", "x").has_value());
  EXPECT_TRUE(replaceRefusal(s, "FD_INDEX", "1", "2").has_value());
  EXPECT_EQ(replaceRefusal(s, "FD_INDEX", "1", "7"), std::nullopt);
  // A text column such as FD_NAME takes any replacement.
  EXPECT_EQ(replaceRefusal(s, "FD_NAME", "Corn", "Maize"), std::nullopt);
  EXPECT_EQ(findAndReplace(s, "FD_INDEX", "1", "7"), 1);
  // The replaced index is stored as a number, not as text.
  EXPECT_DOUBLE_EQ(std::get<double>(s.server().valueAt(1, 2)), 7.0);
}

}  // namespace
}  // namespace vexa::matrices
