#pragma once
// GrowFinishDialog as plain state: the reference animal chosen before (read-only), age, live
// weight and daily gain. The numeric edits keep digits, points and a minus as typed and read
// with two decimals once left; OK stops at the first empty edit (the focus goes there, no
// message) and refuses a value outside the edit's range, naming the field and its range.
#include <string>

#include "dialogs/modal_logic.h"
#include "models/inra/description_edits.h"
#include "models/inra/grow_finish.h"

namespace vexa::inra {

class GrowFinishDescription : public dialogs::ModalLogic {
 public:
  // `referenceAnimal`: the text of the reference-animal selection.
  explicit GrowFinishDescription(std::string referenceAnimal);

  std::string referenceAnimalEdit;  // the reference-animal field
  DescriptionEdits edits;   // ageEdit, weightEdit, weightGainEdit

  // OK: true when the dialog closes with result 1 and the exported fields filled.
  bool okClicked();
  int cancelClicked() { return 0; }

  // Exported by OK.
  std::string ageMonths, liveWeight, dailyGain, referenceAnimalText;
};

// The model's input from the two dialogs' answers.
GrowFinishInput growFinishInput(int referenceAnimal, const GrowFinishDescription& d);

}  // namespace vexa::inra
