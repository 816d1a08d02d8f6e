#pragma once
// The one rule for a nutrient value of a reference matrix, typed into the editor's grid or a
// feed form, or computed by a matrix tool: it is kept with the decimals its nutrient definition
// gives, right-aligned in the 11 characters of a value cell, and it must be a value the
// nutrient's unit allows (a per cent from 0 to 100, a fraction from 0 to 1, a content not
// below 0). A value that would lose digits, or that no feed can have, is refused with the
// reason; it is never cut or rounded away.
#include <optional>
#include <string>
#include <string_view>

#include "matrices/matrix_store.h"

namespace vexa::matrices {

inline constexpr int kValueCellWidth = 11;
inline constexpr double kMostCrudeProtein = 625;  // pure nitrogen x 6.25
// TDN counts digestible fat 2.25 times: a fat or whole milk has more than 100 %, pure fat at most
// this.
inline constexpr double kMostTdn = 225;

// The values a nutrient may take; an end that is not set is open. Energies (Mcal/kg, kcal/kg,
// UFL ...), milliequivalents and balances or differences (a name that says so) take any sign.
// A protein in % of the feed is nitrogen x 6.25, up to kMostCrudeProtein; TDN ("TDN" or total
// digestible nutrients, %) up to kMostTdn.
struct ValueRange {
  std::optional<double> low, high;
  bool contains(double v) const { return (!low || v >= *low) && (!high || v <= *high); }
};
ValueRange unitRange(const NutrientDefinition& def);
// "from 0 to 100", "of 0 or more"; empty for a range open at both ends.
std::string rangeText(const ValueRange& range);

// "DM (Dry Matter, %)": how a refusal names the nutrient.
std::string nutrientLabel(const NutrientDefinition& def);

// A typed entry as the cell keeps it: `text` the number with the definition's decimals,
// right-aligned in 11 characters (11 blanks for an entry without a digit: no value), or
// `refusal`, the reason it cannot be kept (the text then empty).
struct NutrientEntry {
  std::string text;
  std::optional<std::string> refusal;
};
// Reads the typed text as a number (a comma is the decimal point; other characters but the
// digits, one point and a leading minus are dropped). Refused: more decimal digits than the
// definition gives (trailing zeros do not count), a value outside the unit's range, a number
// whose integer digits do not fit the cell.
NutrientEntry typedNutrientValue(std::string_view typed, const NutrientDefinition& def);

// A computed value written with `decimals` decimals (rounded half away from zero), or the
// reason it cannot be kept: outside the unit's range, or too wide for the cell.
NutrientEntry computedNutrientValue(double value, int decimals, const NutrientDefinition& def);

// A number typed into a field of `decimals` decimals and `width` characters (at most the 11 of
// number text), as the field keeps it: with its decimals, or with the decimals typed where there
// are more (a typed "0.045" in a price of 2 decimals stays 0.045, never cut to 0.04); nullopt
// when the typed decimals do not fit the width. A blank text is kept as it is.
std::optional<std::string> keptTypedNumber(std::string_view typed, int decimals, int width);
// The refusal of such a number: its decimals and the decimals the field holds for it; nullopt
// when the field keeps it.
std::optional<std::string> typedNumberRefusal(std::string_view typed, int decimals, int width);

// The number of decimal digits a stored value text is written with ("  0.0040" gives 4).
int writtenDecimals(std::string_view text);

// What the nutrient-definition property dialog accepts as the number of decimal digits.
inline constexpr int kMostDecimals = 6;
// The refusal of a decimals entry outside 0 to kMostDecimals (a minus, or more digits than
// an 11-character value cell can show beside its whole part); nullopt when usable or blank.
std::optional<std::string> decimalsRefusal(std::string_view typed);

}  // namespace vexa::matrices
