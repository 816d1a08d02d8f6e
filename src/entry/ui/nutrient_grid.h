#pragma once
// The nutrient grid as the nutrient window and every nutrient pane show it: the thirteen field
// columns and the picture column, captions, colours, the typing filter, the edit and paste
// rules of the nutrient rows, row colours and look. The owner passes what a change means to it.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/ui/grid_subclasses.h"
#include "platform/gui/commands.h"
#include "problem/active_problem.h"

namespace vexa::entry {

struct NutrientGridHooks {
  std::function<void()> changed;         // a row changed (the owner's changed flag)
  std::function<void()> solutionOutdated;      // the shown solution no longer matches the inputs
  std::function<int(long recno)> decimals;  // nutrientDecimals of a record
  bool pane = false;                     // the pane's captions and reserved-row wording
};

// The picture column after the upper limit: a down arrow on a row held at its lower limit or
// fixed value, an up arrow at its upper limit.
grid::Column nutrientPictureColumn();

// Builds the grid's columns, rules and look over the server it uses.
void setUpNutrientGrid(grid::Grid& grid, const NutrientGridHooks& hooks);

// The grid's rows as nutrient rows, and back into its server (record n is row n).
std::vector<problem::Row> nutrientGridRows(const grid::Grid& grid);
void setNutrientGridRows(grid::Grid& grid, const std::vector<problem::Row>& rows);

// Widens the grid's DMI row by the safety margin `margin` (the dialog's marginText) and shows what
// stops it: no margin, a refused margin, no DMI value (`noDmiText` under `noDmiCaption`). The
// grid stands on the DMI row afterwards. True when the rows changed (the caller marks itself
// changed).
bool applyMarginToGrid(grid::Grid& grid, const std::string& margin, const char* noDmiText,
                       const char* noDmiCaption);

// The nutrient grid's context menu, the same in the window and in the panes.
std::span<const gui::MenuItemSpec> nutrientContextMenu();

}  // namespace vexa::entry
