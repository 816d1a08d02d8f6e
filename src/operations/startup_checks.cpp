/*
 * Runs the start-up table checks in a fixed order and creates each missing reference table. For
 * each one it first tries a writer installed by the program's start, and falls back to a table
 * with its one starting record. The writer lives in a function-local static, so it is built on
 * first use and every later call shares it.
 */
#include "operations/startup_checks.h"

#include "operations/operations_table.h"
#include "operations/ration_register.h"
#include "operations/users_table.h"
#include "common/operation_state.h"
#include "problem/matrix_tables.h"
#include "problem/nutrient_definitions.h"

namespace vexa::operations {

namespace {
StartingTableWriter& startingTableWriter() {
  static StartingTableWriter writer;
  return writer;
}
}  // namespace

void setStartingTableWriter(StartingTableWriter writer) { startingTableWriter() = std::move(writer); }

void startupTableChecks() {
  checkPasswordTable();
  isOperationExist();
  checkBaseRegister();
  createMissingReferenceTables();
}

void createMissingReferenceTables() {
  const std::filesystem::path folder = currentFolder();
  const StartingTableWriter& write = startingTableWriter();
  for (problem::MatrixKind kind : problem::kAllMatrixKinds) {
    const problem::MatrixInfo& info = problem::matrixInfo(kind);
    if (!std::filesystem::exists(problem::tablePath(folder, info.matrixFile))) {
      // An empty writer, or one that returns false, leaves the default creation to run; the same
      // holds for the definitions table below.
      if (!(write && write(folder, kind, false))) problem::createMatrixTable(kind);
    }
    if (!std::filesystem::exists(problem::tablePath(folder, info.definitionFile))) {
      if (!(write && write(folder, kind, true))) problem::createNutrientDefinitionTable(kind);
    }
  }
}

}  // namespace vexa::operations
