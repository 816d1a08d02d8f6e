// INRA_LAMB_REQ: the look-up table, the run and the rows.
#include "models/inra/lamb.h"

#include <cmath>

#include "common/number_text.h"

namespace vexa::inra {

// Built once on first call and shared by every caller. Rows must stay sorted by key with each
// weight's rows next to each other, because lambWeights groups on neighbours. For example, key
// 20150 is a 20 kg lamb gaining 150 g/day.
const std::array<LambTableRow, kLambTableRows>& lambRequirementTable() {
  static const std::array<LambTableRow, kLambTableRows> rows = {{
      // key    DMI   UFV   PDI  Abs.Ca Abs.P
      {15100, 0.52f, 0.48f, 50, 1.3f, 1.0f}, {15150, 0.62f, 0.58f, 64, 1.8f, 1.3f},
      {15200, 0.72f, 0.68f, 77, 2.3f, 1.6f}, {15250, 0.82f, 0.78f, 90, 2.8f, 1.9f},
      {20100, 0.63f, 0.57f, 58, 1.4f, 1.1f}, {20150, 0.72f, 0.67f, 71, 1.8f, 1.4f},
      {20200, 0.82f, 0.77f, 85, 2.3f, 1.7f}, {20250, 0.92f, 0.87f, 98, 2.7f, 1.9f},
      {20300, 1.02f, 0.97f, 112, 3.2f, 2.2f}, {25150, 0.83f, 0.76f, 79, 1.8f, 1.5f},
      {25200, 0.93f, 0.86f, 93, 2.3f, 1.8f}, {25250, 1.03f, 0.96f, 106, 2.7f, 2.0f},
      {25300, 1.13f, 1.06f, 119, 3.1f, 2.3f}, {25350, 1.23f, 1.17f, 133, 3.6f, 2.5f},
      {30150, 0.94f, 0.85f, 87, 1.9f, 1.6f}, {30200, 1.04f, 0.95f, 100, 2.3f, 1.9f},
      {30250, 1.14f, 1.05f, 114, 2.7f, 2.1f}, {30300, 1.24f, 1.16f, 127, 3.1f, 2.4f},
      {30350, 1.33f, 1.26f, 141, 3.5f, 2.6f}, {30400, 1.43f, 1.36f, 154, 3.9f, 2.9f},
      {35150, 1.04f, 0.94f, 95, 1.9f, 1.7f}, {35200, 1.14f, 1.04f, 108, 2.3f, 2.0f},
      {35250, 1.24f, 1.14f, 122, 2.7f, 2.2f}, {35300, 1.34f, 1.25f, 135, 3.1f, 2.5f},
      {35350, 1.44f, 1.35f, 148, 3.5f, 2.7f}, {35400, 1.54f, 1.45f, 162, 3.9f, 2.9f},
      {40150, 1.15f, 1.03f, 104, 2.0f, 1.8f}, {40200, 1.25f, 1.13f, 116, 2.4f, 2.1f},
      {40250, 1.35f, 1.23f, 129, 2.8f, 2.3f}, {40300, 1.45f, 1.34f, 143, 3.1f, 2.6f},
      {40350, 1.55f, 1.44f, 156, 3.5f, 2.8f}, {40400, 1.65f, 1.54f, 170, 3.9f, 3.0f},
  }};
  return rows;
}

// Pushes key / 1000 whenever it differs from the last weight pushed, so the table gives 15, 20,
// 25, 30, 35, 40 in table order. A weight whose rows were split apart would appear twice.
std::vector<int> lambWeights() {
  std::vector<int> weights;
  for (const LambTableRow& row : lambRequirementTable())
    if (weights.empty() || weights.back() != row.key / 1000) weights.push_back(row.key / 1000);
  return weights;
}

// Gains are key % 1000 of the rows whose weight matches exactly: 25 gives 150, 200, 250, 300, 350,
// and 22 gives an empty list.
std::vector<int> lambGains(int liveWeight) {
  std::vector<int> gains;
  for (const LambTableRow& row : lambRequirementTable())
    if (row.key / 1000 == liveWeight) gains.push_back(row.key % 1000);
  return gains;
}

InraOutcome<LambResult> runLamb(const LambInput& in) {
  InraOutcome<LambResult> out;
  // Both the weight and the gain must be above 0. A refusal returns before any look-up, with the
  // result left empty.
  if ((out.error = firstRefusal({checkAbove("liveWeight", "The live weight (kg)", in.liveWeight, 0),
                                 checkAbove("dailyGain", "The average weight gain (g/day)", in.dailyGain, 0)})))
    return out;
  LambResult& r = out.result;
  r.input = in;
  // Coefficients that turn the table's absorbable calcium and phosphorus into the totals computed
  // at the end.
  r.calciumAbsorption = 0.4f;
  r.phosphorusAbsorption = 0.6f;
  r.LW = in.liveWeight;
  r.ADG = in.dailyGain;
  // The key: the weight and the gain as whole numbers, one after the other.
  const double key = std::round(static_cast<double>(r.LW)) * 1000 + std::round(static_cast<double>(r.ADG));
  // With 20.4 kg and 149.6 g/day the key is 20 * 1000 + 150 = 20150. Keys are unique, so the
  // !found guard only keeps the first and only match.
  const LambTableRow* found = nullptr;
  for (const LambTableRow& row : lambRequirementTable())
    if (row.key == key && !found) found = &row;
  // A pair outside the table, such as 15 kg at 300 g/day, is refused on the gain field. The result
  // then keeps LW and ADG but no requirements.
  if (!found) {
    out.error = InraError{"dailyGain", "",
                          "There is no requirement row for a lamb of " + descriptionValue(r.LW, 5, 0) +
                              " kg gaining " + descriptionValue(r.ADG, 5, 0) + " g/day."};
    return out;
  }
  r.DMI = found->DMI;
  r.UFV = found->UFV;
  r.PDI = found->PDI;
  r.CAABS = found->CAABS;
  r.PABS = found->PABS;
  // Each total is the absorbable value divided by its coefficient, rounded to 2 decimals. For
  // 20150, Ca = 1.8 / 0.4 = 4.5 and P = 1.4 / 0.6 = 2.33.
  r.CA = static_cast<float>(roundDecimals(r.CAABS / r.calciumAbsorption, 2));
  r.P = static_cast<float>(roundDecimals(r.PABS / r.phosphorusAbsorption, 2));
  return out;
}

std::vector<RequirementRow> lambRequirementRows(const LambResult& r) {
  // DM and RPB are listed without a value because the table has none for them; the other seven
  // rows come from the result.
  return {
      lowerRow("DMI", kKgDay, r.DMI, 5, 2),
      emptyRow("DM", kPercent),
      lowerRow("UFV", kUfvDay, r.UFV, 6, 2),
      lowerRow("PDI", kGDay, r.PDI, 5, 2),
      emptyRow("RPB", kGDay),
      lowerRow("CA", kGDay, r.CA, 5, 1),
      lowerRow("CAABS", kGDay, r.CAABS, 5, 1),
      lowerRow("P", kGDay, r.P, 5, 1),
      lowerRow("PABS", kGDay, r.PABS, 5, 1),
  };
}

std::vector<std::string> lambDescriptionLines(const LambResult& r) {
  return {
      "TYPE: GROWING/FATTENING LAMB",
      "LIVE WEIGHT (Kg): " + descriptionValue(r.LW, 5, 0),
      "WEIGHT GAIN (g/Day): " + descriptionValue(r.ADG, 5, 3),
  };
}

}  // namespace vexa::inra
