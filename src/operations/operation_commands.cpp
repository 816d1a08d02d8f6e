/*
 * Carries out the New Operation and Base Operation Info commands on the operations table in the
 * data root. Both get their details from an OperationDetailsAsker, whose dialog runs
 * OperationDetailsLogic::ok to check and trim the texts. They then open the table with
 * problem::openOperationsTable, write through writeRecord, and close operationSrv on every path
 * out. A new operation gets its folders first, then its table record, then becomes current, and
 * only then gets its ration register and the reference tables.
 */
#include "operations/operation_commands.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "common/files.h"
#include "common/operation_state.h"
#include "operations/ration_register.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "platform/win/folders.h"
#include "problem/matrix_tables.h"
#include "problem/openers.h"

namespace vexa::operations {

namespace fs = std::filesystem;
using problem::operationSrv;

namespace {

// Two CRLF pairs, leaving a blank line between the parts of a message.
constexpr const char* kTwoBreaks = "\r\n\r\n";

// The fields of the operations table and the member each one fills, OPERCODE first.
const std::vector<std::pair<const char*, std::string OperationRecord::*>>& fieldMap() {
  // Built once on first use; the members are pointers to members, so ok and writeRecord can loop
  // over every field alike in the table's field order.
  static const std::vector<std::pair<const char*, std::string OperationRecord::*>> map = {
      {"OPERCODE", &OperationRecord::code},         {"PRODUCER", &OperationRecord::producer},
      {"ADRESS1", &OperationRecord::addressLine1},       {"ADRESS2", &OperationRecord::addressLine2},
      {"ADRESS3", &OperationRecord::addressLine3},       {"POSTCODE", &OperationRecord::postCode},
      {"TELNUMBR", &OperationRecord::phone},     {"FAXNUMBR", &OperationRecord::fax},
      {"EMAIL", &OperationRecord::email}};
  return map;
}

// Writes the details into the current record; the code too unless `withCode` is false.
void writeRecord(dbf::Table& t, const OperationDetails& d, bool withCode) {
  for (const auto& [field, member] : fieldMap()) {
    // Only the code's entry is skipped; every other field is still written.
    if (!withCode && member == &OperationRecord::code) continue;
    t.put(field, d.*member);
  }
}

}  // namespace

// An empty table yields a default record with empty texts rather than nullopt; a DbfError is shown
// and leaves the result nullopt, and the server is closed either way.
std::optional<OperationDetails> OperationDetailsLogic::baseRecord() const {
  if (!problem::openOperationsTable()) return std::nullopt;
  std::optional<OperationDetails> record;
  try {
    dbf::Table& t = operationSrv->table();
    t.goTop();
    record = t.eof() ? OperationDetails{} : readOperation(t);
  } catch (const dbf::DbfError& e) {
    errorBox(e.what());
  }
  problem::closeServer(operationSrv);
  return record;
}

OperationDetailsLogic::OkStep OperationDetailsLogic::ok(const OperationDetails& typed,
                                                        OperationDetails& out) const {
  // Checked in this order, so when both are blank the focus goes to the code first.
  if (rt::IsBlank(typed.code)) return OkStep::FocusCode;
  if (rt::IsBlank(typed.producer)) return OkStep::FocusProducer;
  OperationDetails details;
  for (const auto& [field, member] : fieldMap()) details.*member = rt::RTrim(typed.*member);
  // In base-edit mode the code is not checked, as baseOperationInfoChanged never writes it.
  if (!editBase_) {
    if (!isSafeOperationCode(details.code)) {
      infoBox(std::string("The operation code names the operation's folder:") + kTwoBreaks +
                  "it may not be \".\" or \"..\" and may not hold any of \\ / : * ? \" < > |",
              "Warning...");
      return OkStep::FocusCode;
    }
    // findOperation rereads the whole table and compares trimmed codes ignoring letter case, so
    // "farm1" is refused when "FARM1" exists.
    if (findOperation(details.code)) {
      infoBox("The entered operation code is available!", "Warning...");
      return OkStep::FocusCode;
    }
  }
  out = std::move(details);
  return OkStep::Done;
}

void showFolderCreationError(const std::string& systemText) { errorBox(systemText); }

std::vector<std::string> referenceTables() {
  std::vector<std::string> names;
  for (problem::MatrixKind kind : problem::kAllMatrixKinds) {
    const problem::MatrixInfo& info = problem::matrixInfo(kind);
    names.emplace_back(info.matrixFile);
    names.emplace_back(info.definitionFile);
  }
  return names;
}

void copyReferenceTablesToOperation() {
  const fs::path root = sysDataPath();
  const fs::path folder = currentFolder();
  for (const std::string& name : referenceTables()) {
    if (!copyTableFile(problem::tablePath(root, name), folder / name)) {
      infoBox(name + " Failed to transfer database to new operation!" + kTwoBreaks +
                  "Take advantage of the backup service...",
              "Warning...");
    }
  }
}

bool openNewOperation(const OperationDetailsAsker& askDetails) {
  // An empty asker counts as Cancel.
  const std::optional<OperationDetails> details = askDetails ? askDetails(false) : std::nullopt;
  if (!details) return false;
  // ok removed trailing blanks only; this also removes leading ones before the code names folders
  // and files.
  const std::string code = rt::AllTrim(details->code);
  const std::optional<OperationFolders> folders = operationFolders(code);
  if (!folders) return false;

  // The folders come first: an operation is recorded only once it has a place for its files.
  std::string error;
  if (!win::createFolderTree(folders->dataFolder, &error)) {
    showFolderCreationError(error);
    return false;
  }

  if (!problem::openOperationsTable()) return false;
  try {
    dbf::Table& t = operationSrv->table();
    // The server is closed before the box is shown, so the table is not held open while the user
    // reads it.
    if (!operationSrv->appendBlankRecord()) {
      problem::closeServer(operationSrv);
      errorBox(std::string("Operation registration failed!") + kTwoBreaks + "Try again later...");
      return false;
    }
    // A failed field write removes the fresh record, then the rethrow sends control to the outer
    // handler, which closes the server and reports.
    try {
      writeRecord(t, *details, true);
    } catch (const dbf::DbfError&) {
      t.deleteRecord();  // no record of the operation without its code
      throw;
    }
    t.commit();
  } catch (const dbf::DbfError& e) {
    problem::closeServer(operationSrv);
    errorBox(std::string("Operation registration failed!") + kTwoBreaks + e.what());
    return false;
  }
  problem::closeServer(operationSrv);

  // The new operation becomes current with all its folders, so that its problem files land in
  // its own "Data" folder beside its register.
  setCurrentOperation(code);
  // Set directly instead of rereading the table, which now holds this operation as well.
  operation().otherOperationsExist = true;

  const std::string registerName = code + ".DBF";
  // Failure still returns true, because the operation is already recorded and current; the
  // reference tables are then not copied.
  if (!createRationRegisterTable(folders->folder / registerName)) {
    infoBox(registerName + "  Failed to create operation database!" + kTwoBreaks +
                "Try again later...",
            "Warning...");
    return true;
  }
  copyReferenceTablesToOperation();
  return true;
}

bool baseOperationInfoChanged(const OperationDetailsAsker& askDetails) {
  const std::optional<OperationDetails> details = askDetails ? askDetails(true) : std::nullopt;
  if (!details) return false;
  if (!problem::openOperationsTable()) return false;
  bool written = false;
  try {
    dbf::Table& t = operationSrv->table();
    t.goTop();
    // On an empty table nothing is written and the result stays false.
    if (!t.eof()) {
      writeRecord(t, *details, false);  // the base operation keeps its code
      t.commit();
      written = true;
    }
  } catch (const dbf::DbfError& e) {
    errorBox(e.what());
  }
  problem::closeServer(operationSrv);
  return written;
}

}  // namespace vexa::operations
