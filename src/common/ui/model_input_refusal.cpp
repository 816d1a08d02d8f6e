/*
 * Refuses a field the user has just left. When focus has moved to one of the `ending` buttons of
 * the same window, nothing happens. Otherwise the warning and the return of focus wait for the
 * event loop, so they come after the focus change has finished.
 */
#include "common/ui/model_input_refusal.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "common/message_boxes.h"

namespace vexa {

void refuseLeftField(QWidget* dialog, QWidget* field, const std::string& message,
                     std::initializer_list<const char*> ending) {
  if (!dialog || !field || !dialog->isVisible()) return;
  if (const QWidget* now = QApplication::focusWidget()) {
    for (const char* name : ending)
      if (now->objectName() == QLatin1String(name) && now->window() == dialog->window()) return;
  }
  // QPointer guards let the deferred call see that the dialog or field was destroyed in the
  // meantime. The checks are made again after showWarning, because the message box runs its own
  // event loop.
  QPointer<QWidget> self = dialog;
  QPointer<QWidget> target = field;
  QTimer::singleShot(0, dialog, [self, target, message] {
    if (!self || !target || !self->isVisible()) return;
    showWarning(message);
    if (self && target && self->isVisible() && target->isEnabled()) target->setFocus(Qt::OtherFocusReason);
  });
}

}  // namespace vexa
