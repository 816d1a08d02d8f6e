// INRA_DAIRY_COW: the run order, the equations of each step and the rows.
#include "models/inra/dairy_cow.h"

#include <cmath>

#include "common/number_text.h"
#include "models/inra/cow_minerals.h"
#include "models/inra/dairy_cow_constants.h"

namespace vexa::inra {

using namespace dairy;

namespace {

// E^x with the model's E.
double powE(double x) { return std::pow(static_cast<double>(kE), x); }

// Runs every field check through firstRefusal and returns its refusal. Only input that passes all
// of them reaches the insemination check. nullopt lets runDairyCow go on.
std::optional<InraError> checkInput(const DairyCowInput& in) {
  if (auto refused = firstRefusal({
          checkBetween("lactationState", "The lactation status", in.lactationState, 1, 2),
          checkBetween("parityCode", "The parity", in.parityCode, 1, 2),
          checkBetween("activityLevel", "The activity", in.activityLevel, 1, 5),
          checkAbove("liveWeight", "The live weight (kg)", in.liveWeight, 0),
          checkAtLeast("cowAgeMonths", "The age (month)", in.cowAgeMonths, 0),
          checkBetween("bodyConditionScore", "The condition score", in.bodyConditionScore, 0, 5),
          checkAtLeast("milkYield", "The milk yield (kg/day)", in.milkYield, 0),
          checkAtLeast("peakMilkYield", "The peak milk yield (kg/day)", in.peakMilkYield, 0),
          checkAtLeast("milkFat", "The milk fat (g/kg)", in.milkFat, 0),
          checkAtLeast("milkProtein", "The milk protein (g/kg)", in.milkProtein, 0),
          checkAtLeast("lactationWeek", "The lactation week", in.lactationWeek, 0),
          checkAtLeast("inseminationWeek", "The insemination week", in.inseminationWeek, 0),
          checkAtLeast("calfBirthWeight", "The calf birth weight (kg)", in.calfBirthWeight, 0),
      }))
    return refused;
  // An insemination after the current week would give a negative week of pregnancy.
  if (in.inseminationWeek > in.lactationWeek)
    return InraError{"inseminationWeek", "",
                     "The insemination week must not be later than the lactation week."};
  return std::nullopt;
}

// Step 1 (inputs): the week of pregnancy and the activity coefficient.
void takeOver(DairyCowResult& r) {
  const DairyCowInput& in = r.input;
  r.DG = 0;
  // DG stays 0 for a cow not inseminated (inseminationWeek 0). Otherwise the insemination week
  // itself counts as week 1. For example, lactation week 20 with insemination in week 13 gives DG
  // = (20 - 13) + 1 = 8.
  if (in.inseminationWeek > 0) r.DG = (in.lactationWeek - in.inseminationWeek) + 1;
  // activityLevel 1 to 5 maps to index 0 to 4 of kActivity. The index relies on checkInput having
  // refused any other level before takeOver runs.
  r.ACT_COEF = static_cast<float>(kActivity[static_cast<std::size_t>(in.activityLevel - 1)]);
}

// Energy, UFL/day.
void CALC_UFL_REQ(DairyCowResult& r) {
  const DairyCowInput& in = r.input;
  const double W = in.liveWeight, A = in.cowAgeMonths, MY = in.milkYield, TB = in.milkFat;
  // Maintenance scales with metabolic weight W^0.75 and the activity coefficient that takeOver
  // stored, so takeOver must run first.
  r.UFL_MAINT = static_cast<float>(0.0536 * std::pow(W, 0.75) * r.ACT_COEF);
  // The growth term falls linearly with age and is dropped from 40 months on. At 40 months it
  // would be 3.14 - 0.077 x 40 = 0.06.
  r.UFL_GROWTH = A < 40 ? static_cast<float>(3.14 - 0.077 * A) : 0.0f;
  // Only a lactating cow (state 1) has a milk term. Fat and protein shift the 0.42 UFL/kg base by
  // their distance from 40 g/kg and 31 g/kg.
  r.UFL_LACT = in.lactationState == 1
                   ? static_cast<float>(MY * (0.42 + 0.0053 * (TB - 40.0) + 0.0032 * (in.milkProtein - 31.0f)))
                   : 0.0f;
  // The pregnancy term starts in week 27 and grows exponentially with DG. For example, DG 30 with
  // a 42 kg calf gives 0.000695 x 42 x E^3.48, about 0.95 UFL.
  r.UFL_PREG = r.DG >= 27 ? static_cast<float>(0.000695 * in.calfBirthWeight * powE(0.116 * r.DG)) : 0.0f;
  r.UFL = r.UFL_MAINT + r.UFL_GROWTH + r.UFL_LACT + r.UFL_PREG;
}

// Protein, g PDI/day, and the dry-matter intake.
void CALC_PDI_REQ(DairyCowResult& r) {
  const DairyCowInput& in = r.input;
  const double W = in.liveWeight, A = in.cowAgeMonths;
  // KPDI divides the scurf, growth, milk and pregnancy terms below, so it is set before any of
  // them.
  r.KPDI = kPdiEfficiency;
  r.PDI_URINARY = static_cast<float>(0.312 * W);
  r.PDI_SCURF = static_cast<float>(0.2 * std::pow(W, 0.6) / r.KPDI);
  // DMI is a fixed 2.5 % of live weight. The faecal PDI term here and the mineral step both read
  // it.
  r.DMI = in.liveWeight * kIntakeShare;
  r.PDI_FAECAL = static_cast<float>(19.8 * r.DMI);
  r.PDI_MAINT = r.PDI_URINARY + r.PDI_SCURF + r.PDI_FAECAL;
  // A first-lactation cow keeps this term at any age. Past about 40.5 months it turns negative: at
  // 60 months it gives (270 - 399.6) / 0.67, about -193 g.
  r.PDI_GROWTH = in.parityCode == 1 || A < 40 ? static_cast<float>((270.0 - 6.66 * A) / r.KPDI) : 0.0f;
  // Milk kg/day times protein g/kg gives the g of milk protein, divided by the efficiency. For
  // example, 30 kg at 33 g/kg gives 990 / 0.67, about 1478 g.
  r.PDI_MILK = in.milkYield > 0 ? in.milkYield * in.milkProtein / r.KPDI : 0.0f;
  // Unlike the energy term, this one starts only after week 27.
  r.PDI_PREG = r.DG > 27 ? static_cast<float>(0.0448 * in.calfBirthWeight * powE(0.111 * r.DG) / r.KPDI) : 0.0f;
  r.PDI = r.PDI_MAINT + r.PDI_GROWTH + r.PDI_MILK + r.PDI_PREG;
}

// Potential milk yield of the current week, kg/day.
void CALC_MYPOT(DairyCowResult& r) {
  const DairyCowInput& in = r.input;
  const double WOL = in.lactationWeek, DG = r.DG;
  // Both branches scale the peak yield by a curve in lactation week with a pregnancy term in (45 -
  // DG). A first lactation takes that term's rate from firstLactationPregnancyRate(); later ones
  // use -0.12.
  if (in.parityCode == 1) {
    r.MYPOT = static_cast<float>(in.peakMilkYield * (1.66 * powE(-0.0065 * WOL) - 0.55 - 0.72 * powE(-0.44 * WOL) -
                                                0.69 * powE(firstLactationPregnancyRate() * (45.0 - DG))));
  } else {
    r.MYPOT = static_cast<float>(in.peakMilkYield * (1.92 * powE(-0.0083 * WOL) - 0.83 - 0.74 * powE(-0.88 * WOL) -
                                                0.5 * powE(-0.12 * (45.0 - DG))));
  }
}

// Intake capacity, UEL/day: the base capacity times the lactation, gestation, maturity and
// protein indices.
void CALC_IC(DairyCowResult& r) {
  // MYPOT feeds IC_BASE below, so it is recomputed here before the capacity.
  CALC_MYPOT(r);
  const DairyCowInput& in = r.input;
  const float a = in.parityCode == 1 ? 0.6f : 0.7f;
  // Capacity rises from a at week 0 (0.6 in a first lactation, 0.7 after) towards 1 as the weeks
  // pass.
  r.IL = static_cast<float>(a + (1.0 - a) * (1.0 - std::exp(-0.25 * in.lactationWeek)));
  if (r.IL <= 0) r.IL = 1.0f;
  // Beyond 40 weeks of pregnancy the index goes negative and is reset to 1. For example, DG 50
  // gives 0.8 + 0.2 x (1 - E^2.5), about -1.44.
  r.IG = static_cast<float>(0.8 + 0.2 * (1.0 - std::exp(-0.25 * (40.0 - r.DG))));
  if (r.IG <= 0) r.IG = 1.0f;
  // A cow of age 0 gives -0.1 here, which the next line resets to 1.
  r.IM = static_cast<float>(-0.1 + 1.1 * (1.0 - std::exp(-0.8 * in.cowAgeMonths)));
  if (r.IM <= 0) r.IM = 1.0f;
  // Uses the PDI and UFL of the two earlier steps. runDairyCow has already refused a PDI of 0 or
  // less before calling this.
  const float pdiPerUfl = r.PDI / r.UFL;
  // Logistic in the PDI/UFL ratio, centred on 90: a ratio of exactly 90 gives 0.91 + 0.115 / 2 =
  // 0.9675.
  r.IP = static_cast<float>(0.91 + 0.115 / (1.0 + std::exp(0.13 * (90.0 - pdiPerUfl))));
  // A condition score above 2.5 lowers the base and one below it raises it, one UEL per point.
  r.IC_BASE = static_cast<float>(dairyCapacityWeightTerm(in.liveWeight) + 0.11 * r.MYPOT + (2.5 - in.bodyConditionScore));
  // The base is multiplied by each index in turn, and IC_BASE keeps the unmultiplied value.
  r.IC = r.IC_BASE * r.IL;
  r.IC = r.IC * r.IG;
  r.IC = r.IC * r.IM;
  r.IC = r.IC * r.IP;
}

// Calcium, phosphorus, vitamins and the other minerals.
void MIN_VIT_REQ(DairyCowResult& r) {
  const DairyCowInput& in = r.input;
  const double W = in.liveWeight, A = in.cowAgeMonths, MY = in.milkYield;
  // Calcium and phosphorus. The logarithms need a week of at least 1; the stored week stays
  // as it is, so an open cow keeps 0 weeks.
  const double caGrowth = A > 24 && A < 40 ? 8.03 - 0.189 * A : 0.0;
  // A week of 0 or less becomes 1, so log gives 0. The pregnancy terms then become 23.5 / (1 +
  // E^18.8) and 7.38 / (1 + E^19.1), which are close to 0.
  const float dgLog = r.DG <= 0 ? 1.0f : r.DG;
  const float Fca = static_cast<float>(1.0 + powE(18.8 - 5.03 * std::log(dgLog)));
  // The growth part applies only between 24 and 40 months of age, exclusive.
  r.CAABS = static_cast<float>(0.663 * r.DMI + 0.008 * W + 1.21 * MY + 23.5 / Fca + caGrowth);
  const double pGrowth = A > 24 && A < 40 ? 4.76 - 0.112 * A : 0.0;
  const float Fp = static_cast<float>(1.0 + powE(19.1 - 5.46 * std::log(dgLog)));
  r.PABS = static_cast<float>(0.83 * r.DMI + 0.002 * W + 0.87 * MY + 7.38 / Fp + pGrowth);
  // Dividing the absorbed need by the absorption coefficient gives the dietary need, rounded to 2
  // decimals. For example, CAABS 40 over 0.4 gives CA 100.00.
  r.CA = static_cast<float>(roundDecimals(r.CAABS / kCaAbsorption, 2));
  r.P = static_cast<float>(roundDecimals(r.PABS / kPAbsorption, 2));

  // Vitamins: late pregnancy first, then milk.
  const bool latePregnancy = r.DG >= 28, milking = in.milkYield > 0;
  // Vitamins A and D share the same condition (week 28 of pregnancy or more, or milking). Vitamin
  // E doubles for late pregnancy instead of adding to the milking rate.
  r.VITA = latePregnancy || milking ? 110.0f * in.liveWeight : 0.0f;
  r.VITD = latePregnancy || milking ? static_cast<float>(5.7 * W) : 0.0f;
  r.VITE = latePregnancy ? static_cast<float>(1.6 * W) : milking ? static_cast<float>(0.8 * W) : 0.0f;

  // Other minerals.
  const bool pregnancyAdds = r.DG > 28;
  // Potassium, chlorine, sulphur and magnesium come from cowMinerals. It receives the DMI of
  // CALC_PDI_REQ and the flag for pregnancy past week 28.
  const CowMinerals m = cowMinerals(in.liveWeight, in.milkYield, r.DMI, pregnancyAdds);
  r.MGABS = m.MGABS;
  // A pregnant cow takes this branch even while milking, so her sodium follows weight and
  // pregnancy, not milk.
  if (r.DG > 0) {
    r.NA = static_cast<float>(0.015 * W);
    if (pregnancyAdds) r.NA = static_cast<float>(r.NA + 1.3);
  } else if (milking) {
    r.NA = static_cast<float>(0.023 * W + 0.45 * MY);
  } else {
    r.NA = 0;
  }
  r.K = m.K;
  r.CL = m.CL;
  r.S = m.S;
  r.MGAC = m.MGAC;
  r.MG = m.MG;
}

}  // namespace

double dairyCapacityWeightTerm(float W) {
  // Weights under 600 kg are raised to 600. For example, 500 kg gives 14.25 and 700 kg gives 14.25
  // + 0.015 x 100 = 15.75.
  const float Wc = W < 600.0f ? 600.0f : W;
  return 14.25 + 0.015 * (Wc - 600.0);
}

double firstLactationPregnancyRate() { return kFirstLactationK1; }

InraOutcome<DairyCowResult> runDairyCow(const DairyCowInput& in) {
  InraOutcome<DairyCowResult> out;
  // A refused input returns with an empty result and no step run.
  if ((out.error = checkInput(in))) return out;
  DairyCowResult& r = out.result;
  r.input = in;
  // Copies the input and sets DG and ACT_COEF, which every later step reads.
  takeOver(r);

  // Each step is followed by a finite check of the values it produced, and the run stops at the
  // first step that fails. Later steps therefore never read the values of a failed one.
  CALC_UFL_REQ(r);
  if ((out.error = firstNonFinite("CALC_UFL_REQ", {{"UFL_MAINT", r.UFL_MAINT},
                                                   {"UFL_GROWTH", r.UFL_GROWTH},
                                                   {"UFL_LACT", r.UFL_LACT},
                                                   {"UFL_PREG", r.UFL_PREG},
                                                   {"UFL", r.UFL}})))
    return out;
  CALC_PDI_REQ(r);
  if ((out.error = firstNonFinite("CALC_PDI_REQ", {{"PDI_URINARY", r.PDI_URINARY},
                                                   {"PDI_SCURF", r.PDI_SCURF},
                                                   {"DMI", r.DMI},
                                                   {"PDI_FAECAL", r.PDI_FAECAL},
                                                   {"PDI_GROWTH", r.PDI_GROWTH},
                                                   {"PDI_MILK", r.PDI_MILK},
                                                   {"PDI_PREG", r.PDI_PREG},
                                                   {"PDI", r.PDI}})))
    return out;
  // A first-lactation cow far beyond 40 months has a growth term that outweighs her need.
  if (r.PDI <= 0) {
    out.error = outOfRange("PDI", "CALC_PDI_REQ",
                           "The PDI need of a cow of " + descriptionValue(in.cowAgeMonths, 5, 0) +
                               " months comes out at " + descriptionValue(r.PDI, 10, 2) +
                               " g/day: the age is outside the range of the model.");
    return out;
  }
  // CALC_IC divides PDI by UFL, so it runs only after both sums have passed their checks and PDI
  // is positive.
  CALC_IC(r);
  if ((out.error = firstNonFinite("CALC_IC", {{"MYPOT", r.MYPOT}, {"IC", r.IC}}))) return out;
  MIN_VIT_REQ(r);
  if ((out.error = firstNonFinite("MIN_VIT_REQ", {{"CAABS", r.CAABS}, {"PABS", r.PABS}, {"CA", r.CA},
                                                  {"P", r.P}, {"VITA", r.VITA}, {"VITD", r.VITD},
                                                  {"VITE", r.VITE}, {"MGABS", r.MGABS}, {"NA", r.NA},
                                                  {"K", r.K}, {"CL", r.CL}, {"S", r.S},
                                                  {"MGAC", r.MGAC}, {"MG", r.MG}})))
    return out;
  // The result is fully computed even when the magnesium coefficient is refused. The error goes
  // back alongside it.
  if (r.MGAC <= 0) out.error = magnesiumOutOfRange("MIN_VIT_REQ", r.MGAC);
  return out;
}

std::vector<RequirementRow> dairyCowRequirementRows(const DairyCowResult& r) {
  // The rows are returned in a fixed order: intake, energy, protein, minerals, DCAD, vitamins.
  // Rows without a value are created with emptyRow.
  return {
      // The model's DMI (live weight x 2.5 %) feeds only its faecal protein and mineral terms; it
      // is no intake prediction and bounds nothing. What the cow eats is bounded by her intake
      // capacity: the UEL row, which the forages' fill values and the concentrates' fill
      // (concentrate_fill.h) fill.
      emptyRow("DMI", kKgDay),
      emptyRow("DM", kPercent),
      upperRow("UEL", kFuDay, intakeCapacityCell(r.IC)),
      lowerRow("UFL", kUflDay, r.UFL, 5, 2),
      lowerRow("PDI", kGDay, r.PDI, 5, 2),
      emptyRow("RPB", kGDay),
      lowerRow("CA", kGDay, r.CA, 5, 1),
      lowerRow("CAABS", kGDay, r.CAABS, 5, 1),
      lowerRow("P", kGDay, r.P, 5, 1),
      lowerRow("PABS", kGDay, r.PABS, 5, 1),
      lowerRow("NA", kGDay, r.NA, 5, 1),
      lowerRow("K", kGDay, r.K, 5, 1),
      lowerRow("CL", kGDay, r.CL, 5, 1),
      lowerRow("S", kGDay, r.S, 5, 1),
      lowerRow("MG", kGDay, r.MG, 5, 1),
      emptyRow("DCAD", kMEqDay),
      lowerRow("VITA", kIuDay, r.VITA, 6, 0),
      lowerRow("VITD", kIuDay, r.VITD, 6, 0),
      lowerRow("VITE", kIuDay, r.VITE, 5, 0),
  };
}

const char* dairyCowType(const DairyCowResult& r) {
  // Any state other than 1 counts as dry, even for a pregnant cow.
  if (r.input.lactationState != 1) return "DRY COW";
  return r.DG > 0 ? "PREGNANT/LACTATING COW" : "LACTATING COW";
}

std::vector<std::string> dairyCowDescriptionLines(const DairyCowResult& r) {
  const DairyCowInput& in = r.input;
  // The parity line shows ">=2" only for code 2, and "First" for any other code.
  return {
      std::string("TYPE: ") + dairyCowType(r),
      "AGE (month): " + descriptionValue(in.cowAgeMonths, 5, 0),
      "LIVE WEIGHT (Kg): " + descriptionValue(in.liveWeight, 5, 0),
      "BODY CONDITION SCORE (0-5): " + descriptionValue(in.bodyConditionScore, 5, 1),
      "MILK YIELD (Kg/Day): " + descriptionValue(in.milkYield, 5, 2),
      "PEAK MILK YIELD (Kg/Day): " + descriptionValue(in.peakMilkYield, 5, 2),
      "MILK FAT TEST (g/Kg): " + descriptionValue(in.milkFat, 5, 2),
      "MILK PROTEIN TEST (g/Kg): " + descriptionValue(in.milkProtein, 5, 2),
      "PREGNANCY DURATION (Weeks): " + descriptionValue(r.DG, 5, 0),
      in.parityCode == 2 ? "NUMBER OF LACTATIONS (Parity): >=2" : "NUMBER OF LACTATIONS (Parity): First",
  };
}

RequirementResult dairyCowRequirements(const DairyCowInput& in) {
  const InraOutcome<DairyCowResult> run = runDairyCow(in);
  // On an error no rows are built, and refusedResult receives the error instead.
  if (!run.ok()) return refusedResult(*run.error);
  return handOverResult(dairyCowRequirementRows(run.result), dairyCowDescriptionLines(run.result));
}

}  // namespace vexa::inra
