/*
 * Declares GROW_YGOAT_WIND, a DescriptionDialog holding a reference to a YoungGoatDescription it
 * does not own, with OK and Cancel handlers.
 */
#pragma once
// GROW_YGOAT_WIND, "Crowing/Young", over YoungGoatDescription.
#include "models/inra/ui/description_dialog.h"
#include "models/inra/young_goat_dialog.h"

namespace vexa::inra {

class GROW_YGOAT_WIND : public DescriptionDialog {
  Q_OBJECT

 public:
  GROW_YGOAT_WIND(QWidget* owner, YoungGoatDescription& state);
  void okButton();
  void cancelButton();

 private:
  YoungGoatDescription& state_;
};

}  // namespace vexa::inra
