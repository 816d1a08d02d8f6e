/*
 * Runs the beef model on the dialog pages and returns a requirement result: mode 1 builds the rows
 * and records the animal type on the active problem, mode 2 writes the report file, and a refused
 * input comes back as a note only. makeRequirementModelRun wraps this behind a describe callback
 * that yields the pages, or nothing on cancel.
 */
#include "models/nrcbeef/requirement_estimate.h"

#include <utility>

#include "common/diet_energy.h"
#include "models/nrcbeef/report.h"
#include "models/nrcbeef/requirement_rows.h"
#include "problem/active_problem.h"
#include "reports/current_report.h"

namespace vexa::nrcbeef {

RequirementResult estimateRequirements(const BeefPageValues& pages, int mode) {
  if (mode != 1 && mode != 2) return {};
  const BeefOutcome run = runNrcBeef(readBeefInput(pages));
  if (!run.ok()) {
    RequirementResult refused;
    refused.note = run.error->message;
    return refused;
  }
  if (mode == 2)
    return reports::writeRequirementReport(kReportFileName, requirementReport(run.result, reports::reportStampNow()));
  // This check comes after mode 2 has returned, so the report is still written for such an animal.
  if (!run.result.requiredDietFound) {
    // Energy rows that no diet can meet would make every ration infeasible: nothing goes over.
    RequirementResult refused;
    refused.note = noRequiredDietNote(run.result.NEmReq, run.result.NEgReq, run.result.DMI);
    return refused;
  }
  RequirementResult result = requirementRows(run.result);
  // This is set only once rows exist, so a refused run leaves the active problem unchanged.
  problem::activeProblem().nrcBeefAnimalType = run.result.in.animalType;
  return result;
}

RequirementModelRun makeRequirementModelRun(std::function<std::optional<BeefPageValues>(int mode)> describe) {
  return [describe = std::move(describe)](int mode) {
    if (!describe) return RequirementResult{};
    const std::optional<BeefPageValues> pages = describe(mode);
    if (!pages) return RequirementResult{};
    return estimateRequirements(*pages, mode);
  };
}

}  // namespace vexa::nrcbeef
