#pragma once
// The active matrix as the "Matrix Writing" window edits it, with no window: the working copy
// of activeMatrix (a row per nutrient, a field per feed, the nutrient and its unit in front), the
// captions, the decimals of each row, what a typed or pasted value becomes in a cell, the
// write-back into the active problem, and Interpolate (rescaling the nutrients that go along
// with a macro nutrient of one feed).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entry/nutrient_rules.h"
#include "platform/arrays/array_server.h"
#include "problem/active_problem.h"

namespace vexa::entry {

inline constexpr const char* kMatrixWindowName = "BACTIVEMATRIX_ENTRY_WIN";
inline constexpr const char* kNutrientUnitField = "MATFNAMEUNIT";

// The rows' decimals come from the nutrient grid's rules: nutrientDefinitions() and
// loadNutrientDecimals (entry/nutrient_rules.h).

// ---- the working copy
// The first column: the nutrient's name, then ", " and its unit with "Day" read as "Kg"
// ("CA", "g/Day" -> "CA, g/Kg"); a blank unit gives the name alone.
std::string nutrientUnitText(std::string_view name, std::string_view unit);
// The two-line caption of the feed at position `feed` (from 0): its key (in the INRA system
// the name of its row after the code and "-"), split into words, spread over two lines; a
// one-word name stands on the second line.
std::string feedColumnCaption(const problem::ActiveProblem& p, std::size_t feed);
// Field name of the feed at `feed` (from 0): "MATYMNAME1", "MATYMNAME2", ...
std::string feedFieldName(std::size_t feed);

std::vector<ArrayField> matrixFields(const problem::ActiveProblem& p);
std::vector<ArrayRow> matrixRows(const problem::ActiveProblem& p);

// ---- cell rules
// The text a cell stores when its edit ends: blanks for a blank text, otherwise roundedNumber with the
// row's decimals (at most 4).
std::string matrixCellEnd(std::string_view typed, int decimals);
// A paste obeys the same number check as typing: a text that is not a number is refused
// (nullopt), a number is stored as a typed one would be.
std::optional<std::string> matrixCellPaste(std::string_view clip, int decimals);
inline constexpr const char* kPasteNotNumber = "The value to paste is not a number!";

// ---- write-back: the rows without their first cell become activeMatrix; sets matChanged.
void writeBackMatrix(problem::ActiveProblem& p, const std::vector<ArrayRow>& rows);

// ---- Interpolate
// The nutrients offered as macro nutrient: the problem's nutrients without "DMI".
std::vector<std::string> interpolationCandidates(const problem::ActiveProblem& p);
// Why a macro cell cannot be rescaled from (blank, or 0: the matrix editor's texts); nullopt
// when it can.
std::optional<std::string> macroRefusal(std::string_view oldText);
// The prompt of the value entry: "BARLEY->P Enter the value:".
std::string macroPrompt(std::string_view feedKey, std::string_view macro);

struct Interpolation {
  int column = 0;                     // field of the feed in the server (2 for the first feed)
  long macroRow = 0;                  // record of the macro nutrient
  std::string oldText;                // the macro cell before
  std::string newText;                // the macro cell after, as entered
  std::vector<long> affiliatedRows;   // records of the nutrients to rescale
};
// Each affiliated cell of the column := its value / old x new, 4 decimals in 11 characters
// (a blank cell reads as 0); the macro cell := the new text as entered. Refuses (and changes
// nothing) when the old macro value is blank or 0. The server stands on the macro row after.
std::optional<std::string> interpolate(ArrayServer& server, const Interpolation& run);

}  // namespace vexa::entry
