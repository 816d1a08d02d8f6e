#pragma once
// LambDialog, "Growing/Fattening": the lamb's live weight and daily gain as two lists,
// over LambDescription.
#include "models/inra/lamb_dialog.h"
#include "platform/gui/dialog.h"

namespace vexa::inra {

class LambDialog : public gui::Dialog {
  Q_OBJECT

 public:
  LambDialog(QWidget* owner, LambDescription& state);
  void okClicked();
  void cancelClicked();

 protected:
  void listSelectionChanged(const gui::ControlEvent& event) override;

 private:
  LambDescription& state_;
};

}  // namespace vexa::inra
