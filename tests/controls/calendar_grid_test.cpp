/*
 * Checks the pure geometry and date arithmetic behind the calendar control. Weekdays are numbered
 * 1 for Sunday to 7 for Saturday, and the first day of the week decides each date's row and
 * column. Cells are 1-based, with row 0 holding the weekday names under the title strip. The same
 * arithmetic serves keyboard moves, which clamp the day to the target month's length, mouse
 * hit-testing and the parsing of a typed year.
 */
#include "controls/calendar_grid.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::controls;
using rt::Date;

namespace {
Date d(int y, int m, int day) { return Date::fromYmd(y, m, day); }
// The scale the grid functions take for the first day of the week: 1 is Sunday, 2 is Monday, up to
// 7 for Saturday.
constexpr int kSunday = 1;
constexpr int kMonday = 2;
}  // namespace

// For a 250 x 150 area, columns are 35 wide, so seven span 245, and rows are 17 high, so seven fit
// the 120-pixel grid with one pixel spare. The grid ends at 145, so it begins at 25, and row 1 of
// cell(1, 2) spans 42 to 59.
TEST(CalendarGrid, Geometry) {
  const CalendarGeometry g = CalendarGeometry::of(250, 150);
  EXPECT_EQ(g.columnWidth(), 35);
  EXPECT_EQ(g.gridWidth, 245);
  EXPECT_EQ(g.gridRight, 245);
  EXPECT_EQ(g.gridHeight, 120);
  EXPECT_EQ(g.rowHeight(), 17);  // seven rows use 119 pixels
  EXPECT_EQ(g.gridBottom, 145);
  EXPECT_EQ(g.cell(1, 2), (CalRect{35, 42, 70, 59}));
  // A rectangle contains points on its right and bottom edges, so (20, 20) lies inside {10, 10,
  // 20, 20}.
  EXPECT_TRUE(containsPoint({10, 10, 20, 20}, 20, 20));  // edges included
  EXPECT_TRUE(containsPoint({10, 10, 20, 20}, 10, 15));
  EXPECT_FALSE(containsPoint({10, 10, 20, 20}, 21, 15));
}

// December 2024 begins on a Sunday. With Monday first, the 1st sits alone in row 1, column 7, the
// 2nd to the 29th fill rows 2 to 5, and Tuesday the 31st lands in row 6, column 2. Each case also
// checks that dateOfCell maps the cell back to the same date.
TEST(CalendarGrid, DatesAndCells) {
  struct Case {
    const char* name;
    Date day;
    int firstDay;
    int row;
    int column;
  };
  const Case cases[] = {
      {"Monday first, month starting on Sunday: day 1", d(2024, 12, 1), kMonday, 1, 7},
      {"... and day 31", d(2024, 12, 31), kMonday, 6, 2},
      {"Sunday first: the same Sunday in column 1", d(2024, 12, 1), kSunday, 1, 1},
      {"February of a common year from column 1 ends in row 4", d(2015, 2, 28), kSunday, 4, 7},
      {"Saturday first", d(2024, 12, 7), 7, 2, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rowOfDate(c.day, c.firstDay), c.row) << c.name;
    EXPECT_EQ(columnOfCurrentDate(c.day, c.firstDay), c.column) << c.name;
    EXPECT_EQ(dateOfCell(c.day, c.firstDay, c.row, c.column), c.day) << c.name;
  }
  // February 2015 leaves rows 5 and 6 empty.
  EXPECT_FALSE(inMonthOf(dateOfCell(d(2015, 2, 10), kSunday, 5, 1), d(2015, 2, 10)));
  // dateOfCell does not bound the column: column 8 of a row is the same date as column 1 of the
  // next row, which the click on the strip right of the grid relies on.
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(dateOfCell(d(2024, 5, 8), kMonday, r, 8),
              dateOfCell(d(2024, 5, 8), kMonday, r + 1, 1));
  }
  // Row 1, column 1 lies in the previous month unless the first falls in column 1.
  EXPECT_EQ(dateOfCell(d(2024, 5, 8), kMonday, 1, 1), d(2024, 4, 29));
  EXPECT_EQ(dateOfCell(d(2024, 12, 8), kSunday, 1, 1), d(2024, 12, 1));
  EXPECT_EQ(lastDayOfMonth(d(2000, 2, 10)), d(2000, 2, 29));
  EXPECT_EQ(lastDayOfMonth(d(1900, 2, 10)), d(1900, 2, 28));
  EXPECT_EQ(lastDayOfMonth(d(2024, 12, 5)), d(2024, 12, 31));
  EXPECT_EQ(firstDayOfMonth(d(2024, 12, 5)), d(2024, 12, 1));
  EXPECT_EQ(subtractDays(d(2024, 3, 1), 1), d(2024, 2, 29));
  // Month menu items 3001 to 3012 stand for January to December.
  EXPECT_EQ(monthOfMenuItem(3001), 1);
  EXPECT_EQ(monthOfMenuItem(3012), 12);
  EXPECT_TRUE(isLeapYear(2000));
  EXPECT_FALSE(isLeapYear(1900));
  // A locale's first day becomes 1 to 7, never 0.
  EXPECT_EQ(firstDayOfWeekFromIso(1), kMonday);
  EXPECT_EQ(firstDayOfWeekFromIso(7), kSunday);
  EXPECT_EQ(firstDayOfWeekFromIso(6), 7);
  EXPECT_EQ(firstDayOfWeekFromIso(3), 4);
  EXPECT_EQ(firstDayOfWeekFromIso(0), kSunday);
}

