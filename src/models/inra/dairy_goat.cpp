// DAIRY_GOAT: the run order, the equations of each step and the rows.
#include "models/inra/dairy_goat.h"

#include <cmath>

#include "common/number_text.h"
#include "models/inra/ewe.h"

namespace vexa::inra {

namespace {

constexpr float kCaAbsorption = 0.4f;
constexpr float kPAbsorption = 0.6f;
constexpr double kDaysPerMonth = 30.416;

std::optional<InraError> checkInput(const DairyGoatInput& in) {
  // The breed is checked before any numeric field, so an unknown breed is reported even when other
  // fields are also wrong.
  if (in.referenceBreed != kAlpine && in.referenceBreed != kSaanen)
    return InraError{"referenceBreed", "", "The reference goat breed must be \"Alpine\" or \"Saanen\"."};
  return firstRefusal({
      checkAtLeast("ageMonths", "The age (month)", in.ageMonths, 0),
      checkAbove("liveWeight", "The live weight (kg)", in.liveWeight, 0),
      checkAtLeast("dailyGain", "The live weight gain (kg/day)", in.dailyGain, 0),
      checkAtLeast("milkYield", "The milk yield (kg/day)", in.milkYield, 0),
      checkAtLeast("milkFat", "The milk fat (g/kg)", in.milkFat, 0),
      checkAtLeast("milkProtein", "The milk protein (g/kg)", in.milkProtein, 0),
      checkAtLeast("verticalDistanceUp", "The vertical distance up (km)", in.verticalDistanceUp, 0),
      checkAtLeast("verticalDistanceDown", "The vertical distance down (km)", in.verticalDistanceDown, 0),
      checkAtLeast("horizontalDistance", "The horizontal distance (km)", in.horizontalDistance, 0),
      checkAtLeast("pregnancyDays", "The gestation (day)", in.pregnancyDays, 0),
      checkBetween("pregnancyCount", "The number of pregnancies", in.pregnancyCount, 0, 3),
      checkAtLeast("lactationWeek", "The lactation week", in.lactationWeek, 0),
      checkAtLeast("concentrate", "The concentrate (kg DM/day)", in.concentrate, 0),
      checkAtLeast("crudeProtein", "The ration crude protein (g/kg DM)", in.crudeProtein, 0),
      checkBetween("kidCount", "The number of kids born", in.kidCount, 0, 3),
  });
}

bool alpine(const DairyGoatResult& r) { return r.input.referenceBreed == kAlpine; }

void takeOver(DairyGoatResult& r) {
  const DairyGoatInput& in = r.input;
  r.calciumAbsorption = kCaAbsorption;
  r.phosphorusAbsorption = kPAbsorption;
  r.ageMonths = in.ageMonths;
  // Months become days at 30.416 days per month, so 12 months gives about 365 days. The energy and
  // protein growth curves run on this age in days.
  r.ageDays = static_cast<float>(r.ageMonths * kDaysPerMonth);
  r.LW = in.liveWeight;
  r.ADG = in.dailyGain;
  r.MY = in.milkYield;
  r.milkFat = in.milkFat;
  r.milkProtein = in.milkProtein;
  r.verticalUpKm = in.verticalDistanceUp;
  r.verticalDownKm = in.verticalDistanceDown;
  r.horizontalKm = in.horizontalDistance;
  r.pregnancyDays = in.pregnancyDays;
  // Derived once here so that the mineral step can test late pregnancy.
  r.weeksBeforeKidding = goatWeeksBeforeKidding(r.pregnancyDays);
  r.pregnancyCount = in.pregnancyCount;
  r.lactationWeek = in.lactationWeek;
  r.concentrate = in.concentrate;
  r.crudeProtein = in.crudeProtein;
  r.litterSize = static_cast<float>(in.kidCount);
}

// A litter's constant: one kid, two kids, any other litter.
double byLitter(float litter, double one, double two, double other) {
  // A litter of 0 or of 3 or more takes the "other" constant.
  return litter == 1 ? one : litter == 2 ? two : other;
}

// Net energy need, UFL/day. A dry, open goat's need decays with age to its plateau.
void ENERGY_REQ(DairyGoatResult& r) {
  const double W = r.LW, age = r.ageDays;
  // A goat neither milking nor pregnant gets only the breed's age curve. The NUFL components stay
  // 0, and so does NMYCORR, which IC_CALC reads.
  if (r.MY == 0 && r.pregnancyDays == 0) {
    const double A = alpine(r) ? 1.02 : 1.18, B = alpine(r) ? -0.594 : -0.747, C = alpine(r) ? -0.00379 : -0.00325;
    r.NUFL = static_cast<float>(A + B * std::exp(C * age));
    return;
  }
  r.NUFLMAINT = static_cast<float>(0.0406 * std::pow(W, 0.75));
  if (r.MY > 0) {
    // With no protein given, the fat coefficient changes from 0.0052 to 0.0056 and the protein
    // term is dropped.
    r.NUFLLACT = r.milkProtein == 0 ? static_cast<float>(r.MY * (0.389 + 0.0056 * (r.milkFat - 35)))
                             : static_cast<float>(r.MY * (0.389 + 0.0052 * (r.milkFat - 35) + 0.0029 * (r.milkProtein - 31)));
    // Rescales milk by the ratio of the 0.389 UFL/kg base to the actual energy per kg. For
    // example, 3 kg at 35 g/kg fat with no protein gives NUFLLACT 1.167 and NMYCORR 3.0.
    r.NMYCORR = static_cast<float>(r.MY * 0.389 * (r.MY / r.NUFLLACT));
  }
  // The walking cost applies only at pasture. It weighs the climb most, then the descent, then the
  // horizontal distance, all per kg of live weight.
  r.NUFLACT = r.input.isAtPasture ? static_cast<float>(W * (0.00031 * r.horizontalKm + 0.0039 * r.verticalUpKm + 0.0018 * r.verticalDownKm))
                               : 0.0f;
  r.NUFLPREG = 0;
  // (150 - days) / 30 is at most 2 from day 90 of gestation on. For example, 95 days gives 1.833,
  // so the pregnancy term applies; 0 days gives 5.
  const double monthsBeforeKidding = roundDecimals((150 - r.pregnancyDays) / 30.0, 3);
  if (monthsBeforeKidding <= 2) {
    const double k = byLitter(r.litterSize, 1.8, 3.0, 4.1);
    r.NUFLPREG = static_cast<float>(k * std::exp(0.034 * r.pregnancyDays) / 0.14 * 0.65 / 1760);
  }
  // Every goat that reaches this line gets the growth term, which decays with age in days. For
  // example, an Alpine goat of 365 days gives 0.506 x e^-0.872 / 1.76, about 0.12.
  r.NUFLGROW = static_cast<float>(alpine(r) ? 0.506 * std::exp(-0.00239 * age) : 0.53 * std::exp(-0.00198 * age));
  r.NUFLGROW = static_cast<float>(r.NUFLGROW / 1.76);
  r.NUFL = r.NUFLMAINT + r.NUFLLACT + r.NUFLACT + r.NUFLGROW + r.NUFLPREG;
}

// PDI need, g/day. A goat up to 12 months old eats as a young goat.
void PROT_REQ(DairyGoatResult& r) {
  const double W = r.LW, age = r.ageDays;
  // Up to 12 months old, intake is replaced by 0.065 W^0.75. Older goats keep the NDMI that
  // runDairyGoat computed before ENERGY_REQ, which is recomputed only if it is 0.
  if (r.ageMonths <= 12) {
    r.NDMI = static_cast<float>(0.065 * std::pow(W, 0.75));
  } else if (r.NDMI == 0) {
    r.NDMI = calculateGoatDmi(r.LW, r.MY, r.concentrate);
  }
  r.indigestibleOm = 300;
  r.pdiEfficiency = 0.67f;
  // Faecal PDI uses a fixed indigestible organic matter of 300 and the maintenance efficiency of
  // 0.67.
  r.pdiFaecal = static_cast<float>(r.NDMI * 0.5 * (5.7 + 0.074 * r.indigestibleOm) / r.pdiEfficiency);
  r.pdiUrinary = static_cast<float>(0.312 * W);
  r.pdiScurf = static_cast<float>(0.2 * std::pow(W, 0.6) / r.pdiEfficiency);
  r.NPDIMAINT = r.pdiFaecal + r.pdiUrinary + r.pdiScurf;
  // The efficiency is switched to 0.5 before the milk and growth terms. The maintenance terms
  // above must be computed first, since they divide by 0.67.
  r.pdiEfficiency = 0.5f;
  r.NPDILACT = r.MY > 0 ? r.MY * r.milkProtein / r.pdiEfficiency : 0.0f;
  r.NPDIGROW = static_cast<float>(alpine(r) ? 30 * std::exp(-0.00281 * age) / r.pdiEfficiency
                                            : 31 * std::exp(-0.00235 * age) / r.pdiEfficiency);
  // The pregnancy constant goes by litter size and grows exponentially with the days of gestation.
  // Unlike the energy term, it starts from day 1.
  r.NPDIPREG = r.pregnancyDays > 0
                   ? static_cast<float>(byLitter(r.litterSize, 0.21, 0.35, 0.48) * std::exp(0.03383 * r.pregnancyDays))
                   : 0.0f;
  r.NPDI = r.NPDIMAINT + r.NPDILACT + r.NPDIGROW + r.NPDIPREG;
}

// Minerals, g/day, and vitamins, IU/day.
void MIN_VIT_REQ(DairyGoatResult& r) {
  const double W = r.LW, MY = r.MY, gain = r.ADG;
  // 6 weeks or less before kidding corresponds to gestation day 106 or later. For example, 0 days
  // gives (148 - 0) / 7 = 21.1 weeks, which is not late.
  const bool late = r.weeksBeforeKidding <= 6, milking = r.MY > 0;
  // Absorbed calcium and phosphorus follow the energy need, so ENERGY_REQ must have run. Twins or
  // more add a fixed amount.
  r.NCAABS = static_cast<float>(2.52 * r.NUFL);
  r.NPABS = static_cast<float>(2.22 * r.NUFL);
  if (r.litterSize >= 2) {
    r.NCAABS = static_cast<float>(r.NCAABS + 1.0);
    r.NPABS = static_cast<float>(r.NPABS + 0.4);
  }
  r.NCA = static_cast<float>(roundDecimals(r.NCAABS / r.calciumAbsorption, 2));
  r.NP = static_cast<float>(roundDecimals(r.NPABS / r.phosphorusAbsorption, 2));
  r.NMGABS = static_cast<float>(0.014 * W + 0.4 * gain + (late ? 0.05 : 0) + (milking ? 0.15 * MY : 0));
  r.NK = static_cast<float>(W * (milking ? 0.115 : 0.07) + 1.8 * gain + (late ? 0.3 : 0) + (milking ? 1.8 * MY : 0));
  r.NNA = static_cast<float>(0.015 * W + (milking ? 0.023 * W : 0) + 1.2 * gain + (late ? 0.3 : 0) +
                             (milking ? 0.45 * MY : 0));
  r.NCL = static_cast<float>(smallRuminantChlorineBase(W) + (gain > 0 ? gain : 0) + (late ? 0.4 : 0) +
                             (milking ? 0.3 : 0));
  // Sulphur equals 4.7 g per kg of the intake estimate, written as two parts.
  r.NS = static_cast<float>(2.0 * r.NDMI + 2.7 * r.NDMI);
  // The magnesium coefficient falls with potassium per kg of intake. runDairyGoat refuses a
  // coefficient of 0 or less after this step.
  r.NMGCOEF = static_cast<float>(0.456 - 0.004 * (r.NK / r.NDMI));
  r.NMG = static_cast<float>(roundDecimals(r.NMGABS / r.NMGCOEF, 2));
  r.NVITA = static_cast<float>(333 * W + (late ? 105 * W : 0) + (milking ? 178 * W : 0));
  r.NVITD = static_cast<float>(1000 * r.NDMI);
  r.NVITE = static_cast<float>(10 * W + (late ? 5 * W : 0) + (milking ? 6 * W : 0));
}

// Intake capacity, UEM/day.
void IC_CALC(DairyGoatResult& r) {
  // A goat with no pregnancies gets a capacity from metabolic weight alone.
  if (r.pregnancyCount == 0) {
    r.NUEM = static_cast<float>(0.08 * std::pow(static_cast<double>(r.LW), 0.75));
    return;
  }
  const float week = r.lactationWeek;
  // Lactation week 0 gives fL 0, which makes NUEM 0. The last line then replaces it with the
  // metabolic-weight capacity.
  const double fL = week == 1 ? 0.72 : week == 2 ? 0.85 : week == 3 ? 0.92 : week == 4 ? 0.95 : week == 5 ? 0.98
                    : week > 5 ? 1.0 : 0.0;
  double fP = 1.0;
  if (r.pregnancyDays > 90) {
    // A litter of 0 gives a and b of 0, so fP becomes 0 and is reset to 1.
    const double a = r.litterSize == 1 ? 0.99 : r.litterSize == 2 ? 0.92 : r.litterSize >= 3 ? 0.85 : 0.0;
    const double b = r.litterSize == 1 ? 0.1 : r.litterSize == 2 ? 0.08 : r.litterSize >= 3 ? 0.15 : 0.0;
    fP = a + b * (1 - std::exp(-0.33 * (150 - r.pregnancyDays)));
    if (fP <= 0) fP = 1.0;
  }
  double fC = 1.0;
  if (r.crudeProtein > 0) {
    // The stored crude protein is raised to 150 in the result itself. For example, 120 becomes 150
    // and fC = 1.06 - 0.046 = 1.014.
    if (r.crudeProtein < 150) r.crudeProtein = 150;
    fC = 1.06 - 0.046 * std::exp(-0.025 * (r.crudeProtein - 150));
    if (fC <= 0) fC = 1.0;
  }
  // Goats under 60 kg are treated as weighing 60 kg, both in the capacity and in the fallback
  // below.
  const double W = r.LW < 60 ? 60.0 : r.LW;
  // The capacity grows with corrected milk NMYCORR from ENERGY_REQ, so IC_CALC must run after that
  // step.
  r.NUEM = static_cast<float>((1.3 + 0.016 * (W - 60) + 0.24 * r.NMYCORR) * fL * fP * fC);
  if (r.NUEM <= 0) r.NUEM = static_cast<float>(0.08 * std::pow(W, 0.75));
}

}  // namespace

float calculateGoatDmi(float liveWeight, float milk, float concentrate) {
  float dmi = 0;
  // The three cases are tried in order, and each later match overrides the one before. Concentrate
  // counts only for a milking goat. For example, 70 kg, 3 kg milk and 0.8 kg concentrate give 0.23
  // + 0.98 + 0.894 + 0.208 = 2.312.
  if (milk == 0) dmi = static_cast<float>(0.0129 * liveWeight);
  if (milk > 0) dmi = static_cast<float>(0.0129 * liveWeight + 0.405 * milk);
  if (milk > 0 && concentrate > 0) dmi = static_cast<float>(0.23 + 0.014 * liveWeight + 0.298 * milk + 0.26 * concentrate);
  return dmi;
}

float goatWeeksBeforeKidding(float daysOfGestation) {
  // A 148-day gestation is assumed, rounded to 1 decimal. For example, 106 days gives 6.0 weeks.
  const float weeks = static_cast<float>((148 - daysOfGestation) / 7.0);
  return static_cast<float>(roundDecimals(weeks, 1));
}

InraOutcome<DairyGoatResult> runDairyGoat(const DairyGoatInput& in) {
  InraOutcome<DairyGoatResult> out;
  if ((out.error = checkInput(in))) return out;
  DairyGoatResult& r = out.result;
  r.input = in;
  takeOver(r);
  // Intake is computed before the energy step. PROT_REQ keeps it for goats over 12 months and
  // replaces it for younger ones.
  r.NDMI = calculateGoatDmi(r.LW, r.MY, r.concentrate);
  ENERGY_REQ(r);
  if ((out.error = firstNonFinite("ENERGY_REQ", {{"NUFLMAINT", r.NUFLMAINT}, {"NUFLLACT", r.NUFLLACT},
                                                 {"NMYCORR", r.NMYCORR}, {"NUFLACT", r.NUFLACT},
                                                 {"NUFLPREG", r.NUFLPREG}, {"NUFLGROW", r.NUFLGROW},
                                                 {"NUFL", r.NUFL}})))
    return out;
  PROT_REQ(r);
  if ((out.error = firstNonFinite("PROT_REQ", {{"NDMI", r.NDMI}, {"NPDIMAINT", r.NPDIMAINT}, {"NPDILACT", r.NPDILACT},
                                               {"NPDIGROW", r.NPDIGROW}, {"NPDIPREG", r.NPDIPREG}, {"NPDI", r.NPDI}})))
    return out;
  MIN_VIT_REQ(r);
  if ((out.error = firstNonFinite("MIN_VIT_REQ",
                                  {{"NCAABS", r.NCAABS}, {"NPABS", r.NPABS}, {"NCA", r.NCA}, {"NP", r.NP},
                                   {"NMGABS", r.NMGABS}, {"NK", r.NK}, {"NNA", r.NNA}, {"NCL", r.NCL}, {"NS", r.NS},
                                   {"NMGCOEF", r.NMGCOEF}, {"NMG", r.NMG}, {"NVITA", r.NVITA}, {"NVITD", r.NVITD},
                                   {"NVITE", r.NVITE}})))
    return out;
  // A coefficient of 0 or less stops the run before IC_CALC, so NUEM stays 0 in that result.
  if (r.NMGCOEF <= 0) {
    out.error = magnesiumOutOfRange("MIN_VIT_REQ", r.NMGCOEF);
    return out;
  }
  IC_CALC(r);
  out.error = firstNonFinite("IC_CALC", {{"NUEM", r.NUEM}});
  return out;
}

// The rows follow the cow's order, except that DCAD comes after the vitamins and the capacity row
// is UEM.
std::vector<RequirementRow> goatRequirements(const DairyGoatResult& r) {
  return {
      // The model's intake estimate stays in the report and bounds nothing: what the animal
      // eats is bounded by its intake capacity, which forages and concentrates fill.
      emptyRow("DMI", kKgDay),
      emptyRow("DM", kPercent),
      upperRow("UEM", kFuDay, valueCell(r.NUEM, 6, 2)),
      lowerRow("UFL", kUflDay, r.NUFL, 6, 2),
      lowerRow("PDI", kGDay, r.NPDI, 5, 2),
      emptyRow("RPB", kGDay),
      lowerRow("CA", kGDay, r.NCA, 5, 1),
      lowerRow("CAABS", kGDay, r.NCAABS, 5, 1),
      lowerRow("P", kGDay, r.NP, 5, 1),
      lowerRow("PABS", kGDay, r.NPABS, 5, 1),
      lowerRow("NA", kGDay, r.NNA, 5, 1),
      lowerRow("K", kGDay, r.NK, 5, 1),
      lowerRow("CL", kGDay, r.NCL, 5, 1),
      lowerRow("S", kGDay, r.NS, 5, 1),
      lowerRow("MG", kGDay, r.NMG, 5, 1),
      lowerRow("VITA", kIuDay, r.NVITA, 6, 0),
      lowerRow("VITD", kIuDay, r.NVITD, 6, 0),
      lowerRow("VITE", kIuDay, r.NVITE, 6, 0),
      emptyRow("DCAD", kMEqDay),
  };
}

std::vector<std::string> describeGoat(const DairyGoatResult& r) {
  return {
      "TYPE: LACTATING/SUCKLING GOAT",
      "LIVE WEIGHT (Kg): " + descriptionValue(r.LW, 5, 0),
      // In the units the description dialog asks them in.
      "MILK YIELD (Kg/Day): " + descriptionValue(r.MY, 5, 3),
      "MILK FAT TEST (g/Kg): " + descriptionValue(r.milkFat, 5, 3),
      "MILK PROTEIN (g/Kg): " + descriptionValue(r.milkProtein, 5, 3),
  };
}

}  // namespace vexa::inra
