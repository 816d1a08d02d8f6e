#pragma once
// The animals of the beef tests, as the pages of the description dialog show them after OK:
// the pages' first-opening defaults, then what each test changes.
#include "models/nrcbeef/model.h"

namespace vexa::nrcbeef::test {

// A 12-month Angus bull calf of 300 kg gaining 1.2 kg/day toward 550 kg, on a 60 % TDN ration,
// not grazing, at 20 degrees C.
inline BeefPageValues growing() {
  BeefPageValues p;
  p.animalType = kGrowingFinishing;
  p.ageEdit = "12";
  p.sexCombo = "Bull";
  p.liveWeightEdit = "300.0";
  p.conditionScoreEdit = "5";
  p.adultWeightEdit = "550.0";
  p.desiredGainEdit = "1.2";
  p.targetFatLevelCombo = 1;
  p.pureBreedRadio = true;
  p.pureBreedCombo = 1;
  p.twoBreedCrossCombo = 1;
  p.threeBreedCrossCombo = 1;
  p.growthPromoterCombo = 1;
  p.terrainCombo = 1;
  p.nemCorrectionCombo = "100";
  p.negCorrectionCombo = "100";
  p.rationTdnCombo = "60";
  p.microbialYieldCombo = "13.0";
  p.rationEndfCombo = "14.0";
  p.ambientTemperatureEdit = "20";
  p.previousMonthTemperatureEdit = "20";
  p.heatStressCombo = 1;
  p.nightCoolingCombo = "No";
  p.mudDepthCombo = 1;
  p.hideAndHairConditionCombo = 1;
  p.hideThicknessCombo = 1;
  p.windSpeedEdit = "1";
  p.effectiveHairDepthCombo = "0.6";
  return p;
}

// A steer of 12 months and 350 kg toward 600 kg at 28 % fat, gaining `gain` kg/day on a ration
// of `tdn` % TDN.
inline BeefPageValues steer(const char* gain = "1.4", const char* tdn = "70") {
  BeefPageValues p = growing();
  p.sexCombo = "Oxen";
  p.liveWeightEdit = "350.0";
  p.adultWeightEdit = "600.0";
  p.desiredGainEdit = gain;
  p.rationTdnCombo = tdn;
  return p;
}

// A breeding bull of 36 months, 700 kg, toward 1000 kg, gaining 0.3 kg/day.
inline BeefPageValues bull() {
  BeefPageValues p = growing();
  p.animalType = kBreedingBull;
  p.ageEdit = "36";
  p.liveWeightEdit = "700.0";
  p.adultWeightEdit = "1000.0";
  p.desiredGainEdit = "0.3";
  return p;
}

// A dry or milking beef cow of 48 months and 500 kg (adult 550), gaining nothing, with page 4
// as the dialog fills it for a dry cow; `days` pregnant.
inline BeefPageValues cow(int type, const char* days) {
  BeefPageValues p = growing();
  p.animalType = type;
  p.ageEdit = "48";
  p.sexCombo = "Bull";
  p.liveWeightEdit = "500.0";
  p.desiredGainEdit = "0.0";
  p.pregnancyDurationEdit = days;
  p.milkYieldDurationEdit = "0";
  p.lactationCountEdit = "0";
  p.peakMilkYieldEdit = "0.00";
  p.peakYieldTimeEdit = "0";
  p.lactationDurationEdit = "0";
  p.milkFatEdit = "0.00";
  p.milkProteinEdit = "0.00";
  p.milkSnfEdit = "0.00";
  p.breedingAgeEdit = "15";
  p.calvingIntervalEdit = "12.00";
  p.calfBirthWeightEdit = "31.00";
  return p;
}

// A milking cow 60 days in milk, peak 8 kg/day in week 8, milk 4.01 % fat, 3.4 % protein.
inline BeefPageValues milkingCow(const char* days) {
  BeefPageValues p = cow(kMilkingCow, days);
  p.milkYieldDurationEdit = "60";
  p.lactationCountEdit = "3";
  p.peakMilkYieldEdit = "8.00";
  p.peakYieldTimeEdit = "8.0";
  p.lactationDurationEdit = "30";
  p.milkFatEdit = "4.01";
  p.milkProteinEdit = "3.40";
  p.milkSnfEdit = "8.30";
  return p;
}

// A breeding heifer of 15 months and 340 kg toward 550 kg, gaining 0.5 kg/day.
inline BeefPageValues heifer(const char* days) {
  BeefPageValues p = cow(kBreedingHeifer, days);
  p.ageEdit = "15";
  p.liveWeightEdit = "340.0";
  p.desiredGainEdit = "0.5";
  return p;
}

}  // namespace vexa::nrcbeef::test
