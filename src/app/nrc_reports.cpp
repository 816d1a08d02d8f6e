#include "app/nrc_reports.h"

#include "common/command_router.h"
#include "common/requirement_models.h"
#include "entry/nutrient_estimates.h"

namespace vexa::app {

void runNrcRequirementReport(const reports::ViewerActions& viewers) {
  const std::optional<RequirementModelKind> kind = entry::chooseNrcModel();
  if (!kind) return;
  const RequirementModelRun* model = requirementModel(*kind);
  if (model == nullptr || !*model) {
    showNotAvailable();
    return;
  }
  reports::showRequirementReport((*model)(2), viewers);
}

}  // namespace vexa::app
