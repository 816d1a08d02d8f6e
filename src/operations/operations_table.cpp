/*
 * Creates, checks and reads the operations table. createOperationsTable seeds a new table with the
 * record from writeBaseOperation; isOperationExist runs the start-up check, creating the table
 * when missing and removing records without a code; readOperations and findOperation hand the
 * remaining records to other code. Each reader opens the table through
 * problem::openOperationsTable and closes operationSrv before it returns, after a DbfError too.
 */
#include "operations/operations_table.h"

#include <functional>
#include <system_error>

#include "common/operation_state.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "platform/win/folders.h"
#include "problem/openers.h"

namespace fs = std::filesystem;

namespace vexa::operations {

using problem::operationSrv;

fs::path operationsTablePath() { return problem::tablePath(sysDataPath(), kOperationsFile); }

std::vector<dbf::Field> operationsTableFields() {
  using dbf::FieldType;
  return {{"OPERCODE", FieldType::Character, 15, 0}, {"PRODUCER", FieldType::Character, 35, 0},
          {"ADRESS1", FieldType::Character, 35, 0},  {"ADRESS2", FieldType::Character, 35, 0},
          {"ADRESS3", FieldType::Character, 35, 0},  {"POSTCODE", FieldType::Character, 15, 0},
          {"TELNUMBR", FieldType::Character, 15, 0}, {"FAXNUMBR", FieldType::Character, 15, 0},
          {"EMAIL", FieldType::Character, 35, 0}};
}

void writeBaseOperation(dbf::Table& table) {
  table.put("OPERCODE", kBaseCode);
  table.put("PRODUCER", "Base Operation");
  for (const char* f : {"ADRESS1", "ADRESS2", "ADRESS3", "POSTCODE", "TELNUMBR", "FAXNUMBR", "EMAIL"}) {
    table.put(f, "");
  }
}

bool createOperationsTable(const fs::path& file) {
  win::createFolderTree(file.parent_path());
  const std::function<void(TableServer&)> fill = [](TableServer& server) {
    writeBaseOperation(server.table());
  };
  return problem::createTableWithRecord<TableServer>(
      file, operationsTableFields(), fill,
      {"Base operation database creation failed...", "Failed to open base data control database...",
       "Adding records to the Base operation database failed..."});
}

bool isOperationExist() {
  OperationState& s = operation();
  s.otherOperationsExist = false;
  const fs::path path = operationsTablePath();
  std::error_code ec;
  // With an error code a failed check counts as missing and a creation is tried; this is the only
  // path that returns false.
  if (!fs::exists(path, ec) && !createOperationsTable(path)) return false;
  // A table that exists but cannot be opened still gives true, with otherOperationsExist left
  // false.
  if (!problem::openOperationsTable()) return true;
  try {
    dbf::Table& t = operationSrv->table();
    long marked = 0;
    long live = 0;
    // Records are only marked inside the scan; the table is packed once afterwards, and only when
    // something was marked.
    for (t.goTop(); !t.eof(); t.skip()) {
      if (t.deleted()) continue;
      if (rt::IsBlank(t.getString("OPERCODE"))) {
        t.deleteRecord();
        ++marked;
      } else {
        ++live;
      }
    }
    if (marked > 0) t.pack();
    // Counts live coded records, so the base plus one more makes 2 and sets the flag.
    s.otherOperationsExist = live > 1;
  } catch (const dbf::DbfError& e) {
    errorBox(e.what());
  }
  problem::closeServer(operationSrv);
  return true;
}

OperationRecord readOperation(const dbf::Table& t) {
  // Every field is trimmed on both sides.
  auto get = [&t](const char* f) { return rt::AllTrim(t.getString(f)); };
  return {get("OPERCODE"), get("PRODUCER"), get("ADRESS1"),  get("ADRESS2"), get("ADRESS3"),
          get("POSTCODE"), get("TELNUMBR"), get("FAXNUMBR"), get("EMAIL")};
}

std::vector<OperationRecord> readOperations() {
  std::vector<OperationRecord> all;
  if (!problem::openOperationsTable()) return all;
  try {
    dbf::Table& t = operationSrv->table();
    for (t.goTop(); !t.eof(); t.skip()) {
      if (t.deleted()) continue;
      OperationRecord r = readOperation(t);
      if (!r.code.empty()) all.push_back(std::move(r));
    }
  } catch (const dbf::DbfError& e) {
    errorBox(e.what());
    // After an error no partial list is returned.
    all.clear();
  }
  problem::closeServer(operationSrv);
  return all;
}

std::optional<OperationRecord> findOperation(std::string_view code) {
  for (OperationRecord& r : readOperations()) {
    // The first match in record order wins; moving out is allowed since the vector lives until the
    // loop ends.
    if (sameOperationCode(r.code, code)) return std::move(r);
  }
  return std::nullopt;
}

}  // namespace vexa::operations
