#include <gtest/gtest.h>

#include <cmath>

#include "common/breeds.h"
#include "common/number_cells.h"
#include "common/requirement_row.h"
#include "platform/rt/numbers.h"

using namespace vexa;

namespace {

TEST(NumberCells, RequirementCellKeepsEveryIntegerDigit) {
  struct Case {
    double value;
    int width, decimals, cellDecimals;
    const char* cell;
  };
  const Case cases[] = {
      {21.456, 5, 2, 3, "     21.460"},   {0, 5, 1, 3, "      0.000"},
      {1.25, 5, 2, 4, "     1.2500"},    {1234.567, 5, 2, 3, "   1235.000"},
      {999999, 6, 0, 3, " 999999.000"},  {-3.14159, 5, 2, 3, "     -3.140"},
      {400, 5, 2, 3, "    400.000"},
      // Wider than the model's field: the integer part stays whole, decimals go first; the
      // limit is never blanked.
      {1000000, 6, 0, 3, "1000000.000"}, {123456.78, 5, 2, 3, " 123457.000"},
      {12345678.9, 6, 1, 3, "12345679.00"}, {-250000, 5, 0, 3, "-250000.000"},
  };
  for (const Case& c : cases) {
    const std::string cell = numberCell(c.value, c.width, c.decimals, c.cellDecimals);
    EXPECT_EQ(cell, c.cell) << c.value;
    EXPECT_FALSE(requirementRowShapeError(makeRequirementRow("X", "g", cell, cell, cell))) << cell;
  }
}

// A lower limit is rounded up and an upper limit down at the decimals the value is printed
// with, so that neither is looser than the need or the cap; the noise of a binary value that is
// exact at those decimals moves nothing.
TEST(NumberCells, LimitsRoundTowardTheirNeed) {
  struct Case {
    double value;
    int width, decimals;
    CellRounding rounding;
    const char* cell;
  };
  const Case cases[] = {
      {3.14, 6, 0, CellRounding::Up, "      4.000"},        {3.14, 5, 1, CellRounding::Up, "      3.200"},
      {4.21, 5, 1, CellRounding::Up, "      4.300"},        {3.56, 5, 1, CellRounding::Nearest, "      3.600"},
      {3.14, 5, 1, CellRounding::Nearest, "      3.100"},    {3.19, 5, 1, CellRounding::Down, "      3.100"},
      {3.2000000001, 5, 1, CellRounding::Up, "      3.200"}, {3.1999999999, 5, 1, CellRounding::Down, "      3.200"},
      {double(3.2f), 5, 1, CellRounding::Up, "      3.200"},  {double(0.7f) * 3, 5, 1, CellRounding::Up, "      2.100"},
      {1234.4, 5, 0, CellRounding::Up, "   1235.000"},      {0.0001, 5, 2, CellRounding::Up, "      0.010"},
      {0, 5, 2, CellRounding::Up, "      0.000"},          {21.456, 5, 2, CellRounding::Down, "     21.450"},
      // Wider than its field: rounded up at the decimals the field kept.
      {1234.567, 5, 2, CellRounding::Up, "   1235.000"},    {123456.78, 5, 2, CellRounding::Down, " 123456.000"},
      // Below 0 no need is left to meet (the need is handed over as 0): to the nearest.
      {-110.6, 5, 0, CellRounding::Up, "   -111.000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(numberCell(c.value, c.width, c.decimals, 3, c.rounding), c.cell) << c.value;
}

// A row rounds each cell by its place; a need and a cap closer than the printed decimals keep
// the cell's decimals rather than cross, and one value as both limits stays one value.
TEST(NumberCells, RowsRoundEachCellByItsPlace) {
  const RequirementRow row = makeRequirementRow("MG", "g/Day", requirementCell(3.14, 5, 1), requirementCell(3.14, 5, 1),
                                                requirementCell(9.87, 5, 1));
  EXPECT_EQ(row[2], "      3.100");
  EXPECT_EQ(row[3], "      3.200");
  EXPECT_EQ(row[4], "      9.800");
  const RequirementRow close = makeRequirementRow("NA", "g/Day", blankRequirementCell(), requirementCell(10.04, 5, 1),
                                                  requirementCell(10.08, 5, 1));
  EXPECT_EQ(close[3], "     10.040");
  EXPECT_EQ(close[4], "     10.080");
  const RequirementRow both = makeRequirementRow("DMI", "Kg/Day", blankRequirementCell(),
                                                 requirementCell(16.2553, 5, 2), requirementCell(16.2553, 5, 2));
  EXPECT_EQ(both[3], "     16.255");
  EXPECT_EQ(both[4], both[3]);
  // A ready text is placed as it is.
  EXPECT_EQ(lowerLimitRow("X", "g", "      1.234")[3], "      1.234");
}

// A limit of a row stays within 2 % of its need: rounded away from it at the printed decimals
// by more (a Mg need of 3.14 g printed without decimals was a limit of 4 g), it keeps the
// decimals it needs, still never below the need nor above the cap.
TEST(NumberCells, RowLimitsStayWithinTwoPercentOfTheirNeed) {
  struct Case {
    double value;
    int width, decimals;
    const char* lower;
    const char* upper;
  };
  const Case cases[] = {
      {3.14, 6, 0, "      3.200", "      3.100"},  {4.21, 6, 0, "      4.210", "      4.200"},
      {5.17, 6, 0, "      5.200", "      5.100"},  {4.21, 5, 1, "      4.210", "      4.200"},
      {950.2, 5, 0, "    951.000", "    950.000"}, {0.0004, 5, 2, "     0.0004", "     0.0004"},
      {12.5, 5, 0, "     12.500", "     12.500"},  {0, 5, 2, "      0.000", "      0.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const RequirementRow low = lowerLimitRow("X", "g/Day", requirementCell(c.value, c.width, c.decimals));
    const RequirementRow high = makeRequirementRow("X", "g/Day", blankRequirementCell(), blankRequirementCell(),
                                                   requirementCell(c.value, c.width, c.decimals));
    EXPECT_EQ(low[3], c.lower);
    EXPECT_EQ(high[4], c.upper);
    EXPECT_FALSE(requirementRowShapeError(low));
    EXPECT_GE(rt::Val(low[3]), c.value);
    EXPECT_LE(rt::Val(high[4]), c.value);
    EXPECT_LE(rt::Val(low[3]) - c.value, 0.02 * c.value + 1e-12);
    EXPECT_LE(c.value - rt::Val(high[4]), 0.02 * c.value + 1e-12);
  }
}

// An animal that must not be overfed takes its energy as a band from the need to 10 % above it,
// and the question's line names the band.
TEST(NumberCells, EnergyBandRowReachesTenPercentAboveTheNeed) {
  const RequirementRow band = energyBandRow("NE_G", "Mcal/Day", 4.57, 5, 2);
  EXPECT_EQ(band[2], blankRequirementCell());
  EXPECT_EQ(band[3], "      4.570");
  EXPECT_EQ(band[4], "      5.020");
  EXPECT_FALSE(requirementRowShapeError(band));
  const std::vector<RequirementRow> rows{fixedValueRow("DMI", "Kg/Day", requirementCell(7.2, 5, 2)), band};
  EXPECT_EQ(energyBandNote(rows, {"NE_G"}),
            "The energy is handed over as a band from the need to 10 % above it, as this animal must not be "
            "overfed: NE_G 4.570 to 5.020 Mcal/Day.");
  EXPECT_EQ(energyBandNote(rows, {"NE_L"}), "");
}

TEST(NumberCells, ReportTextAndDescription) {
  EXPECT_EQ(fixedNumberText(21.456, 5, 2), "21.46");
  EXPECT_EQ(fixedNumberText(1234.567, 5, 2), " 1235");
  EXPECT_EQ(fixedNumberText(123456, 5, 0), "*****");
  EXPECT_EQ(widenedNumberText(21.456, 5, 2), "21.46");
  EXPECT_EQ(widenedNumberText(1234.567, 5, 2), " 1235");
  EXPECT_EQ(widenedNumberText(123456, 5, 0), "123456");
  EXPECT_EQ(widenedNumberText(-250000.4, 5, 1), "-250000");
  EXPECT_EQ(widenedNumberText(0.614732, 5, 2), " 0.61");
  // A description keeps every digit: two lactation digits do not hold 100.
  EXPECT_EQ(descriptionNumber(100, 2, 0), "100");
  EXPECT_EQ(descriptionNumber(750, 5, 0), "750");
  // Widened text: the same while the integer part fits, wider rather than asterisks.
  EXPECT_EQ(widenedNumberText(19.85, 8, 2), "   19.85");
  EXPECT_EQ(widenedNumberText(123456.7, 8, 2), "123456.7");
  EXPECT_EQ(widenedNumberText(1234567, 5, 0), "1234567");
  EXPECT_EQ(widenedNumberText(-12345.6, 5, 1), "-12346");
  // The report form: 100.52 in 5/2 drops one decimal, 1000.4 in 4/1 drops both, then it widens.
  EXPECT_EQ(widenedNumberText(100.52, 5, 2), "100.5");
  EXPECT_EQ(widenedNumberText(-66.666, 5, 2), "-66.7");
  EXPECT_EQ(widenedNumberText(-666.66, 5, 2), " -667");
  EXPECT_EQ(widenedNumberText(-66666.6, 5, 2), "-66667");
  // No value of an animal is NaN: it keeps the field's width, as asterisks.
  EXPECT_EQ(widenedNumberText(std::nan(""), 5, 2), "*****");
  EXPECT_EQ(numberCell(std::nan(""), 5, 2, 3), blankRequirementCell());
}

TEST(Breeds, MatureAndBirthWeights) {
  struct Case {
    const char* breed;
    double mw, cbw;
  };
  const Case cases[] = {
      {"Ayrshire", 545, 34.19875}, {"Brown Swiss", 682, 42.7955}, {"Guernsey", 500, 31.375},
      {"Holstein", 682, 42.7955},  {"Jersey", 454, 28.4885},      {"Milking Shorthorn", 568, 35.642},
      {"jersey", 0, 0},            {"Angus", 0, 0},                {"", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(matureWeightOfBreed(c.breed), c.mw) << c.breed;
    EXPECT_NEAR(calfBirthWeightFromMatureWeight(matureWeightOfBreed(c.breed)), c.cbw, 1e-9) << c.breed;
  }
}

}  // namespace
