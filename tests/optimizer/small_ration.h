#pragma once
// A small dairy ration built in memory as the problem reader leaves it, for the tests of the
// intake, the run and the solution tables.
//
// Four feeds (dry-matter entry, prices per kg as fed): Hay 0.27 at 90 % DM (0.30 per kg DM),
// Barley 0.44 at 88 % (0.50), Soybean meal 0.89 at 89 % (1.00), Straw 0.18 at 90 % (0.20).
// Nutrients: DM (no limit), DMI fixed 20, CP at least 296 (held divided by 100), NEL 32 to 40,
// CA (no limit). Ratios: CP/NEL (no limit), "ca"/"cp" at most 1 (names typed in lower case),
// ZN/CP (ZN is no nutrient of the problem). Groups: "Roughage Act." (Hay, Straw) at most 12 kg
// DM, "Concentrate Act." (Barley, Soybean meal) without limit.
//
// The least-cost ration: NEL holds Hay at 10 kg, CP then asks for Soybean meal 2 and Barley 8;
// the cost is 3 + 4 + 2 = 9.0 per day, and Straw stays out.
#include <optional>
#include <string>
#include <vector>

#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::optimizer::testing {

inline const std::string kBlankCell(11, ' ');

inline std::string num(std::optional<double> v, int decimals = 3) {
  return v ? rt::Str(*v, 11, decimals) : kBlankCell;
}

struct FeedSpec {
  std::string name;
  std::optional<double> price;
  std::vector<double> contents;  // DM, DMI, CP, NEL, CA
  bool inStock = true;
};

inline void addFeed(problem::ActiveProblem& p, const FeedSpec& f) {
  problem::Row row(problem::feedCell::CELLS, kBlankCell);
  row[problem::feedCell::NAME] = rt::PadR(f.name, problem::kFeedNameWidth);
  row[problem::feedCell::PRICE] = num(f.price);
  p.feedNames.push_back(f.name);
  p.feedEntry.push_back(row);
  p.feedInStock.push_back(f.inStock);
  for (std::size_t j = 0; j < p.activeMatrix.size(); ++j)
    p.activeMatrix[j].push_back(j < f.contents.size() ? num(f.contents[j], 4) : std::string());
  for (auto& g : p.groupMembership) g.push_back("0.0000");
}

inline void addNutrient(problem::ActiveProblem& p, const std::string& name, std::optional<double> fixed,
                        std::optional<double> lower, std::optional<double> upper) {
  problem::Row row(problem::nutrientCell::READ_CELLS, kBlankCell);
  row[problem::nutrientCell::NAME] = rt::PadR(name, problem::kNutrientNameWidth);
  row[problem::nutrientCell::FIXED] = num(fixed);
  row[problem::nutrientCell::LOWER] = num(lower);
  row[problem::nutrientCell::UPPER] = num(upper);
  p.nutrientNames.push_back(name);
  p.nutrientUnits.push_back("");
  p.nutrientEntry.push_back(row);
  p.activeMatrix.emplace_back(p.feedNames.size(), std::string());
}

inline void addRatio(problem::ActiveProblem& p, const std::string& num_, const std::string& den,
                     std::optional<double> lower, std::optional<double> upper) {
  problem::Row row(problem::ratioCell::READ_CELLS, kBlankCell);
  row[problem::ratioCell::NUMERATOR] = rt::PadR(num_, problem::kNutrientNameWidth);
  row[problem::ratioCell::DENOMINATOR] = rt::PadR(den, problem::kNutrientNameWidth);
  row[problem::ratioCell::LOWER] = num(lower);
  row[problem::ratioCell::UPPER] = num(upper);
  p.ratioEntry.push_back(row);
}

inline void addGroup(problem::ActiveProblem& p, const std::string& name, std::optional<double> upper,
                     const std::vector<int>& members) {
  problem::Row row(problem::grp::READ_CELLS, kBlankCell);
  row[problem::grp::NAME] = rt::PadR(name, problem::kGroupNameWidth);
  row[problem::grp::UPPER] = num(upper);
  p.groupNames.push_back(name);
  p.groupEntry.push_back(row);
  problem::Cells cells(p.feedNames.size(), "0.0000");
  for (int m : members) cells[static_cast<std::size_t>(m)] = "1.0000";
  p.groupMembership.push_back(cells);
}

inline problem::ActiveProblem smallRation() {
  problem::ActiveProblem p;
  p.nutrientSystem = problem::kStandardSystem;
  p.entryMode = problem::kDryMatter;
  addNutrient(p, "DM", {}, {}, {});
  addNutrient(p, "DMI", 20.0, {}, {});
  addNutrient(p, "CP", {}, 296.0, {});
  addNutrient(p, "NEL", {}, 32.0, 40.0);
  addNutrient(p, "CA", {}, {}, {});
  addFeed(p, {"Hay", 0.27, {90, 1, 10, 1.2, 1.0}});
  addFeed(p, {"Barley", 0.44, {88, 1, 12, 2.0, 0.1}});
  addFeed(p, {"Soybean meal", 0.89, {89, 1, 50, 2.0, 0.3}});
  addFeed(p, {"Straw", 0.18, {90, 1, 4, 0.8, 0.5}});
  addRatio(p, "CP", "NEL", {}, {});
  addRatio(p, "ca", "cp", {}, 1.0);
  addRatio(p, "ZN", "CP", {}, 2.0);
  addGroup(p, "Roughage Act.", 12.0, {0, 3});
  addGroup(p, "Concentrate Act.", {}, {1, 2});
  return p;
}

}  // namespace vexa::optimizer::testing
