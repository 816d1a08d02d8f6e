// CULL_COW: the run order, the equations of each step and the rows.
#include "models/inra/cull_cow.h"

#include <cmath>

#include "common/number_text.h"
#include "models/inra/cull_cow_constants.h"
#include "models/inra/dairy_cow.h"

namespace vexa::inra {

using namespace cullcow;

namespace {

std::optional<InraError> checkInput(const CullCowInput& in) {
  if (in.breedType != kBeefBreed && in.breedType != kDairyBreed)
    return InraError{"breedType", "", "The type must be \"Beef breed\" or \"Dairy breed\"."};
  return firstRefusal({
      checkAbove("liveWeight", "The live weight (kg)", in.liveWeight, 0),
      checkAtLeast("dailyGain", "The weight gain (kg/day)", in.dailyGain, 0),
      checkBetween("bodyConditionScore", "The condition score", in.bodyConditionScore, 0, 5),
      checkAtLeast("ageYears", "The age (year)", in.ageYears, 0),
      checkAbove("netEnergyNeed", "The net energy need", in.netEnergyNeed, 0),
  });
}

// Intake capacity: UEB/day for the beef breed type, UEL/day for the dairy one.
void IC_CALC(CullCowResult& r) {
  const CullCowInput& in = r.input;
  if (in.breedType == kBeefBreed) {
    r.IC = cullBeefIntakeCapacity(in.liveWeight, in.bodyConditionScore);
  } else {
    r.IC = cullDairyIntakeCapacity(in.liveWeight, in.bodyConditionScore);
  }
}

// Dry-matter intake and PDI need. The efficiency term is the published scurf term
// 0.2 x W^0.6 / 0.45, as in the other INRA cattle kinds.
void PROT_CALC(CullCowResult& r) {
  const double W = r.input.liveWeight;
  r.KPDI = kPdiEfficiency;
  r.DMI = static_cast<float>(0.85 * r.IC);
  r.PDI_INTAKE = cullPdiIntakeTerm(r.DMI);
  r.PDI_WEIGHT = static_cast<float>(0.312 * W);
  r.PDI_EFFICIENCY = static_cast<float>(0.2 * std::pow(W, 0.6) / r.KPDI);
  r.PDI = r.PDI_INTAKE + r.PDI_WEIGHT + r.PDI_EFFICIENCY;
}

// Absorbable and total calcium and phosphorus. A cull cow does not milk: her calcium is the
// non-lactating maintenance form 0.015 x W.
void MIN_CALC(CullCowResult& r) {
  const double W = r.input.liveWeight;
  r.CAABS = static_cast<float>(0.015 * W);
  r.PABS = static_cast<float>(0.83 * r.DMI + 0.002 * W);
  r.CA = static_cast<float>(roundDecimals(r.CAABS / kCaAbsorption, 1));
  r.P = static_cast<float>(roundDecimals(r.PABS / kPAbsorption, 1));
}

}  // namespace

float cullDairyIntakeCapacity(float W, float BCS) {
  return static_cast<float>(dairyCapacityWeightTerm(W) - kConditionCapacityPerKg * W * (BCS - 2.5));
}

float cullBeefIntakeCapacity(float W, float BCS) {
  return static_cast<float>(kBeefCapacityBase + kBeefCapacityPerKg * W - kConditionCapacityPerKg * W * (BCS - 2.5));
}

float cullPdiIntakeTerm(float DMI) { return static_cast<float>(DMI * 18.9); }

InraOutcome<CullCowResult> runCullCow(const CullCowInput& in) {
  InraOutcome<CullCowResult> out;
  if ((out.error = checkInput(in))) return out;
  CullCowResult& r = out.result;
  r.input = in;
  r.ENERGY_UNIT = in.breedType == kBeefBreed ? "UFV" : "UFL";
  IC_CALC(r);
  if ((out.error = firstNonFinite("IC_CALC", {{"IC", r.IC}}))) return out;
  PROT_CALC(r);
  if ((out.error = firstNonFinite("PROT_CALC", {{"DMI", r.DMI}, {"PDI_INTAKE", r.PDI_INTAKE},
                                                {"PDI_WEIGHT", r.PDI_WEIGHT},
                                                {"PDI_EFFICIENCY", r.PDI_EFFICIENCY}, {"PDI", r.PDI}})))
    return out;
  MIN_CALC(r);
  out.error = firstNonFinite("MIN_CALC", {{"CAABS", r.CAABS}, {"PABS", r.PABS}, {"CA", r.CA}, {"P", r.P}});
  return out;
}

std::vector<RequirementRow> cullCowRequirementRows(const CullCowResult& r) {
  const bool beef = r.beef();
  return {
      // The model's intake estimate stays in the report and bounds nothing: what the animal
      // eats is bounded by its intake capacity, which forages and concentrates fill.
      emptyRow("DMI", kKgDay),
      emptyRow("DM", kPercent),
      upperRow(beef ? "UEB" : "UEL", kFuDay, valueCell(r.IC, 5, 2)),
      lowerRow(beef ? "UFV" : "UFL", beef ? kUfvDay : kUflDay, r.input.netEnergyNeed, 5, 2),
      lowerRow("PDI", kGDay, r.PDI, 5, 2),
      emptyRow("RPB", kGDay),
      emptyRow("DCAD", kMEqDay),
      lowerRow("CAABS", kGDay, r.CAABS, 5, 1),
      lowerRow("PABS", kGDay, r.PABS, 5, 1),
  };
}

std::vector<std::string> cullCowDescriptionLines(const CullCowResult& r) {
  const CullCowInput& in = r.input;
  return {
      "TYPE: " + in.breedType,
      "AGE (year): " + descriptionValue(in.ageYears, 5, 0),
      "LIVE WEIGHT (Kg): " + descriptionValue(in.liveWeight, 5, 0),
      "LIVE WEIGHT GAIN (Kg): " + descriptionValue(in.dailyGain, 5, 2),
      "CONDITION SCORE: " + descriptionValue(in.bodyConditionScore, 5, 0),
  };
}

RequirementResult cullCowRequirements(const CullCowInput& in) {
  const InraOutcome<CullCowResult> run = runCullCow(in);
  if (!run.ok()) return refusedResult(*run.error);
  return handOverResult(cullCowRequirementRows(run.result), cullCowDescriptionLines(run.result));
}

}  // namespace vexa::inra
