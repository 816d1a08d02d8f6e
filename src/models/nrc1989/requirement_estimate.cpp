/*
 * Turns an animal description into the requirement model's result: mode 2 writes the report file,
 * and mode 1 builds the rows. A run that refuses the input or stops keeps only its message. The
 * animal type is stored on the active problem only when rows were built. makeRequirementModelRun
 * wraps the dialog callback, so a missing callback or a cancelled dialog gives an empty result.
 */
#include "models/nrc1989/requirement_estimate.h"

#include <utility>

#include "models/nrc1989/report.h"
#include "models/nrc1989/requirement_rows.h"
#include "problem/active_problem.h"
#include "reports/current_report.h"
#include "reports/report_text.h"

namespace vexa::nrc1989 {

RequirementResult estimateRequirements(const Nrc1989Input& in, int mode) {
  if (mode != 1 && mode != 2) return {};
  const Nrc1989Outcome run = runNrc1989(in);
  if (!run.ok()) {
    RequirementResult refused;
    refused.note = run.error->message;
    return refused;
  }
  if (mode == 2) {
    return reports::writeRequirementReport(kReportFileName, requirementReport(run.result, reports::reportStampNow()));
  }
  RequirementResult result = requirementRows(run.result);
  if (!result.decimalsChanged) return result;  // the note says why nothing goes over
  // Reached only when rows exist; a growing animal or bull with no covering diet has already
  // returned with just a note.
  problem::activeProblem().nrc89AnimalType = run.result.IANIMALTYPE;
  return result;
}

RequirementModelRun makeRequirementModelRun(std::function<std::optional<Nrc1989Input>(int mode)> describe) {
  return [describe = std::move(describe)](int mode) {
    if (!describe) return RequirementResult{};
    const std::optional<Nrc1989Input> in = describe(mode);
    if (!in) return RequirementResult{};
    return estimateRequirements(*in, mode);
  };
}

}  // namespace vexa::nrc1989
