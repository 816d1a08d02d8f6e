#pragma once
// Coefficients of the NRC (1989) dairy model that a later check against the book may change,
// each in one place.
#include <array>

namespace vexa::nrc1989 {

// Net energy for gain of growing cattle, NEg = k x W^0.75 x g^e + 1.0 x g (Mcal/day, W kg, g
// kg/day), with the mature weight (kg) of the sex and breed size, by IBREEDTYPE 1 to 4. Rows 2
// and 4 are kept as the model has always had them: the small-breed female takes the males'
// exponent 1.097 and the small-breed male the females' coefficient 0.035.
struct BreedRow {
  double k;
  double e;
  double matureWeight;
};
inline constexpr std::array<BreedRow, 4> kBreedTable = {{
    {0.035, 1.119, 800},   // 1 female, large breed
    {0.025, 1.097, 600},   // 2 female, small breed
    {0.025, 1.097, 1000},  // 3 male, large breed
    {0.035, 1.097, 800},   // 4 male, small breed
}};

// Net protein retained in growth, g per kg of gain: 211 - 26.2 x NEg per kg of gain.
inline constexpr double kRetainedProteinBase = 211.0;
inline constexpr double kRetainedProteinPerNeg = 26.2;

// Absorbed protein of a cow's weight change, g per kg (NDIFFPFACTOR), and the floor of the
// difference protein of a loss, g/day.
inline constexpr double kDifferenceProteinPerKg = 256.0;
inline constexpr double kDifferenceProteinFloor = -187.5;

}  // namespace vexa::nrc1989
