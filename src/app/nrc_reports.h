#pragma once
// The NRC report commands of the main window: Report > Nutrient Requirements > NRC-Estimates
// (estimateNrcRequirements) and the navigation item NRC-NRQ Estimates (NRC_NUT_REQ_REP, which closes every
// child window first). Both show the NRC model choice (NrcModelChoiceDialog); the chosen model runs in
// report mode and the report it wrote is shown in the chosen viewer.
//
// An NRC model plugs in by installing its RequirementModelRun for its kind
// (installRequirementModel, common/requirement_models.h). In mode 2 the run shows its own
// dialogs, computes, writes its text with reports::writeRequirementReport("FENQ_SBIH.TXT", text)
// and returns that result (reportFile set), or a result with a note and no file when it refused
// the input (the note is shown) or was cancelled (nothing is shown). A kind nobody installed
// says "This command is not available in this version.".
#include "reports/current_report.h"

namespace vexa::app {

// The choice, the run in mode 2 and the report shown. No choice (Cancel, or OK with no box
// checked) does nothing.
void runNrcRequirementReport(const reports::ViewerActions& viewers);

}  // namespace vexa::app
