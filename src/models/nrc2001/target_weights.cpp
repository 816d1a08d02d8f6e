// Target ages, weights and gains of heifers and young cows (NRC 2001).
#include "models/nrc2001/constants.h"
#include "models/nrc2001/equations.h"
#include "models/nrc2001/stages.h"

namespace vexa::nrc2001 {

TargetWeights targetWeights(const TargetWeightArgs& a) {
  const TargetWeightConstants& k = kTargetWeights;
  TargetWeights t{};
  t.AGECALV1 = static_cast<float>(a.ageFirstCalving);
  t.AGECALV2 = static_cast<float>(double(t.AGECALV1) + a.calvingInterval);
  t.AGECALV3 = static_cast<float>(double(t.AGECALV2) + a.calvingInterval);
  t.AGEBREED = static_cast<float>(double(t.AGECALV1) - k.gestationDays / kDaysPerMonth);
  t.TWBREED = static_cast<float>(k.breedShare * a.matureWeight);
  t.TWCALV1 = static_cast<float>(k.calv1Share * a.matureWeight);
  t.TWCALV2 = static_cast<float>(k.calv2Share * a.matureWeight);
  t.TWCALV3 = static_cast<float>(k.calv3Share * a.matureWeight);
  // A gain whose stage has already passed is not computed and stays 0.
  if (double(t.AGEBREED) - a.age > 0)
    t.ADGBREED = static_cast<float>((t.TWBREED - a.bw) / ((t.AGEBREED - a.age) * kDaysPerMonth));
  // The gain to first calving uses body weight less the conceptus weight, so the pregnancy's
  // weight is not counted as growth.
  if (double(t.AGECALV1) - a.age > 0)
    t.ADGCALV1 = static_cast<float>((t.TWCALV1 - (a.bw - a.conceptusWeight)) /
                                    ((t.AGECALV1 - a.age) * kDaysPerMonth));
  // An interval of 0 or less leaves the later gains at 0 and so avoids a division by zero.
  if (a.calvingInterval > 0) {
    t.ADGCALV2 = static_cast<float>((double(t.TWCALV2) - t.TWCALV1) / (a.calvingInterval * kDaysPerMonth));
    t.ADGCALV3 = static_cast<float>((double(t.TWCALV3) - t.TWCALV2) / (a.calvingInterval * kDaysPerMonth));
  }
  // A heifer aims at first calving when pregnant, else at breeding. Others go by age bracket: with
  // calving ages 24, 37 and 50 months, an animal aged 40 months takes ADGCALV3. Below breeding age
  // the target stays 0.
  double target = 0;
  if (a.heifer) {
    target = a.daysPregnant > 0 ? t.ADGCALV1 : t.ADGBREED;
  } else if (a.age >= t.AGECALV3) {
    target = 0;
  } else if (a.age >= t.AGECALV2) {
    target = t.ADGCALV3;
  } else if (a.age >= t.AGECALV1) {
    target = t.ADGCALV2;
  } else if (a.age >= t.AGEBREED) {
    target = t.ADGCALV1;
  }
  // A negative gain, meaning the animal is already above its target weight, becomes 0.
  t.TARGETADG = static_cast<float>(target < 0 ? 0 : target);
  return t;
}

void TARGETWEIGHTSCOMPUTATIONS(const Nrc2001Input& in, Nrc2001Result& r) {
  r.SBW = static_cast<float>(kShrunkPerLive * in.BW);
  // CW, DAYSPREG and MW come from what earlier stages wrote into r, so this stage has to run after
  // them.
  const TargetWeights t = targetWeights({isHeifer(in), in.AGE, in.BW, r.CW, r.DAYSPREG,
                                         in.AGEFIRSTCALV, in.CALVINT, r.MW});
  r.AGECALV1 = t.AGECALV1;
  r.AGECALV2 = t.AGECALV2;
  r.AGECALV3 = t.AGECALV3;
  r.AGEBREED = t.AGEBREED;
  r.TWBREED = t.TWBREED;
  r.TWCALV1 = t.TWCALV1;
  r.TWCALV2 = t.TWCALV2;
  r.TWCALV3 = t.TWCALV3;
  r.ADGBREED = t.ADGBREED;
  r.ADGCALV1 = t.ADGCALV1;
  r.ADGCALV2 = t.ADGCALV2;
  r.ADGCALV3 = t.ADGCALV3;
  r.TARGETADG = t.TARGETADG;
}

}  // namespace vexa::nrc2001
