#pragma once
// TotalChangeWindow, "Enter/Change Total Amount": the total daily amount of the sample ration,
// kg/day. The typed total is tidied when the edit loses the focus; OK hands back a total above
// 0 in totAmount (result 1) and otherwise keeps the dialog open with the focus in the edit and a
// tone; Cancel ends with 0 and totAmount empty.
#include <string>

#include "platform/gui/dialog.h"

namespace vexa::nrc2001 {

class TotalChangeWindow : public gui::Dialog {
  Q_OBJECT

 public:
  explicit TotalChangeWindow(QWidget* owner);

  void okClicked();
  void cancelClicked();

  std::string totAmount;

 protected:
  void editFocusChanged(const gui::ControlEvent& event) override;
};

}  // namespace vexa::nrc2001
