#pragma once
// WindowTimer runs one timer on behalf of an owner object: every tick reaches the owner as a
// WindowTimerEvent carrying the timer's id. Each timer takes its own id from one counter for the
// whole run (the first timer of a run has 2032), so timers never collide on one owner.
//
// The timer is stopped after construction; start starts it, stop stops it. Writing owner or
// interval keeps the running state: a running timer restarts with the new owner or interval.
// An interval outside 0 to 65535 ms is refused (never wrapped), and so is an absent owner.
// When the owner is destroyed the timer stops, as a window's timers end with the window.
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <cstdint>

namespace vexa {

class WindowTimerEvent : public QEvent {
 public:
  explicit WindowTimerEvent(std::uint16_t id) : QEvent(eventType()), id_(id) {}
  static QEvent::Type eventType();
  std::uint16_t id() const { return id_; }

 private:
  std::uint16_t id_;
};

class WindowTimer {
 public:
  static constexpr int kDefaultInterval = 1000;
  static constexpr int kMaxInterval = 65535;

  // Takes the next id; throws std::overflow_error once the ids of the run are used up. An
  // interval outside the range leaves the default.
  explicit WindowTimer(QObject* owner, int interval = kDefaultInterval);
  ~WindowTimer();
  WindowTimer(const WindowTimer&) = delete;
  WindowTimer& operator=(const WindowTimer&) = delete;

  // True only when this call started the timer (false when it ran already or has no owner).
  bool start();
  WindowTimer& stop();

  QObject* owner() const { return owner_; }
  // A null owner changes nothing; returns the owner now set.
  QObject* owner(QObject* owner);
  int interval() const { return interval_; }
  // An interval outside 0 to 65535 changes nothing; returns the interval now set.
  int interval(int milliseconds);
  std::uint16_t id() const { return id_; }
  bool running() const { return running_; }
  // The timer underneath, for a look at its state.
  const QTimer& qtimer() const { return timer_; }

 private:
  void tick();

  QPointer<QObject> owner_;
  QTimer timer_;
  int interval_ = kDefaultInterval;
  std::uint16_t id_ = 0;
  bool running_ = false;
};

}  // namespace vexa
