#pragma once
// The small button that a path, date or search edit carries at its right end: it covers the
// last 28 pixels of the edit, one pixel taller, and the edit becomes 30 narrower. The button
// follows the edit in the tab order and shows when the edit shows.
#include <QLineEdit>
#include <QPointer>

namespace vexa::controls {

// Places `button` (a child of the edit's parent) beside `edit`, stores it in `slot` and gives
// it the control id `ctlId`. Nothing happens when the slot holds a button already.
void attachSideButton(QLineEdit* edit, QWidget* button, int ctlId, QPointer<QWidget>& slot);

}  // namespace vexa::controls
