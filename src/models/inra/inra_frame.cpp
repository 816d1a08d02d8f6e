/*
 * Implements what the INRA models share: the input checks and the refusals they build, the stop
 * errors for a step value that is not finite or is out of range, and the helpers that shape value
 * cells and requirement rows and wrap a finished run or a refusal. A check returns nullopt when
 * the value passes and an InraError with an empty step when it does not. firstRefusal picks the
 * first error set in a list, so the order of the checks decides which field the user is told
 * about. Each row builder puts a value cell in one column, or in two for lowerAndUpperRow, and
 * blank cells in the rest.
 */
#include "models/inra/inra_frame.h"

#include <cmath>

#include "common/number_cells.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::inra {

namespace {

// A bound as the user reads it: 0, 5, 2.5.
std::string numberWord(double value) {
  // Trailing zeros are dropped only while the text still holds a point: "2.50" becomes "2.5", and
  // "5.00" becomes "5." and then "5".
  std::string text = rt::AllTrim(rt::Str(value, 20, 2));
  while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
    const bool point = text.back() == '.';
    text.pop_back();
    // Once the point itself is removed the loop ends, so the zeros of a whole number, such as the
    // 0 in "10", are kept.
    if (point) break;
  }
  return text;
}

// A refused input carries no step. That empty step is what sets it apart from a stop during the
// computation.
InraError refused(const char* name, std::string message) { return InraError{name, "", std::move(message)}; }

}  // namespace

std::optional<InraError> checkAbove(const char* name, const char* label, double value, double low) {
  // The isfinite test is needed: +infinity would pass value > low on its own, while NaN fails
  // every comparison anyway.
  if (std::isfinite(value) && value > low) return std::nullopt;
  return refused(name, std::string(label) + " must be a number above " + numberWord(low) + ".");
}

std::optional<InraError> checkAtLeast(const char* name, const char* label, double value, double low) {
  if (std::isfinite(value) && value >= low) return std::nullopt;
  // Unlike checkAbove, the bound itself passes here: a value of exactly low is accepted.
  return refused(name, std::string(label) + " must be a number of at least " + numberWord(low) + ".");
}

std::optional<InraError> checkBetween(const char* name, const char* label, double value, double low,
                                      double high) {
  // Both ends are inclusive. If low is greater than high, no value passes. Bounds 0 and 5 read
  // "from 0 to 5".
  if (std::isfinite(value) && value >= low && value <= high) return std::nullopt;
  return refused(name, std::string(label) + " must be a number from " + numberWord(low) + " to " +
                           numberWord(high) + ".");
}

// Every check in the list has already been evaluated when this is called, because they are its
// arguments; only the first one that holds an error is returned.
std::optional<InraError> firstRefusal(std::initializer_list<std::optional<InraError>> checks) {
  for (const std::optional<InraError>& c : checks)
    if (c) return c;
  return std::nullopt;
}

// Values are tested in list order and the first NaN or infinity wins. The step name goes into both
// the error's step and its message.
std::optional<InraError> firstNonFinite(std::string_view step, std::initializer_list<StoredValue> values) {
  for (const StoredValue& v : values)
    if (!std::isfinite(v.value))
      return InraError{v.name, std::string(step),
                       std::string(v.name) + " is not a finite number after " + std::string(step) + "."};
  return std::nullopt;
}

InraError outOfRange(std::string name, std::string step, std::string message) {
  return InraError{std::move(name), std::move(step), std::move(message)};
}

// The error's name is always "MGAC" whatever the step. The coefficient is shown with 4 decimals,
// so a small negative value still reads as non-zero.
InraError magnesiumOutOfRange(const char* step, double coefficient) {
  return InraError{"MGAC", step,
                   "The magnesium absorption coefficient comes out at " + rt::AllTrim(rt::Str(coefficient, 20, 4)) +
                       ": the potassium need is too high for the dry-matter intake, so the inputs are "
                       "outside the range of the model."};
}

RequirementCell valueCell(double value, int width, int decimals, int cellDecimals) {
  return requirementCell(value, width, decimals, cellDecimals);
}

// A capacity is the cap of the intake: rounded downwards.
std::string intakeCapacityCell(double value) {
  // Rounding down at 2 decimals before formatting keeps the shown capacity from rising above the
  // computed cap.
  return widenedNumberText(roundedAt(value, 2, CellRounding::Down), 8, 2);
}

std::string descriptionValue(double value, int width, int decimals) {
  return rt::AllTrim(widenedNumberText(value, width, decimals));
}

RequirementRow emptyRow(const char* name, const char* unit) {
  return makeRequirementRow(name, unit, blankRequirementCell(), blankRequirementCell(), blankRequirementCell());
}

RequirementRow fixedRow(const char* name, const char* unit, double value, int width, int decimals) {
  return makeRequirementRow(name, unit, valueCell(value, width, decimals), blankRequirementCell(),
                            blankRequirementCell());
}

RequirementRow lowerRow(const char* name, const char* unit, double value, int width, int decimals,
                        int cellDecimals) {
  return makeRequirementRow(name, unit, blankRequirementCell(), valueCell(value, width, decimals, cellDecimals),
                            blankRequirementCell());
}

RequirementRow upperRow(const char* name, const char* unit, const RequirementCell& cell) {
  return makeRequirementRow(name, unit, blankRequirementCell(), blankRequirementCell(), cell);
}

RequirementRow lowerAndUpperRow(const char* name, const char* unit, double value, int width, int decimals) {
  const RequirementCell cell = valueCell(value, width, decimals);
  // The same cell object fills both limits, so the lower and upper columns cannot differ.
  return makeRequirementRow(name, unit, blankRequirementCell(), cell, cell);
}

RequirementResult handOverResult(std::vector<RequirementRow> rows, std::vector<std::string> lines) {
  RequirementResult out;
  out.requirementTable = std::move(rows);
  out.animalDescriptionLines = std::move(lines);
  // Every complete run marks its decimals as changed. A refused run leaves the flag at its
  // default.
  out.decimalsChanged = true;
  return out;
}

RequirementResult refusedResult(const InraError& error) {
  RequirementResult out;
  // Only the note is set: no rows and no description lines, so the window has nothing to take
  // over.
  out.note = error.message;
  return out;
}

}  // namespace vexa::inra
