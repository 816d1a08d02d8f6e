#pragma once
// The grids of the program, one class per grid role. On top of the data grid they tell the
// owner window that its data changed (by setting one of its flags on every data-change
// notification from the array server), show the out-of-stock notice in the feed grids, toggle
// the check mark of a row in the check lists, keep a single choice in the choice list, and
// switch the owner's Enter-key navigation off in the feed forms and the ration register.
#include <optional>
#include <string>
#include <vector>

#include "platform/grid/grid.h"

namespace vexa {

// The logical properties of an owner window that a grid sets to TRUE (never to FALSE).
enum class GridFlag {
  rowsChanged,    // the rows of the grid differ from what the owner loaded
  referenceMatrixChanged,  // the reference matrix held in the matrix editor changed
  definitionsChanged,  // the nutrient definitions changed
  definitionStructureChanged,  // the structure of the nutrient definitions changed
  feedFormChanged,  // the values of the feed form changed
  registerChanged,   // the ration register list changed
  checksChanged,   // a check mark of the pick list changed
};

// What a window that holds one of these grids provides.
class GridOwner {
 public:
  virtual ~GridOwner() = default;
  // Sets the owner's property to TRUE.
  virtual void setGridFlag(GridFlag flag) = 0;
  // The in-stock flags that the feed grids read for their notice: element n - 1 belongs to
  // record n of the grid's server (TRUE = in stock). The feed entry windows answer with their
  // flags in grid-row order, the manual formulation window with the problem's feed order.
  virtual const std::vector<bool>* inStockFlags() const { return nullptr; }
  // The window's Enter-key navigation mode (Enter moves the focus to the next control).
  virtual void setEnterNavigation(bool on) { (void)on; }
};

inline constexpr const char* kOutOfStockNotice = "The feed ingredient is out of stock!";

class OwnedGrid : public grid::Grid {
  Q_OBJECT

 public:
  explicit OwnedGrid(GridOwner* owner, QWidget* parent = nullptr);
  GridOwner* owner() const { return owner_; }

 protected:
  // Notification codes of a data change: a field stored, a row deleted, appended, or all.
  static bool isDataChange(ArrayNotify code);
  void markOwner(GridFlag flag);
  // Left press: "The feed ingredient is out of stock!" in the status bar when the current
  // record's in-stock flag is FALSE.
  void stockNotice(const grid::MouseInfo& info);
  // Left press on a data cell: inverts the logical field CHK of the clicked row under the
  // server's record lock, then tells the grid itself that a field changed.
  void toggleCheck(const grid::MouseInfo& info);
  // Switches the owner's Enter-key navigation off while the grid is active.
  void keyboardModeOff();

