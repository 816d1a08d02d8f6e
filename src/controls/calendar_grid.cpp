/*
 * Computes the month calendar's grid geometry, maps dates to cells and back for a given first
 * weekday, and turns keys, clicks and a typed year into new dates. The cell mapping rests on the
 * column of the month's first day, which dateOfCell, rowOfDate, clickAt and doubleClickAt all
 * share.
 */
#include "controls/calendar_grid.h"

#include <charconv>

#include "platform/rt/strings.h"

namespace vexa::controls {

CalendarGeometry CalendarGeometry::of(int width, int height) {
  CalendarGeometry g;
  g.controlWidth = width;
  g.controlHeight = height;
  // Divide then multiply rounds down: width 200 gives 196, and height 200 gives 175 / 6 * 6 = 174.
  g.gridWidth = (width - g.gridLeft) / 7 * 7;
  g.gridRight = g.gridLeft + g.gridWidth;
  g.gridHeight = (height - g.gridTop) / 6 * 6;
  g.gridBottom = g.gridTop + g.gridHeight;
  return g;
}

CalRect CalendarGeometry::cell(int row, int column) const {
  // Column 1 starts at x 0. With column width 28 and row height 24, cell(1,2) is (28, 49, 56, 73).
  const int left = (column - 1) * columnWidth();
  const int top = gridTop + row * rowHeight();
  return {left, top, left + columnWidth(), top + rowHeight()};
}

bool containsPoint(const CalRect& r, int x, int y) {
  return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

rt::Date firstDayOfMonth(rt::Date d) { return rt::Date::fromYmd(d.year(), d.month(), 1); }

rt::Date lastDayOfMonth(rt::Date d) {
  const int m = d.month();
  const rt::Date next = m == 12 ? rt::Date::fromYmd(d.year() + 1, 1, 1)
                                : rt::Date::fromYmd(d.year(), m + 1, 1);
  return next - 1;
}

rt::Date subtractDays(rt::Date d, int n) { return d - n; }

int columnOfDate(rt::Date d, int firstDay) {
  // Shifts the weekday so firstDay lands in column 1, wrapping below 1: with firstDay 2 (Monday),
  // a Sunday gives 1 - 1 = 0, so column 7.
  int column = d.dow() - (firstDay - 1);
  if (column < 1) column += 7;
  return column;
}

rt::Date dateOfCell(rt::Date current, int firstDay, int row, int column) {
  const rt::Date f = firstDayOfMonth(current);
  // Row 1 holds the first of the month; earlier columns reach back into the previous month. If the
  // first is in column 3, cell (1,1) is the first minus 2.
  return f + (row - 1) * 7L + (column - columnOfDate(f, firstDay));
}

int rowOfDate(rt::Date current, int firstDay) {
  // Offsets the day from the grid's first cell, divides by 7 and adds 1: with the first in column
  // 3, day 10 gives (10 + 3 - 2) / 7 + 1 = 2.
  return (current.day() + columnOfDate(firstDayOfMonth(current), firstDay) - 2) / 7 + 1;
}

int firstDayOfWeekFromIso(int isoWeekday) {
  if (isoWeekday < 1 || isoWeekday > 7) return 1;
  return isoWeekday % 7 + 1;  // Monday 1 -> 2, ..., Saturday 6 -> 7, Sunday 7 -> 1
}

CalendarMove moveByDays(rt::Date current, int n) {
  const rt::Date d = current + n;
  return {d, !inMonthOf(d, current)};
}

CalendarMove moveByMonths(rt::Date current, int n) {
  const int y = current.year();
  const int m = current.month();
  const int day = current.day();
  rt::Date d;
  if (m + n < 1) {
    d = rt::Date::fromYmd(y - 1, 12, day);
  } else if (m + n > 12) {
    d = rt::Date::fromYmd(y + 1, 1, day);
  } else {
    // When fromYmd gives an empty date for a day the target month lacks, the month's last day is
    // used instead.
    const rt::Date first = rt::Date::fromYmd(y, m + n, 1);
    d = rt::Date::fromYmd(y, m + n, day);
    if (d.isEmpty()) d = lastDayOfMonth(first);
  }
  return {d, true};
}

CalendarMove moveByYears(rt::Date current, int n) {
  const int y = current.year() + n;
  const int m = current.month();
  const int day = current.day();
  rt::Date d;
  // 29 February in a common year becomes the 28th before the date is built; any other empty result
  // keeps the current date.
  if (!isLeapYear(y) && m == 2 && day == 29) {
    d = rt::Date::fromYmd(y, 2, 28);
  } else {
    d = rt::Date::fromYmd(y, m, day);
  }
  return {d.isEmpty() ? current : d, true};
}

CalendarMove keyMove(rt::Date current, CalendarKey key) {
  switch (key) {
    case CalendarKey::Right: return moveByDays(current, 1);
    case CalendarKey::Left: return moveByDays(current, -1);
    case CalendarKey::Up: return moveByDays(current, -7);
    case CalendarKey::Down: return moveByDays(current, 7);
    case CalendarKey::PageUp: return moveByMonths(current, -1);
    case CalendarKey::PageDown: return moveByMonths(current, 1);
    case CalendarKey::Home: return {firstDayOfMonth(current), false};
    case CalendarKey::End: return {lastDayOfMonth(current), false};
  }
  return {current, false};
}

ClickResult clickAt(const CalendarGeometry& g, rt::Date current, int firstDay,
                    const CalRect& monthText, const CalRect& yearText, int x, int y) {
  // In the title band, 20 pixels at each edge change the month; otherwise the month and year texts
  // are hit-tested.
  if (y <= g.gridTop) {
    if (x < 20) return {CalendarClick::PreviousMonth, {}};
    if (x > g.gridRight - 20) return {CalendarClick::NextMonth, {}};
    if (containsPoint(monthText, x, y)) return {CalendarClick::MonthMenu, {}};
    if (containsPoint(yearText, x, y)) return {CalendarClick::YearEdit, {}};
    return {};
  }
  const int rh = g.rowHeight();
  const int cw = g.columnWidth();
  // A grid with no rows or columns hits nothing, which also avoids dividing by zero.
  if (rh <= 0 || cw <= 0) return {};
  const int row = (y - g.gridTop) / rh;
  const int column = x / cw + 1;
  // Row 0 holds the weekday names, so clicks there do nothing, and days outside the shown month
  // are ignored.
  if (row <= 0 || column <= 0) return {};
  const rt::Date d = dateOfCell(current, firstDay, row, column);
  if (!inMonthOf(d, current)) return {};
  return {CalendarClick::Day, d};
}

std::optional<rt::Date> doubleClickAt(const CalendarGeometry& g, rt::Date current, int firstDay,
                                      int x, int y) {
  const int rh = g.rowHeight();
  const int cw = g.columnWidth();
  // The title band and the weekday row are rejected before the cell is computed.
  if (rh <= 0 || cw <= 0 || y <= g.gridTop + rh) return std::nullopt;
  const int row = (y - g.gridTop) / rh;
  const int column = x / cw + 1;
  if (row <= 0 || column <= 0) return std::nullopt;
  const rt::Date d = dateOfCell(current, firstDay, row, column);
  if (!inMonthOf(d, current)) return std::nullopt;
  return d;
}

rt::Date committedYear(rt::Date current, std::string_view typed) {
  const std::string text = rt::AllTrim(typed);
  int year = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), year);
  // The whole trimmed text must parse as an int: "1999 " passes after trimming, while "19x9" or an
  // empty text keeps the current date.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return current;
  if (year < kFirstYear || year > kLastYear) return current;
  // Moves by the year difference so that moveByYears' 29 February rule applies.
  return moveByYears(current, year - current.year()).date;
}

}  // namespace vexa::controls
