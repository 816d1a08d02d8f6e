#pragma once
// Time goes through a clock that tests can drive: retry loops, self-closing notices, the
// status-bar time and the date and time printed in reports never read the system clock
// directly.
#include <chrono>

namespace vexa {

class Clock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  virtual ~Clock() = default;
  virtual TimePoint now() const = 0;
  virtual void sleepFor(std::chrono::milliseconds d) = 0;
  // The calendar date and time of day, as reports print them.
  virtual std::chrono::system_clock::time_point wallTime() const = 0;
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
  void sleepFor(std::chrono::milliseconds d) override { now_ += d; }
  void advance(std::chrono::milliseconds d) { now_ += d; }
  // The wall time starts where it is set and moves on with the clock.
  std::chrono::system_clock::time_point wallTime() const override {
    return wallStart_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(now_ - TimePoint{});
  }
  void setWallTime(std::chrono::system_clock::time_point t) {
    wallStart_ = t - std::chrono::duration_cast<std::chrono::system_clock::duration>(now_ - TimePoint{});
  }

 private:
  Clock* previous_;
  TimePoint now_{};
  std::chrono::system_clock::time_point wallStart_{};
};

}  // namespace vexa
