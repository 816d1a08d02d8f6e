#include "models/nasem/nasem_requirement_rows.h"

#include <algorithm>
#include <string_view>

#include "common/number_cells.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::nasem {

std::string droppedNeedsText(const std::vector<std::string>& dropped) {
  if (dropped.empty()) return {};
  std::string names;
  std::string energy;
  for (const std::string& name : dropped) {
    names += (names.empty() ? "" : ", ") + name;
    if (energy.empty() && (name == "NE_L" || name == "ME_RU" || name == "ME")) energy = name;
  }
  std::string text = "\n\nThe problem has no nutrient for these needs, which the transfer will drop: " + names + ".";
  if (!energy.empty()) {
    text += "\nThe ration will have no energy limit: add " + energy +
            " to the problem's nutrients first (Nutrient Data), then transfer.";
  }
  return text;
}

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
constexpr std::size_t kEnergyME = 2, kEnergyNEL = 3;  // energyRequirementsTable
constexpr std::size_t kProteinCP = 3, kProteinMP = 4;  // proteinUseTable
constexpr std::size_t kSupplyValue = 2;                // proteinSupplyTable, kg/d
constexpr std::size_t kMineralRequiredDensity = 3;     // mineralsTable, % of DM
constexpr std::size_t kMineralAbsorbed = 4;            // mineralsTable, g/100 g
constexpr std::size_t kMineralRequired = 5;            // mineralsTable, g/d
constexpr std::size_t kVitaminRequired = 4;            // vitaminsTable, IU/d
constexpr double kGramsPerKg = 1000;

// The dietary need of a mineral, g/d: the required absorbed amount over the diet's absorption
// coefficient (the table's density keeps only 2 decimals, 0.59 % for 0.5968 %); sulfur's
// requirement is dietary already. A diet without the mineral has no coefficient: then the
// required density, as the table has it.
double mineralNeed(const ReportTable& t, const char* element, double DF) {
  const double required = cellNumber(t, element, kMineralRequired);
  if (std::string_view(element) == "S") return required;
  const double absorbed = cellNumber(t, element, kMineralAbsorbed);
  if (absorbed > 0) return required / (absorbed / 100);
  return cellNumber(t, element, kMineralRequiredDensity) / 100 * DF * kGramsPerKg;
}

}  // namespace

std::vector<std::string> nutrientsWithoutNeed() { return {"NDF", "ADF", "NFC", "DCAD"}; }

ProteinHandover proteinHandover(const std::string& type, const NasemReportTables& tables) {
  ProteinHandover h;
  const ReportTable& use = tables.proteinUseTable;
  const ReportTable& supply = tables.proteinSupplyTable;
  h.mpRequired_g = cellNumber(use, "Total Required at User Entred, g/d", kProteinMP);
  const double cpSupply = cellNumber(use, "Supply, g/d", kProteinCP);
  const double mpSupply = cellNumber(use, "Supply, g/d", kProteinMP);
  const double rup = cellNumber(supply, "Rumen Undegraded Protein", kSupplyValue) * kGramsPerKg;
  const double mpFromRup = cellNumber(supply, "MP fro RUP", kSupplyValue) * kGramsPerKg;
  h.fromMp = type != "Calf" && rup > 0 && mpFromRup > 0;
  if (!h.fromMp) {
    // A calf's MP is the digested CP itself (and a ration without RUP gives no digestibility to
    // go by): the CP at the ration's own CP per MP.
    h.cpPerMp = mpSupply > 0 ? cpSupply / mpSupply : 0;
    h.CP_g = h.cpPerMp * h.mpRequired_g;
    return h;
  }
  h.mpMicrobial_g = cellNumber(supply, "MP from Microbial CP", kSupplyValue) * kGramsPerKg;
  h.RDP_g = (cellNumber(supply, "Microbial Protein(MiCP)", kSupplyValue) +
             cellNumber(supply, "RDP-MiCP Balance", kSupplyValue)) *
            kGramsPerKg;
  h.rupDigested = mpFromRup / rup;
  h.RUP_g = (h.mpRequired_g - h.mpMicrobial_g) / h.rupDigested;
  h.CP_g = h.RDP_g + std::max(0.0, h.RUP_g);
  return h;
}

