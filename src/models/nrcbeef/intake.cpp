// DMI_REQUIREMENTS and PRED_RUMEN_PH: dry-matter intake after the NRC (2000) beef equations with
// its adjustments, the intakes derived from it, and the rumen pH of the diet's eNDF.
#include <cmath>

#include "models/nrcbeef/stages.h"

namespace vexa::nrcbeef {

namespace {
float f32(double v) { return static_cast<float>(v); }
}  // namespace

float temperatureIntakeFactor(float T, bool nightCooling) {
  if (T >= 35) return nightCooling ? 0.9f : 0.65f;
  if (T >= 25) return 0.9f;
  if (T >= 15) return 1.0f;
  if (T >= 5) return 1.03f;
  if (T >= -5) return 1.05f;
  if (T >= -15) return 1.07f;
  return 1.16f;
}

float bodyFatIntakeFactor(float EQEBW) {
  if (EQEBW <= 350) return 1.0f;
  if (EQEBW <= 400) return 0.97f;
  if (EQEBW <= 450) return 0.9f;
  if (EQEBW <= 500) return 0.82f;
  return 0.73f;
}

float intakeNEma(float NEma) { return NEma < 1.0f ? 0.95f : NEma; }

float forageIntakeFactor(float forageAllowance, float DMI, float SBW, float grasslandMass) {
  if (forageAllowance > ((DMI * 1000.0) / SBW) * 4 || grasslandMass > 1150) return 1.0f;
  const double m = grasslandMass;
  return f32((0.17 * m - 0.000074 * m * m + 2.4) / 100);
}

float rumenPH(float eNDFshare) { return eNDFshare <= 24.5f ? f32(5.425 + 0.04229 * eNDFshare) : 6.46f; }

void DMI_REQUIREMENTS(BeefResult& r) {
  const BeefInput& in = r.in;
  r.temperatureIntakeFactor = temperatureIntakeFactor(in.temperature, in.nightCooling);
  r.implantIntakeFactor = in.implant ? 1.0f : 0.94f;
  r.NEma = intakeNEma(r.NEma);
  r.bodyFatIntakeFactor = bodyFatIntakeFactor(r.EQEBW);

  const double NEma = r.NEma;
  r.DMI = f32(std::pow(r.SBW, 0.75));
  // The adjustments of growing cattle: body fat, breed, implant, temperature and mud.
  const double adjustments = double(r.bodyFatIntakeFactor) * r.breedIntakeFactor * r.implantIntakeFactor *
                             r.temperatureIntakeFactor * in.mudFactor;
  // Growing cattle (and heifers before day 90, bulls at any age): NRC (2000) eq. for growing
  // cattle, the younger constant up to 180 days.
  const auto growing = [&](double constant) {
    const float f = f32(0.2435 * NEma - 0.0466 * NEma * NEma - constant);
    r.DMI = f32(r.DMI * double(f));
    r.DMI = f32(r.DMI / NEma);
    r.DMI = f32(r.DMI * adjustments);
  };
  // Beef cows: NRC (2000) eq. for cows, the pregnant constant from day 90, plus 0.2 kg per kg of milk.
  const auto cow = [&](double constant) {
    const float f = f32(0.04997 * NEma * NEma + constant);
    r.DMI = f32(r.DMI * double(f));
    r.DMI = f32(r.DMI / NEma);
    r.DMI = f32(r.DMI * (double(r.temperatureIntakeFactor) * in.mudFactor));
    r.DMI = f32(r.DMI + 0.2 * r.milkYield);
  };
  const bool lateGestation = in.daysPregnant >= 90;
  switch (in.animalType) {
    case kGrowingFinishing:
      growing(in.ageDays <= 180 ? 0.1128 : 0.0869);
      break;
    case kMilkingCow:
    case kDryCow:
      cow(lateGestation ? 0.04631 : 0.0384);
      break;
    case kBreedingHeifer:
      if (lateGestation)
        cow(0.04631);
      else
        growing(0.0869);
      break;
    default:
      growing(0.0869);
      break;
  }

  if (in.grazing) {
    // Forage allowance, g DM per kg SBW and day.
    const double allowance = (1000.0 * in.grasslandArea * in.grasslandMass) /
                             (double(r.SBW) * in.grazingAnimals * in.grazingDays);
    r.forageFactor = forageIntakeFactor(f32(allowance), r.DMI, r.SBW, in.grasslandMass);
    r.DMI = f32(r.DMI * double(r.forageFactor));
  }

  r.TDNintake = f32(double(in.rationTDN) * r.DMI);
  r.DEintake = f32(r.TDNintake * 4.409);
  r.MEI = f32(r.DEintake * 0.82);
  r.eNDFintake = f32((in.rationENDF / 100.0) * r.DMI);
}

float PRED_RUMEN_PH(const BeefResult& r) { return rumenPH(f32(r.eNDFintake / double(r.DMI) * 100)); }

}  // namespace vexa::nrcbeef
