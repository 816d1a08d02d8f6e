#pragma once
// What the four INRA 2018 cattle models share: the refusal of an input and the stop on a value
// they cannot use, the requirement-row vocabulary with its value cells, the description-line
// numbers and the report file of each kind.
//
// Each model holds its description values and every computed quantity in single precision:
// a formula is evaluated in double and rounded to float when it is stored, a sum of stored
// fields is formed in float. The models check their inputs before the first step and check
// every value a step stored after it, so NaN or infinity never leaves a model.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/requirement_row.h"

namespace vexa::inra {

// A refused input, or a run stopped by a value it cannot use.
struct InraError {
  std::string name;     // the refused input, or the quantity that came out of range
  std::string step;     // the computation step that stopped; empty for a refused input
  std::string message;  // what the user is told
};

// A model's run: its result, or an error and a result that must not be used.
template <class Result>
struct InraOutcome {
  Result result;
  std::optional<InraError> error;
  bool ok() const { return !error; }
};

// The report files of the four kinds, in the data root's Temp_Data folder.
inline constexpr const char* kDairyCowReportFile = "PREGNANT_LACTATING_COW_NUT_NEED_REPORT.TXT";
inline constexpr const char* kGrowFinishReportFile = "Growing_Fattening_Nut_Need-Report.TXT";
inline constexpr const char* kBeefCowReportFile = "Beef_Cow_Nut_Requirment_Report.TXT";
inline constexpr const char* kCullCowReportFile = "Cull_Cow_Nut_Needs_Report.TXT";

// Units of the requirement rows: each nutrient's unit as the Add Nutrients list of the INRA-2018
// matrix gives it (its definition's unit per day), so that a row the hand-over makes a new
// nutrient of reads as one added from the list. An intake capacity is in fill units ("FU"),
// whichever fill unit its row names (UEL for dairy cows, UEB for growing, fattening and beef
// cattle, UEM for sheep and goats).
inline constexpr const char* kKgDay = "Kg/Day";
inline constexpr const char* kPercent = "%";
inline constexpr const char* kFuDay = "FU/Day";
inline constexpr const char* kUflDay = "UFL/Day";
inline constexpr const char* kUfvDay = "UFV/Day";
inline constexpr const char* kGDay = "g/Day";
inline constexpr const char* kMEqDay = "mEq/Day";
inline constexpr const char* kIuDay = "IU/Day";

// Input checks. Each names the input (`name` the dialog's field, `label` what the user reads)
// and refuses a value that is not a finite number in the range.
std::optional<InraError> checkAbove(const char* name, const char* label, double value, double low);
std::optional<InraError> checkAtLeast(const char* name, const char* label, double value, double low);
std::optional<InraError> checkBetween(const char* name, const char* label, double value, double low,
                                      double high);
// The first refusal of a list of checks.
std::optional<InraError> firstRefusal(std::initializer_list<std::optional<InraError>> checks);

// A value a step stored, under its name.
struct StoredValue {
  const char* name;
  double value;
};
// The first stored value of a step that is NaN or infinite, as an error naming it and the step.
std::optional<InraError> firstNonFinite(std::string_view step, std::initializer_list<StoredValue> values);
// A stop in a step on a value outside the model's range.
InraError outOfRange(std::string name, std::string step, std::string message);

// The stop of a mineral step whose magnesium absorption coefficient (0.254 - 0.003 x K / DMI)
// is not above 0: the potassium need is out of proportion to the intake.
InraError magnesiumOutOfRange(const char* step, double coefficient);

// A value cell of an INRA requirement row: number text of `width` with `decimals` decimals
// (fewer when the value is wider; every integer digit kept), normalised to 11 characters with
// `cellDecimals` decimals; its row rounds it by its place (a lower limit up, an upper down).
RequirementCell valueCell(double value, int width, int decimals, int cellDecimals = 3);
// The intake-capacity cell of the dairy and beef cow's "UEL"/"UEB" row: number text of width 8
// with 2 decimals, rounded downwards, not normalised (8 characters while the value fits).
std::string intakeCapacityCell(double value);
// A number of a description line: number text of `width` with `decimals` decimals, trimmed;
// a value wider than the field keeps its digits.
std::string descriptionValue(double value, int width, int decimals);

// The rows by the column that carries their value: none, the fixed value, the lower limit
// (the value cell of `valueCell`), or the upper limit (a ready cell).
RequirementRow emptyRow(const char* name, const char* unit);
RequirementRow fixedRow(const char* name, const char* unit, double value, int width, int decimals);
RequirementRow lowerRow(const char* name, const char* unit, double value, int width, int decimals,
                        int cellDecimals = 3);
RequirementRow upperRow(const char* name, const char* unit, const RequirementCell& cell);
// A row whose lower and upper limits are both the value (cells as `valueCell`): the amount the
// animal takes in, no less and no more.
RequirementRow lowerAndUpperRow(const char* name, const char* unit, double value, int width, int decimals);

// The rows and lines of a complete run as the nutrient window takes them over (decimalsChanged set, no
// requirement-system tag), or the error's message as the note of a run without rows.
RequirementResult handOverResult(std::vector<RequirementRow> rows, std::vector<std::string> lines);
RequirementResult refusedResult(const InraError& error);

}  // namespace vexa::inra
