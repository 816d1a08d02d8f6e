/*
 * Makes a FormattedEdit a date edit. The constructor turns date mode on, gives the edit its
 * context menu, clears the date and sets the first weekday. attachButton creates the calendar
 * button at most once and hands it to attachSideButton, which records it in the edit's sideButton.
 */
#include "controls/ui/date_edit.h"

#include "controls/ui/calendar_dialog.h"
#include "controls/ui/side_button.h"
#include "platform/gui/icons.h"

namespace vexa::controls {

CalendarButton::CalendarButton(QWidget* parent, DateEdit* edit) : PictureButton(parent), ownerEdit(edit) {
  setObjectName(QStringLiteral("calendarButton"));
  // A picture only: a screen reader reads the button by what it does (it opens the calendar of its edit).
  setAccessibleName(QStringLiteral("Choose Date"));
  upPicture = gui::bitmap(QStringLiteral("IBM_CALUP"));
  downPicture = gui::bitmap(QStringLiteral("IBM_CALDN"));
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractButton::clicked, this, [this] {
    // Uses the same command path as the context menu, which also refuses an edit that is not in
    // date mode.
    if (ownerEdit && !ownerEdit->isReadOnly()) ownerEdit->runDateMenuCommand(FormattedEdit::kCommandCalendar);
  });
}

DateEdit::DateEdit(QWidget* parent) : FormattedEdit(parent) {
  setDateField(true);
  setDateContextMenu(new DateEditContextMenu(this));
  setDateValue({});
  // Replaces the value that FormattedEdit's constructor took from the locale; in that encoding 1
  // is Sunday.
  firstDayOfWeek = 1;
}

CalendarButton* DateEdit::button() const { return qobject_cast<CalendarButton*>(sideButton.data()); }

void DateEdit::attachButton() {
  // sideButton is a QPointer: a second placement adds no second button, but a destroyed button
  // reads as null and a new one is made.
  if (sideButton) return;
  attachSideButton(this, new CalendarButton(parentWidget(), this), 10101, sideButton);
}

}  // namespace vexa::controls
