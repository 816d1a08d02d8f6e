#pragma once
// The openers of the tables that many windows share: the four nutrient-definition tables, the
// four reference matrices, the operations table and the current operation's ration register.
//
// Each opener builds the table's path in its folder (matching the file name without regard to
// letter case), makes a read-only file writable, opens the table exclusively for reading and
// writing, keeps the server in its program-wide variable and returns true. On a missing file or
// a failed open it tells the user why (through the prompter) and returns false; the variable
// then keeps the server it held before. The caller works through the variable and closes the
// server when done; the next opening of the same table comes after that close.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/data_servers.h"
#include "problem/matrix_tables.h"

namespace vexa::problem {

// Server of the nutrient-definition table opened last (all four openers share it).
extern std::unique_ptr<TableServer> nutrientDescSrv;
// Server of the reference matrix opened last (all four matrix openers share it).
extern std::unique_ptr<EncipheredTableServer> referenceMatrixServer;
// Server of the operations table.
extern std::unique_ptr<TableServer> operationSrv;
// Server of the current operation's ration register.
extern std::unique_ptr<TableServer> rationRegisterServer;
// Number of descriptive fields in front of the dry-matter column of the matrix opened last: a
// nutrient field's position minus this is its number among the nutrients (dry matter is 1) and
// the record number of its row in the nutrient-definition table.
extern std::uint16_t nutrientDefinitionOffset;

bool openNutrientDefinitions();   // FENQBMDESC7.DBF, nutrient definitions of the program matrix
bool openInraNutrientDefinitions();   // IFUSBMDESC.DBF, INRA-2018 nutrient definitions
bool openNasemNutrientDefinitions();   // NASEMBMDESC.DBF, NASEM-2021 nutrient definitions
bool openNrc2001NutrientDefinitions();  // ONRC01BMDESC.DBF, NRC-2001 nutrient definitions
bool openStandardReferenceMatrix();   // MATKUMAD7.DBF, the program's matrix
bool openInraReferenceMatrix();   // IFUSKUMAD.DBF, INRA-2018 matrix
bool openNasemReferenceMatrix();   // NASEMKUMAD.DBF, NASEM-2021 matrix
bool openNrc2001ReferenceMatrix();   // ONRC01KUMAD.DBF, NRC-2001 matrix
bool openOperationsTable();  // FENQ_ISLETME.DBF in the data root, the operations table
bool openRationRegister();    // the current operation's ration register (no missing-file warning)

// The same openers chosen by matrix kind.
bool openDefinitionTable(MatrixKind kind);
bool openMatrixTable(MatrixKind kind);

// The messages of a table creator.
struct CreatorMessages {
  std::string cannotCreate;
  std::string cannotOpen;
  std::string cannotAppend;
  bool appendAsNotice = false;  // the append failure in a "Message..." box instead of "Error..."
  bool openShowsError = false;  // the error text of a failed open after cannotOpen
};
// Creates a table with one first record: creates it from `fields` (never over an existing file,
// whatever its letter case), opens it exclusively in a Server, appends a record, lets `fill`
// write it, commits and closes. Each failure shows its message and gives false; a table whose
// record could not be added stays on disk empty.
template <class Server>
bool createTableWithRecord(const std::filesystem::path& path, const std::vector<dbf::Field>& fields,
                           const std::function<void(Server&)>& fill, const CreatorMessages& messages);
extern template bool createTableWithRecord<TableServer>(const std::filesystem::path&, const std::vector<dbf::Field>&,
                                                      const std::function<void(TableServer&)>&,
                                                      const CreatorMessages&);
extern template bool createTableWithRecord<EncipheredTableServer>(const std::filesystem::path&,
                                                          const std::vector<dbf::Field>&,
                                                          const std::function<void(EncipheredTableServer&)>&,
                                                          const CreatorMessages&);

// Closes and drops the server of a variable, when there is one.
void closeServer(std::unique_ptr<TableServer>& server);
void closeServer(std::unique_ptr<EncipheredTableServer>& server);

}  // namespace vexa::problem
