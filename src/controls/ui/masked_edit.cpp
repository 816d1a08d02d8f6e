/*
 * Sends key presses of a masked edit of type "N" or "D" to the formatting functions. Each
 * printable key, Backspace or Delete becomes a code, is applied to a snapshot of the text and
 * selection, and the formatted text and caret are written back. Any other type takes keys as a
 * plain line edit. The constructor turns off the context menu and drops.
 */
#include "controls/ui/masked_edit.h"

#include <QKeyEvent>
#include <algorithm>

namespace vexa::controls {

MaskedEdit::MaskedEdit(QWidget* parent, const std::string& type) : QLineEdit(parent), type_(type) {
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
}

void MaskedEdit::keyPressEvent(QKeyEvent* event) {
  const bool numeric = type_ == "N";
  if (!numeric && type_ != "D") {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const bool deleteKey = event->key() == Qt::Key_Delete;
  const bool backspace = event->key() == Qt::Key_Backspace;
  const QString typed = event->text();
  // With Ctrl, Alt or Meta held, a key counts as a command rather than a character, so shortcuts
  // such as copy reach the line edit below.
  const bool control = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  int code = 0;
  if (backspace) {
    code = kCharBackspace;
  } else if (deleteKey) {
    code = 0x2E;
  } else if (typed.size() == 1 && !control && typed.at(0).isPrint()) {
    // Characters outside ASCII go in as '?'.
    code = typed.at(0).unicode() < 128 ? typed.at(0).unicode() : '?';
  } else if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
             event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
    event->accept();  // text goes in only key by key
    return;
  } else {
    QLineEdit::keyPressEvent(event);  // caret keys, copy, select all
    return;
  }
  MaskedEditState state;
  state.text = text().toStdString();
  // Without a selection, start and finish are equal: a caret at 3 gives 3 and 3, while two
  // selected characters from 1 give 1 and 3.
  state.start = hasSelectedText() ? selectionStart() : cursorPosition();
  state.finish = state.start + static_cast<int>(selectedText().size());
  if (numeric) {
    numericKey(field_, state, code, deleteKey);
    buffer_ = state.text;
    // The unformatted copy drops the grouping commas: "1,234" becomes "1234".
    buffer_.erase(std::remove(buffer_.begin(), buffer_.end(), ','), buffer_.end());
  } else {
    dateKey(state, code, deleteKey);
  }
  setText(QString::fromStdString(state.text));
  // The caret moves only when the formatter set one; otherwise it stays where setText leaves it,
  // at the end.
  if (state.caret) setCursorPosition(*state.caret);
  event->accept();
}

}  // namespace vexa::controls
