/*
 * appClock() hands out the installed clock, or a function-local SystemClock when none is
 * installed. setClock() swaps the global pointer and returns the previous clock, which lets
 * ManualClock install itself and restore the old clock on destruction. appToday() and
 * appTimeOfDay() read wallTime() of whichever clock is in use.
 */
#include "platform/prompt/clock.h"

#include <ctime>
#include <thread>

namespace vexa {

namespace {
class SystemClock final : public Clock {
 public:
  TimePoint now() const override { return std::chrono::steady_clock::now(); }
  void sleepFor(std::chrono::milliseconds d) override { std::this_thread::sleep_for(d); }
  std::chrono::system_clock::time_point wallTime() const override { return std::chrono::system_clock::now(); }
};
SystemClock& systemClock() {
  static SystemClock c;
  return c;
}
// This pointer is not owned; nullptr selects systemClock().
Clock* g_clock = nullptr;
}  // namespace

Clock& appClock() { return g_clock ? *g_clock : systemClock(); }

Clock* setClock(Clock* c) {
  Clock* old = g_clock;
  g_clock = c;
  return old;
}

rt::Date appToday() { return rt::DateOf(appClock().wallTime()); }

std::string appTimeOfDay() { return rt::TimeOf(appClock().wallTime()); }

// std::tm counts years from 1900 and months from 0, so month 3 goes in as tm_mon 2. mktime then
// reads these fields as local time.
void ManualClock::setLocalTime(rt::Date date, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = date.year() - 1900;
  tm.tm_mon = date.month() - 1;
  tm.tm_mday = date.day();
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;  // the time zone decides whether summer time holds that day
  setWallTime(std::chrono::system_clock::from_time_t(std::mktime(&tm)));
}

}  // namespace vexa
