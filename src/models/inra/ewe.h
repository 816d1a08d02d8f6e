#pragma once
// DAIRY_SEWE_SYSTEM: the INRA 2018 daily requirements of a lactating (milked) or suckling ewe:
// dry-matter intake, intake capacity (UEM), net energy (UFL), PDI, calcium, phosphorus,
// magnesium, sodium, chlorine, potassium, sulphur and the vitamins A, D and E.
//
// Units: weights kg, the ewe's gain g/day, the litter's gain kg/day, milk litres/day with fat
// and protein in g/litre, lactation in days, time until lambing in weeks, distances km.
#include <string>
#include <vector>

#include "common/requirement_row.h"
#include "models/inra/inra_frame.h"

namespace vexa::inra {

// The grazing-distance classes of the description dialog.
inline constexpr const char* kGrazeInside = "Inside";
inline constexpr const char* kGrazeBelow5 = "0<-<5 km";
inline constexpr const char* kGraze5To8 = "5-8 km";
inline constexpr const char* kGrazeMore = "More";

// The ewe as the description dialog EweDialog hands it over.
struct EweInput {
  float liveWeight = 0;      // live weight, kg
  float dailyGain = 0;     // average gain, g/day
  float adultWeight = 0;   // adult weight, kg
  float bodyConditionScore = 0;     // body condition score, 0 to 5
  float milkYield = 0;      // milk yield, litres/day
  float milkFat = 0;     // milk fat, g/litre
  float milkProtein = 0;     // milk protein, g/litre
  float lactationDays = 0;     // days in lactation
  float weeksToLambing = 0;     // weeks until lambing; 0 = not pregnant
  float litterBirthWeight = 0;   // litter weight at birth, kg
  float litterGain = 0;  // litter gain, kg/day
  float litterSize = 0;   // lambs at birth
  float verticalDistance = 0;      // vertical walking distance, km (grazing "More")
  float horizontalDistance = 0;      // horizontal walking distance, km (grazing "More")
  std::string grazingDistanceClass = kGrazeInside;  // grazing-distance class
  bool lambsWeaned = false;              // the lambs are weaned
};

// Every quantity the model works out. The N... names are the ones a stopped run's message
// prints (NUFL, NPDIMAINT ...); the taken-over inputs and the other terms are named in words.
struct EweResult {
  EweInput input;
  float LW = 0, adultWeight = 0, ADG = 0, gain = 0, BCS = 0, MY = 0, milkFat = 0, milkProtein = 0, DIM = 0;
  float weeksToLambing = 0, litterBirthWeight = 0, litterGain = 0, litterSize = 0, verticalKm = 0, horizontalKm = 0, pregnancyDays = 0;
  float calciumAbsorption = 0, phosphorusAbsorption = 0;
  // MAINT_REQ, UFL/day
  float NUFLMAINT = 0, NUFLACT = 0, NUFLPREG = 0, NUFLLACT = 0, NUFLGAIN = 0, NUFL = 0;
  // PROT_REQ, kg/day and g/day
  float pdiEfficiency = 0, indigestibleOm = 0, NDMI = 0, pdiFaecal = 0, pdiUrinary = 0, pdiScurf = 0, NPDIMAINT = 0;
  float NPDIMW = 0, NPDIPREG = 0, NPDILACT = 0, NPDIGAIN = 0, NPDI = 0;
  // MIN_REQ, g/day
  float NCAABS = 0, NPABS = 0, NCA = 0, NP = 0, NMGABS = 0, NK = 0, NNA = 0, NCL = 0, NS = 0;
  float NMGCOEF = 0, NMG = 0;
  // WIT_REQ, IU/day; IC_CALC, UEM/day (the sheep fill unit, in which a ewe's feeds fill her)
  float NVITA = 0, NVITD = 0, NVITE = 0, NUEM = 0;
  bool pregnant() const { return weeksToLambing > 0 && weeksToLambing <= 6; }
};

// Checks the input, then runs MAINT_REQ, PROT_REQ, MIN_REQ, WIT_REQ and IC_CALC.
InraOutcome<EweResult> runEwe(const EweInput& in);

// The 20 requirement rows (eweRequirementRows) and the 8 description lines (eweDescriptionLines).
std::vector<RequirementRow> eweRequirementRows(const EweResult& r);
std::vector<std::string> eweDescriptionLines(const EweResult& r);

// The energy of walking, UFL/day: 0.62 and 6.69 kcal per kg and km walked on the flat and
// climbed, 1760 kcal a UFL.
double eweWalkingEnergy(double liveWeight, double horizontalKm, double verticalKm);
// The chlorine of the ewe and the dairy goat as the models write it: 0.023 x W + 0.035 x W.
double smallRuminantChlorineBase(double liveWeight);
// IC_CALC as the model has it: without milk or up to day 100 of pregnancy the base capacity,
// in late pregnancy the litter terms, else the lactation week's terms.
float eweIntakeCapacity(const EweResult& r);

}  // namespace vexa::inra
