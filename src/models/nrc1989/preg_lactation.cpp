// CALC_PREG_LACTATION: energy, intake, minerals, vitamins and fibres of a pregnant or
// lactating cow, split into maintenance, milk, pregnancy and weight change (NRC 1989).
#include <cmath>

#include "models/nrc1989/stages.h"

namespace vexa::nrc1989 {

namespace {
float f32(double v) { return static_cast<float>(v); }
}  // namespace

double lactationFactor(int lactations) {
  if (lactations == 1) return 1.2;
  if (lactations == 2) return 1.1;
  return 1.0;
}

double lactationNelConcentration(const Nrc1989Result& r) {
  const float Y = r.NMILKYLD;
  if (Y == 0) return 1.25;
  if (Y < r.NMILKLOW) return 1.42;
  // 0.01 Mcal/kg DM more per step of NMWRATIO x 0.74 / NMILKNEL kg of milk above NMILKLOW.
  if (Y <= r.NMILKHIGH) return 1.42 + 0.01 * (Y - r.NMILKLOW) / (r.NMWRATIO * 0.74 / r.NMILKNEL);
  return 1.72;
}

void CALC_PREG_LACTATION(Nrc1989Result& r) {
  const double W = r.NLIVEWT;
  const double W075 = std::pow(W, 0.75);
  const double F = r.NMILKFAT;
  const float ratio = r.NNELRATIO;
  const bool belowRequirement = ratio < 1;
  const bool lateGestation = r.NPREGDAYS > 210;
  const double f = lactationFactor(r.ILACTNO);

  // NE_L of milk, Mcal/kg = 0.3512 + 0.0962 fat %.
  r.NMILKNEL = f32(0.3512 + 0.0962 * F);
  r.NMWRATIO = W075 / std::pow(600.0, 0.75);
  r.NMILKLOW = f32(10 * r.NMWRATIO * 0.74 / r.NMILKNEL);
  r.NMILKHIGH = f32(40 * r.NMWRATIO * 0.74 / r.NMILKNEL);

  r.NNELCONC = f32(lactationNelConcentration(r));
  if (belowRequirement) r.NNELCONC = 1.67f;
  r.NNELCONC = f32(r.NNELCONC * r.NENERGYCONC);

  // TDN (fraction of DM) = (NE_L + 0.12) / 2.45; DE = 4.409 TDN; ME = 1.01 DE - 0.45.
  r.NTDNPCT = (r.NNELCONC + 0.12) / 2.45;
  r.NDECONCL = 4.409 * r.NTDNPCT;
  r.NMECONCL = -0.45 + 1.01 * r.NDECONCL;

  // Maintenance: 0.08 W^0.75 Mcal NE_L, more in the first two lactations.
  r.NNELMAINT = f32(f * 0.08 * W075);
  r.NDMIMAINT = r.NNELMAINT / r.NNELCONC;
  r.NTDNMAINT = r.NDMIMAINT * r.NTDNPCT;
  r.NMEMAINT = r.NDMIMAINT * r.NMECONCL;
  r.NDEMAINT = r.NDMIMAINT * r.NDECONCL;

  // Milk, with 4 % fat-corrected milk for the minerals.
  r.NFCMFACTOR = 0.4 + 0.15 * F;
  r.NFCM = r.NMILKYLD * r.NFCMFACTOR;
  r.NNELMILK = r.NMILKNEL * r.NMILKYLD;
  r.NDMIMILK = r.NNELMILK / r.NNELCONC;
  r.NTDNMILK = r.NDMIMILK * r.NTDNPCT;
  r.NDEMILK = r.NDMIMILK * r.NDECONCL;
  r.NMEMILK = r.NDMIMILK * r.NMECONCL;

  // The last two months of pregnancy.
  if (lateGestation) {
    r.NTDNPREG = 0.0106 * W075;
    r.NNELPREG = f32(0.024 * W075);
    r.NMEPREG = 0.04 * W075;
    r.NDEPREG = 0.046 * W075;
  }

  // Weight gain: per kg 5.12 Mcal NE_L, 2.26 kg TDN, 8.55 Mcal ME, 9.96 Mcal DE.
  r.NNELPERKGGAIN = 5.12f;
  r.NTDNPERKGGAIN = 2.26;
  r.NMEPERKGGAIN = 8.55;
  r.NDEPERKGGAIN = 9.96;
  if (r.NWTCHANGE > 0) {
    r.NNELWTCHG = f32(r.NNELPERKGGAIN * r.NWTCHANGE);
    r.NTDNWTCHG = r.NTDNPERKGGAIN * r.NWTCHANGE;
    r.NMEWTCHG = r.NMEPERKGGAIN * r.NWTCHANGE;
    r.NDEWTCHG = r.NDEPERKGGAIN * r.NWTCHANGE;
  }
  if (belowRequirement) r.NWTCHANGE = 0;

  // Calcium and phosphorus: maintenance, milk and the conceptus after day 210, over their
  // absorption (0.38 and 0.5).
  r.NPREGWTTERM = lateGestation ? 1.23 * W : 0.0;
  r.NCA = (f * 0.0154 * W + 1.22 * r.NFCM + 0.0078 * r.NPREGWTTERM) / 0.38;
  r.NPHOS = (f * 0.0143 * W + 0.99 * r.NFCM + 0.0047 * r.NPREGWTTERM) / 0.5;

  r.NVITA = 76.0f * r.NLIVEWT;
  r.NVITD = 30.0f * r.NLIVEWT;

  r.NTDN = r.NTDNMAINT + r.NTDNMILK + r.NTDNPREG + r.NTDNWTCHG;
  r.NNEL = r.NNELMAINT + r.NNELMILK + r.NNELPREG + r.NNELWTCHG;
  r.NMEL = r.NMEMAINT + r.NMEMILK + r.NMEPREG + r.NMEWTCHG;
  r.NDEL = r.NDEMAINT + r.NDEMILK + r.NDEPREG + r.NDEWTCHG;

  // Below the requirement: the energy deficit, and the weight it costs at 4.92 Mcal NE_L per
  // kg, from the total before it is scaled.
  r.NNELPERKGLOSS = 4.92f;
  if (belowRequirement) {
    r.NNELWTCHG = ratio * r.NNEL - r.NNEL;
    r.NWTCHANGE = r.NNELWTCHG / r.NNELPERKGLOSS;
  }
  r.NNEL = r.NNEL * ratio;
  r.NMEL *= ratio;
  r.NDEL *= ratio;
  r.NTDN *= ratio;

  r.NDIGDMCORR = 0.08;
  r.NDIGDM = r.NTDN * (1 - r.NDIGDMCORR);
  r.NDMI = r.NTDN / r.NTDNPCT;

  r.NDMIPCTLW = r.NDMI / W;
  r.NINDIGDM = f32(r.NDMI - r.NDIGDM);
  r.NCAPCT = r.NCA / (r.NDMI * 1000);
  r.NPHOSPCT = r.NPHOS / (r.NDMI * 1000);
  r.NVITAPKG = r.NVITA / r.NDMI;
  r.NVITDPKG = r.NVITD / r.NDMI;

  const bool dry = r.NMILKYLD == 0;
  r.NNDF = (dry ? 0.33 : 0.25) * r.NDMI;
  r.NADF = (dry ? 0.21 : 0.17) * r.NDMI;
}

}  // namespace vexa::nrc1989
