/*
 * Checks FiscalCalendar, which turns a date into fiscal and accounting periods (year, quarter,
 * month, week and day of year), each with a label and first and last dates. configure sets the
 * fiscal year start and the first day of the week, and later period calls on the same object use
 * them; resetToDefaults brings back the defaults. Fiscal periods follow calendar months from the
 * start, while accounting periods are runs of whole weeks. Calls that take only a number act on
 * the clock's today.
 */
#include "util/fiscal_calendar.h"

#include <gtest/gtest.h>

#include "platform/prompt/clock.h"

using namespace vexa;
using rt::Date;

namespace {

Date d(int year, int month, int day) { return Date::fromYmd(year, month, day); }

struct Expected {
  const char* name;
  FtPeriod actual;
  const char* label;
  Date first;
  Date last;
};

// Compares the label, first and last dates of one period, naming the case and printing a wrong
// date as text.
void check(const Expected& e) {
  EXPECT_EQ(e.actual.label, e.label) << e.name;
  EXPECT_EQ(e.actual.first, e.first) << e.name << " first " << rt::DToC(e.actual.first);
  EXPECT_EQ(e.actual.last, e.last) << e.name << " last " << rt::DToC(e.actual.last);
}

}  // namespace

TEST(FtDate, CalendarYearWeeksFromSunday) {
  FiscalCalendar ft;
  const Date day = d(2024, 6, 15);
  // With the default start of 1 January and weeks from Sunday, 15 June 2024 is a Saturday in week
  // 24, 9 to 15 June. Here each accounting start is the week start nearest the calendar one: 1
  // January 2024, a Monday, gives 31 December 2023, and 1 February, a Thursday, gives 4 February,
  // so January runs five weeks to 3 February. A number past the range is held at the last period:
  // ACCTWEEK 60 gives week 52 and ACCTQTR 9 gives quarter 4, while MONTH 0 gives December.
  const Expected cases[] = {
      {"YEAR", ft.fiscalYearPeriod(day), "2024", d(2024, 1, 1), d(2024, 12, 31)},
      {"MONTH", ft.fiscalMonthPeriod(day), "202406", d(2024, 6, 1), d(2024, 6, 30)},
      {"QTR", ft.fiscalQuarterPeriod(day), "202402", d(2024, 4, 1), d(2024, 6, 30)},
      {"WEEK", ft.fiscalWeekPeriod(day), "202424", d(2024, 6, 9), d(2024, 6, 15)},
      {"ACCTYEAR", ft.accountingYearPeriod(day), "2024", d(2023, 12, 31), d(2024, 12, 28)},
      {"ACCTMONTH", ft.accountingMonthPeriod(day), "202406", d(2024, 6, 2), d(2024, 6, 29)},
      {"ACCTQTR", ft.accountingQuarterPeriod(day), "202402", d(2024, 3, 31), d(2024, 6, 29)},
      {"ACCTWEEK", ft.accountingWeekPeriod(day), "202424", d(2024, 6, 9), d(2024, 6, 15)},
      {"ACCTMONTH 31 March", ft.accountingMonthPeriod(d(2024, 3, 31)), "202404", d(2024, 3, 31),
       d(2024, 4, 27)},
      {"ACCTYEAR 30 December", ft.accountingYearPeriod(d(2024, 12, 30)), "2025", d(2024, 12, 29),
       d(2026, 1, 3)},
      {"ACCTMONTH 1", ft.accountingMonthPeriod(day, 1), "202401", d(2023, 12, 31), d(2024, 2, 3)},
      {"ACCTWEEK 60", ft.accountingWeekPeriod(day, 60), "202452", d(2024, 12, 22), d(2024, 12, 28)},
      {"MONTH 0", ft.fiscalMonthPeriod(day, 0), "202412", d(2024, 12, 1), d(2024, 12, 31)},
      {"QTR 3", ft.fiscalQuarterPeriod(day, 3), "202403", d(2024, 7, 1), d(2024, 9, 30)},
      {"ACCTQTR 9", ft.accountingQuarterPeriod(day, 9), "202404", d(2024, 9, 29), d(2024, 12, 28)},
      {"ACCTMONTH before its start", ft.accountingMonthPeriod(d(2024, 6, 1)), "202405", d(2024, 4, 28),
       d(2024, 6, 1)},
      {"ACCTQTR stepping back a year", ft.accountingQuarterPeriod(d(2023, 12, 31)), "202401",
       d(2023, 12, 31), d(2024, 3, 30)},
  };
  for (const auto& c : cases) check(c);
  // Day 167 is the 31+29+31+30+31 days before June plus 15; the third argument raises it to 168.
  EXPECT_EQ(ft.dayOfFiscalYear(day).label, "2024167");
  EXPECT_EQ(ft.dayOfFiscalYear(day, std::nullopt, true).label, "2024168");
}

