#pragma once
// DAIRY_GOAT: the INRA 2018 daily requirements of a lactating or pregnant goat: dry-matter
// intake, intake capacity (UEM), net energy (UFL), PDI, calcium and phosphorus (total and
// absorbable), magnesium, sodium, chlorine, potassium, sulphur and the vitamins A, D and E.
//
// Units: age months (days inside), weights kg, gain kg/day, milk kg/day with fat and protein
// in g/kg, gestation days, distances km, concentrate kg DM/day, ration protein g/kg DM.
#include <string>
#include <vector>

#include "common/requirement_row.h"
#include "models/inra/inra_frame.h"

namespace vexa::inra {

inline constexpr const char* kAlpine = "Alpine";
inline constexpr const char* kSaanen = "Saanen";

// The goat as the description dialog DairyGoatDialog hands it over.
struct DairyGoatInput {
  float ageMonths = 0;     // age, months
  float liveWeight = 0;      // live weight, kg
  float dailyGain = 0;     // live-weight gain, kg/day
  float milkYield = 0;      // milk yield, kg/day
  float milkFat = 0;     // milk fat, g/kg
  float milkProtein = 0;     // milk protein, g/kg
  float verticalDistanceUp = 0;    // vertical distance up, km (at pasture)
  float verticalDistanceDown = 0;    // vertical distance down, km (at pasture)
  float horizontalDistance = 0;      // horizontal distance, km (at pasture)
  float pregnancyDays = 0;      // days of gestation
  float pregnancyCount = 0;      // number of pregnancies, 0 to 3
  float lactationWeek = 0;     // week of lactation
  float concentrate = 0;  // concentrate, kg DM/day
  float crudeProtein = 0;      // ration crude protein, g/kg DM
  std::string referenceBreed = kAlpine;  // reference breed
  bool isAtPasture = false;           // at pasture
  int kidCount = 0;                // kids in the litter, 0 to 3
};

// Every quantity the model works out. The N... names are the ones a stopped run's message
// prints (NUFL, NPDIMAINT ...); the taken-over inputs and the other terms are named in words.
struct DairyGoatResult {
  DairyGoatInput input;
  float ageMonths = 0, ageDays = 0, LW = 0, ADG = 0, MY = 0, milkFat = 0, milkProtein = 0, verticalUpKm = 0, verticalDownKm = 0, horizontalKm = 0;
  float pregnancyDays = 0, weeksBeforeKidding = 0, pregnancyCount = 0, lactationWeek = 0, concentrate = 0, crudeProtein = 0, litterSize = 0;
  float calciumAbsorption = 0, phosphorusAbsorption = 0;
  // DMI_CALC and PROT_REQ, kg DM/day
  float NDMI = 0;
  // ENERGY_REQ, UFL/day
  float NUFLMAINT = 0, NUFLLACT = 0, NMYCORR = 0, NUFLACT = 0, NUFLPREG = 0, NUFLGROW = 0, NUFL = 0;
  // PROT_REQ, g/day
  float indigestibleOm = 0, pdiEfficiency = 0, pdiFaecal = 0, pdiUrinary = 0, pdiScurf = 0, NPDIMAINT = 0;
  float NPDILACT = 0, NPDIGROW = 0, NPDIPREG = 0, NPDI = 0;
  // MIN_VIT_REQ, g/day and IU/day
  float NCAABS = 0, NPABS = 0, NCA = 0, NP = 0, NMGABS = 0, NK = 0, NNA = 0, NCL = 0, NS = 0;
  float NMGCOEF = 0, NMG = 0, NVITA = 0, NVITD = 0, NVITE = 0;
  // IC_CALC, UEM/day (goats' feeds fill them by the sheep fill values)
  float NUEM = 0;
};

// Checks the input, then runs DMI_CALC, ENERGY_REQ, PROT_REQ, MIN_VIT_REQ and IC_CALC.
InraOutcome<DairyGoatResult> runDairyGoat(const DairyGoatInput& in);

// The 19 requirement rows (goatRequirements) and the 5 description lines (describeGoat).
std::vector<RequirementRow> goatRequirements(const DairyGoatResult& r);
std::vector<std::string> describeGoat(const DairyGoatResult& r);

// DMI_CALC, kg DM/day: from the live weight, the milk and the concentrate.
float calculateGoatDmi(float liveWeight, float milk, float concentrate);
// The weeks before kidding as the model counts them, from a gestation of 148 days (its
// pregnancy energy counts months from 150), rounded to one decimal.
float goatWeeksBeforeKidding(float daysOfGestation);

}  // namespace vexa::inra
