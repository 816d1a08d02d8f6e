/*
 * Places a side button over the right end of a line edit and narrows the edit to make room for it.
 */
#include "controls/ui/side_button.h"

namespace vexa::controls {

void attachSideButton(QLineEdit* edit, QWidget* button, int ctlId, QPointer<QWidget>& slot) {
  // With a button already in the slot, the new one is deleted, so the caller must not use it
  // afterwards.
  if (slot) {
    delete button;
    return;
  }
  const QRect r = edit->geometry();
  button->setProperty("ctlId", ctlId);
  button->setGeometry(r.x() + r.width() - 28, r.y(), 30, r.height() + 1);
  slot = button;
  edit->resize(std::max(0, r.width() - 30), r.height());
  button->setVisible(!edit->isHidden());
  QWidget::setTabOrder(edit, button);
  edit->setProperty("tabTail", QVariant::fromValue<QWidget*>(button));
}

}  // namespace vexa::controls
