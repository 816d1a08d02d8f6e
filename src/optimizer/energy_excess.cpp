/*
 * Flags energy nutrients whose solved supply lies well above the animal's need. The need is the
 * nutrient row's lower limit, else its fixed value; a row without need or solution is skipped.
 * Each flagged nutrient yields one sentence with supply, the excess in whole percent rounded down,
 * and need.
 */
#include "optimizer/energy_excess.h"

#include <algorithm>
#include <cmath>

#include "common/number_cells.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::optimizer {

namespace {

namespace nutrientCell = problem::nutrientCell;

std::string cellText(const problem::Row& row, int c) {
  // Cells beyond the row read as empty; others are trimmed.
  return static_cast<std::size_t>(c) < row.size() ? rt::AllTrim(row[static_cast<std::size_t>(c)]) : std::string();
}

}  // namespace

bool isEnergyNutrient(const std::string& name) {
  static const char* const kEnergies[] = {"NE_M", "NE_G", "NE_L", "ME_RU", "NEM", "NEG", "NEL", "ME", "UFL", "UFV"};
  // Names are matched trimmed and upper-cased, against the listed spellings only.
  const std::string key = rt::Upper(rt::AllTrim(name));
  return std::any_of(std::begin(kEnergies), std::end(kEnergies), [&key](const char* e) { return key == e; });
}

std::vector<std::string> energyExcessLines(const problem::ActiveProblem& p) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < p.nutrientNames.size() && i < p.nutrientEntry.size(); ++i) {
    if (!isEnergyNutrient(p.nutrientNames[i])) continue;
    const problem::Row& row = p.nutrientEntry[i];
    std::string need = cellText(row, nutrientCell::LOWER);
    if (need.empty()) need = cellText(row, nutrientCell::FIXED);
    const std::string solved = cellText(row, nutrientCell::SOLUTION);
    if (need.empty() || solved.empty()) continue;
    const double needValue = rt::Val(need), supply = rt::Val(solved);
    // The !(x > 0) forms also reject a need that is not a number; with a need of 4 a supply of 6
    // passes the threshold of 4.4.
    if (!(needValue > 0) || !(supply > needValue * (1 + kEnergyExcessShare))) continue;
    const std::string unit = cellText(row, nutrientCell::UNIT);
    const std::string per = unit.empty() ? "" : " " + unit;
    // Rounded down: supply 6 over need 4 gives floor(50) = 50 %.
    const double percent = std::floor((supply / needValue - 1) * 100);
    lines.push_back("ENERGY ABOVE THE NEED: " + p.nutrientNames[i] + " " + descriptionNumber(supply, 10, 2) + per +
                    " is " + descriptionNumber(percent, 6, 0) + " % above the need of " +
                    descriptionNumber(needValue, 10, 2) + per + ".");
  }
  return lines;
}

}  // namespace vexa::optimizer
