#pragma once
// GroupPercentEntry, "% Group Entry": the window over the state of entry/group_dmi.h.
#include "entry/group_dmi.h"
#include "platform/gui/dialog.h"

namespace vexa::entry {

class GroupPercentEntry : public gui::Dialog {
  Q_OBJECT

 public:
  GroupPercentEntry(QWidget* owner, GroupDmiEntry& state);
  void okClicked();
  void cancelClicked();
  GroupDmiEntry& state() const { return state_; }

 protected:
  void editFocusChanged(const gui::ControlEvent& event) override;

 private:
  void showState();
  void chooseType(int column);

  GroupDmiEntry& state_;
};

}  // namespace vexa::entry
