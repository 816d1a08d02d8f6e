#pragma once
// CalendarDialog: the small modal dialog ("dlgPECalendar", 171 x 91 dialog units) that holds a
// month calendar and picks a date for a date edit. It opens below the edit, its left edge at
// the edit's left or right edge (alignCalendarLeft), kept on the screen; the calendar starts
// on the edit's date (today when the edit holds none) with the edit's first day of the week.
// Enter or a double click on a day sets selectedDate and closes; Escape closes without.
// DateEditContextMenu is the date edit's context menu: "&Today" and "&Calendar...".
#include <QMenu>

#include "controls/ui/month_calendar.h"
#include "platform/gui/dialog.h"

namespace vexa::controls {

class FormattedEdit;

class CalendarDialog : public gui::Dialog {
  Q_OBJECT

 public:
  CalendarDialog(QWidget* owner, FormattedEdit* edit);

  // The chosen date; empty until a day is chosen, and after a cancel.
  rt::Date selectedDate;
  MonthCalendar* monthCalendar() const;

 protected:
  void finishSetup(FormattedEdit* edit);
};

class DateEditContextMenu : public QMenu {
  Q_OBJECT

 public:
  // The commands go back to the edit (FormattedEdit::runDateMenuCommand).
  explicit DateEditContextMenu(FormattedEdit* edit);
};

}  // namespace vexa::controls
