#pragma once
// INRA_DAIRY_COW: the INRA 2018 daily requirements of one lactating or dry cow, pregnant or
// not: net energy (UFL), PDI, dry-matter intake, intake capacity (UEL), calcium, phosphorus,
// sodium, potassium, chlorine, sulphur, magnesium and the vitamins A, D and E.
//
// Units: weights kg, age months, milk kg/day, fat and protein g/kg, lactation and pregnancy in
// weeks; energy UFL/day, protein g PDI/day, minerals g/day, vitamins IU/day.
#include <string>
#include <vector>

#include "common/requirement_row.h"
#include "models/inra/inra_frame.h"

namespace vexa::inra {

// The cow as the description dialog DairyCowDialog hands it over, under its field names.
struct DairyCowInput {
  int lactationState = 1;       // 1 lactating, 2 dry cow
  int parityCode = 2;       // 1 first lactation, 2 later ones
  int activityLevel = 1;        // activity 1 to 5 (tied, free barn, flat, hilly, mountain pasture)
  float liveWeight = 0;       // W, live weight, kg
  float cowAgeMonths = 0;        // A, age, months
  float bodyConditionScore = 0;    // BCS, body condition score 0 to 5
  float milkYield = 0;     // MY, milk yield, kg/day
  float peakMilkYield = 0;    // PMY, peak milk yield, kg/day
  float milkFat = 0;      // TB, milk fat, g/kg
  float milkProtein = 0;     // TP, milk protein, g/kg
  float lactationWeek = 0;        // WOL, week of lactation
  float inseminationWeek = 0;    // WI, week of lactation at insemination; 0 = not inseminated
  float calfBirthWeight = 0;    // BWC, calf birth weight, kg
};

// Every quantity the model stores, under the symbols of its equations.
struct DairyCowResult {
  DairyCowInput input;
  float DG = 0;          // week of pregnancy, (WOL - WI) + 1 when inseminated, else 0
  float ACT_COEF = 0;      // activity coefficient
  // Energy, UFL/day (CALC_UFL_REQ)
  float UFL_MAINT = 0, UFL_GROWTH = 0, UFL_LACT = 0, UFL_PREG = 0, UFL = 0;
  // Protein, g PDI/day, and intake, kg DM/day (CALC_PDI_REQ)
  float KPDI = 0;
  float PDI_URINARY = 0, PDI_SCURF = 0, DMI = 0, PDI_FAECAL = 0, PDI_MAINT = 0;
  float PDI_GROWTH = 0, PDI_MILK = 0, PDI_PREG = 0, PDI = 0;
  // Potential milk yield of the week, kg/day (CALC_MYPOT), intake capacity, UEL/day (CALC_IC)
  float MYPOT = 0, IC = 0;
  float IC_BASE = 0, IL = 0, IG = 0, IM = 0, IP = 0;  // the base capacity and its four indices
  // Minerals, g/day, and vitamins, IU/day (MIN_VIT_REQ)
  float CAABS = 0, PABS = 0, CA = 0, P = 0;
  float VITA = 0, VITD = 0, VITE = 0;
  float MGABS = 0, NA = 0, K = 0, CL = 0, S = 0, MGAC = 0, MG = 0;
};

// Checks the input, then runs CALC_UFL_REQ, CALC_PDI_REQ, CALC_IC (after CALC_MYPOT) and
// MIN_VIT_REQ. A refused input or a value a step cannot use gives an error naming it.
InraOutcome<DairyCowResult> runDairyCow(const DairyCowInput& in);

// The 19 requirement rows (dairyCowRequirementRows) and the 10 description lines (dairyCowDescriptionLines).
std::vector<RequirementRow> dairyCowRequirementRows(const DairyCowResult& r);
std::vector<std::string> dairyCowDescriptionLines(const DairyCowResult& r);
// The cow's type as her description and her report name it: "PREGNANT/LACTATING COW" for a
// lactating cow in a week of pregnancy (inseminated), "LACTATING COW" for one not inseminated,
// "DRY COW".
const char* dairyCowType(const DairyCowResult& r);

// A transfer-mode run: the rows and lines, or no rows and the error's message as the note.
RequirementResult dairyCowRequirements(const DairyCowInput& in);

// The weight part of a dairy cow's intake capacity, UEL/day: 14.25 + 0.015 x (Wc - 600), where
// Wc is the live weight W, or 600 for a cow lighter than 600 kg. The cull dairy cow shares it.
double dairyCapacityWeightTerm(float W);

// The rate of the pregnancy term of the first-lactation milk curve, as the model has it
// (later lactations use -0.12 in the same place).
double firstLactationPregnancyRate();

}  // namespace vexa::inra
