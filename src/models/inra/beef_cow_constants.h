#pragma once
// Fixed coefficients of the INRA beef cow model.
namespace vexa::inra::beefcow {

inline constexpr float kCaAbsorption = 0.4f;  // absorption coefficient of calcium
inline constexpr float kPAbsorption = 0.6f;   // absorption coefficient of phosphorus
inline constexpr int kGestationDays = 270;    // D = 270 - DG, days left to calving
inline constexpr float kLatePregnancyDays = 90;  // late pregnancy: D <= 90
// Breed factors of the intake capacity.
inline constexpr float kLimousinFactor = 0.95f;
inline constexpr float kDairyCrossFactor = 1.15f;
// Energy of a kg of weight change, UFL: a cow that has calved several times, a first calver.
inline constexpr double kGainUflMultiparous = 2.4;
inline constexpr double kGainUflFirstCalver = 1.8;
// PDI retained a kg of daily gain, g: a first calver, a cow that has calved several times.
inline constexpr double kGainPdiFirstCalver = 130;
inline constexpr double kGainPdiMultiparous = 160;

}  // namespace vexa::inra::beefcow
