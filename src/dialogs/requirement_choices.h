#pragma once
// The choosers the nutrient windows show before a requirement model runs (the NRC model
// choice NrcModelChoiceDialog is nrc_model_choice.h):
//   InraAnimalTypeDialog  "Animal Type Selection": six animal kinds (animalKind 1 to 6; result 0
//                         after Cancel)
//   DAIRY_OR_GFINS_DLG    two buttons for sheep: "Lactating / Suckling" 1, "Growing / Fattening" 2
//   LACTATING_GROW_DLG       two buttons for goats: "Lactating/Pregnant" 1, "Growing/Breeding" 2
// Plain state classes shown through prompter().runModal; their windows are in dialogs/ui/.
#include <string>
#include <utility>
#include <vector>

#include "dialogs/modal_logic.h"

namespace vexa::dialogs {

// A list of exclusive choices with Ok and Cancel; the first is checked when it opens.
class OptionChoice : public ModalLogic {
 public:
  OptionChoice(std::string name, std::string caption, std::vector<std::string> options);
  const std::string& caption() const { return caption_; }
  const std::vector<std::string>& options() const { return options_; }
  // The checked choice, from 1.
  int checked = 1;
  // Ok: the choice is the checked one; result 1. Cancel: the choice is 0; result 0.
  int okClicked();
  int cancelClicked();
  int choice() const { return choice_; }

 private:
  std::string caption_;
  std::vector<std::string> options_;
  int choice_ = 0;
};

class InraTypeChoice : public OptionChoice {
 public:
  InraTypeChoice();
  int animalKind() const { return choice(); }
};

// Two full-width buttons without caption; either ends the dialog with its number as the
// choice; closed another way the choice stays 0.
class TwoButtonChoice : public ModalLogic {
 public:
  TwoButtonChoice(std::string name, std::string first, std::string second);
  const std::string& first() const { return first_; }
  const std::string& second() const { return second_; }
  // The buttons' control names and tooltips (none when empty), and the size in dialog units.
  std::string firstName = "firstChoiceButton", secondName = "secondChoiceButton";
  std::string firstTip, secondTip;
  int width = 176, firstHeight = 12, secondHeight = 13;
  // A button: 1 or 2; the result is 1.
  int press(int button);
  int choice() const { return choice_; }

 private:
  std::string first_, second_;
  int choice_ = 0;
};

class SheepKindChoice : public TwoButtonChoice {  // DAIRY_OR_GFINS_DLG
 public:
  SheepKindChoice();
  int sheepKind() const { return choice(); }
};

class GoatKindChoice : public TwoButtonChoice {  // LACTATING_GROW_DLG
 public:
  GoatKindChoice();
  int goatKind() const { return choice(); }
};

}  // namespace vexa::dialogs
