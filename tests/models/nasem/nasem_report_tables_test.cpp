// The report tables of a NASEM evaluation: the cell and row rules, and per table the row counts,
// placeholders, divisions by zero and type-dependent rows of its description. Tables are built
// from whole fixture runs, or from results whose values a case sets by hand.
#include <gtest/gtest.h>

#include <numeric>

#include "models/nasem/nasem_report.h"
#include "models/nasem/nasem_report_cells.h"
#include "models/nasem/nasem_report_names.h"
#include "nasem_fixture.h"
#include "nasem_report_fixture.h"
#include "platform/rt/strings.h"

namespace vexa::nasem {
namespace {

using test::resultWithFeeds;
using test::runFixture;

// Concatenates the cells with the separator placed only between them, so {"a", "b"} joined by " "
// gives "a b".
std::string joined(const ReportRow& row, const char* between) {
  std::string s;
  for (std::size_t c = 0; c < row.size(); ++c) s += (c ? between : "") + row[c];
  return s;
}

// Selects one table of a cached fixture run through a pointer to member; the reference lives as
// long as the run cache.
const ReportTable& tableOf(const std::string& fixture, ReportTable NasemReportTables::*t) {
  return runFixture(fixture).result.tables.*t;
}

// One fixture per animal type; several tests run all four to compare row counts by type.
const char* const kFixtures[] = {"calf.txt", "heifer.txt", "dry_cow.txt", "lactating_cow.txt"};

TEST(NasemReportCells, NumbersThroughTheOneFormatter) {
  struct Case {
    double value;
    int width, decimals;
    const char* text;
  };
  const Case cases[] = {
      {650, 15, 2, "         650.00"},
      {0, 8, 2, "    0.00"},
      {-0.004, 8, 2, "    0.00"},   // never "-0.00"
      {-62, 11, 2, "     -62.00"},  // the sign right before the first digit
      {0.0352 * 100, 8, 2, "    3.52"},
      {0.4, 11, 0, "          0"},  // no point without decimals
      {0.125, 8, 3, "   0.125"},
      {2.5, 8, 0, "       3"},        // half away from zero
      {123456.78, 8, 2, "123456.8"},  // too wide: decimals go first
      {123456789, 8, 2, "123456789"},  // the integer part never cut: the cell widens
  };
  // The streamed value names the failing case, since every case runs under the same assertion.
  for (const Case& c : cases) {
    EXPECT_EQ(cells::number(c.value, c.width, c.decimals), c.text) << c.value;
  }
  EXPECT_EQ(cells::number(1.5, 10), "      1.50");  // no decimal count: 2
  // The word is set flush right: 15 minus the 3 letters of "Yes" leaves 12 leading blanks.
  EXPECT_EQ(cells::yesNo(true, 15), std::string(12, ' ') + "Yes");
  // The 30 spare columns of 35 minus "Total" split evenly, 15 on each side.
  EXPECT_EQ(cells::centred("Total", 35), std::string(15, ' ') + "Total" + std::string(15, ' '));
  // A label longer than its width is cut to the width, not widened.
  EXPECT_EQ(cells::label("A name longer than the column", 10), "A name lon");
}

// Every rule cell after the first is one wider than its column, for the blank that joins data
// cells: 30 + 16 + 11 = 57, the same as 30 + 1 + 15 + 1 + 10 for the data row joined by blanks.
TEST(NasemReportCells, SeparatorJoinsAsWideAsADataRow) {
  const ReportRow rule = cells::separator({30, 15, 10});
  EXPECT_EQ(rule, (ReportRow{std::string(30, '_'), std::string(16, '_'), std::string(11, '_')}));
  const ReportRow data{cells::label("x", 30), cells::number(1, 15, 2), cells::label("kg", 10)};
  EXPECT_EQ(rt::Len(joined(rule, "")), 57);
  EXPECT_EQ(rt::Len(joined(rule, "")), rt::Len(joined(data, " ")));
  // A single merged cell spans both columns and their joining blank: 20 + 1 + 11 = 32.
  EXPECT_EQ(cells::separatorCell({20, 11}), ReportRow{std::string(32, '_')});
}

TEST(NasemReportTables, EveryRowOfEveryTableIsAsWideAsItsColumns) {
  using T = ReportTable NasemReportTables::*;
  const T tables[] = {
      &NasemReportTables::animalInputsTable,     &NasemReportTables::enteredPerformanceTable,
      &NasemReportTables::mineralsTable, &NasemReportTables::vitaminsTable,
      &NasemReportTables::dietIngredientsTable, &NasemReportTables::ingredientNutrientsTable,
      &NasemReportTables::energySupplyTable,       &NasemReportTables::energyRequirementsTable,
      &NasemReportTables::digestibleEnergyTable,    &NasemReportTables::fattyAcidsTable,
      &NasemReportTables::waterManureMethaneTable,      &NasemReportTables::excretionTable,
      &NasemReportTables::ingredientMacroMineralsTable, &NasemReportTables::ingredientMicroMineralsTable,
      &NasemReportTables::proteinSupplyTable,  &NasemReportTables::proteinUseTable,
      &NasemReportTables::duodenalFlowsTable, &NasemReportTables::aminoAcidUseTable};
  for (const char* fixture : kFixtures) {
    for (T t : tables) {
      const ReportTable& table = tableOf(fixture, t);
      // Each table needs its opening rule plus at least two more rows for the width check to mean
      // anything.
      ASSERT_GE(table.size(), 3u) << fixture;
      // The widths of the first separator, joined without blanks, give the row width.
      const int width = rt::Len(joined(table.front(), ""));
      for (std::size_t r = 0; r < table.size(); ++r) {
        const ReportRow& row = table[r];
        // A row whose cells trim to nothing also counts as a rule here, since find_first_not_of on
        // an empty string returns npos.
        const bool rule = rt::AllTrim(joined(row, "")).find_first_not_of('_') == std::string::npos;
        if (rule) {
          EXPECT_EQ(rt::Len(joined(row, "")), width) << fixture << " row " << r + 1;
        } else if (row.size() == table.front().size()) {
          EXPECT_EQ(rt::Len(joined(row, " ")), width) << fixture << " row " << r + 1 << ": "
                                                       << joined(row, "|");
        }
      }
    }
  }
}

TEST(NasemReportTables, AnimalTablesRowsByType) {
  struct Case {
    const char* fixture;
    std::size_t inputs, performance;
    const char* parity;
  };
  // The calf has fewer input rows and no parity row; a null parity skips the per-row checks below.
  const Case cases[] = {{"calf.txt", 12, 9, nullptr},
                        {"heifer.txt", 22, 9, "           0.00"},
                        {"dry_cow.txt", 22, 9, "          33.00"},
                        {"lactating_cow.txt", 22, 18, "          33.00"}};
  for (const Case& c : cases) {
    const NasemReportTables& t = runFixture(c.fixture).result.tables;
    EXPECT_EQ(t.animalInputsTable.size(), c.inputs) << c.fixture;
    EXPECT_EQ(t.enteredPerformanceTable.size(), c.performance) << c.fixture;
    if (!c.parity) continue;
    // The entered percentage, two cells only; the entered age at first calving in months.
    const ReportRow& parity = t.animalInputsTable[11];
    EXPECT_EQ(parity, (ReportRow{rt::PadR("Percent First Parity", 30), c.parity})) << c.fixture;
    EXPECT_EQ(t.animalInputsTable[13],
              (ReportRow{rt::PadR("Age At First Calving", 30), "          24.00", "month     "}));
    // The second cell of the monensin row, a right-set "No" in 15 columns.
    EXPECT_EQ(t.animalInputsTable[16][1], std::string(13, ' ') + "No");  // monensin
  }
  // The gravid uterus gain is the model's, not a field no step sets.
  const NasemResult& cow = runFixture("lactating_cow.txt").result;
  // The label is compared exactly as the report spells it.
  EXPECT_EQ(cow.tables.enteredPerformanceTable[15][0], rt::PadR("Gravid Uterin Gain", 35));
  EXPECT_EQ(cow.tables.enteredPerformanceTable[15][1], cells::number(cow.GrUter_BWgain, 8, 2));
  // Keeps the equality above from passing on a gain of zero.
  EXPECT_GT(cow.GrUter_BWgain, 0.005);
  // Entered milk and fat: 40 kg at 3.8 % is 1.52 kg of fat.
  EXPECT_EQ(cow.tables.enteredPerformanceTable[4][1], "    3.80");
  EXPECT_EQ(cow.tables.enteredPerformanceTable[7][1], "    1.52");
}

TEST(NasemReportTables, DietSummaryRowsAndCost) {
  NasemResult m = resultWithFeeds("Dry Cow", {"Hay", "Corn", "A feed name longer than thirty-five chars"});
  // Only the first two feeds have an amount; the third feed's price of 9 must add nothing to the
  // cost.
  m.Tbl_Diet.num("Fd_AFIn") = {12, 8, 0};
  m.Tbl_Feed.num("Fd_Price") = {0.25, 0.25, 9};
  m.Tbl_Diet.num("Fd_DMIn") = {10, 7, 0};
  m.Dt_AFIn = 20;
  m.Dt_DMIn = 17;
  m.An_idRUP = 0.0523;
  const ReportTable nutrients = buildDietNutrients(m);
  ASSERT_EQ(nutrients.size(), 31u);
  EXPECT_EQ(nutrients[3][0], rt::PadR("Dry Matter, %", 20));
  // The RUP digestibility fraction 0.0523 is shown as a percentage, 5.230.
  EXPECT_EQ(nutrients[11][1], "      5.230");
  EXPECT_EQ(nutrients[20][0], rt::PadR("Ca, % DM", 20));
  EXPECT_EQ(nutrients[26][0], rt::PadR("S, % DM", 20));
  // The daily cost is 12 × 0.25 + 8 × 0.25 + 0 × 9 = 5.00; over 20 kg as fed that is 5 / 20 × 1000
  // = 250 per tonne.
  EXPECT_EQ(nutrients[28][1], "    250.000");  // 5.00 a day for 20 kg as fed
  EXPECT_EQ(nutrients[29], (ReportRow{rt::PadR("Cost, $/Day", 20), "      5.000"}));
  EXPECT_EQ(nutrients[30], ReportRow{std::string(32, '_')});
  // The costs are in the money of the prices.
  for (const auto& [money, perTon] : {std::pair{"TL", "Cost, TL/ton As Feed"}, std::pair{"EUR", "Cost, EUR/t As Feed"}}) {
    NasemResult priced = m;
    priced.Fd_Currency = money;
    const ReportTable rows = buildDietNutrients(priced);
    EXPECT_EQ(rows[28][0], rt::PadR(perTon, 20));
    EXPECT_EQ(rows[29], (ReportRow{rt::PadR(std::string("Cost, ") + money + "/Day", 20), "      5.000"}));
  }

  const ReportTable ingredients = buildDietIngredients(m);
  // Three feeds give nine rows: the feed records start at row 3 and the centred total sits at row
  // 7.
  ASSERT_EQ(ingredients.size(), 9u);
  // The long name is cut to its first 35 characters.
  EXPECT_EQ(ingredients[5][0], "A feed name longer than thirty-five");
  // The first feed's as-fed share is 12 / 20 = 60 %.
  EXPECT_EQ(ingredients[3][2], "     60.000");
  EXPECT_EQ(ingredients[7][0], std::string(15, ' ') + "Total" + std::string(15, ' '));
  EXPECT_EQ(ingredients[7][2], "    100.000");

  // With a zero as-fed intake, the division is skipped and the shares and the cost per tonne show
  // 0.
  m.Dt_AFIn = 0;  // no as-fed intake: shares and cost per tonne 0
  EXPECT_EQ(buildDietNutrients(m)[28][1], "      0.000");
  EXPECT_EQ(buildDietIngredients(m)[3][2], "      0.000");
}

TEST(NasemReportTables, IngredientNutrientContributions) {
  NasemResult m = resultWithFeeds("Lactating Cow", {"A", "B", "C", "An ingredient name of more than thirty"});
  m.Tbl_Diet.num("Fd_AFIn") = {10, 10, 0, 0};
  m.Tbl_Feed.num("Fd_Price") = {0.25, 0.25, 0, 0};
  m.Tbl_Diet.num("Fd_CPIn") = {0.8, 0, 0, 0};
  m.Tbl_Diet.num("Fd_RUPIn") = {0.3, 0, 0, 0};
  const ReportTable t = buildIngredientNutrients(m);
  ASSERT_EQ(t.size(), 11u);
  // Feed A's daily cost is 10 kg × 0.25 = 2.5.
  EXPECT_EQ(t[4][1], "   2.500");
  EXPECT_EQ(t[4][5], "    0.50");  // RDP = CP - RUP
  // Feed C has no amount, yet it keeps its row with zeros.
  EXPECT_EQ(t[6][1], "   0.000");  // a feed with no amount still has its row
  // Here the ingredient name is cut to 30 characters.
  EXPECT_EQ(t[7][0], "An ingredient name of more tha");
  // The total row adds the two costs, 2.5 + 2.5, and shows two decimals where the feed rows show
  // three.
  EXPECT_EQ(t[9][1], "    5.00");  // the total with 2 decimals
}

TEST(NasemReportTables, EnergyTables) {
  for (const char* fixture : kFixtures) {
    const NasemReportTables& t = runFixture(fixture).result.tables;
    EXPECT_EQ(t.energySupplyTable.size(), 10u) << fixture;
    EXPECT_EQ(t.energySupplyTable[3][3], "  100.00");
    EXPECT_EQ(t.energySupplyTable[4][4], "   100.0");
    const bool lactating = std::string(fixture) == "lactating_cow.txt";
    // Only the lactating cow has one more requirement row.
    EXPECT_EQ(t.energyRequirementsTable.size(), lactating ? 14u : 13u) << fixture;
    EXPECT_EQ(t.digestibleEnergyTable.size(), 12u) << fixture;
    EXPECT_EQ(t.fattyAcidsTable.size(), 19u) << fixture;
  }
  NasemResult m = resultWithFeeds("Dry Cow", {"A"});
  // A hand-set result with maintenance, frame and grazing values only, so every other requirement
  // is 0.
  m.An_NEm_Act_Graze = 0.33;
  m.An_NEmUse = 10;
  m.An_MEmUse = 15;
  m.Frm_MEuse = 2;
  m.Frm_NELuse = 1.32;
  const ReportTable req = buildEnergyRequirements(m);
  ASSERT_EQ(req.size(), 13u);
  EXPECT_EQ(req[4][1], "     15.000");
  EXPECT_EQ(req[4][2], "     10.000");  // the maintenance NEL of the model
  // The efficiency of maintenance is its NE over its own ME, not over the whole ME intake.
  m.An_MEIn = 40;
  // 10 / 15 = 0.667; dividing by the whole ME intake of 40 would give 0.250 instead.
  EXPECT_EQ(buildEnergyRequirements(m)[4][4], "      0.667");
  EXPECT_EQ(req[5][1], "      0.000");  // no pregnancy: efficiency 0
  EXPECT_EQ(req[5][4], "      0.000");
  // The ME cell 0.500 times the efficiency 0.660 gives back the grazing NE of 0.330.
  EXPECT_EQ(req[6], (ReportRow{rt::PadR("Grazing Activity", 25), "      0.500", "      0.330",
                               std::string(11, ' '), "      0.660"}));
  // Maintenance already holds the grazing activity: the totals count it once.
  EXPECT_EQ(req[10][1], "     17.000");
  EXPECT_EQ(req[10][2], "     11.320");
  EXPECT_EQ(req[10][3], std::string(11, ' '));
  EXPECT_EQ(req[11][4], std::string(11, ' '));
  // The reserves' efficiency likewise: their NEL over their ME, a loss included.
  for (const double gain : {2.0, -1.5}) {
    NasemResult r = m;
    r.Rsrv_MEuse = gain / 0.6;
    r.Rsrv_NELuse = gain;
    EXPECT_EQ(buildEnergyRequirements(r)[8][4], "      0.600") << gain;
  }

  // The supply quotients divide by intakes that are all 0 here, and show 0 rather than failing.
  const ReportTable supply = buildEnergySupply(m);  // no intake at all: quotients 0
  EXPECT_EQ(supply[3][2], "    0.00");
  EXPECT_EQ(supply[4][3], "    0.00");
}

TEST(NasemReportTables, DigestibleEnergyPlaceholders) {
  const ReportTable& t = tableOf("lactating_cow.txt", &NasemReportTables::digestibleEnergyTable);
  // The placeholder fills the 10-column cell with a dash set off-centre.
  const std::string dash = "       -  ";
  for (std::size_t r : {5u, 6u, 7u}) EXPECT_EQ(t[r][5], dash) << r;
  for (std::size_t r : {8u, 9u, 10u}) {
    EXPECT_EQ(t[r][2], dash);
    EXPECT_EQ(t[r][3], dash);
    EXPECT_EQ(t[r][7], dash);
  }
  EXPECT_EQ(t[5][8], "      4.20");
  EXPECT_EQ(t[9][8], "      5.65");
}

TEST(NasemReportTables, FattyAcidsWithoutFatOrIntake) {
  NasemResult m = resultWithFeeds("Heifer", {"A"});
  const ReportTable t = buildFattyAcids(m);
  ASSERT_EQ(t.size(), 19u);
  for (std::size_t r = 4; r < 18; ++r) {
    for (std::size_t c = 1; c < 4; ++c) EXPECT_EQ(t[r][c], "      0.000") << r << " " << c;
  }
  // 0.5 kg of fatty acids over 20 kg of DM gives the 2.5 % below; the same 0.5 kg shows as 500
  // under a g/d heading.
  m.Dt_FAIn = 0.5;
  m.Dt_DMIn = 20;
  const ReportTable f = buildFattyAcids(m);
  EXPECT_EQ(f[17][1], "    100.000");
  EXPECT_EQ(f[17][2], "      2.500");
  EXPECT_EQ(f[17][3], "    500.000");  // headed g/d: kilograms shown as grams
}

TEST(NasemReportTables, ProteinTables) {
  for (const char* fixture : kFixtures) {
    const NasemReportTables& t = runFixture(fixture).result.tables;
    const bool lactating = std::string(fixture) == "lactating_cow.txt";
    EXPECT_EQ(t.proteinSupplyTable.size(), 20u) << fixture;
    EXPECT_EQ(t.proteinUseTable.size(), lactating ? 21u : 19u) << fixture;
    EXPECT_EQ(t.milkProteinPredictionTable.has_value(), lactating) << fixture;
    EXPECT_EQ(t.allowableMilkTable.has_value(), lactating) << fixture;
    EXPECT_EQ(t.duodenalFlowsTable.size(), 17u) << fixture;
    EXPECT_EQ(t.aminoAcidUseTable.size(), 16u) << fixture;
    // The Arg row ends in a dash placeholder instead of a number.
    EXPECT_EQ(t.duodenalFlowsTable[6].back(), std::string(10, ' ') + "-");  // Arg
    EXPECT_EQ(t.aminoAcidUseTable[5][10], std::string(7, ' ') + "-");
    EXPECT_NE(t.aminoAcidUseTable[5][11].find('.'), std::string::npos);
  }
  // Without lactation rows the totals follow a separator directly.
  const ReportTable& dry = tableOf("dry_cow.txt", &NasemReportTables::proteinUseTable);
  // For a non-lactating animal the separator at row 9 comes straight before the totals.
  EXPECT_EQ(dry[9][0], std::string(38, '_'));
  EXPECT_EQ(dry[10][0], rt::PadR("Total Required at User Entred, g/d", 38));
  EXPECT_EQ(dry[15][0], rt::PadR("Total Required at Nutrient AAble, g/d", 38));

  NasemResult m = resultWithFeeds("Lactating Cow", {"A"});
  // A negative body use of −250 g shows as 0.250 in the supply table: sign turned and grams made
  // kilograms.
  m.Body_MPuse_g = -250;   // the body gives up protein
  m.Rum_RDPBal_g = -120;
  m.An_CPIn_g = 3000;      // no ME: the ratios are 0
  m.An_BW = 550;
  m.MlkNP_kBW = 1.5;
  m.Du_ArgMic = 0.4;
  const ReportTable supply = buildProteinSupply(m);
  EXPECT_EQ(supply[13][1], "      0.250");
  // The RDP balance keeps its minus sign: −120 g shows as −0.120.
  EXPECT_EQ(supply[8][1], "     -0.120");
  EXPECT_EQ(supply[17][1], "      0.000");
  EXPECT_EQ(supply[18][1], "      0.000");
  const ReportTable use = buildProteinUse(m);
  // The placeholder of cells with no value in the protein use table.
  const std::string none = "       _   ";
  EXPECT_EQ(use[3][2], none);
  EXPECT_EQ(use[12][1], none);
  EXPECT_EQ(use[14][2], none);
  const ReportTable prediction = *buildMilkProteinPrediction(m);
  ASSERT_EQ(prediction.size(), 24u);
  // 550 − 612 = −62 kg, and −62 × 1.5 = −93; at a weight of 612 the first cell becomes 0.00.
  EXPECT_EQ(prediction[5][1], "     -62.00");
  EXPECT_EQ(prediction[5][3], "     -93.00");
  EXPECT_EQ(prediction[4][1], "        _  ");
  EXPECT_EQ(prediction[4][2], "      _    ");
  EXPECT_EQ(prediction[21][0], "Nutrient Allow Milk NP/User Entre Max NP");
  m.An_BW = 612;
  EXPECT_EQ((*buildMilkProteinPrediction(m))[5][1], "       0.00");
  // 0.4 shown without decimals rounds to 0.
  EXPECT_EQ(buildDuodenalFlows(m)[6][3], "          0");  // 0.4 g/d shows as 0
  m.An_Type = "Heifer";
  // Only a lactating cow gets a milk protein prediction table.
  EXPECT_FALSE(buildMilkProteinPrediction(m).has_value());
}

TEST(NasemReportTables, EnvironmentTables) {
  for (const char* fixture : kFixtures) {
    const NasemReportTables& t = runFixture(fixture).result.tables;
    const bool lactating = std::string(fixture) == "lactating_cow.txt";
    // The lactating cow adds six milk rows to the nine the other types share.
    EXPECT_EQ(t.waterManureMethaneTable.size(), lactating ? 15u : 9u) << fixture;
    EXPECT_EQ(t.excretionTable.size(), 22u) << fixture;
  }
  NasemResult m = resultWithFeeds("Lactating Cow", {"A"});
  m.Dt_CaIn = 50;
  m.An_Ca_Ret = 60;
  m.Man_Ca_out = -10;
  m.An_Ca_RetIn = 1.2;
  m.Abs_CaIn = 0;
  const ReportTable t = buildExcretion(m);
  // Retained per intake as headed; the faecal loss keeps its minus sign.
  EXPECT_EQ(t[8], (ReportRow{rt::PadR("Ca", 27), "     50.000", "     60.000", "    -10.000",
                             "      1.200"}));
  // Without milk the lactating rows still stand, showing 0.00.
  EXPECT_EQ(buildWaterManureMethane(m).size(), 15u);  // no milk: the rows stand, 0.00
  EXPECT_EQ(buildWaterManureMethane(m)[9][1], "       0.00");
}

TEST(NasemReportTables, IngredientMineralTables) {
  const NasemResult none = resultWithFeeds("Dry Cow", {});
  const ReportTable empty = buildIngredientMacroMinerals(none);
  // With no feeds the table keeps its seven frame rows, and the total shows 0.00.
  ASSERT_EQ(empty.size(), 7u);
  EXPECT_EQ(empty[5][1], "    0.00");
  NasemResult m = resultWithFeeds("Dry Cow", {"First", "Second", "A third feed of a very long name"});
  m.Tbl_Diet.num("Fd_CoIn") = {0.5, 0, 1};
  m.Dt_CoIn = 1.5;
  const ReportTable micro = buildIngredientMicroMinerals(m);
  ASSERT_EQ(micro.size(), 10u);
  EXPECT_EQ(micro[4][0], rt::PadR("First", 30));
  // The long feed name is cut to 30 characters.
  EXPECT_EQ(micro[6][0], "A third feed of a very long na");
  EXPECT_EQ(micro[4][1], "    0.50");
  // The total row shows Dt_CoIn, 1.5, which equals 0.5 + 0 + 1.
  EXPECT_EQ(micro[8][1], "    1.50");
  EXPECT_EQ(micro[1][1], "   Co   ");
}

TEST(NasemReportTables, MineralColumnsByTypeAndTheVitaminRequirement) {
  struct Case {
    const char* fixture;
    std::size_t cells;
  };
  // The column count falls by type: 13 for the lactating cow, 12 for dry cows and heifers, 11 for
  // the calf.
  for (const Case& c : {Case{"lactating_cow.txt", 13}, Case{"dry_cow.txt", 12},
                        Case{"heifer.txt", 12}, Case{"calf.txt", 11}}) {
    const NasemResult& r = runFixture(c.fixture).result;
    const ReportTable& t = r.tables.mineralsTable;
    ASSERT_EQ(t.size(), 27u) << c.fixture;
    for (const ReportRow& row : t) EXPECT_EQ(row.size(), c.cells) << c.fixture;
    // Values stay under their headings: the last cell is the growth part.
    EXPECT_EQ(t[3].back(), " Growth ") << c.fixture;
    EXPECT_EQ(t[12].back(), cells::number(r.Body_Na_Gr, 8, 2)) << c.fixture;  // Na
    EXPECT_EQ(t[7].back(), cells::number(r.Body_Ca_Gr, 8, 2)) << c.fixture;   // Ca
    EXPECT_EQ(t[24].back(), "     -  ") << c.fixture;                           // Se
    EXPECT_EQ(t[12][9], "     -  ") << c.fixture;  // Na has no urinary part
    const ReportTable& v = r.tables.vitaminsTable;
    ASSERT_EQ(v.size(), 17u);
    for (const ReportRow& row : v) EXPECT_EQ(row.size(), 6u);
    EXPECT_EQ(v[6][0], rt::PadR("A", 15));
    EXPECT_EQ(v[6][3], cells::number(r.An_VitA_Req, 11, 3));
    EXPECT_EQ(v[7][3], cells::number(r.An_VitD_Req, 11, 3));
    EXPECT_EQ(v[8][3], cells::number(r.An_VitE_Req, 11, 3));
  }
  const ReportTable& calf = tableOf("calf.txt", &NasemReportTables::mineralsTable);
  // In the calf's narrower table, the urine and growth parts are the last two columns.
  EXPECT_EQ(calf[3][9], " Urine  ");
  EXPECT_EQ(calf[3][10], " Growth ");

  NasemResult m = resultWithFeeds("Lactating Cow", {"A"});
  m.Dt_acCa = 0.35;
  m.Dt_CrIn = 0.125;
  NasemReportTables built;
  buildMineralsAndVitamins(m, built);
  const ReportTable& t = built.mineralsTable;
  // The Ca absorption coefficient 0.35 shows as 35.00 %.
  EXPECT_EQ(t[7][3], "   35.00");
  EXPECT_EQ(t[19][5], "   0.125");
  // The Cr row carries only its intake cell; every other cell is a dash.
  for (std::size_t c : {2u, 3u, 4u, 6u, 7u, 8u, 9u, 10u, 11u, 12u}) {
    EXPECT_EQ(t[19][c], "     -  ") << c;
  }
  // Fe's dash is centred in the cell, unlike the right-set dash used elsewhere.
  EXPECT_EQ(t[21][9], "   -    ");  // Fe: the centred dash
}

TEST(NasemReportTables, EveryRunStartsFromEmptyTables) {
  const NasemResult& cow = runFixture("lactating_cow.txt").result;
  NasemResult again = cow;
  // Rebuilding on a copy that already holds tables must give equal tables, not rows added to the
  // old ones; a default animal suffices for these two tables.
  buildReportTables(NasemAnimal{}, again);
  EXPECT_EQ(again.tables.dietIngredientsTable, cow.tables.dietIngredientsTable);
  EXPECT_EQ(again.tables.mineralsTable, cow.tables.mineralsTable);
  // A name the model reports is known, and an unknown name is rejected.
  EXPECT_TRUE(isReportName("An_NEIn"));
  EXPECT_FALSE(isReportName("An_NoSuchValue"));
}

}  // namespace
}  // namespace vexa::nasem
