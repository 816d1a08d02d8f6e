/*
 * Creates, checks, fills and reads the per-operation ration register table. The functions that
 * read or write records open the register through problem::openRationRegister, work on
 * rationRegisterServer's table, and close it before they return. Creation uses the six-field
 * layout from rationRegisterFields, and hasRegisterLayout measures an existing table against that
 * same list. checkCurrentRationRegister combines ensureCurrentRationRegister, the layout check and
 * setRationRegisterAside. An empty base register is filled with four example rations after the
 * writer installed through setExampleFilesWriter has put the example files in place.
 */
#include "operations/ration_register.h"

#include <system_error>

#include "common/operation_state.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/dates.h"
#include "platform/rt/keys.h"
#include "platform/rt/strings.h"
#include "problem/openers.h"

namespace fs = std::filesystem;

namespace vexa::operations {

using problem::rationRegisterServer;

namespace {

struct ExampleRation {
  const char* code;
  const char* name;
  const char* file;
};

// Every example is written with the "NRC" database and the same feeding period.
constexpr ExampleRation kExamples[] = {
    {"EXAMPLE BEEF", "EXAMPLE BEEF RATION", "EXAMPLE BEEF RATION.RVD"},
    {"EXAMPLE BULL", "EXAMPLE BULL RATION", "EXAMPLE BULL RATION.RVD"},
    {"EXAMPLE HEIFER", "EXAMPLE HEIFER RATION", "EXAMPLE HEIFER RATION.RVD"},
    {"EXAMPLE MILK", "EXAMPLE MILK RATION", "EXAMPLE MILK RATION.RVD"},
};

void writeExample(dbf::Table& t, const ExampleRation& e) {
  t.put("RASCODE", e.code);
  t.put("RASNAME", e.name);
  t.put("RASVTYPE", "NRC");
  // The date text goes through CToD and then DToS, the form a Date field is stored in.
  t.put("STRTDATE", rt::DToS(rt::CToD("05/05/98")));
  t.put("FINIDATE", rt::DToS(rt::CToD("19/05/98")));
  t.put("FILENAME", e.file);
}

}  // namespace

std::vector<dbf::Field> rationRegisterFields() {
  using dbf::FieldType;
  // The order matters because hasRegisterLayout compares fields by position.
  return {{"RASCODE", FieldType::Character, 20, 0}, {"RASNAME", FieldType::Character, 25, 0},
          {"RASVTYPE", FieldType::Character, 10, 0}, {"STRTDATE", FieldType::Date, 8, 0},
          {"FINIDATE", FieldType::Date, 8, 0},       {"FILENAME", FieldType::Character, 50, 0}};
}

bool hasRegisterLayout(const dbf::Table& table) {
  const auto wanted = rationRegisterFields();
  // A table with more or fewer fields fails the check, even when the six fields are all present.
  if (table.fieldCount() != static_cast<int>(wanted.size())) return false;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const dbf::Field& f = table.fields()[i];
    // Only name and type are compared, and the name is compared upper-cased; widths are not
    // compared, so a register with other widths still passes.
    if (f.type != wanted[i].type || rt::Upper(f.name) != wanted[i].name) return false;
  }
  return true;
}

bool createRationRegisterTable(const fs::path& file) {
  std::error_code ec;
  try {
    // The existence check throws into the same catch, so an existing file and a failed create show
    // the same message. Only DbfError is caught here.
    if (fs::exists(problem::tablePath(file.parent_path(), file.filename().string()), ec)) {
      throw dbf::DbfError(file, "a file of that name exists");
    }
    dbf::Table::create(file, rationRegisterFields());
  } catch (const dbf::DbfError&) {
    errorBox("Base Ration Codes Database creation failed...");
    return false;
  }
  return true;
}

std::function<void()>& exampleFilesWriter() {
  // A function-local static: it is empty until setExampleFilesWriter is called, which is why the
  // caller checks it before calling it.
  static std::function<void()> writer;
  return writer;
}

void setExampleFilesWriter(std::function<void()> writer) { exampleFilesWriter() = std::move(writer); }

bool fillBaseRationRegister() {
  OperationState& s = operation();
  // The base operation is made current before the register is opened, so openRationRegister opens
  // the base register. It stays current afterwards.
  s.currentOperationCode = kBaseCode;
  s.operationPath = sysDataPath();
  if (!problem::openRationRegister()) return false;
  dbf::Table& t = rationRegisterServer->table();
  // Examples are written only into a register with no records at all; a single existing record
  // prevents them.
  if (t.recCount() == 0) {
    if (exampleFilesWriter()) exampleFilesWriter()();
    for (const ExampleRation& e : kExamples) {
      // A record that cannot be appended is skipped, and the remaining examples are still tried.
      if (!rationRegisterServer->appendBlankRecord()) continue;
      try {
        writeExample(t, e);
      } catch (const dbf::DbfError&) {
        // A register whose fields cannot take the example is left with what it got.
      }
    }
  }
  problem::closeServer(rationRegisterServer);
  return true;
}

