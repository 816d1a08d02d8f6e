#include "matrices/library/energy_calculator.h"

#include <array>
#include <cmath>

#include "common/numtext.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::matrices::library {

namespace {

constexpr int kDecimals = 4;
constexpr int kWidth = 11;

bool isEmpty(const NutrientValue& row) { return rt::AllTrim(row.value).empty(); }
double number(const NutrientValue& row) { return rt::Val(rt::AllTrim(row.value)); }
void write(NutrientValue& row, double v) { row.value = rt::Str(MROUND(v, kDecimals), kWidth, kDecimals); }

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

double CALC_DP(double cp) { return 0.9 * cp - 3; }

void CALC_NE_VALUES(std::vector<NutrientValue>& rows, std::string_view group) {
  NutrientValue* dmRow = findRow(rows, "DM");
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
  const double DM = valueOf(dmRow), CP = valueOf(cpRow), EE = valueOf(eeRow), CF = valueOf(cfRow),
               ASH = valueOf(ashRow), NDF = valueOf(ndfRow);
  const bool concentrate = group == "Concentrate";

  // Digestible crude protein.
  if (emptyRow(dcpRow) && filledRow(cpRow)) write(*dcpRow, CALC_DP(number(*cpRow)));

  // TDN: from the proximate analysis, else from ADF, else (concentrates) from crude fibre.
  bool tdnFromAnalysis = false;
  double tdnRounded = 0.0;
  if (emptyRow(tdnRow)) {
    if (DM > 0 && CP > 0 && EE > 0 && CF > 0 && ASH > 0) {
      const double NFE = DM - (CP + EE + CF + ASH);
      const double DE =
          (0.0229 * CP + 0.0349 * EE + 0.0091 * CF + 0.00017 * NFE * NFE + 0.005 * NFE - 0.068) / 0.453;
      write(*tdnRow, DE / 0.04409);
      tdnFromAnalysis = true;
      tdnRounded = MROUND(DE / 0.04409, kDecimals);
      if (deRow) write(*deRow, DE);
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
      ME = concentrate ? (11.78 + 0.0654 * CP + 0.0665 * EE * EE - 0.0414 * EE * CF - 0.118 * ASH) / 4.184
                       : (3260 + 0.455 * CP + 3.517 * EE - 4.037 * CF) * ((100 - ASH) * 0.01) / 1000;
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

void DCAD_CALC(std::vector<NutrientValue>& rows) {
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

}  // namespace vexa::matrices::library
