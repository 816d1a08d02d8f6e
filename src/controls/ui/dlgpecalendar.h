#pragma once
// DLGPECALENDAR: the small modal dialog ("dlgPECalendar", 171 x 91 dialog units) that holds a
// month calendar and picks a date for a date edit. It opens below the edit, its left edge at
// the edit's left or right edge (LALIGNCALENDARLEFT), kept on the screen; the calendar starts
// on the edit's date (today when the edit holds none) with the edit's first day of the week.
// Enter or a double click on a day sets DSELECTED and closes; Escape closes without.
// PEDATESLECONTEXTMENU is the date edit's context menu: "&Today" and "&Calendar...".
#include <QMenu>

#include "controls/ui/pecalendar.h"
#include "platform/gui/dialog.h"

namespace vexa::controls {

class RIGHTSLE;

class DLGPECALENDAR : public gui::Dialog {
  Q_OBJECT

 public:
  DLGPECALENDAR(QWidget* owner, RIGHTSLE* edit);

  // The chosen date; empty until a day is chosen, and after a cancel.
  rt::Date DSELECTED;
  PECALENDAR* OCALENDAR() const;

 protected:
  void POSTINIT(RIGHTSLE* edit);
};

class PEDATESLECONTEXTMENU : public QMenu {
  Q_OBJECT

 public:
  // The commands go back to the edit (RIGHTSLE::COMMAND).
  explicit PEDATESLECONTEXTMENU(RIGHTSLE* edit);
};

}  // namespace vexa::controls
