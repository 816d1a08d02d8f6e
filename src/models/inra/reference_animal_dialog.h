#pragma once
// ReferenceAnimalDialog as plain state: the fourteen reference animals of the growing and fattening
// model under their two headings, the first checked when it opens; OK gives the checked
// animal's number and text, Cancel gives 0.
#include <array>
#include <string>

#include "dialogs/modal_logic.h"
#include "models/inra/reference_animals.h"

namespace vexa::inra {

struct ReferenceAnimalButton {
  int referenceAnimalType;         // the reference animal's number
  const char* name;  // the radio button's control name
  const char* text;  // its caption, which OK hands on as referenceAnimalCaption
};
// In the order of their numbers: 1 to 9 under "Beef Cattle (UFV system)", 10 to 14 under
// "Growing Cattle (UFL system)".
const std::array<ReferenceAnimalButton, kReferenceAnimals>& referenceAnimalButtons();

class ReferenceAnimalSelection : public dialogs::ModalLogic {
 public:
  ReferenceAnimalSelection() : ModalLogic("INRA_TS_FORM") {}
  // The checked reference animal (finishSetup checks the first).
  int checked = 1;
  // OK: referenceAnimalType and referenceAnimalCaption of the checked animal; result 1. Cancel: result 0, referenceAnimalType stays 0.
  int okClicked();
  int cancelClicked() { return 0; }
  int referenceAnimalType = 0;
  std::string referenceAnimalCaption;
};

}  // namespace vexa::inra
