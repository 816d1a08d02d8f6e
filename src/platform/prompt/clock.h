#pragma once
// Time goes through a clock that tests can drive: retry loops, self-closing notices and the
// status-bar time never read the system clock directly.
#include <chrono>
#include <string>

#include "platform/rt/dates.h"

namespace vexa {

class Clock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  using WallTime = std::chrono::system_clock::time_point;
  virtual ~Clock() = default;
  virtual TimePoint now() const = 0;
  virtual void sleepFor(std::chrono::milliseconds d) = 0;
  // The date and time of day, for what a report prints as its time of making.
  virtual WallTime wallTime() const { return std::chrono::system_clock::now(); }
};

// The clock in use (the real one unless a test installed another).
Clock& appClock();
// Installs a clock (not owned) and returns the previous one; nullptr restores the real one.
Clock* setClock(Clock* c);

// Today's date and the time of day ("HH:MM:SS") of the clock in use, in local time.
rt::Date appToday();
std::string appTimeOfDay();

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
  // The wall time moves with the clock from the moment set (by default the start of the Unix
  // epoch).
  WallTime wallTime() const override { return wallStart_ + (now_ - TimePoint{}); }
  void setWallTime(WallTime t) { wallStart_ = t - (now_ - TimePoint{}); }
  // Sets the wall time to that local date and time of day.
  void setLocalTime(rt::Date date, int hour = 10, int minute = 30, int second = 0);

 private:
  Clock* previous_;
  TimePoint now_{};
  WallTime wallStart_{};
};

}  // namespace vexa
