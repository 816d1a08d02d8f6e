#include "models/nasem/nasem_requirement_rows.h"

#include "common/number_cells.h"
#include "platform/rt/numbers.h"

namespace vexa::nasem {

namespace {

constexpr int kCellDecimals = 3;

// The number of a cell read back, 0 for a cell (or row) that is not there.
double cellNumber(const ReportTable& t, std::size_t row, std::size_t column) {
  if (row < 1 || row > t.size()) return 0;
  const ReportRow& r = t[row - 1];
  return column >= 1 && column <= r.size() ? rt::Val(r[column - 1]) : 0;
}

struct Minerals {
  const char* name;
  std::size_t dataRow;  // data row of the diet summary (table row - 3)
  double cap;           // upper limit as a share of the intake; 0: none
};

}  // namespace

std::vector<RequirementRow> nasemRequirementRows(const std::string& type, const ReportTable& macro,
                                                 const ReportTable& vitamins, double DF) {
  const bool calf = type == "Calf";
  const bool heifer = type == "Heifer";
  const bool cow = type == "Lactating Cow" || type == "Dry Cow";
  if (!calf && !heifer && !cow) return {};
  // v(k): the value of data row k of the diet summary.
  auto v = [&](std::size_t k) { return cellNumber(macro, k + 3, 2); };
  auto cell = [](double value, int width, int decimals) {
    return numberCell(value, width, decimals, kCellDecimals);
  };
  const std::string none = blankRequirementCell();
  const double DMI = DF;
  std::vector<RequirementRow> rows;
  auto lower = [&](const char* name, const char* unit, double value, int width, int decimals) {
    rows.push_back(makeRequirementRow(name, unit, none, cell(value, width, decimals), none));
  };

  rows.push_back(makeRequirementRow("DMI", "Kg/day", cell(DMI, 5, 2), none, none));
  rows.push_back(makeRequirementRow("DM", "%", none, none, none));
  if (calf) {
    lower("ME_RU", "Mcal/day", v(4) * DF, 6, 2);
  } else {
    rows.push_back(makeRequirementRow("TDN", "Kg/day", none, none, none));
    // A heifer's energy is metabolizable, named as the calf's so that it meets the standard
    // nutrient of that name.
    if (heifer) {
      lower("ME_RU", "Mcal/day", v(4) * DF, 5, 2);
    } else {
      lower("NE_L", "Mcal/day", v(6) * DF, 5, 2);
    }
    lower("NDF", "Kg/day", v(11) / 100 * DF, 5, 2);
    lower("ADF", "Kg/day", v(10) / 100 * DF, 5, 2);
  }
  lower("CP", "g/day", v(3) / 100 * DF * 1000, 5, 0);
  if (!calf) {
    lower("RDP", "g/day", v(7) / 100 * DF * 1000, 5, 0);
    lower("RUP", "g/day", v(8) / 100 * DF * 1000, 5, 0);
  }
  const Minerals minerals[] = {{"CALCIUM", 18, calf ? 0.018 : 0.01},
                               {"PHOSPHORUS", 19, 0.01},
                               {"MAGNESIUM", 20, 0.004},
                               {"POTASSIUM", 21, 0.03},
                               {"SODIUM", 22, 0.01},
                               {"CHLORINE", 23, 0},
                               {"SULFUR", 24, 0.004}};
  for (const Minerals& m : minerals) {
    const std::string upper = m.cap == 0 ? none : cell(DMI * m.cap * 1000, 5, 1);
    rows.push_back(makeRequirementRow(m.name, "g/day", none,
                                      cell(v(m.dataRow) / 100 * DF * 1000, 5, 1), upper));
  }
  // The cows' DCAD: the diet's meq per kg of dry matter times the dry matter fed.
  if (cow) lower("DCAD", "meq/day", v(25) * DF, 6, 0);
  lower("VIT-A", "IU/day", cellNumber(vitamins, 7, 4), 6, 0);
  lower("VIT-D", "IU/day", cellNumber(vitamins, 8, 4), 6, 0);
  lower("VIT-E", "IU/day", cellNumber(vitamins, 9, 4), 5, 0);
  // A need computed below 0 is handed over as 0; a DCAD is no need and keeps its sign.
  zeroNegativeNeeds(rows);
  return rows;
}

}  // namespace vexa::nasem
