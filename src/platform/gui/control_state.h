#pragma once
// Showing a dialog's plain state in its widgets, shared by the model dialogs: a value is written
// only when it differs, so showing the state raises no change of its own; and the backgrounds
// of the framed groups of a page.
#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace vexa::gui {

// Writes one control's state (a struct with `enabled`, `text`, `item` 1-based and `checked`)
// into its widget: an edit's text, a combo box's item (and the text of an editable one), a
// button's check, a label's text.
template <class Control>
void showControl(QWidget* w, const Control& c) {
  if (!w) return;
  w->setEnabled(c.enabled);
  const QString text = QString::fromStdString(c.text);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    if (edit->text() != text) edit->setText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    if (combo->currentIndex() != c.item - 1) combo->setCurrentIndex(c.item - 1);
    if (combo->isEditable() && combo->currentText() != text) combo->setEditText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (button->isChecked() != c.checked) button->setChecked(c.checked);
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->text() != text) label->setText(text);
  }
}

// Gives the group box `name` on `page` a framed, tinted background behind its controls.
void frameGroup(QWidget* page, const char* name, const char* colour);

// Fills a group's background with `colour`, behind its controls.
void tintGroup(QWidget* group, const QColor& colour);

}  // namespace vexa::gui
