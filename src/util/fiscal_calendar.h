#pragma once
// FiscalCalendar: date arithmetic for a fiscal year that begins on a chosen month and day and for
// weeks that begin on a chosen day. For a date it gives the fiscal year, quarter, month, week
// and day of the year that hold it, each as a label with its first and last day, and the
// accounting variants of these periods, whose ends are moved to week boundaries so that every
// accounting period is made of whole weeks.
//
// Labels are the fiscal year as four characters, followed for a part of the year by its number
// in two digits (month, quarter, week) or three (day of the year): "202406".
// Days of the week are numbered 1 (Sunday) to 7 (Saturday). Wherever a date is asked for, the
// empty date means today (the program clock's). A period number outside its range is replaced
// by the last period (month 12, quarter 4, the last week or day of the year), never refused.
#include <optional>
#include <string>
#include <string_view>

#include "platform/rt/dates.h"

namespace vexa {

struct FtPeriod {
  std::string label;  // empty when `day` is given instead
  rt::Date first;
  rt::Date last;
  rt::Date day;       // dayOfFiscalYear with a day number: that day
};

struct FtConfig {
  std::string start = "1980.01.01";  // "yyyy.mm.dd": only the month and day count
  int weekStart = 1;                 // 1 Sunday ... 7 Saturday
  bool operator==(const FtConfig&) const = default;
};

class FiscalCalendar {
 public:
  FiscalCalendar() = default;
  // Back to 1 January and weeks from Sunday.
  FiscalCalendar& resetToDefaults();

  // Sets the fiscal year's start from a date text in the program's date format (dd/mm/yyyy; a
  // 29 February becomes the 28th; a text that is no date changes nothing) and the first day of
  // the week (1 to 7; anything else changes nothing). Returns a copy of the settings.
  FtConfig configure(std::optional<std::string_view> start = std::nullopt,
                std::optional<int> weekStart = std::nullopt);

  // The date moved by whole calendar months, keeping its day of the month (the target month's
  // last day when that month is shorter); with `keepMonthEnd`, a month's last day gives the
  // target month's last day.
  rt::Date addMonths(rt::Date date = {}, int months = 0, bool keepMonthEnd = false) const;
  // Days since the beginning of the date's week, 0 to 6.
  int daysSinceWeekStart(rt::Date date = {}) const;
  // The date moved to a week boundary: the start of its week, or of the next week when it lies
  // late in its week; with `end`, the day before that.
  rt::Date moveToWeekBoundary(rt::Date date = {}, bool end = false) const;

  FtPeriod fiscalYearPeriod(rt::Date date = {}) const;
  FtPeriod fiscalMonthPeriod(rt::Date date = {}, std::optional<int> month = std::nullopt) const;
  FtPeriod fiscalQuarterPeriod(rt::Date date = {}, std::optional<int> quarter = std::nullopt) const;
  FtPeriod fiscalQuarterPeriod(int quarter) const { return fiscalQuarterPeriod({}, quarter); }
  FtPeriod fiscalWeekPeriod(rt::Date date = {}, std::optional<int> week = std::nullopt) const;
  FtPeriod fiscalWeekPeriod(int week) const { return fiscalWeekPeriod({}, week); }
  // The day of the fiscal (with `accounting`, the accounting) year: its label; with a day
  // number, that day in `day`.
  FtPeriod dayOfFiscalYear(rt::Date date = {}, std::optional<int> day = std::nullopt,
                   bool accounting = false) const;
  FtPeriod dayOfFiscalYear(int day, bool accounting = false) const { return dayOfFiscalYear({}, day, accounting); }
  FtPeriod dayOfFiscalYear(bool accounting) const { return dayOfFiscalYear({}, std::nullopt, accounting); }

  FtPeriod accountingYearPeriod(rt::Date date = {}) const;
  FtPeriod accountingMonthPeriod(rt::Date date = {}, std::optional<int> month = std::nullopt) const;
  FtPeriod accountingQuarterPeriod(rt::Date date = {}, std::optional<int> quarter = std::nullopt) const;
  FtPeriod accountingQuarterPeriod(int quarter) const { return accountingQuarterPeriod({}, quarter); }
  FtPeriod accountingWeekPeriod(rt::Date date = {}, std::optional<int> week = std::nullopt) const;
  FtPeriod accountingWeekPeriod(int week) const { return accountingWeekPeriod({}, week); }

 private:
  int startMonth() const;
  int startDay() const;
  // The accounting month (quarterly = false) or quarter, stepping its number by one.
  FtPeriod acctPart(rt::Date date, std::optional<int> number, bool quarter) const;

  FtConfig config_;
};

}  // namespace vexa
