/*
 * Holds the state of the growing and fattening description dialog. It has three bounded edits
 * (age, weight and gain) plus the reference animal's text. OK requires all three edits and copies
 * their trimmed text. growFinishInput then pairs these fields with the chosen reference animal
 * number and converts the text to numbers.
 */
#include "models/inra/grow_finish_dialog.h"

#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::inra {

GrowFinishDescription::GrowFinishDescription(std::string referenceAnimal)
    : ModalLogic("GF_ANIDESC_DLG"),
      referenceAnimalEdit(std::move(referenceAnimal)),
      edits({{"ageEdit", "Age (month)", 2, 1, 60},
             {"weightEdit", "Weight (kg)", 2, 50, 1000},
             {"weightGainEdit", "Weight gain (kg/day)", 2, 0.1, 2.5}},
            true) {
  // The age edit takes the initial focus.
  edits.focus = "ageEdit";
}

bool GrowFinishDescription::okClicked() {
  if (!edits.check({"ageEdit", "weightEdit", "weightGainEdit"})) return false;
  ageMonths = edits.trimmed("ageEdit");
  liveWeight = edits.trimmed("weightEdit");
  dailyGain = edits.trimmed("weightGainEdit");
  // The reference animal text is trimmed before the report prints it.
  referenceAnimalText = rt::AllTrim(referenceAnimalEdit);
  return true;
}

GrowFinishInput growFinishInput(int referenceAnimal, const GrowFinishDescription& d) {
  GrowFinishInput in;
  in.referenceAnimalType = referenceAnimal;
  in.ageMonths = static_cast<float>(rt::Val(d.ageMonths));
  in.liveWeight = static_cast<float>(rt::Val(d.liveWeight));
  in.dailyGain = static_cast<float>(rt::Val(d.dailyGain));
  in.referenceAnimalText = d.referenceAnimalText;
  return in;
}

}  // namespace vexa::inra
