#pragma once
// The look the check lists and viewers of the selection dialogs share: a grid in the place its
// layout keeps for it, alternate rows tinted, light grey cell lines and a bold caption row.
#include <QWidget>

#include "platform/grid/grid.h"

namespace vexa::dialogs {

// Puts `grid` into the placeholder control and lets it fill it.
void placeGrid(QWidget* place, QWidget* grid);
// Tinted odd rows, grey cell lines (223, 223, 223), the caption row in Arial 8 bold.
void styleList(grid::Grid& grid);

}  // namespace vexa::dialogs
