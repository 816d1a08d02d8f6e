// Lactation requirements, NRC (2001) milk equations.
#include "models/nrc2001/constants.h"
#include "models/nrc2001/equations.h"
#include "models/nrc2001/stages.h"

namespace vexa::nrc2001 {

LactationValues lactationRequirements(double milk, double fatPct, double trueProteinPct,
                                      double lactosePct) {
  const LactationConstants& k = kLactation;
  LactationValues v{0, 0, 0, 0, 0};
  // Zero milk returns every value as 0, so a non-lactating animal gets no milk energy, protein or
  // FCM.
  if (milk == 0) return v;
  // Milk energy, Mcal NEL/kg: the protein is true protein, made crude by / 0.93.
  const double lactoseTerm = lactosePct == 0 ? k.neLactoseUnknown : k.nePerLactose * lactosePct;
  v.MILKNE = static_cast<float>(k.nePerFat * fatPct + k.nePerCrudeProtein * (trueProteinPct / k.trueToCrude) +
                                lactoseTerm);
  v.NELACT = static_cast<float>(double(v.MILKNE) * milk);
  v.MILKPROTYIELD = static_cast<float>(milk * trueProteinPct / 100);
  // The protein yield is in kg/day; dividing by the efficiency and multiplying by 1000 gives MP in
  // g/day, so 30 kg of milk at 3 % is 0.9 kg of protein.
  v.MPLACT = static_cast<float>((v.MILKPROTYIELD / k.mpEfficiency) * 1000);
  v.FCM = static_cast<float>(k.fcmPerMilk * milk + k.fcmPerFat * (fatPct / 100) * milk);
  return v;
}

void LACTATIONCOMPUTATIONS(const Nrc2001Input& in, Nrc2001Result& r) {
  const LactationValues v = lactationRequirements(in.MILK, in.MILKFAT, in.MILKPROTEIN, in.MILKLACTOSE);
  r.MILKNE = v.MILKNE;
  r.NELACT = v.NELACT;
  r.MILKPROTYIELD = v.MILKPROTYIELD;
  r.MPLACT = v.MPLACT;
  r.FCM = v.FCM;
}

}  // namespace vexa::nrc2001
