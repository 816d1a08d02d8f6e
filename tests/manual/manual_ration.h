#pragma once
// A small ration for the manual window: four feeds (prices per kg as fed, contents per kg DM),
// Straw out of stock, and the nutrients DM, DMI (fixed 20 kg), CP (at least 296 g), NEL (32 to
// 40 Mcal) and CA (no requirement).
//
// With Hay 10, Barley 8, Soybean meal 2.5 and Straw 3 kg as fed, Straw does not count:
// DM intake 9.000 + 7.040 + 2.225 = 18.265 kg, amount 20.5 kg, cost 2.700 + 3.520 + 2.225 =
// 8.445, CP 90 + 84.48 + 111.25 = 285.730, NEL 10.8 + 14.08 + 4.45 = 29.330, CA 9 + 0.704 +
// 0.6675 = 10.372 (half away from zero), DM 18.265 / 20.5 = 89.098 %.
#include <string>
#include <vector>

#include "optimizer/small_ration.h"
#include "platform/rt/numbers.h"
#include "problem/active_problem.h"

namespace vexa::manual::testing {

using optimizer::testing::addFeed;
using optimizer::testing::addNutrient;

inline std::string n3(double v) { return rt::Str(v, 11, 3); }

inline problem::ActiveProblem manualRation() {
  problem::ActiveProblem p;
  p.nutrientSystem = problem::kStandardSystem;
  addNutrient(p, "DM", {}, {}, {});
  addNutrient(p, "DMI", 20.0, {}, {});
  addNutrient(p, "CP", {}, 296.0, {});
  addNutrient(p, "NEL", {}, 32.0, 40.0);
  addNutrient(p, "CA", {}, {}, {});
  p.nutrientUnits = {"%", "Kg", "g", "Mcal", ""};
  addFeed(p, {"Hay", 0.27, {90, 1, 10, 1.2, 1.0}});
  addFeed(p, {"Barley", 0.44, {88, 1, 12, 2.0, 0.1}});
  addFeed(p, {"Soybean meal", 0.89, {89, 1, 50, 2.0, 0.3}});
  addFeed(p, {"Straw", 0.18, {90, 1, 4, 0.8, 0.5}, false});
  p.manualFeedAmounts = {n3(10), n3(8), n3(2.5), n3(3)};
  return p;
}

}  // namespace vexa::manual::testing
