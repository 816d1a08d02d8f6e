#pragma once
// One-time encipherment of the reference matrices. A matrix table filled while its values were
// stored plain is rewritten once with its value fields enciphered; the login runs the four
// conversions on the chosen operation's folder, and a table found enciphered already is left
// alone byte for byte.
//
// Whether a table is still plain is judged from sampled value fields of its records: a value
// reads as a plain number ("12.500", "-0.25", "1,5") where its deciphered form does not, and the
// other way round for an enciphered value. A record that cannot tell (blank or ambiguous
// values) passes the question to the next one; a table where no record tells is left as it is,
// so an enciphered table is never enciphered twice.
//
// The rewrite goes to a new table beside the old one, which replaces it only when every record
// has been written; on any failure the old table stays as it was and the user is told.
#include <string_view>

#include "problem/matrix_tables.h"

namespace vexa::problem {

// True ("enciphered") when some character of the sample is not one that a plain number text
// holds (digits, ".", ",", "-", "+"); false for a plain number and for the empty text.
bool looksEnciphered(std::string_view sample);

enum class EncipherResult {
  Missing,            // no table (the user was told)
  OpenFailed,         // the table could not be opened (the user was told)
  AlreadyEnciphered,  // left as it was
  Undecided,          // no record tells; left as it was
  Converted,          // rewritten with enciphered values
  WriteFailed,        // the rewrite failed; the old table stays (the user was told)
};

// The conversion of one matrix in the current operation's folder.
EncipherResult encipherMatrix(MatrixKind kind);

void encipherStandardMatrix();   // MATKUMAD7.DBF, sampled fields 8 to 15
void encipherNrc2001Matrix();  // ONRC01KUMAD.DBF, sampled fields 8 to 15
void encipherInraMatrix();  // IFUSKUMAD.DBF, sampled fields 9 to 16
void encipherNasemMatrix();  // NASEMKUMAD.DBF, sampled fields 9 to 16
// The four in the login's order: program matrix, NRC-2001, INRA-2018, NASEM-2021.
void encipherOperationMatrices();

}  // namespace vexa::problem
