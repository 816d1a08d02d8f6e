/*
 * Connects the beef estimate to the application. Each of its three dialog names gets a presenter
 * that pairs a Qt window with the state class it shows. describeBeef is registered as the run of
 * the NRC-2000 beef requirement model.
 */
#include "models/nrcbeef/ui/install.h"

#include "common/requirement_models.h"
#include "dialogs/ui/install.h"
#include "models/nrcbeef/requirement_estimate.h"
#include "models/nrcbeef/tab_dialog.h"
#include "models/nrcbeef/ui/tab_window.h"
#include "models/nrcbeef/ui/type_window.h"

namespace vexa::nrcbeef {

void installNrcBeefModel() {
  using dialogs::setPresenter;
  using dialogs::windowOver;
  // The keys are the names the state classes pass to ModalLogic ("BC_ANIMALTYPE_SELECT" in
  // BeefTypeDialog, "LW_ESTIMATE_DWIN" in LiveWeightDialog), which is how a runModal on that state
  // finds its window.
  setPresenter("BC_ANIMALTYPE_SELECT", windowOver<BeefAnimalTypeChooser, BeefTypeDialog>());
  setPresenter("BC_GROWFINISH_TAB", windowOver<BeefDescriptionWindow, BeefTabDialog>());
  setPresenter("LW_ESTIMATE_DWIN", windowOver<LiveWeightEstimateWindow, LiveWeightDialog>());
  installRequirementModel(RequirementModelKind::NrcBeef2000, makeRequirementModelRun(&describeBeef));
}

}  // namespace vexa::nrcbeef
