/*
 * Evaluates the feed amounts entered as available against the open problem and writes the results
 * into the available and change cells of its nutrient, ratio and group rows. Each run first builds
 * the available ration: the feeds with an available amount, their kilograms as fed and their dry
 * matter from the problem's dry-matter row. Nutrient and ratio supplies are sums of matrix values
 * times that dry matter, rounded per term to the three decimals of a cell. Rows of an older file
 * are widened before any cell is written. The dry-matter intake helpers read the DMI row in a
 * fixed order of preference.
 */
#include "optimizer/available_ration.h"

#include "common/number_text.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/units.h"

namespace vexa::optimizer {

namespace {

using problem::ActiveProblem;
using problem::Row;

// A blank cell has the width of cellText's output, 11 characters.
const std::string kBlank(11, ' ');

// The available figures are rounded to, and written with, the 3 decimals of a problem cell.
double roundedToCell(double x) { return roundDecimals(x, 3); }
std::string cellText(double x) { return rt::Str(x, 11, 3); }

// An index outside the row yields a shared empty string instead of reading past the end.
const std::string& cellOf(const Row& row, int k) {
  static const std::string none;
  return k >= 0 && static_cast<std::size_t>(k) < row.size() ? row[static_cast<std::size_t>(k)]
                                                             : none;
}

double number(const Row& row, int k) { return rt::Val(cellOf(row, k)); }

// Exact match; -1 when the name is absent.
int positionOf(const std::vector<std::string>& names, const char* name) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

// Rows read from an older file have 11 cells: they get the available and change cells.
void widen(std::vector<Row>& rows) {
  // Only shorter rows are padded, with blank cells up to the full cell count; longer rows stay as
  // they are.
  for (auto& row : rows)
    if (row.size() < static_cast<std::size_t>(problem::nutrientCell::CELLS)) row.resize(problem::nutrientCell::CELLS, kBlank);
}

// The available ration feed by feed: the amount as fed and its dry matter.
struct Available {
  std::vector<int> feeds;      // feeds with an available amount
  std::vector<double> asFed;   // their amounts, kg as fed
  std::vector<double> dm;      // their dry matter, kg (0 without a dry-matter nutrient)
  double asFedTotal = 0, dmTotal = 0;
  // -1 when the problem has neither dry-matter nutrient; every dm then stays 0.
  int dmRow = -1;              // the "DM" (else "Fd_DM") nutrient
};

Available availableRation(const ActiveProblem& p) {
  Available a;
  a.dmRow = positionOf(p.nutrientNames, "DM");
  if (a.dmRow < 0) a.dmRow = positionOf(p.nutrientNames, "Fd_DM");
  for (std::size_t i = 0; i < p.feedEntry.size(); ++i) {
    const std::string& cell = cellOf(p.feedEntry[i], problem::feedCell::AVAILABLE);
    if (rt::IsBlank(cell)) continue;
    const double amount = rt::Val(cell);
    double dmPercent = 0;
    if (a.dmRow >= 0 && static_cast<std::size_t>(a.dmRow) < p.activeMatrix.size())
      dmPercent = number(p.activeMatrix[static_cast<std::size_t>(a.dmRow)], static_cast<int>(i));
    a.feeds.push_back(static_cast<int>(i));
    a.asFed.push_back(amount);
    // The percent in the feed's dry-matter cell converts the amount: 10 kg as fed at 88 gives 8.8
    // kg DM.
    a.dm.push_back(amount * (dmPercent / 100));
    a.asFedTotal += amount;
    a.dmTotal += a.dm.back();
  }
  return a;
}

// Sum over the available feeds of (the value of matrix row r in the feed) x (its dry matter),
// each term rounded to 3 decimals.
double supplyOf(const ActiveProblem& p, const Available& a, int r) {
  if (r < 0 || static_cast<std::size_t>(r) >= p.activeMatrix.size()) return 0.0;
  const auto& row = p.activeMatrix[static_cast<std::size_t>(r)];
  double s = 0;
  // Each term is rounded before adding: a value of 1.62 in a feed with 8.8 kg DM adds 14.256.
  for (std::size_t k = 0; k < a.feeds.size(); ++k) s += roundedToCell(number(row, a.feeds[k]) * a.dm[k]);
  return s;
}

// The "DMI" row, or null.
const Row* intakeRow(const ActiveProblem& p) {
  const int r = positionOf(p.nutrientNames, "DMI");
  return r >= 0 && static_cast<std::size_t>(r) < p.nutrientEntry.size()
             ? &p.nutrientEntry[static_cast<std::size_t>(r)]
             : nullptr;
}

}  // namespace

std::vector<double> availableRationNutrients(const ActiveProblem& p) {
  const Available a = availableRation(p);
  const int dmi = positionOf(p.nutrientNames, "DMI");
  std::vector<double> s(p.nutrientNames.size(), 0.0);
  for (std::size_t j = 0; j < s.size(); ++j) {
    const std::string& name = p.nutrientNames[j];
    // These three rows are not sums over the feeds; they are set from the totals below.
    if (name == "DMI" || name == "DM" || name == "Fd_DM") continue;
    s[j] = supplyOf(p, a, static_cast<int>(j));
  }
  if (dmi >= 0) s[static_cast<std::size_t>(dmi)] = a.dmTotal;
  double dmPercent = 0;
  // With 8.8 kg DM in 10 kg as fed the DM row gets 88.000, and WATER gets 12.000 outside the INRA
  // system.
  if (a.asFedTotal > 0) dmPercent = roundedToCell(a.dmTotal / a.asFedTotal * 100);
  if (a.dmRow >= 0) s[static_cast<std::size_t>(a.dmRow)] = dmPercent;
  const int water = positionOf(p.nutrientNames, "WATER");
  if (water >= 0 && p.nutrientSystem != problem::kInraSystem)
    s[static_cast<std::size_t>(water)] = dmPercent != 0 ? roundedToCell(100 - dmPercent) : 0.0;
  return s;
}

void availableNutrientValues(ActiveProblem& p) {
  if (p.nutrientEntry.empty()) return;
  widen(p.nutrientEntry);
  const std::vector<double> s = availableRationNutrients(p);
  // Rows beyond either list are left unwritten.
  for (std::size_t j = 0; j < p.nutrientEntry.size() && j < s.size(); ++j) {
    Row& row = p.nutrientEntry[j];
    row[problem::nutrientCell::AVAILABLE] = cellText(s[j]);
    const double v = number(row, problem::nutrientCell::SOLUTION);
    // The change is solution minus supply, left blank only when both are 0.
    row[problem::nutrientCell::AVAILABLE_CHANGE] = v == 0 && s[j] == 0 ? kBlank : cellText(roundedToCell(v - s[j]));
  }
}

void availableRatioValueList(ActiveProblem& p) {
  if (p.ratioEntry.empty()) return;
  widen(p.ratioEntry);
  const Available a = availableRation(p);
  for (Row& row : p.ratioEntry) {
    const int num = p.findNutrient(rt::AllTrim(row[problem::ratioCell::NUMERATOR]));
    const int den = p.findNutrient(rt::AllTrim(row[problem::ratioCell::DENOMINATOR]));
    if (num < 0 || den < 0) {
      row[problem::ratioCell::AVAILABLE] = kBlank;
      row[problem::ratioCell::AVAILABLE_CHANGE] = kBlank;
      continue;
    }
    const double n = supplyOf(p, a, num);
    const double d = supplyOf(p, a, den);
    // A zero denominator gives a ratio of 0 instead of a division.
    const double r = d > 0 ? roundedToCell(n / d) : 0.0;
    row[problem::ratioCell::AVAILABLE] = cellText(r);
    const double v = rt::Val(rt::AllTrim(row[problem::ratioCell::SOLUTION]));
    // With a solution of 0 the change cell keeps what it already held.
    if (v != 0) row[problem::ratioCell::AVAILABLE_CHANGE] = cellText(roundedToCell(v - r));
  }
  p.ratioChanged = true;
}

void availableGroupValueList(ActiveProblem& p) {
  // The test is on the membership table, but the loop runs over the group rows; a group without a
  // membership row gets 0.
  if (p.groupMembership.empty()) return;
  widen(p.groupEntry);
  const Available a = availableRation(p);
  for (std::size_t g = 0; g < p.groupEntry.size(); ++g) {
    double t = 0;
    if (g < p.groupMembership.size()) {
      // Unlike the nutrient sums, these terms are not rounded before adding.
      for (std::size_t k = 0; k < a.feeds.size(); ++k) t += number(p.groupMembership[g], a.feeds[k]) * a.dm[k];
    }
    Row& row = p.groupEntry[g];
    row[problem::grp::AVAILABLE] = cellText(t);
    const double v = number(row, problem::grp::SOLUTION);
    row[problem::grp::AVAILABLE_CHANGE] = v == 0 && t == 0 ? kBlank : cellText(v - t);
  }
}

double availableRationCost(const std::vector<Row>& feedRows, double kilogramsPerPriceUnit) {
  double cost = 0;
  for (const Row& row : feedRows) {
    const std::string& cell = cellOf(row, problem::feedCell::AVAILABLE);
    if (rt::IsBlank(cell)) continue;
    // Each feed's cost is rounded on its own: 10 kg at a price of 2.5 per 1 kg unit adds 25.000.
    cost += roundedToCell(rt::Val(cell) * number(row, problem::feedCell::PRICE) / kilogramsPerPriceUnit);
  }
  return cost;
}

void availableRationCostOf(ActiveProblem& p) {
  p.manualSolutionCost = availableRationCost(p.feedEntry, problem::kilogramsPerPriceUnit(p));
}

double actualDmiFromLimits(const ActiveProblem& p) {
  const Row* row = intakeRow(p);
  if (!row) return 0.0;
  namespace nutrientCell = problem::nutrientCell;
  // A non-zero fixed value wins over both limits.
  if (const double fixed = number(*row, nutrientCell::FIXED); fixed != 0) return fixed;
  const bool lower = !rt::IsBlank(cellOf(*row, nutrientCell::LOWER));
  const bool upper = !rt::IsBlank(cellOf(*row, nutrientCell::UPPER));
  if (lower && !upper) return number(*row, nutrientCell::LOWER);
  if (lower && upper) return (number(*row, nutrientCell::LOWER) + number(*row, nutrientCell::UPPER)) / 2;
  // An upper limit alone, or no limit at all, gives 0.
  return 0.0;
}

double actualDmi(const ActiveProblem& p) {
  const Row* row = intakeRow(p);
  if (!row) return 0.0;
  namespace nutrientCell = problem::nutrientCell;
  // The first non-zero of fixed, lower and saved cells is taken, in that order.
  for (int k : {nutrientCell::FIXED, nutrientCell::LOWER, nutrientCell::SAVED})
    if (const double v = number(*row, k); v != 0) return v;
  // The solution cell is only read after at least one optimisation.
  return p.solutionCount > 0 ? number(*row, nutrientCell::SOLUTION) : 0.0;
}

double actualDmiFixedOrLower(const ActiveProblem& p) {
  const Row* row = intakeRow(p);
  if (!row) return 0.0;
  const double fixed = number(*row, problem::nutrientCell::FIXED);
  // A fixed value of 0 falls through to the lower limit, whatever it holds.
  return fixed != 0 ? fixed : number(*row, problem::nutrientCell::LOWER);
}

}  // namespace vexa::optimizer
