/*
 * Wraps the NRC-2001 run in the two modes of the requirement hook. makeRequirementModelRun returns
 * a closure that asks `describe` for the animal, then either builds the requirement rows or writes
 * the text report. modelInput converts crude milk protein to true protein before either run. The
 * report still prints the input as described, but uses the converted input's run. A refused run
 * hands back only its error message as the note.
 */
#include "models/nrc2001/requirement_estimate.h"

#include <utility>

#include "models/nrc2001/constants.h"
#include "models/nrc2001/requirement_model_rows.h"
#include "models/nrc2001/requirement_report.h"
#include "reports/current_report.h"

namespace vexa::nrc2001 {

RequirementResult estimateRequirements(const Nrc2001Input& in) {
  const Nrc2001Outcome run = runNrc2001(in);
  if (!run.ok()) {
    RequirementResult refused;
    refused.note = run.error->message;
    return refused;
  }
  RequirementResult result = requirementRows(in, run.result);
  // Rows count only with decimalsChanged set and a non-empty table; otherwise a fresh result keeps
  // just a note, naming the animal type when the builders left none.
  if (!result.decimalsChanged || result.requirementTable.empty()) {
    // Whatever the builders left, a run without rows hands nothing over and sets no tag.
    RequirementResult none;
    none.note = result.note.empty() ? "No requirement rows were built for the animal type \"" +
                                          in.ANIMALTYPE + "\"."
                                    : result.note;
    return none;
  }
  return result;
}

Nrc2001Input modelInput(const Nrc2001Input& described) {
  Nrc2001Input in = described;
  // Only a lactating cow whose entry is marked as crude protein is converted; every other input
  // passes through unchanged.
  if (in.ANIMALTYPE == kLactatingCow && !in.TRUEPROTEIN)
    in.MILKPROTEIN = static_cast<float>(in.MILKPROTEIN * kLactation.trueToCrude);
  return in;
}

RequirementResult writeRequirementReport(const Nrc2001Input& described) {
  const Nrc2001Outcome run = runNrc2001(modelInput(described));
  if (!run.ok()) {
    RequirementResult refused;
    refused.note = run.error->message;
    return refused;
  }
  return reports::writeRequirementReport(kReportFile, requirementReport(described, run.result));
}

RequirementModelRun makeRequirementModelRun(std::function<std::optional<Nrc2001Input>()> describe) {
  return [describe = std::move(describe)](int mode) {
    // An empty `describe` or a cancelled dialog gives a default result, with no rows and no note.
    if (!describe) return RequirementResult{};
    const std::optional<Nrc2001Input> in = describe();
    if (!in) return RequirementResult{};
    if (mode == 1) return estimateRequirements(modelInput(*in));
    if (mode == 2) return writeRequirementReport(*in);
    return RequirementResult{};
  };
}

}  // namespace vexa::nrc2001
