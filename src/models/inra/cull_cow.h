#pragma once
// CULL_COW: the INRA 2018 daily requirements of a cull cow finished before slaughter: intake
// capacity, dry-matter intake, PDI, absorbable calcium and phosphorus; the net energy need
// comes worked out from the description dialog's tables. A beef breed type is expressed in
// UFV and UEB, a dairy breed type in UFL and UEL.
//
// Units: live weight kg, gain kg/day, age years; capacity fill units/day, energy UF/day,
// protein g PDI/day, minerals g/day.
#include <string>
#include <vector>

#include "common/requirement_row.h"
#include "models/inra/inra_frame.h"

namespace vexa::inra {

inline constexpr const char* kBeefBreed = "Beef breed";
inline constexpr const char* kDairyBreed = "Dairy breed";

// The cow as the description dialog CullCowDialog hands it over.
struct CullCowInput {
  std::string breedType = kBeefBreed;  // breed type
  float liveWeight = 0;                   // W, live weight, kg
  float dailyGain = 0;                  // weight gain, kg/day
  float bodyConditionScore = 0;                  // BCS, condition score 0 to 5
  float ageYears = 0;                  // age, years
  float netEnergyNeed = 0;                  // net energy need, UFV (beef) or UFL (dairy) per day
};

// Every quantity the model stores.
struct CullCowResult {
  CullCowInput input;
  std::string ENERGY_UNIT;  // "UFV" for the beef breed type, else "UFL"
  float IC = 0;             // intake capacity, UEB or UEL/day (IC_CALC)
  float KPDI = 0, DMI = 0, PDI_INTAKE = 0, PDI_WEIGHT = 0, PDI_EFFICIENCY = 0, PDI = 0;  // PROT_CALC
  float CAABS = 0, PABS = 0, CA = 0, P = 0;  // MIN_CALC
  bool beef() const { return ENERGY_UNIT == "UFV"; }
};

// Checks the input, then runs IC_CALC, PROT_CALC and MIN_CALC.
InraOutcome<CullCowResult> runCullCow(const CullCowInput& in);

// The 9 requirement rows (cullCowRequirementRows) and the 5 description lines (cullCowDescriptionLines).
std::vector<RequirementRow> cullCowRequirementRows(const CullCowResult& r);
std::vector<std::string> cullCowDescriptionLines(const CullCowResult& r);

RequirementResult cullCowRequirements(const CullCowInput& in);

// The dairy breed type's intake capacity, UEL/day: the dairy cow's own capacity without milk,
// 14.25 + 0.015 x (Wc - 600) with Wc as the dairy cow's, less 0.002 x W x (BCS - 2.5).
float cullDairyIntakeCapacity(float W, float BCS);
// The beef breed type's intake capacity, UEB/day: the adult beef cow's capacity without milk,
// 3.3 + 0.015 x W, less 0.002 x W x (BCS - 2.5) as the dairy type's: a 600 kg cow of score 2.5
// 12.3 UEB, whose 0.85 make a dry-matter intake near 1.75 % of her weight, the concentrates of a
// finishing ration letting her eat more (a cow being finished eats about 2 % of her weight).
float cullBeefIntakeCapacity(float W, float BCS);
// The intake term of the cull cow's PDI as the model has it: DMI x 18.9 g/day.
float cullPdiIntakeTerm(float DMI);

}  // namespace vexa::inra
