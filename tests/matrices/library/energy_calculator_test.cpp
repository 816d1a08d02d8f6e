// The energy and nutrient calculator of the program matrix's feed form, on nutrient lists
// in memory: which rows it fills, from which formula, and which it leaves alone.
#include "matrices/library/energy_calculator.h"

#include <gtest/gtest.h>

#include <map>

namespace vexa::matrices::library {
namespace {

using Values = std::map<std::string, std::string>;  // short name -> value ("" empty)

std::vector<NutrientValue> list(const Values& values) {
  std::vector<NutrientValue> rows;
  for (const auto& [name, value] : values) rows.push_back({name, "%", value});
  return rows;
}

Values valuesOf(const std::vector<NutrientValue>& rows) {
  Values v;
  for (const auto& r : rows) v[r.abrre] = r.value;
  return v;
}

TEST(EnergyCalculator, FillsTheEmptyRowsFromTheFirstFormulaThatApplies) {
  struct Case {
    const char* what;
    const char* group;
    Values given;
    Values expected;  // every row afterwards
  } cases[] = {
      {"no output rows: nothing changes", "Concentrate", {{"DM", "90"}, {"CP", "18"}}, {{"DM", "90"}, {"CP", "18"}}},
      {"ME from ADF when neither the analysis nor TDN is there", "Roughage",
       {{"ADF", "20"}, {"ME_RU", ""}},
       {{"ADF", "20"}, {"ME_RU", "     1.1233"}}},  // (14.7 - 10) / 4.184
      {"ME from NDF without an ADF row", "Roughage",
       {{"NDF", "40"}, {"ME_RU", ""}},
       {{"NDF", "40"}, {"ME_RU", "     2.5827"}}},  // (3381.9 - 799.2) / 1000
      {"an ADF row without a value stops TDN: the CF formula is not tried", "Concentrate",
       {{"ADF", ""}, {"CF", "10"}, {"TDN", ""}},
       {{"ADF", ""}, {"CF", "10"}, {"TDN", ""}}},
      {"TDN from CF for a concentrate without ADF", "Concentrate",
       {{"CF", "10"}, {"TDN", ""}},
       {{"CF", "10"}, {"TDN", "    71.1100"}}},
      {"the CF formula is for concentrates only", "Roughage",
       {{"CF", "10"}, {"TDN", ""}},
       {{"CF", "10"}, {"TDN", ""}}},
      {"an empty group is not a concentrate", "",
       {{"CF", "10"}, {"TDN", ""}},
       {{"CF", "10"}, {"TDN", ""}}},
      {"ME of a concentrate from the analysis", "Concentrate",
       {{"CP", "20"}, {"EE", "4"}, {"CF", "8"}, {"ASH", "6"}, {"ME_RU", ""}},
       // (11.78 + 1.308 + 1.064 - 1.3248 - 0.708) / 4.184 = 12.1192 / 4.184
       {{"CP", "20"}, {"EE", "4"}, {"CF", "8"}, {"ASH", "6"}, {"ME_RU", "     2.8966"}}},
      {"the same feed in any other group", "",
       {{"CP", "20"}, {"EE", "4"}, {"CF", "8"}, {"ASH", "6"}, {"ME_RU", ""}},
       // CP, EE and CF in g/kg: (3260 + 91 + 140.68 - 322.96) x 0.94 / 1000
       {{"CP", "20"}, {"EE", "4"}, {"CF", "8"}, {"ASH", "6"}, {"ME_RU", "     2.9786"}}},
      {"TDN from ADF, then ME, the net energies and NFC from it", "Roughage",
       {{"ADF", "24.332"}, {"TDN", ""}, {"ME_RU", ""}, {"NE_M", ""}, {"NE_G", ""}, {"NE_L", ""},
        {"CP", "7.707"}, {"EE", "2.916"}, {"ASH", "3.843"}, {"NDF", "40.931"}, {"NFC", ""}},
       {{"ADF", "24.332"}, {"TDN", "    68.4680"}, {"ME_RU", "     2.5989"}, {"NE_M", "     1.6927"},
        {"NE_G", "     1.0793"}, {"NE_L", "     1.5575"}, {"CP", "7.707"}, {"EE", "2.916"}, {"ASH", "3.843"},
        {"NDF", "40.931"}, {"NFC", "    44.6030"}}},
      {"a filled ME is kept, and the net energies come from it", "Roughage",
       {{"ME_RU", "     2.0000"}, {"NE_M", ""}, {"NE_G", "     9.0000"}},
       {{"ME_RU", "     2.0000"}, {"NE_M", "     1.1520"}, {"NE_G", "     9.0000"}}},  // 2.74 - 1.12 - 0.552 + 0.084
      {"ME of 0 still gives the net energies", "Roughage",
       {{"ME_RU", "0"}, {"NE_M", ""}, {"NE_G", ""}},
       {{"ME_RU", "0"}, {"NE_M", "    -1.1200"}, {"NE_G", "    -1.6500"}}},
      {"the proximate analysis gives TDN and fills an empty DE", "Roughage",
       {{"DM", "90"}, {"CP", "18"}, {"EE", "3"}, {"CF", "7"}, {"ASH", "6"}, {"TDN", ""}, {"DE", ""}},
       // NFE = 100 - 34 = 66; DE = (0.4122 + 0.1047 + 0.0637 + 0.74052 + 0.33 - 0.068) / 0.453
       {{"DM", "90"}, {"CP", "18"}, {"EE", "3"}, {"CF", "7"}, {"ASH", "6"}, {"TDN", "    79.2639"},
        {"DE", "     3.4947"}}},
      {"a typed DE is kept", "Roughage",
       {{"DM", "90"}, {"CP", "18"}, {"EE", "3"}, {"CF", "7"}, {"ASH", "6"}, {"TDN", ""}, {"DE", "     9.9999"}},
       {{"DM", "90"}, {"CP", "18"}, {"EE", "3"}, {"CF", "7"}, {"ASH", "6"}, {"TDN", "    79.2639"},
        {"DE", "     9.9999"}}},
      {"the dry matter does not enter the analysis: the same feed at 30 % DM", "Roughage",
       {{"DM", "30"}, {"CP", "18"}, {"EE", "3"}, {"CF", "7"}, {"ASH", "6"}, {"TDN", ""}, {"DE", ""}},
       {{"DM", "30"}, {"CP", "18"}, {"EE", "3"}, {"CF", "7"}, {"ASH", "6"}, {"TDN", "    79.2639"},
        {"DE", "     3.4947"}}},
      {"an analysis adding up to more than 100 % gives no TDN of its own", "Roughage",
       {{"CP", "50"}, {"EE", "10"}, {"CF", "30"}, {"ASH", "15"}, {"ADF", "35"}, {"TDN", ""}},
       {{"CP", "50"}, {"EE", "10"}, {"CF", "30"}, {"ASH", "15"}, {"ADF", "35"}, {"TDN", "    57.4800"}}},
      {"NEm from ME 0.5 rounds half away from zero", "Roughage",
       {{"ME_RU", "0.5"}, {"NE_M", ""}},
       {{"ME_RU", "0.5"}, {"NE_M", "    -0.4682"}}},  // -0.4681875
      {"a result of 12 characters with 4 decimals is written with 3", "Roughage",
       {{"CP", "10000000"}, {"DCP", ""}},
       {{"CP", "10000000"}, {"DCP", "8999997.000"}}},
      {"a zero input counts as missing for NFC", "Roughage",
       {{"CP", "10"}, {"EE", "0"}, {"ASH", "5"}, {"NDF", "30"}, {"NFC", ""}},
       {{"CP", "10"}, {"EE", "0"}, {"ASH", "5"}, {"NDF", "30"}, {"NFC", ""}}},
  };
  for (const Case& c : cases) {
    std::vector<NutrientValue> rows = list(c.given);
    calculateEnergyValues(rows, c.group);
    EXPECT_EQ(valuesOf(rows), c.expected) << c.what;
  }
}

// Two whole feeds worked by hand, every composition value in % of DM. A wet silage gets the
// TDN, ME and net energies of its dry matter (a silage of this analysis in the starting matrix:
// TDN 68.5, NE_L 1.56); a concentrate's TDN belongs to its ME.
TEST(EnergyCalculator, AWetSilageAndAConcentrateGetTheirDryMattersEnergy) {
  const Values silageIn = {{"DM", "30"}, {"CP", "8"}, {"CF", "25"}, {"ADF", "28"}, {"NDF", "45"}, {"EE", "3"},
                           {"ASH", "5"}, {"DCP", ""}, {"TDN", ""}, {"DE", ""}, {"ME_RU", ""}, {"NE_M", ""},
                           {"NE_G", ""}, {"NE_L", ""}, {"NFC", ""}};
  Values silage = silageIn;
  // NFE = 100 - (8 + 3 + 25 + 5) = 59
  // DE = (0.1832 + 0.1047 + 0.2275 + 0.00017 x 59^2 + 0.295 - 0.068) / 0.453 = 2.9452; TDN = DE / 0.04409
  silage["DE"] = "     2.9452";
  silage["TDN"] = "    66.7994";
  // ME = (3260 + 0.455 x 80 + 3.517 x 30 - 4.037 x 250) x 0.95 / 1000 = 2392.66 x 0.95 / 1000
  silage["ME_RU"] = "     2.2730";
  silage["NE_M"] = "     1.4043";  // 1.37 x 2.273 - 1.12 - 0.138 x 2.273^2 + 0.0105 x 2.273^3
  silage["NE_G"] = "     0.8220";
  silage["NE_L"] = "     1.5166";  // 0.0245 x 66.7994 - 0.12
  silage["NFC"] = "    39.0000";   // 100 - (45 + 8 + 3 + 5)
  silage["DCP"] = "     4.2000";   // 0.9 x 8 - 3
  std::vector<NutrientValue> rows = list(silageIn);
  calculateEnergyValues(rows, "Roughage");
  EXPECT_EQ(valuesOf(rows), silage);

  const Values concentrateIn = {{"DM", "89"}, {"CP", "17"}, {"CF", "8"}, {"EE", "4"}, {"ASH", "5"},
                                {"ADF", "11"}, {"NDF", "36"}, {"TDN", ""}, {"ME_RU", ""}, {"NE_L", ""}};
  Values concentrate = concentrateIn;
  // NFE = 100 - 34 = 66; DE = (0.3893 + 0.1396 + 0.0728 + 0.74052 + 0.33 - 0.068) / 0.453 = 3.5413
  concentrate["TDN"] = "    80.3204";
  // ME = (11.78 + 0.0654 x 17 + 0.0665 x 16 - 0.0414 x 32 - 0.118 x 5) / 4.184 = 12.041 / 4.184
  concentrate["ME_RU"] = "     2.8779";
  concentrate["NE_L"] = "     1.8478";  // 0.0245 x 80.3204 - 0.12
  rows = list(concentrateIn);
  calculateEnergyValues(rows, "Concentrate");
  EXPECT_EQ(valuesOf(rows), concentrate);
}

TEST(EnergyCalculator, DcadFromTheMineralsWhenAllFourAreThere) {
  struct Case {
    std::vector<NutrientValue> rows;
    std::string expected;  // the DCAD row afterwards
  } cases[] = {
      // 1000 x (12/39 + 2/23 - 4/35.5 - 2/16), "%" values taken x 10
      {{{"POTASSIUM", "%", "1.2"}, {"SODIUM", "%", "0.2"}, {"CHLORINE", "%", "0.4"}, {"SULFUR", "%", "0.2"}, {"DCAD", "mEq/kg", ""}},
       "   156.9728"},
      // "K" is read only when there is no "POTASSIUM" row; g/kg units as they are
      {{{"K", "g/kg", "12"}, {"Na", "g/kg", "2"}, {"Cl", "g/kg", "4"}, {"S", "g/kg", "2"}, {"DCAD", "mEq/kg", "1"}},
       "   156.9728"},
      {{{"POTASSIUM", "%", "1.2"}, {"K", "%", "5"}, {"SODIUM", "%", "0.2"}, {"CHLORINE", "%", "0.4"}, {"SULFUR", "%", "0.2"},
        {"DCAD", "mEq/kg", ""}},
       "   156.9728"},
      // a result whose whole part is wider than the cell is not written (never asterisks)
      {{{"POTASSIUM", "%", "99999999999"}, {"SODIUM", "%", "1"}, {"CHLORINE", "%", "1"}, {"SULFUR", "%", "1"},
        {"DCAD", "mEq/kg", "  5.0000"}},
       "  5.0000"},
      // a mineral at 0 leaves the row as it was
      {{{"POTASSIUM", "%", "1.2"}, {"SODIUM", "%", "0"}, {"CHLORINE", "%", "0.4"}, {"SULFUR", "%", "0.2"}, {"DCAD", "mEq/kg", "  5.0000"}},
       "  5.0000"},
  };
  for (auto& c : cases) {
    fillDcadValues(c.rows);
    EXPECT_EQ(c.rows.back().value, c.expected);
  }
}

// The sheet behind the form's help button states what the calculator does, in its order, and
// names no author, publication or standard.
TEST(EnergyCalculator, TheFormulaSheetStatesTheCalculatorsFormulasInItsOrder) {
  std::string sheet;
  for (const std::string& line : formulaSheet()) sheet += line + "\n";
  const char* inOrder[] = {"DCP(%) =  0.9 x CP% - 3",
                           "(0.005 x %NFE) - 0.068) / 0.453, and TDN(%) = DE / 0.04409",
                           "TDN(%) = 93.53 - (1.03 x %ADF)",
                           "TDN(%) = 81.41 - (1.03 x %CF)",
                           "(11.78 + (0.0654 x CP) + (0.0665 x EE^2) - (0.0414 x EE x CF) - (0.118 x Ash)) / 4.184",
                           "(3260 + 0.455 x CP + 3.517 x EE - 4.037 x CF) x (100 - Ash%) x 0.01) / 1000",
                           "with CP, EE and CF in g/Kg DM",
                           "ME = 1.01 x DE - 0.45, with DE = 0.04409 x %TDN",
                           "ME = (14.7 - 0.5 x %ADF) / 4.184",
                           "ME = (3381.9 - 19.98 x %NDF) / 1000",
                           "NEm = 1.37 x ME - 1.12 - ( 0.138 x ME^2 ) + ( 0.0105 x ME^3 )",
                           "NEg = 1.42 x ME - 1.65 - ( 0.174 x ME^2 ) + ( 0.0122 x ME^3 )",
                           "NEL = 0.0245 x %TDN - 0.12",
                           "NFC (%) = 100 - (%NDF + %CP + %EE + %Ash)",
                           "DCAD (mEq/Kg DM) = 1000 x (K/39 + Na/23 - Cl/35.5 - S/16)"};
  std::size_t at = 0;
  for (const char* formula : inOrder) {
    const std::size_t found = sheet.find(formula, at);
    ASSERT_NE(found, std::string::npos) << formula;
    at = found;
  }
  // No year, no author, no standard: nothing in brackets that starts with a digit of a year.
  for (const char* name : {"(19", "(20", "TS ", "NRC", "Alderman", "Garet", "Prest", "Feedstuff", "Feestuff"})
    EXPECT_EQ(sheet.find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace vexa::matrices::library
