/*
 * Holds the NRC model choice as three flags with exactly one set; box clicks move the flag, and OK
 * turns its index into a model number from 1.
 */
#include "dialogs/nrc_model_choice.h"

namespace vexa::dialogs {

NrcModelChoice::NrcModelChoice() : ModalLogic("NRC_REPORT_DLG") {}

bool NrcModelChoice::isChecked(int box) const {
  return box >= 1 && box <= 3 && checked_[static_cast<std::size_t>(box - 1)];
}

void NrcModelChoice::buttonClicked(std::string_view control) {
  for (std::size_t i = 0; i < kNrcModelBoxes.size(); ++i) {
    if (control != kNrcModelBoxes[i].name) continue;
    // Sets box i and clears the rest in one pass, so a click on the checked box changes nothing.
    for (std::size_t box = 0; box < checked_.size(); ++box) checked_[box] = box == i;
    return;
  }
}

int NrcModelChoice::okClicked() {
  for (std::size_t i = 0; i < checked_.size(); ++i) {
    if (checked_[i]) {
      type_ = static_cast<int>(i) + 1;
      break;
    }
  }
  return 1;
}

int NrcModelChoice::cancelClicked() {
  type_ = 0;
  return 0;
}

}  // namespace vexa::dialogs
