#include "models/nasem/nasem_requirement_rows.h"

#include "common/number_cells.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::nasem {

namespace {

constexpr int kCellDecimals = 3;

// The number in `column` (from 1) of the first row of `t` whose first cell reads `label`
// (trimmed); 0 when there is no such row or cell.
double cellNumber(const ReportTable& t, const std::string& label, std::size_t column) {
  for (const ReportRow& r : t) {
    if (r.empty() || rt::AllTrim(r[0]) != label) continue;
    return column >= 1 && column <= r.size() ? rt::Val(r[column - 1]) : 0;
  }
  return 0;
}

// The number in `column` of row `row` (both from 1); 0 when it is not there.
double cellAt(const ReportTable& t, std::size_t row, std::size_t column) {
  if (row < 1 || row > t.size()) return 0;
  const ReportRow& r = t[row - 1];
  return column >= 1 && column <= r.size() ? rt::Val(r[column - 1]) : 0;
}

struct Mineral {
  const char* name;
  const char* element;  // its row in the mineral table
  double cap;           // upper limit as a share of the intake; 0: none
};

// Columns of the tables read.
constexpr std::size_t kEnergyME = 2, kEnergyNEL = 3;  // ANEL_ME_REQUIR
constexpr std::size_t kProteinCP = 3, kProteinMP = 4;  // APRT_AA_SUPP_REQUIR2
constexpr std::size_t kMineralRequiredDensity = 3;     // AMIN_WIT_REQ_DENSITY, % of DM
constexpr std::size_t kVitaminRequired = 4;            // AMIN_WIT_REQ_DENSITY2, IU/d

}  // namespace

std::vector<std::string> nutrientsWithoutNeed() { return {"NDF", "ADF", "NFC", "RDP", "RUP", "DCAD"}; }

std::vector<RequirementRow> nasemRequirementRows(const std::string& type,
                                                 const NasemReportTables& tables, double DF) {
  return nasemRequirements(type, tables, DF).ABMREQM;
}

RequirementResult nasemRequirements(const std::string& type, const NasemReportTables& tables,
                                    double DF) {
  RequirementResult result;
  const bool calf = type == "Calf";
  const bool heifer = type == "Heifer";
  const bool cow = type == "Lactating Cow" || type == "Dry Cow";
  if (!calf && !heifer && !cow) return result;
  auto cell = [](double value, int width, int decimals) {
    return numberCell(value, width, decimals, kCellDecimals);
  };
  const std::string none = blankRequirementCell();
  const double DMI = DF;
  std::vector<RequirementRow>& rows = result.ABMREQM;
  auto lower = [&](const char* name, const char* unit, double value, int width, int decimals) {
    rows.push_back(makeRequirementRow(name, unit, none, cell(value, width, decimals), none));
  };

  rows.push_back(makeRequirementRow("DMI", "Kg/day", cell(DMI, 5, 2), none, none));
  rows.push_back(makeRequirementRow("DM", "%", none, none, none));
  const std::string energyTotal = "Total Req. User Entred";
  const double ME = cellNumber(tables.ANEL_ME_REQUIR, energyTotal, kEnergyME);
  const double NEL = cellNumber(tables.ANEL_ME_REQUIR, energyTotal, kEnergyNEL);
  if (calf) {
    lower("ME_RU", "Mcal/day", ME, 6, 2);
  } else {
    rows.push_back(makeRequirementRow("TDN", "Kg/day", none, none, none));
    // A heifer's energy is metabolizable, named as the calf's so that it meets the standard
    // nutrient of that name.
    if (heifer) {
      lower("ME_RU", "Mcal/day", ME, 5, 2);
    } else {
      lower("NE_L", "Mcal/day", NEL, 5, 2);
    }
  }
  // The MP required at the entered milk, as CP at the ration's own ratio of MP to CP.
  const ReportTable& protein = tables.APRT_AA_SUPP_REQUIR2;
  const double mpRequired = cellNumber(protein, "Total Required at User Entred, g/d", kProteinMP);
  const double cpSupply = cellNumber(protein, "Supply, g/d", kProteinCP);
  const double mpSupply = cellNumber(protein, "Supply, g/d", kProteinMP);
  if (mpSupply > 0) {
    lower("CP", "g/day", cpSupply * mpRequired / mpSupply, 5, 0);
  } else {
    rows.push_back(makeRequirementRow("CP", "g/day", none, none, none));
  }
  const Mineral minerals[] = {{"CALCIUM", "Ca", calf ? 0.018 : 0.01},
                              {"PHOSPHORUS", "P", 0.01},
                              {"MAGNESIUM", "Mg", 0.004},
                              {"POTASSIUM", "K", 0.03},
                              {"SODIUM", "Na", 0.01},
                              {"CHLORINE", "Cl", 0},
                              {"SULFUR", "S", 0.004}};
  for (const Mineral& m : minerals) {
    const double density =
        cellNumber(tables.AMIN_WIT_REQ_DENSITY, m.element, kMineralRequiredDensity);
    const std::string upper = m.cap == 0 ? none : cell(DMI * m.cap * 1000, 5, 1);
    rows.push_back(
        makeRequirementRow(m.name, "g/day", none, cell(density / 100 * DF * 1000, 5, 1), upper));
  }
  const ReportTable& vitamins = tables.AMIN_WIT_REQ_DENSITY2;
  lower("VIT-A", "IU/day", cellAt(vitamins, 7, kVitaminRequired), 6, 0);
  lower("VIT-D", "IU/day", cellAt(vitamins, 8, kVitaminRequired), 6, 0);
  lower("VIT-E", "IU/day", cellAt(vitamins, 9, kVitaminRequired), 5, 0);
  // A need computed below 0 is handed over as 0, and the report says so.
  result.needNotes = zeroNegativeNeeds(rows);
  result.LDDEG = true;
  return result;
}

}  // namespace vexa::nasem
