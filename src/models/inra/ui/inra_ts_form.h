#pragma once
// INRA_TS_FORM, "Selecting Fattening/Growing Cattle Type": the fourteen reference animals as
// one exclusive group of radio buttons under their two headings, over ReferenceAnimalSelection.
#include "models/inra/reference_animal_dialog.h"
#include "platform/gui/dialog.h"

namespace vexa::inra {

class INRA_TS_FORM : public gui::Dialog {
  Q_OBJECT

 public:
  INRA_TS_FORM(QWidget* owner, ReferenceAnimalSelection& state);
  void okButton();
  void cancelButton();

 private:
  ReferenceAnimalSelection& state_;
};

}  // namespace vexa::inra
