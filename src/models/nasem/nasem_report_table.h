#pragma once
// The report tables of a NASEM evaluation: rows of display text, each cell already padded to
// its column's width, so that a reader prints a row by joining its cells. The numbers were
// turned into text when the rows were built; the tables hold no numbers.
#include <optional>
#include <string>
#include <vector>

namespace vexa::nasem {

using ReportRow = std::vector<std::string>;
using ReportTable = std::vector<ReportRow>;

// The 21 tables of one evaluation, in the order of their declaration. The milk allowance table
// and the milk-protein prediction table exist only for a lactating cow; for any other animal
// type they are absent (not empty).
struct NasemReportTables {
  ReportTable animalInputsTable;
  ReportTable enteredPerformanceTable;
  std::optional<ReportTable> allowableMilkTable;
  ReportTable mineralsTable;
  ReportTable vitaminsTable;
  ReportTable dietNutrientsTable;
  ReportTable dietIngredientsTable;
  ReportTable ingredientNutrientsTable;
  ReportTable energySupplyTable;
  ReportTable energyRequirementsTable;
  ReportTable digestibleEnergyTable;
  ReportTable fattyAcidsTable;
  ReportTable waterManureMethaneTable;
  ReportTable excretionTable;
  ReportTable ingredientMacroMineralsTable;
  ReportTable ingredientMicroMineralsTable;
  ReportTable proteinSupplyTable;
  ReportTable proteinUseTable;
  std::optional<ReportTable> milkProteinPredictionTable;
  ReportTable duodenalFlowsTable;
  ReportTable aminoAcidUseTable;
};

// The report sections 1 to 9 and the tables each prints (or, for the milk-protein prediction
// table of section 6, carries without printing).
inline constexpr int kReportSectionCount = 9;

// Replaces in `into` the tables of section `section` (1 to 9) by copies of those of `from`;
// any other number changes nothing.
void copySectionTables(const NasemReportTables& from, int section, NasemReportTables& into);

}  // namespace vexa::nasem
