// Pregnancy, lactation, target weights and maintenance of the evaluated animal (NRC 2001),
// through the equations the requirement estimate shares (equations.h).
#include <algorithm>
#include <cmath>

#include "models/nrc2001/constants.h"
#include "models/nrc2001/equations.h"
#include "models/nrc2001/evaluation.h"
#include "models/nrc2001/model.h"

namespace vexa::nrc2001 {

namespace {
bool heifer(const EvalResult& r) { return r.SANITYPE == kReplacementHeifer; }
bool cow(const EvalResult& r) { return r.SANITYPE == kLactatingCow || r.SANITYPE == kDryCow; }
}  // namespace

// Gestation equations: conceptus weight and gain, ME, NE and MP from day 190, the days capped
// at 279 for every later step.
void PREGNANCYCOMPUTATIONS(EvalResult& r) {
  const PregnancyValues v = pregnancyRequirements(r.DAYSPREG, r.CBW);
  r.DAYSPREG = v.DAYSPREG;
  r.CONCWT = v.CW;
  r.ADGPREG = v.ADGPREG;
  r.MEPREG = v.MEPREG;
  r.NEPREG = v.NELPREG;
  r.MPPREG = v.MPPREG;
}

// Milk energy, NEL and MP for lactation, fat and protein yields, 4 % fat-corrected milk.
void LACTATIONCOMPUTATIONS(EvalResult& r) {
  const LactationValues v = lactationRequirements(r.MILK, r.MILKFAT, r.MILKPROT, r.MILKLACT);
  r.MILKNEL = v.MILKNE;
  r.LACTNEL = v.NELACT;
  r.NELLACT = r.LACTNEL;
  r.MILKPROTY = v.MILKPROTYIELD;
  r.MILKFATY = r.MILK == 0 ? 0 : static_cast<float>(double(r.MILK) * (double(r.MILKFAT) / 100));
  r.MPLACT = v.MPLACT;
  r.FCM4 = v.FCM;
}

// Shrunk weight, target ages and weights at first breeding and the first three calvings, the
// gains to reach them and the target gain of the animal's stage.
void TARGETWEIGHTSCOMPUTATIONS(EvalResult& r) {
  r.SBW = static_cast<float>(kShrunkPerLive * r.BW);
  const TargetWeights t = targetWeights({heifer(r), r.AGE, r.BW, r.CONCWT, r.DAYSPREG, double(r.AGEFC),
                                         double(r.CALVINT), r.MW});
  r.AGECALV1 = t.AGECALV1;
  r.AGECALV2 = t.AGECALV2;
  r.AGECALV3 = t.AGECALV3;
  r.AGEBREED = t.AGEBREED;
  r.WTBREED = t.TWBREED;
  r.WTCALV1 = t.TWCALV1;
  r.WTCALV2 = t.TWCALV2;
  r.WTCALV3 = t.TWCALV3;
  r.ADGBREED = t.ADGBREED;
  r.ADGCALV1 = t.ADGCALV1;
  r.ADGCALV2 = t.ADGCALV2;
  r.ADGCALV3 = t.ADGCALV3;
  // The gain to first breeding a heifer is shown, never negative.
  r.ADGBREEDH = heifer(r) && r.AGE < r.AGEBREED ? std::max(0.0f, r.ADGBREED) : 0.0f;
  r.ADGTARGET = t.TARGETADG;
}

// Maintenance NE with grazing activity, cold and heat stress, the dry matter it and pregnancy
// need, the NEG left for growth, and ME and MP for maintenance.
void MAINTENANCECOMPUTATIONS(EvalResult& r) {
  const MaintenanceConstants& k = kMaintenance;
  const bool h = heifer(r);
  const double dmi = r.DMI;
  const MaintenanceBase base = maintenanceBase({h, cow(r), r.BCS, r.PREVTEMP, r.LGRAZING, r.STOPO == kHilly,
                                                r.DISTANCE, double(r.TRIPS), r.BW, r.SBW, r.CONCWT});
  r.NEMA1 = base.NEMCOEF;
  r.BCS9 = base.BCS9;
  r.COMPF = base.COMP;
  r.NEMA2 = base.ACCLIM;
  r.NEMACT = base.NEACT;
  r.NEMBASE = base.NEMBASE;

  r.NEDENS = static_cast<float>(dmi > 0 ? (h ? r.NEMTOT : r.NELTOT) / dmi : 0);
  r.DMIMBASE = static_cast<float>(r.NEDENS > 0 ? r.NEMBASE / double(r.NEDENS) : 0);
  r.NEGAVAIL = static_cast<float>(dmi > 0 ? (dmi - r.DMIMBASE) * (r.NEGTOT / dmi) : 0);
  if (h)
    r.RETENE = r.NEGAVAIL;
  else
    r.RETENE = static_cast<float>(dmi > 0 ? (dmi - r.DMIMBASE) * (r.NELTOT / dmi) * k.reCowShare : 0);

  r.MEINT = r.METOT;
  r.AGEDAYS = static_cast<int>(std::trunc(double(r.AGE) * kDaysPerMonth));
  const ColdStress cold = coldStress({r.MEINT, r.RETENE, r.SBW, double(r.AGEDAYS), r.BCS9, r.SCOAT,
                                      r.WINDSPEED, r.HAIRDEPTH, r.TEMP, r.NEDENS, dmi});
  r.SURFAREA = cold.SA;
  r.HEATPROD = cold.HE;
  r.TISINS = cold.TI;
  r.MUDF = cold.MUD;
  r.EXTINS = cold.EI;
  r.TOTINS = cold.INSUL;
  r.LCT = cold.LCT;
  r.MECOLD = cold.MECS;
  r.NEMCOLD = cold.NEMCS;

  r.HEATF = static_cast<float>(heatStressFactor(r.SHEATSTRESS, r.TEMP));
  r.NEMREQ = static_cast<float>((double(r.NEMBASE) + r.NEMCOLD) * r.HEATF);
  r.DMIMREQ = static_cast<float>(r.NEDENS > 0 ? r.NEMREQ / double(r.NEDENS) : 0);
  r.DMIPREG = static_cast<float>(r.DAYSPREG > 0 && r.METOT > 0 && dmi > 0 ? r.MEPREG / (r.METOT / dmi) : 0);
  const double negGrowth = dmi > 0 ? (dmi - r.DMIMREQ - r.DMIPREG) * (r.NEGTOT / dmi) : 0;
  r.NEGGROWTH = static_cast<float>(std::max(0.0, negGrowth));

  const MaintenanceProtein mp = maintenanceProtein(double(r.BW) - r.CONCWT, dmi, r.MPBACT);
  r.MPSCURF = static_cast<float>(mp.scurf);
  r.MPURINE = static_cast<float>(mp.urine);
  r.MPFECAL = static_cast<float>(mp.fecal);
  r.MPMAINT = static_cast<float>(double(r.MPSCURF) + r.MPURINE + r.MPFECAL + r.MPENDOREQ);
  r.MEMAINT = static_cast<float>(r.NEMME > 0 ? r.NEMREQ / double(r.NEMME) : 0);
}

}  // namespace vexa::nrc2001
