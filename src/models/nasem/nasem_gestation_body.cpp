// Gestation (uterus and gravid uterus, their growth and the shrinking of the uterus after
// calving, the energy, protein and amino acids that gestation retains) and the body: empty body
// weight, gut fill, and the fat, protein and amino acids of frame and body-reserve gain.
#include <cmath>

#include "models/nasem/nasem_stages.h"
#include "platform/rt/numbers.h"

namespace vexa::nasem {

namespace {

using Var = double NasemResult::*;

struct GestationConstants {
  double grUterPerCalfBW = 1.816;  // gravid uterus at calving per kg calf birth weight
  double uterPerCalfBW = 0.2311;   // uterus at calving per kg calf birth weight
  double uterResting = 0.204;      // resting uterus, kg
  double grUterK = 0.0243, grUterKDecline = 2.45e-05;  // growth constant, its decline per day
  double uterK = 0.0242, uterKDecline = 3.53e-05;
  double involution = 0.2;         // shrinking of the uterus after calving, per day
  double involutionDays = 100;     // days in milk below which the uterus still shrinks
  double youngAgeDays = 240;       // an animal younger than this has no uterus
  double energyPerKg = 0.95;       // Mcal per kg of gravid-uterus gain
  double cpPerKg = 0.123;          // kg CP per kg of gravid-uterus gain
};
constexpr GestationConstants kG{};

struct BodyConstants {
  double fillDefault = 0.06, fillCalfLiquidHeavy = 0.09, fillCalfLiquidStarter = 0.07,
         fillCalfDry = 0.15, fillHeifer = 0.15, fillCow = 0.18;
  double calfIntakeLimit = 0.01;     // kg/d of liquid feed or starter that counts
  double calfHeavyShare = 0.16;      // share of mature weight above which fill is 0.09
  double matureFill = 0.18;          // gut fill of the mature empty weight
  double calfFrameEmpty = 0.91;      // empty-body share of a calf's frame gain on starter
  double calfFat = 0.0786, calfFatIndex = 0.037;
  double fat = 0.067, fatBW = 0.375;
  double rsrvFat = 0.622;
  double cp = 0.201, cpBW = 0.081;
  double rsrvNP = 0.068;
  double calfNP = 166.22, calfNPIndex = 6.13;
};
constexpr BodyConstants kB{};

const Var kGestAA[10] = {&NasemResult::Gest_Arg_g, &NasemResult::Gest_His_g,
                         &NasemResult::Gest_Ile_g, &NasemResult::Gest_Leu_g,
                         &NasemResult::Gest_Lys_g, &NasemResult::Gest_Met_g,
                         &NasemResult::Gest_Phe_g, &NasemResult::Gest_Thr_g,
                         &NasemResult::Gest_Trp_g, &NasemResult::Gest_Val_g};
const Var kBodyAA[10] = {&NasemResult::Body_ArgGain_g, &NasemResult::Body_HisGain_g,
                         &NasemResult::Body_IleGain_g, &NasemResult::Body_LeuGain_g,
                         &NasemResult::Body_LysGain_g, &NasemResult::Body_MetGain_g,
                         &NasemResult::Body_PheGain_g, &NasemResult::Body_ThrGain_g,
                         &NasemResult::Body_TrpGain_g, &NasemResult::Body_ValGain_g};

double ratioOr0(double part, double whole) { return whole == 0 ? 0 : part / whole; }

}  // namespace

void gestation(NasemResult& m) {
  const double DP = m.An_GestDay;
  const double GL = m.An_GestLength;
  const bool pregnant = DP > 0 && DP <= GL;
  const bool involuting = DP <= 0 && m.An_LactDay > 0 && m.An_LactDay < kG.involutionDays;

  m.An_Preg = pregnant ? 1.0 : 0.0;
  m.Uter_Wtpart = m.An_CalfBW * kG.uterPerCalfBW;
  m.Uter_Wt = kG.uterResting;
  if (m.An_Age < kG.youngAgeDays) m.Uter_Wt = 0;
  const double uterK = kG.uterK - kG.uterKDecline * DP;
  const double grUterK = kG.grUterK - kG.grUterKDecline * DP;
  if (pregnant) m.Uter_Wt = m.Uter_Wtpart * std::exp(-uterK * (GL - DP));
  if (involuting) {
    m.Uter_Wt = (m.Uter_Wtpart - kG.uterResting) * std::exp(-kG.involution * m.An_LactDay) +
                kG.uterResting;
  }
  if (m.An_Parity_rl > 0 && m.Uter_Wt < kG.uterResting) m.Uter_Wt = kG.uterResting;

  m.GrUter_Wtpart = m.An_CalfBW * kG.grUterPerCalfBW;
  m.GrUter_Wt = m.Uter_Wt;
  if (pregnant) m.GrUter_Wt = m.GrUter_Wtpart * std::exp(-grUterK * (GL - DP));
  if (m.GrUter_Wt < m.Uter_Wt) m.GrUter_Wt = m.Uter_Wt;

  m.Uter_BWgain = 0;
  if (pregnant) m.Uter_BWgain = uterK * m.Uter_Wt;
  if (involuting) m.Uter_BWgain = -kG.involution * m.Uter_Wt;
  m.GrUter_BWgain = 0;
  if (pregnant) m.GrUter_BWgain = grUterK * m.GrUter_Wt;
  if (involuting) m.GrUter_BWgain = m.Uter_BWgain;

  m.Gest_ConcGain = m.GrUter_BWgain - m.Uter_BWgain;
  m.Gest_REgain = m.GrUter_BWgain * kG.energyPerKg;
  m.Gest_CPgain_g = m.GrUter_BWgain * kG.cpPerKg * 1000;
  m.Gest_NPgain_g = m.Gest_CPgain_g * m.Body_NP_CP;
  m.Gest_NPuse_g = m.Gest_NPgain_g;
  m.Gest_CPuse_g = ratioOr0(m.Gest_NPuse_g, m.Body_NP_CP);
  for (std::size_t a = 0; a < 10; ++a) m.*kGestAA[a] = m.Gest_NPuse_g * (m.Body_AA_TP[a] / 100);
}

double gutFillPerKg(std::string_view An_Type, int An_Parity_rl, double An_BW,
                    double An_BW_mature, double Dt_ClfLiqDMIn, double Dt_ClfStrtDMIn) {
  const bool calf = An_Type == "Calf";
  double fill = kB.fillDefault;
  if (calf && Dt_ClfLiqDMIn > kB.calfIntakeLimit && Dt_ClfStrtDMIn <= kB.calfIntakeLimit &&
      An_BW > kB.calfHeavyShare * An_BW_mature) {
    fill = kB.fillCalfLiquidHeavy;
  }
  if (calf && Dt_ClfLiqDMIn > kB.calfIntakeLimit && Dt_ClfStrtDMIn > kB.calfIntakeLimit) {
    fill = kB.fillCalfLiquidStarter;
  }
  if (calf && Dt_ClfLiqDMIn < kB.calfIntakeLimit) fill = kB.fillCalfDry;
  if (An_Type == "Heifer") fill = kB.fillHeifer;
  if ((An_Type == "Dry Cow" || An_Type == "Lactating Cow") && An_Parity_rl > 0) {
    fill = kB.fillCow;
  }
  return fill;
}

void bodyGain(NasemResult& m) {
  const bool calf = m.An_Type == "Calf";
  m.An_BWnp = m.An_BW - m.GrUter_Wt;
  m.An_GutFill_BW = gutFillPerKg(m.An_Type, m.An_Parity_rl, m.An_BW, m.An_BW_mature,
                                 m.Dt_ClfLiqDMIn, m.Dt_ClfStrtDMIn);
  m.An_GutFill_Wt = m.An_GutFill_BW * m.An_BWnp;
  m.An_BW_empty = m.An_BW - m.An_GutFill_Wt;
  m.An_BW_mature_empty = m.An_BW_mature * (1 - kB.matureFill);

  m.Trg_BWgain = m.Trg_FrmGain + m.Trg_RsrvGain;
  m.Body_Gain = m.Trg_BWgain + m.Gest_ConcGain;
  m.Frm_Gain_empty = m.Trg_FrmGain * (1 - m.An_GutFill_BW);
  if (m.Dt_ClfLiqDMIn > 0 && m.Dt_ClfStrtDMIn > 0) {
    m.Frm_Gain_empty = m.Trg_FrmGain * kB.calfFrameEmpty;
  }
  m.Rsrv_Gain_empty = m.Trg_RsrvGain;
  m.Body_Gain_empty = m.Frm_Gain_empty + m.Rsrv_Gain_empty;

  // A calf's gain index and its mineral and maintenance equations raise the empty body weight
  // and the empty-body gain to fractional and negative powers: refuse what they cannot take.
  if (calf && !(m.An_BW_empty > 0)) {
    throw StepRefusal("An_BW_empty", "The calf's empty body weight is not above 0 kg (" +
                                         rt::Str(m.An_BW_empty, 0, 2) +
                                         " kg): check its body weight and birth weight.");
  }
  if (calf && m.Body_Gain_empty < 0) {
    throw StepRefusal("Body_Gain_empty",
                      "The calf's empty-body gain must not be below 0 kg/d (" +
                          rt::Str(m.Body_Gain_empty, 0, 2) +
                          " kg/d): check its frame gain and its body reserve gain.");
  }

  m.Clf_GainIndex = calf ? std::pow(m.Body_Gain_empty, 1.1) * std::pow(m.An_BW_empty, 0.205) : 0;
  const double bwShare = ratioOr0(m.An_BW, m.An_BW_mature);
  m.FatGain_FrmGain = calf ? kB.calfFat + kB.calfFatIndex * m.Clf_GainIndex
                           : kB.fat + kB.fatBW * bwShare;
  m.Frm_Fatgain = m.FatGain_FrmGain * m.Frm_Gain_empty;
  m.Rsrv_Fatgain = kB.rsrvFat * m.Rsrv_Gain_empty;
  m.Body_Fatgain = m.Frm_Fatgain + m.Rsrv_Fatgain;

  m.CPGain_FrmGain = kB.cp - kB.cpBW * bwShare;
  m.NPGain_FrmGain = m.CPGain_FrmGain * m.Body_NP_CP;
  m.Frm_NPgain = m.NPGain_FrmGain * m.Frm_Gain_empty;
  if (calf) {
    const double Q = ratioOr0(m.Clf_GainIndex, m.Body_Gain_empty);
    m.Frm_NPgain = (kB.calfNP * m.Body_Gain_empty + kB.calfNPIndex * Q) / 1000;
  }
  m.Frm_NPgain_g = m.Frm_NPgain * 1000;
  m.Frm_CPgain = ratioOr0(m.Frm_NPgain, m.Body_NP_CP);
  m.Frm_CPgain_g = m.Frm_CPgain * 1000;

  m.NPGain_RsrvGain = kB.rsrvNP * m.Body_NP_CP;
  m.Rsrv_NPgain = m.NPGain_RsrvGain * m.Rsrv_Gain_empty;
  m.Rsrv_NPgain_g = m.Rsrv_NPgain * 1000;
  m.Rsrv_CPgain = reserveCrudeProteinGain(m.CPGain_FrmGain, m.Rsrv_Gain_empty);
  m.Rsrv_CPgain_g = m.Rsrv_CPgain * 1000;

  m.Body_NPgain = m.Frm_NPgain + m.Rsrv_NPgain;
  m.Body_CPgain = ratioOr0(m.Body_NPgain, m.Body_NP_CP);
  m.Body_NPgain_g = m.Body_NPgain * 1000;
  m.Body_CPgain_g = m.Body_CPgain * 1000;
  m.Body_EAAGain_g = 0;
  for (std::size_t a = 0; a < 10; ++a) {
    m.*kBodyAA[a] = m.Body_NPgain_g * (m.Body_AA_TP[a] / 100);
    m.Body_EAAGain_g += m.*kBodyAA[a];
  }
}

double reserveCrudeProteinGain(double CPGain_FrmGain, double Rsrv_Gain_empty) {
  return CPGain_FrmGain * Rsrv_Gain_empty;
}

}  // namespace vexa::nasem
