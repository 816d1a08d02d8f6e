/*
 * Keeps a list of forget callbacks and copies a dialog's last inputs into a new opening. Each
 * recallInputs overload copies the choice fields of its dialog kind, and, for a kind with edits,
 * their texts through recallEdits. registerKeptDescription appends a callback.
 * forgetKeptDescriptions calls every callback in the order it was registered, so a callback
 * registered twice runs twice.
 */
#include "models/inra/kept_descriptions.h"

#include <vector>

#include "models/inra/beef_cow_dialog.h"
#include "models/inra/cull_cow_dialog.h"
#include "models/inra/dairy_cow_dialog.h"
#include "models/inra/dairy_goat_dialog.h"
#include "models/inra/ewe_dialog.h"
#include "models/inra/grow_finish_dialog.h"
#include "models/inra/lamb_dialog.h"
#include "models/inra/reference_animal_dialog.h"
#include "models/inra/young_goat_dialog.h"

namespace vexa::inra {

namespace {

std::vector<void (*)()>& forgetters() {
  // The function-local static is built on the first call, so the list exists whenever
  // registerKeptDescription is first called.
  static std::vector<void (*)()> list;
  return list;
}

// The edits' texts; the field a refused OK stopped at belonged to that opening.
void recallEdits(DescriptionEdits& edits, const DescriptionEdits& last) {
  edits = last;
  // The remembered focus is cleared, so a new opening does not jump to the field where an earlier
  // refused OK stopped.
  edits.focus.clear();
}

}  // namespace

void registerKeptDescription(void (*forget)()) { forgetters().push_back(forget); }

void forgetKeptDescriptions() {
  for (void (*forget)() : forgetters()) forget();
}

void recallInputs(BeefCowDescription& dialog, const BeefCowDescription& last) {
  dialog.breed = last.breed;
  dialog.parity = last.parity;
  dialog.activity = last.activity;
  recallEdits(dialog.edits, last.edits);
  // The calf birth date is not among the edits, so it is copied on its own.
  dialog.calfBirthDateEdit = last.calfBirthDateEdit;
}

void recallInputs(CullCowDescription& dialog, const CullCowDescription& last) {
  dialog.type = last.type;
  dialog.weight = last.weight;
  dialog.gain = last.gain;
  dialog.score = last.score;
  dialog.age = last.age;
  // The cull cow has no edits: only its six choice fields are copied.
  dialog.size = last.size;
}

void recallInputs(DairyCowDescription& dialog, const DairyCowDescription& last) {
  dialog.lactating = last.lactating;
  dialog.parity = last.parity;
  dialog.activity = last.activity;
  recallEdits(dialog.edits, last.edits);
}

void recallInputs(DairyGoatDescription& dialog, const DairyGoatDescription& last) {
  dialog.grazing = last.grazing;
  dialog.lastGrazingStatus = last.lastGrazingStatus;
  dialog.breed = last.breed;
  dialog.kids = last.kids;
  dialog.pregnancies = last.pregnancies;
  recallEdits(dialog.edits, last.edits);
}

void recallInputs(EweDescription& dialog, const EweDescription& last) {
  dialog.grazing = last.grazing;
  dialog.weaned = last.weaned;
  recallEdits(dialog.edits, last.edits);
}

void recallInputs(GrowFinishDescription& dialog, const GrowFinishDescription& last) {
  // Only the edits are recalled. The reference-animal field keeps what the constructor set, and
  // the fields OK exports are not copied.
  recallEdits(dialog.edits, last.edits);
}

void recallInputs(LambDescription& dialog, const LambDescription& last) {
  dialog.weight = last.weight;
  dialog.gain = last.gain;
}

void recallInputs(ReferenceAnimalSelection& dialog, const ReferenceAnimalSelection& last) {
  // Only the checked choice is recalled; the caption and type are left as they are.
  dialog.checked = last.checked;
}

void recallInputs(YoungGoatDescription& dialog, const YoungGoatDescription& last) {
  dialog.gender = last.gender;
  dialog.breed = last.breed;
  recallEdits(dialog.edits, last.edits);
}

}  // namespace vexa::inra
