/*
 * Declares EweDialog, a DescriptionDialog over an EweDescription held by reference, with OK and
 * Cancel handlers, a list-selection override and a private step that toggles the distance edits.
 */
#pragma once
// EweDialog, "Lactating / Suckling Sheep", over EweDescription.
#include "models/inra/ewe_dialog.h"
#include "models/inra/ui/description_dialog.h"

namespace vexa::inra {

class EweDialog : public DescriptionDialog {
  Q_OBJECT

 public:
  EweDialog(QWidget* owner, EweDescription& state);
  void okClicked();
  void cancelClicked();

 protected:
  void listSelectionChanged(const gui::ControlEvent& event) override;

 private:
  void enableDistances();
  EweDescription& state_;
};

}  // namespace vexa::inra
