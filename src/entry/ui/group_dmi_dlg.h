#pragma once
// YZDE_GRUP_GIR, "% Group Entry": the window over the state of entry/group_dmi.h.
#include "entry/group_dmi.h"
#include "platform/gui/dialog.h"

namespace vexa::entry {

class YZDE_GRUP_GIR : public gui::Dialog {
  Q_OBJECT

 public:
  YZDE_GRUP_GIR(QWidget* owner, GroupDmiEntry& state);
  void PBTAMAM();
  void PBIPTAL();
  GroupDmiEntry& state() const { return state_; }

 protected:
  void EDITFOCUSCHANGE(const gui::ControlEvent& event) override;

 private:
  void showState();
  void chooseType(int column);

  GroupDmiEntry& state_;
};

}  // namespace vexa::entry
