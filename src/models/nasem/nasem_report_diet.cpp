// Report sections 1 to 3: the animal inputs and entered performance, the diet summary and the
// ingredient nutrient contributions.
#include "models/nasem/nasem_report.h"
#include "models/nasem/nasem_report_cells.h"
#include "models/nasem/nasem_report_names.h"
#include "platform/rt/strings.h"

namespace vexa::nasem {

namespace {

using namespace cells;

// The per-feed columns every ingredient table walks, in ration order.
struct FeedColumns {
  // rows is taken from the diet table, yet name and price come from the feed table. Index i is
  // used for both, so the two tables must list the feeds in the same ration order.
  explicit FeedColumns(const NasemResult& m)
      : name(m.Tbl_Feed.text("Fd_Name")),
        price(m.Tbl_Feed.num("Fd_Price")),
        afIn(m.Tbl_Diet.num("Fd_AFIn")),
        dmIn(m.Tbl_Diet.num("Fd_DMIn")),
        rows(m.Tbl_Diet.rows()) {}
  const std::vector<std::string>& name;
  const std::vector<double>& price;
  const std::vector<double>& afIn;
  const std::vector<double>& dmIn;
  std::size_t rows;
};

}  // namespace

// Uses widths of 30, 15 and 10. The text rows right-align their value, and the Yes/No rows leave
// the unit cell blank.
ReportTable buildAnimalInputs(const NasemAnimal& animal, const NasemResult& m) {
  const ReportValues v(m);
  constexpr int kItem = 30, kValue = 15, kUnit = 10;
  ItemTable t(kItem, kValue, kUnit, 2);
  auto textRow = [&](const char* item, const std::string& text, const char* unit) {
    return ReportRow{label(item, kItem), right(text, kValue), label(unit, kUnit)};
  };
  auto flagRow = [&](const char* item, bool yes) {
    return ReportRow{label(item, kItem), yesNo(yes, kValue), blank(kUnit)};
  };
  t.add(textRow("Animal Type", m.An_Type, ""));
  t.add(textRow("Animal Breed", m.An_Breed, ""));
  // The model counts the age in days; the animal definition and the report in months.
  t.add({{"Body Weight", v("An_BW"), "kg"},
         {"Meture Weight", v("An_BW_mature"), "kg"},
         {"Mature Empty BW", v("An_BW_mature_empty"), "kg"},
         {"Age", v("An_Age") / kDaysPerMonth, "monts"},
         {"Temperature", v("Env_Temp"), "deg C"}});
  // Every type except "Calf" gets the rows from condition score through distance. A calf gets only
  // the common rows above and the trips row below.
  if (m.An_Type != "Calf") {
    t.add({{"Condition Score", v("An_BCS"), "(1-5)"}});
    // The percentage as entered (a heifer's parity would otherwise read 200 %).
    t.add({label("Percent First Parity", kItem), number(animal.An_PctFirstParity, kValue, 2)});
    t.add({{"Days in Milk", v("An_LactDay"), "(0-100)"},
           {"Age At First Calving", animal.An_AgeFirstCalv, "month"},
           {"Days Pregnant", v("An_GestDay"), "days"}});
    // Any nonzero option value shows as "Yes".
    t.add(flagRow("In vitro NDF digest", m.Opt_DNDFIV != 0));
    t.add(flagRow("Feeding Monensin", m.Opt_Monensin != 0));
    t.add(flagRow("Grazing", m.Env_Grazing));
    t.add(textRow("Topography", m.Env_Topo, "Topography"));
    // The model holds the distance in metres.
    t.add({{"Distance (Pasture to Parlor)", v("Env_DistParlor") / 1000, "km"}});
  }
  // This row is added for every animal type, calves included.
  t.add({{"One-Way Trips to the Parlor", v("Env_TripsParlor"), "times/day"}});
  t.rule();
  return t.take();
}

// The milk block is shown only for the type "Lactating Cow"; every other type shows only the
// intake and gain lines. The fat and lactose yields are worked out as percent / 100 x milk, so 40
// kg of milk at 3.8 % fat gives 1.52 kg/d. The protein yield, by contrast, is the model's own
// Mlk_TP_Out.
ReportTable buildEnteredPerformance(const NasemResult& m) {
  const ReportValues v(m);
  ItemTable t(35, 8, 8, 2);
  if (m.An_Type == "Lactating Cow") {
    const double milk = v("Mlk_Prod");
    t.add({{"Milk Production", milk, "kg"},
           {"  Milk Fat", v("Mlk_Fat_pct"), "%"},
           {"  Milk True Protein", v("Mlk_TP_pct"), "%"},
           {"  Milk Lactose", v("Mlk_Lact_pct"), "%"},
           {"  Milk Fat", v("Mlk_Fat_pct") / 100 * milk, "kg/d"},
           {"  Milk True Protein", v("Mlk_TP_Out"), "kg/d"},
           {"  Milk Lactose", v("Mlk_Lact_pct") / 100 * milk, "kg/d"},
           {"Milk True Protein RHA", v("An_305RHA_MlkTP"), "kg/305 d"},
           {"Milk Energy/Protein Corrected (ECM)", v("Mlk_ECM"), "kg/d"}});
  }
  t.add({{"Intake (DMI)", v("An_DMIn"), "kg/d"},
         {"Frame Gain", v("An_FrameGain"), "kg/d"},
         {"Body Reseve Gain", v("An_ReserveGain"), "kg/d"},
         {"Gravid Uterin Gain", v("An_GrUterGain"), "kg/d"},
         {"Total Body Gain", v("An_BWGain"), "kg/d"}});
  t.rule();
  return t.take();
}

ReportTable buildDietNutrients(const NasemResult& m) {
  const ReportValues v(m);
  constexpr int kLabel = 20, kValue = 11;
  const FeedColumns feeds(m);
  double costPerDay = 0;
  // The daily cost is the sum over feeds of as-fed intake x price. The cost per ton divides it by
  // the diet's as-fed intake and scales by 1000, and it falls to 0 when that intake is 0. For
  // example, a cost of 6.00 per day on 30 kg/d as fed gives 200 per ton.
  for (std::size_t i = 0; i < feeds.rows; ++i) costPerDay += feeds.afIn[i] * feeds.price[i];
  const double costPerTon = ratioOf(costPerDay, v("Dt_AFIn")) * 1000;
  // The costs are in the money of the prices; a longer name of it takes the short ton sign.
  const std::string& money = m.Fd_Currency;
  std::string perTon = "Cost, " + money + "/ton As Feed";
  // With a three-letter currency, "Cost, USD/ton As Feed" is 21 characters, one over kLabel, so it
  // becomes "Cost, USD/t As Feed" (19). A label that is still too long is cut to 20 characters by
  // label().
  if (rt::Len(perTon) > kLabel) perTon = "Cost, " + money + "/t As Feed";
  const std::string perDay = "Cost, " + money + "/Day";

  struct Line {
    const char* label;
    double value;
  };
  // Every value in this list is printed with 3 decimals, the cost lines included.
  const Line lines[] = {
      {"Dry Matter, %", v("Dt_DM")},
      {"Forage, % DM", v("Dt_For")},
      {"CP, % DM", v("An_CP")},
      {"ME, Mcal/kg", v("An_ME")},
      {"MP, % DM", v("An_MP")},
      {"NEL, Mcal/kg", v("An_NE")},
      {"RDP, % DM", v("An_RDP")},
      {"RUP, base, % DM", v("An_RUP_base")},
      {"Dig. RUP, % DM", v("An_idRUP") * 100},  // the model holds a fraction
      {"ADF, % DM", v("An_ADF")},
      {"NDF, % DM", v("An_NDF")},
      {"ADF/NDF Ratio", v("Dt_ADF_NDF")},
      {"Forage NDF, % DM", v("Dt_ForNDF")},
      {"Starch, % DM", v("An_St")},
      {"WSC, % DM", v("Dt_WSC")},
      {"Ash, % DM", v("An_Ash")},
      {"Fatty Acites, % DM", v("An_FA")},
      {"Ca, % DM", v("Dt_Ca")},
      {"P, % DM", v("Dt_P")},
      {"Mg, % DM", v("Dt_Mg")},
      {"K, % DM", v("Dt_K")},
      {"Na, % DM", v("Dt_Na")},
      {"Cl, % DM", v("Dt_Cl")},
      {"S, % DM", v("Dt_S")},
      {"DCAD, meq/kg", v("Dt_DCAD")},
      {perTon.c_str(), costPerTon},
      {perDay.c_str(), costPerDay},
  };
  ReportTable t;
  t.push_back(separator({kLabel, kValue}));
  t.push_back({label("Nutrient", kLabel), right("Content", kValue)});
  t.push_back(separator({kLabel, kValue}));
  for (const Line& l : lines) t.push_back({label(l.label, kLabel), number(l.value, kValue, 3)});
  // The closing rule is a single joined cell, whereas the rules above the data are two cells.
  t.push_back(separatorCell({kLabel, kValue}));
  return t;
}

// The percent columns are each feed's share of Dt_AFIn and Dt_DMIn, and a share is 0 when the
// matching total is 0. The Total row sums the unrounded column values. Its percent cells therefore
// come to 100 only when the feeds' intakes add up to the diet totals.
ReportTable buildDietIngredients(const NasemResult& m) {
  const ReportValues v(m);
  constexpr int kName = 35, kValue = 11;
  const FeedColumns feeds(m);
  const double dtAFIn = v("Dt_AFIn"), dtDMIn = v("Dt_DMIn");
  ReportTable t;
  t.push_back(separator(kName, 4, kValue));
  t.push_back({label("Ingredients", kName), centred("AFed, kg/d", kValue),
               centred("% As Fed", kValue), centred("DM Kg/d", kValue),
               centred("% of DM", kValue)});
  t.push_back(separator(kName, 4, kValue));
  double totals[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < feeds.rows; ++i) {
    const double values[4] = {feeds.afIn[i], percentOf(feeds.afIn[i], dtAFIn), feeds.dmIn[i],
                              percentOf(feeds.dmIn[i], dtDMIn)};
    ReportRow row{label(feeds.name[i], kName)};
    for (int c = 0; c < 4; ++c) {
      row.push_back(number(values[c], kValue, 3));
      totals[c] += values[c];
    }
    t.push_back(std::move(row));
  }
  t.push_back(separator(kName, 4, kValue));
  // Here "Total" is centred in its cell; the ingredient nutrient table below left-aligns it.
  ReportRow total{centred("Total", kName)};
  for (double x : totals) total.push_back(number(x, kValue, 3));
  t.push_back(std::move(total));
  t.push_back(separator(kName, 4, kValue));
  return t;
}

// Shows ten columns per feed. Cost is as-fed intake x price, and RDP is not read from the model
// but derived as CP minus RUP, so a feed with 1.2 kg/d CP and 0.4 kg/d RUP shows 0.8 kg/d RDP.
ReportTable buildIngredientNutrients(const NasemResult& m) {
  constexpr int kName = 30, kValue = 8, kColumns = 10;
  const FeedColumns feeds(m);
  const NasemTable& diet = m.Tbl_Diet;
  const auto& dmInp = diet.num("Fd_DMInp");
  const auto& deIn = diet.num("Fd_DEIn_base");
  const auto& cpIn = diet.num("Fd_CPIn");
  const auto& rupIn = diet.num("Fd_RUPIn");
  const auto& idRupIn = diet.num("Fd_idRUPIn");
  const auto& ndfIn = diet.num("Fd_NDFIn");
  const auto& stIn = diet.num("Fd_StIn");
  const auto& faIn = diet.num("Fd_FAIn");

  ReportTable t;
  t.push_back(separator(kName, kColumns, kValue));
  ReportRow captionRow{blank(kName)};
  for (const char* h : {"Cost", "% of", "Base DE", "CP", "RDP", "RUP", "dRup", "NDF", "Starch",
                        "FAscites"}) {
    captionRow.push_back(centred(h, kValue));
  }
  t.push_back(std::move(captionRow));
  ReportRow unitRow{centred("Ingredient", kName), centred("$/Day", kValue), centred("DM", kValue),
                     centred("Mcal/Day", kValue)};
  // The seven kg/d units sit under the CP, RDP, RUP, dRup, NDF, Starch and FA columns.
  for (int c = 0; c < 7; ++c) unitRow.push_back(centred("kg/d", kValue));
  t.push_back(std::move(unitRow));
  t.push_back(separator(kName, kColumns, kValue));

  double totals[kColumns] = {};
  // Cost and base DE show 3 decimals per feed, every other column 2.
  const int decimals[kColumns] = {3, 2, 3, 2, 2, 2, 2, 2, 2, 2};
  for (std::size_t i = 0; i < feeds.rows; ++i) {
    const double values[kColumns] = {feeds.afIn[i] * feeds.price[i], dmInp[i], deIn[i], cpIn[i],
                                     cpIn[i] - rupIn[i], rupIn[i], idRupIn[i], ndfIn[i], stIn[i],
                                     faIn[i]};
    ReportRow row{label(feeds.name[i], kName)};
    for (int c = 0; c < kColumns; ++c) {
      row.push_back(number(values[c], kValue, decimals[c]));
      totals[c] += values[c];
    }
    t.push_back(std::move(row));
  }
  t.push_back(separator(kName, kColumns, kValue));
  ReportRow total{label("Total", kName)};
  // The totals all use 2 decimals, even for the cost and base DE columns, which show 3 decimals
  // per feed.
  for (double x : totals) total.push_back(number(x, kValue, 2));
  t.push_back(std::move(total));
  t.push_back(separator(kName, kColumns, kValue));
  return t;
}

}  // namespace vexa::nasem
