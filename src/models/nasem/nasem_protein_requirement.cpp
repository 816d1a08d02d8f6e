// Protein requirement: the net protein and amino-acid totals under the entered and the
// nutrient-allowable milk protein, nitrogen retained, the efficiencies of MP use and the MP
// requirement at the entered milk protein (with the heifer floor), MP-allowable milk and the MP
// use at the nutrient-allowable milk protein.
#include "models/nasem/nasem_stages.h"

namespace vexa::nasem {

namespace {

using Var = double NasemResult::*;

struct ProteinConstants {
  // Grams of nitrogen are protein over 6.34 for milk protein and over 6.25 for other protein.
  double nPerMilkCP = 6.34, nPerCP = 6.25;
  double kgFrame = 0.6;              // efficiency of MP for body gain, per Body_NP_CP
  double kgHeiferInt = 0.64, kgHeiferShare = 0.3, kgHeiferAbove = 0.12;
  double kgFloor = 0.394;
  double kgCalfInt = 0.7, kgCalfBW = 0.532;
  double kmYoung = 0.66;             // scurf and fecal MP of calves and heifers
  double kyMP = 0.33;                // gestation, growing uterus
  double kyNP = 1.0;                 // gestation, regressing uterus (factor)
  double digTpEnergy = 4.0;          // Mcal per kg of digested protein not retained
  double heiferFloorInt = 53, heiferFloorBW = 25;  // g MP per Mcal of ME
  double kmHeiferPred = 0.69;
};
constexpr ProteinConstants kC{};

struct AminoAcidRequirement {
  Var urEnd, feMetab, scrf, gest, body, milkNA, reqNA;
};
#define NASEM_AA(AA)                                                                     \
  AminoAcidRequirement {                                                                  \
    &NasemResult::Ur_##AA##End_g, &NasemResult::Fe_##AA##Metab_g,                        \
        &NasemResult::Scrf_##AA##_g, &NasemResult::Gest_##AA##_g,                        \
        &NasemResult::Body_##AA##Gain_g, &NasemResult::Mlk_##AA##_NA,                    \
        &NasemResult::An_##AA##_ReqNA                                                    \
  }
// This order matches kAA of the outputs stage and the first nine entries of Trg_AAEff, which
// follow it without Arg.
const AminoAcidRequirement kAA[10] = {NASEM_AA(Arg), NASEM_AA(His), NASEM_AA(Ile),
                                      NASEM_AA(Leu), NASEM_AA(Lys), NASEM_AA(Met),
                                      NASEM_AA(Phe), NASEM_AA(Thr), NASEM_AA(Trp),
                                      NASEM_AA(Val)};
#undef NASEM_AA
// Arg has no target efficiency, so the nine entries start at His; Trg_AAEff[0..8] fills them and
// Trg_AAEff[9] is the MP efficiency.
const Var kEffTrg[9] = {&NasemResult::An_His_EffTrg, &NasemResult::An_Ile_EffTrg,
                        &NasemResult::An_Leu_EffTrg, &NasemResult::An_Lys_EffTrg,
                        &NasemResult::An_Met_EffTrg, &NasemResult::An_Phe_EffTrg,
                        &NasemResult::An_Thr_EffTrg, &NasemResult::An_Trp_EffTrg,
                        &NasemResult::An_Val_EffTrg};

double ratioOr0(double part, double whole) { return whole == 0 ? 0 : part / whole; }

}  // namespace

void proteinRequirementTotals(NasemResult& m) {
  // Maintenance, gain and gestation are shared, so the two totals differ only in milk protein, at
  // the entered value or at the nutrient-allowable one.
  const double maintenance = m.Scrf_NP_g + m.Fe_TPend_g + m.Ur_NPend_g;
  const double gain = m.Body_NPgain_g + m.Gest_NPgain_g;
  m.An_NPReqUser_g = maintenance + m.Mlk_NP_User_g + gain;
  m.An_NPReqNA_g = maintenance + m.Mlk_NP_NA_g + gain;
  m.An_CPReqNA_g = m.Scrf_CP_g + m.Fe_CPend_g + m.Ur_NPend_g + m.Mlk_CP_g + m.Body_CPgain_g +
                   m.Gest_CPgain_g;
  // Gestation and body CP of 200 g give 32 g of N, and milk CP of 1000 g gives about 157.7 g, so
  // 189.7 g is retained.
  m.An_N_Ret = (m.Gest_CPgain_g + m.Body_CPgain_g) / kC.nPerCP + m.Mlk_CP_g / kC.nPerMilkCP;
  // The share of N intake that is retained; 0 when there is no N intake.
  m.An_N_RetIn = ratioOr0(m.An_N_Ret, m.An_NIn_g);
  for (const AminoAcidRequirement& a : kAA) {
    m.*a.reqNA = m.*a.gest + m.*a.milkNA + m.*a.body + m.*a.scrf + m.*a.feMetab + m.*a.urEnd;
  }
  for (std::size_t i = 0; i < 9; ++i) m.*kEffTrg[i] = m.Trg_AAEff[i];
  m.An_MP_EffTrg = m.Trg_AAEff[9];
}

// The rules run in order and later ones override earlier ones: frame, then the heifer rule, then
// the floor, then the calf rule, and any parity above 0 takes cowEfficiency whatever came before.
double bodyGainMpEfficiency(std::string_view An_Type, int An_Parity_rl, double An_BW,
                            double An_BW_mature, double An_BW_empty, double An_BW_mature_empty,
                            double Body_NP_CP, double cowEfficiency) {
  // With Body_NP_CP 0.86 a heifer at an empty share of 0.5 gets (0.64 - 0.15) x 0.86 = 0.421,
  // above the floor test of 0.339; a share of 0.12 or below keeps 0.6 x 0.86 = 0.516.
  double k = kC.kgFrame * Body_NP_CP;
  const double emptyShare = ratioOr0(An_BW_empty, An_BW_mature_empty);
  if (An_Parity_rl == 0 && emptyShare > kC.kgHeiferAbove) {
    k = (kC.kgHeiferInt - kC.kgHeiferShare * emptyShare) * Body_NP_CP;
  }
  // The floor is compared with 0.394 x Body_NP_CP and set to 0.394 x Body_NP_CP squared, as in
  // the published model.
  if (k < kC.kgFloor * Body_NP_CP) k = kC.kgFloor * Body_NP_CP * Body_NP_CP;
  if (An_Type == "Calf") {
    k = (kC.kgCalfInt - kC.kgCalfBW * ratioOr0(An_BW, An_BW_mature)) * Body_NP_CP;
  }
  if (An_Parity_rl > 0) k = cowEfficiency;
  return k;
}

void metabolizableProteinRequirement(NasemResult& m) {
  const bool young = m.An_Type == "Calf" || m.An_Type == "Heifer";
  const bool heifer = m.An_Type == "Heifer";
  // Calves and heifers use a fixed 0.66 for scurf and fecal MP, while other types use the target
  // MP efficiency.
  m.Km_MP_NP_Trg = young ? kC.kmYoung : m.An_MP_EffTrg;
  m.Kl_MP_NP_Trg = m.An_MP_EffTrg;
  m.Ky_MP_NP_Trg = kC.kyMP;
  m.Ky_NP_MP_Trg = kC.kyNP;
  m.Kg_MP_NP_Trg = bodyGainMpEfficiency(m.An_Type, m.An_Parity_rl, m.An_BW, m.An_BW_mature,
                                        m.An_BW_empty, m.An_BW_mature_empty, m.Body_NP_CP,
                                        m.Trg_AAEff[9]);

  // Young animals count crude protein for fecal and scurf use, and other animals count true and
  // net protein.
  m.Fe_MPendUse_g = (young ? m.Fe_CPend_g : m.Fe_TPend_g) / m.Km_MP_NP_Trg;
  m.Scrf_MPuse_g = ratioOr0(young ? m.Scrf_CP_g : m.Scrf_NP_g, m.Km_MP_NP_Trg);
  m.Ur_MPendUse_g = m.Ur_NPend_g;
  m.Rsrv_MPuse_g = ratioOr0(m.Rsrv_NPgain_g, m.Kg_MP_NP_Trg);
  m.Frm_MPuse_g = ratioOr0(m.Frm_NPgain_g, m.Kg_MP_NP_Trg);
  m.Body_MPuse_g = ratioOr0(m.Body_NPgain_g, m.Kg_MP_NP_Trg);
  // A positive gestation use is divided by 0.33 (33 g of NP needs 100 g of MP), while a negative
  // one from a regressing uterus is multiplied by 1.0 and so stays negative, lowering total use.
  m.Gest_MPuse_g = m.Gest_NPuse_g >= 0 ? ratioOr0(m.Gest_NPuse_g, m.Ky_MP_NP_Trg)
                                       : m.Gest_NPuse_g * m.Ky_NP_MP_Trg;
  m.Mlk_MPuse_User_g = ratioOr0(m.Mlk_NP_User_g, m.Kl_MP_NP_Trg);
  m.An_MPm_g = m.Fe_MPendUse_g + m.Scrf_MPuse_g + m.Ur_MPendUse_g;
  m.An_MPuse_User_g = m.An_MPm_g + m.Body_MPuse_g + m.Gest_MPuse_g + m.Mlk_MPuse_User_g;

  // Heifer floor: at least (53 - 25 x BW / mature BW) g of MP per Mcal of approximate ME.
  m.An_MEIn_approx = m.An_DEInp + m.An_DENPNCPIn +
                     (m.An_DigTPaIn - m.Body_NPgain) * kC.digTpEnergy +
                     m.Body_NPgain * m.En_CP - m.An_GasEOut;
  // At a BW of 400 kg, a mature BW of 700 kg and 25 Mcal of ME: (53 - 14.29) x 25 is about 968 g
  // of MP.
  const double floor =
      (kC.heiferFloorInt - kC.heiferFloorBW * ratioOr0(m.An_BW, m.An_BW_mature)) *
      m.An_MEIn_approx;
  // Only heifers are held to the floor; for every other type Hfr_MPmin_g equals the use, so
  // Frm_MPdef_g is 0.
  m.Hfr_MPmin_g = heifer && m.An_MPuse_User_g < floor ? floor : m.An_MPuse_User_g;
  m.Frm_MPdef_g = m.Hfr_MPmin_g - m.An_MPuse_User_g;
  if (heifer && m.Frm_MPdef_g > 0) {
    // Frame use is raised before Kg is recomputed from it, so that reserve and body use then
    // follow the lower efficiency that the floor implies.
    m.Frm_MPuse_g += m.Frm_MPdef_g;
    m.Kg_MP_NP_Trg = ratioOr0(m.Frm_NPgain_g, m.Frm_MPuse_g);
    m.Rsrv_MPuse_g = ratioOr0(m.Rsrv_NPgain_g, m.Kg_MP_NP_Trg);
    m.Body_MPuse_g = ratioOr0(m.Body_NPgain_g, m.Kg_MP_NP_Trg);
  }
  m.An_MPuse_User_g =
      m.An_MPm_g + m.Frm_MPuse_g + m.Rsrv_MPuse_g + m.Gest_MPuse_g + m.Mlk_MPuse_User_g;

  m.An_MPBal_User_g = m.An_MPIn_g - m.An_MPuse_User_g;
  m.An_MPavail_g = m.An_MPIn_g - m.Ur_NPend_g - m.Gest_MPuse_g;
  m.An_MPEffReq_User =
      ratioOr0(m.Scrf_NP_g + m.Fe_TPend_g + m.Mlk_NP_User_g + m.Body_NPgain_g, m.An_MPavail_g);
}

// MP left for milk, in kg, is intake minus all use plus milk's own use; converted to g of NP and
// divided by the true protein share, it gives kg of milk. For 2.5 kg, 2300 g and 1300 g that is
// 1.5 kg; x 0.69 gives 1035 g, and at 3.2 % that is 32.3 kg. It returns 0 when Trg_MilkTPp is 0.
double mpAllowableMilk(double An_MPIn, double An_MPuse_User_g, double Mlk_MPuse_User_g,
                       double An_MP_EffTrg, double Trg_MilkTPp) {
  const double available = An_MPIn - An_MPuse_User_g / 1000 + Mlk_MPuse_User_g / 1000;
  const double npAllowed_g = available * An_MP_EffTrg * 1000;
  return Trg_MilkTPp == 0 ? 0 : npAllowed_g / (Trg_MilkTPp / 100) / 1000;
}

void mpAllowableMilkAndUse(NasemResult& m) {
  m.Mlk_MPavail = m.An_MPIn - m.An_MPuse_User_g / 1000 + m.Mlk_MPuse_User_g / 1000;
  m.Mlk_NPalow_g = m.Mlk_MPavail * m.An_MP_EffTrg * 1000;
  m.Mlk_Prod_MPalow = mpAllowableMilk(m.An_MPIn, m.An_MPuse_User_g, m.Mlk_MPuse_User_g,
                                      m.An_MP_EffTrg, m.Trg_MilkTPp);
  // Under Eqn_mProd 3 a lactating cow's milk yield becomes the MP-allowable one for every later
  // stage.
  if (m.An_Type == "Lactating Cow" && m.Eqn_mProd == 3) m.Mlk_Prod = m.Mlk_Prod_MPalow;

  m.An_MPavail_g = m.An_MPIn_g - m.Ur_NPend_g - m.Gest_MPuse_g;
  m.An_MPEffPred_NA =
      ratioOr0(m.Scrf_NP_g + m.Fe_TPend_g + m.Mlk_NP_NA_g + m.Body_NPgain_g, m.An_MPavail_g);
  // Heifers use a fixed 0.69 for fecal and scurf use, and other types use the predicted
  // efficiency.
  m.Km_MP_NP_Pred = m.An_Type == "Heifer" ? kC.kmHeiferPred : m.An_MPEffPred_NA;
  m.Kl_MP_NP_Pred = m.An_MPEffPred_NA;
  m.Fe_MPendUse_NA_g = ratioOr0(m.Fe_TPend_g, m.Km_MP_NP_Pred);
  m.Scrf_MPuse_NA_g = ratioOr0(m.Scrf_NP_g, m.Km_MP_NP_Pred);
  m.Mlk_MPuse_NA_g = ratioOr0(m.Mlk_NP_NA_g, m.Kl_MP_NP_Pred);
  // Use at the nutrient-allowable milk protein keeps the body, gestation and urinary use of the
  // target run; only fecal, scurf and milk use are recomputed.
  m.An_MPuse_NA_g = m.Fe_MPendUse_NA_g + m.Scrf_MPuse_NA_g + m.Ur_MPendUse_g + m.Body_MPuse_g +
                    m.Gest_MPuse_g + m.Mlk_MPuse_NA_g;
  m.An_MPBal_NA_g = m.An_MPIn_g - m.An_MPuse_NA_g;
}

}  // namespace vexa::nasem
