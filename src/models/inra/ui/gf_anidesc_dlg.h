#pragma once
// GF_ANIDESC_DLG, "Growing/Fattening": age, live weight and daily gain of the growing or
// fattening animal, over GrowFinishDescription.
#include "models/inra/grow_finish_dialog.h"
#include "models/inra/ui/description_dialog.h"

namespace vexa::inra {

class GF_ANIDESC_DLG : public DescriptionDialog {
  Q_OBJECT

 public:
  GF_ANIDESC_DLG(QWidget* owner, GrowFinishDescription& state);
  void okButton();
  void cancelButton();

 private:
  GrowFinishDescription& state_;
};

}  // namespace vexa::inra
