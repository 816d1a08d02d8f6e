// readBeefInput: the pages of the description dialog taken as the model reads them.
#include <cmath>

#include "models/nrcbeef/model.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::nrcbeef {

namespace {

// The text's value from rt::Val, narrowed to the single precision the model keeps.
float number(const std::string& text) { return static_cast<float>(rt::Val(text)); }
// A whole count from a number of a text: cut toward zero.
int whole(double value) { return static_cast<int>(std::trunc(value)); }

// The factor of a list item (1 for the first), 0 for an item outside the list.
template <std::size_t N>
float itemFactor(int item, const float (&factors)[N]) {
  // Item 0 (nothing chosen) and any item past the list's end give 0. For example, item 2 of kSrw
  // gives 462.
  return item >= 1 && item <= static_cast<int>(N) ? factors[item - 1] : 0.0f;
}

}  // namespace

// Only reads the pages. Any field not set below keeps its BeefInput default of 0, and no input is
// refused here.
BeefInput readBeefInput(const BeefPageValues& p) {
  BeefInput in;
  in.animalType = p.animalType;

  // Page 1.
  in.ageDays = whole(rt::Val(p.ageEdit) * 30);
  in.genderText = rt::AllTrim(p.sexCombo);
  in.liveWeight = number(p.liveWeightEdit);
  in.conditionScore = number(p.conditionScoreEdit);
  in.adultWeight = number(p.adultWeightEdit);
  in.desiredGain = number(p.desiredGainEdit);
  static constexpr float kSrw[] = {478, 462, 435};
  static constexpr float kTargetFat[] = {28, 27, 25};
  // Both tables are indexed by the same list item, so SRW and target fat stay paired: item 3 gives
  // 435 and 25.
  in.standardReferenceWeight = itemFactor(p.targetFatLevelCombo, kSrw);
  in.targetFat = itemFactor(p.targetFatLevelCombo, kTargetFat);
  // The buttons are tested in the order pure, dual, triple, and the first one that is on wins.
  // With none on, breedSystem is 0.
  in.breedSystem = p.pureBreedRadio ? kPureBreed : p.dualCrossbreedRadio ? kDualCross : p.tripleCrossbreedRadio ? kTripleCross : 0;
  in.breedRows = {p.pureBreedCombo, p.twoBreedCrossCombo, p.threeBreedCrossCombo};

  // Page 2: the pasture only when the animal grazes.
  in.grazing = p.grazingRadio;
  // Without grazing the pasture fields stay 0, and DMI_REQUIREMENTS reads them only when grazing
  // is set.
  if (in.grazing) {
    static constexpr float kTerrain[] = {1.01f, 1.5f, 2.0f};
    in.terrainFactor = itemFactor(p.terrainCombo, kTerrain);
    in.grasslandMass = number(p.grasslandMassEdit);
    in.grasslandArea = number(p.grasslandAreaEdit);
    in.pastureTDN = number(p.pastureTdnContentEdit);
    in.grazingDays = number(p.grazingDaysEdit);
    in.grazingAnimals = number(p.grazingAnimalCountEdit);
  }
  // Item 4 sets both flags, and items 0 and 1 set neither.
  in.ionophore = p.growthPromoterCombo == 2 || p.growthPromoterCombo == 4;
  in.implant = p.growthPromoterCombo == 3 || p.growthPromoterCombo == 4;
  // Percentages become fractions, divided in double before narrowing: a value of 105 gives 1.05.
  in.NEmCorrection = static_cast<float>(rt::Val(p.nemCorrectionCombo) / 100);
  in.NEgCorrection = static_cast<float>(rt::Val(p.negCorrectionCombo) / 100);
  in.rationTDN = static_cast<float>(rt::Val(p.rationTdnCombo) / 100);
  in.microbialYield = static_cast<float>(rt::Val(p.microbialYieldCombo) / 100);
  // Unlike the other ration values, eNDF stays a percentage.
  in.rationENDF = number(p.rationEndfCombo);

  // Page 3: the heat-stress list counts only from 30 degrees C.
  in.temperature = number(p.ambientTemperatureEdit);
  in.previousMonthTemperature = number(p.previousMonthTemperatureEdit);
  // Heat stress needs both conditions. At 32 degrees with item 3 the factor is 1.18, but at 28
  // degrees with item 3 heatStress stays false and the factor stays 0.
  if (in.temperature >= 30 && (p.heatStressCombo == 2 || p.heatStressCombo == 3)) {
    in.heatStress = true;
    in.heatStressFactor = p.heatStressCombo == 2 ? 1.07f : 1.18f;
  }
  // Only the trimmed text "Yes" turns night cooling on; any other text leaves it off.
  in.nightCooling = rt::AllTrim(p.nightCoolingCombo) == "Yes";
  static constexpr float kMud[] = {1.0f, 0.85f, 0.7f};
  static constexpr float kHairCoat[] = {1.0f, 0.8f, 0.5f, 0.2f};
  static constexpr float kHide[] = {0.8f, 1.0f, 1.2f};
  in.mudFactor = itemFactor(p.mudDepthCombo, kMud);
  in.hairCoatFactor = itemFactor(p.hideAndHairConditionCombo, kHairCoat);
  in.hideFactor = itemFactor(p.hideThicknessCombo, kHide);
  in.windSpeed = number(p.windSpeedEdit);
  in.hairDepth = number(p.effectiveHairDepthCombo);

  // Page 4, for cows and heifers only.
  if (in.animalType == kMilkingCow || in.animalType == kDryCow || in.animalType == kBreedingHeifer) {
    in.peakYieldWeeks = whole(rt::Val(p.peakYieldTimeEdit));
    in.lactationWeeks = number(p.lactationDurationEdit);
    in.milkSNF = number(p.milkSnfEdit);
    in.milkFat = number(p.milkFatEdit);
    // Days in milk become fractional weeks: 73 days gives about 10.43 weeks.
    in.weeksInMilk = static_cast<float>(rt::Val(p.milkYieldDurationEdit) / 7);
    in.milkProtein = number(p.milkProteinEdit);
    // The days are cut toward zero, so 120.9 gives 120.
    in.daysPregnant = whole(rt::Val(p.pregnancyDurationEdit));
    in.peakMilk = number(p.peakMilkYieldEdit);
    in.calfBirthWeight = number(p.calfBirthWeightEdit);
    in.calvingInterval = number(p.calvingIntervalEdit);
    in.lactations = number(p.lactationCountEdit);
    in.breedingAge = number(p.breedingAgeEdit);
  }
  return in;
}

}  // namespace vexa::nrcbeef
