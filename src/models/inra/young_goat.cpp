// GOAT_GROW: the run order, the equations of each step and the rows.
#include "models/inra/young_goat.h"

#include <cmath>

#include "common/number_text.h"
#include "platform/rt/strings.h"

namespace vexa::inra {

namespace {

// Returns the first refusal: gender and breed must each be exactly one of two known texts, then
// the numeric checks run in order; live weight goes through checkAbove, while age, gain and adult
// weight go through checkAtLeast.
std::optional<InraError> checkInput(const YoungGoatInput& in) {
  if (in.genderText != kFemale && in.genderText != kMale)
    return InraError{"genderText", "", "The gender must be \"Female\" or \"Male\"."};
  if (in.referenceBreed != kAlpine && in.referenceBreed != kSaanen)
    return InraError{"referenceBreed", "", "The reference goat breed must be \"Alpine\" or \"Saanen\"."};
  return firstRefusal({
      checkAtLeast("ageMonths", "The age (month)", in.ageMonths, 0),
      checkAbove("liveWeight", "The live weight (kg)", in.liveWeight, 0),
      checkAtLeast("dailyGain", "The live weight gain (kg/day)", in.dailyGain, 0),
      checkAtLeast("adultWeight", "The adult weight (kg)", in.adultWeight, 0),
  });
}

bool alpine(const YoungGoatResult& r) { return r.input.referenceBreed == kAlpine; }

// Net energy, UFL/day: maintenance and the growth of age and breed (the energy stage, as in the
// other goat and cow models; a refused run names it "ENERGY_REQ2").
void ENERGY_REQ(YoungGoatResult& r) {
  // Maintenance follows metabolic weight: for LW = 16 kg, 16^0.75 = 8, so NUFLMAINT = 0.0406 x 8 =
  // 0.3248 UFL/day.
  r.NUFLMAINT = static_cast<float>(0.0406 * std::pow(static_cast<double>(r.LW), 0.75));
  // The growth term depends only on age in days and breed and decays with age; at age 0 an Alpine
  // kid gets 0.506, then 0.506 / 1.76 ≈ 0.2875 UFL/day after the next line.
  r.NUFLGROW = static_cast<float>(alpine(r) ? 0.506 * std::exp(-0.00239 * r.ageDays)
                                            : 0.53 * std::exp(-0.00198 * r.ageDays));
  r.NUFLGROW = static_cast<float>(r.NUFLGROW / 1.76);
  r.NUFL = r.NUFLMAINT + r.NUFLGROW;
}

// Intake, kg DM/day, and PDI, g/day.
void PROT_REQ(YoungGoatResult& r) {
  const double W = r.LW;
  r.indigestibleOm = 300.0f;
  r.pdiEfficiency = 0.5f;
  // Worked for W = 16: NDMI = 0.065 x 8 = 0.52 kg DM/day; faecal PDI = 0.52 x 0.5 x (5.7 + 0.074 x
  // 300) / 0.5 = 14.508; urinary = 4.992; NPDIMW = 0.2 x 16^0.6 / 0.5 ≈ 2.11; so NPDIMAINT ≈ 21.61
  // g/day.
  r.NDMI = static_cast<float>(0.065 * std::pow(W, 0.75));
  r.pdiFaecal = static_cast<float>(r.NDMI * 0.5 * (5.7 + 0.074 * r.indigestibleOm) / r.pdiEfficiency);
  r.pdiUrinary = static_cast<float>(0.312 * W);
  r.NPDIMW = static_cast<float>(0.2 * std::pow(W, 0.6) / r.pdiEfficiency);
  r.NPDIMAINT = r.pdiFaecal + r.pdiUrinary + r.NPDIMW;
  // Growth PDI, like growth energy, falls off exponentially with age in days and is divided by the
  // same 0.5 efficiency.
  r.NPDIGROW = static_cast<float>(alpine(r) ? 30 * std::exp(-0.00281 * r.ageDays) / r.pdiEfficiency
                                            : 31 * std::exp(-0.00235 * r.ageDays) / r.pdiEfficiency);
  r.NPDI = r.NPDIMAINT + r.NPDIGROW;
}

// Calcium and phosphorus, g/day.
void MIN_CALC(YoungGoatResult& r) {
  const double W = r.LW;
  // maturity is (adultWeight / W)^0.28, the same factor youngGoatGrowthCalcium applies to calcium;
  // here it scales the phosphorus growth term.
  const double maturity = std::pow(static_cast<double>(r.adultWeight), 0.28) * std::pow(W, -0.28);
  r.NCAABS = static_cast<float>(0.67 * r.NDMI + 0.01 * W + youngGoatGrowthCalcium(r.adultWeight, W, r.ADG));
  r.NPABS = static_cast<float>(0.3 + 0.905 * r.NDMI + 0.002 * W + (3.19 * maturity + 1.2) * r.ADG);
  // Dietary amounts divide absorbable ones by the coefficients set in runYoungGoat (0.4 calcium,
  // 0.6 phosphorus) and round to two decimals: NCAABS = 2.0 gives NCA = 5.0.
  r.NCA = static_cast<float>(roundDecimals(r.NCAABS / r.calciumAbsorption, 2));
  r.NP = static_cast<float>(roundDecimals(r.NPABS / r.phosphorusAbsorption, 2));
}

}  // namespace

double youngGoatGrowthCalcium(double adultWeight, double liveWeight, double gain) {
  return 6.75 * std::pow(adultWeight, 0.28) * std::pow(liveWeight, -0.28) * gain;
}

InraOutcome<YoungGoatResult> runYoungGoat(const YoungGoatInput& in) {
  InraOutcome<YoungGoatResult> out;
  // A refused input leaves the result at its defaults; only error is set.
  if ((out.error = checkInput(in))) return out;
  YoungGoatResult& r = out.result;
  r.input = in;
  r.calciumAbsorption = 0.4f;
  r.phosphorusAbsorption = 0.6f;
  r.ageMonths = in.ageMonths;
  // Months become days at 30.416 days per month, so 6 months gives 182.496 days; the energy and
  // PDI growth terms use days.
  r.ageDays = static_cast<float>(r.ageMonths * 30.416);
  r.LW = in.liveWeight;
  r.ADG = in.dailyGain;
  r.adultWeight = in.adultWeight;
  ENERGY_REQ(r);
  // After each stage its outputs are tested for non-finite values; the run stops at the first one,
  // keeping earlier stages' fields filled and later ones at zero.
  if ((out.error = firstNonFinite("ENERGY_REQ2", {{"NUFLMAINT", r.NUFLMAINT}, {"NUFLGROW", r.NUFLGROW}, {"NUFL", r.NUFL}})))
    return out;
  PROT_REQ(r);
  if ((out.error = firstNonFinite("PROT_REQ", {{"NDMI", r.NDMI}, {"NPDIMAINT", r.NPDIMAINT}, {"NPDIGROW", r.NPDIGROW},
                                               {"NPDI", r.NPDI}})))
    return out;
  MIN_CALC(r);
  if ((out.error = firstNonFinite("MIN_CALC", {{"NCAABS", r.NCAABS}, {"NPABS", r.NPABS}, {"NCA", r.NCA}, {"NP", r.NP}})))
    return out;
  // Intake capacity is the last stage; its one value is tested like the others and the outcome is
  // returned either way.
  r.NUEM = static_cast<float>(0.08 * std::pow(static_cast<double>(r.LW), 0.75));  // ICAP
  out.error = firstNonFinite("ICAP", {{"NUEM", r.NUEM}});
  return out;
}

// Only UEM bounds from above; UFL, PDI and absorbable calcium and phosphorus bound from below, and
// the dietary NCA and NP do not appear.
std::vector<RequirementRow> youngGoatRequirementRows(const YoungGoatResult& r) {
  return {
      // The model's intake estimate stays in the report and bounds nothing: what the animal
      // eats is bounded by its intake capacity, which forages and concentrates fill.
      emptyRow("DMI", kKgDay),
      emptyRow("DM", kPercent),
      upperRow("UEM", kFuDay, valueCell(r.NUEM, 6, 2)),
      lowerRow("UFL", kUflDay, r.NUFL, 6, 2),
      lowerRow("PDI", kGDay, r.NPDI, 5, 2),
      emptyRow("RPB", kGDay),
      lowerRow("CAABS", kGDay, r.NCAABS, 5, 1),
      lowerRow("PABS", kGDay, r.NPABS, 5, 1),
      emptyRow("EB", kMEqDay),
      emptyRow("DCAD", kMEqDay),
  };
}

// Breed and gender texts are trimmed; live weight prints with no decimals and gain with three.
std::vector<std::string> describeGoat(const YoungGoatResult& r) {
  return {
      "TYPE: YOUNG/GROWING GOAT",
      "REFERENCE BREED: " + rt::AllTrim(r.input.referenceBreed),
      "GENDER: " + rt::AllTrim(r.input.genderText),
      "LIVE WEIGHT (Kg): " + descriptionValue(r.LW, 6, 0),
      "WEIGHT GAIN (Kg/Day): " + descriptionValue(r.ADG, 6, 3),
  };
}

}  // namespace vexa::inra
