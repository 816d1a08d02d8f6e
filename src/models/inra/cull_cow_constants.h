#pragma once
// Fixed coefficients of the INRA cull cow model.
namespace vexa::inra::cullcow {

inline constexpr float kCaAbsorption = 0.4f;           // absorption coefficient of calcium
inline constexpr float kPAbsorption = 0.6f;            // absorption coefficient of phosphorus
inline constexpr float kPdiEfficiency = 0.45f;         // PDI efficiency
inline constexpr float kBeefCapacityFactor = 0.22f;    // beef breed: IC = 0.22 x W^0.55, UEB/day
inline constexpr float kBeefCapacityExponent = 0.55f;

}  // namespace vexa::inra::cullcow
