#pragma once
// Random ration problems for the solver tests and the benchmark. A problem is built around a
// ration that is known to exist (random amounts of some feeds), so its limits can be met;
// variants then make it infeasible, unbounded or degenerate on purpose.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "optimizer/optimizer_input.h"

namespace vexa::optimizer::testing {

enum class RationVariant {
  Feasible,      // limits around a ration that exists
  Infeasible,    // a requirement no ration can meet
  Unbounded,     // a feed with a negative price that nothing limits
  Degenerate,    // duplicated tight rows, zero amounts
};

struct RationShape {
  int feeds = 10;
  int nutrients = 12;       // besides "DM" and "DMI"
  int ratios = 2;
  int groups = 2;
  double limitedShare = 0.6;  // share of nutrients that get a limit
  RationVariant variant = RationVariant::Feasible;
  // The INRA nutrient system: "PDI", "VITA" and "PDIA" among the nutrients, typed in their
  // own units and held scaled as the INRA profile says, ratios formed on the typed values,
  // and "DMI" sometimes left without limits (it then gets its defaults).
  bool inra = false;
};

class RationGenerator {
 public:
  explicit RationGenerator(std::uint64_t seed) : rng_(seed) {}

  double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(double p) { return uniform(0.0, 1.0) < p; }

  OptimizerInput make(const RationShape& shape) {
    OptimizerInput in;
    in.entryMode = EntryMode::DryMatter;
    in.hasDryMatter = true;
    const NutrientProfile& profile =
        shape.inra ? NutrientProfile::inra() : NutrientProfile::standard();
    const int f = shape.feeds;

    // The ration that the limits are built around.
    std::vector<double> target(f, 0.0);
    for (int j = 0; j < f; ++j)
      if (chance(0.5) || j < 2) target[j] = uniform(0.3, 4.0);
    double total = 0.0;
    for (double t : target) total += t;
    if (total > 20.0) {  // stay below the default intake ceiling of 30 kg
      for (double& t : target) t *= 20.0 / total;
      total = 20.0;
    }

    std::vector<double> dm(f);
    for (int j = 0; j < f; ++j) {
      FeedInput feed;
      feed.key = "F" + std::to_string(j + 1);
      feed.price = uniform(0.05, 2.5);
      dm[j] = uniform(20.0, 95.0);
      feed.dryMatterPercent = dm[j];
      feed.cost = dryMatterCost(feed.price, dm[j]);
      Limits typed;
      const double r = uniform(0.0, 1.0);
      if (r < 0.05 && target[j] > 0.0) {
        typed.fixed = target[j];
      } else if (r < 0.20) {
        typed.upper = target[j] * 1.5 + uniform(0.1, 2.0);
      } else if (r < 0.30 && target[j] > 0.0) {
        typed.lower = target[j] * uniform(0.2, 0.9);
        typed.upper = target[j] * 2.0 + 0.5;
      } else if (r < 0.35 && target[j] > 0.0) {
        typed.lower = target[j] * uniform(0.2, 0.9);
      }
      feed.limits = feedLimitsInDryMatter(typed, std::nullopt, EntryMode::DryMatter);
      in.feeds.push_back(feed);
    }

    auto supply = [&](const std::vector<double>& contents) {
      double s = 0.0;
      for (int j = 0; j < f; ++j) s += contents[j] * target[j];
      return s;
    };
    auto around = [&](double s, bool allowFixed) {
      Limits l;
      const double lo = s - std::fabs(s) * uniform(0.0, 0.15);
      const double hi = s + std::fabs(s) * uniform(0.0, 0.15);
      const double r = uniform(0.0, 1.0);
      if (allowFixed && r < 0.05)
        l.fixed = s;
      else if (r < 0.45)
        l.lower = lo;
      else if (r < 0.75)
        l.upper = hi;
      else {
        l.lower = lo;
        l.upper = hi;
      }
      return l;
    };

    NutrientInput dmRow{"DM", {}, dm};
    in.nutrients.push_back(dmRow);
    NutrientInput dmi{"DMI", {}, std::vector<double>(f, 1.0)};
    Limits dmiTyped;
    dmiTyped.lower = total * uniform(0.85, 1.0);
    if (chance(0.6)) dmiTyped.upper = total * uniform(1.0, 1.2);
    if (shape.inra && chance(0.3)) dmiTyped = {};
    dmi.limits = nutrientLimitsForModel("DMI", dmiTyped, profile);
    if (shape.variant == RationVariant::Unbounded) dmi.limits = {};
    in.nutrients.push_back(dmi);

    for (int i = 0; i < shape.nutrients; ++i) {
      NutrientInput n;
      const bool dcad = i == 0;
      n.name = dcad ? "DCAD" : (i == 1 ? "CP" : "N" + std::to_string(i + 1));
      n.contents.resize(f);
      for (int j = 0; j < f; ++j) {
        if (dcad)
          n.contents[j] = uniform(-400.0, 300.0);
        else if (i == 1)
          n.contents[j] = uniform(0.05, 0.45);
        else
          n.contents[j] = chance(0.75) ? uniform(0.0, 50.0) : 0.0;
      }
      if (shape.inra && i >= 1 && i <= 3) {
        // Typed per kg DM in their own units; the model holds them scaled.
        static const char* const kScaled[] = {"PDI", "VITA", "PDIA"};
        static const double kTop[] = {250.0, 20000.0, 150.0};
        n.name = kScaled[i - 1];
        std::vector<double> typed(f);
        for (int j = 0; j < f; ++j) typed[j] = chance(0.85) ? uniform(0.0, kTop[i - 1]) : 0.0;
        for (int j = 0; j < f; ++j) n.contents[j] = profile.toModel(typed[j], n.name);
        if (chance(shape.limitedShare))
          n.limits = nutrientLimitsForModel(n.name, around(supply(typed), true), profile);
        in.nutrients.push_back(n);
        continue;
      }
      const double s = supply(n.contents);
      if (dcad || chance(shape.limitedShare)) n.limits = around(s, true);
      in.nutrients.push_back(n);
    }

    const int firstPlain = 2;  // "DM" and "DMI" come first
    for (int k = 0; k < shape.ratios && shape.nutrients >= 3; ++k) {
      const int a = firstPlain + 1 + pick(shape.nutrients - 1);
      int b = firstPlain + 1 + pick(shape.nutrients - 1);
      if (b == a) b = firstPlain + 1 + (a - firstPlain) % (shape.nutrients - 1);
      // An INRA ratio is formed on the typed values: its scaled nutrients are multiplied back.
      const auto typedScale = [&](int n) {
        return shape.inra ? profile.divisor(in.nutrients[n].name) : 1.0;
      };
      const double sa = supply(in.nutrients[a].contents) * typedScale(a);
      const double sb = supply(in.nutrients[b].contents) * typedScale(b);
      if (sb <= 0.0 || sa <= 0.0) continue;
      RatioInput r{in.nutrients[a].name, in.nutrients[b].name, {}};
      const double q = sa / sb;
      if (chance(0.5)) r.limits.lower = q * uniform(0.8, 1.0);
      if (!r.limits.lower || chance(0.5)) r.limits.upper = q * uniform(1.0, 1.25);
      in.ratios.push_back(r);
    }

    for (int g = 0; g < shape.groups; ++g) {
      GroupInput grp;
      grp.name = " Group " + std::to_string(g + 1) + " ";
      grp.membership.resize(f);
      double s = 0.0;
      for (int j = 0; j < f; ++j) {
        grp.membership[j] = chance(0.35) ? 1.0 : 0.0;
        s += grp.membership[j] * target[j];
      }
      if (s > 0.0) grp.limits = around(s, false);
      in.groups.push_back(grp);
    }

    switch (shape.variant) {
      case RationVariant::Feasible: break;
      case RationVariant::Infeasible: makeInfeasible(in, total); break;
      case RationVariant::Unbounded: makeUnbounded(in); break;
      case RationVariant::Degenerate: makeDegenerate(in, target); break;
    }
    return in;
  }

