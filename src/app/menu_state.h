#pragma once
// The menu state of the main window (enableMenuCommands) and of the navigation bar (enableMenuItems)
// as functions of the shape of the open problem. The window applies the steps in order; items
// that no rule names keep the state they had.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa::app {

// What the menu state reads of the active problem.
struct ProblemShape {
  bool open = false;            // a problem data file is open (problemFileServer is set)
  std::size_t feeds = 0;        // entries of feedNames
  std::size_t nutrients = 0;    // entries of nutrientNames
  std::size_t matrixRows = 0;   // rows of activeMatrix
  std::size_t matrixCells = 0;  // cells of the first row of activeMatrix

  bool enoughRows() const { return feeds >= 2 && nutrients >= 2; }
  bool matrixRowsOk() const { return matrixRows >= 2; }
  bool matrixColumnsOk() const { return matrixCells >= 2; }
};

// One enable (true) or disable (false) of a menu command id or a navigation item.
using MenuSwitch = std::pair<int, bool>;
using NavSwitch = std::pair<std::string, bool>;

struct MenuStep {
  std::vector<MenuSwitch> switches;  // in the order the step applies them
  bool enoughData = false;            // enoughData afterwards
  bool resetProblem = false;         // no problem open: the active problem is emptied
};

// The menu part of enableMenuCommands.
MenuStep menuStep(const ProblemShape& shape);

// enableMenuItems: the navigation items switched, group by group in the pane's order. An item
// the rules leave unchanged is not listed.
std::vector<NavSwitch> navigationStep(const ProblemShape& shape);

// The caption of the main window with no problem open, for the current operation code (empty
// means the base operation).
std::string closedCaption(std::string_view operationCode);

// Applies switches in order to a state map, the last switch of an id winning (for tests and
// for the window, which keeps no other state).
template <class Key, class Map>
void applySwitches(const std::vector<std::pair<Key, bool>>& switches, Map& state) {
  for (const auto& [key, on] : switches) state[key] = on;
}

}  // namespace vexa::app