bool checkBaseRegister() {
  const fs::path path = baseRegisterPath();
  std::error_code ec;
  // Creation is tried only when the file is missing; filling runs in both cases and adds examples
  // only if the register is empty.
  if (!fs::exists(path, ec) && !createRationRegisterTable(path)) return false;
  return fillBaseRationRegister();
}

bool ensureCurrentRationRegister() {
  const auto path = currentRegisterPath();
  if (!path) return false;
  std::error_code ec;
  // An existing register is accepted here without a layout check; checkCurrentRationRegister does
  // that check.
  if (fs::exists(*path, ec)) return true;
  if (!createRationRegisterTable(*path)) return false;
  // Examples are written here only when the register just created is the base one.
  if (*path == baseRegisterPath()) return fillBaseRationRegister();
  return true;
}

void checkCurrentRationRegister() {
  // One re-creation at most: a register set aside and created anew has the right layout, and
  // one that cannot be set aside stops the check with a message.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!ensureCurrentRationRegister()) return;
    if (!problem::openRationRegister()) return;
    // The register is closed before the result is acted on, because setting it aside renames the
    // file.
    const bool valid = hasRegisterLayout(rationRegisterServer->table());
    problem::closeServer(rationRegisterServer);
    if (valid || !setRationRegisterAside()) return;
  }
}

bool setRationRegisterAside() {
  const auto path = currentRegisterPath();
  if (!path) return false;
  std::error_code ec;
  // With no file at the path there is nothing to move, and that counts as success.
  if (!fs::exists(*path, ec)) return true;
  for (int n = 1; n < 1000; ++n) {
    fs::path aside = *path;
    // path::operator+= appends without a separator, so the suffix follows the full file name,
    // extension included.
    aside += ".wrong-layout-" + std::to_string(n);
    if (fs::exists(aside, ec)) continue;
    fs::rename(*path, aside, ec);
    if (!ec) return true;
    // The first failed rename ends the search, and its error text goes into the message below.
    break;
  }
  errorBox(path->filename().string() + " has a wrong layout and could not be set aside" +
           (ec ? ": " + ec.message() : std::string()));
  return false;
}

std::vector<std::pair<std::string, std::string>> rationCodeFileList() {
  std::vector<std::pair<std::string, std::string>> pairs;
  if (!problem::openRationRegister()) return pairs;
  try {
    dbf::Table& t = rationRegisterServer->table();
    for (t.goTop(); !t.eof(); t.skip()) {
      if (t.deleted()) continue;
      // Both values are trimmed, because DBF character fields are padded with blanks.
      pairs.emplace_back(rt::AllTrim(t.getString("RASCODE")), rt::AllTrim(t.getString("FILENAME")));
    }
  } catch (const dbf::DbfError& e) {
    errorBox(e.what());
    // On a read error the list is emptied, so callers never get a partial list.
    pairs.clear();
  }
  problem::closeServer(rationRegisterServer);
  return pairs;
}

bool removeRationRecords(std::string_view fileName, std::string_view code) {
  if (!problem::openRationRegister()) return false;
  // Both sides are trimmed and folded, so the stored name's padding and letter case do not matter.
  const std::string wantedFile = foldCase(rt::AllTrim(fileName));
  bool ok = true;
  try {
    dbf::Table& t = rationRegisterServer->table();
    long marked = 0;
    for (t.goTop(); !t.eof(); t.skip()) {
      if (t.deleted() || foldCase(rt::AllTrim(t.getString("FILENAME"))) != wantedFile) continue;
      // With an empty code, every record of the file is marked.
      if (!code.empty() && !rt::sameKey(rt::AllTrim(t.getString("RASCODE")), rt::AllTrim(code))) continue;
      t.deleteRecord();
      ++marked;
    }
    // Pack runs only when something was marked, so a register with no match is not rewritten.
    if (marked > 0) t.pack();
  } catch (const dbf::DbfError& e) {
    errorBox(e.what());
    ok = false;
  }
  problem::closeServer(rationRegisterServer);
  return ok;
}

bool isRegisteredFile(std::string_view fileName) {
  // The argument is folded but not trimmed, while the register names from rationCodeFileList are
  // trimmed. A register that cannot be opened gives false.
  const std::string wanted = foldCase(fileName);
  for (const auto& [code, file] : rationCodeFileList()) {
    if (foldCase(file) == wanted) return true;
  }
  return false;
}

}  // namespace vexa::operations
