/*
 * Implements Date as a day count on the std::chrono system clock's calendar, and builds the
 * run-time date and time functions on it, using the local time zone for the current date and time.
 * For an empty Date, the accessors return 0, the names are empty, the text forms are blank and
 * adding days changes nothing. DToS and SToD use YYYYMMDD, and DToC and CToD use DD/MM/YYYY with a
 * short year window. Invalid text or values give a default Date.
 */
#include "platform/rt/dates.h"

#include <cstdio>
#include <ctime>

#include "platform/rt/strings.h"

namespace vexa::rt {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// The count is days since the system_clock epoch (1970-01-01), turned back into year, month and
// day.
year_month_day ymdOf(std::int32_t d) { return year_month_day{sys_days{days{d}}}; }

std::tm localTm(std::chrono::system_clock::time_point t) {
  const std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  // Uses the local time zone, so DateOf, TimeOf and Seconds depend on it.
  localtime_r(&tt, &tm);
  return tm;
}

// Reads an unsigned number of 1..maxDigits digits from s at i; -1 when there is none.
int readNumber(std::string_view s, std::size_t& i, int maxDigits) {
  int value = 0;
  int n = 0;
  // Stops after maxDigits even if more digits follow, so CToD given "123/4/2024" reads day 12 and
  // then fails at '3' where it expects a separator.
  while (i < s.size() && s[i] >= '0' && s[i] <= '9' && n < maxDigits) {
    value = value * 10 + (s[i] - '0');
    ++i;
    ++n;
  }
  return n == 0 ? -1 : value;
}

std::string twoDigits(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

}  // namespace

Date Date::fromYmd(int y, int m, int d) {
  // Rough range checks come first; ok() then rejects days past the month's end, such as 31 April
  // or 29 February 2023.
  if (m < 1 || m > 12 || d < 1 || d > 31 || y < 1 || y > 9999) return {};
  const year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                           std::chrono::day{static_cast<unsigned>(d)}};
  if (!ymd.ok()) return {};
  Date out;
  out.days_ = static_cast<std::int32_t>(sys_days{ymd}.time_since_epoch().count());
  return out;
}

int Date::year() const { return isEmpty() ? 0 : static_cast<int>(ymdOf(days_).year()); }
int Date::month() const {
  return isEmpty() ? 0 : static_cast<int>(static_cast<unsigned>(ymdOf(days_).month()));
}
int Date::day() const {
  return isEmpty() ? 0 : static_cast<int>(static_cast<unsigned>(ymdOf(days_).day()));
}

int Date::dow() const {
  if (isEmpty()) return 0;
  const std::chrono::weekday wd{sys_days{days{days_}}};
  // c_encoding is 0 for Sunday, so dow() gives 1 for Sunday through 7 for Saturday, which CDoW
  // uses as an index from 1.
  return static_cast<int>(wd.c_encoding()) + 1;
}

Date Date::operator+(long n) const {
  if (isEmpty()) return *this;
  Date out;
  out.days_ = static_cast<std::int32_t>(days_ + n);
  return out;
}

long operator-(Date a, Date b) {
  if (a.isEmpty() || b.isEmpty()) return 0;
  // The difference in days, 0 when either date is empty: 2024-03-01 minus 2024-02-28 is 2.
  return static_cast<long>(a.days_) - static_cast<long>(b.days_);
}

Date DateOf(std::chrono::system_clock::time_point t) {
  const std::tm tm = localTm(t);
  // tm_year counts from 1900 and tm_mon from 0.
  return Date::fromYmd(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

Date Today() { return DateOf(std::chrono::system_clock::now()); }

std::string DToS(Date d) {
  // Eight blanks keep the YYYYMMDD width for an empty date.
  if (d.isEmpty()) return std::string(8, ' ');
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year(), d.month(), d.day());
  return buf;
}

Date SToD(std::string_view text) {
  const std::string t = AllTrim(text);
  // After trimming, exactly eight digits are required: " 20240229" gives 29 February 2024, while
  // "2024-2-9" gives a default Date.
  if (t.size() != 8) return {};
  for (char c : t) {
    if (c < '0' || c > '9') return {};
  }
  return Date::fromYmd(std::stoi(t.substr(0, 4)), std::stoi(t.substr(4, 2)),
                       std::stoi(t.substr(6, 2)));
}

std::string DToC(Date d) {
  if (d.isEmpty()) return "  /  /    ";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.day(), d.month(), d.year());
  return buf;
}

Date CToD(std::string_view text) {
  const std::string t = AllTrim(text);
  std::size_t i = 0;
  auto separator = [&]() {
    if (i < t.size() && (t[i] == '/' || t[i] == '.' || t[i] == '-')) {
      ++i;
      return true;
    }
    return false;
  };
  // Day and month take one or two digits, each followed by '/', '.' or '-': "5.3.24" reads 5, then
  // 3, then year 24, which becomes 2024.
  const int d = readNumber(t, i, 2);
  if (d < 0 || !separator()) return {};
  const int m = readNumber(t, i, 2);
  if (m < 0 || !separator()) return {};
  const std::size_t yearStart = i;
  int y = readNumber(t, i, 4);
  // Up to four year digits are read, and they must end the text.
  if (y < 0 || i != t.size()) return {};
  // A year of one or two digits falls in the window 1950-2049 ("15" is 2015, "98" is 1998).
  if (i - yearStart <= 2) y += y < 50 ? 2000 : 1900;
  return Date::fromYmd(y, m, d);
}

int Year(Date d) { return d.year(); }
int Month(Date d) { return d.month(); }
int Day(Date d) { return d.day(); }
int DoW(Date d) { return d.dow(); }

std::string CDoW(Date d) {
  static const char* const kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
  // dow() is 1..7 for a non-empty date, so the index is 0..6.
  return d.isEmpty() ? std::string() : kNames[d.dow() - 1];
}

std::string NToCMonth(int month) {
  static const char* const kNames[] = {"January", "February", "March",     "April",
                                       "May",     "June",     "July",      "August",
                                       "September", "October", "November", "December"};
  // A month outside 1..12, including the 0 of an empty date, gives an empty name.
  return (month < 1 || month > 12) ? std::string() : kNames[month - 1];
}

std::string CMonth(Date d) { return NToCMonth(d.month()); }

std::string TimeOf(std::chrono::system_clock::time_point t) {
  const std::tm tm = localTm(t);
  return twoDigits(tm.tm_hour) + ":" + twoDigits(tm.tm_min) + ":" + twoDigits(tm.tm_sec);
}

std::string Time() { return TimeOf(std::chrono::system_clock::now()); }

double Seconds() {
  const auto now = std::chrono::system_clock::now();
  const std::tm tm = localTm(now);
  // The fraction of the current second is added to the local wall-clock time, so the result counts
  // seconds since local midnight, for example 3725.5 at 01:02:05 and a half.
  const double sub =
      std::chrono::duration<double>(now - std::chrono::floor<std::chrono::seconds>(now)).count();
  return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + sub;
}

}  // namespace vexa::rt
