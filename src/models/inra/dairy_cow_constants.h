#pragma once
// Fixed coefficients of the INRA dairy cow model.
#include <array>

namespace vexa::inra::dairy {

inline constexpr float kCaAbsorption = 0.4f;   // absorption coefficient of calcium
inline constexpr float kPAbsorption = 0.6f;    // absorption coefficient of phosphorus
inline constexpr float kE = 2.718281f;         // the base E of the model's exponentials
inline constexpr float kPdiEfficiency = 0.67f; // kPDI, efficiency of PDI use
inline constexpr float kIntakeShare = 0.025f;  // DMI = W x 2.5 / 100
// Activity coefficient of the maintenance energy, by activityLevel 1 to 5.
inline constexpr std::array<double, 5> kActivity = {0.95, 1.0, 1.1, 1.2, 1.3};
inline constexpr double kFirstLactationK1 = -16;  // see firstLactationPregnancyRate()

}  // namespace vexa::inra::dairy
