// Mineral and vitamin requirements (NRC 2001): factorial absorbed requirements for maintenance,
// pregnancy, lactation and growth; dietary amounts for sulfur, cobalt, selenium and every row
// of the young calf; vitamins A, D and E.
#include <array>
#include <cmath>
#include <string_view>

#include "models/nrc2001/constants.h"
#include "models/nrc2001/equations.h"
#include "models/nrc2001/stages.h"

namespace vexa::nrc2001 {

namespace {

enum Row { Ca, P, Mg, Cl, K, Na, S, Co, Cu, I, Fe, Mn, Se, Zn, Mo, VitA, VitD, VitE };

struct RowText {
  const char* label;
  const char* unit;
};
// Labels and unit texts as the table has always stored them.
constexpr std::array<RowText, kMineralRows> kRowTexts = {{{"CALCIUM, (Ca):", "(g/day)"},
                                                          {"PHOSPORUS, (P):", "(g/day)"},
                                                          {"MAGNESIUM, (Mg):", "(g/day)"},
                                                          {"CHLORINE, (Cl):", "(g/day)"},
                                                          {"POTASSIUM, (K):", "(g/Day)"},
                                                          {"SODIUM, (Na):", "(g/Day)"},
                                                          {"SULFUR, (S):", "(g/Day)"},
                                                          {"COBALT, (Co):", "(mg/Day)"},
                                                          {"COPPER, (Cu):", "(mg/Day)"},
                                                          {"IODINE, (I):", "(mg/Day)"},
                                                          {"IRON, (Fe):", "(mg/Day)"},
                                                          {"MANGANESE, (Mn):", "(mg/Day)"},
                                                          {"SELENIUM, (Se):", "(mg/Day)"},
                                                          {"ZINC, (Zn):", "(mg/Day)"},
                                                          {"MOLLYPDEN, (Mo):", "(mg/day)"},
                                                          {"VITAMIN-A, (Vit A):", "(1000 IU/kg)"},
                                                          {"VITAMIN-D, (Vit D):", "(1000 IU/kg)"},
                                                          {"VITAMIN-E, (Vit E):", "(IU/kg)"}}};

// Young calf: dietary amount per kg DM (vitamin A per kg live weight), without and with starter.
struct CalfRule {
  double milkOnly, withStarter;
};
constexpr std::array<CalfRule, kMineralRows> kCalfRules = {{{10, 7},
                                                            {7.5 / 0.9, 4.5 / 0.78},
                                                            {0.7, 1.0},
                                                            {2, 2},
                                                            {6.5, 6.5},
                                                            {1.0, 1.5},
                                                            {2.9, 2},
                                                            {0.1, 0.1},
                                                            {10, 10},
                                                            {0.25, 0.25},
                                                            {100, 50},
                                                            {40, 40},
                                                            {0.3, 0.3},
                                                            {40, 40},
                                                            {0, 0},
                                                            {0.11, 0.11},
                                                            {0.6, 0.6},
                                                            {50, 50}}};

// Pregnancy starts to count after this day for every row but phosphorus (from it).
constexpr int kPregnancyDay = 190;

// Calcium or phosphorus laid down in the conceptus on day t: the day's growth of the
// exponential accretion curve a e^((b - c t) t).
double conceptusAccretion(double a, double b, double c, int t) {
  const auto accreted = [&](double day) { return a * std::exp((b - c * day) * day); };
  return accreted(t) - accreted(t - 1);
}

double copperPregnancy(int t) {
  if (t == 0) return 0;
  if (t < 100) return 0.5;
  if (t < 225) return 1.5;  // exactly 100 days counts with the middle stage
  return 2.0;
}

// Heat-stress addition per 100 kg live weight: none below 25 degrees C, the middle one from 25
// (exactly 25 included) to below 30, the high one from 30.
double heatAddition(double temp, double middle, double high) {
  if (temp < 25) return 0;
  if (temp < 30) return middle;
  return high;
}

}  // namespace

MineralTable mineralTable(const MineralArgs& a) {
  MineralTable table;
  for (int i = 0; i < kMineralRows; ++i) {
    table[i].label = kRowTexts[i].label;
    table[i].unit = kRowTexts[i].unit;
  }
  const auto cell = [&](Row row, int c) -> float& { return table[row].cell(c); };
  const auto set = [&](Row row, int c, double value) { cell(row, c) = static_cast<float>(value); };

  const bool calf = a.animalType == kYoungCalf;
  const bool lactatingCow = a.animalType == kLactatingCow;
  const bool dryCow = a.animalType == kDryCow;
  const bool anyCow = a.animalType.find("Cow") != std::string_view::npos;
  const bool heifer = a.animalType == kReplacementHeifer;
  const int t = a.pregnancyDays;
  const bool lateGestation = t > kPregnancyDay;
  const bool milking = a.dim != 0;
  const double bw = a.bw;
  const double wg = a.swg / kShrunkPerLive;  // live-weight gain, kg/day
  const bool growing = a.bw > 0 && a.swg > 0;

  if (!calf) {
    // Calcium.
    set(Ca, 3, (a.dim > 0 ? 3.1 : 1.54) * bw / 100);
    set(Ca, 4, 0.08 * bw / 100);
    set(Ca, 8, lateGestation ? conceptusAccretion(0.02456, 0.05581, 0.00007, t) : 0);
    if (milking) {
      const double perKg = a.breed == "Holstein" || a.breed == "Milking Shorthorn" ? 1.22
                           : a.breed == "Jersey"                                   ? 1.45
                                                                                   : 1.37;
      set(Ca, 9, a.milk * perKg);
    }
    set(Ca, 10, growing ? 9.83 * std::pow(a.matureWeight, 0.22) * std::pow(bw, -0.22) * wg : 0);
    // Phosphorus: pregnancy from day 190 itself.
    set(P, 3, (anyCow ? 1.0 : 0.8) * a.dmi);
    set(P, 4, 0.002 * bw);
    set(P, 8, t >= kPregnancyDay ? conceptusAccretion(0.02743, 0.05527, 0.000075, t) : 0);
    set(P, 9, milking ? 0.9 * a.milk : 0);
    set(P, 10, growing ? (1.2 + 4.635 * std::pow(a.matureWeight, 0.22) * std::pow(bw, -0.22)) * wg : 0);
    // Magnesium.
    set(Mg, 3, 0.003 * bw);
    set(Mg, 8, lateGestation ? 0.33 : 0);
    set(Mg, 9, milking ? 0.15 * a.milk : 0);
    set(Mg, 10, 0.45 * wg);
    // Chlorine.
    set(Cl, 3, 2.25 * bw / 100);
    set(Cl, 8, lateGestation ? 1.0 : 0);
    set(Cl, 9, 1.15 * a.milk);
    set(Cl, 10, 1.0 * wg);
    // Potassium.
    set(K, 3, (lactatingCow ? 6.1 : 2.6) * a.dmi);
    set(K, 4, 0.038 * bw);
    set(K, 5, heatAddition(a.temp, 0.04, 0.4) * bw / 100);
    set(K, 8, lateGestation ? 1.027 : 0);
    set(K, 9, 1.5 * a.milk);
    set(K, 10, 1.6 * wg);
    // Sodium.
    set(Na, 3, (lactatingCow ? 0.038 : 0.015) * bw);
    set(Na, 5, heatAddition(a.temp, 0.1, 0.5) * bw / 100);
    set(Na, 8, lateGestation ? 1.39 : 0);
    set(Na, 9, 0.63 * a.milk);
    set(Na, 10, 1.4 * wg);
    // Copper.
    set(Cu, 3, 0.0071 * bw);
    set(Cu, 8, copperPregnancy(t));
    set(Cu, 9, milking ? 0.15 * a.milk : 0);
    set(Cu, 10, 1.15 * wg);
    // Iodine: a lactating animal's need goes with the milk, any other's is maintenance.
    if (a.dim > 0)
      set(I, 9, 1.5 * bw / 100);
    else
      set(I, 6, 0.6 * bw / 100);
    // Iron.
    set(Fe, 8, lateGestation ? 18 : 0);
    set(Fe, 9, 1.0 * a.milk);
    set(Fe, 10, 34 * wg);
    // Manganese.
    set(Mn, 3, 0.002 * bw);
    set(Mn, 8, lateGestation ? 0.3 : 0);
    set(Mn, 9, milking ? 0.03 * a.milk : 0);
    set(Mn, 10, 0.7 * wg);
    // Zinc.
    set(Zn, 3, 0.033 * bw);
    set(Zn, 4, 0.012 * bw);
    set(Zn, 8, lateGestation ? 12 : 0);
    set(Zn, 9, 4 * a.milk);
    set(Zn, 10, 24 * wg);
  }

  const bool starter = a.calfStarter != 0;
  for (int i = 0; i < kMineralRows; ++i) {
    const Row row = static_cast<Row>(i);
    MineralRow& r = table[i];
    r.cell(7) = static_cast<float>(double(r.cell(3)) + r.cell(4) + r.cell(5) + r.cell(6));
    if (calf) {
      const double perUnit = starter ? kCalfRules[i].withStarter : kCalfRules[i].milkOnly;
      r.cell(11) = static_cast<float>(perUnit * (row == VitA ? a.calfBw : a.dmi));
      continue;
    }
    if (row <= Mo) {
      r.cell(11) = static_cast<float>(double(r.cell(7)) + r.cell(8) + r.cell(9) + r.cell(10));
    } else if (row == VitA) {
      r.cell(11) = static_cast<float>((heifer && t <= 259 ? 0.08 : 0.11) * bw);
    } else if (row == VitD) {
      r.cell(11) = static_cast<float>(0.03 * bw);
    } else {
      const double perKg = a.grazing ? (dryCow ? 0.5 : 0.26) : (dryCow ? 1.6 : 0.8);
      r.cell(11) = static_cast<float>(perKg * bw);
    }
    // Sulfur, cobalt and selenium: a dietary concentration instead of the sum.
    if (row == S) r.cell(11) = static_cast<float>(2 * a.dmi);
    if (row == Co) r.cell(11) = static_cast<float>(0.11 * a.dmi);
    if (row == Se) r.cell(11) = static_cast<float>(0.3 * a.dmi);
  }
  return table;
}

void MINERALCOMPUTATIONS(const Nrc2001Input& in, Nrc2001Result& r) {
  r.MINTABLE = mineralTable({in.ANIMALTYPE, in.BW, r.DAYSPREG, in.DIM, r.MW, in.BREED, in.MILK, in.TEMP,
                             in.GRAZING, in.CALFBW, r.SWG, r.CALFSTARTER, r.DMIUSED});
}

}  // namespace vexa::nrc2001
