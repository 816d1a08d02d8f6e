#include "models/inra/ui/install.h"

#include "common/requirement_models.h"
#include "dialogs/ui/install.h"
#include "models/inra/inra_runs.h"
#include "models/inra/ui/beef_cow_wind.h"
#include "models/inra/ui/cull_cow_form.h"
#include "models/inra/ui/gf_anidesc_dlg.h"
#include "models/inra/ui/inra_ts_form.h"
#include "models/inra/ui/sveren_inek_dlg.h"

namespace vexa::inra {

void installInraCattleModels() {
  using dialogs::setPresenter;
  using dialogs::windowOver;
  setPresenter("INRA_TS_FORM", windowOver<INRA_TS_FORM, ReferenceAnimalSelection>());
  setPresenter("GF_ANIDESC_DLG", windowOver<GF_ANIDESC_DLG, GrowFinishDescription>());
  setPresenter("BEEF_COW_WIND", windowOver<BEEF_COW_WIND, BeefCowDescription>());
  // The dairy cow's dialog stands without an owner.
  setPresenter("SVEREN_INEK_DLG", windowOver<SVEREN_INEK_DLG, DairyCowDescription>(true));
  setPresenter("CULL_COW_FORM", windowOver<CULL_COW_FORM, CullCowDescription>());
  installRequirementModel(RequirementModelKind::InraDairyCow, &runInraDairyCow);
  installRequirementModel(RequirementModelKind::InraBeefCow, &runInraBeefCow);
  installRequirementModel(RequirementModelKind::InraGrowFinish, &runInraGrowFinish);
  installRequirementModel(RequirementModelKind::InraCullCow, &runInraCullCow);
}

}  // namespace vexa::inra
