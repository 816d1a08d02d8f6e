#pragma once
// The beef breeds: maintenance multiplier, calf birth weight and peak milk yield of each, and
// how a crossbred animal takes its values from its breeds.
#include <array>
#include <string>
#include <vector>

namespace vexa::nrcbeef {

struct BreedRow {
  std::string name;
  float maintenanceMultiplier;  // BE
  int calfBirthWeight;    // kg
  float peakMilkYield;    // kg/day
};

inline constexpr int kBreedCount = 28;

// The 28 breeds in the order of the page-1 lists: the number of a list item is its row.
std::vector<BreedRow> breedMultipliers();

// Birth weight of a crossbred calf of breeds with birth weights a and b: their mean plus a
// tenth of their difference, (a + b) / 2 + (a - b) / 10.
float crossbredBirthWeight(float a, float b);

// The breed quantities of an animal of a breeding system (1 pure, 2 dual, 3 triple crossbreed)
// with the breeds of rows 1 to 28 (the rows a system does not use are ignored).
struct BreedQuantities {
  float maintenanceMultiplier = 0;  // BE
  std::string genotype;          // the names joined by " X "
  float breedIntakeFactor = 0;   // 1.08 pure Holstein, 1.04 a cross with Holstein, else 1.0
};
BreedQuantities breedQuantities(int system, const std::array<int, 3>& rows);

// Calf birth weight (kg) from the adult weight W (kg), two rules the model keeps though no
// computation uses them: from the metabolic weight, (W^0.75 - 28.89) / 2.064, and from the
// weight raised to 0.27, (W^0.27 - 3.98) / 0.0435.
float averageBirthWeightFromMetabolicWeight(float adultWeight);
float averageBirthWeightFromWeightPower(float adultWeight);

}  // namespace vexa::nrcbeef
