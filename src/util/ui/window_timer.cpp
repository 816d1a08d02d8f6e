/*
 * Runs each WindowTimer on an owned QTimer. Its timeout calls tick, which hands the owner a
 * WindowTimerEvent at once through sendEvent. The owner and interval setters stop the timer, make
 * the change and restart it, so a running timer keeps running.
 */
#include "util/ui/window_timer.h"

#include <QCoreApplication>
#include <stdexcept>

namespace vexa {

namespace {

// The last id given in this run.
std::uint16_t lastTimerId = 2031;

bool validInterval(int ms) { return ms >= 0 && ms <= WindowTimer::kMaxInterval; }

}  // namespace

QEvent::Type WindowTimerEvent::eventType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

WindowTimer::WindowTimer(QObject* owner, int interval) : owner_(owner) {
  // The check comes before the increment, so the 16-bit counter never wraps to 0 and gives out
  // used ids again; the last id given is 65535.
  if (lastTimerId == 0xFFFF) throw std::overflow_error("No timer id is left for a further timer.");
  if (validInterval(interval)) interval_ = interval;
  id_ = ++lastTimerId;
  QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

WindowTimer::~WindowTimer() { stop(); }

bool WindowTimer::start() {
  if (running_ || !owner_) return false;
  timer_.start(interval_);
  running_ = timer_.isActive();
  return running_;
}

WindowTimer& WindowTimer::stop() {
  if (running_) {
    timer_.stop();
    running_ = false;
  }
  return *this;
}

QObject* WindowTimer::owner(QObject* owner) {
  if (!owner) return owner_;
  const bool wasRunning = running_;
  stop();
  owner_ = owner;
  if (wasRunning) start();
  return owner_;
}

int WindowTimer::interval(int milliseconds) {
  if (!validInterval(milliseconds)) return interval_;
  const bool wasRunning = running_;
  stop();
  interval_ = milliseconds;
  if (wasRunning) start();
  return interval_;
}

void WindowTimer::tick() {
  // owner_ is a QPointer and reads null once the owner is destroyed, so the first tick after that
  // stops the timer instead of sending.
  if (!owner_) {
    stop();
    return;
  }
  WindowTimerEvent event(id_);
  QCoreApplication::sendEvent(owner_, &event);
}

}  // namespace vexa
