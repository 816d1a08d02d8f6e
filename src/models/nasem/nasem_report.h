#pragma once
// The 21 report tables of a NASEM evaluation, built from the model's values
// once its calculations are done. Each table starts from empty; per-feed rows follow the feed
// and diet tables in ration order. The milk allowance table allowableMilkTable is the last step
// of PST_CALCULATIONS and is left as that step made it.
#include "models/nasem/nasem_input.h"
#include "models/nasem/nasem_result.h"

namespace vexa::nasem {

// Builds every table but allowableMilkTable into m.tables, in the order the report describes.
// The animal input supplies the two display-only entries (percent first parity, age at first
// calving).
void buildReportTables(const NasemAnimal& animal, NasemResult& m);

// The builders, one per table (or pair), each on a finished evaluation.
ReportTable buildAnimalInputs(const NasemAnimal& animal, const NasemResult& m);  // 1.1
ReportTable buildEnteredPerformance(const NasemResult& m);                       // 1.2
ReportTable buildDietNutrients(const NasemResult& m);                            // 2.1
ReportTable buildDietIngredients(const NasemResult& m);                          // 2.2
ReportTable buildIngredientNutrients(const NasemResult& m);                      // 3
ReportTable buildEnergySupply(const NasemResult& m);                             // 4.1
ReportTable buildEnergyRequirements(const NasemResult& m);                       // 4.2
ReportTable buildDigestibleEnergy(const NasemResult& m);                         // 4.3
ReportTable buildFattyAcids(const NasemResult& m);                               // 5
ReportTable buildProteinSupply(const NasemResult& m);                            // 6.1
ReportTable buildProteinUse(const NasemResult& m);                               // 6.2
std::optional<ReportTable> buildMilkProteinPrediction(const NasemResult& m);     // 6.3
ReportTable buildDuodenalFlows(const NasemResult& m);                            // 6.4
ReportTable buildAminoAcidUse(const NasemResult& m);                             // 6.5
// buildMineralsAndVitamins: the mineral table (columns dropped by animal type) and the vitamin table.
void buildMineralsAndVitamins(const NasemResult& m, NasemReportTables& tables);          // 7.1, 7.2
ReportTable buildWaterManureMethane(const NasemResult& m);                       // 8.1
ReportTable buildExcretion(const NasemResult& m);                                // 8.2
ReportTable buildIngredientMacroMinerals(const NasemResult& m);                  // 9, first
ReportTable buildIngredientMicroMinerals(const NasemResult& m);                  // 9, second

}  // namespace vexa::nasem
