#pragma once
// The rounding and division rules the optimizer computes with. The kernel calls them in its
// inner loops, so they are inline and take the decimal scale ready-made.
#include <cmath>
#include <cstdint>

namespace vexa::optimizer {

// Rounds to a fixed number of decimals.
class Rounder {
 public:
  explicit Rounder(int decimals) : scale_(std::pow(10.0, decimals)) {}

  // Keeps the whole part of x x 10^n and adds one when its fraction exceeds 0.5 or lies within
  // 1/10^10 of 0.5; a negative value is rounded the same way on its magnitude (half away from
  // zero), never cut toward zero. Written without branches: the kernel calls it for every
  // change of the basis inverse.
  double half(double x) const {
    const double a = std::fabs(x * scale_);
    if (!(a < kExact)) return x;  // no fraction left at this scale
    double t = static_cast<double>(static_cast<std::int64_t>(a));
    t += (a - t > 0.5 - 1.0e-10) ? 1.0 : 0.0;
    return std::copysign(t, x) / scale_ + 0.0;  // + 0.0 turns -0.0 into 0.0
  }

  // Floor(y + 0.5) for y = x x 10^n not below 0, Ceil(y - 0.5) below 0: half away from zero.
  double nearest(double x) const {
    const double a = std::fabs(x * scale_);
    if (!(a < kExact)) return x;
    const double t = static_cast<double>(static_cast<std::int64_t>(a + 0.5));
    return std::copysign(t, x) / scale_ + 0.0;
  }

 private:
  static constexpr double kExact = 4.0e15;  // above this every double is a whole number
  double scale_;
};

// x rounded to n decimals, half away from zero, with the 1/10^10 allowance at one half.
inline double mround(double x, int decimals) { return Rounder(decimals).half(x); }
// x rounded to n decimals, half away from zero.
inline double mround2(double x, int decimals) { return Rounder(decimals).nearest(x); }
// a / b, and 0.0 when a or b is 0.
inline double rdiv(double a, double b) { return (a == 0.0 || b == 0.0) ? 0.0 : a / b; }

}  // namespace vexa::optimizer
