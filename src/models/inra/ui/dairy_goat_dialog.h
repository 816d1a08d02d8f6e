/*
 * Declares the goat dialog: OK and Cancel handlers, a reaction to the grazing list, and a helper
 * enabling the distance edits, over the state by reference.
 */
#pragma once
// DairyGoatDialog, "Lactating/Pregnant Goat", over DairyGoatDescription.
#include "models/inra/dairy_goat_dialog.h"
#include "models/inra/ui/description_dialog.h"

namespace vexa::inra {

class DairyGoatDialog : public DescriptionDialog {
  Q_OBJECT

 public:
  DairyGoatDialog(QWidget* owner, DairyGoatDescription& state);
  void okClicked();
  void cancelClicked();

 protected:
  void listSelectionChanged(const gui::ControlEvent& event) override;

 private:
  void enableDistances();
  DairyGoatDescription& state_;
};

}  // namespace vexa::inra
