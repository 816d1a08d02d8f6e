// NEMA_CALC and NEGA_CALC: the diet's net energy for maintenance and gain from its TDN (NRC
// 2000, from ME = 0.82 x 4.409 x TDN), and the derived inputs of the run.
#include "common/diet_energy.h"
#include "common/number_text.h"
#include "models/nrcbeef/breed_table.h"
#include "models/nrcbeef/constants.h"
#include "models/nrcbeef/stages.h"

namespace vexa::nrcbeef {

namespace {

float f32(double v) { return static_cast<float>(v); }

}  // namespace

// Each step is computed in double and narrowed to float, so dietME works from the already rounded
// float DE.
float dietDE(float rationTDN) { return f32(rationTDN * 4.409); }
float dietME(float rationTDN) { return f32(dietDE(rationTDN) * 0.82); }

// The NE value is returned and its efficiency over ME goes back through the reference, so one call
// yields both; NEGA_CALC below mirrors this for gain.
float NEMA_CALC(float rationTDN, float& km) {
  const double ME = dietME(rationTDN);
  const float NEma = f32(dietNEmaFromME(ME));
  km = f32(roundDecimals(NEma / ME, 4));
  return NEma;
}

float NEGA_CALC(float rationTDN, float& kg) {
  const double ME = dietME(rationTDN);
  const float NEga = f32(dietNEgaFromME(ME));
  kg = f32(roundDecimals(NEga / ME, 4));
  return NEga;
}

void deriveInputs(BeefResult& r) {
  const BeefInput& in = r.in;
  r.e = f32(kE);

  const BreedQuantities breed = breedQuantities(in.breedSystem, in.breedRows);
  r.BE = breed.maintenanceMultiplier;
  r.genotype = breed.genotype;
  r.breedIntakeFactor = breed.breedIntakeFactor;

  // Shrunk weights are 96% of the full ones: a live weight of 500 kg gives an SBW of 480 kg.
  r.SBW = f32(0.96 * in.liveWeight);
  // The factor 1.15 applies to a growing or finishing animal whose gender text is exactly "Bull",
  // and to any breeding bull.
  const bool intactMale = (in.animalType == kGrowingFinishing && in.genderText == "Bull") ||
                          in.animalType == kBreedingBull;
  r.SEX = intactMale ? 1.15f : 1.0f;
  // Breeding bulls take 60% of the adult weight, all other animals 96%: an adult weight of 800
  // gives 480 versus 768.
  r.FSBW = f32(in.adultWeight * (in.animalType == kBreedingBull ? 0.6 : 0.96));
  r.SWG = f32(0.96 * in.desiredGain);

  // The grazing values are only written here, so on a run without grazing they keep whatever r
  // already held.
  if (in.grazing) {
    r.forageAllowance = f32(in.grasslandArea * double(in.grasslandMass) / (double(in.grazingAnimals) * in.grazingDays));
    r.GF = f32(in.grasslandMass * (10.0 / 3.0) / 1000);
  }

  r.NEma = f32(NEMA_CALC(in.rationTDN, r.dietKm) * double(in.NEmCorrection));
  // The corrected NEma is floored at 0.95, while NEga gets no floor.
  if (r.NEma < 0.95f) r.NEma = 0.95f;
  r.NEga = f32(NEGA_CALC(in.rationTDN, r.dietKg) * double(in.NEgCorrection));
}

}  // namespace vexa::nrcbeef
