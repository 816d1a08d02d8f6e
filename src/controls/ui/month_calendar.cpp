/*
 * Paints a month calendar and turns mouse clicks and keys into date moves. Hit tests, moves and
 * geometry come from the calendar grid functions. Every move passes through apply, which stores
 * the new current date and repaints either the whole control, when the month changes, or only the
 * old and new day cells. The year edit and its spinner are created on demand. They are committed
 * and deleted the next time the calendar is clicked or gets the focus back. onChosen and onCancel
 * report Enter, double clicks and Escape to the owner.
 */
#include "controls/ui/month_calendar.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/prompt/clock.h"

namespace vexa::controls {

namespace {

// Height of the title band in pixels; the title text, its click zones, the year edit and the
// spinner are all placed within it.
constexpr int kTitleHeight = 23;

// CalRect holds edges and QRect holds a size: left 10 and right 30 give a width of 20.
QRect toQRect(const CalRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// Right-aligns the day number in two places: 5 becomes " 5".
QString dayText(int day) { return QStringLiteral("%1").arg(day, 2); }

// The Sunday every list of weekday names starts from.
const rt::Date kSundayOrigin = rt::Date::fromYmd(1996, 10, 20);

}  // namespace

YearSpinner::YearSpinner(QWidget* parent, int position, std::function<void(int)> moved)
    : QWidget(parent), position_(position), moved_(std::move(moved)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Up steps +1 and down -1; each button repeats while held and takes no focus, so the year edit
  // keeps the focus.
  for (const auto& [arrow, delta] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setObjectName(delta > 0 ? QStringLiteral("nextYearButton") : QStringLiteral("previousYearButton"));
    button->setAccessibleName(delta > 0 ? QStringLiteral("Next year") : QStringLiteral("Previous year"));
    layout->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, d = delta] { stepBy(d); });
  }
}

void YearSpinner::stepBy(int delta) {
  // Clamped to the year range: stepping up at 2999 stays at 2999, and moved_ is still called.
  position_ = std::clamp(position_ + delta, kFirstYear, kLastYear);
  if (moved_) moved_(position_);
}

MonthCalendar::MonthCalendar(QWidget* parent) : QWidget(parent), current_(appToday()) {
  // The locale gives an ISO weekday (Monday 1 to Sunday 7); firstDayOfWeekFromIso maps it to this
  // calendar's numbering, where Sunday is 1.
  firstDay_ = firstDayOfWeekFromIso(static_cast<int>(QLocale::system().firstDayOfWeek()));
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent fills the whole rect first, so Qt need not clear the background.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(120, 100);
}

rt::Date MonthCalendar::currentDate(rt::Date d) {
  // Passing the held date or the empty date returns at once, with no repaint.
  if (d.isEmpty() || d == current_) return current_;
  // A full repaint is chosen only when the year or month differs: the 3rd to the 20th of one month
  // repaints two cells, while the 31st to the 1st of the next repaints everything.
  apply({d, d.year() != current_.year() || d.month() != current_.month()});
  return current_;
}

int MonthCalendar::firstDayOfWeek(int day) {
  if (day >= 1 && day <= 7) firstDay_ = day;
  return firstDay_;
}

void MonthCalendar::apply(const CalendarMove& move) {
  if (move.date.isEmpty()) return;
  const rt::Date old = current_;
  current_ = move.date;
  if (move.fullRepaint) {
    ++fullRepaints_;
    update();
  } else {
    // Only the two cells (and the grid lines between them) change.
    update(cellRect(old).adjusted(-1, -1, 2, 2));
    // Both rects grow by one pixel up and left and by two down and right, to take in the white and
    // grey lines drawn at and just after each cell edge.
    update(cellRect(current_).adjusted(-1, -1, 2, 2));
  }
}

QRect MonthCalendar::cellRect(rt::Date d) const {
  // The row and column are those of the date in its month's grid under the set first day.
  return toQRect(grid().cell(rowOfDate(d, firstDay_), columnOfCurrentDate(d, firstDay_)));
}

