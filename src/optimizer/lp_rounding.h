#pragma once
// roundDecimals and roundDecimalsNoTolerance (common/number_text.h) at a fixed number of decimals, inline and without
// branches: the kernel rounds every multiplier, reduced cost, pivot-column entry, ratio and
// basic value of every pass. Same rules and results wherever the scaled value has a fraction
// (lp_kernel_test checks them against each other); a value whose scaled form is already whole
// comes back unchanged.
#include <cmath>
#include <cstdint>

namespace vexa::optimizer {

class Rounder {
 public:
  explicit Rounder(int decimals) : scale_(std::pow(10.0, decimals)) {}

  // roundDecimals: keeps the whole part of |x| x 10^n and adds one when its fraction exceeds 0.5 or
  // lies within 1/10^10 of 0.5; the sign is put back (half away from zero).
  double half(double x) const {
    const double a = std::fabs(x * scale_);
    if (!(a < kWhole)) return x;  // already whole at this scale (or not finite)
    double t = static_cast<double>(static_cast<std::int64_t>(a));
    t += (a - t > 0.5 - 1.0e-10) ? 1.0 : 0.0;
    return std::copysign(t, x) / scale_ + 0.0;  // + 0.0 turns -0.0 into 0.0
  }

  // roundDecimalsNoTolerance: Floor(y + 0.5) for y = x x 10^n not below 0, Ceil(y - 0.5) below 0.
  double nearest(double x) const {
    const double a = std::fabs(x * scale_);
    if (!(a < kWhole)) return x;  // already whole at this scale (or not finite)
    const double t = static_cast<double>(static_cast<std::int64_t>(a + 0.5));
    return std::copysign(t, x) / scale_ + 0.0;
  }

 private:
  static constexpr double kWhole = 4503599627370496.0;  // 2^52: every double above is whole
  double scale_;
};

}  // namespace vexa::optimizer
