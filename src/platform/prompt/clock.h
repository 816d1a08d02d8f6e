#pragma once
// Time goes through a clock that tests can drive: retry loops, self-closing notices and the
// status-bar time never read the system clock directly.
#include <chrono>

namespace vexa {

class Clock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  using WallTime = std::chrono::system_clock::time_point;
  virtual ~Clock() = default;
  virtual TimePoint now() const = 0;
  virtual void sleepFor(std::chrono::milliseconds d) = 0;
  // The calendar time that reports print as their date and time of day.
  virtual WallTime wallNow() const { return std::chrono::system_clock::now(); }
};

// The clock in use (the real one unless a test installed another).
Clock& appClock();
// Installs a clock (not owned) and returns the previous one; nullptr restores the real one.
Clock* setClock(Clock* c);

// A clock that only moves when told to; sleeping advances it at once.
class ManualClock final : public Clock {
 public:
  ManualClock() : previous_(setClock(this)) {}
  ~ManualClock() override { setClock(previous_); }
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;
  TimePoint now() const override { return now_; }
  void sleepFor(std::chrono::milliseconds d) override { advance(d); }
  void advance(std::chrono::milliseconds d) {
    now_ += d;
    wall_ += d;
  }
  // The calendar time stands still until set or advanced.
  WallTime wallNow() const override { return wall_; }
  void setWallTime(WallTime t) { wall_ = t; }

 private:
  Clock* previous_;
  TimePoint now_{};
  WallTime wall_{};
};

}  // namespace vexa
