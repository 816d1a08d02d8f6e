// Unit conversion between reference matrices and requirement units.
#include <gtest/gtest.h>

#include "operations/tables_fixture.h"
#include "platform/dbf/dbf.h"
#include "problem/matrix_tables.h"
#include "problem/nutrient_definitions.h"
#include "problem/openers.h"
#include "problem/units.h"

namespace vexa::test {
namespace {

using problem::convertMatrixValue;

// Each case gives the stored text, the matrix unit, the requirement unit, and the DM, CP and NDF
// percentages used by the relative units. A pair with a rule gives 11 characters with four
// decimals; a pair without one returns the stored text untouched, blanks included.
TEST(UnitConversion, WorkedExamples) {
  struct Case {
    const char* stored;
    const char* matrixUnit;
    const char* requirement;
    double dm, cp, ndf;
    const char* expected;
  } cases[] = {
      {"       18.5", "%", "G/DAY", 0, 0, 0, "   185.0000"},
      {"       18.5", "%", "KG/DAY", 0, 0, 0, "     0.1850"},
      {"       0.65", "%", "MG/DAY", 0, 0, 0, "  6500.0000"},
      {"       18.5", "%", "MCAL/DAY", 0, 0, 0, "    18.5000"},
      {"          5", "%CP", "G/DAY", 0, 20, 0, "    10.0000"},
      {"         40", "%DM", "KG/DAY", 90, 0, 0, "     0.3600"},
      {"         50", "%NDF", "MG/DAY", 0, 0, 40, "200000.0000"},
      {"         50", "%NDF", "IU/DAY", 0, 0, 40, "    50.0000"},
      {"       2900", "KCAL/KG", "MCAL/DAY", 0, 0, 0, "     2.9000"},
      {"       2900", "KCAL/KG", "KG/DAY", 0, 0, 0, "       2900"},
      {"         10", "MJ/DAY", "MCAL/DAY", 0, 0, 0, "     2.3900"},
      {"         10", "MJUL/DAY", "KCAL/DAY", 0, 0, 0, "  2390.0000"},
      {"         10", "MJ/DAY", "G/DAY", 0, 0, 0, "         10"},
      {"           ", "%", "G/DAY", 0, 0, 0, "     0.0000"},
      {"           ", "KCAL/KG", "G/DAY", 0, 0, 0, "           "},
      {"        abc", "%", "G/DAY", 0, 0, 0, "     0.0000"},
      {"        7.5", "PPM", "MG/DAY", 0, 0, 0, "        7.5"},
      {"     -0.125", "%", "MCAL/DAY", 0, 0, 0, "    -0.1250"},
  };
  // Worked cases: 18.5 % of a kg is 185 g or 0.185 kg. 5 %CP at 20 % CP is 1 %, so 10 g. 40 %DM at
  // 90 % DM is 36 %, so 0.36 kg. 50 %NDF at 40 % NDF is 20 %, so 200000 mg. 2900 kcal is 2.9 Mcal.
  // 10 MJ times 0.239 is 2.39 Mcal. Blank or unreadable text counts as zero under %.
  for (const Case& c : cases) {
    EXPECT_EQ(convertMatrixValue(c.stored, c.matrixUnit, c.requirement, c.dm, c.cp, c.ndf), c.expected)
        << c.stored << " " << c.matrixUnit << " -> " << c.requirement;
  }
}

TEST(UnitConversion, ValueTooLargeForFourDecimalsKeepsItsWholePart) {
  // 2500 % as mg is 2500 × 10000 = 25,000,000. With four decimals that needs 13 characters, so
  // decimals are dropped until the text fits in 11.
  EXPECT_EQ(convertMatrixValue("       2500", "%", "MG/DAY", 0, 0, 0), "25000000.00");
  // Even 99999, which gives 999,990,000, stays at width 11.
  EXPECT_EQ(rt::Len(convertMatrixValue("      99999", "%", "MG/DAY", 0, 0, 0)), 11);
}

TEST(UnitConversion, RequirementUnitsOfANutrientRowBecomeCodes) {
  // With the flag set, the unit is trimmed and upper-cased, and the Turkish day word is mapped to
  // DAY.
  for (const char* unit : {" g/Day ", "G/DAY", "g/Gün", "G/GÜN"}) {
    EXPECT_EQ(problem::requirementUnitCode(unit, true), "G/DAY") << unit;
  }
  EXPECT_EQ(problem::requirementUnitCode("KG/Gün", false), "KG/DAY");
  // Without the flag, the Turkish form is still mapped, but a plain unit is returned as given.
  EXPECT_EQ(problem::requirementUnitCode("g/Day", false), "g/Day");
}

// The requirement unit follows the short name. Known nutrients get a fixed daily unit whatever the
// matrix unit, DM keeps %, and unknown names get the matrix unit upper-cased with /DAY added.
TEST(UnitConversion, RequirementUnitByShortName) {
  EXPECT_EQ(problem::getNutrientUnit("CP", "%"), "G/DAY");
  EXPECT_EQ(problem::getNutrientUnit("CP", "Mcal/kg"), "G/DAY");
  EXPECT_EQ(problem::getNutrientUnit("NE_L", "Mcal/kg"), "MCAL/DAY");
  EXPECT_EQ(problem::getNutrientUnit("DCAD", "mEq/kg"), "MEQ/DAY");
  EXPECT_EQ(problem::getNutrientUnit("VIT-A", "IU/kg"), "IU/DAY");
  // The program matrix's own vitamin columns.
  for (const char* v : {"VITA", "VITD", "VITE"}) EXPECT_EQ(problem::getNutrientUnit(v, "IU/kg"), "IU/DAY") << v;
  EXPECT_EQ(problem::getNutrientUnit("VITA", "IU"), "IU/DAY");
  EXPECT_EQ(problem::getNutrientUnit("DM", "%"), "%");
  EXPECT_EQ(problem::getNutrientUnit("XYZ", "%"), "%/DAY");
  EXPECT_EQ(problem::getNutrientUnit("XYZ", "ppm"), "PPM/DAY");
  EXPECT_EQ(problem::getNutrientUnit("cp", "%"), "%/DAY") << "short names compare exactly";
}

TEST(UnitConversion, DisplayForms) {
  // unitSpecial gives the display spelling of a unit code. displayUnit capitalises each
  // slash-separated part and leaves an empty part empty.
  EXPECT_EQ(problem::unitSpecial("MJUL/DAY"), "MJ/Day");
  EXPECT_EQ(problem::unitSpecial("G/DAY"), "g/Day");
  EXPECT_EQ(problem::unitSpecial("MEQ/DAY"), "mEq/Day");
  EXPECT_EQ(problem::unitSpecial("%"), "%");
  EXPECT_EQ(problem::unitSpecial("PPM/DAY"), "Ppm/Day");
  EXPECT_EQ(problem::unitSpecial("%/DAY"), "%/Day");
  EXPECT_EQ(problem::displayUnit("/DAY"), "/DAY");
  EXPECT_EQ(problem::displayUnit("MG/KG/DAY"), "Mg/Kg/Day");
}

// A nutrient row of a problem holds its daily need: the INRA definitions' units per kg of feed
// are held per day, so the nutrient grid says what the requirement report says.
TEST(UnitConversion, NutrientRowsHoldPerDayUnits) {
  const std::pair<const char*, const char*> cases[] = {
      {"UFL/kg", "UFL/Day"}, {"g/kg", "g/Day"},   {"FU/kg", "FU/Day"}, {" mEq/kg ", "mEq/Day"},
      {"g/Day", "g/Day"},    {"Kg/Day", "Kg/Day"}, {"%", "%"},          {"%PDI", "%PDI"},
      {"factor", "factor"},  {"", ""},
  };
  // A trimmed unit ending in /kg turns into /Day; every other unit, empty text included, passes
  // unchanged.
  for (const auto& [unit, held] : cases) EXPECT_EQ(problem::perDayUnit(unit), held) << unit;
}

class ConvertValue : public TablesTest {};

TEST_F(ConvertValue, ReadsTheOpenMatrixAndItsDefinitions) {
  ASSERT_TRUE(problem::createStandardMatrixTable());
  ASSERT_TRUE(problem::createNutrientDefinitionTable(problem::MatrixKind::Program));
  {
    // Definitions in matrix column order: DM, TDN, NE_M, NE_G, NE_L, ME_RU, CP.
    dbf::Table defs = dbf::Table::open(root() / "FENQBMDESC7.DBF", dbf::OpenMode::Exclusive);
    const char* units[] = {"%", "%", "Mcal/kg", "Mcal/kg", "Mcal/kg", "kcal / kg", " % "};
    // Adds definition rows numbered 2 to 7 for the six columns after DM; DM gets no row.
    for (int i = 1; i < 7; ++i) {
      defs.appendBlank();
      defs.putNumber("NUM", i + 1);
      defs.put("UNIT", units[i]);
    }
  }
  ASSERT_TRUE(problem::openStandardReferenceMatrix());
  ASSERT_TRUE(problem::openNutrientDefinitions());
  // Writes raw values into the first record of the opened reference matrix.
  EncipheredTableServer& m = *problem::referenceMatrixServer;
  m->goTop();
  m.writeField("DM", "     90.000");
  m.writeField("ME_RU", "       2900");
  m.writeField("CP", "     18.500");
  EXPECT_EQ(problem::nutrientDefinitionOffset, 4);
  // CP 18.5 % becomes 185 g per day. The requested unit is trimmed, and the definition's " % " is
  // read as %.
  EXPECT_EQ(problem::readReferenceValueInUnit("CP", " g/Day ", "Y"), "   185.0000");
  EXPECT_EQ(problem::readReferenceValueInUnit("CP", "KG/DAY", "B"), "     0.1850");
  // ME_RU 2900 under "kcal / kg" becomes 2.9 Mcal per day; the Turkish day word is accepted in the
  // requested unit.
  EXPECT_EQ(problem::readReferenceValueInUnit("ME_RU", "Mcal/Gün", "Y"), "     2.9000");
  EXPECT_EQ(problem::readReferenceValueInUnit("DM", "%", "B"), "    90.0000");
  // Both global servers are closed, so no later test finds them open.
  problem::closeServer(problem::referenceMatrixServer);
  problem::closeServer(problem::nutrientDescSrv);
}

}  // namespace
}  // namespace vexa::test
