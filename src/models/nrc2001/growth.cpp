// Growth of heifers (NRC 2001): equivalent weights, energy and protein in the gain, and the
// gain that the ration energy allows.
#include <cmath>

#include "models/nrc2001/constants.h"
#include "models/nrc2001/equations.h"
#include "models/nrc2001/stages.h"

namespace vexa::nrc2001 {

double powerOrZero(double base, double exponent) { return base == 0 ? 0 : std::pow(base, exponent); }

double mpGainEfficiency(double eqsbw) {
  const GrowthConstants& k = kGrowth;
  return eqsbw <= k.referenceWeight ? (k.effBase - k.effSlope * eqsbw) / 100 : k.effAbove;
}

void GROWTHCOMPUTATIONS(const Nrc2001Input& in, Nrc2001Result& r) {
  const GrowthConstants& k = kGrowth;
  // Without a mature weight the breed's stands in for it (the input check makes one of them
  // positive).
  const double mature = r.MW > 0 ? double(r.MW) : matureWeightOfBreed(in.BREED);
  r.SRWRATIO = static_cast<float>(k.referenceWeight / (kShrunkPerLive * mature));
  r.EQSBW = static_cast<float>((double(r.SBW) - r.CW) * r.SRWRATIO);
  r.EQEBW = static_cast<float>(k.emptyPerShrunk * r.EQSBW);
  r.SWG = static_cast<float>(in.ADGFROMMODEL ? kShrunkPerLive * r.TARGETADG : kShrunkPerLive * in.ADG / 1000);
  r.EQEBG = static_cast<float>(k.emptyGainPerShrunk * r.SWG);
  r.REGAIN = static_cast<float>(k.reCoef * powerOrZero(r.EQEBW, k.reWeightExp) * powerOrZero(r.EQEBG, k.reGainExp));
  r.SWGALLOW = static_cast<float>(k.allowCoef * powerOrZero(r.NEGAVAIL, k.allowNegExp) *
                                  powerOrZero(r.EQSBW, k.allowWeightExp));
  r.MEADG = static_cast<float>(r.SWGALLOW / kShrunkPerLive);
  // From first calving on the desired gain replaces the gain the energy allows.
  if (in.AGE < in.AGEFIRSTCALV)
    r.MEADGPREG = static_cast<float>(r.MEADG + r.ADGPREG / 1000.0);
  else
    r.MEADGPREG = static_cast<float>(r.EQEBG / k.emptyGainPerShrunk + r.ADGPREG / 1000.0);
  r.TARGETGAIN = r.TARGETADG;
  r.TARGETGAINPREG = static_cast<float>(r.TARGETADG + r.ADGPREG / 1000.0);
  if (r.NEGAINTAKE <= 0)
    r.NEGREQ = 0;
  else if (isHeifer(in))
    r.NEGREQ = r.REGAIN;
  else
    r.NEGREQ = static_cast<float>((double(r.NEMINTAKE) / r.NEGAINTAKE) * r.REGAIN);
  r.NPG = static_cast<float>(r.SWG != 0 ? r.SWG * (k.npgBase - k.npgPerRe * (double(r.REGAIN) / r.SWG)) : 0);
  r.EFFMPNPG = static_cast<float>(mpGainEfficiency(r.EQSBW));
  r.MPGROWTH = static_cast<float>(double(r.NPG) / r.EFFMPNPG);
  r.MEGROWTH = static_cast<float>(r.KG > 0 ? double(r.NEGREQ) / r.KG : 0);
}

}  // namespace vexa::nrc2001
