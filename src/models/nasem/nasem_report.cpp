/*
 * Fills the report tables of a finished NASEM evaluation and copies them between table sets one
 * report section at a time. buildReportTables calls each table builder once and assigns its result
 * into m.tables; the minerals and vitamins builder writes its two tables into that same set
 * through a reference. allowableMilkTable is neither built nor cleared here. copySectionTables
 * moves the tables of one numbered report section from one set into another and leaves every other
 * table of the target as it was.
 */
#include "models/nasem/nasem_report.h"

namespace vexa::nasem {

void buildReportTables(const NasemAnimal& animal, NasemResult& m) {
  NasemReportTables& t = m.tables;
  t.animalInputsTable = buildAnimalInputs(animal, m);
  t.enteredPerformanceTable = buildEnteredPerformance(m);
  t.dietNutrientsTable = buildDietNutrients(m);
  t.dietIngredientsTable = buildDietIngredients(m);
  t.ingredientNutrientsTable = buildIngredientNutrients(m);
  t.energySupplyTable = buildEnergySupply(m);
  t.energyRequirementsTable = buildEnergyRequirements(m);
  t.digestibleEnergyTable = buildDigestibleEnergy(m);
  t.fattyAcidsTable = buildFattyAcids(m);
  t.proteinSupplyTable = buildProteinSupply(m);
  t.proteinUseTable = buildProteinUse(m);
  // This builder returns an optional, so the milk protein prediction table can be left holding no
  // table.
  t.milkProteinPredictionTable = buildMilkProteinPrediction(m);
  t.duodenalFlowsTable = buildDuodenalFlows(m);
  t.aminoAcidUseTable = buildAminoAcidUse(m);
  // The only builder that is not assigned: it fills mineralsTable and vitaminsTable of t itself.
  buildMineralsAndVitamins(m, t);
  t.waterManureMethaneTable = buildWaterManureMethane(m);
  t.excretionTable = buildExcretion(m);
  t.ingredientMacroMineralsTable = buildIngredientMacroMinerals(m);
  t.ingredientMicroMineralsTable = buildIngredientMicroMinerals(m);
}

// The section numbers are those of the report. Section 1 also copies allowableMilkTable, which
// buildReportTables never builds, and any section outside 1 to 9 copies nothing.
void copySectionTables(const NasemReportTables& from, int section, NasemReportTables& into) {
  switch (section) {
    case 1:
      into.animalInputsTable = from.animalInputsTable;
      into.enteredPerformanceTable = from.enteredPerformanceTable;
      into.allowableMilkTable = from.allowableMilkTable;
      break;
    case 2:
      into.dietNutrientsTable = from.dietNutrientsTable;
      into.dietIngredientsTable = from.dietIngredientsTable;
      break;
    case 3:
      into.ingredientNutrientsTable = from.ingredientNutrientsTable;
      break;
    case 4:
      into.energySupplyTable = from.energySupplyTable;
      into.energyRequirementsTable = from.energyRequirementsTable;
      into.digestibleEnergyTable = from.digestibleEnergyTable;
      break;
    case 5:
      into.fattyAcidsTable = from.fattyAcidsTable;
      break;
    case 6:
      into.proteinSupplyTable = from.proteinSupplyTable;
      into.proteinUseTable = from.proteinUseTable;
      into.milkProteinPredictionTable = from.milkProteinPredictionTable;
      into.duodenalFlowsTable = from.duodenalFlowsTable;
      into.aminoAcidUseTable = from.aminoAcidUseTable;
      break;
    case 7:
      into.mineralsTable = from.mineralsTable;
      into.vitaminsTable = from.vitaminsTable;
      break;
    case 8:
      into.waterManureMethaneTable = from.waterManureMethaneTable;
      into.excretionTable = from.excretionTable;
      break;
    case 9:
      into.ingredientMacroMineralsTable = from.ingredientMacroMineralsTable;
      into.ingredientMicroMineralsTable = from.ingredientMicroMineralsTable;
      break;
    default:
      break;
  }
}

}  // namespace vexa::nasem
