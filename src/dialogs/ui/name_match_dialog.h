#pragma once
// The window of the name-matching dialog NameMatchDialog over its state (dialogs/name_match.h).
#include "dialogs/name_match.h"
#include "platform/gui/dialog.h"

namespace vexa::dialogs {

class NameMatchDialog : public gui::Dialog {
  Q_OBJECT

 public:
  NameMatchDialog(QWidget* owner, NameMatch& state);
  void okClicked();
  void skipClicked();
  void cancelClicked();

 private:
  NameMatch& state_;
};

}  // namespace vexa::dialogs