// A move that leaves the month expects fullRepaint, and one that stays in the month expects only a
// partial repaint. Page keys and year moves keep the day but clamp it to the target month's last
// day, such as 31 January to 28 or 29 February.
TEST(CalendarGrid, Moves) {
  struct Case {
    const char* name;
    CalendarMove move;
    Date to;
    bool full;
  };
  const Case cases[] = {
      {"31 Jan PgDn leap", keyMove(d(2024, 1, 31), CalendarKey::PageDown), d(2024, 2, 29), true},
      {"31 Jan PgDn", keyMove(d(2023, 1, 31), CalendarKey::PageDown), d(2023, 2, 28), true},
      {"31 Mar PgUp leap", keyMove(d(2024, 3, 31), CalendarKey::PageUp), d(2024, 2, 29), true},
      {"31 Mar PgUp", keyMove(d(2023, 3, 31), CalendarKey::PageUp), d(2023, 2, 28), true},
      {"15 Jan PgUp", keyMove(d(2024, 1, 15), CalendarKey::PageUp), d(2023, 12, 15), true},
      {"15 Dec PgDn", keyMove(d(2024, 12, 15), CalendarKey::PageDown), d(2025, 1, 15), true},
      {"29 Feb to 2025", moveByYears(d(2024, 2, 29), 1), d(2025, 2, 28), true},
      {"29 Feb to 2028", moveByYears(d(2024, 2, 29), 4), d(2028, 2, 29), true},
      {"Right on 31 May", keyMove(d(2024, 5, 31), CalendarKey::Right), d(2024, 6, 1), true},
      {"Down on 28 May", keyMove(d(2024, 5, 28), CalendarKey::Down), d(2024, 6, 4), true},
      {"Left in the month", keyMove(d(2024, 5, 28), CalendarKey::Left), d(2024, 5, 27), false},
      {"Up in the month", keyMove(d(2024, 5, 28), CalendarKey::Up), d(2024, 5, 21), false},
      {"Home", keyMove(d(2024, 3, 17), CalendarKey::Home), d(2024, 3, 1), false},
      {"End", keyMove(d(2024, 3, 17), CalendarKey::End), d(2024, 3, 31), false},
      {"month menu keeps the day", moveByMonths(d(2024, 3, 31), 4 - 3), d(2024, 4, 30), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.move.date, c.to) << c.name << ": " << rt::DToC(c.move.date);
    EXPECT_EQ(c.move.fullRepaint, c.full) << c.name;
  }
}