 private:
  void makeInfeasible(OptimizerInput& in, double total) {
    const int f = static_cast<int>(in.feeds.size());
    switch (pick(3)) {
      case 0: {  // a fixed amount above the upper limit of the intake
        auto& dmi = in.nutrients[1].limits;
        dmi = Limits{};
        dmi.upper = total;
        in.feeds[pick(f)].limits = Limits{total * 1.5 + 1.0, std::nullopt, std::nullopt};
        break;
      }
      case 1: {  // a nutrient far above what the intake can carry
        auto& dmi = in.nutrients[1].limits;
        dmi = Limits{};
        dmi.upper = total;
        NutrientInput n{"HIGH", {}, std::vector<double>(f, 0.0)};
        double best = 0.0;
        for (int j = 0; j < f; ++j) {
          n.contents[j] = uniform(1.0, 10.0);
          best = std::max(best, n.contents[j]);
        }
        n.limits.lower = best * total * uniform(1.05, 2.0);
        in.nutrients.push_back(n);
        break;
      }
      default: {  // a group needing more than the feeds it holds may give
        GroupInput g{"Tight", {}, std::vector<double>(f, 0.0)};
        g.membership[0] = 1.0;
        in.feeds[0].limits = Limits{std::nullopt, 0.0, 1.0};
        g.limits.lower = 2.0;
        in.groups.push_back(g);
        break;
      }
    }
  }

  void makeUnbounded(OptimizerInput& in) {
    // A feed that earns money, counts for nothing and has no upper limit.
    const int f = static_cast<int>(in.feeds.size());
    FeedInput waste;
    waste.key = "WASTE";
    waste.price = -uniform(0.1, 1.0);
    waste.dryMatterPercent = 50.0;
    waste.cost = dryMatterCost(waste.price, 50.0);
    waste.limits.lower = 0.0;
    in.feeds.push_back(waste);
    for (auto& n : in.nutrients) n.contents.push_back(n.name == "DM" ? 50.0 : 0.0);
    for (auto& g : in.groups) g.membership.push_back(0.0);
    (void)f;
  }

  void makeDegenerate(OptimizerInput& in, const std::vector<double>& target) {
    // Copies of limited rows made tight at the known ration, and zero right-hand sides.
    const int f = static_cast<int>(in.feeds.size());
    const std::size_t count = in.nutrients.size();
    for (std::size_t i = 2; i < count; ++i) {
      if (!chance(0.4)) continue;
      NutrientInput copy = in.nutrients[i];
      copy.name += "b";
      double s = 0.0;
      for (int j = 0; j < f; ++j) s += copy.contents[j] * target[j];
      copy.limits = Limits{};
      if (chance(0.5))
        copy.limits.lower = s;
      else
        copy.limits.upper = s;
      in.nutrients.push_back(copy);
      in.nutrients.push_back(copy);
    }
    for (int j = 0; j < f; ++j)
      if (target[j] == 0.0 && chance(0.3)) in.feeds[j].limits = Limits{std::nullopt, 0.0, 0.0};
  }

  std::mt19937_64 rng_;
};

}  // namespace vexa::optimizer::testing
