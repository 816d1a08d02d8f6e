/*
 * Registers the four dialog presenters, each pairing a window class with its state class under the
 * object name that window sets. It then installs the estimate for NrcDairy1989, with
 * describeAnimal supplying the entered animal for each mode.
 */
#include "models/nrc1989/ui/install.h"

#include "common/requirement_models.h"
#include "dialogs/ui/install.h"
#include "models/nrc1989/input_dialogs.h"
#include "models/nrc1989/requirement_estimate.h"
#include "models/nrc1989/ui/windows.h"

namespace vexa::nrc1989 {

void installNrc1989Model() {
  using dialogs::setPresenter;
  using dialogs::windowOver;
  setPresenter("CATTLETYPESELECTW", windowOver<TypeChooserWindow, CattleTypeDialog>());
  setPresenter("GROWCATLEDW", windowOver<GrowingCattleWindow, GrowingCattleDialog>());
  setPresenter("LACTCATLEDW", windowOver<CowWindow, CowDialog>());
  setPresenter("ADULTBULLDW", windowOver<AdultBullWindow, BullDialog>());
  installRequirementModel(RequirementModelKind::NrcDairy1989, makeRequirementModelRun(&describeAnimal));
}

}  // namespace vexa::nrc1989
