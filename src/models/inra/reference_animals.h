#pragma once
// The two reference tables of the INRA growing and fattening model, one row per reference
// animal 1 to 14 (the numbers of the reference-animal dialog).
#include <array>

namespace vexa::inra {

inline constexpr int kReferenceAnimals = 14;

// The Gompertz growth curve of each reference animal, through two reference weights.
struct GrowthCurveRow {
  double W1, W2;  // first and second reference weight, kg
  double B, k;    // Gompertz parameters (k per day)
  double F1, F2;  // gut fill at W1 and W2, % of live weight
  double L1, L2;  // lipid content of the empty body at W1 and W2, %
};
const std::array<GrowthCurveRow, kReferenceAnimals>& referenceGrowthCurves();

// The intake capacity of each reference animal = a x BW^b.
struct IntakeCapacityRow {
  double a, b;
};
const std::array<IntakeCapacityRow, kReferenceAnimals>& referenceIntakeCapacities();

}  // namespace vexa::inra
