/*
 * Implements the mouse and notification hooks of the role grids. They reach the owner window only
 * through markOwner and the GridOwner calls, which do nothing when the grid has no owner. The
 * notify overrides mark first, then pass the code on to the data grid.
 */
#include "common/ui/grid_subclasses.h"

#include <QFocusEvent>
#include <QTableView>
#include <QTimer>

#include "platform/prompt/prompter.h"

namespace vexa {

OwnedGrid::OwnedGrid(GridOwner* owner, QWidget* parent) : grid::Grid(parent), owner_(owner) {}

bool OwnedGrid::isDataChange(ArrayNotify code) {
  return code == ArrayNotify::FieldChange || code == ArrayNotify::Delete ||
         code == ArrayNotify::Append || code == ArrayNotify::FileChange;
}

void OwnedGrid::markOwner(GridFlag flag) {
  if (owner_) owner_->setGridFlag(flag);
}

void OwnedGrid::stockNotice(const grid::MouseInfo& info) {
  if (info.button != Qt::LeftButton || !owner_ || !server()) return;
  const std::vector<bool>* inStock = owner_->inStockFlags();
  if (!inStock || inStock->empty()) return;
  const long n = server()->recNo();
  // A record without a flag (appended after the flags were built) shows no notice.
  if (n < 1 || n > static_cast<long>(inStock->size())) return;
  // Record numbers are 1-based, so record 4 reads element 3.
  if (!(*inStock)[static_cast<std::size_t>(n - 1)]) prompter().status(kOutOfStockNotice);
}

void OwnedGrid::toggleCheck(const grid::MouseInfo& info) {
  ArrayServer* s = server();
  if (info.button != Qt::LeftButton || !info.dataCell() || !s) return;
  // The press made the clicked row current; a client that refused the move leaves it alone.
  if (s->recNo() != info.recno || s->eof()) return;
  const int chk = s->fieldPos("CHK");
  if (!chk) return;
  s->rLock();
  const ArrayValue v = s->fieldGet(chk);
  // A value that is not a bool counts as unchecked and becomes true. The lock is held over put and
  // commit, and the notify afterwards lets a marking grid set its owner flag.
  s->fieldPut(chk, !(std::holds_alternative<bool>(v) && std::get<bool>(v)));
  s->commit();
  s->unlock();
  notify(ArrayNotify::FieldChange, "CHK");
}

void OwnedGrid::keyboardModeOff() {
  if (owner_ && isActive()) owner_->setEnterNavigation(false);
}

std::optional<bool> ManualFeedBrowser::notify(ArrayNotify code, const std::string& description) {
  if (isDataChange(code) && currentColumn() == 2) markOwner(GridFlag::rowsChanged);
  return Grid::notify(code, description);
}

std::optional<bool> NutrientDefinitionGrid::notify(ArrayNotify code, const std::string& description) {
  if (code == ArrayNotify::FieldChange || code == ArrayNotify::Delete ||
      code == ArrayNotify::FileChange) {
    markOwner(GridFlag::definitionsChanged);
    if (code == ArrayNotify::Delete || currentColumn() == 3) markOwner(GridFlag::definitionStructureChanged);
  }
  return Grid::notify(code, description);
}

void FeedPickerBrowser::mouseButtonDown(const grid::MouseInfo& info) {
  // columnPos gives 0 when there is no CHK column; the column > 0 test keeps that from matching a
  // press reported in column 0.
  const bool onCheckBox = info.column > 0 && info.column == columnPos("CHK");
  if (!focusedByPress_ || onCheckBox) toggleCheck(info);
  // The flag is cleared once it has been used, so only the press that brought the focus in is
  // spared.
  focusedByPress_ = false;
  setCurrentColumn(3);
  setFocus();
}

bool FeedPickerBrowser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() && event->type() == QEvent::FocusIn &&
      static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
    // The press that gave the focus is handled right after this event; a press outside the
    // cells (a heading) leaves nothing behind for a later click.
    focusedByPress_ = true;
    QTimer::singleShot(0, this, [this] { focusedByPress_ = false; });
  }
  return CheckListGrid::eventFilter(watched, event);
}

void SingleChoiceBrowser::mouseButtonDown(const grid::MouseInfo& info) {
  if (info.button == Qt::LeftButton && info.dataCell()) cellClicked();
}

void SingleChoiceBrowser::cellClicked() {
  const int pos = columnPos("CHK");
  // Only a CHK column of check kind is handled; a missing one (position 0) or another kind does
  // nothing.
  if (!pos || column(pos).kind != grid::ColumnKind::Check) return;
  const long rec = currentRecord();
  if (!rec) return;
  // Example: row 2 is checked and row 5 is clicked, so all rows are cleared and then row 5 is
  // checked. A second click on row 5 leaves no row checked.
  if (checked(pos, rec)) {
    setChecked(pos, rec, false);
    return;
  }
  if (checkedCount(pos) > 0) uncheckAll(pos);
  setChecked(pos, rec, true);
}

}  // namespace vexa
