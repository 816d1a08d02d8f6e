#pragma once
// The one table of column correspondences between the starting feed library (data/) and the
// value columns of the reference matrices: for every value column of the program, NRC-2001,
// NASEM-2021 and INRA-2018 matrices, in the order the matrix is created with, its short name,
// full name, unit and decimals (the row of its nutrient-definition table) and where its values
// come from. The generator of the starting tables reads it, and so do the tests of the models
// that read the NASEM-2021 matrix.
#include <string_view>
#include <vector>

#include "problem/matrix_tables.h"

namespace vexa::matrices::library {

// How a column's values come from the library.
enum class Source {
  None,         // stays blank: the library has nothing of that meaning
  AsPublished,  // the library cell as published (blank stays blank)
  Thousandth,   // the library cell / 1000, exactly in decimal (IU -> 1000 IU)
  Hundredth,    // the library cell / 100, exactly in decimal (% -> fraction)
  Unadjusted,   // "1.00": the processing adjustment of a feed without one (NRC 2001)
  LigninNdfDigestibility,  // 0.75 x (NDFn - L) x (1 - (L / NDFn)^0.667) / NDF (NRC 2001),
                           // NDFn = NDF - NDFIP, from the library's NDF, NDFIP and lignin
  Calculated,   // the energy and nutrient calculator of the program matrix
  DegradableCp, // the degradable share of the CP, in % of CP: 100 - the library's RUP (% of
                // CP), for a feed with both its CP and its RUP (blank otherwise)
  CalfLiquid,   // calf liquid feeds only (blank for every other feed): the young calf's energy
                // values and digestible protein from the library's CP, fat and ash by the
                // NRC 2001 rules for liquid feeds (calfLiquidValues in starting_tables.h)
};

struct ColumnEntry {
  problem::MatrixKind matrix;
  const char* field;      // matrix column as the table is created ("FD_CPARU_A")
  const char* shortName;  // ABRRE of its definition row, as the models read it ("Fd_CPARU_A")
  const char* name;       // NAME of its definition row, at most 30 characters
  const char* unit;       // UNIT, at most 11 characters
  int decimals;           // DECIM
  Source source;
  const char* csvColumn;  // library column for AsPublished, Thousandth and Hundredth
};

// Every entry of the table, matrix by matrix, each matrix's columns in creation order.
const std::vector<ColumnEntry>& columnTable();
// The entries of one matrix in creation order (the first is the dry-matter column).
std::vector<const ColumnEntry*> columnsOf(problem::MatrixKind matrix);
// The entry of a matrix column by field name, compared without regard to case; nullptr for none.
const ColumnEntry* findColumn(problem::MatrixKind matrix, std::string_view field);

}  // namespace vexa::matrices::library
