/*
 * Supplies the Qt tick source: each QtTicks owns a QTimer whose timeout calls tick. The timer
 * starts at construction and stops when the object and its timer are destroyed.
 */
#include "util/ui/timer_ticks.h"

#include <QTimer>

namespace vexa {

namespace {

class QtTicks final : public TickSource {
 public:
  QtTicks(int periodMs, std::function<void()> tick) {
    QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
    timer_.start(periodMs);
  }

 private:
  QTimer timer_;
};

}  // namespace

std::unique_ptr<TickSource> makeQtTicks(int periodMs, std::function<void()> tick) {
  return std::make_unique<QtTicks>(periodMs, std::move(tick));
}

void installTimerContainerTicks() { setTimerContainerTicks(makeQtTicks); }

}  // namespace vexa
