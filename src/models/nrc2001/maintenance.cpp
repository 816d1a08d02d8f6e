// Maintenance energy and protein with grazing activity, cold stress and heat stress (NRC 2001).
#include <cmath>

#include "models/nrc2001/constants.h"
#include "models/nrc2001/equations.h"
#include "models/nrc2001/stages.h"

namespace vexa::nrc2001 {

double tissueInsulation(double ageDays, int bcs9) {
  const MaintenanceConstants& k = kMaintenance;
  // Up to newbornDays inclusive, and below youngBeforeDays, the insulation is fixed; the condition
  // score counts only from youngBeforeDays on.
  if (ageDays <= k.newbornDays) return k.tiNewborn;
  if (ageDays < k.youngBeforeDays) return k.tiYoung;
  if (ageDays < k.midBeforeDays) return k.tiMidBase + k.tiMidPerScore * bcs9;
  return k.tiOldBase + k.tiOldPerScore * bcs9;
}

double externalInsulation(double windKmh, double hairCm, double coatInsulation) {
  const MaintenanceConstants& k = kMaintenance;
  // Strong wind can drive the term below zero; the result is clamped at 0.
  const double ei = (k.eiBase - k.eiPerWind * windKmh + k.eiPerHair * hairCm) * coatInsulation * k.eiHide;
  return ei < 0 ? 0 : ei;
}

double heatStressFactor(std::string_view heatStress, double temp) {
  const MaintenanceConstants& k = kMaintenance;
  // Below heatFromTemp there is no heat stress whatever the text says, and an unknown text also
  // gives 1.
  if (heatStress == "None" || temp < k.heatFromTemp) return 1;
  if (heatStress == "Rapid/Shallow") return k.heatRapid;
  if (heatStress == "Open Mouth") return k.heatOpenMouth;
  return 1;
}

MaintenanceBase maintenanceBase(const MaintenanceBaseArgs& a) {
  const MaintenanceConstants& k = kMaintenance;
  MaintenanceBase m{};
  m.NEMCOEF = static_cast<float>(a.cow ? k.coefCow : k.coefHeifer);
  // Maps the 1 to 5 score onto the 1 to 9 scale: 1 gives 1, 3 gives 5, 5 gives 9.
  m.BCS9 = (a.bcs - 1) * 2 + 1;
  if (a.heifer) {
    m.COMP = static_cast<float>(k.compBase + (m.BCS9 - 1) * k.compPerScore);
    m.ACCLIM = static_cast<float>(k.acclimSlope * (k.acclimBase - a.prevTemp));
  } else {
    // A cow gets COMP 1 and no acclimatisation, so its base is the coefficient times metabolic
    // weight plus activity.
    m.COMP = 1;
    m.ACCLIM = 0;
  }

  // Walking and grazing.
  double act = 0;
  if (a.grazing) {
    if (a.heifer)
      act = k.heiferWalk * a.bw + k.heiferGraze * a.bw;
    else
      act = (a.distance / k.metresPerKm) * a.trips * k.cowWalkPerKm * a.bw + k.cowGraze * a.bw;
    if (a.hilly) act += k.hilly * a.bw;
  }
  m.NEACT = static_cast<float>(act);

  // Metabolic weight less the conceptus: shrunk for a heifer, live for a cow.
  if (a.heifer)
    m.NEMBASE = static_cast<float>(std::pow(a.sbw - a.conceptusWeight, 0.75) * (double(m.NEMCOEF) * m.COMP + m.ACCLIM) +
                                   m.NEACT);
  else
    m.NEMBASE = static_cast<float>(std::pow(a.bw - a.conceptusWeight, 0.75) * m.NEMCOEF * m.COMP + m.NEACT);
  return m;
}

ColdStress coldStress(const ColdStressArgs& a) {
  const MaintenanceConstants& k = kMaintenance;
  ColdStress c{};
  c.SA = static_cast<float>(k.surfacePerKg * std::pow(a.sbw, k.surfaceExponent));
  c.HE = static_cast<float>(c.SA > 0 ? (a.meIntake - a.retainedEnergy) / c.SA : 0);
  c.TI = static_cast<float>(tissueInsulation(a.ageDays, a.bcs9));
  c.MUD = static_cast<float>(coatFactors(a.coat).value_or(CoatFactors{1, 1}).insulation);
  c.EI = static_cast<float>(externalInsulation(a.windKmh, a.hairCm, c.MUD));
  c.INSUL = static_cast<float>(double(c.TI) + c.EI);
  c.LCT = static_cast<float>(k.lctBody - double(c.INSUL) * c.HE * k.lctShare);
  c.MECS = static_cast<float>(c.LCT > a.temp ? c.SA * (double(c.LCT) - a.temp) / c.INSUL : 0);
  c.NEMCS = static_cast<float>(a.meIntake > 0 && a.dmi > 0 ? (a.neDensity / (a.meIntake / a.dmi)) * c.MECS : 0);
  return c;
}

MaintenanceProtein maintenanceProtein(double netWeight, double dmi, double mpBact) {
  const MaintenanceConstants& k = kMaintenance;
  return {k.mpScurf * std::pow(netWeight, k.mpScurfExp), k.mpUrine * std::pow(netWeight, k.mpUrineExp),
          dmi * 1000 * k.mpFecalPerDmi - k.mpBactShare * (mpBact / k.mpBactDigest - mpBact)};
}

void MAINTENANCECOMPUTATIONS(const Nrc2001Input& in, Nrc2001Result& r) {
  const MaintenanceConstants& k = kMaintenance;
  const bool heifer = isHeifer(in);
  const MaintenanceBase base = maintenanceBase({heifer, isCow(in), in.BCS, in.PREVTEMP, in.GRAZING,
                                                in.TOPOGRAPHY == kHilly, in.DISTANCE, double(in.TRIPS), in.BW,
                                                r.SBW, r.CW});
  r.NEMCOEF = base.NEMCOEF;
  r.BCS9 = base.BCS9;
  r.COMP = base.COMP;
  r.ACCLIM = base.ACCLIM;
  r.NEACT = base.NEACT;
  r.NEMBASE = base.NEMBASE;

  // The supply transforms fill DMIUSED, the energy intakes, MEINTAKE, KM and MPBACT, which are
  // read below, so this call must come before them.
  miscellaneousTransforms(in, r);

  const double dmi = r.DMIUSED;
  // The density replaces the intake stage's NEDENSITY: NEM for a heifer, NEL for a cow. With zero
  // DMIUSED it is 0, and FFM, RENEG and RE all become 0.
  if (dmi > 0)
    r.NEDENSITY = static_cast<float>((heifer ? r.NEMINTAKE : r.NELINTAKE) / dmi);
  else
    r.NEDENSITY = 0;
  r.FFM = static_cast<float>(r.NEDENSITY > 0 ? r.NEMBASE / double(r.NEDENSITY) : 0);
  // The retained energy is the intake left after the feed needed for maintenance (FFM), valued at
  // the NEG density.
  r.RENEG = static_cast<float>(dmi > 0 ? (dmi - r.FFM) * (r.NEGAINTAKE / dmi) : 0);
  if (heifer)
    r.RE = r.RENEG;
  else
    r.RE = static_cast<float>(dmi > 0 ? (dmi - r.FFM) * (r.NELINTAKE / dmi) * k.reCowShare : 0);

  // Cold stress: heat production over the surface against the insulation.
  r.MEI = r.MEINTAKE;
  r.AGEDAYS = static_cast<float>(in.AGE * kDaysPerMonth);
  const ColdStress cold = coldStress({r.MEI, r.RE, r.SBW, r.AGEDAYS, r.BCS9, in.COATCOND, in.WINDSPEED,
                                      in.HAIRDEPTH, in.TEMP, r.NEDENSITY, dmi});
  r.SA = cold.SA;
  r.HE = cold.HE;
  r.TI = cold.TI;
  r.MUD = cold.MUD;
  r.EI = cold.EI;
  r.INSUL = cold.INSUL;
  r.LCT = cold.LCT;
  r.MECS = cold.MECS;
  r.NEMCS = cold.NEMCS;

  // The heat factor scales the cold-stress part together with the base.
  r.HEATFACT = static_cast<float>(heatStressFactor(in.HEATSTRESS, in.TEMP));
  r.NEMAINT = static_cast<float>((double(r.NEMBASE) + r.NEMCS) * r.HEATFACT);
  r.DMIMAINT = static_cast<float>(r.NEDENSITY > 0 ? r.NEMAINT / double(r.NEDENSITY) : 0);
  r.DMIPREG = static_cast<float>(r.DAYSPREG > 0 && r.MEINTAKE > 0 && dmi > 0 ? r.MEPREG / (r.MEINTAKE / dmi) : 0);
  double negAvail = dmi > 0 ? (dmi - r.DMIMAINT - r.DMIPREG) * (r.NEGAINTAKE / dmi) : 0;
  // Clamped at 0 when maintenance and pregnancy take more dry matter than is eaten; the growth
  // stage turns NEGAVAIL into the gain the energy allows.
  r.NEGAVAIL = static_cast<float>(negAvail < 0 ? 0 : negAvail);

  // Maintenance MP: scurf, urine, metabolic faecal and endogenous protein, g/day.
  const MaintenanceProtein mp = maintenanceProtein(double(in.BW) - r.CW, dmi, r.MPBACT);
  r.MPMAINT = static_cast<float>(mp.scurf + mp.urine + mp.fecal + r.MPENDO);
  // A KM of 0 gives an ME maintenance of 0 instead of a division by zero.
  r.MEMAINT = static_cast<float>(r.KM > 0 ? r.NEMAINT / double(r.KM) : 0);
}

}  // namespace vexa::nrc2001
