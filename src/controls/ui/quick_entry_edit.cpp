/*
 * Makes a line edit for entering a row of fields by keyboard. keyPressEvent clears the content
 * before the first key that carries a character and swallows Enter. keyReleaseEvent then moves the
 * focus on through focusNextQuickEntryEdit, which walks the parent's child widgets in the order
 * surfaceControls gives. firstKeyTaken is the only state the two key handlers share.
 */
#include "controls/ui/quick_entry_edit.h"

#include <QKeyEvent>
#include <algorithm>

namespace vexa::controls {

std::vector<QWidget*> surfaceControls(const QWidget* surface) {
  std::vector<QWidget*> controls;
  if (!surface) return controls;
  for (QObject* child : surface->children()) {
    // Children that are windows of their own are skipped, so a dialog parented to the surface does
    // not count among its controls.
    if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) controls.push_back(w);
  }
  return controls;
}

QuickEntryEdit::QuickEntryEdit(QWidget* parent) : QLineEdit(parent) {}

void QuickEntryEdit::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // A key carries a character when the first code unit of its text is non-zero. Enter counts too,
  // so an Enter pressed first also empties the edit.
  const bool carriesCharacter = enter || (!event->text().isEmpty() && event->text().at(0).unicode() > 0);
  if (carriesCharacter && !firstKeyTaken) {
    // The first character replaces the whole content, with no blank left behind.
    firstKeyTaken = true;
    clear();
  }
  if (enter) {
    event->accept();  // Enter moves on when it is let go
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void QuickEntryEdit::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    focusNextQuickEntryEdit(this);
  }
}

QuickEntryEdit& QuickEntryEdit::focusNextQuickEntryEdit(QWidget* edit) {
  const std::vector<QWidget*> controls = surfaceControls(edit ? edit->parentWidget() : nullptr);
  const auto at = std::find(controls.begin(), controls.end(), edit);
  if (at == controls.end()) return *this;
  // After the last control the walk wraps to the first. With a single control, next is the edit
  // itself, which then gets its text selected again.
  const auto next = std::next(at) == controls.end() ? controls.begin() : std::next(at);
  // When the next control is of another kind, nothing happens; the walk does not skip ahead to a
  // later QuickEntryEdit.
  if (auto* smart = qobject_cast<QuickEntryEdit*>(*next)) {
    smart->selectAll();
    smart->setFocus(Qt::TabFocusReason);
  }
  return *this;
}

}  // namespace vexa::controls
