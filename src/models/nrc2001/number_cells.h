#pragma once
// Number text of the NRC-2001 requirement rows and description lines.
#include <string>

namespace vexa::nrc2001 {

// `value` as fixed-width number text of `width` characters with `decimals` decimals,
// right-aligned and rounded; when that is too wide but the integer part fits, with as many
// decimals as still fit; `width` asterisks only when the integer part alone is too wide.
// 21.456 at 5/2 gives "21.46", 1234.567 at 5/2 gives " 1235", 123456 at 5/0 gives "*****".
std::string fixedNumberText(double value, int width, int decimals);

// A value cell of a requirement row, written W/D->N: the fixed-width text above, normalised to
// 11 characters with exactly `cellDecimals` decimals; a value too wide for `width` gives 11
// blanks, so that limit is not handed over. 21.456 at 5/2->3 gives "     21.460".
std::string numberCell(double value, int width, int decimals, int cellDecimals);

// A description value: the fixed-width text without its leading blanks (asterisks kept).
std::string descriptionNumber(double value, int width, int decimals);

}  // namespace vexa::nrc2001
