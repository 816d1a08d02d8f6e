#pragma once
// BeefAnimalTypeChooser, "Animal Type Selection": the picture BEEFCOW, the five animal types and OK and
// Cancel. It shows a BeefTypeDialog (models/nrcbeef/type_dialog.h) and hands it the clicks.
#include "models/nrcbeef/type_dialog.h"
#include "platform/gui/dialog.h"

namespace vexa::nrcbeef {

class BeefAnimalTypeChooser : public gui::Dialog {
  Q_OBJECT

 public:
  BeefAnimalTypeChooser(QWidget* owner, BeefTypeDialog& state);
  void okClicked();
  void cancelClicked();

 private:
  void showState();
  BeefTypeDialog& state_;
};

}  // namespace vexa::nrcbeef
