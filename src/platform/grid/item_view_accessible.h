#pragma once
// What a screen reader finds in a table or tree view: the view, its caption cells and its cells.
//
// Qt's own interface reports the current cell of every table and tree as focused, whether or not
// the view has the keyboard focus, so a window of several grids told a screen reader that
// several cells had the focus at once. Ours reports the focus on the current cell of the one
// view that has the keyboard focus, and keeps Qt's numbering of the children (the caption
// row and the row-caption column count even when hidden), which the view's own focus and
// selection events use.

namespace vexa::grid {

// Serves every table and tree view of the program (QTableView, QTreeView and their subclasses,
// the item widgets too) from now on; start-up calls it once, before any window is made.
void installItemViewAccessibility();

}  // namespace vexa::grid
