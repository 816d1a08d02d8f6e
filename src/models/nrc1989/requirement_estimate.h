#pragma once
// The NRC-1989 dairy requirement estimate as a requirement model: an animal description in,
// what the nutrient window takes over (mode 1) or the report file (mode 2) out. Installed by the
// level that owns the type and input dialogs (installRequirementModel with
// RequirementModelKind::NrcDairy1989).
#include <functional>
#include <optional>

#include "common/requirement_models.h"
#include "common/requirement_row.h"
#include "models/nrc1989/model.h"

namespace vexa::nrc1989 {

// Runs the model on `in`. Mode 1: the rows and description lines of the animal kind with decimalsChanged
// and the tag "NRC_DC_89", and the active problem remembers the animal type (nrc89AnimalType).
// Mode 2: the report is written as FENQ_SBIH.TXT into the Temp_Data folder (reportFile; no
// rows). Any other mode does nothing. A refused input or a stopped run gives only a `note`
// naming the cause, and changes nothing.
RequirementResult estimateRequirements(const Nrc1989Input& in, int mode);

// The model run for the hook: `describe` shows the type and input dialogs for the mode and
// returns the entered animal, or nothing when the user cancelled (then there is no note).
RequirementModelRun makeRequirementModelRun(std::function<std::optional<Nrc1989Input>(int mode)> describe);

}  // namespace vexa::nrc1989
