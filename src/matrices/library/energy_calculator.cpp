#include "matrices/library/energy_calculator.h"

#include <array>
#include <cmath>

#include "common/number_cells.h"
#include "common/number_text.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::matrices::library {

namespace {

constexpr int kDecimals = 4;
constexpr int kWidth = 11;

bool isEmpty(const NutrientValue& row) { return rt::AllTrim(row.value).empty(); }
double number(const NutrientValue& row) { return rt::Val(rt::AllTrim(row.value)); }
// A value too wide for 4 decimals is written with fewer; one whose whole part alone does not
// fit is not written (the row keeps what it held).
void write(NutrientValue& row, double v) {
  const std::string text = fixedNumberText(roundDecimals(v, kDecimals), kWidth, kDecimals);
  if (text.find('*') == std::string::npos) row.value = text;
}

// The last row of each short name; nullptr when the list has none.
NutrientValue* findRow(std::vector<NutrientValue>& rows, std::string_view name) {
  NutrientValue* found = nullptr;
  for (NutrientValue& r : rows) {
    if (rt::AllTrim(r.abrre) == name) found = &r;
  }
  return found;
}

double valueOf(NutrientValue* row) { return row ? number(*row) : 0.0; }
bool emptyRow(NutrientValue* row) { return row && isEmpty(*row); }
bool filledRow(NutrientValue* row) { return row && !isEmpty(*row); }

}  // namespace

double digestibleProtein(double cp) { return 0.9 * cp - 3; }

void calculateEnergyValues(std::vector<NutrientValue>& rows, std::string_view group) {
  NutrientValue* cpRow = findRow(rows, "CP");
  NutrientValue* eeRow = findRow(rows, "EE");
  NutrientValue* cfRow = findRow(rows, "CF");
  NutrientValue* ashRow = findRow(rows, "ASH");
  NutrientValue* adfRow = findRow(rows, "ADF");
  NutrientValue* ndfRow = findRow(rows, "NDF");
  NutrientValue* dcpRow = findRow(rows, "DCP");
  NutrientValue* tdnRow = findRow(rows, "TDN");
  NutrientValue* deRow = findRow(rows, "DE");
  NutrientValue* meRow = findRow(rows, "ME_RU");
  NutrientValue* nemRow = findRow(rows, "NE_M");
  NutrientValue* negRow = findRow(rows, "NE_G");
  NutrientValue* nelRow = findRow(rows, "NE_L");
  NutrientValue* nfcRow = findRow(rows, "NFC");
  // Every composition value is % of DM; the dry matter itself enters no formula.
  const double CP = valueOf(cpRow), EE = valueOf(eeRow), CF = valueOf(cfRow), ASH = valueOf(ashRow),
               NDF = valueOf(ndfRow);
  const bool concentrate = group == "Concentrate";

  // Digestible crude protein.
  if (emptyRow(dcpRow) && filledRow(cpRow)) write(*dcpRow, digestibleProtein(number(*cpRow)));

  // TDN: from the proximate analysis, else from ADF, else (concentrates) from crude fibre.
  bool tdnFromAnalysis = false;
  double tdnRounded = 0.0;
  if (emptyRow(tdnRow)) {
    // The nitrogen-free extract of the dry matter: what protein, fat, fibre and ash leave of 100.
    const double NFE = 100 - (CP + EE + CF + ASH);
    if (CP > 0 && EE > 0 && CF > 0 && ASH > 0 && NFE >= 0) {
      const double DE =
          (0.0229 * CP + 0.0349 * EE + 0.0091 * CF + 0.00017 * NFE * NFE + 0.005 * NFE - 0.068) / 0.453;
      write(*tdnRow, DE / 0.04409);
      tdnFromAnalysis = true;
      tdnRounded = roundDecimals(DE / 0.04409, kDecimals);
      if (emptyRow(deRow)) write(*deRow, DE);  // a typed DE is kept
    } else if (adfRow) {
      if (!isEmpty(*adfRow)) write(*tdnRow, 93.53 - 1.03 * number(*adfRow));
    } else if (concentrate && filledRow(cfRow)) {
      write(*tdnRow, 81.41 - 1.03 * number(*cfRow));
    }
  }

  // Metabolisable energy, Mcal/kg DM.
  if (emptyRow(meRow)) {
    bool have = false;
    double ME = 0.0;
    if (CP > 0 && EE > 0 && CF > 0 && ASH > 0) {
      // The concentrate equation takes % of DM and gives MJ/kg; the forage equation takes
      // g/kg of DM (10 x %) and its result is scaled by the organic matter share.
      ME = concentrate
               ? (11.78 + 0.0654 * CP + 0.0665 * EE * EE - 0.0414 * EE * CF - 0.118 * ASH) / 4.184
               : (3260 + 0.455 * (10 * CP) + 3.517 * (10 * EE) - 4.037 * (10 * CF)) * ((100 - ASH) * 0.01) / 1000;
      have = true;
    } else {
      const double DE = filledRow(tdnRow) ? 0.04409 * number(*tdnRow) : 0.0;
      if (DE > 0) {
        ME = 1.01 * DE - 0.45;
        have = true;
      } else if (adfRow) {
        if (!isEmpty(*adfRow)) {
          ME = (14.7 - 0.5 * number(*adfRow)) / 4.184;
          have = true;
        }
      } else if (filledRow(ndfRow)) {
        ME = (3381.9 - 19.98 * number(*ndfRow)) / 1000;
        have = true;
      }
    }
    if (have) write(*meRow, ME);
  }

  // Net energies for maintenance and gain from the ME the list now holds.
  if (filledRow(meRow)) {
    const double ME = number(*meRow);
    if (emptyRow(nemRow)) write(*nemRow, 1.37 * ME - 1.12 - 0.138 * ME * ME + 0.0105 * ME * ME * ME);
    if (emptyRow(negRow)) write(*negRow, 1.42 * ME - 1.65 - 0.174 * ME * ME + 0.0122 * ME * ME * ME);
  }

  // Net energy for lactation from TDN.
  if (emptyRow(nelRow)) {
    const double TDN = tdnFromAnalysis ? tdnRounded : (filledRow(tdnRow) ? number(*tdnRow) : 0.0);
    if (TDN > 0) write(*nelRow, 0.0245 * TDN - 0.12);
  }

  // Non-fibre carbohydrates.
  if (emptyRow(nfcRow) && CP > 0 && EE > 0 && ASH > 0 && NDF > 0) write(*nfcRow, 100 - (NDF + CP + EE + ASH));
}

