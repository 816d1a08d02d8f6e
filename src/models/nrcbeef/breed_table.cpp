// The breed table and the crossbreed averaging of the beef model.
#include "models/nrcbeef/breed_table.h"

#include <cmath>

namespace vexa::nrcbeef {

// A fresh vector is built on each call, so callers that index it repeatedly should keep their own
// copy, as breedQuantities does.
std::vector<BreedRow> breedMultipliers() {
  return {
      {"Angus", 1.0f, 31, 8.0f},        {"Braford", 0.95f, 36, 7.0f},      {"Brahman", 0.9f, 31, 8.0f},
      {"Brangus", 0.95f, 33, 8.0f},     {"Brown Swiss", 1.2f, 39, 12.0f},  {"Charolais", 1.0f, 39, 9.0f},
      {"Cianina", 1.0f, 41, 6.0f},      {"Devon", 1.0f, 32, 8.0f},         {"Galloway", 1.0f, 36, 8.0f},
      {"Gelbvieh", 1.1f, 39, 11.5f},    {"Hereford", 1.0f, 36, 7.0f},      {"Holstein", 1.2f, 43, 15.0f},
      {"Jersey", 1.2f, 31, 12.0f},      {"Limousin", 1.0f, 37, 9.0f},       {"Longhorn", 1.0f, 33, 5.0f},
      {"Mayine Anjou", 1.0f, 40, 9.0f}, {"Nellore", 0.9f, 32, 7.0f},       {"Piedmontese", 1.0f, 38, 7.0f},
      {"Pinzgauer", 1.0f, 38, 11.0f},   {"Polled Here", 1.0f, 33, 7.0f},   {"Red Poll", 1.0f, 36, 10.0f},
      {"Sahiwal", 0.9f, 38, 8.0f},      {"Salers", 1.0f, 35, 9.0f},        {"S.Getrudis", 0.95f, 33, 8.0f},
      {"Shorthorn", 1.0f, 37, 8.5f},    {"Simmental", 1.2f, 39, 12.0f},     {"South Devon", 1.0f, 33, 8.0f},
      {"Tarentaise", 1.0f, 33, 9.0f},
  };
}

// Computed in double and narrowed to float. The order of the arguments matters: a = 39, b = 31
// gives 35 + 0.8 = 35.8 kg, but swapping them gives 35 - 0.8 = 34.2 kg.
float crossbredBirthWeight(float a, float b) { return static_cast<float>((a + b) / 2.0 + (a - b) / 10.0); }

BreedQuantities breedQuantities(int system, const std::array<int, 3>& rows) {
  const std::vector<BreedRow> table = breedMultipliers();
  // Rows are 1-based, so row 1 is index 0; callers must keep every row the system uses within 1 to
  // 28, because the index is not range-checked.
  const auto row = [&](int i) -> const BreedRow& { return table[static_cast<std::size_t>(rows[i] - 1)]; };
  const auto holstein = [&](int i) { return row(i).name == "Holstein"; };
  const auto multiplier = [&](int i) { return double(row(i).maintenanceMultiplier); };
  BreedQuantities q;
  // Every system value other than 1 or 2, not just 3, takes the three-breed branch.
  switch (system) {
    case 1:
      q.maintenanceMultiplier = row(0).maintenanceMultiplier;
      q.genotype = row(0).name;
      q.breedIntakeFactor = holstein(0) ? 1.08f : 1.0f;
      break;
    case 2:
      // Both breeds weigh equally: Brown Swiss (1.2) with Angus (1.0) gives 1.1.
      q.maintenanceMultiplier = static_cast<float>((multiplier(0) + multiplier(1)) / 2);
      q.genotype = row(0).name + " X " + row(1).name;
      q.breedIntakeFactor = holstein(0) || holstein(1) ? 1.04f : 1.0f;
      break;
    default:
      // The first breed counts for half and the other two for a quarter each: Angus, Holstein,
      // Jersey gives (1.0 + (1.2 + 1.2) / 2) / 2 = 1.1.
      q.maintenanceMultiplier = static_cast<float>((multiplier(0) + (multiplier(1) + multiplier(2)) / 2) / 2);
      q.genotype = row(0).name + " X " + row(1).name + " X " + row(2).name;
      q.breedIntakeFactor = holstein(0) || holstein(1) || holstein(2) ? 1.04f : 1.0f;
      break;
  }
  return q;
}

// Worked in double through std::pow. For W = 600, 600^0.75 is about 121.3, giving (121.3 - 28.89)
// / 2.064, about 44.8 kg; small adult weights give negative results.
float averageBirthWeightFromMetabolicWeight(float adultWeight) { return static_cast<float>((std::pow(adultWeight, 0.75) - 28.89) / 2.064); }
float averageBirthWeightFromWeightPower(float adultWeight) { return static_cast<float>((std::pow(adultWeight, 0.27) - 3.98) / 0.0435); }

}  // namespace vexa::nrcbeef