TEST(FtDate, FiscalYearFromJulyWeeksFromMonday) {
  FiscalCalendar ft;
  // configure reads the start as day/month/year and returns it stored as year.month.day; week
  // start 2 is Monday.
  const FtConfig config = ft.configure("01/07/2024", 2);
  EXPECT_EQ(config, (FtConfig{"2024.07.01", 2}));
  const Date day = d(2024, 8, 15);
  // A fiscal year from 1 July 2024 is labelled by its ending year, 2025, so August is month 02 and
  // 12 to 18 August is week 07. WEEK 99 is held at week 53, which is cut to the single day 30 June
  // 2025 at the year's end.
  const Expected cases[] = {
      {"YEAR", ft.fiscalYearPeriod(day), "2025", d(2024, 7, 1), d(2025, 6, 30)},
      {"MONTH", ft.fiscalMonthPeriod(day), "202502", d(2024, 8, 1), d(2024, 8, 31)},
      {"QTR", ft.fiscalQuarterPeriod(day), "202501", d(2024, 7, 1), d(2024, 9, 30)},
      {"WEEK", ft.fiscalWeekPeriod(day), "202507", d(2024, 8, 12), d(2024, 8, 18)},
      {"WEEK 99", ft.fiscalWeekPeriod(day, 99), "202553", d(2025, 6, 30), d(2025, 6, 30)},
  };
  for (const auto& c : cases) check(c);
  // A day number past the year's length gives the year's last day with an empty label.
  const FtPeriod last = ft.dayOfFiscalYear(day, 400);
  EXPECT_EQ(last.day, d(2025, 6, 30));
  EXPECT_EQ(last.label, "");
  EXPECT_EQ(ft.dayOfFiscalYear(day, 1).day, d(2024, 7, 1));
  // Accounting periods stay whole weeks starting on Monday.
  const FtPeriod acct = ft.accountingWeekPeriod(day);
  // dow counts Sunday as 1, so 2 is Monday.
  EXPECT_EQ(acct.first.dow(), 2);
  EXPECT_EQ(acct.last - acct.first, 6);
}

TEST(FtDate, NumbersAloneMeanToday) {
  ManualClock clock;
  // With the clock set to 15 June 2024, a lone number picks that period of today's year, and calls
  // without a date use that day.
  clock.setLocalTime(d(2024, 6, 15));
  FiscalCalendar ft;
  check({"QTR 3", ft.fiscalQuarterPeriod(3), "202403", d(2024, 7, 1), d(2024, 9, 30)});
  check({"WEEK 24", ft.fiscalWeekPeriod(24), "202424", d(2024, 6, 9), d(2024, 6, 15)});
  check({"ACCTWEEK 60", ft.accountingWeekPeriod(60), "202452", d(2024, 12, 22), d(2024, 12, 28)});
  check({"ACCTQTR 2", ft.accountingQuarterPeriod(2), "202402", d(2024, 3, 31), d(2024, 6, 29)});
  check({"YEAR today", ft.fiscalYearPeriod(), "2024", d(2024, 1, 1), d(2024, 12, 31)});
  EXPECT_EQ(ft.dayOfFiscalYear(true).label, "2024168");
  // 366 fits because 2024 is a leap year.
  EXPECT_EQ(ft.dayOfFiscalYear(366).day, d(2024, 12, 31));
  EXPECT_EQ(ft.addMonths(), d(2024, 6, 15));
}

