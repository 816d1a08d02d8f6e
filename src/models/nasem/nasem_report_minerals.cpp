// Report sections 7 to 9: mineral and vitamin supply and requirements, the environmental
// impact and the minerals each ingredient supplies.
#include <array>

#include "models/nasem/nasem_report.h"
#include "models/nasem/nasem_report_cells.h"
#include "models/nasem/nasem_report_names.h"

namespace vexa::nasem {

namespace {

using namespace cells;

std::string named(const char* pattern, const char* element) {
  std::string s(pattern);
  s.replace(s.find("{X}"), 3, element);
  return s;
}

// The 13 columns of the mineral table before those that do not apply to the animal are
// dropped (0-based positions of "Preg" and "Milk").
constexpr int kMineralWidth = 8, kMineralColumns = 13, kPregColumn = 10, kMilkColumn = 11;

ReportRow mineralRow(const ReportValues& v, const char* element) {
  const std::string dash = right("-  ", kMineralWidth);
  auto n = [&](const char* pattern) { return number(v(named(pattern, element)), kMineralWidth, 2); };
  const std::string_view e = element;
  ReportRow row{label(element, kMineralWidth)};
  if (e == "Cr") {  // concentration and supply only
    row.push_back(n("Dt_{X}"));
    row.insert(row.end(), 3, dash);
    row.push_back(number(v("Dt_CrIn"), kMineralWidth, 3));
    row.insert(row.end(), 7, dash);
    return row;
  }
  if (e == "S" || e == "I" || e == "Se") {  // required against the diet, no absorption
    row.insert(row.end(), {n("Dt_{X}"), n("Dt_{X}ReqDens"), dash, n("An_{X}Req"), n("Dt_{X}In"),
                           dash, n("An_{X}Bal")});
    row.insert(row.end(), 5, dash);
    return row;
  }
  row.insert(row.end(), {n("Dt_{X}"), n("Dt_{X}ReqDens"),
                         number(v(named("Dt_ac{X}", element)) * 100, kMineralWidth, 2),
                         n("An_{X}Req"), n("Dt_{X}In"), n("Dt_abs{X}In"), n("An_{X}Bal")});
  if (e == "Co") {
    row.insert(row.end(), 5, dash);
    return row;
  }
  row.push_back(n("An_{X}Req_Fe"));
  if (e == "P" || e == "Mg" || e == "K") {
    row.push_back(n("An_{X}Req_Ur"));
  } else {
    row.push_back(e == "Fe" ? centred("-", kMineralWidth) : dash);
  }
  row.insert(row.end(), {n("An_{X}Req_Gest"), n("An_{X}Req_Mlk"), n("An_{X}Req_Gr")});
  return row;
}

ReportRow headingRow(const std::array<const char*, kMineralColumns>& texts) {
  ReportRow row;
  for (int c = 0; c < kMineralColumns; ++c) {
    const std::string_view text = texts[c];
    if (text.empty()) {
      row.push_back(blank(kMineralWidth));
    } else if (c == 0) {
      row.push_back(label(text, kMineralWidth));
    } else {
      row.push_back(centred(text, kMineralWidth));
    }
  }
  return row;
}

ReportTable mineralTable(const NasemResult& m) {
  const ReportValues v(m);
  ReportTable t;
  const ReportRow rule = separator(kMineralWidth, kMineralColumns - 1, kMineralWidth);
  t.push_back(rule);
  t.push_back(headingRow({"", "", "", "", "Absorb", "Diet", "Absorb", "Diff", "", "", "", "", ""}));
  t.push_back(headingRow(
      {"", "Diet", "Req", "", "Req", "Supplay", "Supplay", "TAS-", "Metab", "", "", "", ""}));
  t.push_back(headingRow({"Item", "Density", "Density", "AC", "(TAR)", "(TDS)", "(TAS)", "TAR",
                          "Feacal", "Urine", "Preg", "Milk", "Growth"}));
  t.push_back(rule);
  t.push_back(headingRow({"Macro", "% DM", "% DM", "g/100 g", "g/d", "g/d", "g/d", "g/d", "g/d",
                          "g/d", "g/d", "g/d", "g/d"}));
  t.push_back(rule);
  for (const char* e : {"Ca", "P", "Mg", "Cl", "K", "Na", "S"}) t.push_back(mineralRow(v, e));
  t.push_back(rule);
  t.push_back(headingRow({"Micro", "", "", "", "", "", "", "", "Maint", "", "", "", ""}));
  t.push_back(headingRow({"(a)", "mg/kg", "mg/kg", "g/100 g", "mg/d", "mg/d", "mg/d", "mg/d",
                          "mg/d", "", "mg/d", "mg/d", "mg/d"}));
  t.push_back(rule);
  for (const char* e : {"Co", "Cr", "Cu", "Fe", "I", "Mn", "Se", "Zn"}) {
    t.push_back(mineralRow(v, e));
  }
  t.push_back(rule);

  // A calf has neither pregnancy nor milk, a heifer or a dry cow no milk: their columns go
  // from every row, the cells after them moving left.
  std::vector<int> dropped;
  if (m.An_Type == "Calf") {
    dropped = {kMilkColumn, kPregColumn};
  } else if (m.An_Type == "Heifer" || m.An_Type == "Dry Cow") {
    dropped = {kMilkColumn};
  }
  for (ReportRow& row : t) {
    for (int c : dropped) row.erase(row.begin() + c);
  }
  return t;
}

ReportTable vitaminTable(const NasemResult& m) {
  const ReportValues v(m);
  constexpr int kItem = 15, kValue = 11;
  const ReportRow rule = separator(kItem, 5, kValue);
  const std::string dash = centred("-", kValue);
  auto c = [&](const char* text) { return centred(text, kValue); };
  ReportTable t;
  t.push_back(rule);
  t.push_back({blank(kItem), c("Diet"), c("Required"), blank(kValue), blank(kValue), c("Supply")});
  t.push_back({label("Item", kItem), c("Density"), c("Density"), c("Required"), c("Diet Supply"),
               c("Required")});
  t.push_back(rule);
  t.push_back({label("Fat Sol. Vit.", kItem), c("IU/kg"), c("IU/kg"), c("IU/d"), c("IU/d"),
               c("IU/d")});
  t.push_back(rule);
  // Rows 7 to 9; column 4 holds the requirement, which the requirement rows read back.
  for (const char* x : {"A", "D", "E"}) {
    auto n = [&](const char* pattern) { return number(v(named(pattern, x)), kValue, 3); };
    t.push_back({label(x, kItem), n("Dt_Vit{X}"), n("Dt_Vit{X}ReqDens"), n("An_Vit{X}Req"),
                 n("Dt_Vit{X}In"), n("An_Vit{X}Bal")});
  }
  t.push_back(rule);
  t.push_back({label("Other Vitamins", kItem), c("mg/kg"), c("mg/kg"), c("mg/d"), c("mg/d"),
               c("mg/d")});
  t.push_back(rule);
  for (const char* x : {"Biotin", "B_Carotene", "Choline", "Niacin"}) {
    t.push_back({label(x, kItem), number(v(named("Dt_{X}", x)), kValue, 3), dash, dash,
                 number(v(named("Dt_{X}In", x)), kValue, 3), dash});
  }
  t.push_back(rule);
  return t;
}

ReportTable ingredientMinerals(const NasemResult& m, const std::array<const char*, 7>& elements,
                               const char* unit) {
  const ReportValues v(m);
  constexpr int kName = 30, kValue = 8;
  const ReportRow rule = separator(kName, 7, kValue);
  ReportTable t;
  t.push_back(rule);
  ReportRow symbols{blank(kName)}, units{label("Ingredients", kName)};
  for (const char* e : elements) {
    symbols.push_back(centred(e, kValue));
    units.push_back(centred(unit, kValue));
  }
  t.push_back(std::move(symbols));
  t.push_back(std::move(units));
  t.push_back(rule);
  const auto& names = m.Tbl_Feed.text("Fd_Name");
  std::vector<const std::vector<double>*> intakes;
  for (const char* e : elements) intakes.push_back(&m.Tbl_Diet.num(named("Fd_{X}In", e)));
  for (std::size_t i = 0; i < m.Tbl_Diet.rows(); ++i) {
    ReportRow row{label(names[i], kName)};
    for (const auto* column : intakes) row.push_back(number((*column)[i], kValue, 2));
    t.push_back(std::move(row));
  }
  t.push_back(rule);
  // The model's diet totals, not sums of the rounded cells above.
  ReportRow total{label("Total", kName)};
  for (const char* e : elements) total.push_back(number(v(named("Dt_{X}In", e)), kValue, 2));
  t.push_back(std::move(total));
  t.push_back(rule);
  return t;
}

}  // namespace

void buildMineralsAndVitamins(const NasemResult& m, NasemReportTables& tables) {
  tables.mineralsTable = mineralTable(m);
  tables.vitaminsTable = vitaminTable(m);
}

ReportTable buildWaterManureMethane(const NasemResult& m) {
  const ReportValues v(m);
  constexpr int kItem = 26, kValue = 11, kUnit = 13;
  ItemTable t(kItem, kValue, kUnit, 2);
  t.add({{"Water Intake", v("An_WaIn"), "kg/d"}});
  // A calf has no wet-manure output at all: the cell stays blank rather than read 0.
  t.add(m.Man_out_none
            ? ReportRow{label("Wet Manure OutPut", kItem), blank(kValue), label("kg/d", kUnit)}
            : t.line({"Wet Manure OutPut", v("Man_WetOut"), "kg/d"}));
  t.add({{"Manure Volatile Solids", v("Man_VolSld"), "kg/d"},
         {"Enteric Methane Production", v("Env_CH4g"), "g/d"},
         {"Enteric Methane Production", v("Env_CH4L"), "L/d"}});
  t.rule();
  if (m.An_Type == "Lactating Cow") {
    t.add({{"Water Intake", v("An_WaIn_Mlk"), "L H2O/kg Milk"},
           {"Manure Water", v("Man_Wa_Mlk"), "L H2O/kg Milk"},
           {"Manure Volatile solids", v("Man_VolSld_Mlk"), "kg/kg Milk"},
           {"Enteric Metane production", v("Env_CH4g_Mlk"), "g CH4/kg Milk"},
           {"Enteric Metane production", v("Env_CH4L_Mlk"), "L CH4/kg Milk"}});
    t.rule();
  }
  return t.take();
}

ReportTable buildExcretion(const NasemResult& m) {
  const ReportValues v(m);
  constexpr int kItem = 27, kValue = 11;
  const ReportRow rule = separator(kItem, 4, kValue);
  auto c = [&](const char* text) { return centred(text, kValue); };
  const std::string b = blank(kValue);
  auto row = [&](const char* item, const char* intake, const char* element) {
    auto n = [&](const char* pattern) { return number(v(named(pattern, element)), kValue, 3); };
    return ReportRow{label(item, kItem), number(v(intake), kValue, 3), n("An_{X}Retn"),
                     n("An_{X}FeUr"), n("An_{X}Retn_In")};
  };
  ReportTable t;
  t.push_back(rule);
  t.push_back({blank(kItem), b, c("Retained in"), b, b});
  t.push_back({blank(kItem), b, c("Milk, Grow."), c("Fecal &"), c("Retained")});
  t.push_back({label("Item", kItem), c("Inatake"), c("& Conceptus"), c("Urinary"), c("/Intake")});
  t.push_back(rule);
  t.push_back({label("Nitrogen and Macro-minerals", kItem), c("g/d"), c("g/d"), c("g/d"),
               c("g/g")});
  t.push_back(rule);
  t.push_back(row("Nitrogen", "An_NIn", "N"));
  for (const char* e : {"Ca", "P", "Mg", "Cl", "K", "Na"}) {
    t.push_back(row(e, named("Dt_{X}In", e).c_str(), e));
  }
  t.push_back(rule);
  t.push_back({label("Micro-minerals", kItem), c("mg/d"), c("mg/d"), c("mg/d"), c("mg/mg")});
  t.push_back(rule);
  for (const char* e : {"Cu", "Fe", "Mn", "Zn"}) {
    t.push_back(row(e, named("Dt_{X}In", e).c_str(), e));
  }
  t.push_back(rule);
  return t;
}

ReportTable buildIngredientMacroMinerals(const NasemResult& m) {
  return ingredientMinerals(m, {"Ca", "P", "Mg", "Cl", "K", "Na", "S"}, "g/d");
}

ReportTable buildIngredientMicroMinerals(const NasemResult& m) {
  return ingredientMinerals(m, {"Co", "Cu", "I", "Fe", "Mn", "Se", "Zn"}, "mg/d");
}

}  // namespace vexa::nasem
