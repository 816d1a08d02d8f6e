#include "platform/gui/screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace vexa::gui {

QRect fitInside(const QRect& want, const QRect& area) {
  const int width = std::min(want.width(), area.width());
  const int height = std::min(want.height(), area.height());
  const int left = std::clamp(want.left(), area.left(), area.left() + area.width() - width);
  const int top = std::clamp(want.top(), area.top(), area.top() + area.height() - height);
  return {left, top, width, height};
}

QRect clientRectForOuter(const QRect& outer, const QRect& measuredOuter, const QRect& measuredClient) {
  const QMargins frame(measuredClient.left() - measuredOuter.left(),
                       measuredClient.top() - measuredOuter.top(),
                       measuredOuter.right() - measuredClient.right(),
                       measuredOuter.bottom() - measuredClient.bottom());
  const QRect client = outer.marginsRemoved(frame);
  return {client.topLeft(), QSize(std::max(1, client.width()), std::max(1, client.height()))};
}

QMargins assumedFrame() { return {4, 30, 4, 4}; }

QRect availableArea(const QWidget* window) {
  QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

namespace {

// Puts a window at an outer rectangle with the frame as measured (none before the window
// manager has framed it), and again at every report of the frame for a while.
class OuterGeometryKeeper : public QObject {
 public:
  OuterGeometryKeeper(QWidget* window, const QRect& outer, bool insideScreen)
      : QObject(window), window_(window), outer_(outer), insideScreen_(insideScreen) {
    window->installEventFilter(this);
    apply();
    // The frame of a window manager may come without any event to the window's own size.
    for (int ms : {50, 200, 500, 1000, 2000}) {
      QTimer::singleShot(ms, this, [this] { apply(); });
    }
    QTimer::singleShot(kWatchMs, this, [this] { finish(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && (event->type() == QEvent::Show || event->type() == QEvent::Move ||
                               event->type() == QEvent::Resize)) {
      // Placed after the event has been handled, when the window's rectangles are current.
      QTimer::singleShot(0, this, [this] { apply(); });
    }
    return false;
  }

 private:
  static constexpr int kWatchMs = 2500;

  void apply() {
    if (!window_ || applying_) return;
    const QRect want = insideScreen_ ? fitInside(outer_, availableArea(window_)) : outer_;
    const QRect client = window_->geometry();
    QRect outer = window_->frameGeometry();
    const bool framed = outer != client;
    // Not shown yet: the usual frame, so that the window maps near its place.
    if (!framed && !window_->isVisible()) outer = client.marginsAdded(assumedFrame());
    if (outer == want) {
      if (framed && window_->isVisible()) finish();  // the frame is known and the place holds
      return;
    }
    applying_ = true;
    window_->setGeometry(clientRectForOuter(want, outer, client));
    applying_ = false;
  }
  void finish() {
    if (window_) window_->removeEventFilter(this);
    deleteLater();
  }

  QPointer<QWidget> window_;
  QRect outer_;
  bool insideScreen_;
  bool applying_ = false;
};

}  // namespace

void keepOuterGeometry(QWidget* window, const QRect& outer, bool insideScreen) {
  if (window) new OuterGeometryKeeper(window, outer, insideScreen);
}

}  // namespace vexa::gui
