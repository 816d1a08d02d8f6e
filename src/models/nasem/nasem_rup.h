#pragma once
// Constants of the rumen-undegraded protein of feeds, shared with the diet totals (and the
// protein supply of the requirement stage).

namespace vexa::nasem {

struct RupConstants {
  double KpConc = 5.28;    // passage rate of the concentrate part, %/h
  double KpFor = 4.87;     // passage rate of the forage part, %/h
  double fCPAdu = 0.064;   // share of fraction A (less its NPN) that escapes
  double IntRUP = -0.086;  // intercept of the escape, kg/d for the whole diet
  double RefCPIn = 3.39;   // reference CP intake over which the intercept is spread, kg/d
};
inline constexpr RupConstants kRupConstants{};

}  // namespace vexa::nasem
