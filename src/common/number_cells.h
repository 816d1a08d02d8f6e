#pragma once
// Number text of requirement rows and animal-description lines, shared by every requirement
// model: one rule for a value and its fixed-width field.
#include <string>

namespace vexa {

// `value` as fixed-width number text of `width` characters with `decimals` decimals,
// right-aligned and rounded; when that is too wide but the integer part fits, with as many
// decimals as still fit; `width` asterisks only when the integer part alone is too wide.
// 21.456 at 5/2 gives "21.46", 1234.567 at 5/2 gives " 1235", 123456 at 5/0 gives "*****".
// For the program's forms, whose fields hold a fixed number of characters; reports print
// with widenedNumberText, a requirement cell with numberCell, neither of which cuts.
std::string fixedNumberText(double value, int width, int decimals);

// The report form of a number: the value with `decimals` decimals, or fewer, right-aligned in
// `width` characters; when even its integer part is wider than `width`, the narrowest text that
// holds every digit of it (no decimals, wider than `width`: the line grows). Never a cut number
// and asterisks only for NaN or infinity, which no report value should be: 21.456 at 5/2 gives
// "21.46", 1234.567 at 5/2 gives " 1235", 123456 at 5/0 gives "123456". Every report writer
// prints its numbers with it (reports::text::numberText among them).
std::string widenedNumberText(double value, int width, int decimals);

// Which way a value is rounded to the decimals it is shown with: a fixed value to the nearest,
// a lower limit upwards and an upper limit downwards, so that a limit handed over is never
// below the need nor above the cap it stands for (a need of 3.14 g at one decimal is 3.2 g).
enum class CellRounding { Nearest, Up, Down };

// `value` rounded to `decimals` decimals the way `rounding` says. A value that is exact at those
// decimals but for the noise of its binary form stays as it is: 3.2 held as 3.2000000001, or
// the float 3.2f, is 3.2 upwards too, never 3.3.
double roundedAt(double value, int decimals, CellRounding rounding);

// A value cell of a requirement row, written W/D->N: the value with `decimals` decimals, fewer
// when it is wider than `width`, then normalised to 11 characters with `cellDecimals` decimals;
// rounded to the nearest, or upwards or downwards at the decimals it kept (`rounding`; a value
// below 0, which a need is not, to the nearest).
// A value too wide keeps every digit of its integer part and drops decimals first: a cell is
// never asterisks and never blank, so no limit is lost without a word.
// 21.456 at 5/2->3 gives "     21.460" (upwards too; downwards "     21.450");
// 1000000 at 6/0->3 gives "1000000.000".
std::string numberCell(double value, int width, int decimals, int cellDecimals,
                       CellRounding rounding = CellRounding::Nearest);

// A description value: the widened text without its leading blanks (every integer digit kept).
std::string descriptionNumber(double value, int width, int decimals);

}  // namespace vexa
