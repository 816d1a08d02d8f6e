#pragma once
// The ration pane of the two evaluation windows: the ration grid (a RationBrowser) over the
// rows of a RationGrid, five columns with the footers "#", "Total:" and the three totals, the
// context menu, and the cell commands (typing, Cut, Copy, Paste, Delete key). The grid edits a
// copy of the rows in its array server; every stored cell goes back into the rows at once, and
// every step of the window that rewrites rows is shown again with reload().
//
// The window says, through RationPaneOwner, what a typed value stores, what follows a stored
// value, what its context menu does and how the pane's changed flag is kept.
#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "common/ui/grid_subclasses.h"
#include "entry/ration_grid.h"
#include "platform/gui/commands.h"

namespace vexa {
class ArrayServer;
}

namespace vexa::entry {

class RationPaneOwner {
 public:
  virtual ~RationPaneOwner() = default;
  virtual RationGrid& rationGrid() = 0;
  // Whether the amounts are kg of dry matter (else as fed): the most one feed's amount may be.
  virtual bool amountsOnDryMatter() = 0;
  // What a typed (changed) value stores in the cell.
  virtual std::string cellTyped(long row, int cell, const std::string& text) = 0;
  // After a value was stored in a cell: by typing, or by Cut, Paste or the Delete key. The
  // pane shows every row again afterwards (a stored amount recomputes the shares).
  virtual void cellStored(int cell, bool byClipboard) = 0;
  // The pane's changed flag (rowsChanged) becomes TRUE.
  virtual void paneChanged() = 0;
  // A command of the context menu or of a key of the grid, by its method name.
  virtual void paneCommand(const std::string& symbol) = 0;
};

struct RationPaneLook {
  std::string priceCaption = "Price,\r\n$/kg";
  std::span<const gui::MenuItemSpec> contextMenu;
  // The command the grid's Delete key sends to the owner.
  const char* deleteKey = "DELETEFEEDING";
};

class RationPane : public QWidget, public GridOwner {
  Q_OBJECT

 public:
  RationPane(RationPaneOwner& owner, RationPaneLook look, QWidget* parent);
  ~RationPane() override;

  RationBrowser* grid() const { return grid_; }
  gui::CommandSet* contextMenu() const { return context_; }

  // finishSetup: a new array server over the rows, the columns, the footers; the cursor goes to
  // the amount column.
  void rebuild();
  // The rows shown again after a step rewrote them, with the current row and column kept.
  void reload();
  // The footers of the three totals as the rows' RationGrid holds them.
  void showFooters();
  // commitOpenEdit: a pending cell edit goes into the rows.
  void flush();

  // Add Feed: the feed picker in `pickerMode` ("Ornk", "Nasem") appends library rows; true when
  // it added rows beyond the ration's (the window then marks the pane changed and rebuilds it).
  bool addFeeds(const std::string& pickerMode);
  // Delete Feed: on an answer Yes to "The selected feed item is being deleted!", `remove` takes
  // the current row out of the rows (with whatever the window's totals need); the rows are
  // shown again on the row that took its place (the new last row after the last one) in the
  // same column. False when the ration is empty or the answer was not Yes.
  bool deleteCurrentFeed(const std::function<void(long row)>& remove);

  void copySelection();
  void cutSelection();
  void pasteClipboard();
  void clearCurrentCell();

  void setGridFlag(GridFlag flag) override;

 private:
  void setUpColumns();
  void syncRow(long recno);
  void afterClipboard(bool stored);
  // A typed or pasted value of row `recno` that the cell does not take (rationCellRefusal)
  // refused with the error tone and a message saying why.
  bool refuseCell(long recno, int cell, const std::string& typed);

  RationPaneOwner& owner_;
  RationPaneLook look_;
  RationBrowser* grid_ = nullptr;
  std::shared_ptr<ArrayServer> server_;
  gui::CommandSet* context_ = nullptr;
  bool clipboardRunning_ = false;
};

}  // namespace vexa::entry
