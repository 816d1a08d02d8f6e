#pragma once
// ReferenceAnimalDialog, "Selecting Fattening/Growing Cattle Type": the fourteen reference animals as
// one exclusive group of radio buttons under their two headings, over ReferenceAnimalSelection.
#include "models/inra/reference_animal_dialog.h"
#include "platform/gui/dialog.h"

namespace vexa::inra {

class ReferenceAnimalDialog : public gui::Dialog {
  Q_OBJECT

 public:
  ReferenceAnimalDialog(QWidget* owner, ReferenceAnimalSelection& state);
  void okClicked();
  void cancelClicked();

 private:
  ReferenceAnimalSelection& state_;
};

}  // namespace vexa::inra
