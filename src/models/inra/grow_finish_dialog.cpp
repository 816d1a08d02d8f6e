#include "models/inra/grow_finish_dialog.h"

#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::inra {

GrowFinishDescription::GrowFinishDescription(std::string referenceAnimal)
    : ModalLogic("GF_ANIDESC_DLG"),
      SLE_RANIMAL(std::move(referenceAnimal)),
      edits({{"SLE_AAGE", "Age (month)", 2, 1, 60},
             {"weightEdit", "Weight (kg)", 2, 50, 1000},
             {"SLE_ADG", "Weight gain (kg/day)", 2, 0.1, 2.5}},
            true) {
  edits.focus = "SLE_AAGE";
}

bool GrowFinishDescription::okButton() {
  if (!edits.check({"SLE_AAGE", "weightEdit", "SLE_ADG"})) return false;
  SAGE = edits.trimmed("SLE_AAGE");
  liveWeight = edits.trimmed("weightEdit");
  gainInput = edits.trimmed("SLE_ADG");
  SRANIMAL = rt::AllTrim(SLE_RANIMAL);
  return true;
}

GrowFinishInput growFinishInput(int referenceAnimal, const GrowFinishDescription& d) {
  GrowFinishInput in;
  in.ITYPE = referenceAnimal;
  in.SAGE = static_cast<float>(rt::Val(d.SAGE));
  in.liveWeight = static_cast<float>(rt::Val(d.liveWeight));
  in.gainInput = static_cast<float>(rt::Val(d.gainInput));
  in.SRANIMAL = d.SRANIMAL;
  return in;
}

}  // namespace vexa::inra
