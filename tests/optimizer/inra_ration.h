#pragma once
// A small ration kept in the INRA nutrient system, built in memory as the problem reader leaves
// it, for the tests of the INRA run, its reports and Solution > Optimal.
//
// Three feeds keyed by their INRA feed codes, their name cells "code-name" (dry-matter entry,
// prices per kg as fed): F001 grass hay 0.18 at 90 % DM, F002 barley 0.22 at 88 %, F003
// soybean meal 0.40 at 89 %. Nutrients: DM and WATER without limits, DMI fixed 20, UFL at least
// 18, PDI at least 1800 g (held divided by 100), VITA without a limit (held divided by 1000),
// CA and P without limits. The ratio CA/P at least 1.0; the group "Roughage Act." (F001) at
// most 14 kg DM and "Concentrate Act." (F002, F003) without a limit.
#include "small_ration.h"

namespace vexa::optimizer::testing {

inline void addInraFeed(problem::ActiveProblem& p, const std::string& code, const std::string& name,
                        std::optional<double> price, const std::vector<double>& contents) {
  addFeed(p, {code, price, contents});
  p.feedEntry.back()[problem::feedCell::NAME] = rt::PadR(code + "-" + name, problem::kFeedNameWidth);
}

inline problem::ActiveProblem inraRation() {
  problem::ActiveProblem p;
  p.nutrientSystem = problem::kInraSystem;
  p.entryMode = problem::kDryMatter;
  addNutrient(p, "DM", {}, {}, {});
  addNutrient(p, "DMI", 20.0, {}, {});
  addNutrient(p, "UFL", {}, 18.0, {});
  addNutrient(p, "PDI", {}, 1800.0, {});
  addNutrient(p, "VITA", {}, {}, {});
  addNutrient(p, "CA", {}, {}, {});
  addNutrient(p, "P", {}, {}, {});
  addNutrient(p, "WATER", {}, {}, {});
  p.nutrientUnits = {"%", "Kg", "UFL", "g", "IU", "g", "g", "%"};
  //                                   DM  DMI  UFL   PDI   VITA   CA   P   WATER
  addInraFeed(p, "F001", "Grass hay", 0.18, {90, 1, 0.70, 80, 20000, 8.0, 2.5, 10});
  addInraFeed(p, "F002", "Barley", 0.22, {88, 1, 1.10, 90, 1000, 0.8, 3.5, 12});
  addInraFeed(p, "F003", "Soybean meal", 0.40, {89, 1, 1.20, 250, 0, 3.0, 7.0, 11});
  addRatio(p, "CA", "P", 1.0, {});
  addGroup(p, "Roughage Act.", 14.0, {0});
  addGroup(p, "Concentrate Act.", {}, {1, 2});
  return p;
}

}  // namespace vexa::optimizer::testing