// Uses the same 250 x 150 geometry: the title strip ends at y = 25, the weekday row covers y = 26
// to 42, and row r covers 25 + 17r to 25 + 17(r + 1). Day 31 at y = 113 lies in row 5, column 5 (x
// 140 to 175). The point x = 247 lies right of gridRight (245), counts as column 8 of row 2 and so
// gives row 3, column 1, Monday 13 May.
TEST(CalendarGrid, Clicks) {
  const CalendarGeometry g = CalendarGeometry::of(250, 150);  // row height 17, column 35
  const Date current = d(2024, 5, 15);                        // May 2024 starts on a Wednesday
  const CalRect month{80, 5, 130, 23};
  const CalRect year{130, 5, 160, 23};
  struct Case {
    const char* name;
    int x;
    int y;
    CalendarClick what;
    Date day;
  };
  const Case cases[] = {
      {"left arrow zone", 5, 10, CalendarClick::PreviousMonth, {}},
      {"right arrow zone", 230, 10, CalendarClick::NextMonth, {}},
      {"month name", 100, 10, CalendarClick::MonthMenu, {}},
      {"year", 140, 10, CalendarClick::YearEdit, {}},
      {"title between the zones", 60, 10, CalendarClick::Nothing, {}},
      {"y = 25 is still the title", 5, 25, CalendarClick::PreviousMonth, {}},
      {"y = 26 is the weekday row", 5, 26, CalendarClick::Nothing, {}},
      {"weekday names", 100, 30, CalendarClick::Nothing, {}},
      {"a cell before the first", 10, 45, CalendarClick::Nothing, {}},
      {"day 1 (Wednesday, column 3)", 80, 45, CalendarClick::Day, d(2024, 5, 1)},
      {"day 31 (Friday, row 5)", 150, 25 + 5 * 17 + 3, CalendarClick::Day, d(2024, 5, 31)},
      {"after the last", 180, 25 + 5 * 17 + 3, CalendarClick::Nothing, {}},
      {"the strip right of the grid: next row's first cell", 247, 25 + 2 * 17 + 3,
       CalendarClick::Day, d(2024, 5, 13)},
  };
  for (const auto& c : cases) {
    const ClickResult r = clickAt(g, current, kMonday, month, year, c.x, c.y);
    EXPECT_EQ(r.what, c.what) << c.name;
    EXPECT_EQ(r.day, c.day) << c.name;
  }
  // A double click gives a date only for a day cell of the current month. The weekday row and the
  // April cell in row 1, column 1 give nothing.
  EXPECT_EQ(doubleClickAt(g, current, kMonday, 80, 45), d(2024, 5, 1));
  EXPECT_EQ(doubleClickAt(g, current, kMonday, 80, 30), std::nullopt);  // weekday names
  EXPECT_EQ(doubleClickAt(g, current, kMonday, 10, 45), std::nullopt);   // April's day
}

// committedYear accepts a typed year after trimming blanks and clamps 29 February to 28 in a
// common year. Letters, a sign, an empty text and the out-of-range 1751 and 3050 all leave the
// date as it was.
TEST(CalendarGrid, TypedYears) {
  const Date leap = d(2024, 2, 29);
  EXPECT_EQ(committedYear(leap, "2025"), d(2025, 2, 28));
  EXPECT_EQ(committedYear(leap, " 2028 "), d(2028, 2, 29));
  for (const char* bad : {"abc", "3050", "1751", "", "20x5", "-2024"}) {
    EXPECT_EQ(committedYear(leap, bad), leap) << bad;  // never the empty date
  }
  EXPECT_EQ(committedYear(d(2024, 5, 15), "2026"), d(2026, 5, 15));
}
