/*
 * Opens the shared tables into program-wide server pointers and creates a new table holding one
 * starting record. openInto is the common opening path: an optional check that the file is there,
 * the server's construction, and a report of any status or exception text after the failed-text
 * prefix. openMatrixTable also records where the nutrient columns start and which fields are
 * stored plain. The creator refuses any file already present in any letter case. closeServer
 * closes a server and drops it.
 */
#include "problem/openers.h"

#include <exception>
#include <string>
#include <system_error>

#include "common/files.h"
#include "common/operation_state.h"
#include "platform/prompt/prompter.h"

namespace fs = std::filesystem;

namespace vexa::problem {

std::unique_ptr<TableServer> nutrientDescSrv;
std::unique_ptr<EncipheredTableServer> referenceMatrixServer;
std::unique_ptr<TableServer> operationSrv;
std::unique_ptr<TableServer> rationRegisterServer;
// Columns in front of the dry-matter column of the open matrix. A nutrient field position minus
// this offset gives its row in the definition table: DM at position 5 in the program matrix gives
// offset 4, and 5 - 4 = 1 is the reserved dry-matter row.
std::uint16_t nutrientDefinitionOffset = 0;

namespace {

struct OpenerTexts {
  std::string missing;  // empty: the opener does not look for the file first
  std::string failed;   // put in front of the error text
};

// Opens `path` exclusively in a new server of type Server and keeps it in `var`.
template <class Server>
bool openInto(std::unique_ptr<Server>& var, const fs::path& path, const OpenerTexts& texts) {
  std::error_code ec;
  // An empty missing text skips this check, so a missing file is left for the server constructor
  // to report.
  if (!texts.missing.empty() && !fs::is_regular_file(path, ec)) {
    infoBox(texts.missing, "Warning...");
    return false;
  }
  // makeFileWritable runs only on a file that exists, and always before the server opens it.
  if (fs::exists(path, ec)) makeFileWritable(path);
  std::string error;
  std::unique_ptr<Server> server;
  try {
    server = std::make_unique<Server>(path, false, false);
    // A non-empty status and a thrown exception both count as failure, and either text is shown
    // after texts.failed.
    error = server->status();
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!server || !error.empty()) {
    errorBox(texts.failed + error);
    return false;
  }
  // var is replaced only on success; after a failure it keeps whatever server it held before.
  var = std::move(server);
  return true;
}

OpenerTexts definitionTexts(MatrixKind kind) {
  switch (kind) {
    case MatrixKind::Program:
      return {"There is no FENQBMDESC7.DBF file..!", "Failed to open data file FENQBMDESC7.DBF! : "};
    case MatrixKind::Inra:
      return {"There is no IFUSBMDESC.DBF file..!", "Failed to open data file IFUSBMDESC.DBF! : "};
    case MatrixKind::Nasem:
      return {"There is no NASEMBMDESC.DBF file..!", "NASEMBMDESC.DBF data file could not be opened! : "};
    case MatrixKind::Nrc:
      return {"ONRC01BMDESC.DBF file does not exist..!", "Could not open data file ONRC01BMDESC.DBF! : "};
  }
  return {};
}

OpenerTexts matrixTexts(MatrixKind kind) {
  switch (kind) {
    case MatrixKind::Program:
      return {"There is no MATKUMAD7.DBF file..!", "Failed to open data file MATKUMAD7.DBF! : "};
    case MatrixKind::Inra:
      return {"There is no IFUSKUMAD.DBF file..!", "Failed to open data file IFUSKUMAD.DBF! : "};
    case MatrixKind::Nasem:
      return {"There is no NASEMKUMAD.DBF file..!", "NASEMKUMAD.DBF data file could not be opened! : "};
    case MatrixKind::Nrc:
      return {"There is no ONRC01KUMAD.DBF file..!", "ONRC01KUMAD.DBF data file could not be opened! : "};
  }
  return {};
}

}  // namespace

bool openDefinitionTable(MatrixKind kind) {
  const fs::path path = tablePath(currentFolder(), matrixInfo(kind).definitionFile);
  return openInto(nutrientDescSrv, path, definitionTexts(kind));
}

bool openMatrixTable(MatrixKind kind) {
  const MatrixInfo& info = matrixInfo(kind);
  const fs::path path = matrixTablePath(currentFolder(), kind);
  if (!openInto(referenceMatrixServer, path, matrixTexts(kind))) return false;
  const int dm = referenceMatrixServer->table().fieldPos(info.dryMatterField);
  // fieldPos gives 0 or less when the dry-matter field is absent, and then the layout's
  // descriptiveFields count is used instead.
  nutrientDefinitionOffset = static_cast<std::uint16_t>(dm > 0 ? dm - 1 : info.descriptiveFields);
  // Applied to the open server after the offset is taken, so it covers every read made through
  // referenceMatrixServer from here on.
  referenceMatrixServer->setUnencryptedFields(info.plainFields);
  return true;
}

bool openNutrientDefinitions() { return openDefinitionTable(MatrixKind::Program); }
bool openInraNutrientDefinitions() { return openDefinitionTable(MatrixKind::Inra); }
bool openNasemNutrientDefinitions() { return openDefinitionTable(MatrixKind::Nasem); }
bool openNrc2001NutrientDefinitions() { return openDefinitionTable(MatrixKind::Nrc); }
bool openStandardReferenceMatrix() { return openMatrixTable(MatrixKind::Program); }
bool openInraReferenceMatrix() { return openMatrixTable(MatrixKind::Inra); }
bool openNasemReferenceMatrix() { return openMatrixTable(MatrixKind::Nasem); }
bool openNrc2001ReferenceMatrix() { return openMatrixTable(MatrixKind::Nrc); }

bool openOperationsTable() {
  return openInto(operationSrv, tablePath(sysDataPath(), "FENQ_ISLETME.DBF"),
                  {"There is no FENQ_ISLETME.DBF file..!", "Failed to open data file FENQ_ISLETME.DBF! : "});
}

// An operation code that gives no valid folder name is reported here, before any file access.
bool openRationRegister() {
  const auto path = currentRegisterPath();
  if (!path) {
    errorBox(operation().currentOperationCode + ".DBF Failed to open ration control database! : " +
             "the operation code is not a valid folder name");
    return false;
  }
  // The missing text is empty, so no presence check is made and the server's own error text
  // explains any failure.
  return openInto(rationRegisterServer, *path,
                  {"", path->filename().string() + " Failed to open ration control database! : "});
}

template <class Server>
bool createTableWithRecord(const fs::path& path, const std::vector<dbf::Field>& fields,
                           const std::function<void(Server&)>& fill, const CreatorMessages& messages) {
  std::error_code ec;
  try {
    // The lookup ignores letter case, so "matkumad7.dbf" also blocks creating "MATKUMAD7.DBF". The
    // throw reaches the handler below, which shows the creation message.
    if (fs::exists(tablePath(path.parent_path(), path.filename().string()), ec)) {
      throw dbf::DbfError(path, "a file of that name exists");
    }
    dbf::Table::create(path, fields);
  } catch (const dbf::DbfError&) {
    errorBox(messages.cannotCreate);
    return false;
  }
  Server server(path, false, false);
  if (!server.status().empty()) {
    // openShowsError decides whether the server's status text follows the message.
    errorBox(messages.cannotOpen + (messages.openShowsError ? server.status() : std::string()));
    return false;
  }
  // A failed append skips the fill step; a DbfError thrown from fill or commit also counts as not
  // written.
  bool written = server.appendBlankRecord();
  if (written) {
    try {
      fill(server);
      server->commit();
    } catch (const dbf::DbfError&) {
      written = false;
    }
  }
  // The server is closed whether or not the record was written, before any message is shown.
  server.close();
  if (!written) {
    // appendAsNotice chooses between an information box and an error box for the append failure.
    if (messages.appendAsNotice) {
      infoBox(messages.cannotAppend, "Message...");
    } else {
      errorBox(messages.cannotAppend);
    }
  }
  return written;
}

// Explicit instantiations for the two server types used by the creators.
template bool createTableWithRecord<TableServer>(const fs::path&, const std::vector<dbf::Field>&,
                                               const std::function<void(TableServer&)>&, const CreatorMessages&);
template bool createTableWithRecord<EncipheredTableServer>(const fs::path&, const std::vector<dbf::Field>&,
                                                   const std::function<void(EncipheredTableServer&)>&,
                                                   const CreatorMessages&);

// A null pointer is just reset; otherwise the server is closed before it is destroyed.
void closeServer(std::unique_ptr<TableServer>& server) {
  if (server) server->close();
  server.reset();
}

// Same steps as the overload above, for the enciphered matrix server.
void closeServer(std::unique_ptr<EncipheredTableServer>& server) {
  if (server) server->close();
  server.reset();
}

}  // namespace vexa::problem