QString MonthCalendar::titleText() const {
  // Month name, a blank, then the year padded to a width of 4.
  const rt::Date f = firstDayOfMonth(current_);
  return QString::fromStdString(rt::CMonth(f)) + QLatin1Char(' ') +
         QStringLiteral("%1").arg(f.year(), 4);
}

CalRect MonthCalendar::monthTextRect() const {
  const QFontMetrics fm(font());
  const QString title = titleText();
  const int titleWidth = fm.horizontalAdvance(title);
  // The whole title is centred across the width; the month zone starts at its left edge and the
  // year zone follows it.
  const int x = width() / 2 - titleWidth / 2;
  const int y = kTitleHeight / 2 - fm.height() / 2;
  // Leaves off the last four characters, the year: in a 9-character title the month zone is as
  // wide as the first 5, the name and its blank.
  const int monthNameWidth = fm.horizontalAdvance(title.left(title.size() - 4));
  // Both zones reach down to the bottom of the title band.
  return {x, y, x + monthNameWidth, kTitleHeight};
}

CalRect MonthCalendar::yearTextRect() const {
  const QFontMetrics fm(font());
  const CalRect month = monthTextRect();
  return {month.right, month.top, month.right + fm.horizontalAdvance(titleText().right(4)),
          kTitleHeight};
}

void MonthCalendar::paintEvent(QPaintEvent*) {
  const CalendarGeometry g = grid();
  const int cw = g.columnWidth();
  const int rh = g.rowHeight();
  const QPalette& pal = palette();
  const QColor face = pal.color(QPalette::Button);
  const QColor grey(128, 128, 128);
  QPainter p(this);
  // The whole control is filled first, as the opaque paint attribute requires.
  p.fillRect(rect(), face);

  // The raised box of the title band.
  p.setPen(Qt::white);
  // White top and left edges with grey right and bottom edges give the title band its raised look.
  p.drawLine(0, g.gridTop - 1, 0, 0);
  p.drawLine(0, 0, g.gridRight - 1, 0);
  p.setPen(grey);
  p.drawLine(g.gridRight, 0, g.gridRight, g.gridTop - 2);
  p.drawLine(g.gridRight, g.gridTop - 1, 1, g.gridTop - 1);

  // Grid lines: white with a grey line below or right of each; none at the outer edges.
  for (int i = 1; i <= 6; ++i) {
    // Six inner lines across and six down split the grid into seven columns and seven rows (the
    // weekday row plus six weeks), so no line falls on an outer edge.
    const int y = g.gridTop + i * rh;
    p.setPen(Qt::white);
    p.drawLine(g.gridLeft, y, g.gridRight - 1, y);
    p.setPen(grey);
    p.drawLine(g.gridLeft, y + 1, g.gridRight - 1, y + 1);
    const int x = g.gridLeft + i * cw;
    p.setPen(Qt::white);
    p.drawLine(x, g.gridTop, x, g.gridBottom - 1);
    p.setPen(grey);
    p.drawLine(x + 1, g.gridTop, x + 1, g.gridBottom - 1);
  }

  // Title, filled with the button face over the whole width.
  p.fillRect(QRect(0, 0, g.controlWidth, kTitleHeight), face);
  // The title is filled again over the whole width before its text is drawn.
  p.setPen(pal.color(QPalette::WindowText));
  const CalRect month = monthTextRect();
  const QFontMetrics fm(font());
  // drawText takes a baseline here, so the top of the month zone plus the ascent.
  p.drawText(month.left, month.top + fm.ascent(), titleText());

  // Weekday names: the first three letters, the first and last column in red.
  const rt::Date firstColumnDay = kSundayOrigin + (firstDay_ - 1);
  // firstColumnDay is the origin Sunday moved on by firstDay_ - 1: a firstDay_ of 2 gives a
  // Monday, and column i names the weekday i days later.
  for (int i = 0; i < 7; ++i) {
    p.setPen(i == 0 || i == 6 ? QColor(255, 0, 0) : QColor(Qt::black));
    const QRect r(i * cw, g.gridTop + 1, cw, rh);
    p.drawText(r, Qt::AlignHCenter | Qt::AlignTop,
               QString::fromStdString(rt::CDoW(firstColumnDay + i)).left(3));
  }
  // Day numbers.
  p.setPen(Qt::black);
  const rt::Date f = firstDayOfMonth(current_);
  // Days in the month, last minus first plus one: 30 for a month ending on the 30th.
  const int n = static_cast<int>(lastDayOfMonth(current_) - f) + 1;
  int row = 1;
  // Day 1 sits in row 1 (row 0 holds the weekday names) in its weekday's column; after column 7
  // the count wraps to column 1 of the next row.
  int column = columnOfDate(f, firstDay_);
  for (int day = 1; day <= n; ++day) {
    // Columns count from 1, so x is (column - 1) times the column width; the +2 drops the number
    // below the grid line.
    const QRect r((column - 1) * cw, g.gridTop + row * rh + 2, cw, rh);
    p.drawText(r, Qt::AlignHCenter | Qt::AlignTop, dayText(day));
    if (column == 7) {
      column = 1;
      ++row;
    } else {
      ++column;
    }
  }

  // The arrows.
  p.setPen(Qt::black);
  p.setBrush(Qt::black);
  // Both arrows are fixed triangles centred on y 13; the left one points left from x 10, and the
  // right one is its mirror measured from gridRight.
  p.drawPolygon(QPolygon({QPoint(10, 13), QPoint(14, 9), QPoint(14, 17)}));
  p.drawPolygon(QPolygon({QPoint(g.gridRight - 10, 13), QPoint(g.gridRight - 14, 9),
                          QPoint(g.gridRight - 14, 17)}));

  // The current day.
  const QRect cell = cellRect(current_);
  // Drawn last, over the day number already painted there, and inset by one pixel so the grid
  // lines stay visible.
  p.fillRect(cell.adjusted(1, 1, -1, -1), pal.color(QPalette::Highlight));
  p.setPen(pal.color(QPalette::HighlightedText));
  p.drawText(cell.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, dayText(current_.day()));
}

