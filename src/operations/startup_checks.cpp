#include "operations/startup_checks.h"

#include "operations/operations_table.h"
#include "operations/ration_register.h"
#include "operations/users_table.h"
#include "common/operation_state.h"
#include "problem/matrix_tables.h"
#include "problem/nutrient_defs.h"

namespace vexa::operations {

void startupTableChecks() {
  KONTPWDBF();
  ISISLETMEEXIST();
  TEMRASDBFKONT();
  createMissingReferenceTables();
}

void createMissingReferenceTables() {
  const std::filesystem::path folder = currentFolder();
  for (problem::MatrixKind kind : problem::kAllMatrixKinds) {
    const problem::MatrixInfo& info = problem::matrixInfo(kind);
    if (!std::filesystem::exists(problem::tablePath(folder, info.matrixFile))) {
      problem::createMatrixTable(kind);
    }
    if (!std::filesystem::exists(problem::tablePath(folder, info.definitionFile))) {
      problem::CREATEDATAFILE(kind);
    }
  }
}

}  // namespace vexa::operations
