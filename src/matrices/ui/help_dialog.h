#pragma once
// HelpDialog, "Energy Estimate Models": the formula sheet of the program matrix's new-feed
// form, read-only, closed by its OK button.
#include "platform/gui/dialog.h"

namespace vexa::matrices {

class HelpDialog final : public gui::Dialog {
  Q_OBJECT

 public:
  explicit HelpDialog(QWidget* owner);
  void okClicked();
  // The text shown, as the sheet holds it.
  QString sheetText() const;
};

}  // namespace vexa::matrices
