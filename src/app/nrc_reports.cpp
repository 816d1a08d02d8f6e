/*
 * Forwards the NRC report command to the entry layer: model choice first, then the report run.
 */
#include "app/nrc_reports.h"

#include "entry/nutrient_estimates.h"

namespace vexa::app {

void runNrcRequirementReport(const reports::ViewerActions& viewers) {
  if (const std::optional<RequirementModelKind> kind = entry::chooseNrcModel())
    entry::runRequirementReport(*kind, viewers);
}

}  // namespace vexa::app
