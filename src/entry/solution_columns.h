#pragma once
// The solution and comparison columns of the nutrient-ratio and feed-group grids, with no
// window: after a least-cost run each named grid row takes its row of the published result
// table (ratioResult, groupResult): the solution value and shadow price, the previous value and
// the change against it, the change against the saved solution and, for groups, the share of
// the ration. The available-ration columns are taken over from the rows of the active problem,
// where the available-ration evaluation (optimizer/available_ration.h) has written them.
//
// Grid rows hold the cells in the order of the problem's rows (problem::ratioCell, problem::grp);
// a row shorter than that is padded with blank cells.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "problem/active_problem.h"

namespace vexa::entry {

using ResultTable = std::vector<std::vector<std::string>>;

// The state of a solution still on view (its columns and cost) after the data it was made of
// changed: the solution-state button says it in its tip, which is its name to a screen reader.
inline constexpr const char* kSolutionOutOfDateText =
    "Solution out of date: the data changed since the last run";
// Whether a changed problem leaves an earlier solution on view (a run was made since the problem
// was opened), so that its state is "out of date" rather than "No solution made".
inline bool solutionOnView(const problem::ActiveProblem& p) { return p.solutionCount > 0; }

// A solution text read as a number: every "*" removed, leading blanks skipped, a blank text 0.
double solutionNumber(std::string_view text);
// The change of a solution value against an earlier one, 3 decimals in 11 characters, or 11
// blanks when both are 0.
std::string solutionChange(double now, double before);

// What of the solution state the columns need.
struct SolutionState {
  int solutionCount = 0;            // optimisations since the problem was opened, the last included
  bool savedSolution = false;  // the loaded rows hold a saved solution (ratioSavedSolutionExists, groupSavedSolutionExists)
  double activeSolutionTotal = 0;        // total amount of the current ration (group shares)
  // The run found no ration: the previous and difference cells stay as they were.
  bool noRation = false;
  // The cells the run replaced held no ration: the previous cells stay, the changes are taken
  // against them.
  bool previousKept = false;
};
SolutionState ratioSolutionState(const problem::ActiveProblem& p);
SolutionState groupSolutionState(const problem::ActiveProblem& p);

// Which columns a grid has.
enum class SolutionColumns {
  Full,          // previous, change, saved change, solution, shadow price (groups: and share)
  SolutionOnly,  // solution and shadow price (groups: and share), the reduced panes
};

// Named rows: a ratio with both nutrient names, a group with a name.
bool namedRatioRow(const problem::Row& row);
bool namedGroupRow(const problem::Row& row);

// Fills the ratio grid's rows: the n-th named row takes result row n; rows that are not named
// are left as they are and not counted. The walk ends at the end of the table, so named rows
// past it keep their cells. Returns the number of rows filled.
std::size_t fillRatioSolution(std::vector<problem::Row>& rows, const ResultTable& table,
                              const SolutionState& state,
                              SolutionColumns columns = SolutionColumns::Full);

struct GroupFill {
  SolutionColumns columns = SolutionColumns::Full;
  // The walk ends when the count of named rows passes this (the panes pass the number of group
  // names); it always ends at the end of the table.
  std::optional<std::size_t> namedLimit;
  // An unnamed row gets blank solution, share and shadow-price cells (the panes).
  bool blankUnnamed = false;
};
std::size_t fillGroupSolution(std::vector<problem::Row>& rows, const ResultTable& table,
                              const SolutionState& state, const GroupFill& fill = {});

// The available-ration columns of the ratio grid from the problem's ratio rows at the same
// positions: the value written with `decimals` (4 in the window, 3 in the pane); the change only
// when the row has a current solution. A problem row whose value is blank (a ratio naming a
// nutrient the problem lacks) leaves the grid row as it is.
void takeAvailableRatios(std::vector<problem::Row>& rows, const std::vector<problem::Row>& problemRows,
                         int decimals);
// The available-ration columns of the group grid from the problem's group rows at the same
// positions; grid rows past them are left as they are.
void takeAvailableGroups(std::vector<problem::Row>& rows, const std::vector<problem::Row>& problemRows);

}  // namespace vexa::entry
