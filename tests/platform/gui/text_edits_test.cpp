// Paste with nothing on the clipboard: the text areas and, with the guard installed, the
// single-line edits leave their text and selection as they were; text on the clipboard pastes.
#include "platform/gui/text_edits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>

#include "platform/gui/gui_test_util.h"

namespace vexa::gui {
namespace {

void emptyClipboard() { QApplication::clipboard()->setMimeData(new QMimeData); }

TEST(TextEdits, PasteTakesOnlyTextFromTheClipboard) {
  TextEdit rich;
  PlainTextEdit plain;
  rich.setPlainText("rich");
  plain.setPlainText("plain");
  emptyClipboard();
  test::pressKey(&rich, Qt::Key_V, Qt::ControlModifier);
  test::pressKey(&plain, Qt::Key_V, Qt::ControlModifier);
  rich.paste();
  plain.paste();
  EXPECT_EQ(rich.toPlainText(), "rich");
  EXPECT_EQ(plain.toPlainText(), "plain");
  EXPECT_FALSE(hasPasteableText(nullptr, true));
  EXPECT_FALSE(hasPasteableText(QApplication::clipboard()->mimeData(), true));

  auto* html = new QMimeData;
  html->setHtml(QStringLiteral("<b>B</b>"));
  QApplication::clipboard()->setMimeData(html);
  rich.paste();
  plain.paste();  // HTML alone is nothing for a plain area
  EXPECT_EQ(rich.toPlainText(), "Brich");
  EXPECT_EQ(plain.toPlainText(), "plain");

  QApplication::clipboard()->setText(QStringLiteral("T"));
  plain.paste();
  EXPECT_EQ(plain.toPlainText(), "Tplain");
  QApplication::clipboard()->clear();
}

TEST(TextEdits, TheGuardKeepsALineEditsSelectionOnAnEmptyPaste) {
  installPasteGuard(qApp);
  installPasteGuard(qApp);  // once is enough; a second call adds nothing
  QLineEdit edit;
  edit.setText(QStringLiteral("12.500"));
  edit.selectAll();
  emptyClipboard();
  test::pressKey(&edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "12.500");
  QApplication::clipboard()->setText(QStringLiteral("7"));
  test::pressKey(&edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "7");
  QApplication::clipboard()->clear();
}

}  // namespace
}  // namespace vexa::gui
