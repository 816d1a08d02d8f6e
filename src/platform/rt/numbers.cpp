#include "platform/rt/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/rt/strings.h"

namespace vexa::rt {

namespace {

// Fixed-point text of |value| with `decimals` digits, rounded half away from zero on the
// shortest decimal form of the double. Sets `negative` when the rounded value is below zero.
std::string fixedText(double value, int decimals, bool& negative) {
  if (decimals < 0) decimals = 0;
  char buf[64];
  // Shortest round-trip form: "d.ddde±xx" (or "de±xx").
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
  negative = !sci.empty() && sci[0] == '-';
  std::string digits;
  std::size_t i = negative ? 1 : 0;
  for (; i < sci.size() && sci[i] != 'e'; ++i) {
    if (sci[i] != '.') digits.push_back(sci[i]);
  }
  const int exponent = std::atoi(std::string(sci.substr(i + 1)).c_str());
  // value = 0.<"0" + digits> x 10^(exponent + 2): a leading 0 leaves room for a carry.
  digits.insert(digits.begin(), '0');
  int intDigits = exponent + 2;  // digits before the point
  const int keep = intDigits + decimals;
  if (keep < 1) {
    digits.assign(1, '0');
    intDigits = 1;
  } else if (keep < static_cast<int>(digits.size())) {
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    for (int k = keep - 1; up && k >= 0; --k) {
      char& d = digits[static_cast<std::size_t>(k)];
      if (d == '9') {
        d = '0';
      } else {
        ++d;
        break;
      }
    }
  }
  // Lay the digits out around the point.
  std::string intPart;
  std::string frac;
  for (int k = 0; k < intDigits; ++k) {
    if (k < 0 || k >= static_cast<int>(digits.size())) {
      intPart.push_back('0');
    } else {
      intPart.push_back(digits[static_cast<std::size_t>(k)]);
    }
  }
  for (int k = intDigits; k < intDigits + decimals; ++k) {
    frac.push_back(k >= 0 && k < static_cast<int>(digits.size())
                       ? digits[static_cast<std::size_t>(k)]
                       : '0');
  }
  const auto nz = intPart.find_first_not_of('0');
  intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
  if (intPart == "0" && frac.find_first_not_of('0') == std::string::npos) negative = false;
  return decimals > 0 ? intPart + "." + frac : intPart;
}

}  // namespace

double Round(double value, int decimals) {
  if (value == 0.0 || !std::isfinite(value)) return value;
  // Scale by a power of ten that is exact as a double: multiply for decimals >= 0, divide for
  // a negative count (rounding to tens, hundreds).
  const double p = std::pow(10.0, std::abs(decimals));
  const double x = decimals >= 0 ? std::fabs(value) * p : std::fabs(value) / p;
  if (!std::isfinite(x)) return value;
  double i = std::trunc(x);
  const double f = x - i;
  if (f - 0.5 > 0 || std::fabs(f - 0.5) < 1e-10) i += 1.0;
  const double r = decimals >= 0 ? i / p : i * p;
  return value < 0 ? -r : r;
}

std::string Str(double value, int width, int decimals) {
  if (!std::isfinite(value)) return std::string(static_cast<std::size_t>(width > 0 ? width : 1), '*');
  bool negative = false;
  // Rounded once by the program's rounding; the shortest decimal form of the rounded value
  // then has no digit beyond `decimals` left to round.
  std::string text = fixedText(Round(value, std::max(decimals, 0)), decimals, negative);
  if (negative) text.insert(text.begin(), '-');
  if (width <= 0) return text;
  if (static_cast<int>(text.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
  return PadL(text, width);
}

std::string StrZero(double value, int width, int decimals) {
  const std::string text = Str(value, width, decimals);
  const auto first = text.find_first_not_of(' ');
  if (first == 0 || first == std::string::npos) return text;  // full width, or asterisks
  const bool negative = text[first] == '-';
  const std::string digits = text.substr(first + (negative ? 1 : 0));
  const std::size_t zeros = text.size() - digits.size() - (negative ? 1 : 0);
  return (negative ? "-" : "") + std::string(zeros, '0') + digits;
}

double Val(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t start = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  }
  double value = 0.0;
  const std::string_view number = text.substr(start, i - start);
  if (number.empty() || number == ".") return 0.0;
  std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
  return negative ? -value : value;
}

}  // namespace vexa::rt
