#pragma once
// runNasem: evaluates one dairy ration for one animal by the NASEM 2021 dairy cattle model.
// The input is checked first; then the feed, diet and infusion tables are built, the shares
// normalised, and the stages run once each in a fixed order:
//   PRE_CALCULATIONS  feed and diet preparation, calf intakes, dry-matter intake, diet totals,
//                     minerals and vitamins
//   INF_CALCULATIONS  infusions, totals of diet plus infusions, ruminal NDF and starch digestion
//   PST_CALCULATIONS  the main calculation stage
//   buildReportTables the 21 report tables (nasem_report.h), after a run that stopped nowhere
// After every step each model variable and table cell is checked: a value that is not a finite
// number stops the run with an error naming it and the step. Nothing is shown to anybody.
#include <optional>

#include "models/nasem/nasem_input.h"
#include "models/nasem/nasem_result.h"

namespace vexa::nasem {

NasemRun runNasem(const NasemInput& input);

// The refusal of an input that the model cannot evaluate, or nothing when it can.
std::optional<NasemError> checkInput(const NasemInput& input);

// The stages; each returns the error that stopped it, or nothing.
std::optional<NasemError> PRE_CALCULATIONS(NasemResult& m);
std::optional<NasemError> INF_CALCULATIONS(NasemResult& m);
std::optional<NasemError> PST_CALCULATIONS(NasemResult& m);

// The first model variable or numeric table cell that is not a finite number, as an error of
// the named stage; nothing when all are finite.
std::optional<NasemError> firstNonFinite(const NasemResult& m, const std::string& stage);

}  // namespace vexa::nasem
