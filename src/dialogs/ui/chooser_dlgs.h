#pragma once
// The windows of the check-list choosers BCHOICE (one name) and BMARKTOPBOT (any number of
// names) over their state (dialogs/choosers.h).
#include <memory>

#include "common/ui/grid_subclasses.h"
#include "dialogs/choosers.h"
#include "platform/gui/dialog.h"

namespace vexa::dialogs {

class BCHOICE : public gui::Dialog, public GridOwner {
  Q_OBJECT

 public:
  BCHOICE(QWidget* owner, SingleChoice& state);
  ~BCHOICE() override;

  void okButton();
  void cancelButton();
  // Space key: the current row follows the single-choice rule, as a click does.
  void CHKSELECT();
  CHOICE_BBROWSER* grid() const { return grid_; }
  SingleChoice& state() const { return state_; }

  void setGridFlag(GridFlag) override {}

 private:
  void takeMarks();
  SingleChoice& state_;
  std::shared_ptr<BARRAYSERVER> server_;
  CHOICE_BBROWSER* grid_ = nullptr;
};

class BMARKTOPBOT : public gui::Dialog, public GridOwner {
  Q_OBJECT

 public:
  BMARKTOPBOT(QWidget* owner, MultiChoice& state);
  ~BMARKTOPBOT() override;

  void okButton();
  void cancelButton();
  void selectAllButton();
  void deselectAllButton();
  void CHKSELECT();
  MTBOT_BBROWSER* grid() const { return grid_; }
  MultiChoice& state() const { return state_; }

  void setGridFlag(GridFlag) override {}

 private:
  void takeMarks();
  void showMarks();
  MultiChoice& state_;
  std::shared_ptr<BARRAYSERVER> server_;
  MTBOT_BBROWSER* grid_ = nullptr;
};

}  // namespace vexa::dialogs
