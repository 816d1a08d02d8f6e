#pragma once
// Layout of the problem data file (".RVD") and of its export sibling (".OVD"), the markers of
// its matrix column and the test that tells a current, an old and a foreign file apart.
#include <string>
#include <vector>

#include "platform/dbf/dbf.h"

namespace vexa::problem {

// Field names of the problem data file.
namespace fld {
inline constexpr const char* YMADI = "YMADI";
inline constexpr const char* YMFIAT = "YMFIAT";
inline constexpr const char* YMSABIT = "YMSABIT";
inline constexpr const char* YMALTLIM = "YMALTLIM";
inline constexpr const char* YMUSTLIM = "YMUSTLIM";
inline constexpr const char* YMKCOZUM = "YMKCOZUM";
inline constexpr const char* INRAFKOD = "INRAFKOD";
inline constexpr const char* YMMANMIK = "YMMANMIK";
inline constexpr const char* YMMCOZUM = "YMMCOZUM";
inline constexpr const char* YMSTOKVY = "YMSTOKVY";
inline constexpr const char* BMADI = "BMADI";
inline constexpr const char* BMBIRIM = "BMBIRIM";
inline constexpr const char* BMSABIT = "BMSABIT";
inline constexpr const char* BMALTLIM = "BMALTLIM";
inline constexpr const char* BMUSTLIM = "BMUSTLIM";
inline constexpr const char* BMKCOZUM = "BMKCOZUM";
inline constexpr const char* BMADIA = "BMADIA";
inline constexpr const char* BMADIB = "BMADIB";
inline constexpr const char* OSABIT = "OSABIT";
inline constexpr const char* OALTLIM = "OALTLIM";
inline constexpr const char* OUSTLIM = "OUSTLIM";
inline constexpr const char* OKCOZUM = "OKCOZUM";
inline constexpr const char* GADI = "GADI";
inline constexpr const char* GSABIT = "GSABIT";
inline constexpr const char* GALTLIM = "GALTLIM";
inline constexpr const char* GUSTLIM = "GUSTLIM";
inline constexpr const char* GKCOZUM = "GKCOZUM";
inline constexpr const char* YMBMAT = "YMBMAT";
}  // namespace fld

// Markers in the matrix column.
inline constexpr const char* kPrmMarker = "Prm_Bilgileri_Kaydi";
inline constexpr const char* kGrupMarker = "Grup_Bilgileri_Kaydi";
inline constexpr const char* kBitMarker = "BIT_Bilgileri_Kaydi";

// Width of the matrix column: the longest matrix row, group row or parameter record.
inline constexpr int kColumnWidth = 1024;
// The feed ingredients a problem file holds at most: a matrix row keeps one cell of 11
// characters and its comma per feed within the matrix column (85 x 12 = 1020).
inline constexpr int kMaxFeeds = kColumnWidth / (11 + 1);

// How the rows of the nutrient, ratio and group lists map onto the fields of a record: the
// cells stored as they are, and the field of the saved solution (written from the current
// solution after a solve, else from the saved cell the row was loaded with).
struct CellField {
  const char* field;
  int cell;
};
struct ListSection {
  std::vector<CellField> cells;
  const char* savedField;
  int solutionCell;
  int savedCell;
  std::vector<const char*> fields() const;  // every field of the section
};
const ListSection& nutrientSection();
const ListSection& ratioSection();
const ListSection& groupSection();

// Field list of the ".RVD" layout (28 fields).
std::vector<dbf::Field> DATAFILESTRUCT();
// Field list of the ".OVD" layout: the same without INRAFKOD (27 fields).
std::vector<dbf::Field> ZQV_DATAFILESTRUCT();

enum class LayoutKind {
  Current,  // the ".RVD" layout (or a wider one carrying every field of it)
  Old,      // a problem file of an earlier version: fields missing, or YMADI narrower than 30
  Foreign,  // not a problem data file: a field every version has is missing or of another kind
};

struct LayoutCheck {
  LayoutKind kind = LayoutKind::Foreign;
  std::string reason;  // for Foreign: which field is missing or wrong
};

// Compares a table's fields with the ".RVD" layout.
LayoutCheck checkLayout(const std::vector<dbf::Field>& fields);

}  // namespace vexa::problem
