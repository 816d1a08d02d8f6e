#pragma once
// Small helpers for driving a grid in the offscreen tests: typing, keys and mouse presses.
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>

#include <memory>
#include <string>
#include <vector>

#include "platform/grid/grid.h"
#include "platform/grid/gridmodel.h"
#include "platform/arrays/array_server.h"

namespace vexa::test {

inline void pressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                     const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
  // An editor commits and closes on Return through a queued call.
  QCoreApplication::processEvents();
}

inline void typeText(QWidget* w, const QString& text) {
  for (QChar c : text) pressKey(w, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

// Drops editors that were closed (they are deleted later).
inline void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The open cell editor of a grid, or null.
inline QLineEdit* openEditor(grid::Grid& g) {
  flushDeletes();
  for (QLineEdit* e : g.view()->viewport()->findChildren<QLineEdit*>()) {
    if (e->isVisible()) return e;
  }
  return nullptr;
}

// A mouse press (and release) at a point of a viewport.
inline void clickAt(QWidget* vp, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  const QPointF local(at);
  const QPointF global(vp->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
  QApplication::sendEvent(vp, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(vp, &release);
}

inline void clickAt(grid::Grid& g, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  clickAt(g.view()->viewport(), at, button);
}

inline void clickCell(grid::Grid& g, int row, int column, Qt::MouseButton button = Qt::LeftButton) {
  const QModelIndex index = g.model()->index(row, column - 1);
  clickAt(g, g.view()->visualRect(index).center(), button);
}

inline std::string textOf(const ArrayValue& v) {
  auto s = std::get_if<std::string>(&v);
  return s ? *s : std::string("<not text>");
}

// A small feed table: name, price text (11 wide), in-stock flag.
inline std::shared_ptr<ArrayServer> feedServer() {
  return std::make_shared<ArrayServer>(
      std::vector<ArrayField>{{"NAME", 'C', 10, 0}, {"PRICE", 'C', 11, 0}, {"STOCK", 'L', 1, 0}},
      std::vector<ArrayRow>{{std::string("Barley"), std::string("      2.000"), true},
                            {std::string("Hay"), std::string("      1.500"), false},
                            {std::string("Soy"), std::string("      5.250"), true}});
}

}  // namespace vexa::test
