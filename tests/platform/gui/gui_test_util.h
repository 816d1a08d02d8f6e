#pragma once
// Input for widget tests without a window system: key presses, typed text, focus changes and
// clicks are sent to the widgets directly, so nothing waits and nothing needs a screen.
#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace vexa::test {

inline void pressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                     const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

inline void typeText(QWidget* w, const QString& text) {
  for (QChar c : text) pressKey(w, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

inline void loseFocus(QWidget* w) {
  QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w, &e);
}

inline void gainFocus(QWidget* w) {
  QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(w, &e);
}

inline void mouse(QWidget* w, QEvent::Type type, const QPoint& at) {
  QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

inline void mouseClick(QWidget* w, const QPoint& at) {
  mouse(w, QEvent::MouseButtonPress, at);
  mouse(w, QEvent::MouseButtonRelease, at);
}

inline void doubleClick(QWidget* w, const QPoint& at) {
  mouseClick(w, at);
  mouse(w, QEvent::MouseButtonDblClick, at);
  mouse(w, QEvent::MouseButtonRelease, at);
}

}  // namespace vexa::test
