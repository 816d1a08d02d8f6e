#pragma once
// Layout of the problem data file (".RVD") and of its export sibling (".OVD"), the markers of
// its matrix column and the test that tells a current, an old and a foreign file apart.
#include <string>
#include <vector>

#include "platform/dbf/dbf.h"

namespace vexa::problem {

// Field names of the problem data file.
namespace fld {
inline constexpr const char* kFeedNameField = "YMADI";
inline constexpr const char* kFeedPriceField = "YMFIAT";
inline constexpr const char* kFeedFixedField = "YMSABIT";
inline constexpr const char* kFeedLowerLimitField = "YMALTLIM";
inline constexpr const char* kFeedUpperLimitField = "YMUSTLIM";
inline constexpr const char* kFeedSavedSolutionField = "YMKCOZUM";
inline constexpr const char* kInraFeedCodeField = "INRAFKOD";
inline constexpr const char* kFeedManualAmountField = "YMMANMIK";
inline constexpr const char* kFeedManualSolutionField = "YMMCOZUM";
inline constexpr const char* kFeedInStockField = "YMSTOKVY";
inline constexpr const char* kNutrientNameField = "BMADI";
inline constexpr const char* kNutrientUnitsField = "BMBIRIM";
inline constexpr const char* kNutrientFixedField = "BMSABIT";
inline constexpr const char* kNutrientLowerLimitField = "BMALTLIM";
inline constexpr const char* kNutrientUpperLimitField = "BMUSTLIM";
inline constexpr const char* kNutrientSavedSolutionField = "BMKCOZUM";
inline constexpr const char* kRatioNumeratorField = "BMADIA";
inline constexpr const char* kRatioDenominatorField = "BMADIB";
inline constexpr const char* kRatioFixedField = "OSABIT";
inline constexpr const char* kRatioLowerLimitField = "OALTLIM";
inline constexpr const char* kRatioUpperLimitField = "OUSTLIM";
inline constexpr const char* kRatioSavedSolutionField = "OKCOZUM";
inline constexpr const char* kGroupNameField = "GADI";
inline constexpr const char* kGroupFixedField = "GSABIT";
inline constexpr const char* kGroupLowerLimitField = "GALTLIM";
inline constexpr const char* kGroupUpperLimitField = "GUSTLIM";
inline constexpr const char* kGroupSavedSolutionField = "GKCOZUM";
inline constexpr const char* kFeedNutrientMatrixField = "YMBMAT";
}  // namespace fld

// Markers in the matrix column.
inline constexpr const char* kPrmMarker = "Prm_Bilgileri_Kaydi";
inline constexpr const char* kGroupMarker = "Grup_Bilgileri_Kaydi";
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
std::vector<dbf::Field> rvdLayoutFields();
// Field list of the ".OVD" layout: the same without kInraFeedCodeField (27 fields).
std::vector<dbf::Field> ovdLayoutFields();

enum class LayoutKind {
  Current,  // the ".RVD" layout (or a wider one carrying every field of it)
  Old,      // a problem file of an earlier version: fields missing, or kFeedNameField narrower than 30
  Foreign,  // not a problem data file: a field every version has is missing or of another kind
};

struct LayoutCheck {
  LayoutKind kind = LayoutKind::Foreign;
  std::string reason;  // for Foreign: which field is missing or wrong
};

// Compares a table's fields with the ".RVD" layout.
LayoutCheck checkLayout(const std::vector<dbf::Field>& fields);

}  // namespace vexa::problem
