#pragma once
// The energy concentration a diet must have so that the intake an animal eats covers its net
// energy needs. Maintenance and gain draw on the same diet at different efficiencies, so the
// needs cannot be added up and set against the intake's summed net energy: the diet's
// metabolizable energy ME fixes both its NEma and its NEga, and the intake must cover
// NEm need / NEma + NEg need / NEga. Shared by the NRC requirement models that hand over NE_M
// and NE_G rows, so that those rows bind in a least-cost ration.
#include <optional>
#include <string>
#include <vector>

namespace vexa {

// Net energy for maintenance and for gain of a diet (Mcal/kg DM) from its metabolizable energy
// (Mcal/kg DM): NEma = 1.37 ME - 0.138 ME^2 + 0.0105 ME^3 - 1.12,
// NEga = 1.42 ME - 0.174 ME^2 + 0.0122 ME^3 - 1.65.
double dietNEmaFromME(double ME);
double dietNEgaFromME(double ME);

// The highest diet ME (Mcal/kg DM) the search considers, above any ration cattle are fed.
inline constexpr double kMaxRequiredDietME = 4.0;

// The concentrations (Mcal/kg DM) the whole intake must have, and what the whole intake must
// then supply (Mcal/day): the concentration times DMI, the limits a least-cost ration can bind.
struct RequiredDietEnergy {
  double ME = 0;
  double NEma = 0;  // dietNEmaFromME(ME)
  double NEga = 0;  // dietNEgaFromME(ME)
  double MEintake = 0, NEmIntake = 0;
  double NEgIntake = 0;  // 0 when there is no NEg need: no gain, no limit on NEg
};

// The lowest diet ME at which NEmNeed / NEma(ME) + NEgNeed / NEga(ME) = DMI (needs in Mcal/day,
// DMI in kg DM/day), with its NEma, NEga and intakes. A need of 0 or below takes no share of the
// intake; with no need at all everything is 0, whatever the DMI. Nothing when no ME up to
// kMaxRequiredDietME meets the needs within the DMI, or when DMI is not above 0.
std::optional<RequiredDietEnergy> requiredDietEnergy(double NEmNeed, double NEgNeed, double DMI);

// The lines a report prints over the rows it hands over, saying what their energy rows are.
std::vector<std::string> dietEnergyRowsNote();

// The note of a run whose needs (Mcal/day) no diet up to kMaxRequiredDietME covers within its
// DMI (kg DM/day): nothing is handed over.
std::string noRequiredDietNote(double NEmNeed, double NEgNeed, double DMI);

}  // namespace vexa
