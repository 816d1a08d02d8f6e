#pragma once
// Fixed coefficients of the INRA growing and fattening model.
namespace vexa::inra::growfinish {

inline constexpr float kCaAbsorption = 0.4f;              // absorption coefficient of calcium
inline constexpr float kPAbsorption = 0.6f;               // absorption coefficient of phosphorus
inline constexpr double kUnitsPerUf = 1.76;               // energy units in one UFV or UFL
inline constexpr float kUfvMaintenanceEfficiency = 0.73f; // km in the UFV system
inline constexpr float kUfvEfficiency = 0.62f;            // kv

}  // namespace vexa::inra::growfinish
