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

// Runs the model on `in` and builds its requirement rows and description lines, with decimalsChanged
// and the tag "NRC_DC_01" only when there are rows. A refused input, a run stopped on a
// non-finite number, or an intake or a limit below 0 gives no rows, decimalsChanged false and a `note`
// naming the cause.
RequirementResult estimateRequirements(const Nrc2001Input& in);

// The animal as the model takes it. The description dialog hands over the milk protein as the
// user entered it; entered as crude protein (TRUEPROTEIN not set) it becomes true protein,
// crude x 0.93, since the model's milk energy and lactation protein read true protein.
Nrc2001Input modelInput(const Nrc2001Input& described);

// The requirement report's file in the data root's Temp_Data folder.
inline constexpr const char* kReportFile = "FENQ_SBIH.TXT";

// Report mode: runs the model on the described animal and writes its requirement report
// (requirement_report.h) to Temp_Data/FENQ_SBIH.TXT. The result names the file written, or
// none: with a note when the model refused the input, without one when the write failed (the
// user has been told). No rows, no tag.
RequirementResult writeRequirementReport(const Nrc2001Input& described);

// The model run for the hook: `describe` shows the description dialog and returns the animal
// as described, or nothing when the user cancelled (then decimalsChanged stays false and there is no
// note). Mode 1 builds the rows, mode 2 writes the report; any other mode does neither.
RequirementModelRun makeRequirementModelRun(std::function<std::optional<Nrc2001Input>()> describe);

}  // namespace vexa::nrc2001
