/*
 * Turns a nutrient value, typed or computed, into the 11-character text a matrix cell keeps, or
 * into a sentence saying why it is refused. For a typed value, typedNutrientValue reduces the text
 * to sign and digit strings (readDigits). It then checks the unit's range from unitRange, then the
 * definition's decimals, then the cell width. computedNutrientValue rounds first and then runs the
 * same range and width checks. A second group (keptTypedNumber, typedNumberRefusal) handles
 * numbers typed into form key fields by counting digits instead of parsing them. decimalsRefusal
 * checks the decimals entry of a definition.
 */
#include "matrices/nutrient_values.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/number_text.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::matrices {

namespace {

// Units of an amount of something in the feed: never below 0.
constexpr std::array<std::string_view, 10> kContentUnits = {"g/kg", "mg/kg", "mcg/kg", "ppm",       "iu",
                                                            "iu/kg", "1000 iu/kg", "kiu/kg", "g/100g", "mg/100g"};

// A plain substring search on text the caller has already lowered, so "protein" also matches
// inside "crude protein".
bool hasWord(const std::string& lowerText, std::string_view word) { return lowerText.find(word) != std::string::npos; }

// A whole bound is written without decimals, so 100 gives "100"; any other bound is written with
// four decimals and trimmed.
std::string boundText(double v) {
  return v == std::floor(v) ? rt::Str(v, 0, 0) : rt::AllTrim(rt::Str(v, 0, 4));
}

// A typed text reduced to its number: sign, whole digits, the digits after the first point.
struct TypedDigits {
  bool negative = false;
  std::string whole, fraction;
  bool empty() const { return whole.empty() && fraction.empty(); }
  // The fraction without trailing zeros: the decimals the value really has.
  int significantDecimals() const {
    // For a fraction "0450" the last non-zero digit is at index 2, which gives 3 decimals; "000"
    // or an empty fraction gives 0.
    const auto last = fraction.find_last_not_of('0');
    return last == std::string::npos ? 0 : static_cast<int>(last) + 1;
  }
  // A missing whole part is written as "0", so ".5" gives "0.5" and "-,25" gives "-0.25".
  std::string text() const {
    std::string t = negative ? "-" : "";
    t += whole.empty() ? "0" : whole;
    if (!fraction.empty()) t += "." + fraction;
    return t;
  }
};

// Only a minus in the first trimmed position counts; later minus signs, letters and spaces are
// dropped. Every point or comma only sets `point`, so "1.2.3" reads as whole "1" and fraction
// "23".
TypedDigits readDigits(std::string_view typed) {
  TypedDigits d;
  const std::string t = rt::AllTrim(typed);
  bool point = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '-' && i == 0) {
      d.negative = true;
    } else if (c == '.' || c == ',') {
      point = true;
    } else if (c >= '0' && c <= '9') {
      (point ? d.fraction : d.whole).push_back(c);
    }
  }
  // Leading zeros go: "007" becomes "7" and "000" becomes "0". An empty whole part stays empty, so
  // ".5" is still non-empty through its fraction.
  const auto nz = d.whole.find_first_not_of('0');
  d.whole = nz == std::string::npos ? (d.whole.empty() ? "" : "0") : d.whole.substr(nz);
  return d;
}

std::string keptWith(int decimals) {
  if (decimals == 0) return "is kept without decimals";
  return "is kept with " + std::to_string(decimals) + (decimals == 1 ? " decimal" : " decimals");
}

// An open range, as unitRange returns for balances and unknown units, contains every value, so
// nothing is refused.
std::optional<std::string> rangeRefusal(double value, const std::string& shown, const NutrientDefinition& def) {
  const ValueRange range = unitRange(def);
  if (range.contains(value)) return std::nullopt;
  return nutrientLabel(def) + " takes values " + rangeText(range) + ": " + shown + " is refused.";
}

std::string doesNotFit(const NutrientDefinition& def, const std::string& shown) {
  return nutrientLabel(def) + " is kept in " + std::to_string(kValueCellWidth) + " characters: " + shown +
         " does not fit.";
}

}  // namespace

// The order of the checks decides the range. A name with "balance" or "difference" wins over any
// unit. Per cent units: "/h" gets only a lower bound, exact "%" with "protein" gets up to 625, TDN
// up to 225, and any other per cent unit 0 to 100. Units not listed, such as energies, fall
// through to an open range.
ValueRange unitRange(const NutrientDefinition& def) {
  const std::string unit = rt::Lower(rt::AllTrim(def.unit));
  const std::string name = rt::Lower(def.name);
  if (hasWord(name, "balance") || hasWord(name, "difference")) return {};
  if (unit.starts_with("%")) {
    if (hasWord(unit, "/h")) return {0.0, std::nullopt};  // a rate per hour
    // Crude protein is nitrogen x 6.25: a non-protein nitrogen source (urea 281 %) has more
    // than 100 %, never more than nitrogen itself would give.
    if (unit == "%" && hasWord(name, "protein")) return {0.0, kMostCrudeProtein};
    if (unit == "%" && (rt::Upper(rt::AllTrim(def.abrre)) == "TDN" || hasWord(name, "digestible nutrients")))
      return {0.0, kMostTdn};
    return {0.0, 100.0};
  }
  if (unit == "fraction") return {0.0, 1.0};
  if (unit == "factor") return {0.0, std::nullopt};
  if (std::find(kContentUnits.begin(), kContentUnits.end(), unit) != kContentUnits.end()) return {0.0, std::nullopt};
  return {};
}

std::string rangeText(const ValueRange& range) {
  if (range.low && range.high) return "from " + boundText(*range.low) + " to " + boundText(*range.high);
  if (range.low) return "of " + boundText(*range.low) + " or more";
  if (range.high) return "of at most " + boundText(*range.high);
  return {};
}

