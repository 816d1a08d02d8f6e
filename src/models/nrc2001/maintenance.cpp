// Maintenance energy and protein with grazing activity, cold stress and heat stress (NRC 2001).
#include <cmath>

#include "models/nrc2001/constants.h"
#include "models/nrc2001/equations.h"
#include "models/nrc2001/stages.h"

namespace vexa::nrc2001 {

double tissueInsulation(double ageDays, int bcs9) {
  const MaintenanceConstants& k = kMaintenance;
  if (ageDays <= k.newbornDays) return k.tiNewborn;
  if (ageDays < k.youngBeforeDays) return k.tiYoung;
  if (ageDays < k.midBeforeDays) return k.tiMidBase + k.tiMidPerScore * bcs9;
  return k.tiOldBase + k.tiOldPerScore * bcs9;
}

double externalInsulation(double windKmh, double hairCm, double coatInsulation) {
  const MaintenanceConstants& k = kMaintenance;
  const double ei = (k.eiBase - k.eiPerWind * windKmh + k.eiPerHair * hairCm) * coatInsulation * k.eiHide;
  return ei < 0 ? 0 : ei;
}

double heatStressFactor(std::string_view heatStress, double temp) {
  const MaintenanceConstants& k = kMaintenance;
  if (heatStress == "None" || temp < k.heatFromTemp) return 1;
  if (heatStress == "Rapid/Shallow") return k.heatRapid;
  if (heatStress == "Open Mouth") return k.heatOpenMouth;
  return 1;
}

void MAINTENANCECOMPUTATIONS(const Nrc2001Input& in, Nrc2001Result& r) {
  const MaintenanceConstants& k = kMaintenance;
  const bool heifer = isHeifer(in);
  const bool cow = isCow(in);
  r.NEMCOEF = static_cast<float>(cow ? k.coefCow : k.coefHeifer);
  r.BCS9 = (in.BCS - 1) * 2 + 1;
  if (heifer) {
    r.COMP = static_cast<float>(k.compBase + (r.BCS9 - 1) * k.compPerScore);
    r.ACCLIM = static_cast<float>(k.acclimSlope * (k.acclimBase - in.PREVTEMP));
  } else {
    r.COMP = 1;
    r.ACCLIM = 0;
  }

  // Walking and grazing.
  double act = 0;
  if (in.GRAZING) {
    if (heifer)
      act = k.heiferWalk * in.BW + k.heiferGraze * in.BW;
    else
      act = (in.DISTANCE / k.metresPerKm) * in.TRIPS * k.cowWalkPerKm * in.BW + k.cowGraze * in.BW;
    if (in.TOPOGRAPHY == kHilly) act += k.hilly * in.BW;
  }
  r.NEACT = static_cast<float>(act);

  // Metabolic weight less the conceptus: shrunk for a heifer, live for a cow.
  if (heifer)
    r.NEMBASE = static_cast<float>(std::pow(double(r.SBW) - r.CW, 0.75) * (double(r.NEMCOEF) * r.COMP + r.ACCLIM) + r.NEACT);
  else
    r.NEMBASE = static_cast<float>(std::pow(double(in.BW) - r.CW, 0.75) * r.NEMCOEF * r.COMP + r.NEACT);

  MUHTELIF_TRANSFORMS(in, r);

  const double dmi = r.DMIUSED;
  if (dmi > 0)
    r.NEDENSITY = static_cast<float>((heifer ? r.NEMINTAKE : r.NELINTAKE) / dmi);
  else
    r.NEDENSITY = 0;
  r.FFM = static_cast<float>(r.NEDENSITY > 0 ? r.NEMBASE / double(r.NEDENSITY) : 0);
  r.RENEG = static_cast<float>(dmi > 0 ? (dmi - r.FFM) * (r.NEGAINTAKE / dmi) : 0);
  if (heifer)
    r.RE = r.RENEG;
  else
    r.RE = static_cast<float>(dmi > 0 ? (dmi - r.FFM) * (r.NELINTAKE / dmi) * k.reCowShare : 0);

  // Cold stress: heat production over the surface against the insulation.
  r.MEI = r.MEINTAKE;
  r.SA = static_cast<float>(k.surfacePerKg * std::pow(double(r.SBW), k.surfaceExponent));
  r.HE = static_cast<float>(r.SA > 0 ? (double(r.MEI) - r.RE) / r.SA : 0);
  r.AGEDAYS = static_cast<float>(in.AGE * kDaysPerMonth);
  r.TI = static_cast<float>(tissueInsulation(r.AGEDAYS, r.BCS9));
  r.MUD = static_cast<float>(coatFactors(in.COATCOND).value_or(CoatFactors{1, 1}).insulation);
  r.EI = static_cast<float>(externalInsulation(in.WINDSPEED, in.HAIRDEPTH, r.MUD));
  r.INSUL = static_cast<float>(double(r.TI) + r.EI);
  r.LCT = static_cast<float>(k.lctBody - double(r.INSUL) * r.HE * k.lctShare);
  r.MECS = static_cast<float>(r.LCT > in.TEMP ? r.SA * (double(r.LCT) - in.TEMP) / r.INSUL : 0);
  r.NEMCS = static_cast<float>(r.MEINTAKE > 0 && dmi > 0 ? (r.NEDENSITY / (r.MEINTAKE / dmi)) * r.MECS : 0);

  r.HEATFACT = static_cast<float>(heatStressFactor(in.HEATSTRESS, in.TEMP));
  r.NEMAINT = static_cast<float>((double(r.NEMBASE) + r.NEMCS) * r.HEATFACT);
  r.DMIMAINT = static_cast<float>(r.NEDENSITY > 0 ? r.NEMAINT / double(r.NEDENSITY) : 0);
  r.DMIPREG = static_cast<float>(r.DAYSPREG > 0 && r.MEINTAKE > 0 && dmi > 0 ? r.MEPREG / (r.MEINTAKE / dmi) : 0);
  double negAvail = dmi > 0 ? (dmi - r.DMIMAINT - r.DMIPREG) * (r.NEGAINTAKE / dmi) : 0;
  r.NEGAVAIL = static_cast<float>(negAvail < 0 ? 0 : negAvail);

  // Maintenance MP: scurf, urine, metabolic faecal and endogenous protein, g/day.
  const double net = double(in.BW) - r.CW;
  r.MPMAINT = static_cast<float>(k.mpScurf * std::pow(net, k.mpScurfExp) + k.mpUrine * std::pow(net, k.mpUrineExp) +
                                 (dmi * 1000 * k.mpFecalPerDmi - k.mpBactShare * (r.MPBACT / k.mpBactDigest - r.MPBACT)) +
                                 r.MPENDO);
  r.MEMAINT = static_cast<float>(r.KM > 0 ? r.NEMAINT / double(r.KM) : 0);
}

}  // namespace vexa::nrc2001
