// The nutrient matrix the feed-matrix viewer of the NRC-2001 evaluation window shows: the
// field list from the nutrient definitions, and each column's values taken from the library
// rows by field name.
#include <gtest/gtest.h>

#include "models/nrc2001/ration_matrix.h"

namespace vexa::nrc2001 {
namespace {

TEST(RationMatrix, ColumnsOfTheDefinitionsOnceEachWithTheirUnits) {
  const RationMatrix m = buildMatrixFields({{"DM", "%"},
                                       {"", "kg"},      // no short name: no column
                                       {"CP", "% DM"},
                                       {"CP", "g"},     // a repeated name: no second column
                                       {"cp", ""},      // names compare exactly: a column
                                       {"Code", "x"}}); // the key field's exact name: none
  std::vector<std::string> names;
  for (const ArrayField& f : m.fields) names.push_back(f.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Code", "Feed_Name", "Category", "EnEqClass",
                                             "ForageDesc", "DM", "CP", "cp"}));
  EXPECT_EQ(m.nutrientUnitColumn, (std::vector<std::string>{"%", "% DM", ""}));
  EXPECT_EQ(m.fields[5].type, 'N');
  EXPECT_EQ(m.fields[5].length, 11);
  EXPECT_EQ(m.fields[5].decimals, 4);
  EXPECT_EQ(countFieldsNamed(m.fields, " DM "), 1);
  EXPECT_TRUE(buildMatrixFields({}).fields.empty());
}

TEST(RationMatrix, ValuesAreTakenByFieldName) {
  const RationMatrix m = buildMatrixFields({{"DM", "%"}, {"XNUT", ""}, {"CP", "%"}});
  // The library's CP stands before DM, and it has no XNUT: that column stays empty.
  const std::vector<std::string> fields = {"CODE", "FEEDNAME", "CATEGORY", "ENEQCLASS",
                                           "FORAGEDESC", "CP", "DM"};
  const std::vector<ArrayRow> library = {
      {48.0, std::string("Silage"), std::string("Forage"), std::string(""), std::string(""), 8.5, 35.0},
      {141.0, std::string("Soybean"), std::string("Protein"), std::string(""), std::string(""), 53.0, 89.0}};
  const std::vector<ArrayRow> rows = matrixRows(m, library, fields);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][0], ArrayValue(141.0));
  EXPECT_EQ(rows[1][1], ArrayValue(std::string("Soybean")));
  EXPECT_EQ(rows[0][5], ArrayValue(35.0));  // DM
  EXPECT_TRUE(std::holds_alternative<std::monostate>(rows[0][6]));  // XNUT
  EXPECT_EQ(rows[0][7], ArrayValue(8.5));   // CP
}

}  // namespace
}  // namespace vexa::nrc2001
