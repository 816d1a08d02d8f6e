#pragma once
// The window of the name-matching dialog CB_HSEC over its state (dialogs/name_match.h).
#include "dialogs/name_match.h"
#include "platform/gui/dialog.h"

namespace vexa::dialogs {

class CB_HSEC : public gui::Dialog {
  Q_OBJECT

 public:
  CB_HSEC(QWidget* owner, NameMatch& state);
  void PBTAMAM();
  void PB_ATLA();
  void PBIPTAL();

 private:
  NameMatch& state_;
};

}  // namespace vexa::dialogs
