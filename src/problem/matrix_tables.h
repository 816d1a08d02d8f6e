#pragma once
// The four reference matrices: one dBASE table per feeding system, a row per feed with its key
// and descriptive columns first and then one value column (C 11) per nutrient, named by the
// nutrient's short name. This module fixes the layouts the tables are created with and creates
// a missing table with its one starting record.
//
//   MATKUMAD7.DBF    the program's matrix      (standard nutrient system)
//   IFUSKUMAD.DBF    INRA-2018 matrix          (INRA nutrient system)
//   NASEMKUMAD.DBF   NASEM-2021 matrix         (feed library of the NASEM evaluation window)
//   ONRC01KUMAD.DBF  NRC-2001 matrix           (feed library of the NRC-2001 evaluation window)
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dbf/dbf.h"

namespace vexa::problem {

enum class MatrixKind { Program, Inra, Nasem, Nrc };

inline constexpr std::array<MatrixKind, 4> kAllMatrixKinds = {MatrixKind::Program, MatrixKind::Inra,
                                                               MatrixKind::Nasem, MatrixKind::Nrc};

// What every part of the program needs to know of one reference matrix.
struct MatrixInfo {
  MatrixKind kind;
  const char* tag;             // value of the selected-matrix setting: "FENQ27", "INRA2018", ...
  const char* matrixFile;      // "MATKUMAD7.DBF"
  const char* definitionFile;  // its nutrient-definition table, "FENQBMDESC7.DBF"
  const char* codeField;       // numeric feed code: KOD, FD_INDEX or CODE
  const char* dryMatterField;  // first value column: "DM", or "FD_DM" in the NASEM-2021 matrix
  int descriptiveFields;       // columns in front of the dry-matter column in the creation layout
  std::vector<std::string> plainFields;  // fields stored unenciphered
};

const MatrixInfo& matrixInfo(MatrixKind kind);
// The kind whose tag ("FENQ27", "INRA2018", "NASEM21", "NRC2001") is given; nullptr for none.
const MatrixInfo* matrixInfoByTag(std::string_view tag);

// Field lists of the four tables as they are created.
std::vector<dbf::Field> dryMatterMatrixFields();        // MATKUMAD7.DBF, 37 fields
std::vector<dbf::Field> inraMatrixFields();      // IFUSKUMAD.DBF, 109 fields
std::vector<dbf::Field> nasemMatrixFields();  // NASEMKUMAD.DBF, 86 fields
std::vector<dbf::Field> nrc2001MatrixFields();  // ONRC01KUMAD.DBF, 95 fields
std::vector<dbf::Field> matrixFields(MatrixKind kind);

// Creators: make the table in the current operation's folder with one starting record (the
// code field holds 1, every other field is blank) and return true; or show the table's error
// box and return false. A table that exists already (in any letter case) is never replaced:
// that is refused with the creation message. The owner window of the error boxes is whoever
// shows the prompter's boxes.
bool createStandardMatrixTable();      // MATKUMAD7.DBF
bool createInraMatrixTable();   // IFUSKUMAD.DBF
bool createNasemMatrixTable();  // NASEMKUMAD.DBF
bool createNrc2001MatrixTable();  // ONRC01KUMAD.DBF
bool createMatrixTable(MatrixKind kind);

// Path of a shared table in a folder: the file whose name matches ignoring letter case (a data
// folder copied from Windows may hold "matkumad7.dbf"), else folder / name.
std::filesystem::path tablePath(const std::filesystem::path& folder, const std::string& name);
// The matrix table of a kind in a folder. The cipher key of a matrix follows its file name, so a
// table found under another letter case is renamed to the canonical name first (when no file of
// that name is in the way).
std::filesystem::path matrixTablePath(const std::filesystem::path& folder, MatrixKind kind);

}  // namespace vexa::problem
