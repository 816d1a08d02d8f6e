// Mineral requirements: the factorial requirement of Ca, P, Mg, Na, Cl, K, Cu, Fe, Mn and Zn
// (endogenous fecal and urinary losses, gestation, milk, growth; the whole-animal equation of a
// calf on liquid feed), balances against the absorbed supply, retention, excretion, absorption
// coefficients and required concentrations; S, Co, I and Se; the DCAD of the diet. Vitamins A,
// D and E follow in the same file.
#include <cmath>

#include "models/nasem/nasem_stages.h"

namespace vexa::nasem {

namespace {

using Var = double NasemResult::*;

// The variables of one fully treated mineral, its supplies, and the unit of its required
// concentration (10 turns g/kg into % of DM, 1 keeps mg/kg).
struct Mineral {
  Var fecal, urinary, gest, milk, growth, req, bal, ret, excreted, retIn, ac, reqDens;
  Var dietIn, absIn;
  double densityDivisor;
};
#define NASEM_MINERAL(X, urinary, divisor)                                                  \
  Mineral {                                                                                 \
    &NasemResult::Fe_##X##_m, urinary, &NasemResult::Gest_##X, &NasemResult::Mlk_##X,       \
        &NasemResult::Body_##X##_Gr, &NasemResult::An_##X##_Req, &NasemResult::An_##X##_Bal, \
        &NasemResult::An_##X##_Ret, &NasemResult::Man_##X##_out,                            \
        &NasemResult::An_##X##_RetIn, &NasemResult::Dt_ac##X, &NasemResult::Dt_##X##_ReqDens, \
        &NasemResult::Dt_##X##In, &NasemResult::Abs_##X##In, divisor                        \
  }
const Mineral kMinerals[10] = {
    NASEM_MINERAL(Ca, nullptr, 10),
    NASEM_MINERAL(P, &NasemResult::Ur_P_m, 10),
    NASEM_MINERAL(Mg, &NasemResult::Ur_Mg_m, 10),
    NASEM_MINERAL(Na, nullptr, 10),
    NASEM_MINERAL(Cl, nullptr, 10),
    NASEM_MINERAL(K, &NasemResult::Ur_K_m, 10),
    NASEM_MINERAL(Cu, nullptr, 1),
    NASEM_MINERAL(Fe, nullptr, 1),
    NASEM_MINERAL(Mn, nullptr, 1),
    NASEM_MINERAL(Zn, nullptr, 1),
};
#undef NASEM_MINERAL

struct MineralConstants {
  double gestBW = 715;     // body weight of the reference pregnant cow, kg
  double lateGestDay = 190;
  double cuMidGestDay = 90;
};
constexpr MineralConstants kC{};

struct VitaminConstants {
  double aPerBW = 110, aMilkAbove = 35, aPerMilk = 1000;
  double dMilk = 40, dDry = 32;
  double eDryCow = 2.0, eOther = 0.8, eCalf = 2.0, eLateGest = 3.0, lateGestDay = 259;
  double ePerPasture = 50;
};
constexpr VitaminConstants kV{};

double ratioOr0(double part, double whole) { return whole == 0 ? 0 : part / whole; }

// Difference of the Ca or P accretion curve of the conceptus between day DP and day DP - 1,
// scaled to the body weight.
double gestationAccretion(double a, double k, double k2, double DP, double BW) {
  auto curve = [&](double d) { return a * std::exp((k - k2 * d) * d); };
  return (curve(DP) - curve(DP - 1)) * BW / kC.gestBW;
}

}  // namespace

double milkCalciumFactor(std::string_view An_Breed) { return An_Breed.empty() ? 1.03 : 1.17; }

double copperGestation(double DP, double BW) {
  if (DP < kC.cuMidGestDay) return 0;
  if (DP > kC.lateGestDay) return 0.0023 * BW;
  return 0.0003 * BW;
}

void mineralRequirements(NasemResult& m) {
  const double DMI = m.An_DMIn, BW = m.An_BW, MW = m.An_BW_mature, DP = m.An_GestDay;
  const double Milk = m.Trg_MilkProd, EBW = m.An_BW_empty, EBG = m.Body_Gain_empty;
  const double gain = m.Trg_BWgain;
  const bool milk = Milk != 0;
  const bool late = DP > kC.lateGestDay;
  // In late gestation, the cow's weight relative to the 715-kg reference pregnant cow; 0 before.
  const double lateGestationWeightRatio = late ? BW / kC.gestBW : 0;
  const double growthScale = std::pow(MW, 0.22) * std::pow(BW, -0.22);

  m.Mlk_Ca_Factor = milkCalciumFactor(m.An_Breed);
  // Ca
  m.Fe_Ca_m = 0.9 * DMI;
  m.Gest_Ca = gestationAccretion(0.0245, 0.05581, 7e-05, DP, BW);
  m.Mlk_Ca = m.Trg_MilkTPp == 0 ? m.Mlk_Ca_Factor * Milk : (0.295 + 0.239 * m.Trg_MilkTPp) * Milk;
  m.Body_Ca_Gr = 9.83 * growthScale * gain;
  // P
  m.Fe_P_m = (m.An_Parity_rl == 0 ? 0.8 : 1.0) * DMI;
  m.Ur_P_m = 0.0006 * BW;
  m.Gest_P = gestationAccretion(0.02743, 0.05527, 7.5e-05, DP, BW);
  m.Mlk_P = milk ? (0.48 + 0.13 * m.Mlk_NP_Frac * 100.0) * Milk : 0;
  m.Body_P_Gr = (1.2 + 4.635 * growthScale) * gain;
  // Mg
  m.Fe_Mg_m = 0.3 * DMI;
  m.Ur_Mg_m = 0.0007 * BW;
  m.Gest_Mg = 0.3 * lateGestationWeightRatio;
  m.Mlk_Mg = milk ? 0.11 * Milk : 0;
  m.Body_Mg_Gr = 0.45 * gain;
  // Na
  m.Fe_Na_m = 1.45 * DMI;
  m.Gest_Na = 1.4 * lateGestationWeightRatio;
  m.Mlk_Na = milk ? 0.4 * Milk : 0;
  m.Body_Na_Gr = 1.4 * gain;
  // Cl
  m.Fe_Cl_m = 1.11 * DMI;
  m.Gest_Cl = 1.0 * lateGestationWeightRatio;
  m.Mlk_Cl = milk ? 1.0 * Milk : 0;
  m.Body_Cl_Gr = 1.0 * gain;
  // K
  m.Fe_K_m = 2.5 * DMI;
  m.Ur_K_m = (Milk > 0 ? 0.2 : 0.07) * BW;
  m.Gest_K = 1.03 * lateGestationWeightRatio;
  m.Mlk_K = milk ? 1.5 * Milk : 0;
  m.Body_K_Gr = 2.5 * gain;
  // Cu, Fe, Mn, Zn, mg/d
  m.Fe_Cu_m = 0.0145 * BW;
  m.Gest_Cu = copperGestation(DP, BW);
  m.Mlk_Cu = milk ? 0.04 * Milk : 0;
  m.Body_Cu_Gr = 2.0 * gain;
  m.Fe_Fe_m = 0.0;
  m.Gest_Fe = late ? 0.025 * BW : 0;
  m.Mlk_Fe = milk ? 1.0 * Milk : 0;
  m.Body_Fe_Gr = 34.0 * gain;
  m.Fe_Mn_m = 0.0026 * BW;
  m.Gest_Mn = late ? 0.00042 * BW : 0;
  m.Mlk_Mn = milk ? 0.03 * Milk : 0;
  m.Body_Mn_Gr = 0.7 * gain;
  m.Fe_Zn_m = 5.0 * DMI;
  m.Gest_Zn = late ? 0.017 * BW : 0;
  m.Mlk_Zn = milk ? 4.0 * Milk : 0;
  m.Body_Zn_Gr = 24.0 * gain;

  // Total absorbed requirement: the factorial sum (Fe without a fecal term), or for a calf on
  // liquid feed the whole-animal equation.
  for (const Mineral& x : kMinerals) {
    m.*x.req = m.*x.fecal + (x.urinary ? m.*x.urinary : 0) + m.*x.gest + m.*x.milk + m.*x.growth;
  }
  if (m.An_Type == "Calf" && m.Dt_ClfLiqDMIn > 0) {
    const double naCalf = (0.00637 * EBW + 1.508 * std::pow(EBW, -0.045) * EBG) / 0.24;
    m.An_Ca_Req = (0.0127 * EBW + 14.4 * std::pow(EBW, -0.139) * EBG) / 0.73;
    m.An_P_Req = (0.0118 * EBW + 5.85 * std::pow(EBW, -0.027) * EBG) / 0.65;
    m.An_Mg_Req = (0.0035 * EBW + 0.6 * std::pow(EBW, -0.036) * EBG) / 0.3;
    m.An_Na_Req = naCalf;
    m.An_Cl_Req = 0.8 * naCalf;
    m.An_K_Req = (0.0203 * EBW + 1.14 * std::pow(EBW, -0.048) * EBG) / 0.13;
    m.An_Cu_Req = (0.0145 * BW + 2.5 * EBG) / 0.5;
    m.An_Fe_Req = 34.0 * gain / 0.25;
    m.An_Mn_Req = (0.0026 * BW + 0.7 * gain) / 0.01;
    m.An_Zn_Req = (2.0 * DMI + 24.0 * gain) / 0.25;
  }

  for (const Mineral& x : kMinerals) {
    const double tds = m.*x.dietIn;
    m.*x.bal = m.*x.absIn - m.*x.req;
    m.*x.ret = m.*x.gest + m.*x.milk + m.*x.growth;
    m.*x.ac = ratioOr0(m.*x.absIn, tds);
    m.*x.excreted = tds - m.*x.ret;
    m.*x.retIn = ratioOr0(m.*x.ret, tds);
    m.*x.reqDens = ratioOr0(ratioOr0(m.*x.req, m.*x.ac), DMI) / x.densityDivisor;
  }

  m.An_S_Req = 2.0 * DMI;
  m.An_S_Bal = m.Dt_SIn - m.An_S_Req;
  m.An_Co_Req = 0.2 * DMI;
  m.An_Co_Bal = m.Abs_CoIn - m.An_Co_Req;
  m.An_I_Req = m.An_Type == "Calf" ? 0.8 * DMI : 0.216 * std::pow(BW, 0.528) + 0.1 * Milk;
  m.An_I_Bal = m.Dt_IIn - m.An_I_Req;
  m.An_Se_Req = 0.3 * DMI;
  m.An_Se_Bal = m.Dt_SeIn - m.An_Se_Req;
  m.Dt_DCAD = (m.Dt_K / 0.039 + m.Dt_Na / 0.023 - m.Dt_Cl / 0.0355 - m.Dt_S / 0.016) * 10.0;
  m.Dt_acCo = ratioOr0(m.Abs_CoIn, m.Dt_CoIn);
  m.Dt_S_ReqDens = ratioOr0(m.An_S_Req, DMI) / 10;
  m.Dt_Co_ReqDens = ratioOr0(m.An_Co_Req, DMI);
  m.Dt_I_ReqDens = ratioOr0(m.An_I_Req, DMI);
  m.Dt_Se_ReqDens = ratioOr0(m.An_Se_Req, DMI);
}

double vitaminERequirement(std::string_view An_Type, int An_Parity_rl, double BW, double Milk,
                           double DP, double An_Preg, double Dt_PastIn) {
  double e = Milk == 0 && An_Parity_rl >= 1 ? kV.eDryCow * BW : kV.eOther * BW;
  if (An_Type == "Calf") e = kV.eCalf * BW;
  if (DP >= kV.lateGestDay && An_Preg == 1) e = kV.eLateGest * BW;
  e -= kV.ePerPasture * Dt_PastIn;
  return e < 0 ? 0 : e;
}

void vitaminRequirements(NasemResult& m) {
  const double BW = m.An_BW, Milk = m.Trg_MilkProd;
  m.An_VitA_Req = Milk > kV.aMilkAbove ? kV.aPerBW * BW + kV.aPerMilk * (Milk - kV.aMilkAbove)
                                       : kV.aPerBW * BW;
  m.An_VitD_Req = (Milk > 0 ? kV.dMilk : kV.dDry) * BW;
  m.An_VitE_Req = vitaminERequirement(m.An_Type, m.An_Parity_rl, BW, Milk, m.An_GestDay,
                                      m.An_Preg, m.Dt_PastIn);
  m.An_VitA_Bal = m.Dt_VitAIn - m.An_VitA_Req;
  m.An_VitD_Bal = m.Dt_VitDIn - m.An_VitD_Req;
  m.An_VitE_Bal = m.Dt_VitEIn - m.An_VitE_Req;
  m.Dt_VitA_ReqDens = ratioOr0(m.An_VitA_Req, m.An_DMIn);
  m.Dt_VitD_ReqDens = ratioOr0(m.An_VitD_Req, m.An_DMIn);
  m.Dt_VitE_ReqDens = ratioOr0(m.An_VitE_Req, m.An_DMIn);
}

}  // namespace vexa::nasem
