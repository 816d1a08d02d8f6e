#pragma once
// Text areas that paste only what they can read. Right after the desktop starts the clipboard
// may hold nothing at all (no formats); the library's own paste of rich text reads the first
// format without looking, so a paste then would crash the program. These areas take a paste
// only when the clipboard holds text (or, for the rich area, HTML) and otherwise do nothing,
// by key, by menu command and by drop alike. Every multi-line text area of the program is one
// of them.
#include <QPlainTextEdit>
#include <QTextEdit>

class QMimeData;
class QObject;

namespace vexa::gui {

// Whether a clipboard or drop holds something a text area can insert: text, or HTML where
// `rich` allows it.
bool hasPasteableText(const QMimeData* source, bool rich);

class TextEdit : public QTextEdit {
  Q_OBJECT

 public:
  using QTextEdit::QTextEdit;

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

class PlainTextEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

// An application-wide guard for single-line edits and spin boxes: the paste key with no text
// on the clipboard is swallowed, so it does not delete the edit's selection either. Installed
// once on the application by start-up.
void installPasteGuard(QObject* application);

}  // namespace vexa::gui
