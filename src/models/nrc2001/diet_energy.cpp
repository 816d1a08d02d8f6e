// Ration energy from TDN (NRC 2000 NEm and NEg equations) and what the predicted intake
// supplies: TDN and its discount, ME, NEL and NEm of the intake, endogenous and microbial
// protein (NRC 2001).
#include <cmath>

#include "models/nrc2001/constants.h"
#include "models/nrc2001/equations.h"
#include "models/nrc2001/stages.h"

namespace vexa::nrc2001 {

namespace {
// DE and ME density of the ration, Mcal/kg DM, from its TDN fraction.
double deFromTdn(double tdnFraction) { return tdnFraction * kDietEnergy.dePerTdn; }
}  // namespace

double nemaFromMe(double me) {
  const DietEnergyConstants& k = kDietEnergy;
  return k.nemLinear * me - k.nemSquare * me * me + k.nemCube * me * me * me - k.nemIntercept;
}

double negaFromMe(double me) {
  const DietEnergyConstants& k = kDietEnergy;
  return k.negLinear * me - k.negSquare * me * me + k.negCube * me * me * me - k.negIntercept;
}

float NEMA_TOTCALC(double me, float dmi) {
  const float nemPerKg = static_cast<float>(nemaFromMe(me));
  return nemPerKg * dmi;
}

double NEMA_CALC(const Nrc2001Result& r) { return nemaFromMe(kDietEnergy.mePerDe * deFromTdn(r.DIETTDNFRAC)); }
double NEGA_CALC(const Nrc2001Result& r) { return negaFromMe(kDietEnergy.mePerDe * deFromTdn(r.DIETTDNFRAC)); }

void miscellaneousTransforms(const Nrc2001Input& in, Nrc2001Result& r) {
  const DietEnergyConstants& k = kDietEnergy;
  const double tdn = in.DIETTDN;
  r.TDNINTAKE = static_cast<float>(double(r.DMI) * r.DIETTDNFRAC);
  // Intake level: TDN intake over the maintenance TDN of the metabolic weight.
  const double weight = isHeifer(in) ? r.SBW : in.BW;
  r.INTAKELEVEL = static_cast<float>(r.TDNINTAKE / (k.maintenanceTdn * std::pow(weight, 0.75)));
  double d = (k.discountSlope * tdn - k.discountIntercept) * (r.INTAKELEVEL - 1);
  if (d < 0) d = 0;
  // The discount never takes a TDN above 60 % below 60 %.
  double discount;
  if (tdn < k.discountFloorTdn) discount = 1;
  else if (tdn > k.discountFloorTdn && tdn - d < k.discountFloorTdn) discount = k.discountFloorTdn / tdn;
  else discount = (tdn - d) / tdn;
  if (discount < 0) discount = 1;
  r.TDNDISCOUNT = static_cast<float>(discount);
  r.TDNDISCINTAKE = static_cast<float>(double(r.TDNDISCOUNT) * r.TDNINTAKE);

  const double de = deFromTdn(r.DIETTDNFRAC);
  const double dep = de * r.TDNDISCOUNT;
  const double fatAbove = in.DIETFAT > k.fatBase ? in.DIETFAT - k.fatBase : 0;
  double me;
  if (isCow(in)) {
    me = k.cowMePerDe * dep - k.cowMeIntercept;
    if (fatAbove > 0) me += k.cowMePerFat * fatAbove;
  } else {
    me = k.mePerDe * de;  // undiscounted for a heifer
  }
  double nel = k.nelPerMe * me - k.nelIntercept;
  if (fatAbove > 0) nel += ((k.nelFatPerMe * me + k.nelFatIntercept) / k.nelFatDivisor) * fatAbove;

  r.MEINTAKE = static_cast<float>(r.DMI * me);
  r.NELINTAKE = static_cast<float>(r.DMI * nel);
  r.NEMINTAKE = NEMA_TOTCALC(me, r.DMI);
  if (r.MEINTAKE > 0) {
    r.KG = static_cast<float>(double(r.NEGAINTAKE) / r.MEINTAKE);
    r.KM = static_cast<float>(double(r.NEMINTAKE) / r.MEINTAKE);
  } else {
    r.KG = 0;
    r.KM = 0;
  }

  r.DMIUSED = r.DMI;
  r.ECP = static_cast<float>(k.ecpPerDmi * r.DMIUSED);
  r.ENDOPROT = static_cast<float>(k.endoMpShare * r.ECP);
  r.MPENDO = static_cast<float>(r.ENDOPROT / k.endoMpEfficiency);

  // Microbial protein: capped at 0.85 of the RDP requirement, never negative.
  r.RDPREQ = static_cast<float>(k.rdpPerTdn * r.TDNDISCINTAKE * k.gramsPerKg);
  r.MCP = static_cast<float>(k.mcpPerTdn * r.TDNDISCINTAKE * k.gramsPerKg);
  if (r.MCP > k.mcpRdpCap * r.RDPREQ) r.MCP = static_cast<float>(k.mcpRdpCap * r.RDPREQ);
  if (r.MCP < 0) r.MCP = 0;
  r.MPBACT = static_cast<float>(r.MCP * k.mpPerMcp);
}

}  // namespace vexa::nrc2001