std::string nutrientLabel(const NutrientDefinition& def) {
  std::string inner = def.name;
  if (!def.unit.empty()) inner += inner.empty() ? def.unit : ", " + def.unit;
  return inner.empty() ? def.abrre : def.abrre + " (" + inner + ")";
}

NutrientEntry typedNutrientValue(std::string_view typed, const NutrientDefinition& def) {
  const TypedDigits digits = readDigits(typed);
  // An entry without any digit clears the cell: 11 blanks and no refusal.
  if (digits.empty()) return {std::string(kValueCellWidth, ' '), std::nullopt};
  const std::string shown = digits.text();
  const double value = rt::Val(shown) + 0.0;  // no minus zero
  // The range is checked before the decimals, so "150.123" in a 0 to 100 unit is refused for its
  // range.
  if (auto refusal = rangeRefusal(value, shown, def)) return {{}, refusal};
  const int decimals = std::max(def.decimals, 0);
  // With 2 decimals, "1.230" passes because its trailing zero does not count, while "1.235" is
  // refused. A negative definition decimals value acts as 0.
  if (digits.significantDecimals() > decimals) return {{}, nutrientLabel(def) + " " + keptWith(decimals) + ": " + shown + " would lose digits."};
  const std::string text = rt::Str(value, kValueCellWidth, decimals);
  // rt::Str marks a number wider than the cell with asterisks; this is how the overflow is found.
  if (text.find('*') != std::string::npos) return {{}, doesNotFit(def, shown)};
  return {text, std::nullopt};
}

NutrientEntry computedNutrientValue(double value, int decimals, const NutrientDefinition& def) {
  decimals = std::max(decimals, 0);
  // NaN and infinities are refused before rounding, because they cannot be rounded or
  // range-checked.
  if (!std::isfinite(value)) return {{}, nutrientLabel(def) + ": the result is not a number."};
  // Rounding comes before the range check: 100.004 with 2 decimals becomes 100.00 and passes 0 to
  // 100.
  const double rounded = rt::Round(value, decimals) + 0.0;
  const std::string shown = rt::AllTrim(rt::Str(rounded, 0, decimals));
  if (auto refusal = rangeRefusal(rounded, shown, def)) return {{}, refusal};
  const std::string text = rt::Str(rounded, kValueCellWidth, decimals);
  if (text.find('*') != std::string::npos) return {{}, doesNotFit(def, shown)};
  return {text, std::nullopt};
}

namespace {

// The digits typed before the decimal point ("." or ",", a minus counted) and after it.
struct TypedNumber {
  int whole = 0;
  int decimals = 0;
};

// Digits are counted, not parsed. A minus counts only before any digit or point. The whole part is
// at least 1 because a bare ".045" is shown with a 0 in front; a minus adds 1. So "-.045" gives
// whole 2 and decimals 3.
TypedNumber typedNumber(std::string_view text) {
  TypedNumber n;
  bool fraction = false;
  bool negative = false;
  for (const char c : text) {
    if (c == '.' || c == ',') {
      fraction = true;
    } else if (c == '-' && !fraction && n.whole == 0) {
      negative = true;
    } else if (c >= '0' && c <= '9') {
      ++(fraction ? n.decimals : n.whole);
    }
  }
  n.whole = std::max(n.whole, 1) + (negative ? 1 : 0);
  return n;
}

// A width of 0 or less means the full number-text width; larger widths are capped at it.
int numberRoom(int width) { return width > 0 ? std::min(width, kNumberTextWidth) : kNumberTextWidth; }

}  // namespace

std::optional<std::string> keptTypedNumber(std::string_view typed, int decimals, int width) {
  if (rt::IsBlank(std::string(typed))) return std::string(typed);
  const TypedNumber n = typedNumber(typed);
  // More decimals than the field's own are kept only where they fit; they are never cut.
  if (n.decimals > decimals && n.whole + 1 + n.decimals > numberRoom(width)) return std::nullopt;
  return normalNumber(typed, static_cast<unsigned>(std::max(decimals, n.decimals)));
}

std::optional<std::string> typedNumberRefusal(std::string_view typed, int decimals, int width) {
  if (keptTypedNumber(typed, decimals, width)) return std::nullopt;
  const TypedNumber n = typedNumber(typed);
  const int room = numberRoom(width);
  // The decimals the field holds for this value are the room left after the whole digits and the
  // point, never fewer than the field's own. With room 11 and 8 whole digits, that is 2.
  return "The value \"" + rt::AllTrim(typed) + "\" has " + std::to_string(n.decimals) +
         " decimals; its field holds " + std::to_string(std::max(room - n.whole - 1, decimals)) +
         " decimals for it (at most " + std::to_string(room) + " characters).";
}

int writtenDecimals(std::string_view text) {
  const std::string t = rt::AllTrim(text);
  const auto point = t.find_first_of(".,");
  if (point == std::string::npos) return 0;
  int n = 0;
  // Counts only the unbroken digits right after the first point or comma; a text without a point
  // gives 0.
  for (std::size_t i = point + 1; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) ++n;
  return n;
}

std::optional<std::string> decimalsRefusal(std::string_view typed) {
  const std::string t = rt::AllTrim(typed);
  if (t.empty()) return std::nullopt;
  // Only plain digits pass, so "-1" and "2.5" are refused, as is "7", which is above the limit.
  const bool whole = t.find_first_not_of("0123456789") == std::string::npos;
  if (whole && rt::Val(t) <= kMostDecimals) return std::nullopt;
  return "The number of decimal digits is a whole number from 0 to " + std::to_string(kMostDecimals) + ": " + t +
         " is refused.";
}

}  // namespace vexa::matrices
