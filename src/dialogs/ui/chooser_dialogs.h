#pragma once
// The windows of the check-list choosers SingleChoiceDialog (one name) and MultiChoiceDialog (any number of
// names) over their state (dialogs/choosers.h).
#include <memory>

#include "common/ui/grid_subclasses.h"
#include "dialogs/choosers.h"
#include "platform/gui/dialog.h"

namespace vexa::dialogs {

class SingleChoiceDialog : public gui::Dialog, public GridOwner {
  Q_OBJECT

 public:
  SingleChoiceDialog(QWidget* owner, SingleChoice& state);
  ~SingleChoiceDialog() override;

  void okClicked();
  void cancelClicked();
  // Space key: the current row follows the single-choice rule, as a click does.
  void toggleCurrentRow();
  SingleChoiceBrowser* grid() const { return grid_; }
  SingleChoice& state() const { return state_; }

  void setGridFlag(GridFlag) override {}

 private:
  void takeMarks();
  SingleChoice& state_;
  std::shared_ptr<ArrayServer> server_;
  SingleChoiceBrowser* grid_ = nullptr;
};

class MultiChoiceDialog : public gui::Dialog, public GridOwner {
  Q_OBJECT

 public:
  MultiChoiceDialog(QWidget* owner, MultiChoice& state);
  ~MultiChoiceDialog() override;

  void okClicked();
  void cancelClicked();
  void selectAllClicked();
  void deselectAllClicked();
  void toggleCurrentRow();
  MultiChoiceBrowser* grid() const { return grid_; }
  MultiChoice& state() const { return state_; }

  void setGridFlag(GridFlag) override {}

 private:
  void takeMarks();
  void showMarks();
  MultiChoice& state_;
  std::shared_ptr<ArrayServer> server_;
  MultiChoiceBrowser* grid_ = nullptr;
};

}  // namespace vexa::dialogs
