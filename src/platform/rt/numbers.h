#pragma once
// Number <-> text of the run-time library, with the xBase meaning: "." is always the decimal
// point, whatever the locale.
#include <string>
#include <string_view>

namespace vexa::rt {

// The program's one rounding (roundDecimals of the common helpers): half away from zero at `decimals`
// digits (a negative count rounds to tens, hundreds), a value within 1e-10 below a half
// counting as the half, on both sides of zero: Round(1.005, 2) == 1.01 (1.005 is held as
// 1.00499999...), Round(-0.125, 2) == -0.13, Round(2.5, 0) == 3. NaN and infinity stay.
double Round(double value, int decimals);

// The program's one number formatter: every number shown (grid cells, edits, reports,
// exports) is written by it. The number rounded by Round to `decimals` digits after the point
// (0 gives no point), right-aligned in `width` characters; 1.005 gives 1.01 and -2.5 gives -3.
// A number that does not fit, and NaN or infinity, give `width` asterisks. width <= 0 gives
// the text without padding. A value that rounds to zero carries no minus sign: never "-0.00".
std::string Str(double value, int width = 10, int decimals = 0);

// Str with leading zeros instead of blanks: StrZero(-5, 5) is "-0005", StrZero(3.14159, 7, 2)
// is "0003.14". A number that does not fit gives asterisks, as Str.
std::string StrZero(double value, int width = 10, int decimals = 0);

// The number at the start of a text: leading blanks and tabs skipped, an optional sign,
// digits, an optional point and digits ("12abc" gives 12, " -.5" gives -0.5, "1,5" gives 1).
// A text that does not start with a number gives 0.
double Val(std::string_view text);

}  // namespace vexa::rt
