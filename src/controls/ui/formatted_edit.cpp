/*
 * Line edit with three modes: numeric when field_ is set, date when dateField_ is on, plain
 * otherwise; the setters keep numeric and date apart. In a date edit, keys go to dateKey first. In
 * a numeric edit, editing keys and printable characters go through filter: it copies text,
 * selection and flags into a NumericEditState, calls processNumericKey and writes the results
 * back. Date changes go through setDateValue and then dateEdited, which marks the edit modified
 * and emits valueEdited.
 */
#include "controls/ui/formatted_edit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>

#include "controls/ui/calendar_dialog.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"

namespace vexa::controls {

FormattedEdit::FormattedEdit(QWidget* parent) : QLineEdit(parent) {
  const Qt::DayOfWeek first = QLocale::system().firstDayOfWeek();
  // Monday gives 2, Sunday 1, and any other starting day 0.
  firstDayOfWeek = first == Qt::Monday ? 2u : first == Qt::Sunday ? 1u : 0u;
}

void FormattedEdit::setNumericField(std::optional<NumericField> field) {
  field_ = std::move(field);
  if (field_) dateField_ = false;
  if (field_) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Text reaches a numeric edit only through its filter: no pasting or dropping.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    // The current text is reformatted at once through the field's setField.
    setText(QString::fromStdString(field_->setField(text().toStdString())));
  } else {
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setAcceptDrops(true);
  }
}

void FormattedEdit::setDateField(bool on) {
  dateField_ = on;
  if (on) field_.reset();
}

rt::Date FormattedEdit::dateValue() const { return rt::CToD(text().toStdString()); }

void FormattedEdit::setDateValue(rt::Date d) { setText(QString::fromStdString(rt::DToC(d))); }

void FormattedEdit::dateEdited() {
  setModified(true);
  emit valueEdited();
}

void FormattedEdit::runDateMenuCommand(int id) {
  // One guard serves the menu, the calendar button and every other caller: a plain or read-only
  // edit ignores both commands.
  if (!dateField_ || isReadOnly()) return;
  if (id == kCommandCalendar) {
    showCalendar();
  } else if (id == kCommandToday) {
    setDateValue(appToday());
    dateEdited();
  }
}

void FormattedEdit::stepDateByKeypad(bool plus) {
  if (!dateField_) return;
  const rt::Date d = dateValue();
  // A text that is no date is not stepped, so the keypad never turns garbage into a date.
  if (d.isEmpty()) return;
  setDateValue(plus ? d + 1 : d - 1);
  dateEdited();
}

FormattedEdit& FormattedEdit::showCalendar() {
  if (!dateField_) return *this;
  // The dialog lives on the stack and runModal blocks, so selectedDate is read only after the
  // dialog has closed; an empty date (a cancel) leaves the text alone.
  CalendarDialog dialog(window(), this);
  prompter().runModal(dialog);
  if (!dialog.selectedDate.isEmpty()) {
    setDateValue(dialog.selectedDate);
    dateEdited();
  }
  setFocus(Qt::OtherFocusReason);
  return *this;
}

bool FormattedEdit::dateKey(QKeyEvent* event) {
  const bool plus = event->key() == Qt::Key_Plus;
  const bool minus = event->key() == Qt::Key_Minus;
  if (!plus && !minus) return false;
  // Only the keypad's sign steps the date, and only when the edit is not read-only; the main
  // keyboard's sign only beeps, and only when the text is no date.
  if (event->modifiers() & Qt::KeypadModifier) {
    if (!isReadOnly()) stepDateByKeypad(plus);
  } else if (dateValue().isEmpty()) {
    beepRefusedKey();  // the sign is never typed; a text that is no date gets a tone
  }
  // The sign is always accepted and reported as taken, so it never reaches QLineEdit as a typed
  // character.
  event->accept();
  return true;
}

void FormattedEdit::contextMenuEvent(QContextMenuEvent* event) {
  // With no menu set, or after the menu is deleted (dateMenu_ is a QPointer), the default
  // line-edit menu appears.
  if (dateField_ && dateMenu_) {
    dateMenu_->popup(event->globalPos());
    event->accept();
    return;
  }
  QLineEdit::contextMenuEvent(event);
}

double FormattedEdit::value() const {
  return field_ ? field_->value(text().toStdString()) : text().trimmed().toDouble();
}