bool MonthCalendar::event(QEvent* e) {
  // Every key is the calendar's, Tab and Backtab included.
  if (e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    // Tab and Backtab would otherwise move the focus before keyPressEvent runs; sent here, they
    // fall to its default case and change nothing.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      keyPressEvent(key);
      return true;
    }
  }
  return QWidget::event(e);
}

void MonthCalendar::mousePressEvent(QMouseEvent* e) {
  // The click takes the focus first, and an open year edit is committed before the hit test, so a
  // day click is tested against the committed year.
  setFocus(Qt::MouseFocusReason);
  if (yearEdit_) commitYear();
  if (e->button() != Qt::LeftButton) return;
  const QPoint at = e->position().toPoint();
  const ClickResult r = clickAt(grid(), current_, firstDay_, monthTextRect(), yearTextRect(),
                                at.x(), at.y());
  switch (r.what) {
    case CalendarClick::PreviousMonth: moveByMonths(-1); break;
    case CalendarClick::NextMonth: moveByMonths(1); break;
    case CalendarClick::MonthMenu: openMonthMenu(); break;
    case CalendarClick::YearEdit: openYearEdit(); break;
    case CalendarClick::Day: currentDate(r.day); break;
    case CalendarClick::Nothing: break;
  }
}

void MonthCalendar::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  // Only a double click on a day cell chooses; the press before it has already made that day
  // current.
  if (e->button() == Qt::LeftButton && doubleClickAt(grid(), current_, firstDay_, at.x(), at.y())) {
    if (onChosen) onChosen(current_);
  }
}

void MonthCalendar::keyPressEvent(QKeyEvent* e) {
  // Accepted whatever the key, so no key goes on to the parent.
  e->accept();
  switch (e->key()) {
    case Qt::Key_Right: apply(keyMove(current_, CalendarKey::Right)); break;
    case Qt::Key_Left: apply(keyMove(current_, CalendarKey::Left)); break;
    case Qt::Key_Up: apply(keyMove(current_, CalendarKey::Up)); break;
    case Qt::Key_Down: apply(keyMove(current_, CalendarKey::Down)); break;
    case Qt::Key_PageUp: apply(keyMove(current_, CalendarKey::PageUp)); break;
    case Qt::Key_PageDown: apply(keyMove(current_, CalendarKey::PageDown)); break;
    case Qt::Key_Home: apply(keyMove(current_, CalendarKey::Home)); break;
    case Qt::Key_End: apply(keyMove(current_, CalendarKey::End)); break;
    case Qt::Key_Escape:
      if (onCancel) onCancel();
      break;
    default: break;  // Enter acts on its release
  }
}

