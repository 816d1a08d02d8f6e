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
  const char* control;  // the control's name in the dialog ("SLE_MPROD")
  const char* caption;  // the field as the dialog shows it ("Milk production")
  double lowest;        // the range a real animal can have, both ends taken
  double highest;
  const char* unit = "";  // "kg/d", "d", "°C" ...; "" for none
  // Whether a minus may be typed: only where the range reaches below 0.
  bool minusAllowed() const { return lowest < 0; }
};

// The number a typed text reads as: blanks around, one optional leading "+" or "-", digits with
// at most one decimal point ("." or ","). Nothing for an empty text or anything else
// ("12-5", "1.2.3", "***********", "abc").
std::optional<double> readTypedNumber(std::string_view text);

// Why the typed text of an input is refused, or nothing when it passes: not a number,
// "Milk production must lie between 0 and 100 kg/d; it is -650." (the text as typed).  A blank text passes here: whether a field may stay empty is the
// dialog's own rule of required fields.
std::optional<std::string> refusedInput(const ModelInput& input, std::string_view typed);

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

// The row of a control in a table, or nothing.
const ModelInput* findInput(std::span<const ModelInput> inputs, std::string_view control);

// The typing filter of a model dialog's numeric edit: digits, points (a "," becomes ".") and
// every minus, so that OK can refuse a minus rather than the edit dropping it.
std::string modelTyping(std::string_view typed);

// A field left: a readable or empty text normalised to `decimals` (SDAYA: an empty one becomes
// blanks); any other text stays exactly as typed, so that OK shows the user what it refuses.
std::string modelLeaving(std::string_view text, unsigned decimals);

}  // namespace vexa
