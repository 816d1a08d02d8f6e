/*
 * Gives the INRA description dialogs their shared behaviour over a DescriptionEdits object:
 * filling lists quietly, bolding the two buttons, and keeping numeric edits in step with the
 * state. A typed change passes through typed, whose result replaces the text; losing focus calls
 * left and then shows the state's text. The focus helper and listIndex serve the subclasses' OK
 * handlers.
 */
#include "models/inra/ui/description_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>

#include "platform/gui/control_state.h"
#include "platform/gui/fonts.h"

namespace vexa::inra {

void fillComboList(QComboBox* list, const std::vector<std::string>& items, int selected) {
  if (!list) return;
  // Blocking the list's signals keeps clear, addItem and setCurrentIndex from reporting selection
  // changes while the list is rebuilt.
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& item : items) list->addItem(QString::fromStdString(item));
  list->setCurrentIndex(selected);
}

DescriptionDialog::DescriptionDialog(QWidget* owner, const gui::TemplateSpec& layout, DescriptionEdits& edits)
    : Dialog(owner, layout), edits_(edits) {
  setEnterNavigation(true);
}

void boldButtons(gui::ControlAccess& dialog, const char* okName, const char* cancelName) {
  const QFont bold = gui::windowsFont("Microsoft Sans Serif", 8, true);
  dialog.setControlFont(okName, bold);
  dialog.setControlFont(cancelName, bold);
}

void DescriptionDialog::finishControls(const char* okName, const char* cancelName) {
  boldButtons(*this, okName, cancelName);
  showEdits();
}

void DescriptionDialog::showEdits() {
  // Destroyed controls leave null pointers in the list and are skipped; only names the edits call
  // numeric get a text.
  for (const QPointer<QWidget>& w : host().controls()) {
    if (!w) continue;
    const std::string name = w->objectName().toStdString();
    if (edits_.isNumeric(name)) setText(w->objectName(), QString::fromStdString(edits_.text(name)));
  }
}

void DescriptionDialog::focusStateEdit() {
  // An empty focus name means there is no edit to focus.
  if (edits_.focus.empty()) return;
  if (QWidget* w = control(QString::fromStdString(edits_.focus))) w->setFocus(Qt::OtherFocusReason);
}

void DescriptionDialog::fillList(const char* name, const std::vector<std::string>& items, int selected) {
  fillComboList(control<QComboBox>(name), items, selected);
}

void DescriptionDialog::paintGroup(const char* name, const QColor& colour) { gui::tintGroup(control(name), colour); }

int DescriptionDialog::listIndex(const char* name) const {
  auto* list = control<QComboBox>(name);
  // A missing list reads as index 0.
  return list ? list->currentIndex() : 0;
}

void DescriptionDialog::editChanged(const gui::ControlEvent& event) {
  const std::string name = event.name.toStdString();
  if (!edits_.isNumeric(name)) return;
  auto* edit = qobject_cast<QLineEdit*>(event.control);
  if (!edit) return;
  // Subclasses can override typed; the text it returns is what the edit keeps.
  const QString kept = QString::fromStdString(typed(name, edit->text().toStdString()));
  // The text is set only when the filter changed it, so an accepted keystroke leaves the edit as
  // typed.
  if (kept != edit->text()) edit->setText(kept);
  edit->setCursorPosition(static_cast<int>(kept.size()));
}

void DescriptionDialog::editFocusChanged(const gui::ControlEvent& event) {
  const std::string name = event.name.toStdString();
  // Only losing focus matters: the state first reacts to the left edit, then its possibly
  // rewritten text is shown.
  if (event.gained || !edits_.isNumeric(name)) return;
  left(name);
  setText(event.name, QString::fromStdString(edits_.text(name)));
}

}  // namespace vexa::inra