void MonthCalendar::keyReleaseEvent(QKeyEvent* e) {
  e->accept();
  // Acting on the release and skipping auto-repeats means that holding Enter chooses only once.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat() && onChosen) {
    onChosen(current_);
  }
}

void MonthCalendar::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  // Both Return in the year edit and a return of the focus from elsewhere commit the year here.
  if (yearEdit_) commitYear();
}

void MonthCalendar::openMonthMenu() {
  // An open menu is deleted before a new one is built; WA_DeleteOnClose also removes each menu
  // after it closes, and the QPointer then reads null.
  if (monthMenu_) monthMenu_->deleteLater();
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const QLocale locale = QLocale::system();
  for (int m = 1; m <= 12; ++m) {
    QAction* item = menu->addAction(locale.standaloneMonthName(m, QLocale::LongFormat));
    // Item ids run from 3001 to 3012; monthOfMenuItem turns an id back into its month.
    item->setData(3000 + m);
    connect(item, &QAction::triggered, this, [this, id = 3000 + m] {
      // Moves by the difference in months: choosing November while in March moves 8 months
      // forward.
      moveByMonths(monthOfMenuItem(id) - current_.month());
    });
  }
  monthMenu_ = menu;
  // Opened below the month name, at the bottom of the title band.
  menu->popup(mapToGlobal(QPoint(monthTextRect().left, kTitleHeight)));
}

void MonthCalendar::openYearEdit() {
  // Only one edit at a time; a second click on the year while it is open does nothing.
  if (yearEdit_) return;
  const CalRect year = yearTextRect();
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QStringLiteral("yearEdit"));
  edit->setAccessibleName(QStringLiteral("Year"));
  // At least 36 pixels wide, reaching from the year's top to the bottom of the title band.
  edit->setGeometry(year.left, year.top, std::max(year.right - year.left, 36), kTitleHeight - year.top);
  edit->setText(QStringLiteral("%1").arg(current_.year(), 4));
  // The spinner writes each year into the edit; the text is read back only in commitYear.
  auto* spinner = new YearSpinner(this, current_.year(), [edit](int position) {
    edit->setText(QString::number(position));
  });
  spinner->setObjectName(QStringLiteral("yearSpinner"));
  // A 20 by 20 spinner just right of the edit, level with the bottom of the title band.
  spinner->setGeometry(edit->geometry().right() + 1, kTitleHeight - 20, 20, 20);
  // Enter in the edit commits the year: the focus goes back to the calendar.
  connect(edit, &QLineEdit::returnPressed, this, [this] { setFocus(Qt::OtherFocusReason); });
  yearEdit_ = edit;
  spinner_ = spinner;
  edit->show();
  spinner->show();
  // With the focus in the edit, the calendar's next focusInEvent is what commits it.
  edit->setFocus(Qt::OtherFocusReason);
}

void MonthCalendar::commitYear() {
  if (!yearEdit_) return;
  // committedYear makes a date from the typed text; the result is applied only if it differs from
  // the current date.
  const rt::Date moved = committedYear(current_, yearEdit_->text().toStdString());
  QLineEdit* edit = yearEdit_;
  YearSpinner* spinner = spinner_;
  // Both pointers are cleared before the widgets are hidden, so a focus change that the hiding
  // causes finds no edit and cannot commit a second time.
  yearEdit_ = nullptr;
  spinner_ = nullptr;
  edit->hide();
  edit->deleteLater();
  if (spinner) {
    spinner->hide();
    spinner->deleteLater();
  }
  // A changed year always repaints the whole control.
  if (moved != current_) apply({moved, true});
}

}  // namespace vexa::controls
