// Dry-matter intake, NRC (2001) intake equations for heifers, lactating and dry cows.
#include <cmath>

#include "models/nrc2001/constants.h"
#include "models/nrc2001/equations.h"
#include "models/nrc2001/stages.h"

namespace vexa::nrc2001 {

// Returns the factor of the temperature band: each band includes its lower end, so -5 takes
// tempMinus5 and 5 takes temp5, and exactly 35 still takes temp25To35. Only above 35 does night
// cooling choose between the two hot factors.
double intakeTemperatureFactor(double temp, bool nightCool) {
  const IntakeConstants& k = kIntake;
  if (temp < -15) return k.tempBelowMinus15;
  if (temp < -5) return k.tempMinus15;
  if (temp < 5) return k.tempMinus5;
  if (temp < 15) return k.temp5;
  if (temp < 25) return k.temp15;
  if (temp <= 35) return k.temp25To35;
  return nightCool ? k.hotNightCool : k.hotNoNightCool;
}

// Only an age strictly above heiferConstAgeMonths takes the older constant; at exactly that age
// the younger one applies.
double heiferIntakeConstant(double ageMonths) {
  return ageMonths > kIntake.heiferConstAgeMonths ? kIntake.heiferConstOlder : kIntake.heiferConstYounger;
}

// Densities below neDivisorBelow are divided by neDivisorFloor instead of by themselves; from
// neDivisorBelow up, the density is its own divisor.
double heiferIntakeDivisor(double neDensity) {
  return neDensity < kIntake.neDivisorBelow ? kIntake.neDivisorFloor : neDensity;
}

double heiferIntake(double bw, double neDensity, double ageMonths, int daysPregnant,
                    double tempFactor, double coatFactor) {
  const IntakeConstants& k = kIntake;
  double dmi;
  // Before heiferLateGestationDay the intake follows metabolic weight, NE density, age,
  // temperature and coat. From that day on it is a share of live weight that ignores all of those.
  if (daysPregnant < k.heiferLateGestationDay) {
    dmi = std::pow(bw, k.metabolicExponent) *
          ((k.heiferNeLinear * neDensity - k.heiferNeSquare * neDensity * neDensity -
            heiferIntakeConstant(ageMonths)) /
           heiferIntakeDivisor(neDensity)) *
          tempFactor * coatFactor;
  } else {
    dmi = ((k.heiferLate - k.heiferLateExp * std::exp(k.heiferLateRate * (daysPregnant - k.gestationEnd))) / 100) * bw;
  }
  // Applies only strictly between the two days, where (heiferReductionFromDay - daysPregnant) is
  // negative. With a positive per-day rate the intake therefore shrinks linearly with each further
  // day.
  if (daysPregnant > k.heiferReductionFromDay && daysPregnant < k.heiferLateGestationDay)
    dmi *= 1 + (k.heiferReductionFromDay - daysPregnant) * k.heiferReductionPerDay;
  return dmi;
}

double lactatingCowIntake(double bw, double fcm, double weeksOfLactation) {
  const IntakeConstants& k = kIntake;
  // The lag term 1 - e^(-rate (weeks + lagWeeks)) rises towards 1 as lactation advances, so intake
  // early in lactation is cut most.
  return (k.lactMetabolic * std::pow(bw, k.metabolicExponent) + k.lactFcm * fcm - k.lactConstant) *
         (1 - std::exp(-k.lactLagRate * (weeksOfLactation + k.lactLagWeeks)));
}

double dryCowIntake(double bw, int daysPregnant) {
  const IntakeConstants& k = kIntake;
  return ((k.dry - k.dryExp * std::exp(k.dryRate * (daysPregnant - k.gestationEnd))) / 100) * bw;
}

void DRYMATTERINTAKECOMPUTATIONS(const Nrc2001Input& in, Nrc2001Result& r) {
  // An unknown coat condition keeps an intake factor of 1.
  r.DMIMUDFACT = static_cast<float>(coatFactors(in.COATCOND).value_or(CoatFactors{1, 1}).intake);
  r.DMITEMPFACT = static_cast<float>(intakeTemperatureFactor(in.TEMP, in.NIGHTCOOL));
  r.DMIHEIFERCONST = static_cast<float>(heiferIntakeConstant(in.AGE));
  r.NEDENSITY = static_cast<float>(NEMA_CALC(r));
  r.DMINEMA = static_cast<float>(heiferIntakeDivisor(r.NEDENSITY));
  r.DMIHEIFER = static_cast<float>(
      heiferIntake(in.BW, r.NEDENSITY, in.AGE, r.DAYSPREG, r.DMITEMPFACT, r.DMIMUDFACT));
  // Whole weeks of lactation: the remainder of the days is dropped.
  const int weeks = in.DIM / kIntake.daysPerWeek;
  r.DMILACT = static_cast<float>(lactatingCowIntake(in.BW, r.FCM, weeks));
  r.DMIDRY = static_cast<float>(dryCowIntake(in.BW, r.DAYSPREG));
  // All three intakes are stored for every type, but only the matching one becomes DMI. A young
  // calf leaves DMI untouched, and NEGAINTAKE is computed from whichever DMI is set.
  if (in.ANIMALTYPE == kLactatingCow) r.DMI = r.DMILACT;
  else if (in.ANIMALTYPE == kDryCow) r.DMI = r.DMIDRY;
  else if (in.ANIMALTYPE == kReplacementHeifer) r.DMI = r.DMIHEIFER;
  r.NEGAINTAKE = static_cast<float>(NEGA_CALC(r) * r.DMI);
}

}  // namespace vexa::nrc2001