std::string proteinHandoverText(const ProteinHandover& h) {
  auto g = [](double v) { return rt::AllTrim(widenedNumberText(v, 5, 0)); };
  auto gramsWithOneDecimal = [](double v) { return rt::AllTrim(widenedNumberText(v, 7, 1)); };
  // A lower limit as the problem gets it: rounded up at its whole grams.
  auto limit = [&g](double v) { return g(roundedAt(v, 0, CellRounding::Up)); };
  if (!h.fromMp) {
    return "PROTEIN HANDED OVER: CP " + limit(h.CP_g) + " g/d, the MP need of " + gramsWithOneDecimal(h.mpRequired_g) +
           " g/d at this ration's " + rt::AllTrim(widenedNumberText(h.cpPerMp, 6, 3)) +
           " g of CP per g of MP.";
  }
  const std::string rup = limit(std::max(0.0, h.RUP_g));
  std::string text = "PROTEIN HANDED OVER: CP " + limit(h.CP_g) + " g/d = RDP " + limit(h.RDP_g) +
                     " g/d + RUP " + rup + " g/d (lower limits).\n" +
                     "It assumes that the RDP of this ration (" + g(h.RDP_g) +
                     " g/d) feeds the rumen microbes as it does here, giving " +
                     gramsWithOneDecimal(h.mpMicrobial_g) + " g/d of MP, and that the RUP of the new ration is "
                     "digested as this ration's (" +
                     rt::AllTrim(widenedNumberText(h.rupDigested * 100, 5, 1)) + " %): ";
  // Where the limit stands and how a solve holds it (models/nasem/nasem_needs_solve.h).
  const std::string solved =
      "\nThe RUP limit stands in the model's RUP (each feed's protein fractions, degradation "
      "rate and passage rates). A solve of the problem writes each feed's RUP and RDP as the "
      "model computes them for this animal into the problem, evaluates the solved ration by the "
      "model and solves again, raising a limit by what is missing, until the ration's MP, NE_L "
      "and absorbed Ca and P are not below the needs.";
  if (h.RUP_g <= 0) {
    return text + "the microbial MP covers the MP need of " + gramsWithOneDecimal(h.mpRequired_g) +
           " g/d, so no RUP is needed." + solved;
  }
  return text + "(" + gramsWithOneDecimal(h.mpRequired_g) + " - " + gramsWithOneDecimal(h.mpMicrobial_g) + ") / " +
         rt::AllTrim(widenedNumberText(h.rupDigested, 5, 3)) + " = " + rup +
         " g/d of RUP meets the MP need of " + gramsWithOneDecimal(h.mpRequired_g) + " g/d." + solved;
}

std::vector<RequirementRow> nasemRequirementRows(const std::string& type,
                                                 const NasemReportTables& tables, double DF) {
  return nasemRequirements(type, tables, DF).requirementTable;
}

RequirementResult nasemRequirements(const std::string& type, const NasemReportTables& tables,
                                    double DF) {
  RequirementResult result;
  const bool calf = type == "Calf";
  const bool heifer = type == "Heifer";
  const bool cow = type == "Lactating Cow" || type == "Dry Cow";
  if (!calf && !heifer && !cow) return result;
  auto cell = [](double value, int width, int decimals) {
    return requirementCell(value, width, decimals, kCellDecimals);
  };
  const std::string none = blankRequirementCell();
  const double DMI = DF;
  std::vector<RequirementRow>& rows = result.requirementTable;
  auto lower = [&](const char* name, const char* unit, double value, int width, int decimals) {
    rows.push_back(makeRequirementRow(name, unit, none, cell(value, width, decimals), none));
  };

  rows.push_back(makeRequirementRow("DMI", "Kg/day", cell(DMI, 5, 2), none, none));
  rows.push_back(makeRequirementRow("DM", "%", none, none, none));
  const std::string energyTotal = "Total Req. User Entred";
  const double ME = cellNumber(tables.energyRequirementsTable, energyTotal, kEnergyME);
  const double NEL = cellNumber(tables.energyRequirementsTable, energyTotal, kEnergyNEL);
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
  // The protein the MP need asks for: CP, and for all but a calf the RDP and RUP it is made of
  // (proteinHandover).
  const ProteinHandover protein = proteinHandover(type, tables);
  if (protein.fromMp || protein.cpPerMp > 0) {
    lower("CP", "g/day", protein.CP_g, 5, 0);
  } else {
    rows.push_back(makeRequirementRow("CP", "g/day", none, none, none));
  }
  if (!calf) {
    if (protein.fromMp) {
      lower("RDP", "g/day", protein.RDP_g, 5, 0);
      lower("RUP", "g/day", protein.RUP_g, 5, 0);
    } else {
      rows.push_back(makeRequirementRow("RDP", "g/day", none, none, none));
      rows.push_back(makeRequirementRow("RUP", "g/day", none, none, none));
    }
  }
  const Mineral minerals[] = {{"CALCIUM", "Ca", calf ? 0.018 : 0.01},
                              {"PHOSPHORUS", "P", 0.01},
                              {"MAGNESIUM", "Mg", 0.004},
                              {"POTASSIUM", "K", 0.03},
                              {"SODIUM", "Na", 0.01},
                              {"CHLORINE", "Cl", 0},
                              {"SULFUR", "S", 0.004}};
  for (const Mineral& m : minerals) {
    const RequirementCell upper = m.cap == 0 ? none : cell(DMI * m.cap * 1000, 5, 1);
    rows.push_back(makeRequirementRow(
        m.name, "g/day", none, cell(mineralNeed(tables.mineralsTable, m.element, DF), 5, 1),
        upper));
  }
  const ReportTable& vitamins = tables.vitaminsTable;
  lower("VIT-A", "IU/day", cellAt(vitamins, 7, kVitaminRequired), 6, 0);
  lower("VIT-D", "IU/day", cellAt(vitamins, 8, kVitaminRequired), 6, 0);
  lower("VIT-E", "IU/day", cellAt(vitamins, 9, kVitaminRequired), 5, 0);
  // A need computed below 0 is handed over as 0, and the report says so.
  result.needNotes = zeroNegativeNeeds(rows);
  result.decimalsChanged = true;
  return result;
}

}  // namespace vexa::nasem
