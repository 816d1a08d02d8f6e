#pragma once
// UpdateAddressDialog, "Set Update Source URL": the address of the update server, asked by the
// start-up check when none (or a too short one) is stored. Save stores it through the
// application object's updateUrl (VEXA.INI) and ends with 1; Close (or Escape) ends with 0 and
// stores nothing. The frame has no close box.
#include <string>

#include "platform/gui/dialog.h"

namespace vexa::update {

class UpdateAddressDialog : public gui::Dialog {
  Q_OBJECT

 public:
  explicit UpdateAddressDialog(QWidget* owner);

  // The edit's text without blanks around it.
  std::string enteredAddress() const;
  void saveClicked();
  void closeClicked() { endDialog(0); }
  // Stores the edit's text as the update address; false when VEXA.INI could not be written
  // (the user has then been told).
  bool saveUpdateAddress();
};

}  // namespace vexa::update
