#include "app/ui/outer_geometry.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "app/screen_position.h"

namespace vexa::app {

namespace {

Rect rectOf(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

class OuterGeometryKeeper : public QObject {
 public:
  OuterGeometryKeeper(QWidget* window, const Rect& outer) : QObject(window), window_(window), outer_(outer) {
    clock_.start();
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
    const Rect outer = rectOf(window_->frameGeometry());
    const Rect client = rectOf(window_->geometry());
    const bool framed = outer != client;
    if (outer == outer_) {
      if (framed && window_->isVisible()) finish();  // the frame is known and the place holds
      return;
    }
    const Rect want = clientRectForOuter(outer_, outer, client);
    applying_ = true;
    window_->setGeometry(want.left, want.top, want.width, want.height);
    applying_ = false;
  }
  void finish() {
    if (window_) window_->removeEventFilter(this);
    deleteLater();
  }

  QPointer<QWidget> window_;
  Rect outer_;
  QElapsedTimer clock_;
  bool applying_ = false;
};

}  // namespace

void keepOuterGeometry(QWidget* window, const Rect& outer) {
  if (window) new OuterGeometryKeeper(window, outer);
}

}  // namespace vexa::app
