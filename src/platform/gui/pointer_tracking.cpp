/*
 * PointerTracker filters the events of its root and of the widgets under it, turning pointer moves
 * and enters into calls to track. track walks up from the deepest widget under the pointer to the
 * first one carrying a "ctlId" property. It sends HoverAware exit and enter calls when that widget
 * changes.
 */
#include "platform/gui/pointer_tracking.h"

#include <QChildEvent>
#include <QEnterEvent>
#include <QMouseEvent>

namespace vexa::gui {

namespace {

void watchTree(QWidget* root, QObject* filter, bool on) {
  // findChildren is recursive, so every descendant present now is switched.
  const auto widgets = root->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (on) {
      w->setMouseTracking(true);
      w->installEventFilter(filter);
    } else {
      w->removeEventFilter(filter);
    }
  }
}

}  // namespace

PointerTracker::PointerTracker(QWidget* root) : QObject(root), root_(root) {}

void PointerTracker::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  root_->setMouseTracking(on);
  if (on) root_->installEventFilter(this);
  else root_->removeEventFilter(this);
  watchTree(root_, this, on);
}

bool PointerTracker::eventFilter(QObject* watched, QEvent* event) {
  // Only children added directly to the root are picked up here.
  if (enabled_ && watched == root_ && event->type() == QEvent::ChildAdded) {
    // A control built after the tracking was switched on is watched too.
    if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
      w->setMouseTracking(true);
      w->installEventFilter(this);
    }
  }
  if (enabled_) {
    if (event->type() == QEvent::MouseMove) {
      track(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    } else if (event->type() == QEvent::Enter) {
      track(static_cast<QEnterEvent*>(event)->globalPosition().toPoint());
    }
  }
  return QObject::eventFilter(watched, event);
}

void PointerTracker::track(const QPoint& globalPos) {
  if (tracking_) return;
  tracking_ = true;
  QWidget* found = nullptr;
  // childAt returns the deepest widget; the walk stops at the root, which is never a result.
  for (QWidget* w = root_->childAt(root_->mapFromGlobal(globalPos)); w && w != root_;
       w = w->parentWidget()) {
    if (w->property("ctlId").isValid()) {
      found = w;
      break;
    }
  }
  if (found != underPointer_) {
    // underPointer_ is a QPointer, so a control that was deleted gets no exit call.
    if (auto* left = dynamic_cast<HoverAware*>(underPointer_.data())) left->mouseExited();
    underPointer_ = found;
    if (auto* entered = dynamic_cast<HoverAware*>(found)) entered->mouseEntered();
  }
  tracking_ = false;
}

}  // namespace vexa::gui
