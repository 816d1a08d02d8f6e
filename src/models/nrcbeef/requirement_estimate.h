#pragma once
// The NRC-2000 beef requirement estimate as a requirement model: the pages of the description
// dialog in, what the nutrient window takes over (mode 1) or the report file (mode 2) out.
// Installed by the level that owns the type and tab dialogs (installRequirementModel with
// RequirementModelKind::NrcBeef2000).
#include <functional>
#include <optional>

#include "common/requirement_models.h"
#include "common/requirement_row.h"
#include "models/nrcbeef/model.h"

namespace vexa::nrcbeef {

// Runs the model on the pages. Mode 1: the rows and description lines of the animal type with
// decimalsChanged, the tag "NRC_BC_01" and NE, and the active problem remembers the animal type
// (nrcBeefAnimalType). Mode 2: the report is written as FENQ_SBIH.TXT into the Temp_Data folder
// (reportFile; no rows). Any other mode does nothing. A refused input or a stopped run gives
// only a `note` naming the cause, and changes nothing; so does, in mode 1, an animal whose
// energy needs no diet up to 4 Mcal ME/kg DM covers within its DMI (the report says so).
RequirementResult estimateRequirements(const BeefPageValues& pages, int mode);

// The model run for the hook: `describe` shows the type and tab dialogs and returns what their
// pages hold after OK, or nothing when the user cancelled (then there is no note).
RequirementModelRun makeRequirementModelRun(std::function<std::optional<BeefPageValues>(int mode)> describe);

}  // namespace vexa::nrcbeef
