/*
 * Paste checks for the program's text areas and single-line edits: the text areas ask
 * hasPasteableText before handing a paste or drop to Qt, and an application event filter swallows
 * the paste key in line edits and spin boxes when the clipboard holds no text.
 */
#include "platform/gui/text_edits.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

namespace vexa::gui {

bool hasPasteableText(const QMimeData* source, bool rich) {
  // An empty format list is refused before hasText is asked, so a clipboard with no formats never
  // reaches Qt's insert.
  if (!source || source->formats().isEmpty()) return false;
  return source->hasText() || (rich && source->hasHtml());
}

bool TextEdit::canInsertFromMimeData(const QMimeData* source) const {
  return hasPasteableText(source, acceptRichText()) && QTextEdit::canInsertFromMimeData(source);
}

void TextEdit::insertFromMimeData(const QMimeData* source) {
  if (hasPasteableText(source, acceptRichText())) QTextEdit::insertFromMimeData(source);
}

bool PlainTextEdit::canInsertFromMimeData(const QMimeData* source) const {
  return hasPasteableText(source, false) && QPlainTextEdit::canInsertFromMimeData(source);
}

void PlainTextEdit::insertFromMimeData(const QMimeData* source) {
  if (hasPasteableText(source, false)) QPlainTextEdit::insertFromMimeData(source);
}

namespace {

constexpr const char* kGuardName = "vexaPasteGuard";

class PasteGuard : public QObject {
 public:
  explicit PasteGuard(QObject* parent) : QObject(parent) { setObjectName(QLatin1String(kGuardName)); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // ShortcutOverride is caught as well as KeyPress, so that neither an application shortcut nor
    // the edit itself acts on the paste key.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    if (!qobject_cast<QLineEdit*>(watched) && !qobject_cast<QAbstractSpinBox*>(watched)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!key->matches(QKeySequence::Paste)) return false;
    if (hasPasteableText(QGuiApplication::clipboard()->mimeData(), false)) return false;
    // Nothing to paste: the key is taken here and goes nowhere.
    event->accept();
    return true;
  }
};

}  // namespace

void installPasteGuard(QObject* application) {
  // The guard is found by its object name among the application's direct children, so a second
  // call installs no second filter.
  if (!application ||
      application->findChild<QObject*>(QLatin1String(kGuardName), Qt::FindDirectChildrenOnly))
    return;
  application->installEventFilter(new PasteGuard(application));
}

}  // namespace vexa::gui
