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
// GET_REQ_ARRAY: the 32 rows in table order.
const std::array<LambTableRow, kLambTableRows>& GET_REQ_ARRAY();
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
  float NLW = 0, NADG = 0, NDMI = 0, NPDI = 0, NUFV = 0, NCAABS = 0, NPABS = 0, NCA = 0, NP = 0;
  float NCACOEF = 0, NPCOEF = 0;
};

// Looks the pair up; a live weight not above 0 or a pair without a row is refused.
InraOutcome<LambResult> runLamb(const LambInput& in);

// The 9 requirement rows (lambRequirementRows) and the 3 description lines (lambDescriptionLines).
std::vector<RequirementRow> lambRequirementRows(const LambResult& r);
std::vector<std::string> lambDescriptionLines(const LambResult& r);

}  // namespace vexa::inra
