#pragma once
// Dates and the time of day of the run-time library. A Date is a calendar day (proleptic
// Gregorian) or the empty date, which xBase shows as blanks; the empty date sorts before every
// other date, and arithmetic on it gives the empty date again.
#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexa::rt {

class Date {
 public:
  Date() = default;  // the empty date
  // The day, or the empty date when year/month/day do not name a real day (31/02, month 13).
  static Date fromYmd(int year, int month, int day);

  bool isEmpty() const { return days_ == kEmpty; }
  // Parts of the date; 0 for the empty date.
  int year() const;
  int month() const;
  int day() const;
  // Day of the week as xBase DoW(): 1 = Sunday ... 7 = Saturday; 0 for the empty date.
  int dow() const;

  // Date arithmetic in days.
  Date operator+(long days) const;
  Date operator-(long days) const { return *this + (-days); }
  Date& operator+=(long days) { return *this = *this + days; }
  Date& operator-=(long days) { return *this = *this + (-days); }
  // Days from b to a (a - b); 0 when either is empty.
  friend long operator-(Date a, Date b);

  friend auto operator<=>(Date a, Date b) = default;
  friend bool operator==(Date a, Date b) = default;

 private:
  static constexpr std::int32_t kEmpty = INT32_MIN;
  std::int32_t days_ = kEmpty;  // days since 1970-01-01
};

// Today's date from the wall clock, in local time.
Date Today();
// The date of a moment, in local time.
Date DateOf(std::chrono::system_clock::time_point t);

// "YYYYMMDD"; the empty date gives 8 blanks.
std::string DToS(Date d);
// Reads "YYYYMMDD" (surrounding blanks ignored); anything else, or no real day, gives the
// empty date.
Date SToD(std::string_view text);

// British format with century: "DD/MM/YYYY"; the empty date gives "  /  /    ".
std::string DToC(Date d);
// Reads day/month/year; "/", "." or "-" separate the parts, which may have one or two digits
// (the year up to four; a year of one or two digits falls in 1900..1999, as the xBase epoch
// 1900 gives). Anything else, or no real day, gives the empty date.
Date CToD(std::string_view text);

int Year(Date d);
int Month(Date d);
int Day(Date d);
// 1 = Sunday ... 7 = Saturday; 0 for the empty date.
int DoW(Date d);
// English names of the weekday and the month ("Sunday", "January"); "" for the empty date
// or a month number outside 1..12.
std::string CDoW(Date d);
std::string CMonth(Date d);
std::string NToCMonth(int month);

// The local time of day as "HH:MM:SS", now or of a given moment.
std::string Time();
std::string TimeOf(std::chrono::system_clock::time_point t);
// Seconds since local midnight, with fractions.
double Seconds();

}  // namespace vexa::rt
