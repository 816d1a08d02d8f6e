// The nutrient-definition tables: layout, reserved first row, creation.
#include <gtest/gtest.h>

#include "operations/tables_fixture.h"
#include "problem/nutrient_definitions.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;
using problem::MatrixKind;

class NutrientDefinitions : public TablesTest {};

// Every kind shares the five fields NUM, NAME, ABRRE, UNIT and DECIM and starts with the reserved
// row NUM 1 "Dry Matter"; only the abbreviation and DECIM differ by kind.
TEST_F(NutrientDefinitions, EachKindStartsWithItsReservedDryMatterRow) {
  struct Case {
    MatrixKind kind;
    const char* file;
    const char* row;
  } cases[] = {
      {MatrixKind::Program, "FENQBMDESC7.DBF", "R|1|'Dry Matter'|'DM'|'%'|4"},
      {MatrixKind::Inra, "IFUSBMDESC.DBF", "R|1|'Dry Matter'|'DM'|'%'|2"},
      {MatrixKind::Nasem, "NASEMBMDESC.DBF", "R|1|'Dry Matter'|'Fd_DM'|'%'|2"},
      {MatrixKind::Nrc, "ONRC01BMDESC.DBF", "R|1|'Dry Matter'|'DM'|'%'|4"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(problem::createNutrientDefinitionTable(c.kind));
    // The whole dump is compared, so any record beyond the reserved row fails the test.
    EXPECT_EQ(dbfreadDump(root() / c.file), std::string("F|NUM|N|3|0\nF|NAME|C|30|0\nF|ABRRE|C|10|0\n"
                                                        "F|UNIT|C|11|0\nF|DECIM|N|3|0\n") +
                                                c.row + "\nN 0\n");
  }
  EXPECT_TRUE(prompter_.messages().empty());
}

// A lower-case file counts as the table, and a missing folder fails as well; the two failures give
// the same message.
TEST_F(NutrientDefinitions, ExistingTableIsKeptAndMissingFolderReported) {
  writeFile(root() / "fenqbmdesc7.dbf", "kept");
  EXPECT_FALSE(problem::createNutrientDefinitionTable(MatrixKind::Program));
  EXPECT_EQ(readFile(root() / "fenqbmdesc7.dbf"), "kept");
  ASSERT_TRUE(setCurrentOperation("NOFOLDER"));
  EXPECT_FALSE(problem::createNutrientDefinitionTable(MatrixKind::Nasem));
  EXPECT_EQ(prompter_.messages(), (std::vector<std::string>{"Nutrient definition database file could not be created...",
                                                            "Nutrient definition database file could not be created..."}));
}

}  // namespace
}  // namespace vexa::test
