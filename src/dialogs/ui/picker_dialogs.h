#pragma once
// The windows of the add-feed pickers (MatrixFeedPickerWindow, InraFeedPickerWindow) and
// the add-nutrient pickers (AddNutrientDialog, INRA_BADDNUTRIENT_DLG) over their state
// (dialogs/pickers.h). The grid shows the state's list server; a click toggles a tick there.
#include "common/ui/grid_subclasses.h"
#include "dialogs/pickers.h"
#include "platform/gui/dialog.h"

class QLabel;

namespace vexa::dialogs {

// What the two add-feed picker windows share: the grid, ticks, the search line, Add, Cancel.
class FeedPickerWindow : public gui::Dialog, public GridOwner {
  Q_OBJECT

 public:
  FeedPickerWindow(QWidget* owner, const gui::TemplateSpec& layout, FeedPickerBase& state);
  ~FeedPickerWindow() override;

  FeedPickerBrowser* grid() const { return grid_; }
  void setGridFlag(GridFlag flag) override {
    if (flag == GridFlag::checksChanged) state_.markChecksChanged(true);
  }

  // Space (or Ctrl+Space) in the list: the current row's tick turns over, as a click does.
  void toggleCurrentRow();
  void selectAllClicked();
  void deselectAllClicked();
  void addClicked();
  void cancelClicked();
  void openSearchLine();
  void searchClicked();
  // Finds the next row that holds the search text and makes it current; false when none does.
  bool findTyped();
  void closeSearchLine();
  bool isSearchLineOpen() const;

 protected:
  void finishBuild();
  // Shows the state's current list with the window's columns; `current` is the column to make
  // current.
  void showList(int current);
  virtual std::vector<grid::Column> columns() const = 0;
  bool eventFilter(QObject* watched, QEvent* event) override;

  FeedPickerBase& state_;
  FeedPickerBrowser* grid_ = nullptr;
};

class MatrixFeedPickerWindow : public FeedPickerWindow {
  Q_OBJECT

 public:
  MatrixFeedPickerWindow(QWidget* owner, FeedPicker& state);
  // The list for the group the combo box shows.
  void fillGroupFeedList();
  void listSelectionChanged(const gui::ControlEvent& event) override;

 protected:
  std::vector<grid::Column> columns() const override;

 private:
  FeedPicker& picker_;
};

class InraFeedPickerWindow : public FeedPickerWindow {
  Q_OBJECT

 public:
  InraFeedPickerWindow(QWidget* owner, InraFeedPicker& state);
  void listSelectionChanged(const gui::ControlEvent& event) override;

 protected:
  std::vector<grid::Column> columns() const override;

 private:
  void showGroups();
  // The state's word beside an empty list (emptyListNoticeLabel over the grid), or nothing.
  void showNotice();
  InraFeedPicker& picker_;
  QLabel* notice_ = nullptr;
};

class AddNutrientDialog : public gui::Dialog, public GridOwner {
  Q_OBJECT

 public:
  AddNutrientDialog(QWidget* owner, NutrientPicker& state);
  ~AddNutrientDialog() override;

  NutrientPickerBrowser* grid() const { return grid_; }
  void setGridFlag(GridFlag flag) override {
    if (flag == GridFlag::checksChanged) state_.markChecksChanged(true);
  }
  void toggleCurrentRow();
  void selectAllClicked();
  void deselectAllClicked();
  void addClicked();
  void cancelClicked();

 private:
  NutrientPicker& state_;
  NutrientPickerBrowser* grid_ = nullptr;
};

}  // namespace vexa::dialogs
