/*
 * markAt finds the one mark position that both mnemonicOf and withoutMnemonic use. withFreeLetter
 * checks a caption against a set the caller keeps across calls, so giveEntriesTheirOwnLetters
 * threads one set through a menu's entries in order. dropLettersOfMenus gathers the menus' letters
 * first, then strips matching marks from buttons, buddied labels and tabs under the root.
 */
#include "platform/gui/mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTabBar>
#include <QWidget>

namespace vexa::gui {

namespace {

// Where the access letter's mark stands in a caption, or -1.
qsizetype markAt(const QString& caption) {
  // Stops one short of the end, so a trailing "&" is no mark; in "Save && E&xit" the pair is
  // skipped and 9 is returned.
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    // An "&" before a space or punctuation is passed over and the search goes on.
    if (caption[i + 1].isLetterOrNumber()) return i;
  }
  return -1;
}

}  // namespace

QChar mnemonicOf(const QString& caption) {
  const qsizetype at = markAt(caption);
  return at < 0 ? QChar() : caption[at + 1].toUpper();
}

QString withoutMnemonic(const QString& caption) {
  const qsizetype at = markAt(caption);
  if (at < 0) return caption;
  QString out = caption;
  out.remove(at, 1);
  return out;
}

QString withFreeLetter(const QString& caption, QSet<QChar>& taken) {
  const qsizetype tab = caption.indexOf(QLatin1Char('\t'));
  const QString label = tab < 0 ? caption : caption.left(tab);
  const QString key = tab < 0 ? QString() : caption.mid(tab);
  const QChar own = mnemonicOf(label);
  // No mark: the caption stays as it is and nothing enters the set.
  if (own.isNull()) return caption;
  if (!taken.contains(own)) {
    taken.insert(own);
    return caption;
  }
  const QString plain = withoutMnemonic(label);
  const auto freeAt = [&plain, &taken](bool initialsOnly) -> qsizetype {
    for (qsizetype i = 0; i < plain.size(); ++i) {
      if (!plain[i].isLetterOrNumber() || taken.contains(plain[i].toUpper())) continue;
      // The first pass takes only word starts; for "Edit" with E taken it finds none, and the
      // second pass gives "E&dit".
      if (initialsOnly && i > 0 && plain[i - 1].isLetterOrNumber()) continue;
      return i;
    }
    return -1;
  };
  qsizetype at = freeAt(true);
  if (at < 0) at = freeAt(false);
  // Every letter is taken: the caption loses its mark but keeps its key text.
  if (at < 0) return plain + key;
  taken.insert(plain[at].toUpper());
  return plain.left(at) + QLatin1Char('&') + plain.mid(at) + key;
}

void giveEntriesTheirOwnLetters(const QList<QAction*>& entries) {
  QSet<QChar> taken;
  for (QAction* a : entries) {
    if (a->isSeparator()) continue;
    const QString text = withFreeLetter(a->text(), taken);
    if (text != a->text()) a->setText(text);
  }
}

void dropLettersOfMenus(QWidget& root, std::span<QMenu* const> menus, const QWidget* skip) {
  QSet<QChar> taken;
  for (const QMenu* m : menus) {
    if (m && !mnemonicOf(m->title()).isNull()) taken.insert(mnemonicOf(m->title()));
  }
  // No menu has a letter, so there is nothing to strip.
  if (taken.isEmpty()) return;
  const auto skipped = [skip](const QWidget* w) { return skip && (w == skip || skip->isAncestorOf(w)); };
  for (QAbstractButton* b : root.findChildren<QAbstractButton*>()) {
    if (!skipped(b) && taken.contains(mnemonicOf(b->text()))) b->setText(withoutMnemonic(b->text()));
  }
  for (QLabel* l : root.findChildren<QLabel*>()) {
    if (!skipped(l) && l->buddy() && taken.contains(mnemonicOf(l->text()))) l->setText(withoutMnemonic(l->text()));
  }
  for (QTabBar* bar : root.findChildren<QTabBar*>()) {
    if (skipped(bar)) continue;
    for (int i = 0; i < bar->count(); ++i) {
      if (taken.contains(mnemonicOf(bar->tabText(i)))) bar->setTabText(i, withoutMnemonic(bar->tabText(i)));
    }
  }
}

}  // namespace vexa::gui
