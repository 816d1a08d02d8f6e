#pragma once
// What a user sees of a window's parts on a small screen, and what the window's own scroll bars
// bring into view. The working area of the main window (the MDI area) is never scrolled here:
// a part that only its scroll bars reach lies off the screen for a user whose main window fills
// the screen.
#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTableView>
#include <QWidget>

#include <algorithm>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace vexa::test {

inline std::string rectText(const QRect& r) {
  std::ostringstream out;
  out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
  return out.str();
}

// The part of `w` (in its own coordinates) that is drawn: its rectangle clipped by every widget
// it lies in, up to its window; empty when it or one of them is hidden.
inline QRect shownPart(const QWidget& w) {
  if (!w.isVisible()) return {};
  QRect shown = w.rect();
  for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget()) {
    shown &= QRect(w.mapFrom(p, QPoint(0, 0)), p->size());
    if (p->isWindow()) break;
  }
  return shown;
}

// Scrolls every scroll area that `w` lies in, below the main window's working area, so that
// `part` of `w` (in its coordinates) comes into view as far as each can bring it.
inline void bringIntoView(QWidget& w, const QRect& part) {
  for (QWidget* p = w.parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
    if (qobject_cast<QMdiArea*>(p)) break;
    auto* area = qobject_cast<QScrollArea*>(p);
    if (!area || !area->widget() || !area->widget()->isAncestorOf(&w)) continue;
    const QPoint centre = w.mapTo(area->widget(), part.center());
    area->ensureVisible(centre.x(), centre.y(), part.width() / 2 + 1, part.height() / 2 + 1);
  }
}

// `w` lies in view once the scroll areas of its window have been scrolled to it: whole, or as
// much of it from its top-left corner as the smallest of them shows.
inline ::testing::AssertionResult reachable(QWidget& w) {
  QRect want = w.rect();
  for (QWidget* p = w.parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
    if (qobject_cast<QMdiArea*>(p)) break;
    if (auto* area = qobject_cast<QScrollArea*>(p)) {
      want.setSize(want.size().boundedTo(area->viewport()->size()));
    }
  }
  bringIntoView(w, want);
  const QRect shown = shownPart(w);
  if (shown.contains(want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << w.objectName().toStdString() << " shows only "
                                       << rectText(shown) << " of " << rectText(w.rect());
}

// The caption of a table's column lies whole in view, and not under frozen columns laid over the
// table's left (a table of the same rows shown over it).
inline ::testing::AssertionResult columnShown(const QTableView& view, int column) {
  const QHeaderView* header = view.horizontalHeader();
  const QRect caption(header->sectionViewportPosition(column), 0, header->sectionSize(column),
                      header->height());
  QRect shown = shownPart(*header->viewport());
  for (const QTableView* over : view.findChildren<QTableView*>(Qt::FindDirectChildrenOnly)) {
    if (!over->isVisible()) continue;
    const int covered = over->geometry().right() + 1 - view.viewport()->x();
    shown.setLeft(std::max(shown.left(), covered));
  }
  if (!view.isColumnHidden(column) && shown.contains(caption)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "column " << column << " at " << rectText(caption)
                                       << ", shown " << rectText(shown);
}

// Every child window shown in the working area lies whole inside it.
inline ::testing::AssertionResult insideWorkingArea(const QMdiArea& area) {
  const QRect inside = area.viewport()->rect();
  for (const QMdiSubWindow* w : area.subWindowList()) {
    if (!w->isVisible()) continue;
    if (!inside.contains(w->geometry())) {
      return ::testing::AssertionFailure()
             << w->objectName().toStdString() << " at " << rectText(w->geometry())
             << " is not inside the working area " << rectText(inside);
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace vexa::test
