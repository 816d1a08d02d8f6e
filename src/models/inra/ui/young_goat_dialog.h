/*
 * Declares YoungGoatDialog, the window for GROW_YGOAT_WIND; it edits a YoungGoatDescription held
 * by reference through OK and Cancel handlers.
 */
#pragma once
// YoungGoatDialog, "Crowing/Young", over YoungGoatDescription.
#include "models/inra/ui/description_dialog.h"
#include "models/inra/young_goat_dialog.h"

namespace vexa::inra {

class YoungGoatDialog : public DescriptionDialog {
  Q_OBJECT

 public:
  YoungGoatDialog(QWidget* owner, YoungGoatDescription& state);
  void okClicked();
  void cancelClicked();

 private:
  YoungGoatDescription& state_;
};

}  // namespace vexa::inra
