#include "models/inra/reference_animals.h"

namespace vexa::inra {

const std::array<GrowthCurveRow, kReferenceAnimals>& referenceGrowthCurves() {
  static const std::array<GrowthCurveRow, kReferenceAnimals> rows = {{
      // W1   W2   B        k         F1    F2    L1    L2
      {300, 800, 1.1028, 0.0037, 16, 11, 8, 16},        // 1 young bull, high size, late maturing
      {300, 730, 1.1028, 0.0037, 15, 10.8, 8, 15},      // 2 young bull, late maturing
      {250, 680, 1.4078, 0.003763, 18, 12, 10, 19.5},   // 3 young bull, medium maturing
      {200, 550, 1.4078, 0.003763, 20, 12, 7.5, 20},    // 4 young bull, dairy breed
      {500, 750, 0.629, 0.0035, 12, 10, 11, 16.5},      // 5 late-maturing castrated male
      {540, 660, 0.629, 0.0035, 13, 11, 16, 21.2},      // 6 early-maturing male
      {450, 700, 0.6174, 0.0035, 13, 10, 13, 18},       // 7 late-maturing heifer, 15-30 months
      {450, 650, 0.66114, 0.004, 19.8, 15.5, 16, 31},   // 8 cross-bred castrated male
      {400, 600, 0.7439, 0.0035, 21.2, 16.2, 14.7, 29}, // 9 cross-bred heifer, 20-24 months
      {300, 540, 1.114, 0.0025, 16, 12, 8, 11},         // 10 late-maturing male, 8-24 months
      {200, 520, 1.5013, 0.0025, 20, 13, 7.5, 18},      // 11 early-maturing male, 6-24 months
      {300, 550, 1.114, 0.0025, 18, 13, 9, 14},         // 12 late-maturing heifer, 8-28 months
      {200, 480, 1.5013, 0.0025, 20, 13, 9, 21},        // 13 dairy heifer
      {200, 350, 1.06061, 0.002, 20, 19.3, 7.5, 18.9},  // 14 cross-bred heifer, 6-12 months
  }};
  return rows;
}

const std::array<IntakeCapacityRow, kReferenceAnimals>& referenceIntakeCapacities() {
  static const std::array<IntakeCapacityRow, kReferenceAnimals> rows = {{
      {0.284, 0.54},  {0.22, 0.57},    {0.233, 0.575},  {0.157, 0.652},  {0.2205, 0.6},
      {0.2425, 0.6},  {0.2205, 0.6},   {0.2261, 0.6},   {0.2261, 0.6},   {0.03459, 0.9},
      {0.03915, 0.9}, {0.03459, 0.9},  {0.03915, 0.9},  {0.0396, 0.9},
  }};
  return rows;
}

}  // namespace vexa::inra
