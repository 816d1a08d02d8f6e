#pragma once
// The computations of the beef model in their run order, and the rules inside them that
// branch or that the model keeps in a form of its own, each as a function so that a test
// reaches it.
#include <optional>

#include "models/nrcbeef/model.h"

namespace vexa::nrcbeef {

// What stops the run after a stage: DMI not above 0 after the intake, then the first quantity
// that is not finite.
std::optional<BeefError> stageError(const BeefResult& r, const char* stage);

// Run steps 5 to 11: e, the breed quantities, SBW, SEX, FSBW, SWG, the pasture quantities and
// the diet's NEma and NEga ("INPUTS").
void deriveInputs(BeefResult& r);
// DE and ME of the diet (Mcal/kg DM) from ration TDN (a fraction): 4.409 TDN, then 0.82 DE.
float dietDE(float rationTDN);
float dietME(float rationTDN);
// Diet net energy (Mcal/kg DM) from ration TDN (a fraction): DE = 4.409 TDN, ME = 0.82 DE, then
// the NRC cubic of ME; `k` gets NE / ME to 4 decimals.
float NEMA_CALC(float rationTDN, float& km);
float NEGA_CALC(float rationTDN, float& kg);

void LACTATION_REQUIRS(BeefResult& r);
void PREGNANCY_REQUIRS(BeefResult& r);
void RHEIFERS_PTARGETW_ROFG(BeefResult& r);
void GROWTH_ENPRO_REQUIRS(BeefResult& r);
void DMI_REQUIREMENTS(BeefResult& r);
void ENERGY_REQUIRS(BeefResult& r);
// The diet concentrations the whole intake must have to cover NEmReq and NEgReq within DMI
// (requiredME ... requiredTDN, requiredDietFound); the last step of ENERGY_REQUIRS.
void findRequiredDiet(BeefResult& r);
void PROTEIN_REQUIRS(BeefResult& r);
void MIN_REQUIRS_CA(BeefResult& r);
void MIN_REQUIRS_P(BeefResult& r);
void VMIN_REQUIRS(BeefResult& r);

// Predicted rumen pH from the eNDF share of the diet.
float PRED_RUMEN_PH(const BeefResult& r);
// Total NE requirement from the NEm and NEg requirements, 4 decimals; sets the steps of the
// efficiencies and MEreq.
float calculateTotalNeRequirement(BeefResult& r, float NEmRequirement, float NEgRequirement);
// A weighted mean of b and c by the intake a over the maintenance DM, 4 decimals. The model
// keeps it though nothing calls it.
float neRequirementNemPlusNeg(const BeefResult& r, float a, float b, float c);

// The branching rules.
float temperatureIntakeFactor(float T, bool nightCooling);
float bodyFatIntakeFactor(float EQEBW);
// NEma as the intake step leaves it: below 1.0 it becomes 0.95, as the model has it.
float intakeNEma(float NEma);
// Forage availability factor of intake on pasture (allowance g DM per kg SBW per day).
float forageIntakeFactor(float forageAllowance, float DMI, float SBW, float grasslandMass);
float rumenPH(float eNDFshare);
// COMP = 0.8 + (CS - 1) x 0.05.
float previousPlaneMultiplier(float CS);
// Grazing activity, Mcal NEm/day, in the form the model keeps: (0.006 x allowance per head) x
// ((0.9 x pasture TDN) / 100) + ((0.05 x terrain) / (0.002471 x GF + 3)) x LW / 4.184.
float grazingActivity(float forageAllowance, float pastureTDN, float terrainFactor, float GF, float liveWeight);
// Body surface area, m2, from the live weight (not SBW) as the model has it: 0.09 LW^0.67.
float surfaceArea(float liveWeight);
float tissueInsulation(int ageDays, float CS);
float externalInsulation(float windSpeed, float hairDepth, float hairCoatFactor, float hideFactor);
// q of the efficiencies by the desired gain: 0.6 above 1.0 kg/day, else 0.62 - 0.262 e^(-3.175 gain).
float gainQ(float desiredGain);
// The share of retained energy deposited as protein; 0 when nothing is gained.
float proteinEnergyShare(float proteinGain, float fatGain);
// MPm coefficient, g per kg SBW^0.75, by microbial yield: 3.8 from 13 %, 3.52 from 10 %, else 3.25.
float maintenanceProteinCoefficient(float microbialYield);
// The eNDF factor of microbial protein: 1 from 20 % of DM, less 0.025 per point below.
float eNDFProteinFactor(float eNDFpercent);
// Weight of the gravid uterus (kg) on day t of pregnancy: CBW x 0.01828 x e^(0.02 t - 0.0000143 t^2).
float conceptusWeightOn(float CBW, int t);
// EQSBW = SBW x SRW / FSBW and EQEBW = 0.891 EQSBW, kg.
float equivalentShrunkWeight(float SBW, float SRW, float FSBW);
float equivalentEmptyWeight(float EQSBW);
// The shrunk weight gain (kg/day) that retained energy RE (Mcal/day) supports at EQEBW: the
// inverse of RE = 0.0635 EQEBW^0.75 (0.956 SWG)^1.097 that the growth step uses; 0 for no RE.
float gainFromRetainedEnergy(float RE, float EQEBW);

// Days left to term of a 282-day pregnancy, never below 0.
int daysToTerm(int daysPregnant);
// The milk of a young cow: 0.74 at two whole years (24 to 35 months), 0.88 at three.
float ageMilkFactor(int ageDays);

}  // namespace vexa::nrcbeef
