#pragma once
// Time goes through a clock that tests can drive: retry loops, self-closing notices, the
// status-bar time and the date and time that reports print never read the system clock
// directly.
#include <chrono>
#include <string>

#include "platform/rt/dates.h"

namespace vexa {

class Clock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  virtual ~Clock() = default;
  virtual TimePoint now() const = 0;
  virtual void sleepFor(std::chrono::milliseconds d) = 0;
  // The calendar time (the wall clock) that dates and times of day are read from.
  virtual std::chrono::system_clock::time_point wallNow() const { return std::chrono::system_clock::now(); }
};

// The clock in use (the real one unless a test installed another).
Clock& appClock();
// Installs a clock (not owned) and returns the previous one; nullptr restores the real one.
Clock* setClock(Clock* c);

// Today's date and the time of day ("HH:MM:SS") of the clock in use, in local time.
rt::Date appToday();
std::string appTimeOfDay();

// A clock that only moves when told to; sleeping advances it at once. Its calendar time starts
// at 15/06/2024 10:30:00 local time and moves with it.
class ManualClock final : public Clock {
 public:
  ManualClock();
  ~ManualClock() override { setClock(previous_); }
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;
  TimePoint now() const override { return now_; }
  void sleepFor(std::chrono::milliseconds d) override { advance(d); }
  void advance(std::chrono::milliseconds d) {
    now_ += d;
    wall_ += d;
  }
  std::chrono::system_clock::time_point wallNow() const override { return wall_; }
  // Sets the calendar time to that local date and time of day.
  void setLocalTime(rt::Date date, int hour = 10, int minute = 30, int second = 0);

 private:
  Clock* previous_;
  TimePoint now_{};
  std::chrono::system_clock::time_point wall_{};
};

}  // namespace vexa
