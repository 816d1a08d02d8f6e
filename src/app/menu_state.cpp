#include "app/menu_state.h"

#include <initializer_list>

#include "app/shell_commands.h"
#include "version.h"

namespace vexa::app {

namespace {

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
  if (!shape.open) {
    add(s,
        {ID_CLOSE, ID_SAVE, ID_SAVE_AS, ID_MATRIX_REPORT, ID_MANUAL, ID_OPTIMAL,
         ID_NUTRIENT_DATA, ID_NUTRIENT_RATIOS, ID_MATRIX_WRITING, ID_FEED_DATA, ID_FEED_GROUPS,
         ID_FEED_NUTRIENT, ID_FEED_GROUP_PAIR, ID_NUTRIENT_RATIO_PAIR, ID_QUADRUPLE},
        false);
    step.resetProblem = true;
    return step;
  }
  add(s, {ID_CLOSE, ID_SAVE, ID_SAVE_AS, ID_NUTRIENT_DATA, ID_FEED_DATA}, true);
  add(s,
      {ID_NUTRIENT_RATIOS, ID_MATRIX_WRITING, ID_FEED_GROUPS, ID_FEED_NUTRIENT,
       ID_FEED_GROUP_PAIR, ID_NUTRIENT_RATIO_PAIR, ID_QUADRUPLE, ID_OPTIMAL, ID_MANUAL},
      false);
  if (shape.enoughRows()) {
    add(s,
        {ID_MATRIX_WRITING, ID_NUTRIENT_RATIOS, ID_FEED_GROUPS, ID_FEED_NUTRIENT,
         ID_NUTRIENT_RATIO_PAIR, ID_FEED_GROUP_PAIR, ID_QUADRUPLE},
        true);
  }
  // The Active Matrix report is only ever enabled here: once on, it stays on while the
  // problem is open.
  if (shape.matrixRowsOk() && shape.matrixColumnsOk()) {
    add(s, {ID_OPTIMAL, ID_MANUAL, ID_MATRIX_REPORT}, true);
    step.enoughData = true;
  }
  return step;
}

std::vector<NavSwitch> navigationStep(const ProblemShape& shape) {
  std::vector<NavSwitch> s;
  if (!shape.open) {
    add(s, {"YM_GIRIS", "BM_GIRIS", "AMAT_GIRIS", "BMO_GIRIS", "YMG_GIRIS"}, false);
    add(s, {"YM_BM_GIRIS", "BM_BMO_GIRIS", "YM_YMG_GIRIS"}, false);
    add(s, {"KMPKTPENCERE"}, false);
    add(s, {"OPTIMAL_COZUM", "MANUEL_COZUM"}, false);
    add(s, {"NRCSAMPLEFEED", "NRC_NUT_REQ_REP", "INRA_NUT_REQ_REP"}, true);
    add(s, {"AMATREPORT"}, false);
    add(s, {"HMFIATLIST"}, true);
    return s;
  }
  const bool rows = shape.enoughRows();
  // The solution items follow the matrix: on with enough rows and columns, off without enough
  // rows, and left as they are with rows but too few columns.
  const bool solvable = shape.matrixRowsOk() && shape.matrixColumnsOk();
  const bool unsolvable = !shape.matrixRowsOk();
  add(s, {"YM_GIRIS", "BM_GIRIS"}, true);
  add(s, {"AMAT_GIRIS", "BMO_GIRIS", "YMG_GIRIS"}, rows);
  add(s, {"YM_BM_GIRIS", "BM_BMO_GIRIS", "YM_YMG_GIRIS"}, rows);
  add(s, {"KMPKTPENCERE"}, rows);
  if (solvable || unsolvable) add(s, {"OPTIMAL_COZUM", "MANUEL_COZUM"}, solvable);
  add(s, {"NRCSAMPLEFEED", "NRC_NUT_REQ_REP", "INRA_NUT_REQ_REP"}, true);
  if (solvable || unsolvable) add(s, {"AMATREPORT"}, solvable);
  add(s, {"HMFIATLIST"}, true);
  return s;
}

std::string closedCaption(std::string_view operationCode) {
  const std::string code = operationCode.empty() ? std::string("Base") : std::string(operationCode);
  return std::string(kProgramName) + " " + kProgramVersion + " - [" + code + " Operation]> " +
         "Optimal & Manual Ration Preparation Program";
}

}  // namespace vexa::app
