#pragma once
// The nutrient-definition table of a reference matrix: the matrix's nutrients in column order,
// each with its full name, short name (the name of its matrix column), unit and number of
// decimals. The first row is always the reserved dry-matter nutrient.
//
//   FENQBMDESC7.DBF (program matrix), IFUSBMDESC.DBF (INRA-2018), NASEMBMDESC.DBF (NASEM-2021),
//   ONRC01BMDESC.DBF (NRC-2001), each beside its matrix in the operation folder.
#include <vector>

#include "platform/dbf/dbf.h"
#include "problem/matrix_tables.h"

namespace vexa::problem {

// NUM N3, NAME C30, ABRRE C10, UNIT C11, DECIM N3.
std::vector<dbf::Field> nutrientDefinitionFields();

// The reserved first row of a matrix kind.
struct ReservedNutrient {
  const char* abrre;  // "DM", or "Fd_DM" for the NASEM-2021 matrix
  int decimals;       // 4 for the program and NRC-2001 matrices, 2 for the others
};
ReservedNutrient reservedNutrient(MatrixKind kind);

// Creates the definition table of a matrix kind in the current operation's folder holding only
// the reserved row (NUM 1, "Dry Matter", unit "%"). On failure shows why and returns false; a
// table that exists already (in any letter case) is never replaced.
bool createNutrientDefinitionTable(MatrixKind kind);

}  // namespace vexa::problem
