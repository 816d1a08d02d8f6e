#pragma once
// The column and row tools of the matrix editor, without widgets: interpolation of affiliated
// nutrients along one row, column arithmetic, the DCAD column and find and replace in a
// descriptive column. Each works on the row store only; the window asks its questions and
// shows the texts these functions return, then refreshes its grid.
#include <optional>
#include <string>
#include <vector>

#include "matrices/matrix_store.h"

namespace vexa::matrices {

// Every nutrient field of the store (after the descriptive fields), in table order.
std::vector<std::string> nutrientFields(const MatrixStore& store);

// ---- interpolation of affiliated nutrients (current row)
inline constexpr const char* kMacroEmpty = "Selected macronutrient is empty!";
inline constexpr const char* kMacroZero =
    "The selected macronutrient is 0; the affiliated nutrients cannot be rescaled from it!";

// The current row's text of `macro`, trimmed.
std::string currentText(const MatrixStore& store, const std::string& field);
// The refusal before the new value is asked for: an empty or zero macro value; nullopt when
// the row can be rescaled.
std::optional<std::string> macroRefusal(const MatrixStore& store, const std::string& macro);
// The prompt of the value entry: "Corn->CP Enter the value:".
std::string macroPrompt(const MatrixStore& store, const std::string& macro);
// The new macro text as it will be stored (normalised like a typed number of the column);
// empty when nothing is to be done (empty entry, a refused entry, or the same value as before).
std::string normalisedMacro(const MatrixStore& store, const std::string& macro, const std::string& typed);
// Writes `newMacro` (already normalised) into the macro field of the current row and
// rescales every non-empty affiliated field to keep its ratio to the macro value, written with
// 4 decimals (more when its definition gives more). Sets the changed flag. Returns a refusal
// text (nothing changed) or nullopt.
std::optional<std::string> interpolateRow(MatrixStore& store, const std::string& macro, const std::string& newMacro,
                                          const std::vector<std::string>& affiliated);

// ---- column arithmetic
// Decimals of a computed price cell (and of a nutrient column without a definition): 4 in the
// program and NRC-2001 matrices, 2 in the others. A nutrient cell keeps the decimals of its
// definition, or more when its operands are written with more, so no digit is lost.
int arithmeticDecimals(MatrixKind kind);
// The warning when column `pos` may not be a target; nullopt when it may.
std::optional<std::string> arithmeticRefusal(const MatrixStore& store, int pos);
// a op b for "+", "-", "*", "/" (0 for a division by 0) and 0 for any other operator.
double applyOperator(const std::string& op, double a, double b);
// The question asked before the operation (value kind "N" or "A").
std::string arithmeticQuestion(const std::string& field, const std::string& op, const std::string& kind,
                               const std::string& value);
// The caption of that question.
std::string arithmeticCaption(const std::string& op, const std::string& kind);
inline constexpr const char* kSameField = "No different nutrients were selected...";
// Applies the operation to the whole column `pos`, with a number (kind "N") or another field
// (kind "A"). Returns kSameField for the column itself, or the refusal when a new nutrient
// value is one its unit does not allow or does not fit its cell (naming the feed ingredient),
// with nothing changed; nullopt after the change, which sets the changed flag and goes to the
// first row.
std::optional<std::string> applyColumnArithmetic(MatrixStore& store, int pos, const std::string& op,
                                                 const std::string& kind, const std::string& value);

// ---- DCAD
// Decimals of the DCAD column: 4 in the program matrix, 2 in the INRA-2018 matrix.
int dcadDecimals(MatrixKind kind);
inline constexpr const char* kNoDcadField = "This matrix has no DCAD field; nothing was calculated.";
// Writes DCAD = 1000 x (K/39 + Na/23 - Cl/35.5 - S/16) into every row, with `decimals`
// digits. `units` are the units of the nutrient fields in order (a "%" value counts 10 times,
// as g/kg). A missing mineral field counts as 0. Returns kNoDcadField when the store has no
// DCAD field (nothing written), else nullopt; sets the changed flag.
std::optional<std::string> calculateDcad(MatrixStore& store, const std::vector<std::string>& units, int decimals);

// ---- find and replace
inline constexpr const char* kSelectField = "< Select a Field >";
// The fields offered: "< Select a Field >", then the descriptive fields but the first.
std::vector<std::string> replaceFields(const MatrixStore& store);
// The current row's text of a field, trimmed (a number field as a whole number).
std::string cellTextAt(const MatrixStore& store, long recno, int pos);
// Refusal of a replacement text for a field: a FD_INDEX that is not a whole number or that is
// already another row's index. nullopt when accepted.
std::optional<std::string> replaceRefusal(const MatrixStore& store, const std::string& field,
                                          const std::string& find, const std::string& replacement);
// The notice after a replacement, the field named by its column caption and the rows counted:
// "Group: Cereal->Cereals" and "2 rows changed.".
std::string replaceNotice(const std::string& caption, const std::string& find,
                          const std::string& replacement, int changedRows);
// Replaces every cell of `field` whose whole trimmed text equals `find` (case-sensitive) by
// `replacement`; returns the number of cells replaced. Sets the changed flag (also when none
// matched) and leaves the current row where it was.
int findAndReplace(MatrixStore& store, const std::string& field, const std::string& find,
                   const std::string& replacement);

}  // namespace vexa::matrices
