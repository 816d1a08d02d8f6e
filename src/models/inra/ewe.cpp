// DAIRY_SEWE_SYSTEM: the run order, the equations of each step and the rows.
#include "models/inra/ewe.h"

#include <cmath>

#include "common/number_text.h"

namespace vexa::inra {

namespace {

// The total calcium and phosphorus needs are the absorbable needs divided by these, so 5 g of
// absorbable calcium becomes 12.5 g.
constexpr float kCaAbsorption = 0.4f;
constexpr float kPAbsorption = 0.6f;
constexpr float kPdiEfficiency = 0.58f;  // divisor of the protein terms

// Refuses an unknown grazing class before any number by comparing it with the four class
// constants. The live weight must be strictly positive because MIN_REQ raises it to the power
// -0.28, while the other fields may be 0; the body condition score is kept between 0 and 5.
std::optional<InraError> checkInput(const EweInput& in) {
  if (in.grazingDistanceClass != kGrazeInside && in.grazingDistanceClass != kGrazeBelow5 && in.grazingDistanceClass != kGraze5To8 && in.grazingDistanceClass != kGrazeMore)
    return InraError{"grazingDistanceClass", "", "The grazing distance must be \"Inside\", \"0<-<5 km\", \"5-8 km\" or \"More\"."};
  return firstRefusal({
      checkAbove("liveWeight", "The live weight (kg)", in.liveWeight, 0),
      checkAtLeast("dailyGain", "The average weight gain (g/day)", in.dailyGain, 0),
      checkAtLeast("adultWeight", "The adult weight (kg)", in.adultWeight, 0),
      checkBetween("bodyConditionScore", "The body condition score", in.bodyConditionScore, 0, 5),
      checkAtLeast("milkYield", "The milk yield (lit/day)", in.milkYield, 0),
      checkAtLeast("milkFat", "The milk fat (g/lit)", in.milkFat, 0),
      checkAtLeast("milkProtein", "The milk protein (g/lit)", in.milkProtein, 0),
      checkAtLeast("lactationDays", "The lactation period (day)", in.lactationDays, 0),
      checkAtLeast("weeksToLambing", "The time until birth (weeks)", in.weeksToLambing, 0),
      checkAtLeast("litterBirthWeight", "The litter weight at birth (kg)", in.litterBirthWeight, 0),
      checkAtLeast("litterGain", "The litter weight gain (kg/day)", in.litterGain, 0),
      checkAtLeast("litterSize", "The number of lambs at birth", in.litterSize, 0),
      checkAtLeast("verticalDistance", "The vertical distance (km)", in.verticalDistance, 0),
      checkAtLeast("horizontalDistance", "The horizontal distance (km)", in.horizontalDistance, 0),
  });
}

// Copies the input into the result fields that the equations read. pregnancyDays counts a 21-week
// gestation back from weeksToLambing: 4 weeks to lambing gives (21 - 4) x 7 = 119 days, and 0
// weeks means no pregnancy and 0 days.
void takeOver(EweResult& r) {
  const EweInput& in = r.input;
  r.calciumAbsorption = kCaAbsorption;
  r.phosphorusAbsorption = kPAbsorption;
  r.LW = in.liveWeight;
  r.ADG = in.dailyGain;
  r.adultWeight = in.adultWeight;
  r.BCS = in.bodyConditionScore;
  r.MY = in.milkYield;
  r.milkFat = in.milkFat;
  r.milkProtein = in.milkProtein;
  r.DIM = in.lactationDays;
  r.weeksToLambing = in.weeksToLambing;
  r.litterBirthWeight = in.litterBirthWeight;
  r.litterGain = in.litterGain;
  r.litterSize = in.litterSize;
  r.verticalKm = in.verticalDistance;
  r.horizontalKm = in.horizontalDistance;
  r.gain = r.ADG;
  r.pregnancyDays = r.weeksToLambing > 0 ? static_cast<float>((21 - r.weeksToLambing) * 7) : 0.0f;
}

// Net energy need, UFL/day. A ewe that is not in the last six weeks before lambing has no
// pregnancy energy, and the pregnancy energy is never negative. Milk costs 0.686 x (0.0071 x
// fat + 0.0043 x protein + 0.2224) UFL a litre, fat and protein in g/litre: 0.656 UFL for a
// litre at 70 and 55 g.
void MAINT_REQ(EweResult& r) {
  const double W = r.LW;
  // Maintenance is 0.0345 x W^0.75: a 60 kg ewe gets 0.0345 x 21.56 = 0.744 UFL.
  r.NUFLMAINT = static_cast<float>(0.0345 * std::pow(W, 0.75));
  r.NUFLACT = 0;
  const std::string& graze = r.input.grazingDistanceClass;
  // The 0-5 km and 5-8 km classes raise maintenance by 10 or 20 per cent (0.818 or 0.893 UFL for
  // that ewe). Only the inside and the farthest class may add the walking energy instead, and only
  // when both distances are above 0.
  if (graze == kGrazeBelow5) {
    r.NUFLMAINT = static_cast<float>(r.NUFLMAINT * 1.1);
  } else if (graze == kGraze5To8) {
    r.NUFLMAINT = static_cast<float>(r.NUFLMAINT * 1.2);
  } else if (r.verticalKm > 0 && r.horizontalKm > 0) {
    r.NUFLACT = static_cast<float>(eweWalkingEnergy(W, r.horizontalKm, r.verticalKm));
  }
  r.NUFLPREG = 0;
  if (r.pregnant()) {
    // With 4 weeks to lambing and an 8 kg litter this gives -0.464 + 0.717 - 0.038 + 0.075 = 0.29
    // UFL.
    const double preg = -0.0145 * r.weeksToLambing * r.litterBirthWeight + 0.0896 * r.litterBirthWeight - 0.0096 * r.weeksToLambing + 0.0751;
    r.NUFLPREG = static_cast<float>(preg > 0 ? preg : 0.0);
  }
  if (r.input.lambsWeaned) {
    // The litter term falls with the days since lambing and goes below 0 late in the season; a
    // ewe whose lambs are weaned spends nothing on them, so her need never drops below
    // maintenance.
    const double lact = -0.0274 * r.litterGain * r.DIM - 0.0007 * r.DIM + 3.66 * r.litterGain + 0.0602;
    r.NUFLLACT = static_cast<float>(lact > 0 ? lact : 0.0);
  } else {
    r.NUFLLACT = static_cast<float>(0.686 * r.MY * (0.0071 * r.milkFat + 0.0043 * r.milkProtein + 0.2224));
  }
  // Gain energy counts only for a growing ewe whose pregnancyDays is at most 100, which by
  // takeOver means she is not pregnant or is at least about 6.72 weeks before lambing.
  r.NUFLGAIN = r.gain > 0 && r.pregnancyDays <= 100 ? static_cast<float>(0.28 * r.gain / 100) : 0.0f;
  r.NUFL = r.NUFLMAINT + r.NUFLACT + r.NUFLPREG + r.NUFLLACT + r.NUFLGAIN;
}

// Dry-matter intake, kg/day, and PDI need, g/day.
void PROT_REQ(EweResult& r) {
  const double W = r.LW;
  r.pdiEfficiency = kPdiEfficiency;
  r.indigestibleOm = static_cast<float>(915 * (1.0 - 0.56));
  // Dry-matter intake is 2.09 per cent of live weight, 1.254 kg for 60 kg. The faecal PDI term,
  // and later the calcium, phosphorus, sulphur, vitamin D and magnesium-coefficient terms, are
  // built on it.
  r.NDMI = static_cast<float>(W * (2.09 / 100));
  r.pdiFaecal = static_cast<float>(r.NDMI * (0.5 * (5.7 + 0.074 * r.indigestibleOm)) / r.pdiEfficiency);
  r.pdiUrinary = static_cast<float>(0.312 * W);
  r.pdiScurf = static_cast<float>(0.2 * std::pow(W, 0.6) / r.pdiEfficiency);
  r.NPDIMAINT = r.pdiFaecal + r.pdiUrinary + r.pdiScurf;
  r.NPDIMW = static_cast<float>(0.22 * std::pow(W, 0.75) / r.pdiEfficiency);
  r.NPDIPREG = r.pregnant() ? static_cast<float>((-1.28 * r.weeksToLambing * r.litterBirthWeight + 12.6 * r.litterBirthWeight - 3.41 * r.weeksToLambing + 17.6) *
                                                 0.58 / r.pdiEfficiency)
                            : 0.0f;
  // Through day 98 of lactation (DIM / 7 <= 14), a suckling ewe's need comes from the litter's
  // gain. A weaned ewe, or one past day 98, is costed by her milk protein: 2 litres at 55 g give
  // 110 / 0.58 = 189.7 g.
  if (!r.input.lambsWeaned && r.DIM / 7 <= 14) {
    r.NPDILACT = static_cast<float>((-3.22 * r.litterGain * r.DIM - 0.018 * r.DIM + 420 * r.litterGain + 4.64) * 0.58 /
                                    r.pdiEfficiency);
  } else {
    r.NPDILACT = r.MY * r.milkProtein / r.pdiEfficiency;
  }
  r.NPDIGAIN = r.gain > 0 && r.pregnancyDays <= 100 ? static_cast<float>(0.13 * r.gain / r.pdiEfficiency) : 0.0f;
  r.NPDI = r.NPDIMAINT + r.NPDIMW + r.NPDIPREG + r.NPDILACT + r.NPDIGAIN;
}

// Minerals, g/day. Absorbable calcium of maintenance is the sheep's 0.67 x DMI + 0.010 x W,
// counted once.
void MIN_REQ(EweResult& r) {
  const double W = r.LW, MY = r.MY;
  const bool pregnant = r.pregnant(), milking = r.MY > 0;
  // maturity is (adult weight / live weight)^0.28. It is 1 for a ewe at her adult weight and above
  // 1 for a lighter one, and it scales the growth parts of calcium and phosphorus.
  const double maturity = std::pow(static_cast<double>(r.adultWeight), 0.28) * std::pow(W, -0.28);
  const float calciumMaintenance = static_cast<float>(0.67 * r.NDMI + 0.01 * W);
  const float calciumGrowth = static_cast<float>(((6.75 * maturity + 1.2) / 1000) * r.gain);
  const float calciumPregnancy = pregnant ? static_cast<float>((0.0093 * r.weeksToLambing * r.weeksToLambing - 0.127 * r.weeksToLambing + 0.571) * r.litterBirthWeight + 0.263)
                                   : 0.0f;
  const float calciumLactation = static_cast<float>(1.9 * MY);
  r.NCAABS = calciumMaintenance + calciumGrowth + calciumPregnancy + calciumLactation;
  const float phosphorusMaintenance = static_cast<float>(0.905 * r.NDMI + 0.002 * W + 0.3);
  const float phosphorusGrowth = static_cast<float>(((3.19 * maturity + 1.2) / 1000) * r.gain);
  const float phosphorusPregnancy = pregnant ? static_cast<float>((-0.03 * r.weeksToLambing + 0.24) * r.litterBirthWeight - 0.04 * r.weeksToLambing + 0.33) : 0.0f;
  const float phosphorusLactation = static_cast<float>(1.5 * MY);
  r.NPABS = phosphorusMaintenance + phosphorusGrowth + phosphorusPregnancy + phosphorusLactation;
  // Total needs are rounded to two decimals after dividing by the absorption coefficients set in
  // takeOver.
  r.NCA = static_cast<float>(roundDecimals(r.NCAABS / r.calciumAbsorption, 2));
  r.NP = static_cast<float>(roundDecimals(r.NPABS / r.phosphorusAbsorption, 2));
  // The input gain is in g/day; g is the same gain in kg/day for the magnesium, potassium, sodium
  // and chlorine terms.
  const double g = r.ADG / 1000.0;
  r.NMGABS = static_cast<float>(0.014 * W + 0.4 * g + (pregnant ? 0.03 : 0) + (milking ? 0.18 * MY : 0));
  r.NK = static_cast<float>(W * (milking ? 0.115 : 0.07) + 1.8 * g + (pregnant ? 0.2 : 0) + (milking ? 1.4 * MY : 0));
  r.NNA = static_cast<float>(0.015 * W + (milking ? 0.023 : 0) * W + 0.9 * g + (pregnant ? 0.3 : 0) +
                             (milking ? 0.45 * MY : 0));
  r.NCL = static_cast<float>(smallRuminantChlorineBase(W) + (g > 0 ? 0.7 * g : 0) + (pregnant ? 0.4 : 0) +
                             (milking ? 0.15 : 0));
  r.NS = static_cast<float>(2.0 * r.NDMI + 2.7 * r.NDMI);
  // The magnesium coefficient falls as potassium per kg of intake rises and reaches 0 at NK / NDMI
  // = 114; runEwe stops the run when it is not above 0.
  r.NMGCOEF = static_cast<float>(0.456 - 0.004 * (r.NK / r.NDMI));
  r.NMG = static_cast<float>(roundDecimals(r.NMGABS / r.NMGCOEF, 2));
}

// Vitamins, IU/day.
void WIT_REQ(EweResult& r) {
  const double W = r.LW;
  const bool pregnant = r.pregnant(), milking = r.MY > 0;
  r.NVITA = static_cast<float>(333 * W + (pregnant ? 152 * W : 0) + (milking ? 178 * W : 0));
  r.NVITD = static_cast<float>(1000 * r.NDMI);
  r.NVITE = static_cast<float>(10 * W + (pregnant ? 6 * W : 0) + (milking ? 6 * W : 0));
}

}  // namespace

// Walking cost in UFL: a 60 kg ewe over 4 km horizontal and 0.5 km vertical needs 60 x (2.48 +
// 3.345) / 1760 = 0.199 UFL.
double eweWalkingEnergy(double liveWeight, double horizontalKm, double verticalKm) {
  return liveWeight * (0.62 * horizontalKm + 6.69 * verticalKm) / 1760;
}

// 0.058 g per kg of live weight, 3.48 g for 60 kg; MIN_REQ adds the gain, pregnancy and milk
// parts.
double smallRuminantChlorineBase(double liveWeight) { return 0.023 * liveWeight + 0.035 * liveWeight; }

// Intake capacity in UEM. The base (0.1 - 0.01 x BCS) x W^0.75 falls as condition rises: 1.509 UEM
// for a 60 kg ewe at score 3. A dry ewe, or one with pregnancyDays at most 100, keeps the base.
// Otherwise the cases are tried in order: late pregnancy first, then the lactation week rounded
// from DIM / 7.
float eweIntakeCapacity(const EweResult& r) {
  const float base = static_cast<float>((0.1 - 0.01 * r.BCS) * std::pow(static_cast<double>(r.LW), 0.75));
  if (r.MY == 0 || r.pregnancyDays <= 100) return base;
  if (r.weeksToLambing <= 6) return static_cast<float>(base + 0.0503 * r.litterBirthWeight - 0.152 * r.litterSize);
  const double w = roundDecimals(r.DIM / 7.0, 0);
  // Day 17 rounds to week 2, so the capacity is 0.8 x (3 x litterGain + base). Weeks 4 to 6 drop
  // the 0.8, weeks 7 to 20 use the day-based term, and a week of 0 or above 20 keeps the base.
  if (w >= 1 && w <= 3) return static_cast<float>(0.8 * (3 * r.litterGain + base));
  if (w > 3 && w <= 6) return static_cast<float>(3 * r.litterGain + base);
  if (w >= 7 && w <= 20) return static_cast<float>(base + (-0.027 * r.DIM * r.litterGain + 3.244 * r.litterGain - 0.001 * r.DIM));
  return base;
}

// Runs the steps in a fixed order because later ones read earlier results: MIN_REQ and WIT_REQ
// read NDMI from PROT_REQ, and the intake capacity reads the taken-over inputs. After each step
// every output is tested for a non-finite value, and the first one found ends the run under that
// step's name without running the later steps.
InraOutcome<EweResult> runEwe(const EweInput& in) {
  InraOutcome<EweResult> out;
  // A refused input returns before r.input is set, so the result stays as it was
  // default-constructed.
  if ((out.error = checkInput(in))) return out;
  EweResult& r = out.result;
  r.input = in;
  takeOver(r);
  MAINT_REQ(r);
  if ((out.error = firstNonFinite("MAINT_REQ", {{"NUFLMAINT", r.NUFLMAINT}, {"NUFLACT", r.NUFLACT},
                                                {"NUFLPREG", r.NUFLPREG}, {"NUFLLACT", r.NUFLLACT},
                                                {"NUFLGAIN", r.NUFLGAIN}, {"NUFL", r.NUFL}})))
    return out;
  PROT_REQ(r);
  if ((out.error = firstNonFinite("PROT_REQ", {{"NDMI", r.NDMI}, {"NPDIMAINT", r.NPDIMAINT}, {"NPDIMW", r.NPDIMW},
                                               {"NPDIPREG", r.NPDIPREG}, {"NPDILACT", r.NPDILACT},
                                               {"NPDIGAIN", r.NPDIGAIN}, {"NPDI", r.NPDI}})))
    return out;
  MIN_REQ(r);
  if ((out.error = firstNonFinite("MIN_REQ", {{"NCAABS", r.NCAABS}, {"NPABS", r.NPABS}, {"NCA", r.NCA}, {"NP", r.NP},
                                              {"NMGABS", r.NMGABS}, {"NK", r.NK}, {"NNA", r.NNA}, {"NCL", r.NCL},
                                              {"NS", r.NS}, {"NMGCOEF", r.NMGCOEF}, {"NMG", r.NMG}})))
    return out;
  // The finiteness test cannot refuse a negative coefficient, which divides to a finite negative
  // magnesium need; a coefficient at or below 0 ends the run here, before the vitamins.
  if (r.NMGCOEF <= 0) {
    out.error = magnesiumOutOfRange("MIN_REQ", r.NMGCOEF);
    return out;
  }
  WIT_REQ(r);
  if ((out.error = firstNonFinite("WIT_REQ", {{"NVITA", r.NVITA}, {"NVITD", r.NVITD}, {"NVITE", r.NVITE}}))) return out;
  r.NUEM = eweIntakeCapacity(r);
  out.error = firstNonFinite("IC_CALC", {{"NUEM", r.NUEM}});
  return out;
}

// Twenty rows in a fixed order. Rows built with emptyRow carry no figure from this model, and UEM
// is the only row built with upperRow.
std::vector<RequirementRow> eweRequirementRows(const EweResult& r) {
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
      lowerRow("NA", kGDay, r.NNA, 6, 0),
      lowerRow("CL", kGDay, r.NCL, 6, 0),
      lowerRow("K", kGDay, r.NK, 6, 0),
      lowerRow("S", kGDay, r.NS, 6, 0),
      lowerRow("MG", kGDay, r.NMG, 6, 0),
      lowerRow("VITA", kIuDay, r.NVITA, 6, 0),
      lowerRow("VITD", kIuDay, r.NVITD, 6, 0),
      lowerRow("VITE", kIuDay, r.NVITE, 6, 0),
      emptyRow("EB", kMEqDay),
      emptyRow("DCAD", kMEqDay),
  };
}

// Eight lines: the type, then seven inputs. The gain line shows r.gain, which is the ADG as
// takeOver copied it.
std::vector<std::string> eweDescriptionLines(const EweResult& r) {
  return {
      "TYPE: LACTATING/SUCKLING SHEEP",
      "LIVE WEIGHT (Kg): " + descriptionValue(r.LW, 5, 3),
      "LIVE WEIGHT GAIN (Kg/Day): " + descriptionValue(r.gain, 5, 3),
      "ADULT WEIGHT (Kg): " + descriptionValue(r.adultWeight, 5, 3),
      "BODY CONDITION SCORE (1-5) : " + descriptionValue(r.BCS, 5, 3),
      "MILK YIELD (lit/Day): " + descriptionValue(r.MY, 5, 3),
      "MILK FAT TEST (g/Lit): " + descriptionValue(r.milkFat, 5, 3),
      "MILK PROTEIN (g/Lit): " + descriptionValue(r.milkProtein, 5, 3),
  };
}

}  // namespace vexa::inra
