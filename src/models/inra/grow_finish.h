#pragma once
// INRA_GROWFINISH: the INRA 2018 daily requirements of growing and fattening cattle. From the
// growth curve of one of fourteen reference animals the model derives the lipid and protein
// gains, and from them the net energy need (UFV for a gain above 1.0 kg/day, else UFL), the
// PDI need, the intake capacity and intake, and the mineral and vitamin needs.
//
// Units: weights kg, gains kg/day, age months; energies in the unit of which 1.76 make one UF;
// energy needs UFV or UFL/day, protein g PDI/day, minerals g/day, vitamins IU/day.
#include <string>
#include <vector>

#include "common/requirement_row.h"
#include "models/inra/inra_frame.h"

namespace vexa::inra {

// The animal as the two dialogs ReferenceAnimalDialog and GrowFinishDialog hand it over.
struct GrowFinishInput {
  int referenceAnimalType = 1;           // reference animal 1 to 14
  float ageMonths = 0;          // age, months
  float liveWeight = 0;      // BW, live weight, kg
  float dailyGain = 0;      // ADG, daily gain, kg/day
  std::string referenceAnimalText;    // the reference animal's text (the report prints it)
};

// Every quantity the model stores.
struct GrowFinishResult {
  GrowFinishInput input;
  int UFVFLAG = 0;  // 1 when ADG > 1.0: the energy need is in UFV, else in UFL
  // Body composition (GCOMP_CALC)
  float W1 = 0, W2 = 0, F1 = 0, F2 = 0, L1 = 0, L2 = 0, EBW1 = 0, EBW2 = 0, A = 0;
  // Potential gain; empty-body weight = a x BW^b, and d = a x b x BW^(b - 1), the empty-body
  // gain per kg of live-weight gain at BW.
  double GPOT = 0, a = 0, b = 0, d = 0;
  float EBWGPOT = 0, LGPOT = 0, EBWG = 0, LG = 0, PG = 0;
  // Energy (CALC_EN_REQ)
  float NEM = 0, RE = 0, Q = 0, KM = 0, MEM = 0, MEG = 0;
  float KV = 0, NEV = 0, UFV = 0;   // UFV case
  float KMF = 0, NEL = 0, UFL = 0;  // UFL case
  float REC_GAIN = 0, REC_MAINT = 0, REC_ENERGY = 0;  // recommended supply, UFV/day
  // Intake capacity (CALC_IC), PDI and intake (CALC_MP_REQ)
  float IC = 0, KPG = 0, DMI = 0;
  float PDI_INTAKE = 0, PDI_WEIGHT = 0, PDI_POWER = 0, PDI_MAINT = 0, PDI = 0;
  // Minerals and vitamins (CALC_MIN_WIT)
  float CAABS = 0, PABS = 0, CA = 0, P = 0, S = 0, K = 0, MGABS = 0, NA = 0, CL = 0;
  float VITA = 0, VITD = 0, VITE = 0, MGAC = 0, MG = 0;
  float RPB = 0;  // the rumen protein balance limit, never computed
};

// Checks the input, then runs GCOMP_CALC, CALC_EN_REQ, CALC_IC, CALC_MP_REQ and CALC_MIN_WIT.
// A weight at or above the reference animal's mature weight, or a gain for which the lipid
// gain passes the empty-body gain, is outside the model's range and refused.
InraOutcome<GrowFinishResult> runGrowFinish(const GrowFinishInput& in);

// The 20 requirement rows (growFinishRequirementRows) and the 4 description lines (growFinishDescriptionLines).
std::vector<RequirementRow> growFinishRequirementRows(const GrowFinishResult& r);
std::vector<std::string> growFinishDescriptionLines(const GrowFinishResult& r);

RequirementResult growFinishRequirements(const GrowFinishInput& in);

// The body composition after the growth curve: the empty-body weight as the allometric curve
// a x BW^b through the reference animal's two empty-body weights, its slope d at BW turning
// the potential and the actual live-weight gain into empty-body gains, the potential lipid
// gain as the mean lipid fraction of the potential empty-body gain, the lipid gain as that
// scaled by (EBWG / EBWGpot)^1.78, and the protein gain as 0.217 of the lean gain.
struct BodyCompositionGains {
  double a, b, d;
  float EBWGPOT, LGPOT, EBWG, LG, PG;
};
BodyCompositionGains bodyCompositionGains(const GrowFinishResult& r, double Gpot, double ADG);

}  // namespace vexa::inra