void fillDcadValues(std::vector<NutrientValue>& rows) {
  const std::array<std::array<const char*, 2>, 4> names = {
      {{"POTASSIUM", "K"}, {"SODIUM", "Na"}, {"CHLORINE", "Cl"}, {"SULFUR", "S"}}};
  std::array<double, 4> v{};
  for (std::size_t i = 0; i < names.size(); ++i) {
    NutrientValue* row = findRow(rows, names[i][0]);
    if (!row) row = findRow(rows, names[i][1]);
    if (!row) continue;
    v[i] = number(*row) * (rt::AllTrim(row->unit) == "%" ? 10.0 : 1.0);
  }
  NutrientValue* dcad = findRow(rows, "DCAD");
  if (!dcad || v[0] <= 0 || v[1] <= 0 || v[2] <= 0 || v[3] <= 0) return;
  write(*dcad, 1000 * (v[0] / 39 + v[1] / 23 - v[2] / 35.5 - v[3] / 16));
}

const std::vector<std::string>& formulaSheet() {
  static const std::vector<std::string> lines = {
      "Only empty nutrient fields are filled; a value already entered is kept.",
      "A value of 0 counts as missing. \"Concentrate\" is the feed group of concentrates.",
      "",
      "DCP (%), when CP is given:",
      "DCP(%) =  0.9 x CP% - 3",
      "",
      "TDN (%) and DE (Mcal/Kg), the first case that applies:",
      "1. %CP, %EE, %CF and %Ash all given; %NFE = 100 - ( %CP + %EE + %CF + %Ash ), not below 0:",
      "   DE (Mcal/Kg) = ((0.0229 x %CP) + (0.0349 x %EE) + (0.0091 x %CF) + (0.00017 x %NFE^2) +",
      "   (0.005 x %NFE) - 0.068) / 0.453, and TDN(%) = DE / 0.04409.",
      "2. The matrix has an ADF field: TDN(%) = 93.53 - (1.03 x %ADF); none while ADF is empty.",
      "3. A concentrate with %CF given: TDN(%) = 81.41 - (1.03 x %CF).",
      "",
      "ME (Mcal/Kg DM), the first case that applies:",
      "1. %CP, %EE, %CF and %Ash all given, for a concentrate:",
      "   ME = (11.78 + (0.0654 x CP) + (0.0665 x EE^2) - (0.0414 x EE x CF) - (0.118 x Ash)) / 4.184",
      "   and for any other feed:",
      "   ME = ((3260 + 0.455 x CP + 3.517 x EE - 4.037 x CF) x (100 - Ash%) x 0.01) / 1000,",
      "   with CP, EE and CF in g/Kg DM (10 x %).",
      "2. TDN given: ME = 1.01 x DE - 0.45, with DE = 0.04409 x %TDN.",
      "3. The matrix has an ADF field: ME = (14.7 - 0.5 x %ADF) / 4.184; none while ADF is empty.",
      "4. %NDF given: ME = (3381.9 - 19.98 x %NDF) / 1000.",
      "",
      "NE (Mcal/Kg DM) from ME (NEm, NEg) and from TDN (NEL):",
      "NEm = 1.37 x ME - 1.12 - ( 0.138 x ME^2 ) + ( 0.0105 x ME^3 )",
      "NEg = 1.42 x ME - 1.65 - ( 0.174 x ME^2 ) + ( 0.0122 x ME^3 )",
      "NEL = 0.0245 x %TDN - 0.12, when TDN is above 0.",
      "",
      "NFC (%) = 100 - (%NDF + %CP + %EE + %Ash), when all four are given.",
      "",
      "All variables must be on a DM basis; values entered as fed need %DM and <AD Based> checked.",
      "",
      "DCAD (mEq/Kg DM) = 1000 x (K/39 + Na/23 - Cl/35.5 - S/16), when K, Na, Cl and S are all",
      "given; values entered as % are converted to g/Kg DM first.",
  };
  return lines;
}

}  // namespace vexa::matrices::library
