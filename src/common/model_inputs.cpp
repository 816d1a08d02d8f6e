/*
 * Builds the refusal messages of the models' input checks and reads the numbers typed into model
 * dialogs. Every range is inclusive, and numberText writes each number in a message, so limits and
 * values read alike. refusedInput checks a ModelInput row's typed text with readTypedNumber's
 * strict reading: first that it is a number, then that it is whole where that is needed, then that
 * it is in range. refusedRequiredInput adds the empty case. modelLeaving reshapes a field's text
 * when the field loses focus, but never changes the number the text reads as.
 */
#include "common/model_inputs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "common/number_text.h"
#include "common/turkish_text.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa {

namespace {

// Str with 4 decimals, then trailing zeros and a bare point are dropped, and only when there is a
// point, so "100" is kept: 2.5 -> "2.5", 3 -> "3".
std::string numberText(double v) {
  if (!std::isfinite(v)) return "not a number";
  // Up to 4 decimals, without trailing zeros.
  std::string text = rt::AllTrim(rt::Str(v, 30, 4));
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

std::string subject(std::string_view name, std::string_view meaning) {
  return std::string(name) + " (" + std::string(meaning) + ")";
}

}  // namespace

std::optional<std::string> valueOutside(std::string_view name, std::string_view meaning, double value, double lo,
                                        double hi, std::string_view unit) {
  // NaN fails both comparisons, so it is refused without a separate finite check.
  if (value >= lo && value <= hi) return std::nullopt;
  return subject(name, meaning) + " must lie between " + numberText(lo) + " and " + numberText(hi) +
         std::string(unit) + "; it is " + numberText(value) + ".";
}

std::optional<std::string> valueNotAbove(std::string_view name, std::string_view meaning, double value,
                                         double floor, std::string_view unit) {
  // isfinite refuses +infinity, which would pass value > floor.
  if (value > floor && std::isfinite(value)) return std::nullopt;
  return subject(name, meaning) + " must be above " + numberText(floor) + std::string(unit) + "; it is " +
         numberText(value) + ".";
}

std::optional<std::string> valueBelow(std::string_view name, std::string_view meaning, double value, double floor,
                                      std::string_view unit) {
  if (value >= floor && std::isfinite(value)) return std::nullopt;
  return subject(name, meaning) + " must be " + numberText(floor) + std::string(unit) + " or more; it is " +
         numberText(value) + ".";
}

std::optional<std::string> wholeOutside(std::string_view name, std::string_view meaning, int value, int lo, int hi) {
  if (value >= lo && value <= hi) return std::nullopt;
  return subject(name, meaning) + " must be " + std::to_string(lo) + " to " + std::to_string(hi) + "; it is " +
         std::to_string(value) + ".";
}

// --- the numeric inputs of a model dialog ---------------------------------------------------

std::optional<double> readTypedNumber(std::string_view text) {
  std::string t = rt::AllTrim(std::string(text));
  if (t.empty()) return std::nullopt;
  // A comma is read as a decimal point, so "2,5" reads as 2.5.
  std::replace(t.begin(), t.end(), ',', '.');
  std::size_t i = 0;
  if (t[0] == '-' || t[0] == '+') i = 1;
  bool digits = false, point = false;
  // Each remaining character must be a digit or the one point: "-.5" and "5." pass, while "1.2.3",
  // "12-5" and "1e3" fail.
  for (std::size_t k = i; k < t.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(t[k]);
    if (std::isdigit(c)) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // A sign or a point alone has no digits and is refused.
  if (!digits) return std::nullopt;
  const double v = std::strtod(t.c_str(), nullptr);
  // strtod gives infinity for a digit string too long for a double, and that is refused.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

namespace {

std::string rangeText(const ModelInput& input) {
  std::string text = "between " + numberText(input.lowest) + " and " + numberText(input.highest);
  // The unit follows after a blank, and nothing follows when the unit is empty: "between 0 and 100
  // kg/d".
  if (*input.unit) text += std::string(" ") + input.unit;
  return text;
}

}  // namespace

std::optional<std::string> refusedInput(const ModelInput& input, std::string_view typed) {
  // A blank text passes here; whether it may stay blank is refusedRequiredInput's rule.
  if (rt::AllTrim(std::string(typed)).empty()) return std::nullopt;
  const std::optional<double> v = readTypedNumber(typed);
  if (!v) {
    return std::string(input.caption) + " must be a number " + rangeText(input) + "; \"" +
           rt::AllTrim(std::string(typed)) + "\" is not a number.";
  }
  // Checked before the range, so 2.5 for a whole-number input of 0..10 gets the whole-number
  // message instead of passing.
  if (input.wholeNumber && *v != std::trunc(*v)) {
    return std::string(input.caption) + " takes a whole number, no decimals, " + rangeText(input) + "; it is " +
           numberText(*v) + ".";
  }
  if (*v >= input.lowest && *v <= input.highest) return std::nullopt;
  // The number as read ("0", not the "0.00" a field left shows), so that a value is never
  // mistaken for an empty field.
  return std::string(input.caption) + " must lie " + rangeText(input) + "; it is " + numberText(*v) + ".";
}

std::string emptyInputRefusal(const ModelInput& input) {
  return std::string(input.caption) + " must lie " + rangeText(input) + "; it is empty.";
}

std::string emptyInputRefusal(std::span<const ModelInput> inputs, std::string_view control,
                              std::string_view caption) {
  if (const ModelInput* input = findInput(inputs, control)) return emptyInputRefusal(*input);
  // A control with no row has no range to tell, so it is named by caption, or by the control
  // itself when caption is empty.
  return std::string(caption.empty() ? control : caption) + " must be filled in.";
}

std::string zeroInputRefusal(const ModelInput& input, std::string_view forWhom) {
  // Says "above 0" even though the row's lowest is 0; the unit and the animal phrase follow the
  // upper end.
  std::string text = std::string(input.caption) + " must lie above 0 and up to " + numberText(input.highest);
  if (*input.unit) text += std::string(" ") + input.unit;
  if (!forWhom.empty()) text += " " + std::string(forWhom);
  return text + "; it is 0.";
}

std::optional<std::string> refusedRequiredInput(const ModelInput& input, std::string_view typed) {
  if (rt::AllTrim(std::string(typed)).empty()) return emptyInputRefusal(input);
  return refusedInput(input, typed);
}

const ModelInput* findInput(std::span<const ModelInput> inputs, std::string_view control) {
  for (const ModelInput& input : inputs)
    if (control == input.control) return &input;
  return nullptr;
}

std::string modelTyping(std::string_view typed) { return filterSignedNumber(typed); }

std::string modelLeaving(std::string_view text, unsigned decimals) {
  if (rt::AllTrim(std::string(text)).empty()) return normalNumber(text, decimals);
  const std::optional<double> typed = readTypedNumber(text);
  if (!typed) return std::string(text);
  // The field's decimals are the least it shows: a value typed with more keeps them all (a
  // desired gain of 1.37 kg/day stays 1.37, never 1.3). Trailing zeros carry no value, so a
  // weight typed 650.00 in a field of whole kilograms shows 650.
  std::string trimmed = rt::AllTrim(std::string(text));
  const std::size_t point = trimmed.find_first_of(".,");
  // Trailing zeros after the point are cut to count the typed decimals: "650.00" becomes "650."
  // with 0 decimals, and "1.370" gives 2.
  if (point != std::string::npos) trimmed.erase(trimmed.find_last_not_of('0') + 1);
  const unsigned typedDecimals =
      point == std::string::npos || trimmed.size() <= point ? 0u : static_cast<unsigned>(trimmed.size() - point - 1);
  // The larger of the field's decimals and the typed ones is used, so "1.37" in a one-decimal
  // field is normalised at 2.
  const std::string normalised = normalNumber(text, std::max(decimals, typedDecimals));
  // A number too wide for the edit's 11 characters keeps its typed text rather than asterisks
  // or a cut fraction.
  const std::optional<double> shown = readTypedNumber(normalised);
  // The normalised text is read again; if normalNumber has turned it into asterisks or cut it, the
  // number differs and the typed text is kept.
  return shown && *shown == *typed ? normalised : std::string(text);
}

}  // namespace vexa
