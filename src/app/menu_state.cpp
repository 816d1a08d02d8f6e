/*
 * Works out which menu commands and navigation-bar items are switched on or off for the shape of
 * the current problem, and builds the window caption used while no problem is open. menuStep and
 * navigationStep both read the same ProblemShape: whether a problem is open, whether it has enough
 * rows, and whether the matrix rows and columns are sufficient. menuStep can list the same command
 * more than once, first off and later on, so the order of its switches matters. For a closed
 * problem it also asks for the problem to be reset.
 */
#include "app/menu_state.h"

#include <initializer_list>

#include "app/shell_commands.h"
#include "version.h"

namespace vexa::app {

namespace {

// Appends one switch per id, all with the same on or off state.
void add(std::vector<MenuSwitch>& out, std::initializer_list<int> ids, bool on) {
  for (int id : ids) out.emplace_back(id, on);
}

void add(std::vector<NavSwitch>& out, std::initializer_list<const char*> names, bool on) {
  for (const char* n : names) out.emplace_back(n, on);
}

}  // namespace

MenuStep menuStep(const ProblemShape& shape) {
  MenuStep step;
  auto& s = step.switches;
  // A closed problem switches off every problem command and asks for the problem to be reset. The
  // Active Matrix report is switched off only here.
  if (!shape.open) {
    add(s,
        {ID_CLOSE, ID_SAVE, ID_SAVE_AS, ID_MATRIX_REPORT, ID_MANUAL, ID_OPTIMAL,
         ID_NUTRIENT_DATA, ID_NUTRIENT_RATIOS, ID_MATRIX_WRITING, ID_FEED_DATA, ID_FEED_GROUPS,
         ID_FEED_NUTRIENT, ID_FEED_GROUP_PAIR, ID_NUTRIENT_RATIO_PAIR, ID_QUADRUPLE},
        false);
    step.resetProblem = true;
    return step;
  }
  // Close, both saves, nutrient data and feed data are on whenever a problem is open.
  add(s, {ID_CLOSE, ID_SAVE, ID_SAVE_AS, ID_NUTRIENT_DATA, ID_FEED_DATA}, true);
  // These are switched off first, and the checks below add a later on entry for the same ids when
  // the shape allows.
  add(s,
      {ID_NUTRIENT_RATIOS, ID_MATRIX_WRITING, ID_FEED_GROUPS, ID_FEED_NUTRIENT,
       ID_FEED_GROUP_PAIR, ID_NUTRIENT_RATIO_PAIR, ID_QUADRUPLE, ID_OPTIMAL, ID_MANUAL},
      false);
  // Enough rows switches the editing windows back on, but not the solutions.
  if (shape.enoughRows()) {
    add(s,
        {ID_MATRIX_WRITING, ID_NUTRIENT_RATIOS, ID_FEED_GROUPS, ID_FEED_NUTRIENT,
         ID_NUTRIENT_RATIO_PAIR, ID_FEED_GROUP_PAIR, ID_QUADRUPLE},
        true);
  }
  // The Active Matrix report is only ever enabled here: once on, it stays on while the
  // problem is open.
  if (shape.matrixRowsOk() && shape.matrixColumnsOk()) {
    // Rows and columns both sufficient switch on the solutions and the report, and mark that there
    // is enough data.
    add(s, {ID_OPTIMAL, ID_MANUAL, ID_MATRIX_REPORT}, true);
    step.enoughData = true;
  }
  return step;
}

std::vector<NavSwitch> navigationStep(const ProblemShape& shape) {
  std::vector<NavSwitch> s;
  // With no problem open, only the reference reports, the sample feeds item and the price list
  // stay on.
  if (!shape.open) {
    add(s, {"FEED_ENTRY", "NUTRIENT_ENTRY", "ACTIVEMATRIX_ENTRY", "RATIO_ENTRY", "FEEDGROUP_ENTRY"}, false);
    add(s, {"FEED_NUTRIENT_ENTRY", "NUTRIENT_RATIO_ENTRY", "FEED_FEEDGROUP_ENTRY"}, false);
    add(s, {"QUADRUPLEWINDOW"}, false);
    add(s, {"OPTIMAL_SOLUTION", "MANUAL_SOLUTION"}, false);
    add(s, {"NRCSAMPLEFEED", "NRC_NUT_REQ_REP", "INRA_NUT_REQ_REP"}, true);
    add(s, {"ACTIVEMATRIXREPORT"}, false);
    add(s, {"ASFEDPRICELIST"}, true);
    return s;
  }
  const bool rows = shape.enoughRows();
  // The solution items follow the matrix: on with enough rows and columns, off without enough
  // rows, and left as they are with rows but too few columns.
  const bool solvable = shape.matrixRowsOk() && shape.matrixColumnsOk();
  // Unsolvable means the matrix rows fall short, whatever the columns are.
  const bool unsolvable = !shape.matrixRowsOk();
  add(s, {"FEED_ENTRY", "NUTRIENT_ENTRY"}, true);
  add(s, {"ACTIVEMATRIX_ENTRY", "RATIO_ENTRY", "FEEDGROUP_ENTRY"}, rows);
  add(s, {"FEED_NUTRIENT_ENTRY", "NUTRIENT_RATIO_ENTRY", "FEED_FEEDGROUP_ENTRY"}, rows);
  add(s, {"QUADRUPLEWINDOW"}, rows);
  // With rows that pass but columns that do not, both flags are false, so no switch is sent.
  // Example: matrixRowsOk true and matrixColumnsOk false give solvable false and unsolvable false.
  if (solvable || unsolvable) add(s, {"OPTIMAL_SOLUTION", "MANUAL_SOLUTION"}, solvable);
  add(s, {"NRCSAMPLEFEED", "NRC_NUT_REQ_REP", "INRA_NUT_REQ_REP"}, true);
  if (solvable || unsolvable) add(s, {"ACTIVEMATRIXREPORT"}, solvable);
  add(s, {"ASFEDPRICELIST"}, true);
  return s;
}

std::string closedCaption(std::string_view operationCode) {
  // An empty code becomes "Base". A code "X" gives the program name and version, then " - [X
  // Operation]> " and the fixed title.
  const std::string code = operationCode.empty() ? std::string("Base") : std::string(operationCode);
  return std::string(kProgramName) + " " + kProgramVersion + " - [" + code + " Operation]> " +
         "Optimal & Manual Ration Preparation Program";
}

}  // namespace vexa::app