void FormattedEdit::setValue(double v) {
  if (field_) {
    setText(QString::fromStdString(field_->transform(v)));
  } else {
    setText(QString::number(v));
  }
}

QString FormattedEdit::zeroPaddedText() const {
  // The width is the length of the whole current text, signs and separators included.
  const int width = static_cast<int>(text().size());
  const int decimals = field_ ? field_->decimals : 0;
  // The zeros go between the sign and the digits.
  return QString::fromStdString(rt::StrZero(value(), width, decimals));
}

void FormattedEdit::enable() {
  setReadOnly(false);
  setEnabled(true);
}

void FormattedEdit::disable() {
  setReadOnly(true);
  setEnabled(false);
}

void FormattedEdit::beepRefusedKey() { prompter().beep(); }

bool FormattedEdit::filter(int code, bool keyDown) {
  NumericEditState st;
  st.text = text().toStdString();
  // With no selection, start and finish are both the caret position.
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  st.selStart = start;
  st.selFinish = start + static_cast<int>(selectedText().size());
  st.replaceAll = replaceOnNextKey;
  st.minusPending = minusPending;
  st.readOnly = isReadOnly();
  const bool passOn = processNumericKey(*field_, st, code, keyDown);
  replaceOnNextKey = st.replaceAll;
  minusPending = st.minusPending;
  const QString newText = QString::fromStdString(st.text);
  // setText moves the caret, so the caret is put back afterwards from the state's selStart.
  if (newText != text()) setText(newText);
  setCursorPosition(st.selStart);
  // A read-only edit may still run the filter, for example to move the caret, but is never marked
  // modified.
  if (st.valueChanged && !isReadOnly()) {
    setModified(true);
    emit valueEdited();
  }
  if (st.beeped) beepRefusedKey();
  return passOn;
}

void FormattedEdit::keyPressEvent(QKeyEvent* event) {
  if (dateField_ && dateKey(event)) return;
  if (!field_) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  int key = 0;
  switch (event->key()) {
    case Qt::Key_Backspace: key = kKeyBackspace; break;
    case Qt::Key_Delete: key = kKeyDelete; break;
    case Qt::Key_End: key = kKeyEnd; break;
    case Qt::Key_Home: key = kKeyHome; break;
    case Qt::Key_Left: key = kKeyLeft; break;
    case Qt::Key_Right: key = kKeyRight; break;
    default: break;
  }
  // Shift with a caret key extends the selection as in any edit; the next keystroke then
  // works on what is selected.
  if (key != 0 && key != kKeyBackspace && key != kKeyDelete &&
      (event->modifiers() & Qt::ShiftModifier)) {
    QLineEdit::keyPressEvent(event);
    // Replace mode is on only when the selection covers the whole text.
    replaceOnNextKey = hasSelectedText() && selectedText().size() == text().size();
    return;
  }
  // With Ctrl held, these keys fall through to the checks below; without it, the filter decides
  // whether QLineEdit also handles the key.
  if (key != 0 && !(event->modifiers() & Qt::ControlModifier)) {
    if (filter(key, true)) QLineEdit::keyPressEvent(event);
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QString typed = event->text();
  const bool control = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (typed.size() == 1 && !control && typed.at(0).isPrint()) {
    const char16_t c = typed.at(0).unicode();
    // A printable character outside ASCII reaches the filter as '?', so it is treated as an
    // unknown key.
    filter(c < 128 ? static_cast<int>(c) : '?', false);
    event->accept();
    return;
  }
  // Pasting, cutting and undoing would put text past the filter: they do nothing here.
  if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
      event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
    event->accept();
    return;
  }
  // Keys not handled above, such as Tab, Enter and other shortcuts, keep their usual behaviour.
  QLineEdit::keyPressEvent(event);
}

void FormattedEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (dateField_) {
    // A date edit takes every double click; the left one opens the calendar.
    if (event->button() == Qt::LeftButton && !isReadOnly()) showCalendar();
    event->accept();
    return;
  }
  if (!field_) {
    QLineEdit::mouseDoubleClickEvent(event);
    return;
  }
  // In a numeric edit, a double click selects everything and turns on replace mode, so the next
  // key replaces the whole value.
  setFocus(Qt::MouseFocusReason);
  selectAll();
  replaceOnNextKey = true;
  event->accept();
}

}  // namespace vexa::controls
