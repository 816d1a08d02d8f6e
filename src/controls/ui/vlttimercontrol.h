#pragma once
// VLTTIMERCONTROL gives a window a repeating timer with a callback: a hidden label that owns a
// VLTTIMER of 100 ms. On each tick it stops the timer, calls ONVLTTIMER of the window that
// owns it (the nearest enclosing widget that implements VltTimerOwner) and starts the timer
// again unless the answer is false; so ticks never pile up. Without such an owner the tick is
// dropped and the timer runs on. The control is never shown.
#include <QLabel>
#include <optional>

#include "util/ui/vlttimer.h"

namespace vexa::controls {

class VLTTIMERCONTROL;

// A window that takes the ticks of its timer controls. False stops the timer; true or no
// answer lets it run on.
class VltTimerOwner {
 public:
  virtual ~VltTimerOwner() = default;
  virtual std::optional<bool> ONVLTTIMER(VLTTIMERCONTROL& control) = 0;
};

class VLTTIMERCONTROL : public QLabel {
  Q_OBJECT

 public:
  static constexpr int kInterval = 100;

  explicit VLTTIMERCONTROL(QWidget* parent = nullptr, const QString& text = {});
  ~VLTTIMERCONTROL() override;

  VLTTIMERCONTROL& START() {
    timer_.START();
    return *this;
  }
  void STOP() { timer_.STOP(); }
  bool RUNNING() const { return timer_.RUNNING(); }
  VLTTIMER& TIMER() { return timer_; }

  // Always hidden, whatever asks to show it.
  void setVisible(bool visible) override;

 protected:
  bool event(QEvent* event) override;

 private:
  void tick();

  VLTTIMER timer_;
};

}  // namespace vexa::controls
