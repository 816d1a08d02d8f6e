// PREGNANCY_REQUIRS, LACTATION_REQUIRS, RHEIFERS_PTARGETW_ROFG and GROWTH_ENPRO_REQUIRS:
// pregnancy, milk and growth after the NRC (2000) beef equations.
#include <cmath>

#include "models/nrcbeef/constants.h"
#include "models/nrcbeef/stages.h"

namespace vexa::nrcbeef {

namespace {

float f32(double v) { return static_cast<float>(v); }
double ePow(double x) { return std::pow(kE, x); }

}  // namespace

float conceptusWeightOn(float CBW, int t) {
  const long long tSquared = static_cast<long long>(t) * t;
  const double x = 0.02 * t - 0.0000143 * static_cast<double>(tSquared);
  return f32(CBW * 0.01828 * ePow(x));
}

float equivalentShrunkWeight(float SBW, float SRW, float FSBW) { return f32(SBW * (double(SRW) / FSBW)); }
float equivalentEmptyWeight(float EQSBW) { return f32(kEmptyBodyPerShrunk * EQSBW); }

float gainFromRetainedEnergy(float RE, float EQEBW) {
  if (!(RE > 0)) return 0.0f;
  // The RE equation of GROWTH_ENPRO_REQUIRS solved for the gain: EBG = (RE / (0.0635 EQEBW^0.75))^(1 / 1.097).
  const double EBG = std::pow(RE / (0.0635 * std::pow(EQEBW, 0.75)), 1 / 1.097);
  return f32(EBG / 0.956);
}

float ageMilkFactor(int ageDays) {
  // Whole years of the age in months (days / 30): 24 to 35 months are two years.
  const int years = ageDays / 30 / 12;
  if (years == 2) return 0.74f;
  if (years == 3) return 0.88f;
  return 1.0f;
}

void PREGNANCY_REQUIRS(BeefResult& r) {
  const int t = r.in.daysPregnant;
  const double CBW = r.in.calfBirthWeight;
  const long long tSquared = static_cast<long long>(t) * t;
  // NEy, Mcal NEm/day: CBW (0.576 / 0.13) (0.05855 - 0.0000996 t) e^((0.03233 - 0.0000275 t) t) / 1000.
  r.NEy = f32(CBW * (0.576 / 0.13) * (0.05855 - 0.0000996 * t) * ePow((0.03233 - 0.0000275 * t) * t) / 1000);
  // MPy, g/day: CBW (0.001669 - 0.00000211 t) e^((0.0278 - 0.0000176 t) t) x 6.25 / 0.65.
  r.MPy = f32(CBW * (0.001669 - 0.00000211 * t) * ePow((0.0278 - 0.0000176 * t) * t) * 6.25 / 0.65);
  const double x = 0.02 * t - 0.0000143 * static_cast<double>(tSquared);
  r.conceptusGain = f32(18.28 * (0.02 - 0.0000286 * t) * ePow(x) * CBW / 1000);
  r.conceptusWeight = conceptusWeightOn(r.in.calfBirthWeight, t);
}

void LACTATION_REQUIRS(BeefResult& r) {
  const BeefInput& in = r.in;
  const double n = in.weeksInMilk;
  // The lactation curve: yield = n / (a e^(k n)), k = 1 / peak week, a = 1 / (peak yield k e).
  const double k = 1.0 / in.peakYieldWeeks;
  const double a = 1.0 / (in.peakMilk * k * kE);
  r.milkYield = f32(n / (a * ePow(k * n)));
  r.milkYield = f32(r.milkYield * double(ageMilkFactor(in.ageDays)));
  // NEl per kg of milk, Mcal: 0.092 fat + 0.049 SNF - 0.0569.
  r.milkEnergy = f32(0.092 * in.milkFat + 0.049 * in.milkSNF - 0.0569);
  r.NElReq = f32(double(r.milkEnergy) * r.milkYield);
  r.MPl = f32((in.milkProtein / 100.0 * r.milkYield) / 0.65 * 1000);
}

void RHEIFERS_PTARGETW_ROFG(BeefResult&) {
  // The breeding heifer's target-weight step of the model sets nothing that a requirement, a
  // row, the report or a description line reads.
}

void GROWTH_ENPRO_REQUIRS(BeefResult& r) {
  // The conceptus gain is not part of SWG: pregnancy has energy and protein terms of its own.
  r.EBG = f32(0.956 * r.SWG);
  r.EQSBW = equivalentShrunkWeight(r.SBW, r.in.standardReferenceWeight, r.FSBW);
  r.EQEBW = equivalentEmptyWeight(r.EQSBW);
  if (r.in.animalType == kBreedingHeifer && r.in.daysPregnant > 0) r.EQEBW = r.EQEBW - r.conceptusWeight;
  // RE = 0.0635 EQEBW^0.75 EBG^1.097, Mcal/day: the NEg requirement.
  r.RE = f32(0.0635 * std::pow(r.EQEBW, 0.75) * std::pow(r.EBG, 1.097));
  r.NEgReq = r.RE;
  r.NPg = r.SWG == 0 ? 0.0f : f32(r.SWG * (268 - 29.4 * (double(r.RE) / r.SWG)));
  r.MPg = r.EQSBW <= 300 ? f32(r.NPg / (0.834 - r.EQSBW * 0.00114)) : f32(r.NPg / 0.492);
  r.expectedSWG = gainFromRetainedEnergy(r.RE, r.EQEBW);
}

}  // namespace vexa::nrcbeef
