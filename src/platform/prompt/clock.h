#pragma once
// Time goes through a clock that tests can drive: retry loops, self-closing notices and the
// status-bar time never read the system clock directly; nor do report headings read the date.
#include <chrono>
#include <optional>

namespace vexa {

class Clock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  using WallTime = std::chrono::system_clock::time_point;
  virtual ~Clock() = default;
  virtual TimePoint now() const = 0;
  // The date and time of day (the wall clock), for texts that show them.
  virtual WallTime wallNow() const { return std::chrono::system_clock::now(); }
  virtual void sleepFor(std::chrono::milliseconds d) = 0;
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
  // The wall time set last, moved on with the clock; the real one until set.
  WallTime wallNow() const override { return wall_ ? *wall_ : std::chrono::system_clock::now(); }
  void sleepFor(std::chrono::milliseconds d) override { advance(d); }
  void advance(std::chrono::milliseconds d) {
    now_ += d;
    if (wall_) *wall_ += d;
  }
  void setWallTime(WallTime t) { wall_ = t; }

 private:
  Clock* previous_;
  TimePoint now_{};
  std::optional<WallTime> wall_;
};

}  // namespace vexa
