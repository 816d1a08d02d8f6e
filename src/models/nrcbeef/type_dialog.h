#pragma once
// BeefAnimalTypeChooser, "Animal Type Selection", the first dialog of a beef estimate, as plain state:
// one of five animal types, the type of the last beef estimate preselected. Its window is
// models/nrcbeef/ui/type_window.h. `typeNumberOfCaption` turns a type caption back into its number.
#include <array>
#include <string>
#include <string_view>

#include "dialogs/modal_logic.h"

namespace vexa::nrcbeef {

// The caption of the chosen type after OK; empty while the dialog is open and after Cancel.
// The tab dialog takes it as its caption and its pages test it.
std::string& nrcbcAnimalType();

struct BeefType {
  const char* caption;
  const char* button;
};
// Types 1 to 5, in order.
inline constexpr std::array<BeefType, 5> kBeefTypes = {{{"Young/Fattening", "youngFatteningRadio"},
                                                        {"Milking Cow", "lactatingCowRadio"},
                                                        {"Dry Cow", "dryCowRadio"},
                                                        {"Breeding Heifer", "breedingHeiferRadio"},
                                                        {"Breeding Bull", "breedingBullRadio"}}};

// The type number of a caption (blanks around it ignored); 0 for any other text.
int typeNumberOfCaption(std::string_view caption);

class BeefTypeDialog : public dialogs::ModalLogic {
 public:
  static constexpr const char* kCaption = "Animal Type Selection";

  // finishSetup: nrcbcAnimalType empties; nrcBeefAnimalType 1 to 5 of the active problem is selected,
  // otherwise "Young/Fattening".
  BeefTypeDialog();

  int selected = 1;  // the selected radio button, 1 to 5
  // A click on a radio button by control name.
  void buttonClicked(std::string_view name);
  // OK: animalType and nrcbcAnimalType from the selection; result 1.
  int okClicked();
  // Cancel: animalType 0, nrcbcAnimalType stays empty; result 0.
  int cancelClicked();

  int animalType = 0;
};

}  // namespace vexa::nrcbeef
