#pragma once
// The window of the NRC model choice (dialogs/nrc_model_choice.h): three coloured check boxes
// that act as one choice, "&Ok" and "&Cancel", the cow icon (CowIcon).
#include "dialogs/nrc_model_choice.h"
#include "platform/gui/dialog.h"

namespace vexa::dialogs {

class NrcModelChoiceDialog : public gui::Dialog {
  Q_OBJECT

 public:
  NrcModelChoiceDialog(QWidget* owner, NrcModelChoice& state);
  void okClicked();
  void cancelClicked();
  void buttonClicked(const char* control);
  // The close box and Escape cancel, as "&Cancel" does.
  void reject() override;

 private:
  // The check boxes show the choice's state (a click has already turned the box over).
  void showState();

  NrcModelChoice& state_;
};

}  // namespace vexa::dialogs
