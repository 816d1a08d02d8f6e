#pragma once
// The windows of the requirement-model choosers (dialogs/requirement_choices.h): the INRA
// animal-type selection InraAnimalTypeDialog (six kinds in a framed group, "&Ok" and
// "&Cancel", the cow icon), and the two-button choosers without caption (DAIRY_OR_GFINS_DLG,
// LACTATING_GROW_DLG).
#include <vector>

#include "dialogs/requirement_choices.h"
#include "platform/gui/dialog.h"

class QRadioButton;

namespace vexa::dialogs {

class InraAnimalTypeDialog : public gui::Dialog {
  Q_OBJECT

 public:
  InraAnimalTypeDialog(QWidget* owner, InraTypeChoice& state);
  void okClicked();
  void cancelClicked();

 private:
  InraTypeChoice& state_;
  std::vector<QRadioButton*> kinds_;  // in animalKind order
};

class TwoButtonChoiceDialog : public gui::Dialog {
  Q_OBJECT

 public:
  TwoButtonChoiceDialog(QWidget* owner, TwoButtonChoice& state);

 private:
  TwoButtonChoice& state_;
};

// Installs the windows of the three choosers.
void installRequirementChoiceDialogs();

}  // namespace vexa::dialogs
