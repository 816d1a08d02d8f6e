/*
 * Writes the nutrient definitions and, when the column set changed, rebuilds the Reference Matrix
 * table, using scratch copies that replace the tables in use only at the last step. It also makes
 * the matrix backups. saveProblem stages a new definition table. On a structure change it creates
 * an empty table with the key columns plus one 11-wide character column per short name, copies the
 * matrix in use, appends its rows by column name and queues that table too. copyTablesTogether
 * then puts all staged tables in place in one call. Any step can be made to fail through
 * setSaveStepFailure, and every failure removes the scratch folder and is reported through
 * infoBox.
 */
#include "matrices/nutrient_save.h"

#include <algorithm>
#include <filesystem>

#include "common/data_servers.h"
#include "common/files.h"
#include "common/operation_state.h"
#include "matrices/matrix_backup.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/keys.h"
#include "platform/rt/strings.h"
#include "platform/win/folders.h"
#include "platform/win/places.h"
#include "problem/nutrient_definitions.h"
#include "problem/openers.h"

namespace vexa::matrices {

namespace fs = std::filesystem;

namespace {

std::function<bool(SaveStep)>& failHook() {
  // The hook is empty until setSaveStepFailure is called, and injected is true only when the hook
  // is set and returns true for that step.
  static std::function<bool(SaveStep)> hook;
  return hook;
}

bool injected(SaveStep step) { return failHook() && failHook()(step); }

// Both helpers build columns with 0 decimals, and they are used only for the key columns.
dbf::Field C(const char* name, int width) { return {name, dbf::FieldType::Character, width, 0}; }
dbf::Field N(const char* name, int width) { return {name, dbf::FieldType::Numeric, width, 0}; }

bool hasColumn(const std::vector<dbf::Field>& fields, std::string_view name) {
  return std::any_of(fields.begin(), fields.end(), [&](const dbf::Field& f) { return rt::sameKey(f.name, name); });
}

void removeQuietly(const fs::path& p) {
  std::error_code ec;
  // The error_code overload is used, so a missing or locked file does not throw.
  fs::remove(p, ec);
}

std::string stepText(SaveStep step) {
  switch (step) {
    case SaveStep::Definitions: return "Nutrient definitions could not be written: ";
    case SaveStep::CreateScratch: return "Unable to create new RM file.";
    case SaveStep::CopyMatrix: return "File copy failed!";
    case SaveStep::CarryRows: return "Failed to add records to new RM file!";
    // Copy and Replace share the same text; failAt appends the underlying reason after it.
    case SaveStep::Replace: return "File copy failed!";
  }
  return {};
}

}  // namespace

// One record is written per definition, in list order, and the table is committed once at the end.
// A dbf::DbfError from any of these calls reaches saveProblem's catch.
void writeDefinitions(const fs::path& file, const std::vector<NutrientDefinition>& defs) {
  dbf::Table::create(file, problem::nutrientDefinitionFields());
  dbf::Table t = dbf::Table::open(file, dbf::OpenMode::Exclusive);
  for (const NutrientDefinition& d : defs) {
    t.appendBlank();
    t.putNumber("NUM", d.number);
    t.put("NAME", d.name);
    t.put("ABRRE", d.abrre);
    t.put("UNIT", d.unit);
    t.putNumber("DECIM", d.decimals);
  }
  t.commit();
}

void setSaveStepFailure(std::function<bool(SaveStep)> failAt) { failHook() = std::move(failAt); }

// The key columns come first in every rebuilt table. applyEdit checks this same list, so no
// nutrient can take a key column's name.
std::vector<dbf::Field> matrixKeyColumns(MatrixKind kind) {
  switch (kind) {
    case MatrixKind::Program:
      return {N("KOD", 4), C("YM_ADI", 30), C("FIATI", 11), C("GRUBU", 11)};
    case MatrixKind::Inra:
      return {N("KOD", 4),       C("INR_FKOD", 8),  C("GRUBU", 22),    C("YM_ADI", 30),
              C("CUT_PRES", 48), C("GR_STAGE", 35), C("GS_DETAI", 40), C("FIATI", 8)};
    case MatrixKind::Nasem:
      return {C("UID", 6),         N("FD_INDEX", 4), C("FD_NAME", 35), C("FD_CATEGRY", 20),
              C("FD_TYPE", 20),    C("FD_CONC", 11), C("FD_PRICE", 11)};
    case MatrixKind::Nrc:
      return {N("CODE", 4), C("FEEDNAME", 35), C("CATEGORY", 20), C("ENEQCLASS", 20), C("FORAGEDESC", 20)};
  }
  return {};
}

std::vector<dbf::Field> matrixTableFields(MatrixKind kind, const std::vector<NutrientDefinition>& defs,
                                        const std::vector<dbf::Field>& existing) {
  std::vector<dbf::Field> fields = matrixKeyColumns(kind);
  // A key column keeps the width of the table in use when that is wider, so no value of it is
  // lost on the way.
  for (dbf::Field& f : fields) {
    for (const dbf::Field& e : existing) {
      // For example, an existing FD_NAME column 40 wide keeps width 40 instead of 35. A column
      // whose type changed takes the width given here.
      if (rt::sameKey(e.name, f.name) && e.type == f.type) f.width = std::max(f.width, e.width);
    }
  }
  for (const NutrientDefinition& d : defs) {
    // Short names are upper-cased, and hasColumn ignores case, so "cp" and "CP" give a single CP
    // column. Blank short names add no column.
    const std::string name = rt::Upper(rt::AllTrim(d.abrre));
    if (name.empty() || hasColumn(fields, name)) continue;
    fields.push_back({name, dbf::FieldType::Character, 11, 0});
  }
  return fields;
}

DefinitionSaveOutcome saveProblem(MatrixKind kind, const std::vector<NutrientDefinition>& defs, bool definitionsChanged,
                             bool structureChanged) {
  DefinitionSaveOutcome out;
  const fs::path tempData = sysDataPath() / "Temp_Data";
  // The scratch parent folder is created even when there is nothing to save.
  win::createFolderTree(tempData);
  if (!definitionsChanged && !structureChanged) return out;

  const problem::MatrixInfo& info = problem::matrixInfo(kind);
  // The definition table is opened only to learn its path. It is closed again so that the file can
  // be replaced.
  if (!problem::openDefinitionTable(kind)) {
    out.ok = false;
    return out;
  }
  const fs::path realDefs = problem::nutrientDescSrv->path();
  problem::closeServer(problem::nutrientDescSrv);

  // The scratch tables lie in a folder of this program alone, removed when the save ends; what
  // a killed save left there goes now.
  win::removeLitter(tempData);
  // An empty path here means no private scratch folder could be made, and this is reported under
  // the Definitions step.
  const fs::path temp = win::ownScratchFolder(tempData);
  const fs::path stagedDefs = temp / info.definitionFile;
  const fs::path newMat = temp / "NEWMAT.DBF";
  const fs::path oldCopy = temp / info.matrixFile;
  // The whole scratch folder goes at once, and any errors are ignored.
  auto cleanUp = [&] {
    std::error_code ec;
    fs::remove_all(temp, ec);
  };
  // Every failure says why (a full disk, a folder the program may not write to ...), naming
  // the file, after the step's own text.
  auto failAt = [&](SaveStep step, const std::string& detail) {
    cleanUp();
    out.ok = false;
    out.message = stepText(step);
    // For example, CopyMatrix with the reason "disk full" gives "File copy failed!" followed by a
    // blank line and "disk full". A Definitions reason follows directly after the colon and space.
    if (step == SaveStep::Definitions) out.message += detail;
    else if (!detail.empty()) out.message += "\r\n\r\n" + detail;
    if (step == SaveStep::Replace) out.message += "\r\n\r\nThe previous files are kept.";
    infoBox(out.message);
    return out;
  };

  if (temp.empty()) return failAt(SaveStep::Definitions, tempData.string() + ": no scratch folder could be made there.");

  // 1. The new definition table, complete, in the scratch folder.
  try {
    // An injected failure is thrown as a DbfError, so it takes the same catch and message as a
    // real write failure.
    if (injected(SaveStep::Definitions)) throw dbf::DbfError(stagedDefs, "write refused");
    writeDefinitions(stagedDefs, defs);
  } catch (const dbf::DbfError& e) {
    return failAt(SaveStep::Definitions, e.what());
  }

  // The definitions are always replaced. The matrix is added to the list only when its structure
  // changed.
  std::vector<std::pair<fs::path, fs::path>> replacements{{stagedDefs, realDefs}};
  if (structureChanged) {
    // The matrix is opened for its path and its current fields, then closed before any file is
    // touched.
    if (!problem::openMatrixTable(kind)) {
      cleanUp();
      out.ok = false;
      return out;
    }
    const fs::path realMat = problem::referenceMatrixServer->path();
    const std::vector<dbf::Field> existing = problem::referenceMatrixServer->table().fields();
    problem::closeServer(problem::referenceMatrixServer);

    // 2. The empty scratch table of the new structure.
    try {
      if (injected(SaveStep::CreateScratch)) throw dbf::DbfError(newMat, "create refused");
      // Any NEWMAT.DBF already in the scratch folder is removed before create runs.
      removeQuietly(newMat);
      dbf::Table::create(newMat, matrixTableFields(kind, defs, existing));
    } catch (const dbf::DbfError& e) {
      return failAt(SaveStep::CreateScratch, e.what());
    }
    // 3. A copy of the matrix in use, read from while the rows are carried over.
    std::string why;
    if (injected(SaveStep::CopyMatrix)) return failAt(SaveStep::CopyMatrix, {});
    // The rows are read from a copy, so the live matrix file is only ever read as a whole.
    if (!win::copyFileAtomic(realMat, oldCopy, &why)) return failAt(SaveStep::CopyMatrix, why);
    // 4. The rows, column by column by name; values travel as stored (enciphered).
    try {
      if (injected(SaveStep::CarryRows)) throw dbf::DbfError(newMat, "append refused");
      dbf::Table t = dbf::Table::open(newMat, dbf::OpenMode::Exclusive);
      // Rows are matched by column name, so a nutrient column that is no longer defined is left
      // behind.
      t.appendFrom(oldCopy);
      bool anyDeleted = false;
      // The scan stops at the first deleted row, and pack runs only when such a row was found.
      for (t.goTop(); !t.eof() && !anyDeleted; t.skip()) anyDeleted = t.deleted();
      if (anyDeleted) t.pack();
      t.commit();
    } catch (const dbf::DbfError& e) {
      return failAt(SaveStep::CarryRows, e.what());
    }
    replacements.emplace_back(newMat, realMat);
  }

  // 5. Both in place as one change.
  std::string why;
  if (injected(SaveStep::Replace)) return failAt(SaveStep::Replace, {});
  // If this fails, none of the files in use have been replaced yet, and failAt says so.
  if (!copyTablesTogether(replacements, nullptr, &why)) return failAt(SaveStep::Replace, why);
  cleanUp();
  out.definitionsWritten = true;
  out.matrixRebuilt = structureChanged;
  if (definitionsChanged) infoBox("Changes saved!");
  if (structureChanged) {
    infoBox("Necessary changes were made to the Reference Matrix...");
    // The backup prompt appears only after a rebuild. backUpMatrix reports only failures.
    if (askYesNo("Backup changed database files?\n\nRecommended!")) backUpMatrix(kind);
  }
  return out;
}

// Both kinds of backup write to this one folder under the data folder.
fs::path matrixBackupFolder() { return win::tDataFolder() / "RMD_YedE"; }

namespace {

bool backupPair(MatrixKind kind, bool fromMatrixEditor) {
  const problem::MatrixInfo& info = problem::matrixInfo(kind);
  const fs::path folder = matrixBackupFolder();
  win::createFolderTree(folder);
  const std::string where = folder.string();
  // Each table name is paired with a flag that tells whether it is the matrix. Index 0 is always
  // the matrix and index 1 the definitions.
  const std::pair<const char*, bool> files[] = {{info.matrixFile, true}, {info.definitionFile, false}};
  bool present[2] = {false, false};
  std::vector<std::pair<fs::path, fs::path>> copies;
  for (std::size_t i = 0; i < 2; ++i) {
    const fs::path source = problem::tablePath(currentFolder(), files[i].first);
    std::error_code ec;
    present[i] = fs::is_regular_file(source, ec);
    // The target is looked up with case ignored, so an existing backup spelled differently is
    // overwritten rather than duplicated.
    if (present[i]) copies.emplace_back(source, win::findFileNoCase(folder, files[i].first));
  }
  // The tables replace their old backups together: the backup folder never holds the matrix of
  // one backup beside the definitions of another, and the old pair stays until both copies are
  // complete.
  const bool copied = !copies.empty() && copyTablesTogether(copies);
  for (std::size_t i = 0; i < 2; ++i) {
    const bool isMatrix = files[i].second;
    const bool done = present[i] && copied;
    // From the matrix editor, each table that exists gets a message, success or not. Otherwise
    // only a failure is shown, and a missing table counts as a failure.
    if (fromMatrixEditor) {
      if (!present[i]) continue;
      if (isMatrix) {
        infoBox(done ? "RM file Backed up to '" + where + "' directory!"
                     : "RM file not backed up to '" + where + "' directory!");
      } else {
        infoBox(done ? "RM attachment file backed up to '" + where + "' directory!"
                     : "RM attachment file not backed up to '" + where + "' directory!");
      }
    } else if (!done) {
      infoBox("Database backup operation failed...", isMatrix ? "Warning..." : "Warning...");
    }
  }
  // The result is true only when both tables existed and the joint copy succeeded.
  return copied && present[0] && present[1];
}

}  // namespace

// This form reports each backup step as it goes, whereas backUpMatrix stays silent unless a step
// fails.
bool backUpReferenceMatrices(MatrixKind kind) { return backupPair(kind, true); }
bool backUpMatrix(MatrixKind kind) { return backupPair(kind, false); }

}  // namespace vexa::matrices
