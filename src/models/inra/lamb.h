#pragma once
// INRA_LAMB_REQ: the INRA 2018 daily requirements of a growing or fattening lamb, looked up in
// a table by live weight and daily gain: dry-matter intake, net energy (UFV), PDI, absorbable
// calcium and phosphorus; the total calcium and phosphorus follow from the absorbable ones.
#include <array>
#include <string>
#include <vector>

#include "common/requirement_row.h"
#include "models/inra/inra_frame.h"

namespace vexa::inra {

// One row of the look-up table: key = live weight (kg) x 1000 + gain (g/day).
struct LambTableRow {
  int key;
  float DMI;    // kg/day
  float UFV;    // UFV/day
  float PDI;    // g/day
  float CAABS;  // g/day
  float PABS;   // g/day
};
inline constexpr int kLambTableRows = 32;
// The 32 rows of the look-up table in table order.
const std::array<LambTableRow, kLambTableRows>& lambRequirementTable();
// The gains offered for a live weight, g/day (none for a weight without rows).
std::vector<int> lambGains(int liveWeight);
// The live weights of the table, kg.
std::vector<int> lambWeights();

// The lamb as the description dialog LambDialog hands it over.
struct LambInput {
  float liveWeight = 15;   // live weight, kg
  float dailyGain = 100; // gain, g/day
};

struct LambResult {
  LambInput input;
  float LW = 0, ADG = 0, DMI = 0, PDI = 0, UFV = 0, CAABS = 0, PABS = 0, CA = 0, P = 0;
  float calciumAbsorption = 0, phosphorusAbsorption = 0;
};

// Looks the pair up; a live weight not above 0 or a pair without a row is refused.
InraOutcome<LambResult> runLamb(const LambInput& in);

// The 9 requirement rows (lambRequirementRows) and the 3 description lines (lambDescriptionLines).
std::vector<RequirementRow> lambRequirementRows(const LambResult& r);
std::vector<std::string> lambDescriptionLines(const LambResult& r);

}  // namespace vexa::inra
