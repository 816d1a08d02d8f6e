/*
 * Builds the calendar dialog from a template holding one custom month-calendar control. It
 * connects the calendar's choose and cancel callbacks so the dialog closes with result 1 or 0.
 * finishSetup then starts the calendar on the edit's date and places the dialog under the edit.
 * The context menu makes one action per command; each action sends its id back to the edit's
 * runDateMenuCommand.
 */
#include "controls/ui/calendar_dialog.h"

#include <QGuiApplication>
#include <QScreen>

#include "controls/ui/formatted_edit.h"
#include "platform/prompt/clock.h"

namespace vexa::controls {

namespace {

constexpr gui::TemplateSpec kTemplate{"dlgPECalendar", "Calendar", 171, 91, "MS Sans Serif", 8};

constexpr gui::ControlSpec kControls[] = {
    {100, "monthCalendar", gui::Kind::Custom, "", 2, 2, 165, 86, gui::kSunken, &gui::make<MonthCalendar>},
};

}  // namespace

CalendarDialog::CalendarDialog(QWidget* owner, FormattedEdit* edit) : gui::Dialog(owner, kTemplate) {
  build(kControls);
  setWindowTitle(QStringLiteral("Calendar"));
  if (MonthCalendar* calendar = monthCalendar()) {
    // The date is stored before endDialog so the caller reads it once the modal run returns; a
    // cancel never touches it, so it stays empty.
    calendar->onChosen = [this](rt::Date d) {
      selectedDate = d;
      endDialog(1);
    };
    calendar->onCancel = [this] { endDialog(0); };
    calendar->setFocus(Qt::OtherFocusReason);
  }
  // Runs after build, so monthCalendar() can find the control; with a null edit the calendar keeps
  // its defaults and the dialog is not moved.
  finishSetup(edit);
}

MonthCalendar* CalendarDialog::monthCalendar() const { return control<MonthCalendar>("monthCalendar"); }

void CalendarDialog::finishSetup(FormattedEdit* edit) {
  if (!edit) return;
  const rt::Date d = rt::CToD(edit->text().toStdString());
  if (MonthCalendar* calendar = monthCalendar()) {
    // Text that CToD cannot read gives the empty date, which falls back to today.
    calendar->currentDate(d.isEmpty() ? appToday() : d);
    calendar->firstDayOfWeek(static_cast<int>(edit->firstDayOfWeek));
  }
  // Below the edit, at its left or right edge, kept on the screen.
  const QPoint bottomLeft = edit->mapToGlobal(QPoint(0, edit->height()));
  QPoint at(edit->alignCalendarLeft ? bottomLeft.x() : bottomLeft.x() + edit->width(), bottomLeft.y());
  // The point may lie on no screen, e.g. below the last one; the edit's own screen is used then,
  // and with no screen at all the point is used unclamped.
  const QScreen* screen = QGuiApplication::screenAt(at);
  if (!screen) screen = edit->screen();
  if (screen) {
    const QRect area = screen->availableGeometry();
    // Each dimension takes the larger of the frame and client sizes, so the clamp allows for the
    // bigger extent.
    const QSize size = frameGeometry().size().expandedTo(this->size());
    // The max keeps the upper bound at or above the lower one, as std::clamp needs: with left 0,
    // right 1919 and width 400 the x range is 0..1520; a dialog wider than the area stays at the
    // left edge.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
  }
  move(at);
}

DateEditContextMenu::DateEditContextMenu(FormattedEdit* edit) : QMenu(edit) {
  setObjectName(QStringLiteral("dateEditContextMenu"));
  struct Item {
    int id;
    const char* caption;
    const char* name;
    const char* description;
  };
  static constexpr Item kItems[] = {
      {FormattedEdit::kCommandToday, "&Today", "FILENEW", "Create a new file"},
      {FormattedEdit::kCommandCalendar, "&Calendar...", "FILEOPEN", "Open a file"},
  };
  for (const Item& item : kItems) {
    QAction* action = addAction(QString::fromUtf8(item.caption));
    action->setObjectName(QString::fromUtf8(item.name));
    action->setData(item.id);
    action->setStatusTip(QString::fromUtf8(item.description));
    // The id is captured by value, and the edit is the connection's context, so the connection
    // ends when the edit is destroyed.
    connect(action, &QAction::triggered, edit, [edit, id = item.id] { edit->runDateMenuCommand(id); });
  }
}

}  // namespace vexa::controls
