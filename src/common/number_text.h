#pragma once
// Number text and arithmetic helpers used all over the program.
//
// Number text is how every number is stored (in the active problem, the grids and the tables):
// exactly 11 characters, the number right-aligned, "." as the decimal point, an optional
// leading "-", with a non-zero count of decimals at least one digit before the point and
// exactly that many after it. 11 blanks mean "no value".
#include <stdexcept>
#include <string>
#include <string_view>

namespace vexa {

// Width of a number text.
inline constexpr int kNumberTextWidth = 11;

// Normalises a typed number into number text with `decimals` digits after the point:
// blanks around are trimmed, "," becomes ".", a "-" in front makes the number negative (one
// further on is dropped), every character other than "-.0123456789" is dropped, leading zeros
// of a positive number go, the first point is the decimal point and the fraction is cut (not
// rounded) or padded with zeros; "" or a text without digits or point gives 11 blanks.
// Examples (trimmed): "00012,5" -> "12.50", "1.234,5" -> "1.23", "-1-2" -> "-12.00",
// "-007" -> "-007.00", "-" -> "-0.00", "12.7" with 0 decimals -> "12".
// A text that would not fit 11 characters first loses the zeros after a leading minus, then
// digits at the end of its fraction; when even its integer part does not fit it becomes 11
// asterisks (the number is never cut at the front).
std::string normalNumber(std::string_view value, unsigned decimals);
// The same for quantities that cannot be negative: every "-" is dropped ("-4,25" -> "4.250").
std::string normalQuantity(std::string_view value, unsigned decimals);
// Normalises like normalNumber with `decimals`, then rounds the value (roundDecimals) to
// min(decimals, maxDecimals) and writes it with exactly `maxDecimals` digits after the point:
// "1.23456" with 6 -> "1.2346", "2,5" with 2 -> "2.5000", "1.239" with 2 -> "1.2300" (the
// text is cut before it is rounded). An empty value gives 11 blanks; a value that does not fit
// with `maxDecimals` digits loses fraction digits, then becomes 11 asterisks.
std::string roundedNumber(std::string_view value, unsigned decimals, unsigned maxDecimals = 4);

// Rounds half away from zero at `decimals` digits (a negative count rounds to tens, hundreds),
// treating a value within 1e-10 below a half as the half, on both sides of zero:
// roundDecimals(1.005, 2) == 1.01 (1.005 is held as 1.00499999...), roundDecimals(-0.125, 2) == -0.13,
// roundDecimals(-2.5, 0) == -3, roundDecimals(1234.5, -1) == 1230.
double roundDecimals(double value, int decimals);
// Rounds half away from zero with no tolerance: roundDecimalsNoTolerance(1.005, 2) == 1.0.
double roundDecimalsNoTolerance(double value, int decimals);

// a / b; 0 when a or b is 0.
double divideOrZero(double a, double b);

// Raised by realPower when the power has no real value, or when it does not fit a double.
class PowerDomainError : public std::domain_error {
 public:
  using std::domain_error::domain_error;
};

// base raised to exponent, with a real answer for odd roots of negative numbers:
// realPower(-8, 1.0/3) == -2. Throws PowerDomainError for 0 raised to a negative exponent, an
// even root of a negative base (realPower(-4, 0.5)), any other power of a negative base that is
// not real, and an overflow to infinity. Never returns NaN or infinity.
double realPower(double base, double exponent);

// Whether a and b are equal at `decimals` digits: roundDecimals(|a - b|, decimals) is below one unit
// of the last digit. equalAtDecimals(1.004, 1.0, 2) is true, equalAtDecimals(1.005, 1.0, 2) false.
bool equalAtDecimals(double a, double b, int decimals);

// Whether a pasted text is a number that a quantity cell takes as typed: digits and at most one
// point ("," counts as the point), something to read, no sign.
bool isUnsignedNumberText(std::string_view text);
inline constexpr const char* kPasteNotNumberText = "The value to paste is not a number!";

}  // namespace vexa
