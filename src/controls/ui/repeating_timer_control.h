#pragma once
// RepeatingTimerControl gives a window a repeating timer with a callback: a hidden label that owns a
// WindowTimer of 100 ms. On each tick it stops the timer, calls timerTicked of the window that
// owns it (the nearest enclosing widget that implements TimerTickOwner) and starts the timer
// again unless the answer is false; so ticks never pile up. Without such an owner the tick is
// dropped and the timer runs on. The control is never shown.
#include <QLabel>
#include <optional>

#include "util/ui/window_timer.h"

namespace vexa::controls {

class RepeatingTimerControl;

// A window that takes the ticks of its timer controls. False stops the timer; true or no
// answer lets it run on.
class TimerTickOwner {
 public:
  virtual ~TimerTickOwner() = default;
  virtual std::optional<bool> timerTicked(RepeatingTimerControl& control) = 0;
};

class RepeatingTimerControl : public QLabel {
  Q_OBJECT

 public:
  static constexpr int kInterval = 100;

  explicit RepeatingTimerControl(QWidget* parent = nullptr, const QString& text = {});
  ~RepeatingTimerControl() override;

  RepeatingTimerControl& start() {
    timer_.start();
    return *this;
  }
  void stop() { timer_.stop(); }
  bool running() const { return timer_.running(); }
  WindowTimer& timer() { return timer_; }

  // Always hidden, whatever asks to show it.
  void setVisible(bool visible) override;

 protected:
  bool event(QEvent* event) override;

 private:
  void tick();

  WindowTimer timer_;
};

}  // namespace vexa::controls
