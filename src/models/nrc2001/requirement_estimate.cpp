#include "models/nrc2001/requirement_estimate.h"

#include <utility>

#include "models/nrc2001/requirement_model_rows.h"

namespace vexa::nrc2001 {

RequirementResult estimateRequirements(const Nrc2001Input& in) {
  const Nrc2001Outcome run = runNrc2001(in);
  if (!run.ok()) {
    RequirementResult refused;
    refused.note = run.error->message;
    return refused;
  }
  RequirementResult result = requirementRows(in, run.result);
  if (!result.LDDEG || result.ABMREQM.empty()) {
    // Whatever the builders left, a run without rows hands nothing over and sets no tag.
    RequirementResult none;
    none.note = result.note.empty() ? "No requirement rows were built for the animal type \"" +
                                          in.ANIMALTYPE + "\"."
                                    : result.note;
    return none;
  }
  return result;
}

RequirementModelRun requirementModelRun(std::function<std::optional<Nrc2001Input>()> describe) {
  return [describe = std::move(describe)](int mode) {
    if (!describe) return RequirementResult{};
    const std::optional<Nrc2001Input> in = describe();
    if (!in || mode != 1) return RequirementResult{};
    return estimateRequirements(*in);
  };
}

}  // namespace vexa::nrc2001
