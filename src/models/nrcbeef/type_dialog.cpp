/*
 * Implements the animal type chooser: a caption string that lasts for the whole program run and is
 * shared with the tab dialog, a reverse lookup from caption to type number, and the dialog state.
 * Construction clears the shared caption and preselects the active problem's last beef type. Radio
 * clicks only move `selected`. OK or Cancel then writes both `animalType` and the shared caption
 * from it.
 */
#include "models/nrcbeef/type_dialog.h"

#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::nrcbeef {

// The caption lives in a function-local static, so it persists across dialogs; each BeefTypeDialog
// construction clears it again.
std::string& nrcbcAnimalType() {
  static std::string caption;
  return caption;
}

// Type numbers are kBeefTypes positions plus 1: "  Dry Cow " trims to "Dry Cow", the third entry,
// giving 3.
int typeNumberOfCaption(std::string_view caption) {
  const std::string trimmed = rt::AllTrim(std::string(caption));
  for (std::size_t i = 0; i < kBeefTypes.size(); ++i)
    if (trimmed == kBeefTypes[i].caption) return static_cast<int>(i) + 1;
  return 0;
}

BeefTypeDialog::BeefTypeDialog() : ModalLogic("BC_ANIMALTYPE_SELECT") {
  nrcbcAnimalType().clear();
  const int last = problem::activeProblem().nrcBeefAnimalType;
  // A stored type outside 1 to 5 (0, for instance) falls back to 1, "Young/Fattening".
  selected = last >= 1 && last <= static_cast<int>(kBeefTypes.size()) ? last : 1;
}

// A name that matches no radio button leaves `selected` unchanged.
void BeefTypeDialog::buttonClicked(std::string_view name) {
  for (std::size_t i = 0; i < kBeefTypes.size(); ++i)
    if (name == kBeefTypes[i].button) selected = static_cast<int>(i) + 1;
}

int BeefTypeDialog::okClicked() {
  animalType = selected;
  // Indexes kBeefTypes with selected - 1, relying on selected staying 1 to 5 as the constructor
  // and buttonClicked leave it.
  nrcbcAnimalType() = kBeefTypes[static_cast<std::size_t>(selected - 1)].caption;
  return 1;
}

int BeefTypeDialog::cancelClicked() {
  animalType = 0;
  nrcbcAnimalType().clear();
  return 0;
}

}  // namespace vexa::nrcbeef
