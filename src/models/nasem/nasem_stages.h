#pragma once
// The calculation steps of the NASEM model, in run order, and the equations that a step
// isolates because they branch or differ from the published model. Each step reads the model
// variables and table columns of the steps before it and writes its own; none reports
// anything (the run-order function checks every value after each step).
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "models/nasem/nasem_result.h"

namespace vexa::nasem {

// Thrown by a step that meets a value it cannot evaluate (before it computes anything from
// it); the run-order function turns it into an error naming the variable and the step.
class StepRefusal : public std::runtime_error {
 public:
  StepRefusal(std::string variable, const std::string& message)
      : std::runtime_error(message), variable_(std::move(variable)) {}
  const std::string& variable() const { return variable_; }

 private:
  std::string variable_;
};

// --- PRE_CALCULATIONS, in this order -------------------------------------------------------
// Default 48-h NDF digestibility, total-tract NDF digestibility, heats of combustion, gross
// energy of the feeds.
void feedFibreAndGrossEnergy(NasemResult& m);
// Calf liquid feed split, liquid-feed energy, calf starter intake.
void calfLiquidFeedAndStarter(NasemResult& m);
// Fibre values from the ration shares, the intake equations and the chosen intake Dt_DMIn.
void dryMatterIntake(NasemResult& m);
// Feed DM and as-fed intakes, derived feed composition, nutrient intakes per feed.
void feedIntakesAndComposition(NasemResult& m);
// Rumen-undegraded protein of each feed.
void feedRumenUndegradedProtein(NasemResult& m);
// Base digestible energy of each feed and its daily intake.
void feedBaseDigestibleEnergy(NasemResult& m);
// Diet totals, fatty-acid groups, residual organic matter, diet contents.
void dietTotals(NasemResult& m);
// Mineral and vitamin intakes per feed, diet totals and contents.
void dietMineralsAndVitamins(NasemResult& m);

// --- INF_CALCULATIONS ----------------------------------------------------------------------
// Infused amounts by site, totals of diet plus infusions, ruminal NDF and starch digestion.
void infusionCalculations(NasemResult& m);

// --- PST_CALCULATIONS, in this order ------------------------------------------------------
// Heats of combustion again (and of the acids), water intake.
void energyConstantsAndWater(NasemResult& m);
// Total-tract digestion of residual organic matter, starch and NDF.
void digestionOfOrganicMatter(NasemResult& m);
// Digested RUP of feeds and diet, RUP of the rumen infusion, RUP, digested RUP and RDP supply.
void rumenProteinSupply(NasemResult& m);
// Microbial nitrogen by the chosen equation, microbial and endogenous duodenal protein.
void microbialProteinSynthesis(NasemResult& m);
// Metabolic fecal and fecal CP, apparently and truly digested CP, metabolizable protein.
void metabolizableProteinSupply(NasemResult& m);
// Fatty-acid digestibility of the feeds, digested FA, organic-matter digestion totals.
void fattyAcidAndOrganicMatterDigestion(NasemResult& m);
// Gross energy intake, digestible energy by nutrient and in total, DE densities.
void grossAndDigestibleEnergy(NasemResult& m);
// Gaseous energy loss from the diet and from the animal's intake.
void gaseousEnergyLoss(NasemResult& m);
// Essential amino acids: true-basis contents, intakes, RUP amino acids, duodenal flows.
void aminoAcidFlows(NasemResult& m);
// Essential amino acids digested and absorbed; non-essential amino acids; sums of squares.
void absorbedAminoAcids(NasemResult& m);
// Absorption coefficients of the minerals per feed, absorbed mineral supply, magnesium.
void mineralAbsorption(NasemResult& m);
// The amino-acid composition profiles and the true-to-crude protein ratio of body tissue.
void aminoAcidProfiles(NasemResult& m);
// Scurf, metabolic fecal and endogenous urinary protein and amino acids.
void endogenousLosses(NasemResult& m);
// The milk true protein equation: coefficient set, herd-average adjustment, prediction and
// its share of the maximum.
void milkProteinEquation(NasemResult& m);
// Nutrient-allowable and entered milk true protein, milk amino acids, milk fat, milk yield.
void milkOutputs(NasemResult& m);
// Uterus and gravid uterus, gestation energy, protein and amino acids.
void gestation(NasemResult& m);
// Empty body weight, gut fill, fat, protein and amino acids of frame and reserve gain. Refuses
// a calf whose empty body weight is not above 0 or whose empty-body gain is negative.
void bodyGain(NasemResult& m);
// Net protein and amino-acid requirement totals, N retained, target efficiencies.
void proteinRequirementTotals(NasemResult& m);
// Efficiencies of MP use, MP requirement and balance at the entered milk protein.
void metabolizableProteinRequirement(NasemResult& m);
// MP-allowable milk; MP use and balance at the nutrient-allowable milk protein.
void mpAllowableMilkAndUse(NasemResult& m);
// Urinary N and energy, ME and NEL supply and their ratios.
void metabolizableEnergySupply(NasemResult& m);
// Net energy for maintenance: basal, thermal, activity.
void maintenanceEnergy(NasemResult& m);
// Efficiencies of ME use; ME for maintenance, gestation and body gain.
void meRequirements(NasemResult& m);
// Milk energy, ECM, NE-allowable milk, total ME requirement, ME and NEL balances.
void energyBalances(NasemResult& m);
// Mineral requirements, balances, excretion, absorption coefficients, required
// concentrations; S, Co, I, Se; DCAD.
void mineralRequirements(NasemResult& m);
// Vitamin A, D and E requirements, balances and required concentrations.
void vitaminRequirements(NasemResult& m);
// Amino-acid requirements, target supplies and efficiencies at the entered milk protein; the
// terms of the milk-protein prediction.
void aminoAcidRequirementsAtEnteredMilk(NasemResult& m);
// Methane, wet manure, volatile solids, N and minerals excreted, manure water.
void methaneAndExcretion(NasemResult& m);
// The milk allowance table allowableMilkTable of a lactating cow.
void milkAllowanceTable(NasemResult& m);

// --- Equations -----------------------------------------------------------------------------
// Total-tract NDF digestibility from lignin, % of NDF, in the published NASEM 2021 form:
// 0.75 x (NDF - Lg) x (1 - (Lg / N1)^0.667) / N1 x 100, N1 = NDF or eps when NDF is 0.
double ttdcFdNdfLignin(double Fd_NDF, double Fd_Lg, double Con_Eps);

// Heifer intake equation 2, kg DM/d, as this model writes it: the r-squared term of the NDF
// adjustment stands outside the bracket, so it is subtracted where the published equation
// adds it.
double heiferIntakeEquation2(double An_BW_mature, double r, double Dt_NDF);

// Mean late-gestation intake over the averaging period D (weeks), % of BW; 0 when D is 0.
double lateGestationPeriodIntake(double a, double b, double c, double D);

// Ruminal NDF digestibility, % (published form, before the 0.1 floor).
double ruminalNdfDigestibility(double NDFr, double Str, double CPr, double ADF_NDF,
                               double Dt_ForWet, double D);

// Ruminal starch digestibility, %, bounded to 0.1-100.
double ruminalStarchDigestibility(double D, double Dt_ForNDF, double Str, double Dt_ForWet);

// Microbial N, g/d, by equation 1 (saturating in rumen-digested NDF and starch, kg/d, capped
// by RDP N) and equation 3. In the published form a saturation term whose digested amount is
// 0 goes to its limit: equation 1 then gives 0 and equation 3 gives 7.47.
double microbialNitrogenEq1(double RdpMiN, double An_RDPIn_g, double Rum_DigNDFIn,
                            double Rum_DigStIn);
double microbialNitrogenEq3(double An_RDPIn, double Rum_DigNDFIn, double Rum_DigStIn);

// Microbial protein from microbial N (g/d), with the 10 g/d floor of microbial CP.
struct MicrobialProtein {
  double Du_MiCP_g = 0, Du_MiTP_g = 0, Du_idMiCP_g = 0, Du_idMiTP = 0;
};
MicrobialProtein microbialProtein(double Du_MiN_g);

// Total-tract FA digestibility of a feed, %: its own value; without one 73 for a fatty-acid
// supplement and 68 for every other feed (a fat supplement included, as published); 81 for a
// concentrate fed to a calf that is not a calf liquid feed.
double feedFaDigestibility(double Fd_dcFA, std::string_view category, std::string_view type,
                           std::string_view animal);

// Gaseous energy loss, Mcal/d, by animal type, before monensin. The two sets are the model's
// own and differ in three constants: the animal-based heifer equation adds the NDF term that
// the diet-based one subtracts, and the animal-based dry-cow equation has the intercept +0.69
// (diet-based -0.69) and the fatty-acid coefficient 0.07 (diet-based 0.0789).
double gasEnergyFromDiet(std::string_view An_Type, double Dt_DMIn, double Dt_FA,
                         double Dt_DigNDF, double Dt_GEIn, double Dt_NDF);
double gasEnergyFromAnimal(std::string_view An_Type, double An_RumDMIn, double An_RumFA,
                           double An_DigNDF, double An_GEIn, double An_NDF);

// Absorption coefficient of dietary magnesium, fraction: 1 for a calf, else from the diet's K
// content (% DM; its term left out when K is 0) and the share of Mg from mineral feeds.
double magnesiumAbsorption(std::string_view An_Type, double Dt_K, double Dt_MgIn_min,
                           double Dt_MgIn);

// Base digestible energy, Mcal/kg DM, of a feed of the given category (surrounding blanks are
// ignored); a feed of another category keeps `libraryValue`.
struct BaseDeInputs {
  double Fd_DE_base = 0;  // library value
  double Fd_FA = 0, Fd_CP = 0, Fd_Ash = 0, Fd_dcFA = 0, Fd_dcRUP = 0, Fd_NPN = 0;
  double Fd_RDP = 0, Fd_RUP = 0;
};
double baseDigestibleEnergy(std::string_view category, const BaseDeInputs& f);

// Coefficient set of the milk true protein equation: the switch when it is 2 or 3, else 1.
int milkProteinSet(int Eqn_mPrt);

// Amino-acid coefficients of a set adjusted to the herd average of milk true protein (kg per
// 305 d): at 280 kg they are the set's own. AAmax is each amino acid's peak response scaled
// to the herd, g/d. Needs a herd average of 0 or less, or of 53.2 kg and more (the square
// root of the adjustment is negative in between).
struct MilkProteinCoefficients {
  double fRHA = 0;
  std::array<double, 10> k{};
  std::array<double, 10> AAmax{};
  double kEAA2 = 0;
};
MilkProteinCoefficients adjustedMilkProteinCoefficients(int set, double Trg_MilkTP_RHA);

// Correction of the predicted milk yield for the breed, kg/d: Jersey -3.4, Holstein 0, any
// other text (an empty one included) -1.526.
double milkBreedCorrection(std::string_view An_Breed);

// Gut fill per kg of body weight without the gravid uterus.
double gutFillPerKg(std::string_view An_Type, int An_Parity_rl, double An_BW,
                    double An_BW_mature, double Dt_ClfLiqDMIn, double Dt_ClfStrtDMIn);

// Crude protein of reserve gain, kg/d: the frame's CP fraction times the reserve gain, as the
// model writes it (the true protein of reserve gain rests on 0.068 x Body_NP_CP instead).
double reserveCrudeProteinGain(double CPGain_FrmGain, double Rsrv_Gain_empty);

// Target efficiency of MP use for body gain before the heifer floor; cowEfficiency is the
// tenth target efficiency, taken by every cow.
double bodyGainMpEfficiency(std::string_view An_Type, int An_Parity_rl, double An_BW,
                            double An_BW_mature, double An_BW_empty, double An_BW_mature_empty,
                            double Body_NP_CP, double cowEfficiency);

// MP-allowable milk, kg/d: the MP left after every use but milk (kg/d), at the target
// efficiency, as milk of the entered true protein %; 0 when that % is 0.
double mpAllowableMilk(double An_MPIn, double An_MPuse_User_g, double Mlk_MPuse_User_g,
                       double An_MP_EffTrg, double Trg_MilkTPp);

// Net energy of a weaned calf's dry feed, Mcal/kg, from its ME, Mcal/kg.
double calfDryFeedNetEnergy(double An_ME_ClfDry);
// Efficiency of ME use for gain from a calf's dry feed, from its DE, Mcal/kg; 0 for DE 0.
double calfDryFeedGainEfficiency(double An_DE);
// Energy retained in fat and CP gain, Mcal/d (9.4 and 5.55 Mcal/kg).
double retainedEnergy(double fat, double cp);
// Energy value of milk, Mcal/kg, from fat, true protein and lactose, % of milk.
double milkNetEnergy(double fatp, double tpp, double lacp);

// Milk Ca per kg of milk when the milk true protein is not entered: 1.03 when the breed is
// empty and 1.17 otherwise.
double milkCalciumFactor(std::string_view An_Breed);
// Cu retained by gestation, mg/d: 0 before day 90, 0.0003 x BW to day 190, 0.0023 x BW after.
double copperGestation(double DP, double BW);
// Vitamin E requirement, IU/d, after the pasture deduction, never below 0.
double vitaminERequirement(std::string_view An_Type, int An_Parity_rl, double BW, double Milk,
                           double DP, double An_Preg, double Dt_PastIn);
// Wet manure, kg/d: 0 for a calf, otherwise not bounded.
double wetManure(std::string_view An_Type, double An_DMIn, double Dt_K);

}  // namespace vexa::nasem
