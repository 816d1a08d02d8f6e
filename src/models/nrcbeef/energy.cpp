// ENERGY_REQUIRS and calculateTotalNeRequirement: maintenance energy after the NRC (2000) beef model
// (thermoneutral maintenance with its multipliers, activity, heat and cold stress, lactation and
// pregnancy), and the total NE requirement the nutrient window keeps.
#include <cmath>
#include <optional>

#include "common/diet_energy.h"
#include "common/number_text.h"
#include "models/nrcbeef/constants.h"
#include "models/nrcbeef/stages.h"

namespace vexa::nrcbeef {

namespace {
float f32(double v) { return static_cast<float>(v); }
}  // namespace

float previousPlaneMultiplier(float CS) { return f32(0.8 + (CS - 1.0) * 0.05); }

float grazingActivity(float forageAllowance, float pastureTDN, float terrainFactor, float GF, float liveWeight) {
  return f32((0.006 * forageAllowance) * ((0.9 * pastureTDN) / 100) +
             ((0.05 * terrainFactor) / (0.002471 * GF + 3)) * liveWeight / 4.184);
}

float surfaceArea(float liveWeight) { return f32(0.09 * std::pow(liveWeight, 0.67)); }

float tissueInsulation(int ageDays, float CS) {
  if (ageDays <= 30) return 2.5f;
  if (ageDays <= 183) return 6.5f;
  if (ageDays <= 363) return f32(5.1875 + 0.3125 * CS);
  return f32(5.25 + 0.75 * CS);
}

float externalInsulation(float windSpeed, float hairDepth, float hairCoatFactor, float hideFactor) {
  const float EI = f32(((7.36 - 0.296 * windSpeed) + 2.55 * hairDepth) * hairCoatFactor * hideFactor);
  return EI < 0 ? 0.0f : EI;
}

float gainQ(float desiredGain) {
  return desiredGain > 1.0f ? 0.6f : f32(0.62 - 0.262 * std::pow(kE, -3.175 * desiredGain));
}

float proteinEnergyShare(float proteinGain, float fatGain) {
  const double protein = 5.48 * proteinGain;
  const double whole = protein + 9.39 * fatGain;
  return whole == 0 ? 0.0f : f32(protein / whole);  // nothing gained: no share, never 0 / 0
}

void ENERGY_REQUIRS(BeefResult& r) {
  const BeefInput& in = r.in;
  r.a1 = f32(kMaintenanceA1);
  r.a2 = f32(0.0007 * (20 - in.previousMonthTemperature));
  r.ionophoreFactor = in.ionophore ? 1.12f : 1.0f;
  r.L = in.animalType == kMilkingCow ? 1.2f : 1.0f;
  r.COMP = previousPlaneMultiplier(in.conditionScore);
  // NEm = SBW^0.75 (a1 BE L COMP SEX + a2), Mcal/day.
  r.NEmBase = f32(std::pow(r.SBW, 0.75) * ((((double(r.a1) * r.BE) * r.L) * r.COMP) * r.SEX + r.a2));
  r.NEmActivity = in.grazing ? grazingActivity(r.forageAllowance, in.pastureTDN, in.terrainFactor, r.GF,
                                               in.liveWeight)
                             : 0.0f;
  r.FFM = f32((double(r.NEmBase) + r.NEmActivity) / (double(r.NEma) * r.ionophoreFactor));
  r.retainedEnergy = in.animalType == kMilkingCow ? f32((double(r.DMI) - r.FFM) * r.NEma)
                                                  : f32((double(r.DMI) - r.FFM) * r.NEga + r.NEy);

  // Cold stress: heat production over the surface against the insulation.
  r.SA = surfaceArea(in.liveWeight);
  r.HE = r.SA != 0 ? f32((double(r.MEI) - r.retainedEnergy) / r.SA) : 0.0f;
  r.EI = externalInsulation(in.windSpeed, in.hairDepth, in.hairCoatFactor, in.hideFactor);
  r.TI = tissueInsulation(in.ageDays, in.conditionScore);
  r.IN = f32(double(r.TI) + r.EI);
  r.LCT = f32(39 - (double(r.IN) * r.HE * 0.85));
  r.MEcs = in.temperature < r.LCT ? f32(double(r.SA) * (r.LCT - double(in.temperature)) / r.IN) : 0.0f;

  // Heat stress scales the thermoneutral part only.
  r.NEmReq = in.heatStress ? f32(double(r.NEmBase) * in.heatStressFactor + r.NEmActivity)
                           : f32(double(r.NEmBase) + r.NEmActivity);
  if (in.animalType == kMilkingCow)
    r.NEmReq = f32(r.NEmReq + (double(r.NElReq) + r.NEy));
  else if (in.animalType == kDryCow || in.animalType == kBreedingHeifer)
    r.NEmReq = f32(double(r.NEmReq) + r.NEy);
  r.NEmcs = f32(0.576 * r.MEcs);
  r.NEmReq = f32(double(r.NEmReq) + r.NEmcs);
  r.DMmaintenance = f32(r.NEmReq / double(r.NEma));
  r.totalNE = calculateTotalNeRequirement(r, r.NEmReq, r.NEgReq);
  findRequiredDiet(r);
}

void findRequiredDiet(BeefResult& r) {
  // The model's diet NE is the cubic times the page's correction; the feeds' values that a
  // ration sums are the cubic's, so the needs are taken in those terms.
  const auto inFeedTerms = [](float need, float correction) {
    return correction > 0 ? double(need) / correction : double(need);
  };
  const std::optional<RequiredDietEnergy> diet = requiredDietEnergy(
      inFeedTerms(r.NEmReq, r.in.NEmCorrection), inFeedTerms(r.NEgReq, r.in.NEgCorrection), r.DMI);
  r.requiredDietFound = diet.has_value();
  const RequiredDietEnergy found = diet.value_or(RequiredDietEnergy{});
  r.requiredME = f32(found.ME);
  r.requiredNEma = f32(found.NEma);
  r.requiredNEga = f32(found.NEga);
  r.requiredMEintake = f32(found.MEintake);
  r.requiredNEmIntake = f32(found.NEmIntake);
  r.requiredNEgIntake = f32(found.NEgIntake);
  // TDN = ME / (0.82 x 4.409), the inverse of the diet's ME from its TDN.
  r.requiredTDN = f32(found.ME / (0.82 * 4.409));
}

float calculateTotalNeRequirement(BeefResult& r, float m, float g) {
  // Composition of the gain from RE (NRC 2000): fat and protein per kg of SWG.
  r.fatFraction = f32(0.122 * r.RE - 0.146);
  r.proteinFraction = f32(0.248 - 0.0264 * r.RE);
  r.fatGain = f32(double(r.SWG) * r.fatFraction);
  r.proteinGain = f32(double(r.SWG) * r.proteinFraction);
  r.proteinShare = proteinEnergyShare(r.proteinGain, r.fatGain);
  r.kgGain = f32(0.35 + 0.25 * std::pow(1 - double(r.proteinShare), 2));
  r.MEgain = g == 0 ? 0.0f : f32(g / double(r.kgGain));
  const float gain = r.in.desiredGain;
  r.q = gainQ(gain);
  r.km = f32(0.287 * r.q + 0.554);
  r.MEmaint = f32(m / double(r.km));
  r.MEreq = f32(double(r.MEmaint) + r.MEgain);
  if (gain > 1.0f) {
    r.kf = f32(0.78 * r.q + 0.006);
    r.k = f32((double(r.km) * r.kf * 1.5) / (r.kf + 0.5 * r.km));
  } else {
    r.k = f32(0.65 + 0.247 * (r.q - 0.63));
  }
  return f32(roundDecimals(double(r.MEreq) * r.k, 4));
}

float neRequirementNemPlusNeg(const BeefResult& r, float a, float b, float c) {
  const double ratio = (a - double(r.DMmaintenance)) / r.DMmaintenance;
  return f32(roundDecimals((b + ratio * c) / (1 + ratio), 4));
}

}  // namespace vexa::nrcbeef
