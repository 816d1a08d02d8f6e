/*
 * Computes fiscal and accounting periods (year, quarter, month, week, day) from a start date and a
 * week-start day held in config_. Fiscal periods follow whole calendar months counted from the
 * start; accounting periods take the same periods and move each boundary to the nearest week start
 * with moveToWeekBoundary. Each method takes an empty date as today. A label is the year of the
 * fiscal year's last day, then a two-digit part number (three digits for a day of the year).
 */
#include "util/fiscal_calendar.h"

#include <algorithm>
#include <cstdio>

#include "platform/prompt/clock.h"
#include "platform/rt/numbers.h"

namespace vexa {

namespace {

rt::Date orToday(rt::Date d) { return d.isEmpty() ? appToday() : d; }

// Goes back day()-1 days: the 17th minus 16 days is the 1st.
rt::Date firstOfMonth(rt::Date d) { return d - (d.day() - 1); }

// From a 1st, 31 days always lands in the following month, so that month's 1st minus one day is
// this month's last day.
rt::Date lastOfMonth(rt::Date d) {
  const rt::Date first = firstOfMonth(d);
  const rt::Date next = firstOfMonth(first + 31);
  return next - 1;
}

std::string yearText(int year) { return rt::Str(year, 4); }

std::string number(int n, int digits) { return rt::StrZero(n, digits); }

// Fiscal month number (1 to 12) of a date in the year that begins on `first`.
int fiscalMonth(rt::Date date, rt::Date first) {
  const int k = date.month() - first.month();
  return k >= 0 ? k + 1 : k + 13;
}

// Out of range gives the last part, not the first: 0 or 13 with last 12 both give 12.
int inRange(int n, int last) { return n >= 1 && n <= last ? n : last; }

}  // namespace

FiscalCalendar& FiscalCalendar::resetToDefaults() {
  config_ = FtConfig{};
  return *this;
}

// Assumes config_.start is "YYYY.MM.DD", the form configure writes.
int FiscalCalendar::startMonth() const { return std::stoi(config_.start.substr(5, 2)); }

int FiscalCalendar::startDay() const { return std::stoi(config_.start.substr(8, 2)); }

FtConfig FiscalCalendar::configure(std::optional<std::string_view> start, std::optional<int> weekStart) {
  if (start) {
    rt::Date d = rt::CToD(*start);
    if (!d.isEmpty()) {
      // A 29 February start becomes the 28th, so fromYmd finds that day in every year; a start
      // that does not parse leaves the old start in place.
      if (d.month() == 2 && d.day() == 29) d = d - 1;
      char text[16];
      std::snprintf(text, sizeof text, "%04d.%02d.%02d", d.year(), d.month(), d.day());
      config_.start = text;
    }
  }
  if (weekStart && *weekStart >= 1 && *weekStart <= 7) config_.weekStart = *weekStart;
  return config_;
}

// Moves one whole month at a time between 1sts and then clamps the day, so 31 January plus one
// month gives February's last day; with keepMonthEnd a month-end date stays on the month end.
rt::Date FiscalCalendar::addMonths(rt::Date date, int months, bool keepMonthEnd) const {
  date = orToday(date);
  keepMonthEnd = keepMonthEnd && date == lastOfMonth(date);
  rt::Date first = firstOfMonth(date);
  for (int i = 0; i < months; ++i) first = firstOfMonth(first + 31);
  for (int i = 0; i > months; --i) first = firstOfMonth(first - 1);
  const rt::Date last = lastOfMonth(first);
  if (keepMonthEnd) return last;
  return std::min(first + (date.day() - 1), last);
}

int FiscalCalendar::daysSinceWeekStart(rt::Date date) const {
  return (orToday(date).dow() - config_.weekStart + 7) % 7;
}

// Picks the nearest week start: 3 days in goes back, 4 goes forward. With end it picks the nearest
// day before a week start, so the forward threshold drops to 2.
rt::Date FiscalCalendar::moveToWeekBoundary(rt::Date date, bool end) const {
  date = orToday(date);
  const int n = daysSinceWeekStart(date);
  date = n > (end ? 2 : 3) ? date + (7 - n) : date - n;
  return end ? date - 1 : date;
}

FtPeriod FiscalCalendar::fiscalYearPeriod(rt::Date date) const {
  date = orToday(date);
  // With a start in April, 10 February 2024 gives a year from 1 April 2023 to 31 March 2024,
  // labelled "2024".
  const int year = date.month() >= startMonth() ? date.year() : date.year() - 1;
  FtPeriod p;
  p.first = rt::Date::fromYmd(year, startMonth(), startDay());
  p.last = addMonths(p.first, 12) - 1;
  p.label = yearText(p.last.year());
  return p;
}

FtPeriod FiscalCalendar::fiscalMonthPeriod(rt::Date date, std::optional<int> month) const {
  date = orToday(date);
  const FtPeriod y = fiscalYearPeriod(date);
  if (month) date = addMonths(y.first, inRange(*month, 12) - 1);
  const int k = fiscalMonth(date, y.first);
  FtPeriod p;
  p.label = y.label + number(k, 2);
  p.first = addMonths(y.first, k - 1);
  p.last = addMonths(p.first, 1) - 1;
  return p;
}

FtPeriod FiscalCalendar::fiscalQuarterPeriod(rt::Date date, std::optional<int> quarter) const {
  date = orToday(date);
  const FtPeriod y = fiscalYearPeriod(date);
  if (quarter) date = addMonths(y.first, 3 * (inRange(*quarter, 4) - 1));
  const int q = (fiscalMonth(date, y.first) - 1) / 3;
  FtPeriod p;
  p.label = y.label + number(q + 1, 2);
  p.first = addMonths(y.first, 3 * q);
  p.last = addMonths(p.first, 3) - 1;
  return p;
}

FtPeriod FiscalCalendar::fiscalWeekPeriod(rt::Date date, std::optional<int> week) const {
  date = orToday(date);
  const FtPeriod y = fiscalYearPeriod(date);
  // Week 1 begins on the week start on or before the fiscal year's first day; weeks at either end
  // are clipped to the fiscal year.
  const rt::Date firstWeekStart = y.first - daysSinceWeekStart(y.first);
  if (week) {
    const int weeks = static_cast<int>((y.last - firstWeekStart) / 7) + 1;
    date = firstWeekStart + (inRange(*week, weeks) - 1) * 7L;
  }
  date = date + (6 - daysSinceWeekStart(date));
  FtPeriod p;
  p.label = y.label + number(static_cast<int>((date - firstWeekStart) / 7) + 1, 2);
  p.first = std::max(date - 6, y.first);
  p.last = std::min(date, y.last);
  return p;
}

FtPeriod FiscalCalendar::dayOfFiscalYear(rt::Date date, std::optional<int> day, bool accounting) const {
  date = orToday(date);
  FtPeriod p = accounting ? accountingYearPeriod(date) : fiscalYearPeriod(date);
  if (day) {
    const int days = static_cast<int>(p.last - p.first) + 1;
    // With a day number, the result is in p.day and the label is cleared; without one, the first
    // day gets the suffix "001".
    p.day = p.first + (inRange(*day, days) - 1);
    p.label.clear();
  } else {
    p.label += number(static_cast<int>(date - p.first) + 1, 3);
  }
  return p;
}

FtPeriod FiscalCalendar::accountingYearPeriod(rt::Date date) const {
  date = orToday(date);
  FtPeriod p = fiscalYearPeriod(date);
  int year = static_cast<int>(rt::Val(p.label));
  const auto adjust = [this](FtPeriod& q) {
    q.first = moveToWeekBoundary(q.first);
    q.last = moveToWeekBoundary(q.last, true);
  };
  adjust(p);
  // Moving the boundaries can leave the date outside the year, so the neighbouring fiscal year is
  // taken and the label year moves with it.
  if (date < p.first) {
    p = fiscalYearPeriod(addMonths(date, -1));
    --year;
    adjust(p);
  } else if (date > p.last) {
    p = fiscalYearPeriod(addMonths(date, 1));
    ++year;
    adjust(p);
  }
  p.label = yearText(year);
  return p;
}

FtPeriod FiscalCalendar::acctPart(rt::Date date, std::optional<int> wanted, bool quarter) const {
  date = orToday(date);
  const int parts = quarter ? 4 : 12;
  const auto period = [&](rt::Date d, std::optional<int> n) {
    return quarter ? fiscalQuarterPeriod(d, n) : fiscalMonthPeriod(d, n);
  };
  const auto adjust = [this](FtPeriod& q) {
    q.first = moveToWeekBoundary(q.first);
    q.last = moveToWeekBoundary(q.last, true);
  };
  FtPeriod p = period(date, std::nullopt);
  // Reads the year and part number back from the fiscal label; a step past either end wraps, so
  // month 1 going back becomes month 12 of the year before.
  int year = static_cast<int>(rt::Val(p.label.substr(0, 4)));
  int n = static_cast<int>(rt::Val(p.label.substr(4, 2)));
  adjust(p);
  if (date < p.first) {
    date = addMonths(date, -1);
    p = period(date, std::nullopt);
    if (--n < 1) {
      n = parts;
      --year;
    }
    adjust(p);
  } else if (date > p.last) {
    date = addMonths(date, 1);
    p = period(date, std::nullopt);
    if (++n > parts) {
      n = 1;
      ++year;
    }
    adjust(p);
  }
  if (wanted) {
    // The wanted part is looked up in the fiscal year of the date as it was shifted above.
    p = period(date, inRange(*wanted, parts));
    year = static_cast<int>(rt::Val(p.label.substr(0, 4)));
    n = static_cast<int>(rt::Val(p.label.substr(4, 2)));
    adjust(p);
  }
  p.label = yearText(year) + number(n, 2);
  return p;
}

FtPeriod FiscalCalendar::accountingMonthPeriod(rt::Date date, std::optional<int> month) const {
  return acctPart(date, month, false);
}

FtPeriod FiscalCalendar::accountingQuarterPeriod(rt::Date date, std::optional<int> quarter) const {
  return acctPart(date, quarter, true);
}

FtPeriod FiscalCalendar::accountingWeekPeriod(rt::Date date, std::optional<int> week) const {
  date = orToday(date);
  const FtPeriod y = accountingYearPeriod(date);
  if (week) {
    const int weeks = static_cast<int>((y.last - y.first) / 7) + 1;
    date = y.first + (inRange(*week, weeks) - 1) * 7L;
  }
  FtPeriod p;
  // The week number is taken before the date moves to its week end; the period is a full seven
  // days and is not clipped to the year.
  p.label = y.label + number(static_cast<int>((date - y.first) / 7) + 1, 2);
  date = date + (6 - daysSinceWeekStart(date));
  p.first = date - 6;
  p.last = date;
  return p;
}

}  // namespace vexa
