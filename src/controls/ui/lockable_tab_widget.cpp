/*
 * Keeps one selectable flag for each tab appended through appendTab and enforces the flags through
 * an event filter on the tab bar, which the constructor installs. The filter swallows left presses
 * and double clicks on a locked tab, and it swallows every key press and wheel turn on the bar.
 * The widget's own key and wheel handlers ignore their events, so those change no tab either.
 */
#include "controls/ui/lockable_tab_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QWheelEvent>

namespace vexa::controls {

LockableTabWidget::LockableTabWidget(QWidget* parent) : QTabWidget(parent) {
  // The filter sits on the bar itself, because the bar receives the clicks and keys before the tab
  // widget sees them.
  tabBar()->installEventFilter(this);
}

int LockableTabWidget::appendTab(QWidget* page, const QString& label) {
  // The flag is pushed before the tab is added, so flag k stands for tab k as long as every tab
  // comes in through here.
  selectableTabs_.push_back(true);
  return addTab(page, label);
}

LockableTabWidget& LockableTabWidget::lockTab(int k) {
  if (k >= 0 && k < static_cast<int>(selectableTabs_.size())) selectableTabs_[static_cast<std::size_t>(k)] = false;
  return *this;
}

LockableTabWidget& LockableTabWidget::unlockTab(int k) {
  if (k >= 0 && k < static_cast<int>(selectableTabs_.size())) selectableTabs_[static_cast<std::size_t>(k)] = true;
  return *this;
}

bool LockableTabWidget::selectable(int k) const {
  // An index outside the flags counts as selectable: -1, or 5 when only 3 flags exist.
  return k < 0 || k >= static_cast<int>(selectableTabs_.size()) || selectableTabs_[static_cast<std::size_t>(k)];
}

bool LockableTabWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tabBar()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int k = tabBar()->tabAt(mouse->position().toPoint());
        // Only a left click on a locked tab is eaten; right clicks, clicks on empty bar space (k
        // is -1) and clicks on open tabs pass on.
        if (mouse->button() == Qt::LeftButton && k >= 0 && !selectable(k)) return true;
        break;
      }
      case QEvent::KeyPress:
      case QEvent::Wheel:
        // Returning true drops every key and wheel event on the bar, whether or not any tab is
        // locked.
        return true;
      default:
        break;
    }
  }
  return QTabWidget::eventFilter(watched, event);
}

// The tab widget's own keys (Ctrl+Tab, Ctrl+PageDown ...) and wheel turns change no tab.
void LockableTabWidget::keyPressEvent(QKeyEvent* event) { event->ignore(); }

void LockableTabWidget::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace vexa::controls
