#include "common/number_text.h"

#include <algorithm>
#include <cmath>

#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa {

namespace {

using rt::AllTrim;
using rt::PadL;

// The typed text reduced to sign, digits and at most one point, with exactly `decimals`
// digits after it; "" when nothing is left.
std::string normalise(std::string_view value, unsigned decimals, bool allowMinus) {
  std::string t = AllTrim(value);
  if (t.empty()) return {};
  for (char& c : t) {
    if (c == ',') c = '.';
  }
  const bool negative = allowMinus && t[0] == '-';
  std::string kept;
  if (negative) kept.push_back('-');
  for (char c : t) {
    if (c == '.' || (c >= '0' && c <= '9')) kept.push_back(c);
  }
  if (kept.empty()) return {};
  if (!negative) {
    const auto nz = kept.find_first_not_of('0');
    if (nz == std::string::npos) {
      kept = "0";
    } else {
      kept.erase(0, nz);
    }
  }
  const auto point = kept.find('.');
  std::string intPart = kept.substr(0, point);
  if (decimals > 0) {
    std::string frac;
    if (point != std::string::npos) {
      for (char c : kept.substr(point + 1)) {
        if (c != '.') frac.push_back(c);
      }
    }
    frac.resize(decimals, '0');  // cuts, or pads with zeros
    kept = intPart + "." + frac;
  } else {
    kept = intPart;
  }
  // A number without a digit before the point (".5", "-.5", "-") gets a "0" there.
  if (kept.empty() || kept[0] == '.') {
    kept.insert(0, "0");
  } else if (kept[0] == '-' && (kept.size() == 1 || kept[1] == '.')) {
    kept.insert(1, "0");
  }
  return kept;
}

// Right-aligns a number text in 11 characters. One that is too long loses the zeros after a
// leading minus, then fraction digits at its end; when its integer part alone does not fit it
// becomes asterisks.
std::string fitNumber(std::string t) {
  if (t.empty()) return std::string(kNumberTextWidth, ' ');
  if (t.size() > static_cast<std::size_t>(kNumberTextWidth) && t[0] == '-') {
    std::size_t zeros = 1;
    while (zeros + 1 < t.size() && t[zeros] == '0' && t[zeros + 1] != '.') ++zeros;
    t.erase(1, zeros - 1);
  }
  const auto point = t.find('.');
  if (t.size() > static_cast<std::size_t>(kNumberTextWidth) && point != std::string::npos) {
    if (point + 2 <= static_cast<std::size_t>(kNumberTextWidth)) {
      t.resize(static_cast<std::size_t>(kNumberTextWidth));
    } else {
      t.resize(point);
    }
  }
  if (t.size() > static_cast<std::size_t>(kNumberTextWidth)) return std::string(kNumberTextWidth, '*');
  return PadL(t, kNumberTextWidth);
}

}  // namespace

std::string normalNumber(std::string_view value, unsigned decimals) {
  return fitNumber(normalise(value, decimals, true));
}

std::string normalQuantity(std::string_view value, unsigned decimals) {
  return fitNumber(normalise(value, decimals, false));
}

std::string roundedNumber(std::string_view value, unsigned decimals, unsigned maxDecimals) {
  const std::string t = normalise(value, decimals, true);
  if (t.empty()) return std::string(kNumberTextWidth, ' ');
  const unsigned d = decimals > maxDecimals ? maxDecimals : decimals;
  const double rounded = roundDecimals(rt::Val(t), static_cast<int>(d));
  return fitNumber(rt::Str(rounded, 0, static_cast<int>(maxDecimals)));
}

double roundDecimals(double value, int decimals) { return rt::Round(value, decimals); }

double roundDecimalsNoTolerance(double value, int decimals) {
  if (value == 0.0) return 0.0;
  const double p = std::pow(10.0, std::abs(decimals));
  const double x = decimals >= 0 ? value * p : value / p;
  const double r = x >= 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
  return decimals >= 0 ? r / p : r * p;
}

double divideOrZero(double a, double b) { return (a == 0.0 || b == 0.0) ? 0.0 : a / b; }

namespace {

// Power of a negative base: real only when the exponent is a fraction p/q with q odd; its
// sign is then that of (-1)^p. Exponents are matched as fractions with q up to 1000.
double negativeBasePower(double base, double exponent) {
  for (int q = 1; q <= 1000; ++q) {
    const double p = exponent * q;
    const double pr = std::round(p);
    if (std::fabs(p - pr) < 1e-9 * std::max(1.0, std::fabs(p))) {
      if (q % 2 == 0) break;  // an even root
      const double magnitude = std::pow(-base, exponent);
      return std::fmod(std::fabs(pr), 2.0) == 1.0 ? -magnitude : magnitude;
    }
  }
  throw PowerDomainError("POWER: no real value of a negative number raised to " +
                         rt::AllTrim(rt::Str(exponent, 20, 6)));
}

double checked(double r) {
  if (!std::isfinite(r)) throw PowerDomainError("POWER: the result is too large");
  return r;
}

}  // namespace

double realPower(double base, double exponent) {
  if (!std::isfinite(base) || !std::isfinite(exponent)) {
    throw PowerDomainError("POWER: the base or the exponent is not a number");
  }
  if (exponent == 0.0) return 1.0;
  if (exponent == 1.0) return base;
  if (exponent < 0.0) {
    if (base == 0.0) throw PowerDomainError("POWER: zero raised to a negative exponent");
    const double d = base < 0.0 ? negativeBasePower(base, -exponent) : std::pow(base, -exponent);
    return checked(1.0 / d);
  }
  if (base == 0.0) return 0.0;
  if (base < 0.0) return checked(negativeBasePower(base, exponent));
  return checked(std::pow(base, exponent));
}

bool equalAtDecimals(double a, double b, int decimals) {
  const double d = roundDecimals(std::fabs(a - b), decimals);
  const double e = roundDecimals(1.0 / std::pow(10.0, decimals), decimals);
  return d < e;
}

bool isUnsignedNumberText(std::string_view text) {
  const std::string t = rt::AllTrim(text);
  if (t.empty()) return false;
  bool digit = false;
  int points = 0;
  for (char c : t) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' || c == ',') {
      ++points;
    } else {
      return false;
    }
  }
  return digit && points <= 1;
}

}  // namespace vexa