 private:
  GridOwner* owner_;
};

// Marks `Flag` on every data change.
template <GridFlag Flag>
class MarkingGrid : public OwnedGrid {
 public:
  using OwnedGrid::OwnedGrid;
  std::optional<bool> notify(ArrayNotify code, const std::string& description) override {
    if (isDataChange(code)) markOwner(Flag);
    return Grid::notify(code, description);
  }
};

// Feed grid of the feed entry window and of the four-pane window's feed pane.
class FeedBrowser : public MarkingGrid<GridFlag::rowsChanged> {
 public:
  using MarkingGrid::MarkingGrid;
  void mouseButtonDown(const grid::MouseInfo& info) override { stockNotice(info); }
};
// Feed panes of the two-pane windows.
class TwoPaneFeedBrowser final : public FeedBrowser {
 public:
  using FeedBrowser::FeedBrowser;
};

// Manual formulation window: marks rowsChanged only for changes while the amount column (2) is
// the current column.
class ManualFeedBrowser final : public OwnedGrid {
 public:
  using OwnedGrid::OwnedGrid;
  std::optional<bool> notify(ArrayNotify code, const std::string& description) override;
  void mouseButtonDown(const grid::MouseInfo& info) override { stockNotice(info); }
};

#define VEXA_MARKING_GRID(Name, Flag)                 \
  class Name final : public MarkingGrid<GridFlag::Flag> { \
   public:                                            \
    using MarkingGrid::MarkingGrid;                   \
  }

VEXA_MARKING_GRID(NutrientBrowser, rowsChanged);      // nutrient entry window, four-pane nutrient pane
VEXA_MARKING_GRID(TwoPaneNutrientBrowser, rowsChanged);  // nutrient panes of the two-pane windows
VEXA_MARKING_GRID(RatioBrowser, rowsChanged);     // nutrient-ratio window and panes
VEXA_MARKING_GRID(FeedGroupBrowser, rowsChanged);     // feed-group window and panes
VEXA_MARKING_GRID(ActiveMatrixBrowser, rowsChanged);    // active-matrix window
VEXA_MARKING_GRID(RationBrowser, rowsChanged);  // ration grids of the evaluation windows
VEXA_MARKING_GRID(ReferenceMatrixBrowser, referenceMatrixChanged);  // reference-matrix editor
#undef VEXA_MARKING_GRID

// Nutrient-definition editor: definitionsChanged on a stored field, a deletion or a whole change (an
// append alone marks nothing); definitionStructureChanged on a deletion, and on the others only while the
// third column is current.
class NutrientDefinitionGrid : public OwnedGrid {
 public:
  using OwnedGrid::OwnedGrid;
  std::optional<bool> notify(ArrayNotify code, const std::string& description) override;
};

// Feed forms and the ration register: mark their flag and switch Enter navigation off.
template <GridFlag Flag>
class KeyboardOffGrid : public MarkingGrid<Flag> {
 public:
  using MarkingGrid<Flag>::MarkingGrid;
  void mouseButtonDown(const grid::MouseInfo&) override { this->keyboardModeOff(); }
};
class FeedFormBrowser final : public KeyboardOffGrid<GridFlag::feedFormChanged> {  // every feed form
 public:
  using KeyboardOffGrid::KeyboardOffGrid;
};
class RationRegisterBrowser final : public KeyboardOffGrid<GridFlag::registerChanged> {  // ration register
 public:
  using KeyboardOffGrid::KeyboardOffGrid;
};

// Check lists: a left press on a row toggles its CHK field.
template <GridFlag Flag>
class CheckListGrid : public MarkingGrid<Flag> {
 public:
  using MarkingGrid<Flag>::MarkingGrid;
  void mouseButtonDown(const grid::MouseInfo& info) override { this->toggleCheck(info); }
};
class GroupMemberBrowser final : public CheckListGrid<GridFlag::checksChanged> {  // group members
 public:
  using CheckListGrid::CheckListGrid;
};
class NutrientPickerBrowser final : public CheckListGrid<GridFlag::checksChanged> {  // nutrient pickers
 public:
  using CheckListGrid::CheckListGrid;
};
// Feed pickers: a press ticks or clears the row, then every press moves to column 3 and takes
// the focus. A press that brings the focus into the list from another control only focuses it
// (and makes its row current), unless it falls on the check box itself: a click meant to reach
// the list does not tick a feed by the way. Space ticks the current row.
class FeedPickerBrowser final : public CheckListGrid<GridFlag::checksChanged> {
 public:
  using CheckListGrid::CheckListGrid;
  void mouseButtonDown(const grid::MouseInfo& info) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool focusedByPress_ = false;  // the press being handled brought the focus into the list
};
// Top/bottom check list: toggles, marks nothing.
class MultiChoiceBrowser final : public OwnedGrid {
 public:
  using OwnedGrid::OwnedGrid;
  void mouseButtonDown(const grid::MouseInfo& info) override { toggleCheck(info); }
};

// Choice list: the check column named CHK holds at most one checked row.
class SingleChoiceBrowser final : public OwnedGrid {
 public:
  using OwnedGrid::OwnedGrid;
  void mouseButtonDown(const grid::MouseInfo& info) override;
  // The current row becomes the only checked row; a checked current row is unchecked.
  void cellClicked();
};

}  // namespace vexa
