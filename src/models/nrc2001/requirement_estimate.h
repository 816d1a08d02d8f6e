#pragma once
// The NRC-2001 dairy requirement estimate as a requirement model: an animal description in,
// what the nutrient window takes over out. Installed by the level that owns the description
// dialog (installRequirementModel with RequirementModelKind::NrcDairy2001).
#include <functional>
#include <optional>

#include "common/requirement_models.h"
#include "common/requirement_row.h"
#include "models/nrc2001/model.h"

namespace vexa::nrc2001 {

// Runs the model on `in` and builds its requirement rows and description lines, with LDDEG
// and the tag "NRC_DC_01" only when there are rows. A refused input, a run stopped on a
// non-finite number, or an intake or a limit below 0 gives no rows, LDDEG false and a `note`
// naming the cause.
RequirementResult estimateRequirements(const Nrc2001Input& in);

// The model run for the hook: `describe` shows the description dialog and returns the entered
// animal, or nothing when the user cancelled (then LDDEG stays false and there is no note).
// Mode 1 builds the rows; any other mode builds none.
RequirementModelRun requirementModelRun(std::function<std::optional<Nrc2001Input>()> describe);

}  // namespace vexa::nrc2001
