#pragma once
// CullCowDialog, "Cull Cow": breed type, live weight, gain, condition score, age and size as
// choices from lists whose items follow the breed type, over CullCowDescription.
#include "models/inra/cull_cow_dialog.h"
#include "platform/gui/dialog.h"

namespace vexa::inra {

class CullCowDialog : public gui::Dialog {
  Q_OBJECT

 public:
  CullCowDialog(QWidget* owner, CullCowDescription& state);
  void okClicked();
  void cancelClicked();

 protected:
  void listSelectionChanged(const gui::ControlEvent& event) override;

 private:
  void fillLists();
  CullCowDescription& state_;
};

}  // namespace vexa::inra
