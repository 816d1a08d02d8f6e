// Pregnancy requirements, NRC (2001) gestation equations.
#include "models/nrc2001/constants.h"
#include "models/nrc2001/equations.h"
#include "models/nrc2001/stages.h"

namespace vexa::nrc2001 {

PregnancyValues pregnancyRequirements(int daysPregnant, double calfBirthWeight) {
  const PregnancyConstants& k = kPregnancy;
  PregnancyValues v{daysPregnant, 0, 0, 0, 0, 0};
  // Before firstDay every gestation value, NELPREG included, stays 0; past lastDay the day count
  // is clamped, and that clamped value is what DAYSPREG returns.
  if (daysPregnant >= k.firstDay) {
    if (v.DAYSPREG > k.lastDay) v.DAYSPREG = k.lastDay;
    const double days = v.DAYSPREG;
    // Each gestation term scales by birth weight over the reference calf, so a birth weight of 0
    // zeroes them all.
    const double calf = calfBirthWeight / k.referenceCalf;
    // CW, kg
    v.CW = static_cast<float>((k.cwAtFirstDay + (days - k.firstDay) * k.cwPerDay) * calf);
    // ADGPREG, g/day
    v.ADGPREG = static_cast<float>(k.adgPreg * calf);
    // MEPREG, Mcal/day
    v.MEPREG = static_cast<float>(((k.meSlope * days - k.meIntercept) * calf) / k.meEfficiency);
    // MPPREG, g/day
    v.MPPREG = static_cast<float>(((k.mpSlope * days - k.mpIntercept) * calf) / k.mpEfficiency);
  }
  v.NELPREG = static_cast<float>(k.nelPerMe * v.MEPREG);
  return v;
}

void PREGNANCYCOMPUTATIONS(const Nrc2001Input&, Nrc2001Result& r) {
  // Writes the clamped day count back over r.DAYSPREG, so later readers of the result see at most
  // lastDay.
  const PregnancyValues v = pregnancyRequirements(r.DAYSPREG, r.CBW);
  r.DAYSPREG = v.DAYSPREG;
  r.CW = v.CW;
  r.ADGPREG = v.ADGPREG;
  r.MEPREG = v.MEPREG;
  r.NELPREG = v.NELPREG;
  r.MPPREG = v.MPPREG;
}

}  // namespace vexa::nrc2001
