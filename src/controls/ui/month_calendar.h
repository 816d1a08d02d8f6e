#pragma once
// MonthCalendar: a month calendar painted to the grid of controls/calendar_grid.h: a title band
// with the month name and the year between two arrows, the weekday names (the first and last
// column in red) and six week rows, the current date highlighted. The title uses the run
// time's month names, the month menu (items 3001 to 3012) the system locale's; the first day of
// the week comes from the locale (Sunday 1, Monday 2, any other day 1 to 7).
//
// Mouse: the arrows step a month, the month name opens the month menu, the year opens a year
// edit with a spinner (1752 to 2999) that is committed when the calendar gets the focus back,
// a day cell makes that day current. Keys: arrows by day and week, Page Up and Down by month,
// Home and End to the month's ends. Enter (on its release) and a double click on a day choose
// the current date; Escape cancels. The calendar takes every key, Tab included.
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "controls/calendar_grid.h"

class QToolButton;

namespace vexa::controls {

// The up-down arrows beside the year edit.
class YearSpinner : public QWidget {
  Q_OBJECT

 public:
  YearSpinner(QWidget* parent, int position, std::function<void(int)> moved);
  int position() const { return position_; }
  // One step up (+1) or down (-1), kept within 1752 to 2999.
  void stepBy(int delta);

 private:
  int position_;
  std::function<void(int)> moved_;
};

class MonthCalendar : public QWidget {
  Q_OBJECT

 public:
  explicit MonthCalendar(QWidget* parent = nullptr);

  rt::Date currentDate() const { return current_; }
  // The empty date changes nothing: the calendar never holds it.
  rt::Date currentDate(rt::Date d);
  int firstDayOfWeek() const { return firstDay_; }
  // 1 to 7; anything else changes nothing. Nothing is repainted.
  int firstDayOfWeek(int day);

  CalendarGeometry grid() const { return CalendarGeometry::of(width(), height()); }
  // Where the month name and the year of the title stand (the click zones).
  CalRect monthTextRect() const;
  CalRect yearTextRect() const;
  // The title's text: the run time's month name, a blank and the four-digit year.
  QString titleText() const;

  void moveByDays(int n) { apply(vexa::controls::moveByDays(current_, n)); }
  void moveByMonths(int n) { apply(vexa::controls::moveByMonths(current_, n)); }
  void moveByYears(int n) { apply(vexa::controls::moveByYears(current_, n)); }
  void openMonthMenu();
  void openYearEdit();
  // The open month menu, year edit and spinner (null when not open).
  QMenu* monthMenu() const { return monthMenu_; }
  QLineEdit* yearEdit() const { return yearEdit_; }
  YearSpinner* yearSpinner() const { return spinner_; }

  // The owner's side: a day chosen (Enter, double click) and a cancel (Escape).
  std::function<void(rt::Date)> onChosen;
  std::function<void()> onCancel;

  // How many times the whole control was asked to repaint (a move to another month).
  int fullRepaints() const { return fullRepaints_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void apply(const CalendarMove& move);
  void commitYear();
  QRect cellRect(rt::Date d) const;

  rt::Date current_;
  int firstDay_ = 1;
  int fullRepaints_ = 0;
  QPointer<QMenu> monthMenu_;
  QPointer<QLineEdit> yearEdit_;
  QPointer<YearSpinner> spinner_;
};

}  // namespace vexa::controls
