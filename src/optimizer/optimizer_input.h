#pragma once
// What the least-cost run takes from the active problem, as plain numbers: the feeds that take
// part (in stock and priced) with their limits in kg of dry matter and their costs, the
// nutrient rows with their limits and contents in model units, the nutrient ratios and the
// feed groups with their membership. The intake step fills it; the model builder reads it.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vexa::optimizer {

// The limits of one row: a fixed value, a lower and an upper limit, each given or not.
struct Limits {
  std::optional<double> fixed;
  std::optional<double> lower;
  std::optional<double> upper;

  bool any() const { return fixed || lower || upper; }
  bool operator==(const Limits&) const = default;
};

// The kind of a row is the first limit that is set, in the order fixed, lower, upper.
enum class LimitKind { None, Fixed, Lower, Upper };
LimitKind kindOf(const Limits& limits);
// The requested value of a row: its fixed value, else its lower, else its upper limit.
std::optional<double> requestedValue(const Limits& limits);
// Limits that hold only `value` in the column of `kind` (nothing for LimitKind::None).
Limits limitsOfKind(LimitKind kind, double value);

// How the feed limits were typed: per kg as fed (air-dry) or per kg of dry matter.
enum class EntryMode { AsFed = 1, DryMatter = 2 };

// Nutrients that the model holds in other units than the user types: their values and limits
// are divided by a fixed number and rounded to 4 decimals. Names are compared as keys (the INRA
// matrix's "VitA" is scaled as "VITA").
class NutrientProfile {
 public:
  explicit NutrientProfile(std::vector<std::pair<std::string, double>> divisors)
      : divisors_(std::move(divisors)) {}
  // "VIT-A", "VIT-D" (and the program matrix's "VITA", "VITD") by 1000; "CP", "RDP", "RUP" by 100.
  static const NutrientProfile& standard();
  // The INRA nutrient codes: "VITA", "VITD" by 1000; "CP", "PDI", "PDIA" by 100.
  static const NutrientProfile& inra();

  // 1 for a name that is not scaled.
  double divisor(const std::string& name) const;
  // The value in model units: divided by the divisor and, when scaled and not 0, rounded to
  // 4 decimals.
  double toModel(double value, const std::string& name) const;

 private:
  std::vector<std::pair<std::string, double>> divisors_;
};

struct FeedInput {
  std::string key;                 // feed key of the column
  double price = 0.0;              // per kg as fed (the typed price over kilogramsPerPriceUnit)
  Limits limits;                   // fixed amount, lower and upper limit in kg DM
  double dryMatterPercent = 0.0;   // DM % of the feed; 0 when the problem has no "DM" nutrient
  double cost = 0.0;               // objective cost: per kg DM, or per kg as fed without "DM"
};

struct NutrientInput {
  std::string name;
  Limits limits;                   // in model units (scaled nutrients already divided)
  std::vector<double> contents;    // one value per feed, in model units
};

struct RatioInput {
  std::string numerator;           // nutrient names as typed (trimmed by the model builder)
  std::string denominator;
  Limits limits;                   // the ratio itself, unscaled
};

struct GroupInput {
  std::string name;
  Limits limits;                   // in kg DM
  std::vector<double> membership;  // 1.0 member, 0.0 not, one cell per feed (may be short)
};

struct OptimizerInput {
  EntryMode entryMode = EntryMode::AsFed;
  bool hasDryMatter = false;       // the problem has a nutrient named exactly "DM"
  // Kilograms in the weight unit the prices were typed in ("Ton": 1000). Amounts are kg, so the
  // run costs a kilogram; a price shown beside a typed one is multiplied back by this.
  double kilogramsPerPriceUnit = 1.0;
  std::vector<FeedInput> feeds;
  std::vector<NutrientInput> nutrients;
  std::vector<RatioInput> ratios;
  std::vector<GroupInput> groups;  // empty: the problem has no group matrix
};

// --- Rules of the intake that other steps share -------------------------------------------

// Feed limits as typed -> limits in kg DM: in entry mode as fed each limit is multiplied by
// DM % / 100 of the feed (by 1 when its DM cell is empty); a feed with neither a fixed amount
// nor a lower limit gets the lower limit 0.0.
Limits feedLimitsInDryMatter(const Limits& typed, std::optional<double> dryMatterCell,
                             EntryMode mode);
// Price per kg as fed -> cost per kg DM: price / DM % x 100; 0.0 when either is 0.
double dryMatterCost(double price, double dryMatterPercent);
// Nutrient limits as typed -> model limits: "DMI" with no limits gets the upper limit 30.0
// alone (30.0 also caps a lower limit given alone); scaled nutrients are divided by the profile.
Limits nutrientLimitsForModel(const std::string& name, const Limits& typed,
                              const NutrientProfile& profile);
// The name of a ratio row: numerator "/" denominator; when that is longer than 25 characters
// each of the two is first cut to its first 12 characters.
std::string ratioRowName(const std::string& numerator, const std::string& denominator);

}  // namespace vexa::optimizer
