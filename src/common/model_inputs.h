#pragma once
// The input rules of the requirement models. First the refusals of a model's own input check,
// worded alike in every model: each names the input (under the model's name), says what it
// means and what the model accepts, and counts NaN and infinity as outside every range. Then
// the one rule for the numeric inputs of every model dialog (`ModelInput`).
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vexa {

// A value outside [lo, hi]: "NLIVEWT (live weight) must lie between 100 and 800 kg; it is 50."
std::optional<std::string> valueOutside(std::string_view name, std::string_view meaning, double value, double lo,
                                        double hi, std::string_view unit = "");
// A value not above `floor`: "SBW (shrunk body weight) must be above 0 kg; it is 0."
std::optional<std::string> valueNotAbove(std::string_view name, std::string_view meaning, double value,
                                         double floor, std::string_view unit = "");
// A value below `floor` (or not a finite number): "... must be 0 or more; it is -1."
std::optional<std::string> valueBelow(std::string_view name, std::string_view meaning, double value,
                                      double floor, std::string_view unit = "");
// A whole number outside lo..hi: "ILACTNO (number of lactations) must be 1 to 3; it is 4."
std::optional<std::string> wholeOutside(std::string_view name, std::string_view meaning, int value, int lo, int hi);

// --- the numeric inputs of a model dialog -------------------------------------------------
//
// Every model dialog (NRC-1989, NRC-2001, NASEM 2021, NRC 2000 beef, INRA) checks its numeric
// inputs by one rule: each input has a row in the dialog's table (its control, its caption as
// the dialog shows it, the range a real animal can have and the unit); OK reads every input the
// chosen animal uses from the text the user typed and refuses the first one that is not a
// number or lies outside its range, with a message that names the field and its range. The
// dialog stays open with everything typed. A typed minus is never dropped: the typing filter
// keeps it (`modelTyping`) and the check refuses it where the range has no negative values.

struct ModelInput {
  const char* control;  // the control's name in the dialog ("milkYieldEdit")
  const char* caption;  // the field as the dialog shows it ("Milk yield (kg/day)")
  double lowest;        // the range a real animal can have, both ends taken
  double highest;
  const char* unit = "";  // "kg/d", "d", "°C" ...; "" for none
  // A count that takes no decimals (one-way trips a day): a fraction typed is refused by name,
  // never cut to the whole number below it nor handed to the model.
  bool wholeNumber = false;
  // Whether a minus may be typed: only where the range reaches below 0.
  bool minusAllowed() const { return lowest < 0; }
};

// The number a typed text reads as: blanks around, one optional leading "+" or "-", digits with
// at most one decimal point ("." or ","). Nothing for an empty text or anything else
// ("12-5", "1.2.3", "***********", "abc").
std::optional<double> readTypedNumber(std::string_view text);

// Why the typed text of an input is refused, or nothing when it passes: not a number,
// "Milk production must lie between 0 and 100 kg/d; it is -650." (the number as read, "0" for
// a field showing "0.00"); for a whole-number input a fraction too, "One-Way Trips takes a whole
// number, no decimals, between 0 and 10 a day; it is 2.5.". A blank text passes here: whether a field may stay empty is the
// dialog's own rule of required fields (`refusedRequiredInput`).
std::optional<std::string> refusedInput(const ModelInput& input, std::string_view typed);

// The refusal of an input the described animal needs, left empty: "Live weight must lie between
// 100 and 800 kg; it is empty." An empty field is never read as 0 in a message.
std::string emptyInputRefusal(const ModelInput& input);
// The same for the control `control` of a table; a control with no row in it is named by
// `caption` ("Breed must be filled in." when there is no range to tell).
std::string emptyInputRefusal(std::span<const ModelInput> inputs, std::string_view control,
                              std::string_view caption = {});
// The refusal of an input given as 0 where the described animal needs more, though the field's
// range starts at 0: "One-Way Trips must lie above 0 and up to 10 a day for a grazing cow; it is 0."
std::string zeroInputRefusal(const ModelInput& input, std::string_view forWhom);
// Why the typed text of an input the described animal needs is refused: `refusedInput`, and an
// empty text too (`emptyInputRefusal`).
std::optional<std::string> refusedRequiredInput(const ModelInput& input, std::string_view typed);

// The first refused input of a table, in the table's order: its control (for the focus) and
// the message. `textOf` gives the text of an input, or nothing for an input the chosen animal
// does not use (a closed field, a field of another animal type), which is not checked.
struct InputRefusal {
  std::string control;
  std::string message;
};
template <class TextOf>
std::optional<InputRefusal> firstRefusedInput(std::span<const ModelInput> inputs, TextOf&& textOf) {
  for (const ModelInput& input : inputs) {
    const std::optional<std::string> text = textOf(input);
    if (!text) continue;
    if (std::optional<std::string> message = refusedInput(input, *text)) return InputRefusal{input.control, *message};
  }
  return std::nullopt;
}

// OK's one check of a dialog whose table lists its inputs in the order of the screen (page by
// page, top to bottom): the first input, in that order, that is refused, where an input the
// described animal needs (`required`) is refused empty as well (`refusedRequiredInput`). So the
// message names the field the user meets first, whether it is empty or out of its range.
// `textOf` as above; a required input must have a text.
template <class TextOf, class Required>
std::optional<InputRefusal> firstRefusedInput(std::span<const ModelInput> inputs, TextOf&& textOf,
                                              Required&& required) {
  for (const ModelInput& input : inputs) {
    const std::optional<std::string> text = textOf(input);
    if (!text) continue;
    std::optional<std::string> message =
        required(input) ? refusedRequiredInput(input, *text) : refusedInput(input, *text);
    if (message) return InputRefusal{input.control, *message};
  }
  return std::nullopt;
}

// The row of a control in a table, or nothing.
const ModelInput* findInput(std::span<const ModelInput> inputs, std::string_view control);

// The typing filter of a model dialog's numeric edit: digits, points (a "," becomes ".") and
// every minus, so that OK can refuse a minus rather than the edit dropping it.
std::string modelTyping(std::string_view typed);

// A field left: a readable or empty text normalised to `decimals` (normalNumber: an empty one becomes
// blanks), or to the decimals typed when there are more (trailing zeros aside): a typed value is
// never cut ("1.37" at one decimal stays "1.37", "650.00" at none is "650"). Any other text, and a number the edit's 11 characters cannot show
// whole, stays exactly as typed, so that OK reads or refuses what the user typed.
std::string modelLeaving(std::string_view text, unsigned decimals);

}  // namespace vexa
