#pragma once
// GrowFinishDialog, "Growing/Fattening": age, live weight and daily gain of the growing or
// fattening animal, over GrowFinishDescription.
#include "models/inra/grow_finish_dialog.h"
#include "models/inra/ui/description_dialog.h"

namespace vexa::inra {

class GrowFinishDialog : public DescriptionDialog {
  Q_OBJECT

 public:
  GrowFinishDialog(QWidget* owner, GrowFinishDescription& state);
  void okClicked();
  void cancelClicked();

 private:
  GrowFinishDescription& state_;
};

}  // namespace vexa::inra
