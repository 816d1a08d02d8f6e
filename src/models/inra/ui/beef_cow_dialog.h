#pragma once
// BeefCowDialog, "Beef Cow": breed, weight, gain, condition, milk, parity, activity, and the
// pregnancy and the calf's birth, over BeefCowDescription.
#include "models/inra/beef_cow_dialog.h"
#include "models/inra/ui/description_dialog.h"

namespace vexa::inra {

class BeefCowDialog : public DescriptionDialog {
  Q_OBJECT

 public:
  BeefCowDialog(QWidget* owner, BeefCowDescription& state);
  void okClicked();
  void cancelClicked();

 private:
  BeefCowDescription& state_;
};

}  // namespace vexa::inra
