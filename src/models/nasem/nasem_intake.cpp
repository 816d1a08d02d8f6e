// Dry-matter intake prediction and choice: fibre values of the ration from its shares, the
// heifer, lactating-cow and dry-cow intake equations with their late-gestation limits, and the
// intake of the model chosen by Eqn_DMIn.
#include <algorithm>
#include <array>
#include <cmath>

#include "models/nasem/nasem_stages.h"

namespace vexa::nasem {

namespace {

struct IntakeConstants {
  double prePartWkFloor = -3;   // weeks before calving at which the late-gestation drop starts
  double ndfLimLow = 30;        // Dt_NDFLim bounds, % DM
  double ndfLimHigh = 55;
  double lateGestA = 1.47;      // late-gestation intake, % of BW: a + b x wk + c x wk^2
  double lateGestB0 = 0.365;    // b = -(0.365 - 0.0028 x Dt_NDFLim)
  double lateGestBNdf = 0.0028;
  double lateGestC = -0.035;
  double heiferLateGestShare = 0.88;  // heifers eat 88 % of the cows' late-gestation intake
  double dryAdjFromDay = -21;   // dry-cow adjustment applies from 21 days before calving
  double dryBase = 1.979;       // dry-cow equation 2, % of BW
  double forDndf48Ref = 48.3;   // reference forage NDF digestibility of the lactation equation
  double adfNdfRef = 0.602;     // reference ADF/NDF of the lactation equation
  double milkRef = 33.1;        // reference milk of the lactation equation, kg/d
};
constexpr IntakeConstants kC{};

// Limits an equation by the late-gestation intake when the limit applies.
double limited(double equation, double limit, bool applies) {
  return applies ? std::min(equation, limit) : equation;
}

}  // namespace

double heiferIntakeEquation2(double An_BW_mature, double r, double Dt_NDF) {
  return 0.0226 * An_BW_mature * (1 - std::exp(-1.47 * r)) -
         0.082 * (Dt_NDF - (23.1 + 56 * r) - 30.6 * r * r);
}

double lateGestationPeriodIntake(double a, double b, double c, double D) {
  if (D == 0) return 0;
  return (a * D + b / 2 * D * D + c / 3 * D * D * D) / D;
}

void dryMatterIntake(NasemResult& m) {
  const NasemTable& feed = m.Tbl_Feed;
  const auto& adf = feed.num("Fd_ADF");
  const auto& ndf = feed.num("Fd_NDF");
  const auto& conc = feed.num("Fd_Conc");
  const auto& dndf48 = feed.num("Fd_DNDF48");
  const auto& share = m.Tbl_Diet.num("Fd_DMInp");  // still the ration share, a fraction

  // Step 1: fibre values from the ration shares.
  m.Dt_ADF = m.Dt_NDF = m.Dt_ForNDF = m.Dt_ForDNDF48 = 0;
  for (std::size_t i = 0; i < feed.rows(); ++i) {
    const double d = share[i];
    const double f = 1 - conc[i] / 100;
    m.Dt_ADF += adf[i] * d;
    m.Dt_NDF += ndf[i] * d;
    m.Dt_ForNDF += f * ndf[i] * d;
    m.Dt_ForDNDF48 += f * ndf[i] * dndf48[i] / 100 * d;
  }
  m.Dt_ForDNDF48_ForNDF = m.Dt_ForNDF == 0 ? 0 : m.Dt_ForDNDF48 / m.Dt_ForNDF * 100;
  m.Dt_ADF_NDF = m.Dt_NDF == 0 ? 0 : m.Dt_ADF / m.Dt_NDF;

  // Step 2: heifer equations.
  const double bw = m.An_BW;
  const double mw = m.An_BW_mature;
  const double r = mw == 0 ? 0 : bw / mw;
  m.Dt_NDFdev_BW = m.Dt_NDF - (23.11 + 0.07968 * bw - 6.252e-05 * bw * bw);
  m.Dt_DMIn_Heif1 = 0.022 * mw * (1 - std::exp(-1.54 * r));
  m.Dt_DMIn_Heif2 = heiferIntakeEquation2(mw, r, m.Dt_NDF);
  m.Dt_DMIn_Heif3 = 15.36 * (1 - std::exp(-0.0022 * bw));
  m.Dt_DMIn_Heif4 = 15.79 * (1 - std::exp(-0.0021 * bw)) - 0.082 * m.Dt_NDFdev_BW;
  m.Dt_DMIn_Heif5 = 12.91 * (1 - std::exp(-0.00295 * bw));
  m.Dt_DMIn_Heif6 = 13.48 * (1 - std::exp(-0.0027 * bw)) - 0.082 * m.Dt_NDFdev_BW;

  // Step 3: late gestation.
  m.An_PrePartWkLim = std::max(m.An_PrePartWk, kC.prePartWkFloor);
  if (m.An_PrePartWk > 0) m.An_PrePartWkLim = 0;
  m.An_PrePartWkDurat = 2 * m.An_PrePartWkLim;
  m.Dt_NDFLim = std::clamp(m.Dt_NDF, kC.ndfLimLow, kC.ndfLimHigh);
  const double a = kC.lateGestA;
  const double b = -(kC.lateGestB0 - kC.lateGestBNdf * m.Dt_NDFLim);
  const double c = kC.lateGestC;
  const double wk = m.An_PrePartWkLim;
  m.Dt_DMIn_BW_LateGest_i = a + b * wk + c * wk * wk;
  m.Dt_DMIn_BW_LateGest_p = lateGestationPeriodIntake(a, b, c, m.An_PrePartWkDurat);
  m.Dt_DMIn_Heif_LateGest_i = kC.heiferLateGestShare * bw * m.Dt_DMIn_BW_LateGest_i / 100;
  m.Dt_DMIn_Heif_LateGest_p = kC.heiferLateGestShare * bw * m.Dt_DMIn_BW_LateGest_p / 100;
  const bool g = m.An_PrePartWk > m.An_PrePartWkDurat;

  // Step 4: limited heifer equations.
  const std::array<double, 6> heif{m.Dt_DMIn_Heif1, m.Dt_DMIn_Heif2, m.Dt_DMIn_Heif3,
                                   m.Dt_DMIn_Heif4, m.Dt_DMIn_Heif5, m.Dt_DMIn_Heif6};
  const std::array<double*, 6> heifI{&m.Dt_DMIn_Heif1i, &m.Dt_DMIn_Heif2i, &m.Dt_DMIn_Heif3i,
                                     &m.Dt_DMIn_Heif4i, &m.Dt_DMIn_Heif5i, &m.Dt_DMIn_Heif6i};
  const std::array<double*, 6> heifP{&m.Dt_DMIn_Heif1p, &m.Dt_DMIn_Heif2p, &m.Dt_DMIn_Heif3p,
                                     &m.Dt_DMIn_Heif4p, &m.Dt_DMIn_Heif5p, &m.Dt_DMIn_Heif6p};
  for (std::size_t k = 0; k < heif.size(); ++k) {
    *heifI[k] = limited(heif[k], m.Dt_DMIn_Heif_LateGest_i, g);
    *heifP[k] = limited(heif[k], m.Dt_DMIn_Heif_LateGest_p, g);
  }

  // Step 5: lactating cows.
  const double p = m.An_Parity_rl - 1;
  m.Trg_NEmilk_Milk =
      9.29 * m.Trg_MilkFatp / 100 + 5.85 * m.Trg_MilkTPp / 100 + 3.95 * m.Trg_MilkLacp / 100;
  if (m.Trg_NEmilk_Milk == 0) m.Trg_NEmilk_Milk = 0.36 + 9.69 * m.Trg_MilkFatp / 100;
  m.Mlk_NEout_DMIn = m.Trg_NEmilk_Milk * m.Trg_MilkProd;
  m.Dt_DMIn_Lact1 = (3.7 + 5.7 * p + 0.305 * m.Mlk_NEout_DMIn + 0.022 * bw +
                     (-0.689 - 1.87 * p) * m.An_BCS) *
                    (1 - (0.212 + 0.136 * p) * std::exp(-0.053 * m.An_LactDay));
  const double q = m.Dt_NDF == 0 ? 0 : m.Dt_ADF / m.Dt_NDF;
  const double dev48 = m.Dt_ForDNDF48_ForNDF - kC.forDndf48Ref;
  m.Dt_DMIn_Lact2 = 12.0 - 0.107 * m.Dt_ForNDF + 8.17 * q + 0.0253 * m.Dt_ForDNDF48_ForNDF -
                    0.328 * (q - kC.adfNdfRef) * dev48 + 0.225 * m.Trg_MilkProd +
                    0.0039 * dev48 * (m.Trg_MilkProd - kC.milkRef);

  // Step 6: dry cows.
  m.Dt_DMIn_DryInd = bw * m.Dt_DMIn_BW_LateGest_i / 100;
  m.Dt_DMIn_DryPen = bw * m.Dt_DMIn_BW_LateGest_p / 100;
  m.Dt_DMIn_Dry1 = g ? std::min(m.Dt_DMIn_DryInd, m.Dt_DMIn_DryPen) : m.Dt_DMIn_DryInd;
  const double toCalving = m.An_GestDay - m.An_GestLength;
  m.Dt_DMIn_DryAdj =
      toCalving < kC.dryAdjFromDay ? 0 : bw * (-0.756 * std::exp(0.154 * toCalving)) / 100;
  m.Dt_DMIn_Dry2 = bw * kC.dryBase / 100 + m.Dt_DMIn_DryAdj;

  // Step 7: the choice.
  const std::array<double, 18> candidates{
      m.Trg_DMIn,       m.Dt_DMIn_Calf,   m.Dt_DMIn_Heif1i, m.Dt_DMIn_Heif2i, m.Dt_DMIn_Heif3i,
      m.Dt_DMIn_Heif4i, m.Dt_DMIn_Heif5i, m.Dt_DMIn_Heif6i, m.Dt_DMIn_Lact1,  m.Dt_DMIn_Lact2,
      m.Dt_DMIn_Dry1,   m.Dt_DMIn_Dry2,   m.Dt_DMIn_Heif1p, m.Dt_DMIn_Heif2p, m.Dt_DMIn_Heif3p,
      m.Dt_DMIn_Heif4p, m.Dt_DMIn_Heif5p, m.Dt_DMIn_Heif6p};
  // An option outside 0-17 names no candidate; the entered intake stands then.
  const bool known = m.Eqn_DMIn >= 0 && m.Eqn_DMIn < static_cast<int>(candidates.size());
  m.Dt_DMIn = candidates[known ? m.Eqn_DMIn : 0];
}

}  // namespace vexa::nasem