TEST(FtDate, AddsMonths) {
  FiscalCalendar ft;
  struct Case {
    Date from;
    int months;
    bool keepEnd;
    Date to;
  };
  // The day is kept where the target month has it and cut to the month's last day otherwise.
  // keepEnd moves a month's last day to the next month's last, so 29 February gives 31 March
  // instead of 29 March.
  const Case cases[] = {
      {d(2024, 1, 31), 1, false, d(2024, 2, 29)},
      {d(2024, 2, 29), 1, false, d(2024, 3, 29)},
      {d(2024, 2, 29), 1, true, d(2024, 3, 31)},
      {d(2024, 2, 28), 1, true, d(2024, 3, 28)},  // not a month's end: the flag is dropped
      {d(2024, 3, 15), -3, false, d(2023, 12, 15)},
      {d(2024, 3, 31), -1, false, d(2024, 2, 29)},
      {d(2023, 1, 31), 13, false, d(2024, 2, 29)},
      {d(2024, 5, 10), 0, false, d(2024, 5, 10)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ft.addMonths(c.from, c.months, c.keepEnd), c.to)
        << rt::DToC(c.from) << " + " << c.months;
  }
}

TEST(FtDate, Configuration) {
  FiscalCalendar ft;
  // The defaults are 1 January 1980 and weeks from Sunday. 29 February 2024 is stored as the 28th,
  // and an impossible date, an unreadable one and week starts 0 or 8 give back the settings as
  // they already stood.
  EXPECT_EQ(ft.configure(), (FtConfig{"1980.01.01", 1}));
  EXPECT_EQ(ft.configure("29/02/2024").start, "2024.02.28");
  EXPECT_EQ(ft.configure("31/02/2024", 0), (FtConfig{"2024.02.28", 1}));
  EXPECT_EQ(ft.configure("no date", 8), (FtConfig{"2024.02.28", 1}));
  // configure returns a copy, so changing it leaves the stored week start at 7.
  FtConfig copy = ft.configure(std::nullopt, 7);
  copy.weekStart = 3;
  EXPECT_EQ(ft.configure().weekStart, 7);
  ft.resetToDefaults();
  EXPECT_EQ(ft.configure(), FtConfig{});

  // A start late in its month: a date of that month before the day belongs to the fiscal year
  // that begins later in the month.
  ft.configure("15/07/2020");
  check({"YEAR 10 July", ft.fiscalYearPeriod(d(2024, 7, 10)), "2025", d(2024, 7, 15), d(2025, 7, 14)});
}

TEST(FtDate, DaysToTheBeginningOfTheWeek) {
  FiscalCalendar ft;
  const Date sunday = d(2024, 6, 16);
  for (int start = 1; start <= 7; ++start) {
    ft.configure(std::nullopt, start);
    for (int i = 0; i < 7; ++i) {
      const int n = ft.daysSinceWeekStart(sunday + i);
      // 2024-06-16 is a Sunday, so day i has weekday number 1 + i. The offset back to the
      // configured week start stays in 0 to 6, and a Saturday start puts Sunday one day in.
      EXPECT_EQ(n, ((1 + i) - start + 7) % 7) << "start " << start << " day " << i;
      EXPECT_GE(n, 0);
      EXPECT_LE(n, 6);
    }
  }
  ft.configure(std::nullopt, 7);
  EXPECT_EQ(ft.daysSinceWeekStart(sunday), 1);
  // Adjusted ends meet: the end of one period is the day before the start of the next.
  ft.configure(std::nullopt, 1);
  // Fourteen consecutive boundaries cover each weekday twice.
  for (int i = 0; i < 14; ++i) {
    const Date boundary = d(2024, 3, 1) + i;
    EXPECT_EQ(ft.moveToWeekBoundary(boundary - 1, true) + 1, ft.moveToWeekBoundary(boundary)) << rt::DToC(boundary);
  }
}
