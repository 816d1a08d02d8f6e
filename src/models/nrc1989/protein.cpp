// CALC_ALLPROTEIN: the factorial absorbed-protein model of NRC (1989): the needs as absorbed
// protein, bacterial protein from TDN or NE_L, the undegradable rest, protein consumption,
// degradable and crude protein, the fecal and urinary split, the intestinal estimates, and at
// the end every share field turned into a percentage.
#include <cmath>

#include "models/nrc1989/constants.h"
#include "models/nrc1989/stages.h"

namespace vexa::nrc1989 {

namespace {

float f32(double v) { return static_cast<float>(v); }

// The share fields, turned from fractions into percentages once, after everything else.
void toPercentages(Nrc1989Result& r) {
  r.NABSREQPPC *= 100;
  r.NTDNPCT *= 100;
  r.NCAPCT *= 100;
  r.NCPPCT *= 100;
  r.NRDPPCT *= 100;
  r.NDMIPCTLW *= 100;
  r.NDIFFPPC *= 100;
  r.NFECALPPC *= 100;
  r.NPCPCT = f32(r.NPCPCT * 100.0);
  r.NNETMILKPPC = f32(r.NNETMILKPPC * 100.0);
  r.NPHOSPCT *= 100;
  r.NNETRETPPC *= 100;
  r.NSCURFPPC *= 100;
  r.NRUPPCT *= 100;
  r.NRUPPC *= 100;
  r.NURINEPPC *= 100;
  r.NNETPREGPPC *= 100;
}

}  // namespace

double differenceProtein(double weightChange) {
  const double p = kDifferenceProteinPerKg * weightChange;
  return p < kDifferenceProteinFloor ? kDifferenceProteinFloor : p;
}

double crudeProteinBound(double rupShare, double rdp, double rup) {
  return rupShare < 0.33 ? rdp / (1 - 0.33) : rup / 0.33;
}

double boundedCrudeProteinShare(double share, int animalType, double milkYield) {
  switch (animalType) {
    case kGrowingCattle:
      if (share > 0.16) return 0.16;
      if (share < 0.12) return 0.12;
      return share;
    case kCow:
      return milkYield == 0 ? 0.12 : share;
    case kAdultBull:
      return share < 0.10 ? 0.10 : share;
    default:
      return share;
  }
}

void CALC_ALLPROTEIN(Nrc1989Result& r) {
  const double W = r.NLIVEWT;

  r.NBTPFRAC = 0.8;
  r.NDIGBTPFRAC = 0.8;
  r.NDIGUIPFRAC = 0.8;
  r.NEFFMAINTP = 0.67f;
  r.NEFFPREGP = 0.5;
  r.NMFPFACTOR = 0.09;
  r.NDIGNUCFRAC = 1.0;
  r.NEFFBCP = 0.9;
  r.NINFLUXFRAC = 0.15;
  r.NEFFMILKP = 0.7f;
  r.NEFFRETP = 0.5;

  // Maintenance: scurf 0.2 W^0.6 and endogenous urinary 2.75 W^0.5 g/day, absorbed at 0.67; a
  // cow's by her lactation factor.
  r.NSCURFP = 0.2 * std::pow(W, 0.6);
  r.NENDURINEP = 2.75 * std::pow(W, 0.5);
  r.NABSSCURFP = r.NSCURFP / r.NEFFMAINTP;
  r.NABSURINEP = r.NENDURINEP / r.NEFFMAINTP;
  const double factor = r.IANIMALTYPE == kCow ? lactationFactor(r.ILACTNO) : 1.0;
  r.NABSMAINTP = f32((r.NABSSCURFP + r.NABSURINEP) * factor);

  // Metabolic fecal protein: 0.09 kg per kg of indigestible DM.
  r.NMFP = r.NINDIGDM * r.NMFPFACTOR * 1000;

  // Milk protein (1.9 + 0.4 fat %) %, absorbed at 0.7.
  r.NMILKPFRAC = f32((1.9 + 0.4 * r.NMILKFAT) / 100);
  r.NNETMILKP = f32((r.NMILKYLD * r.NMILKPFRAC) * 1000.0);
  r.NABSMILKP = r.NNETMILKP / r.NEFFMILKP;

  // Conceptus protein 1.136 W^0.7 after day 210, absorbed at 0.5.
  r.NNETPREGP = 1.136 * std::pow(W, 0.7);
  if (!(r.NPREGDAYS > 210)) r.NNETPREGP = 0;
  r.NABSPREGP = r.NNETPREGP / r.NEFFPREGP;

  // Growth: (211 - 26.2 NEg per kg) g per kg of gain, absorbed at 0.5.
  if (r.NDAILYGAIN != 0 && r.IANIMALTYPE != kAdultBull) {
    r.NNETRETP = (kRetainedProteinBase - kRetainedProteinPerNeg * r.NNEGPERKG) * r.NDAILYGAIN / 1000;
    r.NABSRETP = r.NNETRETP / r.NEFFRETP;
  }

  r.NDIFFPFACTOR = kDifferenceProteinPerKg;
  r.NDIFFP = differenceProtein(r.NWTCHANGE);

  r.NABSREQP = (r.NABSMAINTP + r.NABSMILKP) + r.NMFP + r.NABSPREGP + r.NABSRETP + r.NDIFFP;

  // Bacterial crude protein from TDN (growing, bull) or NE_L (cow).
  if (r.IANIMALTYPE == kCow)
    r.NBCP = 6.25 * (-30.93 + 11.45 * r.NNEL);
  else
    r.NBCP = 6.25 * (26.12 * r.NTDN - 31.86);

  r.NRUMENAVP = r.NBCP / r.NEFFBCP;
  r.NBTP = r.NBCP * r.NBTPFRAC;
  r.NDIGBTP = r.NBTP * r.NDIGBTPFRAC;
  r.NUNDIGBTP = f32(r.NBTP - r.NDIGBTP);
  r.NNUCCP = f32(r.NBCP - r.NBTP);
  r.NDIGNUC = r.NNUCCP * r.NDIGNUCFRAC;
  r.NUNDIGNUC = f32(r.NNUCCP - r.NDIGNUC);

  // What the digestible bacterial protein leaves uncovered; negative when it covers more.
  r.NDIGUIP = r.NABSREQP - r.NDIGBTP;
  r.NRUP = r.NDIGUIP / r.NDIGUIPFRAC;
  r.NRUPPCT = r.NRUP / (r.NDMI * 1000);
  r.NUNDIGUIP = f32(r.NRUP - r.NDIGUIP);

  r.NEFFLUXP = r.NRUMENAVP * (1 - r.NEFFBCP);
  r.NMILKPINC = r.NABSMILKP - r.NNETMILKP;
  r.NPREGPINC = r.NABSPREGP - r.NNETPREGP;
  r.NRETPINC = r.NABSRETP - r.NNETRETP;

  r.NPC = f32((r.NRUMENAVP + r.NRUP) / (1 + r.NINFLUXFRAC));
  r.NPCPCT = f32(r.NPC / (r.NDMI * 1000));
  r.NINFLUXP = r.NINFLUXFRAC * r.NPC;
  r.NRDP = r.NRUMENAVP - r.NINFLUXP;
  r.NRDPPCT = r.NRDP / (r.NDMI * 1000);
  r.NRUPPC = r.NRUP / r.NPC;
  r.NABSREQPPC = r.NABSREQP / r.NPC;

  // Crude protein: midway between protein consumption and the bound, then the share bounds.
  r.NPCADJ = f32(crudeProteinBound(r.NRUPPC, r.NRDP, r.NRUP));
  r.NCP = r.NPC + 0.5 * (r.NPCADJ - r.NPC);
  r.NCPPCT = r.NCP / (r.NDMI * 1000);
  r.NCPPCT = boundedCrudeProteinShare(r.NCPPCT, r.IANIMALTYPE, r.NMILKYLD);
  r.NCP = r.NDMI * r.NCPPCT * 1000;

  r.NFECALP = (r.NUNDIGBTP + r.NUNDIGNUC + r.NUNDIGUIP) + r.NMFP;
  r.NURINEP = r.NEFFLUXP + r.NDIGNUC + r.NABSMAINTP + r.NMILKPINC + r.NPREGPINC + r.NRETPINC -
              r.NINFLUXP - r.NSCURFP;

  r.NNETMILKPPC = f32(r.NNETMILKP / r.NPC);
  r.NNETPREGPPC = r.NNETPREGP / r.NPC;
  r.NNETRETPPC = r.NNETRETP / r.NPC;
  r.NDIFFPPC = r.NDIFFP / r.NPC;
  r.NSCURFPPC = r.NSCURFP / r.NPC;
  r.NURINEPPC = r.NURINEP / r.NPC;
  r.NFECALPPC = r.NFECALP / r.NPC;

  r.NTPINTEST = r.NBTP + r.NRUP;
  r.NCPINTEST = r.NBCP + r.NRUP;

  // Regressions of protein reaching the small intestine on 0.92 TDN (Tamminga, Rohr, Journet,
  // Verite), for the protein detail report.
  r.NTDNCORR = 0.92 * r.NTDN;
  r.NTPTAMMINGA = (32.3 * r.NTDNCORR - 8.63) * 6.25;
  r.NCPROHR = (40.11 * r.NTDNCORR - 40.56) * 6.25;
  r.NCPJOURNET = f32((22.62 * r.NTDNCORR + 0.687 * r.NRUP / 6.25 + 4.3) * 6.25);
  r.NCPVERITE = (23.85 * r.NTDNCORR + 0.6 * r.NRUP / 6.25 + 8.6) * 6.25;

  toPercentages(r);
}

}  // namespace vexa::nrc1989
