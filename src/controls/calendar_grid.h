#pragma once
// The month calendar's plain parts: the geometry of its grid, the mapping between dates and
// cells, the date helpers, the moves of the keys, the title and the month menu, the hit test
// of a click and the year typed into the year edit.
//
// The control shows the month of its current date: a title band 25 pixels high, then a grid
// of 7 columns and 7 rows (row 0 the weekday names, rows 1 to 6 the weeks). Column width is
// gridWidth div 7, row height gridHeight div 7. Days of the week are numbered 1 (Sunday) to
// 7 (Saturday); the first day of the week is one of them.
#include <optional>
#include <string_view>

#include "platform/rt/dates.h"

namespace vexa::controls {

struct CalRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const CalRect&) const = default;
};

struct CalendarGeometry {
  int controlWidth = 0;
  int controlHeight = 0;
  int gridLeft = 0;
  int gridTop = 25;
  int gridWidth = 0;   // controlWidth rounded down to a multiple of 7
  int gridRight = 0;
  int gridHeight = 0;  // (controlHeight - 25) rounded down to a multiple of 6
  int gridBottom = 0;

  static CalendarGeometry of(int width, int height);
  int columnWidth() const { return gridWidth / 7; }
  int rowHeight() const { return gridHeight / 7; }
  // The cell of row r (0 the weekday names) and column c (1 to 7).
  CalRect cell(int row, int column) const;
};

// Edges included.
bool containsPoint(const CalRect& r, int x, int y);
bool isLeapYear(int year);
rt::Date firstDayOfMonth(rt::Date d);
rt::Date lastDayOfMonth(rt::Date d);
rt::Date subtractDays(rt::Date d, int n);
// The month (1 to 12) of a month-menu item (3001 to 3012).
inline int monthOfMenuItem(int itemId) { return itemId - 3000; }

// Column (1 to 7) of a date with the week starting on `firstDay`.
int columnOfDate(rt::Date d, int firstDay);
// The date of the cell (row r, column c) of the month of `current`; a date outside the month
// for cells before or after it.
rt::Date dateOfCell(rt::Date current, int firstDay, int row, int column);
int rowOfDate(rt::Date current, int firstDay);
inline int columnOfCurrentDate(rt::Date current, int firstDay) {
  return columnOfDate(current, firstDay);
}
inline bool inMonthOf(rt::Date d, rt::Date current) {
  return d >= firstDayOfMonth(current) && d <= lastDayOfMonth(current);
}

// The first day of the week (1 Sunday ... 7 Saturday) of a week starting on that ISO weekday
// (1 Monday ... 7 Sunday, as locales give it); never 0.
int firstDayOfWeekFromIso(int isoWeekday);

// A change of the current date: the new date and whether the whole control is repainted (a
// move to another month) or only the two cells.
struct CalendarMove {
  rt::Date date;
  bool fullRepaint = false;
};
CalendarMove moveByDays(rt::Date current, int n);
// Month moved, the day kept or clamped to the month's last day.
CalendarMove moveByMonths(rt::Date current, int n);
// Year moved; 29 February becomes the 28th in a common year.
CalendarMove moveByYears(rt::Date current, int n);

enum class CalendarKey { Right, Left, Up, Down, PageUp, PageDown, Home, End };
CalendarMove keyMove(rt::Date current, CalendarKey key);

// What a single click does.
enum class CalendarClick { Nothing, PreviousMonth, NextMonth, MonthMenu, YearEdit, Day };
struct ClickResult {
  CalendarClick what = CalendarClick::Nothing;
  rt::Date day;  // with Day: the day clicked (in the month shown)
};
ClickResult clickAt(const CalendarGeometry& g, rt::Date current, int firstDay,
                    const CalRect& monthText, const CalRect& yearText, int x, int y);
// The day a double click chooses; nothing outside the month's days.
std::optional<rt::Date> doubleClickAt(const CalendarGeometry& g, rt::Date current, int firstDay,
                                      int x, int y);

// The date after a year was typed into the year edit: moved to that year when the text is a
// whole number from 1752 to 2999, else unchanged.
rt::Date committedYear(rt::Date current, std::string_view typed);
inline constexpr int kFirstYear = 1752;
inline constexpr int kLastYear = 2999;

}  // namespace vexa::controls
