#include "common/diet_energy.h"

#include "platform/rt/numbers.h"

namespace vexa {

double dietNEmaFromME(double ME) { return 1.37 * ME - 0.138 * ME * ME + 0.0105 * ME * ME * ME - 1.12; }

double dietNEgaFromME(double ME) { return 1.42 * ME - 0.174 * ME * ME + 0.0122 * ME * ME * ME - 1.65; }

std::optional<RequiredDietEnergy> requiredDietEnergy(double NEmNeed, double NEgNeed, double DMI) {
  const bool maintenance = NEmNeed > 0, gain = NEgNeed > 0;
  if (!maintenance && !gain) return RequiredDietEnergy{};
  if (!(DMI > 0)) return std::nullopt;
  // Both cubics rise over the whole range (their slopes stay above 0.5), so the intake the
  // needs take falls as ME rises: the diets that fit are all those above one ME, which halving
  // the interval finds. A diet whose net energy for a needed use is not above 0 never fits.
  const auto fits = [&](double ME) {
    const double NEma = dietNEmaFromME(ME), NEga = dietNEgaFromME(ME);
    if ((maintenance && !(NEma > 0)) || (gain && !(NEga > 0))) return false;
    const double intake = (maintenance ? NEmNeed / NEma : 0.0) + (gain ? NEgNeed / NEga : 0.0);
    return intake <= DMI;
  };
  if (!fits(kMaxRequiredDietME)) return std::nullopt;
  double low = 0.0, high = kMaxRequiredDietME;  // low never fits: no net energy at ME 0
  for (int i = 0; i < 100 && high - low > 1e-12; ++i) {
    const double mid = 0.5 * (low + high);
    (fits(mid) ? high : low) = mid;
  }
  RequiredDietEnergy diet;
  diet.ME = high;
  diet.NEma = dietNEmaFromME(high);
  diet.NEga = dietNEgaFromME(high);
  diet.MEintake = diet.ME * DMI;
  diet.NEmIntake = maintenance ? diet.NEma * DMI : 0.0;
  diet.NEgIntake = gain ? diet.NEga * DMI : 0.0;
  return diet;
}

std::vector<std::string> dietEnergyRowsNote() {
  return {"ENERGY ROWS (ME_RU, NE_M, NE_G): THE REQUIRED DIET ENERGY CONCENTRATIONS TIMES DMI,",
          "WHAT THE WHOLE INTAKE MUST SUPPLY (NOT THE ANIMAL'S OWN ENERGY NEEDS ABOVE)"};
}

std::string noRequiredDietNote(double NEmNeed, double NEgNeed, double DMI) {
  return "No diet up to " + rt::Str(kMaxRequiredDietME, 0, 2) + " Mcal ME/kg DM covers the NEm need of " +
         rt::Str(NEmNeed, 0, 2) + " and the NEg need of " + rt::Str(NEgNeed, 0, 2) +
         " Mcal/day within the dry matter intake of " + rt::Str(DMI, 0, 2) +
         " kg/day, so no requirements were handed over. Lower the desired gain or check the animal's description.";
}

}  // namespace vexa
