// A lactating cow on ten feeds of the NASEM 2021 feed library (data/lactating_cow.txt): the
// whole model runs, every value is finite, the diet totals are the sums over the feeds, and
// every model variable matches the golden file golden/lactating_cow.txt (checked by hand for
// plausibility when it was made).
//
// To regenerate the golden file after an intended change of the model, run
//   VEXA_UPDATE_GOLDEN=1 build/tests/test_models_nasem --gtest_filter='NasemLactatingCow*'
// and read the diff of tests/models/nasem/golden/ before committing it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>

#include "models/nasem/nasem_model.h"
#include "nasem_fixture.h"
#include "support/test_support.h"

namespace vexa::nasem {
namespace {

namespace fs = std::filesystem;

// The static local is built on the first call and then shared, so the whole model runs once for
// all the lactating-cow tests in this file, and each of them reads the same result.
const NasemRun& cowRun() {
  static const NasemRun run = runNasem(test::loadRation("lactating_cow.txt"));
  return run;
}

// The 0.0 start value makes std::accumulate sum in double rather than int; an empty column gives
// 0.
double columnSum(const NasemTable& t, const char* column) {
  const auto& v = t.num(column);
  return std::accumulate(v.begin(), v.end(), 0.0);
}

TEST(NasemLactatingCow, RunsWithEveryValueFinite) {
  const NasemRun& run = cowRun();
  // gtest builds the streamed message only when the assertion fails, so error is read only for a
  // run that did not succeed.
  ASSERT_TRUE(run.ok()) << run.error->variable << " " << run.error->message;
  EXPECT_EQ(run.result.Tbl_Feed.rows(), 10u);
  EXPECT_TRUE(run.result.notes.empty());
  // An empty optional means the scan found no NaN or infinity among the result's values.
  EXPECT_FALSE(firstNonFinite(run.result, "check").has_value());
}

TEST(NasemLactatingCow, DietTotalsAreTheSumsOverTheFeeds) {
  const NasemResult& r = cowRun().result;
  const NasemTable& d = r.Tbl_Diet;
  // The feeds' dry-matter shares are percentages, so over the ten feeds they add to 100.
  EXPECT_NEAR(columnSum(d, "Fd_DMInp"), 100, 1e-9);
  EXPECT_NEAR(r.Dt_DMInSum, r.Dt_DMIn, 1e-9);
  const std::pair<double, const char*> totals[] = {
      {r.Dt_NDFIn, "Fd_NDFIn"}, {r.Dt_CPIn, "Fd_CPIn"},   {r.Dt_StIn, "Fd_StIn"},
      {r.Dt_FAIn, "Fd_FAIn"},   {r.Dt_AshIn, "Fd_AshIn"}, {r.Dt_GEIn, "Fd_GEIn"},
      {r.Dt_CaIn, "Fd_CaIn"},   {r.Dt_PIn, "Fd_PIn"},     {r.Dt_ZnIn, "Fd_ZnIn"},
      {r.Dt_RUPIn, "Fd_RUPIn"}, {r.Dt_AFIn, "Fd_AFIn"},   {r.Dt_VitEIn, "Fd_VitEIn"}};
  for (const auto& [total, column] : totals) {
    // The tolerance scales with the total but is never below 1e-9. For example, a total of 5000
    // allows 5e-6.
    EXPECT_NEAR(total, columnSum(d, column), 1e-9 * std::max(1.0, std::abs(total))) << column;
  }
  EXPECT_NEAR(r.Dt_DEIn_base_ClfDry, columnSum(d, "Fd_DEIn_base"), 1e-9);
  // Without infusions the animal's supply is the diet's.
  EXPECT_EQ(r.An_RUPIn, r.Dt_RUPIn);
  EXPECT_NEAR(r.An_idRUPIn, columnSum(d, "Fd_idRUPIn"), 1e-12);
  EXPECT_EQ(r.An_DigNDFIn, r.Dt_DigNDFIn);
  EXPECT_NEAR(r.An_DEIn, r.Dt_DEIn, 1e-12);
  EXPECT_EQ(r.An_GEIn, r.Dt_GEIn);
  // The MP supply is the sum of its parts.
  EXPECT_NEAR(r.An_MPIn, r.An_idRUPIn + r.Du_idMiTP + r.InfArt_TPIn, 1e-12);
}

// Each animal starts from the lactating-cow fixture and overrides only what differs. The calf also
// swaps in three feeds, so its shares and prices must have three entries to match.
TEST(NasemOtherAnimals, CalfAndDryCowRunWithEveryValueFinite) {
  const auto& lib = test::nasemFeedLibrary();
  NasemInput calf = test::loadRation("lactating_cow.txt");
  calf.animal.An_Type = "Calf";
  calf.animal.An_BW = 65;
  calf.animal.An_Age = 35;
  calf.animal.Trg_MilkProd = 0;
  calf.Fd_LibRows = {lib.byName.at("Milk replacer 20 CP 20 fat"),
                     lib.byName.at("Calf starter 18CP high starch (Fed to calves only)"),
                     lib.byName.at("Cool season grass hay, mid-mtr")};
  calf.Dt_FdShare = {60, 35, 5};
  calf.Fd_Price = {2, 0.5, 0.1};
  calf.Trg_DMIn = 1.4;
  NasemInput heifer = test::loadRation("lactating_cow.txt");
  heifer.animal.An_Type = "Heifer";
  heifer.animal.An_BW = 400;
  heifer.animal.An_Age = 450;
  heifer.animal.An_GestDay = 100;
  heifer.animal.An_LactDay = 0;
  heifer.animal.Trg_MilkProd = 0;
  heifer.animal.Trg_FrmGain = 0.8;
  heifer.Trg_DMIn = 9;
  NasemInput dry = test::loadRation("lactating_cow.txt");
  dry.animal.An_Type = "Dry Cow";
  dry.animal.An_GestDay = 270;
  dry.animal.An_LactDay = 0;
  dry.animal.Trg_MilkProd = 0;
  dry.Trg_DMIn = 12;
  // Pointers avoid copying the three inputs. An ASSERT inside the loop ends the whole test at the
  // first animal that fails, and later animals are not run.
  for (const NasemInput* in : {&calf, &dry, &heifer}) {
    const NasemRun run = runNasem(*in);
    ASSERT_TRUE(run.ok()) << in->animal.An_Type << ": " << run.error->variable << " "
                          << run.error->message;
    EXPECT_FALSE(firstNonFinite(run.result, "check").has_value());
    // Only a lactating cow has nutrient-allowable milk and a milk allowance table.
    EXPECT_EQ(run.result.Mlk_Prod, 0) << in->animal.An_Type;
    EXPECT_EQ(run.result.Trg_NEmilkOut, 0) << in->animal.An_Type;
    EXPECT_FALSE(run.result.tables.allowableMilkTable.has_value()) << in->animal.An_Type;
    // Maintenance and body use keep the ME use above 0 even with no milk.
    EXPECT_GT(run.result.An_MEuse, 0) << in->animal.An_Type;
  }
}

TEST(NasemLactatingCow, EnergyAndProteinAccountsAddUp) {
  const NasemResult& r = cowRun().result;
  // ME is digestible energy less urinary and methane energy.
  EXPECT_NEAR(r.An_MEIn, r.An_DEIn - r.Ur_DEout - r.An_GasEOut, 1e-12);
  EXPECT_NEAR(r.An_MEuse, r.An_MEmUse + r.Body_MEuse + r.Gest_MEuse + r.Trg_MEmilkUse, 1e-12);
  EXPECT_NEAR(r.An_MEBal, r.An_MEIn - r.An_MEuse, 1e-12);
  // The model's NE_L balance is its ME balance times 0.66.
  EXPECT_NEAR(r.An_NELBal, r.An_MEBal * 0.66, 1e-12);
  EXPECT_NEAR(r.An_MPBal_User_g, r.An_MPIn_g - r.An_MPuse_User_g, 1e-9);
  EXPECT_NEAR(r.An_MPBal_NA_g, r.An_MPIn_g - r.An_MPuse_NA_g, 1e-9);
  EXPECT_NEAR(r.Man_N_out, r.An_NIn_g - r.An_N_Ret, 1e-9);
  EXPECT_NEAR(r.An_Ca_Bal, r.Abs_CaIn - r.An_Ca_Req, 1e-9);
  // The milk-protein prediction is the sum of its terms.
  double terms = r.MlkNP_Int + (r.An_BW - 612) * r.MlkNP_kBW + r.Mlk_NP_DENonP + r.Mlk_NP_DigNDF +
                 r.Mlk_NP_AbsEAA + r.Abs_neAA_g * r.MlkNP_kNEAA + r.Mlk_NP_AbsOthAA;
  // The ten essential amino acids each add their own term to the prediction.
  for (double v : {r.Mlk_NP_AbsArg, r.Mlk_NP_AbsHis, r.Mlk_NP_AbsIle, r.Mlk_NP_AbsLeu,
                   r.Mlk_NP_AbsLys, r.Mlk_NP_AbsMet, r.Mlk_NP_AbsPhe, r.Mlk_NP_AbsThr,
                   r.Mlk_NP_AbsTrp, r.Mlk_NP_AbsVal}) {
    terms += v;
  }
  EXPECT_NEAR(r.Mlk_NP_NA_g, terms, 1e-9);
}

TEST(NasemLactatingCow, MilkAllowanceTable) {
  const NasemResult& r = cowRun().result;
  using Row = ReportRow;
  // The rule widths, 37 and 9 underscores, are the widths of the item column and the value column.
  const std::string itemRule(37, '_'), columnRule(9, '_');
  // resize pads a short item name with spaces to 37 characters and would cut a longer one. The
  // unit is padded to 8.
  auto data = [](std::string item, const char* value) {
    item.resize(37, ' ');
    return Row{item, value, "kg/d    "};
  };
  // With "%8.2f", 37.93 becomes "   37.93": right-aligned in 8 characters with two decimals.
  auto text = [](double v) {
    char b[16];
    std::snprintf(b, sizeof b, "%8.2f", v);
    return std::string(b);
  };
  const std::vector<Row> expected{
      {itemRule, columnRule, columnRule},
      {"Item" + std::string(33, ' '), " Value  ", "Unit    "},
      {itemRule, columnRule, columnRule},
      data("Milk, NEL Allowable", text(r.Mlk_Prod_NEalow).c_str()),
      data("Milk, MP Allowable", text(r.Mlk_Prod_MPalow).c_str()),
      data("Milk Production, Nutrient Predicted", text(r.Mlk_Prod_Pred).c_str()),
      data("Milk True Protein, Nutrient Predicted", text(r.Mlk_NP_NA_g / 1000).c_str()),
      data("Milk Fat, Nutrient Predicted", text(r.Mlk_Fat_Pred_g / 1000).c_str()),
      {itemRule, columnRule, columnRule}};
  // This ASSERT guards the dereference on the next line.
  ASSERT_TRUE(r.tables.allowableMilkTable.has_value());
  const ReportTable& table = *r.tables.allowableMilkTable;
  EXPECT_EQ(table, expected);
  // The predicted values of this cow, checked by hand for plausibility.
  EXPECT_EQ(table[5][1], "   37.93");
  EXPECT_EQ(table[6][1], "    1.16");
  EXPECT_EQ(table[7][1], "    1.36");
}

TEST(NasemLactatingCow, MatchesTheGoldenFile) {
  const NasemResult& r = cowRun().result;
  std::ostringstream out;
  // Twelve significant digits keep the written values well within the 1e-9 relative tolerance used
  // when they are read back.
  out.precision(12);
  forEachVariable(r, [&](std::string_view name, double value) {
    out << name << " " << value << "\n";
  });
  const fs::path golden = fs::path(VEXA_SOURCE_DIR) / "tests/models/nasem/golden/lactating_cow.txt";
  // Only the first character is checked: "1" or "10" rewrite the file, while unset or "0" do not.
  // After a rewrite the comparison below reads back what was just written.
  if (const char* update = std::getenv("VEXA_UPDATE_GOLDEN"); update && *update == '1') {
    vexa::test::writeFile(golden, out.str());
  }
  std::ifstream in(golden);
  ASSERT_TRUE(in) << golden;
  std::map<std::string, double> expected;
  std::string name;
  double value = 0;
  while (in >> name >> value) expected[name] = value;
  std::size_t compared = 0;
  forEachVariable(r, [&](std::string_view n, double v) {
    const auto it = expected.find(std::string(n));
    // A missing name adds a failure without stopping, so every absent variable is reported.
    if (it == expected.end()) {
      ADD_FAILURE() << n << " is not in the golden file";
      return;
    }
    EXPECT_NEAR(v, it->second, 1e-9 * std::max(1.0, std::abs(it->second))) << n;
    ++compared;
  });
  // Comparing the count with the map's size catches names in the golden file that the model no
  // longer gives.
  EXPECT_EQ(compared, expected.size());
}

}  // namespace
}  // namespace vexa::nasem
