#include "common/model_inputs.h"

#include <cmath>

#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa {

namespace {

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
  if (value >= lo && value <= hi) return std::nullopt;
  return subject(name, meaning) + " must lie between " + numberText(lo) + " and " + numberText(hi) +
         std::string(unit) + "; it is " + numberText(value) + ".";
}

std::optional<std::string> valueNotAbove(std::string_view name, std::string_view meaning, double value,
                                         double floor, std::string_view unit) {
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

}  // namespace vexa
