#pragma once
// The windows of the feed-group dialogs GRUP_BELIR_DLG and GRUP_ATAMA_DLG over their state
// (dialogs/group_dialogs.h).
#include <memory>

#include "common/ui/grid_subclasses.h"
#include "dialogs/group_dialogs.h"
#include "platform/gui/dialog.h"

namespace vexa::dialogs {

class GRUP_BELIR_DLG : public gui::Dialog, public GridOwner {
  Q_OBJECT

 public:
  GRUP_BELIR_DLG(QWidget* owner, GroupSelection& state);
  ~GRUP_BELIR_DLG() override;

  void PBKAYDET();
  void PBIPTAL();
  void CHKSELECT();
  GRPBELIRLE_BBROWSER* grid() const { return grid_; }
  GroupSelection& state() const { return state_; }

  // The grid tells of a toggled check mark.
  void setGridFlag(GridFlag flag) override;

 protected:
  void EDITFOCUSCHANGE(const gui::ControlEvent& event) override;

 private:
  void takeMarks();
  void applyFocus();
  GroupSelection& state_;
  std::shared_ptr<BARRAYSERVER> server_;
  GRPBELIRLE_BBROWSER* grid_ = nullptr;
};

class GRUP_ATAMA_DLG : public gui::Dialog {
  Q_OBJECT

 public:
  GRUP_ATAMA_DLG(QWidget* owner, GroupAssignment& state);

  void PBTAMAM();
  void PBATLA();
  // Escape and the close box do not end the dialog: its caller knows only Ok and Skip.
  void reject() override {}

 private:
  GroupAssignment& state_;
};

}  // namespace vexa::dialogs
