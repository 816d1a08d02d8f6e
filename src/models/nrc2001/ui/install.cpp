/*
 * Registers the Qt window that shows the "NRDCATLE2001" dialog state, and installs the NRC-2001
 * run, built around describeAnimal, as the requirement model of its kind.
 */
#include "models/nrc2001/ui/install.h"

#include "common/requirement_models.h"
#include "models/nrc2001/requirement_estimate.h"
#include "models/nrc2001/ui/nrc2001_animal_window.h"
#include "platform/gui/qt_prompter.h"

namespace vexa::nrc2001 {

void installRequirementEstimate() {
  dialogs::setPresenter("NRDCATLE2001", [](ModalDialog& d) -> int {
    // A dialog of any other type is answered with 0, the Cancel result, and no window is shown.
    auto* state = dynamic_cast<AnimalDialog*>(&d);
    if (!state) return 0;
    Nrc2001AnimalWindow window(gui::ownerWindow(), *state);
    return window.execModal();
  });
  installRequirementModel(RequirementModelKind::NrcDairy2001, makeRequirementModelRun(describeAnimal));
}

}  // namespace vexa::nrc2001
