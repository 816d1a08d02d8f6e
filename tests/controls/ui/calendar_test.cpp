/*
 * Drives the calendar dialog, the month calendar and the date edit through real Qt events, with a
 * ManualClock fixing today and a ScriptedPrompter answering each modal dialog. Each p.modal
 * callback runs inside the dialog opened by the next showCalendar call and inspects it there;
 * returning 1 after a date was chosen writes that date into the edit, while returning 0 leaves the
 * edit as it was. Dates are written day/month/year, so "10/05/2024" is 10 May. Two tests also save
 * screenshots into the artifact directory.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QImage>
#include <QPainter>

#include "controls/ui/date_edit.h"
#include "controls/ui/calendar_dialog.h"
#include "controls/ui/month_calendar.h"
#include "platform/gui/gui_test_util.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"
#include "support/test_support.h"

using namespace vexa;
using namespace vexa::controls;
using rt::Date;

namespace {

Date d(int y, int m, int day) { return Date::fromYmd(y, m, day); }

// A window with a date edit placed the way a layout places it.
struct DateWindow {
  // The button is attached after the edit's geometry is set, because its position and the edit's
  // reduced width are derived from that geometry.
  DateWindow() {
    window.resize(360, 200);
    edit = new DateEdit(&window);
    edit->setGeometry(40, 30, 160, 24);
    edit->attachButton();
    window.show();
  }
  QWidget window;
  DateEdit* edit;
};

// Turns a date into the pixel centre of its grid cell, using the calendar's current grid and first
// day of the week, so clicks land on the intended day at any widget size.
QPoint centreOfDay(const MonthCalendar& cal, Date day) {
  const CalendarGeometry g = cal.grid();
  const CalRect r = g.cell(rowOfDate(day, cal.firstDayOfWeek()),
                           columnOfCurrentDate(day, cal.firstDayOfWeek()));
  return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Sends the event straight to the widget, so the key reaches it whether or not it has focus;
// release selects a key release instead of a press.
void key(QWidget* w, int k, bool release = false) {
  QKeyEvent e(release ? QEvent::KeyRelease : QEvent::KeyPress, k, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace

TEST(CalendarDialog, OpensOnTodayOrTheEditsDateBelowTheEdit) {
  ManualClock clock;
  clock.setLocalTime(d(2024, 6, 15));
  ScriptedPrompter p;
  DateWindow w;
  // An empty date edit shows only its separators, and the dialog then opens on the clock's today.
  EXPECT_EQ(w.edit->text(), "  /  /    ");
  p.modal([&](ModalDialog& dialog) {
    auto& dlg = dynamic_cast<CalendarDialog&>(dialog);
    EXPECT_EQ(dlg.dialogName(), "dlgPECalendar");
    EXPECT_EQ(dlg.windowTitle(), "Calendar");
    EXPECT_EQ(dlg.monthCalendar()->currentDate(), d(2024, 6, 15));  // empty edit: today
    EXPECT_EQ(dlg.monthCalendar()->firstDayOfWeek(), 1);           // the edit's first day
    // With left alignment the dialog's top-left sits at the edit's bottom-left corner in global
    // coordinates.
    const QPoint below = w.edit->mapToGlobal(QPoint(0, w.edit->height()));
    EXPECT_EQ(dlg.pos(), below);
    return 0;
  });
  w.edit->showCalendar();

  w.edit->setText("03/02/2023");
  w.edit->alignCalendarLeft = false;
  w.edit->firstDayOfWeek = 2;
  p.modal([&](ModalDialog& dialog) {
    auto& dlg = dynamic_cast<CalendarDialog&>(dialog);
    EXPECT_EQ(dlg.monthCalendar()->currentDate(), d(2023, 2, 3));
    EXPECT_EQ(dlg.monthCalendar()->firstDayOfWeek(), 2);
    const QPoint below = w.edit->mapToGlobal(QPoint(w.edit->width(), w.edit->height()));
    const QRect screen = dlg.screen()->availableGeometry();
    // With right alignment the dialog starts at the edit's bottom-right corner, moved left only as
    // far as needed to keep its right edge on the available screen.
    EXPECT_EQ(dlg.pos().x(), std::min(below.x(), screen.right() + 1 - dlg.width()));
    EXPECT_EQ(dlg.pos().y(), below.y());
    return 0;
  });
  w.edit->showCalendar();
  EXPECT_EQ(w.edit->text(), "03/02/2023");  // nothing chosen, nothing written

  // A picture of the dialog below its edit, weeks from Monday.
  w.edit->alignCalendarLeft = true;
  p.modal([&](ModalDialog& dialog) {
    auto& dlg = dynamic_cast<CalendarDialog&>(dialog);
    dlg.show();
    const QPoint origin = w.window.mapToGlobal(QPoint(0, 0));
    // The image is 40 pixels wider than the window and tall enough for the dialog, so both fit
    // side by side and below each other.
    QImage shot(w.window.width() + 40, w.window.height() + dlg.height(), QImage::Format_RGB32);
    shot.fill(Qt::darkGray);
    QPainter painter(&shot);
    painter.drawImage(0, 0, w.window.grab().toImage());
    // The dialog is drawn at its global position less the window's global origin, which puts it
    // where it appears over the window.
    painter.drawImage(dlg.pos() - origin, dlg.grab().toImage());
    painter.end();
    shot.save(QString::fromStdString((test::artifactDir() / "calendar_dialog.png").string()));
    return 0;
  });
  w.edit->showCalendar();
}

TEST(CalendarDialog, EscapeEnterAndDoubleClick) {
  ManualClock clock;
  clock.setLocalTime(d(2024, 6, 15));
  ScriptedPrompter p;
  DateWindow w;
  w.edit->setText("10/05/2024");
  // The edit's window is made active so that focus can return to the edit when the dialog closes.
  QApplication::setActiveWindow(&w.window);
  p.modal([&](ModalDialog& dialog) {
    auto& dlg = dynamic_cast<CalendarDialog&>(dialog);
    key(dlg.monthCalendar(), Qt::Key_Right);
    // Escape discards the day moved to with Right, so no date is selected and the edit keeps
    // 10/05/2024.
    key(dlg.monthCalendar(), Qt::Key_Escape);
    EXPECT_TRUE(dlg.selectedDate.isEmpty());
    return 0;
  });
  w.edit->showCalendar();
  EXPECT_EQ(w.edit->text(), "10/05/2024");
  EXPECT_EQ(QApplication::focusWidget(), w.edit);

  p.modal([&](ModalDialog& dialog) {
    auto& dlg = dynamic_cast<CalendarDialog&>(dialog);
    // Down moves one week, from 10 May to 17 May; only the Return release selects it, the press
    // alone does not.
    key(dlg.monthCalendar(), Qt::Key_Down);
    key(dlg.monthCalendar(), Qt::Key_Return);  // the press does nothing
    EXPECT_TRUE(dlg.selectedDate.isEmpty());
    key(dlg.monthCalendar(), Qt::Key_Return, true);
    EXPECT_EQ(dlg.selectedDate, d(2024, 5, 17));
    return 1;
  });
  w.edit->showCalendar();
  EXPECT_EQ(w.edit->text(), "17/05/2024");
  EXPECT_TRUE(w.edit->isModified());

  p.modal([&](ModalDialog& dialog) {
    auto& dlg = dynamic_cast<CalendarDialog&>(dialog);
    MonthCalendar* cal = dlg.monthCalendar();
    cal->resize(250, 150);
    // The calendar is given a fixed size so the double-clicked cell centre is computed on the grid
    // that is actually drawn.
    test::doubleClick(cal, centreOfDay(*cal, d(2024, 5, 29)));
    EXPECT_EQ(dlg.selectedDate, d(2024, 5, 29));
    return 1;
  });
  w.edit->showCalendar();
  EXPECT_EQ(w.edit->text(), "29/05/2024");
}

// Exercises the month calendar on its own, starting on 29 February of a leap year with weeks
// beginning on day 2.
TEST(Calendar, YearEditMonthMenuAndKeys) {
  ManualClock clock;
  clock.setLocalTime(d(2024, 2, 29));
  MonthCalendar cal;
  cal.resize(250, 150);
  cal.firstDayOfWeek(2);
  cal.show();
  EXPECT_EQ(cal.currentDate(), d(2024, 2, 29));
  EXPECT_EQ(cal.titleText(), "February 2024");
  // Passing an empty date returns the current date unchanged, just as passing 0 to firstDayOfWeek
  // does.
  EXPECT_EQ(cal.currentDate(Date()), d(2024, 2, 29));  // never the empty date
  EXPECT_EQ(cal.firstDayOfWeek(0), 2);             // 0 is no day: unchanged

  // Neither non-numeric text nor the year 3050 is accepted: when focus comes back to the calendar
  // the year edit closes and the date stays.
  for (const char* bad : {"abc", "3050"}) {
    cal.openYearEdit();
    ASSERT_NE(cal.yearEdit(), nullptr);
    EXPECT_EQ(cal.yearEdit()->text(), "2024");
    cal.yearEdit()->setText(bad);
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(&cal, &in);
    EXPECT_EQ(cal.yearEdit(), nullptr) << bad;
    EXPECT_EQ(cal.currentDate(), d(2024, 2, 29)) << bad;
  }
  // Spun twice, then a day clicked: the year moves first, then the click maps to that month.
  cal.openYearEdit();
  cal.yearSpinner()->stepBy(1);
  EXPECT_EQ(cal.yearEdit()->text(), "2025");
  cal.yearSpinner()->stepBy(1);
  EXPECT_EQ(cal.yearEdit()->text(), "2026");
  // The grid now lays out February 2026, so the day-10 cell maps to 10 February 2026 and the click
  // also closes the year edit.
  test::mouseClick(&cal, centreOfDay(cal, d(2026, 2, 10)));
  EXPECT_EQ(cal.currentDate(), d(2026, 2, 10));
  EXPECT_EQ(cal.yearEdit(), nullptr);

  cal.openMonthMenu();
  ASSERT_NE(cal.monthMenu(), nullptr);
  // The fourth action is April in the system locale's long standalone name; choosing it keeps the
  // day, giving 10 April.
  ASSERT_EQ(cal.monthMenu()->actions().size(), 12);
  EXPECT_EQ(cal.monthMenu()->actions()[3]->text(),
            QLocale::system().standaloneMonthName(4, QLocale::LongFormat));
  cal.monthMenu()->actions()[3]->trigger();
  EXPECT_EQ(cal.currentDate(), d(2026, 4, 10));

  // fullRepaints counts whole-widget redraws, so moves within a month and moves to another month
  // can be told apart.
  const int before = cal.fullRepaints();
  key(&cal, Qt::Key_Tab);  // the calendar takes every key; Tab changes nothing
  EXPECT_EQ(cal.currentDate(), d(2026, 4, 10));
  key(&cal, Qt::Key_Home);
  EXPECT_EQ(cal.currentDate(), d(2026, 4, 1));
  EXPECT_EQ(cal.fullRepaints(), before);  // in the month: only the cells
  // PageDown moves to the next month, which needs one full repaint.
  key(&cal, Qt::Key_PageDown);
  EXPECT_EQ(cal.currentDate(), d(2026, 5, 1));
  EXPECT_EQ(cal.fullRepaints(), before + 1);
  // The arrows of the title.
  test::mouseClick(&cal, QPoint(5, 12));
  EXPECT_EQ(cal.currentDate(), d(2026, 4, 1));
  test::mouseClick(&cal, QPoint(cal.grid().gridRight - 5, 12));
  EXPECT_EQ(cal.currentDate(), d(2026, 5, 1));
  cal.grab().save(QString::fromStdString((test::artifactDir() / "calendar_may_2026.png").string()));
}

// Covers the date edit's button placement, the keypad keys that step the date by one day, the
// context menu and what a read-only edit refuses.
TEST(DateEdit, KeysButtonAndCommands) {
  ManualClock clock;
  clock.setLocalTime(d(2024, 6, 15));
  ScriptedPrompter p;
  DateWindow w;
  DateEdit& edit = *w.edit;
  ASSERT_NE(edit.button(), nullptr);
  EXPECT_EQ(edit.button()->property("ctlId").toInt(), 10101);
  // The edit gives up 30 pixels to the button, going from 160 to 130, and the button starts at 40
  // + 160 - 28 = 172, one pixel taller than the edit.
  EXPECT_EQ(edit.width(), 130);  // 30 narrower for the button
  EXPECT_EQ(edit.button()->geometry(), QRect(40 + 160 - 28, 30, 30, 25));

  edit.setText("31/12/2024");
  // The keypad plus steps one day across the year end, from 31/12/2024 to 01/01/2025, and the
  // keypad minus steps back.
  test::pressKey(&edit, Qt::Key_Plus, Qt::KeypadModifier, "+");
  EXPECT_EQ(edit.text(), "01/01/2025");
  test::pressKey(&edit, Qt::Key_Minus, Qt::KeypadModifier, "-");
  EXPECT_EQ(edit.text(), "31/12/2024");
  test::pressKey(&edit, Qt::Key_Plus, Qt::NoModifier, "+");  // the main keyboard's: swallowed
  EXPECT_EQ(edit.text(), "31/12/2024");
  EXPECT_EQ(p.beeps(), 0);
  edit.setDateValue({});
  test::pressKey(&edit, Qt::Key_Minus, Qt::KeypadModifier, "-");  // no date: nothing
  EXPECT_EQ(edit.text(), "  /  /    ");
  // The main keyboard's plus is swallowed quietly while a date is present, but on an empty edit it
  // sounds one tone; the keypad minus on an empty edit sounds nothing.
  test::pressKey(&edit, Qt::Key_Plus, Qt::NoModifier, "+");
  EXPECT_EQ(p.beeps(), 1);  // a sign on a text that is no date: one tone
  EXPECT_EQ(edit.text(), "  /  /    ");

  // The context menu's commands.
  ASSERT_NE(edit.dateContextMenu(), nullptr);
  const auto actions = edit.dateContextMenu()->actions();
  ASSERT_EQ(actions.size(), 2);
  EXPECT_EQ(actions[0]->text(), "&Today");
  EXPECT_EQ(actions[1]->text(), "&Calendar...");
  EXPECT_EQ(actions[0]->statusTip(), "Create a new file");
  actions[0]->trigger();
  EXPECT_EQ(edit.text(), "15/06/2024");

  // A right double click does nothing; a left one and the button open the calendar.
  QMouseEvent right(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(edit.mapToGlobal(QPoint(5, 5))),
                    Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(&edit, &right);
  // The only prompt recorded so far is the earlier tone, so the right double click opened no
  // dialog.
  EXPECT_EQ(p.shown().size(), 1u);  // the one tone only: no dialog
  p.modal([](ModalDialog&) { return 0; });
  test::mouseClick(edit.button(), QPoint(3, 3));
  // The button click consumed the one scripted dialog answer.
  EXPECT_TRUE(p.exhausted());

  // A read-only edit changes by none of them.
  edit.setReadOnly(true);
  test::pressKey(&edit, Qt::Key_Plus, Qt::KeypadModifier, "+");
  actions[0]->trigger();
  test::mouseClick(edit.button(), QPoint(3, 3));
  test::doubleClick(&edit, QPoint(5, 5));
  EXPECT_EQ(edit.text(), "15/06/2024");
  // Key, menu command, button and double click all leave a read-only edit's text as it was, and
  // the prompter is left with no unanswered request.
  EXPECT_EQ(p.unanswered(), 0);
}
