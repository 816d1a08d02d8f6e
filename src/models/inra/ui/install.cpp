/*
 * Registers the INRA models with the rest of the program in two groups, cattle and sheep/goat.
 * Each group maps dialog template names to windows built over a description state, then installs
 * requirement-model runners keyed by RequirementModelKind, and ends with
 * installConcentrateFillRounds. Sheep and goat runners get their input through describeWith, which
 * opens a description dialog and yields nothing when it is cancelled.
 */
#include "models/inra/ui/install.h"

#include <functional>
#include <optional>

#include "common/requirement_models.h"
#include "platform/prompt/prompter.h"
#include "dialogs/ui/install.h"
#include "models/inra/concentrate_fill.h"
#include "models/inra/inra_runs.h"
#include "models/inra/kept_descriptions.h"
#include "models/inra/small_ruminant_runs.h"
#include "models/inra/ui/beef_cow_dialog.h"
#include "models/inra/ui/cull_cow_dialog.h"
#include "models/inra/ui/dairy_goat_dialog.h"
#include "models/inra/ui/grow_finish_dialog.h"
#include "models/inra/ui/young_goat_dialog.h"
#include "models/inra/ui/reference_animal_dialog.h"
#include "models/inra/ui/lamb_dialog.h"
#include "models/inra/ui/ewe_dialog.h"
#include "models/inra/ui/dairy_cow_dialog.h"

namespace vexa::inra {

void installInraCattleModels() {
  using dialogs::setPresenter;
  using dialogs::windowOver;
  // Each presenter key is the template name the dialog builds with, as INRA_TS_FORM in
  // reference_animal_dialog.cpp, so key and the dialog's kTemplate must agree.
  setPresenter("INRA_TS_FORM", windowOver<ReferenceAnimalDialog, ReferenceAnimalSelection>());
  setPresenter("GF_ANIDESC_DLG", windowOver<GrowFinishDialog, GrowFinishDescription>());
  setPresenter("BEEF_COW_WIND", windowOver<BeefCowDialog, BeefCowDescription>());
  // The dairy cow's dialog stands without an owner.
  setPresenter("LACTATING_COW_DLG", windowOver<DairyCowDialog, DairyCowDescription>(true));
  setPresenter("CULL_COW_FORM", windowOver<CullCowDialog, CullCowDescription>());
  // The cattle runners go in as plain function pointers; they are not wrapped with describeWith
  // here.
  installRequirementModel(RequirementModelKind::InraDairyCow, &runInraDairyCow);
  installRequirementModel(RequirementModelKind::InraBeefCow, &runInraBeefCow);
  installRequirementModel(RequirementModelKind::InraGrowFinish, &runInraGrowFinish);
  installRequirementModel(RequirementModelKind::InraCullCow, &runInraCullCow);
  installConcentrateFillRounds();
}

namespace {

// Shows the description dialog of state S, opened on the animal described last; its input, or
// nothing after Cancel.
template <class S, class Input>
std::function<std::optional<Input>()> describeWith(Input (*inputOf)(const S&)) {
  return [inputOf]() -> std::optional<Input> {
    S dialog;
    // describeKept returning 0 is taken as Cancel; any other value means the state holds an
    // accepted description for inputOf to convert.
    if (describeKept(dialog) == 0) return std::nullopt;
    return inputOf(dialog);
  };
}

}  // namespace

void installSheepGoatModels() {
  using dialogs::setPresenter;
  using dialogs::windowOver;
  setPresenter("SEWE_SD_DLG", windowOver<EweDialog, EweDescription>());
  setPresenter("LAMB_GFINISH_DLG", windowOver<LambDialog, LambDescription>());
  setPresenter("DAIRY_GOAT_DWIND", windowOver<DairyGoatDialog, DairyGoatDescription>());
  setPresenter("GROW_YGOAT_WIND", windowOver<YoungGoatDialog, YoungGoatDescription>());
  // Each runner receives a callable that builds a fresh state on every call, so each run asks for
  // its description again.
  installRequirementModel(RequirementModelKind::InraDairyEwe, makeEweModelRun(describeWith(&eweInput)));
  installRequirementModel(RequirementModelKind::InraLamb, makeLambModelRun(describeWith(&lambInput)));
  installRequirementModel(RequirementModelKind::InraDairyGoat, makeDairyGoatModelRun(describeWith(&dairyGoatInput)));
  installRequirementModel(RequirementModelKind::InraGoatGrowth, makeYoungGoatModelRun(describeWith(&youngGoatInput)));
  installConcentrateFillRounds();
}

}  // namespace vexa::inra
