/*
 * Small behaviours shared by dialogs: Escape forwarding to the owning window's cancel handler, a
 * tree-based list whose check boxes react only to clicks on the box, column fitting for tree
 * views, a check-mark lookup for commands, and a fixed toolbar. In CheckBoxListView the one flag
 * checkBoxes_ decides both whether rows carry a check state and whether the mouse handlers
 * intercept clicks, so setCheckBoxes, addRow and the handlers all read it.
 */
#include "common/ui/control_additions.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

#include "platform/gui/commands.h"
#include "platform/gui/control_access.h"

namespace vexa {

// Starts at the parent, not the control itself. The first ancestor that offers ControlAccess
// decides, and its callHandler result is returned. A null control, or no such ancestor, gives
// false, so the key falls through to the control.
bool callOwnerCancel(QWidget* control) {
  for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget()) {
    if (auto* owner = dynamic_cast<gui::ControlAccess*>(w)) {
      return owner->callHandler(QStringLiteral("cancelButton"));
    }
  }
  return false;
}

CheckBoxListView::CheckBoxListView(QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setUniformRowHeights(true);
}

// Switching on keeps existing check states and gives Unchecked only to rows that have none.
// Switching off removes the state data, so the indicator disappears instead of showing as
// unchecked.
void CheckBoxListView::setCheckBoxes(bool on) {
  checkBoxes_ = on;
  for (int i = 0; i < topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = topLevelItem(i);
    if (on) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      if (item->data(0, Qt::CheckStateRole).isNull()) item->setCheckState(0, Qt::Unchecked);
    } else {
      item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
      item->setData(0, Qt::CheckStateRole, QVariant());
    }
  }
}

QTreeWidgetItem* CheckBoxListView::addRow(const QStringList& texts, bool checked) {
  auto* item = new QTreeWidgetItem(this, texts);
  if (checkBoxes_) {
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
  }
  return item;
}

// Builds the style option the item delegate would use for column 0 and asks the style where it
// draws the indicator, so the hit area follows the current style.
bool CheckBoxListView::isOnCheckBox(const QPoint& point) const {
  if (!checkBoxes_) return false;
  QTreeWidgetItem* item = itemAt(point);
  if (!item) return false;
  const QModelIndex index = indexFromItem(item, 0);
  QStyleOptionViewItem option;
  option.initFrom(this);
  option.rect = visualRect(index);
  option.features |= QStyleOptionViewItem::HasCheckIndicator;
  option.checkState = item->checkState(0);
  const QRect box = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
  return box.contains(point);
}

bool CheckBoxListView::checkBoxClick(QMouseEvent* event, bool toggle) {
  const QPoint at = event->position().toPoint();
  if (event->button() != Qt::LeftButton || !isOnCheckBox(at)) return false;
  if (QTreeWidgetItem* item = itemAt(at); item && toggle) {
    item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }
  event->accept();
  return true;
}

// The click on the check box toggles it here, once per press and once per double click, and
// is kept from the view's own handling so that it does not toggle twice.
void CheckBoxListView::mousePressEvent(QMouseEvent* event) {
  if (!checkBoxClick(event, true)) QTreeWidget::mousePressEvent(event);
}

// A release on the box is swallowed without toggling, so the base view cannot toggle the item a
// second time on release.
void CheckBoxListView::mouseReleaseEvent(QMouseEvent* event) {
  if (!checkBoxClick(event, false)) QTreeWidget::mouseReleaseEvent(event);
}

void CheckBoxListView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!checkBoxClick(event, true)) QTreeWidget::mouseDoubleClickEvent(event);
}

void fitColumnsToContents(QTreeWidget* view) {
  if (!view) return;
  for (int c = 0; c < view->columnCount(); ++c) fitColumnsToContents(view, c);
}

void fitColumnsToContents(QTreeWidget* view, int column) {
  if (!view || column < 0 || column >= view->columnCount()) return;
  // The view measures both the contents and the header caption and takes the wider.
  view->resizeColumnToContents(column);
}

bool isCommandChecked(const gui::CommandSet& commands, int commandId) {
  return commands.isChecked(commandId);
}

// Submenus are searched first, depth first. The first plain action with the id ends the search, so
// its own checked state is the answer even if a later action with the same id is checked.
bool isCommandChecked(const QMenu* menu, int commandId) {
  if (!menu) return false;
  for (QAction* a : menu->actions()) {
    if (a->menu() && isCommandChecked(a->menu(), commandId)) return true;
    if (a->property("ctlId").toInt() == commandId && !a->menu()) {
      return a->isCheckable() && a->isChecked();
    }
  }
  return false;
}

// The int argument is ignored; the bar has no parent and can be neither moved nor floated.
PlainToolBar::PlainToolBar(int) : QToolBar(nullptr) {
  setMovable(false);
  setFloatable(false);
}

}  // namespace vexa
