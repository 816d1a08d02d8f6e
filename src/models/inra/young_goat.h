#pragma once
// GOAT_GROW: the INRA 2018 daily requirements of a young or growing goat: net energy (UFL),
// PDI, the estimated dry-matter intake, the intake capacity (UEM) and the absorbable and
// dietary calcium and phosphorus.
//
// Units: age months (days inside), weights kg, gain kg/day.
#include <string>
#include <vector>

#include "common/requirement_row.h"
#include "models/inra/dairy_goat.h"
#include "models/inra/inra_frame.h"

namespace vexa::inra {

inline constexpr const char* kFemale = "Female";
inline constexpr const char* kMale = "Male";

// The kid as the description dialog YoungGoatDialog hands it over.
struct YoungGoatInput {
  float ageMonths = 0;    // age, months
  float liveWeight = 0;     // live weight, kg
  float dailyGain = 0;    // gain, kg/day
  float adultWeight = 0;  // adult weight, kg
  std::string genderText = kFemale;  // gender
  std::string referenceBreed = kAlpine;  // reference breed
};

// Every quantity the model works out. The N... names are the ones a stopped run's message
// prints (NUFL, NPDIMAINT ...); the taken-over inputs and the other terms are named in words.
struct YoungGoatResult {
  YoungGoatInput input;
  float ageMonths = 0, ageDays = 0, LW = 0, ADG = 0, adultWeight = 0, calciumAbsorption = 0, phosphorusAbsorption = 0;
  // ENERGY_REQ, UFL/day
  float NUFLMAINT = 0, NUFLGROW = 0, NUFL = 0;
  // PROT_REQ, kg DM/day and g/day
  float indigestibleOm = 0, pdiEfficiency = 0, NDMI = 0, pdiFaecal = 0, pdiUrinary = 0, NPDIMW = 0, NPDIMAINT = 0, NPDIGROW = 0, NPDI = 0;
  // MIN_CALC, g/day; ICAP, UEM/day
  float NCAABS = 0, NPABS = 0, NCA = 0, NP = 0, NUEM = 0;
};

// Checks the input, then runs ENERGY_REQ, PROT_REQ, MIN_CALC and ICAP.
InraOutcome<YoungGoatResult> runYoungGoat(const YoungGoatInput& in);

// The 10 requirement rows (youngGoatRequirementRows) and the 5 description lines (describeGoat of GOAT_GROW).
std::vector<RequirementRow> youngGoatRequirementRows(const YoungGoatResult& r);
std::vector<std::string> describeGoat(const YoungGoatResult& r);

// The kid's absorbable calcium of growth as the model has it: 6.75 x (adult weight)^0.28 x
// W^-0.28 x gain, without the 1.2 that the phosphorus term adds.
double youngGoatGrowthCalcium(double adultWeight, double liveWeight, double gain);

}  // namespace vexa::inra
