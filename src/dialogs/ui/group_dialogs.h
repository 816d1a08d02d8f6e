#pragma once
// The windows of the feed-group dialogs GroupNamingDialog and GroupAssignmentDialog over their state
// (dialogs/group_dialogs.h).
#include <memory>

#include "common/ui/grid_subclasses.h"
#include "dialogs/group_dialogs.h"
#include "platform/gui/dialog.h"

namespace vexa::dialogs {

class GroupNamingDialog : public gui::Dialog, public GridOwner {
  Q_OBJECT

 public:
  GroupNamingDialog(QWidget* owner, GroupSelection& state);
  ~GroupNamingDialog() override;

  void saveClicked();
  void cancelClicked();
  void toggleCurrentRow();
  GroupMemberBrowser* grid() const { return grid_; }
  GroupSelection& state() const { return state_; }

  // The grid tells of a toggled check mark.
  void setGridFlag(GridFlag flag) override;

 protected:
  void editFocusChanged(const gui::ControlEvent& event) override;

 private:
  void takeMarks();
  void applyFocus();
  GroupSelection& state_;
  std::shared_ptr<ArrayServer> server_;
  GroupMemberBrowser* grid_ = nullptr;
};

class GroupAssignmentDialog : public gui::Dialog {
  Q_OBJECT

 public:
  GroupAssignmentDialog(QWidget* owner, GroupAssignment& state);

  void okClicked();
  void skipClicked();
  // Escape and the close box do not end the dialog: its caller knows only Ok and Skip.
  void reject() override {}

 private:
  GroupAssignment& state_;
};

}  // namespace vexa::dialogs
