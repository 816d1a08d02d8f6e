/*
 * Moves and reframes windows. moveWindowInsideOwner measures the area a window lives in, asks
 * placeWindow for an origin inside it and moves the window there. removeFrameBoxes edits frame
 * flags and reshows a window that was visible, and screenSize reads the primary screen.
 */
#include "common/ui/window_moves.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include "common/window_placement.h"

namespace vexa {

QPoint moveWindowInsideOwner(QWidget* window, std::optional<int> mode,
                    std::optional<double> horizontalOffset,
                    std::optional<double> verticalOffset) {
  if (!window) return {};
  // The area, in the coordinates the window is moved in, and its top-left corner there.
  QSize area;
  QPoint areaOrigin;
  // An MDI child moves in its viewport's coordinates, so the origin stays (0,0). A top-level
  // window with an owner moves in global coordinates, so the owner's origin on screen is added. A
  // child widget moves in its parent's coordinates.
  if (auto* child = qobject_cast<QMdiSubWindow*>(window); child && child->mdiArea()) {
    area = child->mdiArea()->viewport()->size();
  } else if (QWidget* owner = window->parentWidget()) {
    area = owner->size();
    if (window->isWindow()) areaOrigin = owner->mapToGlobal(QPoint(0, 0));
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->geometry().size();
    areaOrigin = screen->geometry().topLeft();
  }
  // Top-level windows are measured with their frame, so the title bar and borders also stay inside
  // the area.
  const QSize outer = window->isWindow() ? window->frameGeometry().size() : window->size();
  const WindowOrigin o = placeWindow(area.width(), area.height(), outer.width(), outer.height(),
                                     mode, horizontalOffset, verticalOffset);
  window->move(areaOrigin + QPoint(o.x, o.y));
  return {o.x, o.y};
}

void removeFrameBoxes(QWidget* window, bool removeClose) {
  if (!window) return;
  // Visibility is read before the flags change, because changing them hides the window.
  const bool visible = window->isVisible();
  window->setWindowFlag(Qt::CustomizeWindowHint, true);
  window->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  window->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  if (removeClose) {
    window->setWindowFlag(Qt::WindowCloseButtonHint, false);
    window->setWindowFlag(Qt::WindowMinimizeButtonHint, true);
  }
  if (visible) window->show();  // changing the flags hides a window
}

QSize screenSize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize();
}

}  // namespace vexa
