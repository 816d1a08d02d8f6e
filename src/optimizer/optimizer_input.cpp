/*
 * Turns typed limits, prices and nutrient values into the model's numbers. A row's limits are
 * three optional cells, read by kind in the order fixed, lower, upper. Feed limits become kg of
 * dry matter, prices become cost per kg DM, and scaled nutrients are divided by a profile's fixed
 * divisors and rounded to 4 decimals. The two profiles are built once as function-local statics.
 * Their names are looked up with rt::sameKey, so any spelling that key comparison treats as equal
 * scales the same way.
 */
#include "optimizer/optimizer_input.h"

#include "common/number_text.h"
#include "platform/rt/keys.h"
#include "platform/rt/utf8.h"

namespace vexa::optimizer {

// The first set cell wins. A row with both a fixed value and a lower limit is Fixed, and
// requestedValue picks the same cell.
LimitKind kindOf(const Limits& limits) {
  if (limits.fixed) return LimitKind::Fixed;
  if (limits.lower) return LimitKind::Lower;
  if (limits.upper) return LimitKind::Upper;
  return LimitKind::None;
}

std::optional<double> requestedValue(const Limits& limits) {
  if (limits.fixed) return limits.fixed;
  if (limits.lower) return limits.lower;
  return limits.upper;
}

Limits limitsOfKind(LimitKind kind, double value) {
  Limits l;
  switch (kind) {
    case LimitKind::Fixed: l.fixed = value; break;
    case LimitKind::Lower: l.lower = value; break;
    case LimitKind::Upper: l.upper = value; break;
    case LimitKind::None: break;
  }
  return l;
}

// Both spellings of each vitamin code carry the same divisor, so either name in a matrix is
// scaled.
const NutrientProfile& NutrientProfile::standard() {
  static const NutrientProfile profile(
      {{"VIT-A", 1000.0}, {"VIT-D", 1000.0}, {"VITA", 1000.0}, {"VITD", 1000.0}, {"CP", 100.0}, {"RDP", 100.0},
       {"RUP", 100.0}});
  return profile;
}

const NutrientProfile& NutrientProfile::inra() {
  static const NutrientProfile profile(
      {{"VITA", 1000.0}, {"VITD", 1000.0}, {"CP", 100.0}, {"PDI", 100.0}, {"PDIA", 100.0}});
  return profile;
}

double NutrientProfile::divisor(const std::string& name) const {
  for (const auto& [n, d] : divisors_)
    if (rt::sameKey(n, name)) return d;
  return 1.0;
}

// With a divisor of 1 the value comes back untouched, with no rounding. Otherwise CP 185 becomes
// 185 / 100 = 1.85, kept to 4 decimals, and a quotient of 0 stays exactly 0.0.
double NutrientProfile::toModel(double value, const std::string& name) const {
  const double d = divisor(name);
  if (d == 1.0) return value;
  const double v = divideOrZero(value, d);
  return v == 0.0 ? 0.0 : roundDecimals(v, 4);
}

Limits feedLimitsInDryMatter(const Limits& typed, std::optional<double> dryMatterCell,
                             EntryMode mode) {
  double f = 1.0;
  // Only as-fed entry with a DM cell converts. A lower limit of 2 kg as fed at 88 % DM becomes 2 x
  // 0.88 = 1.76 kg DM. Dry-matter entry or an empty DM cell keeps f = 1.
  if (mode == EntryMode::AsFed && dryMatterCell) f = divideOrZero(*dryMatterCell, 100.0);
  auto conv = [f](std::optional<double> v) -> std::optional<double> {
    if (!v) return std::nullopt;
    return *v * f;
  };
  Limits out{conv(typed.fixed), conv(typed.lower), conv(typed.upper)};
  // A feed with only an upper limit, or none, gets a floor of 0.0, so every feed ends with a fixed
  // amount or a lower limit.
  if (!out.fixed && !out.lower) out.lower = 0.0;
  return out;
}

double dryMatterCost(double price, double dryMatterPercent) {
  // A price of 0.30 per kg as fed at 88 % DM gives 0.30 / 88 x 100, about 0.341 per kg DM. A zero
  // quotient stays 0.0 rather than being multiplied.
  const double c = divideOrZero(price, dryMatterPercent);
  return c == 0.0 ? 0.0 : c * 100.0;
}

Limits nutrientLimitsForModel(const std::string& name, const Limits& typed,
                              const NutrientProfile& profile) {
  Limits out = typed;
  // Only the exact name "DMI" gets the default cap, and its limits are never scaled. Every other
  // nutrient goes through the profile.
  if (name == "DMI") {
    // No limit of its own: a cap of 30 kg and no floor, as the amounts are never below 0. A
    // floor of 0 would stand in the report as a second, empty DMI row.
    if (!out.any()) {
      out.upper = 30.0;
    } else if (out.lower && !out.fixed && !out.upper) {
      out.upper = 30.0;
    }
    return out;
  }
  auto scale = [&](std::optional<double>& v) {
    if (v) *v = profile.toModel(*v, name);
  };
  scale(out.fixed);
  scale(out.lower);
  scale(out.upper);
  return out;
}

namespace {
std::string firstChars(const std::string& s, std::size_t n) {
  std::u32string u = rt::toU32(s);
  if (u.size() > n) u.resize(n);
  return rt::toUtf8(u);
}
}  // namespace

// "CA/P" stays as it is. A joined name longer than 25 characters is rebuilt from at most 12
// characters of each side, so it has at most 25 characters. Counting and cutting work on UTF-32
// code points, so a multi-byte letter is never split.
std::string ratioRowName(const std::string& numerator, const std::string& denominator) {
  std::string s = numerator + "/" + denominator;
  if (rt::charCount(s) <= 25) return s;
  return firstChars(numerator, 12) + "/" + firstChars(denominator, 12);
}

}  // namespace vexa::optimizer
