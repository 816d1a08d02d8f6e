#pragma once
// Saving the nutrient definitions of a reference matrix, with the rebuild of the matrix table
// when its columns change, and the backups of a matrix's two tables.
//
// The definitions and the matrix change together or not at all: the new definition table and
// the rebuilt matrix ("NEWMAT.DBF", in "Temp_Data") are both complete before either replaces
// its original, and the two are then put in place as one change. A failure at any step leaves
// both tables as they were and says which step failed.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "matrices/matrix_store.h"
#include "platform/dbf/dbf.h"

namespace vexa::matrices {

// The key columns of a rebuilt matrix table, in order.
std::vector<dbf::Field> matrixKeyColumns(MatrixKind kind);

// matrixTableFields: the key columns (never narrower than in `existing`, the field list of the
// table in use), then one C(11) column per definition whose trimmed short name is not empty
// and not already a column: names compare without regard to case, as dBASE stores them.
std::vector<dbf::Field> matrixTableFields(MatrixKind kind, const std::vector<NutrientDefinition>& defs,
                                        const std::vector<dbf::Field>& existing);

// Writes definition rows, in order, into a new definition table at `file`.
void writeDefinitions(const std::filesystem::path& file, const std::vector<NutrientDefinition>& defs);

// The steps of a save, in order; a test can make any of them fail.
enum class SaveStep { Definitions, CreateScratch, CopyMatrix, CarryRows, Replace };
void setSaveStepFailure(std::function<bool(SaveStep)> failAt);

struct DefinitionSaveOutcome {
  bool ok = true;             // false: nothing on disk changed
  bool definitionsWritten = false;
  bool matrixRebuilt = false;
  std::string message;        // the failure, naming the step
};

// saveProblem: writes `defs` (in order, NUM as given) as the definition table of `kind` when
// `definitionsChanged`, and rebuilds the matrix table when `structureChanged`. Shows the
// program's messages ("Changes saved!", "Necessary changes were made to the Reference
// Matrix...", or the failure).
DefinitionSaveOutcome saveProblem(MatrixKind kind, const std::vector<NutrientDefinition>& defs, bool definitionsChanged,
                             bool structureChanged);

// The backup folder "RMD_YedE" in C:\Vexa_TData.
std::filesystem::path matrixBackupFolder();
// backUpReferenceMatrices (from the matrix editor, with its four messages) and backUpMatrix (after a rebuild,
// messages only for a failed copy): copy the matrix table and its definition table of `kind`
// from the operation folder into the backup folder, each replacing the old copy only once the
// new one is complete. True when both were copied.
bool backUpReferenceMatrices(MatrixKind kind);
bool backUpMatrix(MatrixKind kind);

}  // namespace vexa::matrices
