#include "controls/ui/datesle.h"

#include "controls/ui/dlgpecalendar.h"
#include "controls/ui/side_button.h"
#include "platform/gui/icons.h"

namespace vexa::controls {

DATEPB::DATEPB(QWidget* parent, DATESLE* edit) : WMBITMAPBUTTON(parent), OSLE(edit) {
  setObjectName(QStringLiteral("DATEPB"));
  // A picture only: a screen reader reads the button by what it does (it opens the calendar of its edit).
  setAccessibleName(QStringLiteral("Choose Date"));
  HBITMAPUP = gui::bitmap(QStringLiteral("IBM_CALUP"));
  HBITMAPDOWN = gui::bitmap(QStringLiteral("IBM_CALDN"));
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (OSLE && !OSLE->isReadOnly()) OSLE->COMMAND(RIGHTSLE::kCommandCalendar);
  });
}

DATESLE::DATESLE(QWidget* parent) : RIGHTSLE(parent) {
  setDateField(true);
  setDateContextMenu(new PEDATESLECONTEXTMENU(this));
  setDateValue({});
  FIRSTDAYOFTHEWEEK = 1;
}

DATEPB* DATESLE::button() const { return qobject_cast<DATEPB*>(OBUTTON.data()); }

void DATESLE::attachButton() {
  if (OBUTTON) return;
  attachSideButton(this, new DATEPB(parentWidget(), this), 10101, OBUTTON);
}

}  // namespace vexa::controls
