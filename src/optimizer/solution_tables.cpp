#include "optimizer/solution_tables.h"
#include "optimizer/shadow_price.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "reports/report_text.h"

namespace vexa::optimizer {

namespace {

using problem::ActiveProblem;
using problem::Row;
using reports::text::rightAligned;

// A cell of the problem's result tables: fixed width, as the table's fields hold it.
std::string numberText(double x, int w, int d) { return rt::Str(x, w, d); }

const std::string kBlank(11, ' ');

std::string valueText(double value) { return numberText(roundDecimals(value, 3), 11, 3); }

// The number a solution cell holds, without its violation marks.
double cellValue(const std::string& cell) { return rt::Val(rt::StrTran(cell, "*")); }

// "Solution minus other", blank when both are 0.
std::string changeText(double current, double other) {
  if (current == 0 && other == 0) return kBlank;
  return numberText(roundDecimals(current - other, 3), 11, 3);
}

void widen(Row& row, int cells) {
  if (row.size() < static_cast<std::size_t>(cells)) row.resize(static_cast<std::size_t>(cells), kBlank);
}

std::string& cell(Row& row, int k) { return row[static_cast<std::size_t>(k)]; }

// The ration of the final basis.
struct Ration {
  std::vector<double> x;      // kg DM per feed column
  std::vector<int> position;  // basis position of each feed column, -1 outside the basis
  double dm = 0, asFed = 0, cost = 0;
};

Ration rationOf(const FinishedRun& run, bool solved) {
  const int f = run.intake.feedCount();
  Ration r;
  r.x.assign(static_cast<std::size_t>(f), 0.0);
  r.position.assign(static_cast<std::size_t>(f), -1);
  if (!solved) return r;
  const auto& res = run.result;
  for (std::size_t p = 0; p < res.basis.size(); ++p) {
    const int column = res.basis[p];
    if (column < 0 || column >= f) continue;
    r.position[static_cast<std::size_t>(column)] = static_cast<int>(p);
    const double x = res.basicValues[p];
    r.x[static_cast<std::size_t>(column)] = x;
    r.dm += x;
    r.cost += res.basicCosts[p] * x;
  }
  return r;
}

// kg as fed of an amount of DM: 0 without a "DM" nutrient or with a DM % of 0.
double asFed(const FeedInput& feed, bool hasDryMatter, double x) {
  if (!hasDryMatter) return 0.0;
  const double a = divideOrZero(100.0, feed.dryMatterPercent);
  return a != 0 ? a * x : 0.0;
}

double multiplierOf(const FinishedRun& run, const ReportRow& row) {
  const auto& m = run.result.multipliers;
  return row.lpRow >= 0 && static_cast<std::size_t>(row.lpRow) < m.size()
             ? m[static_cast<std::size_t>(row.lpRow)]
             : 0.0;
}

// The multiplier of the side that binds. A row with both a lower and an upper limit keeps its
// lower limit, its upper limit stands in an extra row; the problem's one row shows the price
// of whichever of the two binds (a limit that binds has a multiplier, one that does not none).
double bindingMultiplier(const FinishedRun& run, const ReportRow& row) {
  const double own = multiplierOf(run, row);
  const auto& rows = run.model.reportRows;
  if (own != 0.0 || row.upperRow < 0 || static_cast<std::size_t>(row.upperRow) >= rows.size())
    return own;
  return multiplierOf(run, rows[static_cast<std::size_t>(row.upperRow)]);
}

// The {value, shadow price} row of a report row; the requested value decides whether the row
// has a shadow price. `modelPerShown`: see shadowPrice.
ResultRow limitRow(const FinishedRun& run, const ReportRow& row, double value, double modelPerShown) {
  return {valueText(value),
          row.limits.any() ? shadowPriceText(bindingMultiplier(run, row), modelPerShown) : kBlank};
}

const ResultRow& blankPair() {
  static const ResultRow row{kBlank, kBlank};
  return row;
}

// Sum of coefficient x scale x amount over the feeds in the ration, each term rounded to 12.
double supply(const std::vector<double>& coefficients, double scale, const Ration& r) {
  double s = 0;
  const std::size_t n = std::min(coefficients.size(), r.x.size());
  for (std::size_t j = 0; j < n; ++j)
    if (r.x[j] != 0 && coefficients[j] != 0) s += roundDecimals(coefficients[j] * scale * r.x[j], 12);
  return s;
}

class Extraction {
 public:
  Extraction(ActiveProblem& p, const FinishedRun& run)
      : p_(p), run_(run), model_(run.model), solved_(run.result.optimum()),
        ration_(rationOf(run, solved_)),
        reduced_(solved_ ? feedReducedCosts(model_, run.result.multipliers)
                         : std::vector<double>()) {}

  ResultTables build() {
    // The solution cells hold a ration when the run before found one (its cost is kept).
    const bool held = p_.solveCost != 0;
    p_.lastRunNoRation = !solved_;
    p_.previousKept = !solved_ || !held;
    feeds();
    totals();
    nutrients();
    writeNutrientSolutionCells(p_, t_, run_.intake, solved_);
    ratios();
    writeRatioSolutionCells(p_, t_, run_.intake, solved_);
    writeFeedSolutionCells(p_, t_, run_.intake, solved_);
    groups();
    writeGroupSolutionCells(p_, t_, run_.intake, solved_);
    return std::move(t_);
  }

 private:
  double scale(const std::string& name) const { return run_.profile.model.scaling->divisor(name); }

  void feeds() {
    const auto& in = run_.intake.input;
    for (std::size_t j = 0; j < in.feeds.size(); ++j) {
      ResultRow row(4, kBlank);
      // A feed at level zero is no part of the ration, whether or not the final basis holds
      // it: like every feed left out it shows the price at which it would enter.
      if (solved_ && ration_.x[j] > 0) {
        const double x = ration_.x[j];
        const double a = asFed(in.feeds[j], in.hasDryMatter, x);
        ration_.asFed += a;
        row[0] = valueText(x);
        row[2] = valueText(a);
      } else if (solved_) {
        row[3] = maximumPrice(j);
      }
      t_.feedResults.push_back(std::move(row));
    }
  }

  // The price at which a feed left out would enter: its price less its reduced cost per kg
  // as fed, in the unit its price was typed in.
  std::string maximumPrice(std::size_t j) const {
    const auto& in = run_.intake.input;
    const auto& feed = in.feeds[j];
    const double d = j < reduced_.size() ? reduced_[j] : 0.0;
    return maximumPriceText(
        (feed.price - asFedReducedCost(d, in.hasDryMatter, feed.dryMatterPercent)) * in.kilogramsPerPriceUnit);
  }

  void totals() {
    // A run without a ration leaves the previous solution's figures as they were.
    if (solved_ && p_.activeSolutionTotal != 0) p_.optimalSolutionTotal = p_.activeSolutionTotal;
    p_.activeSolutionTotal = roundDecimals(ration_.dm, 3);
    p_.asFedTotal = roundDecimals(ration_.asFed, 3);
    // Each share comes from the feed's own amount, not from its rounded cell: a one-feed ration
    // is 100.00 % of itself, and the shares add up to 100.
    double sum = 0;
    for (std::size_t j = 0; j < t_.feedResults.size(); ++j) {
      ResultRow& row = t_.feedResults[j];
      if (rt::IsBlank(row[0])) continue;
      const double share = shareOfRation(j < ration_.x.size() ? ration_.x[j] : 0.0);
      sum += share;
      row[1] = numberText(roundDecimals(share, 2), 11, 2);
    }
    p_.solutionPercentTotal = roundDecimals(sum, 3);
    if (solved_ && p_.solveCost != 0) p_.optimalSolutionCost = p_.solveCost;
    p_.solutionCount += 1;
    p_.solveCost = roundDecimals(ration_.cost, 3);
    p_.parametersChanged = true;
  }

  // An amount of dry matter as a share (%) of the ration's dry matter.
  double shareOfRation(double amount) const { return ration_.dm > 0 ? divideOrZero(amount, ration_.dm) * 100 : 0.0; }

  void nutrients() {
    for (int i = 0; i < model_.nutrientReportRows; ++i) {
      const ReportRow& row = model_.reportRows[static_cast<std::size_t>(i)];
      if (!solved_) {
        t_.nutrientResults.push_back(blankPair());
        continue;
      }
      double value;
      const double dmShare = divideOrZero(ration_.dm, ration_.asFed);
      if (row.name == "DM") {
        value = dmShare != 0 ? dmShare * 100 : 0.0;
      } else if (row.name == "WATER" && run_.profile.waterFromDryMatter) {
        value = dmShare != 0 ? 100 - dmShare * 100 : 0.0;
      } else {
        value = supply(model_.nutrientMatrix[static_cast<std::size_t>(i)], scale(row.name), ration_);
      }
      t_.nutrientResults.push_back(limitRow(run_, row, value, divideOrZero(1.0, scale(row.name))));
    }
  }

  // One row per ratio row of the problem that has both names, then the extra at-most rows.
  void ratios() {
    const std::size_t count = model_.ratioNumeratorRow.size();
    if (count == 0 && run_.intake.ratioRows.empty()) return;
    std::vector<ResultRow> rows;
    for (std::size_t k = 0; k < count; ++k) rows.push_back(ratioRow(k));
    const std::size_t given = run_.intake.input.ratios.size();
    for (const auto& source : run_.intake.ratioRows)
      t_.ratioResults.push_back(source.input >= 0 ? rows[static_cast<std::size_t>(source.input)]
                                               : blankPair());
    for (std::size_t k = given; k < count; ++k) t_.ratioResults.push_back(rows[k]);
  }

  ResultRow ratioRow(std::size_t k) const {
    if (!solved_) return blankPair();
    const std::size_t pn = static_cast<std::size_t>(model_.ratioNumeratorRow[k]);
    const std::size_t pd = static_cast<std::size_t>(model_.ratioDenominatorRow[k]);
    const ReportRow& row =
        model_.reportRows[static_cast<std::size_t>(model_.nutrientReportRows) + k];
    const double n = supply(model_.nutrientMatrix[pn], scale(model_.reportRows[pn].name), ration_);
    const double d = supply(model_.nutrientMatrix[pd], scale(model_.reportRows[pd].name), ration_);
    double value = divideOrZero(n, d);
    if (value != 0) value = roundDecimals(value, 3);
    return limitRow(run_, row, value, d);
  }

  void groups() {
    std::size_t g = 0;
    for (const ReportRow& row : model_.reportRows) {
      if (row.section != ReportSection::Group) continue;
      if (!solved_) {
        t_.groupResults.push_back(blankPair());
        t_.groupShares.push_back(0.0);
      } else {
        const double amount = supply(model_.groupMatrix[g], 1.0, ration_);
        t_.groupResults.push_back(limitRow(run_, row, amount, 1.0));
        t_.groupShares.push_back(shareOfRation(amount));
      }
      ++g;
    }
  }

  ActiveProblem& p_;
  const FinishedRun& run_;
  const LeastCostModel& model_;
  bool solved_;
  Ration ration_;
  std::vector<double> reduced_;  // per feed column, with its own amount rows left out
  ResultTables t_;
};

// Where a table keeps a row's solution, the previous solution with its change and the change
// against the saved solution.
struct SolutionCells {
  int solution, previous, previousChange, saved, savedChange;
};

// Writes a row's new result cells (the first is the solution). From the second optimisation on
// the solution goes into the previous cell first, when it held a ration; the changes against
// the previous and the saved solution follow. A row without a result (no ration was found, or
// a ratio the run left out) keeps its previous and change cells as they were.
void writeSolution(const ActiveProblem& p, Row& row, const SolutionCells& c,
                   const std::vector<std::pair<int, std::string>>& cells, bool savedFlag,
                   bool hasResult) {
  widen(row, c.savedChange + 1);
  const bool again = p.solutionCount >= 2;
  if (again && hasResult && !p.previousKept) cell(row, c.previous) = cell(row, c.solution);
  for (const auto& [k, text] : cells) cell(row, k) = text;
  if (!hasResult) return;
  const double current = cellValue(cell(row, c.solution));
  if (again) cell(row, c.previousChange) = changeText(current, cellValue(cell(row, c.previous)));
  if (savedFlag) cell(row, c.savedChange) = changeText(current, cellValue(cell(row, c.saved)));
}

void blankUnnamed(std::vector<Row>& rows, const std::vector<int>& named, int first, int count) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (std::find(named.begin(), named.end(), static_cast<int>(r)) != named.end()) continue;
    widen(rows[r], first + count);
    for (int k = first; k < first + count; ++k) cell(rows[r], k) = kBlank;
  }
}

}  // namespace

PublishedTables& publishedTables() {
  static PublishedTables tables;
  return tables;
}

void publishResultTables(const ResultTables& t) {
  auto& g = publishedTables();
  g.feedResult = t.feedResults;
  g.nutrientResult = t.nutrientResults;
  g.ratioResult = t.ratioResults;
  g.groupResult = t.groupResults;
}

ResultTables buildSolution(ActiveProblem& problem, const FinishedRun& run) {
  return Extraction(problem, run).build();
}

void emptySolution(ActiveProblem& p) {
  namespace feedCell = problem::feedCell;
  namespace nutrientCell = problem::nutrientCell;
  namespace ratioCell = problem::ratioCell;
  namespace grp = problem::grp;
  auto& published = publishedTables();
  published = {};
  published.feedResult.assign(p.feedEntry.size(), ResultRow(4, kBlank));
  published.nutrientResult.assign(p.nutrientEntry.size(), blankPair());
  published.ratioResult.assign(p.ratioEntry.size(), blankPair());
  published.groupResult.assign(p.groupEntry.size(), blankPair());
  const auto blank = [](std::vector<Row>& rows, std::initializer_list<int> cells, bool& changed) {
    for (Row& row : rows) {
      for (int k : cells) {
        if (static_cast<std::size_t>(k) < row.size() && !rt::IsBlank(cell(row, k))) {
          cell(row, k) = kBlank;
          changed = true;
        }
      }
    }
  };
  blank(p.feedEntry, {feedCell::SOLUTION, feedCell::DM_PERCENT, feedCell::AS_FED, feedCell::MAX_PRICE}, p.feedChanged);
  blank(p.nutrientEntry, {nutrientCell::SOLUTION, nutrientCell::SHADOW}, p.nutrientChanged);
  blank(p.ratioEntry, {ratioCell::SOLUTION, ratioCell::SHADOW}, p.ratioChanged);
  blank(p.groupEntry, {grp::SOLUTION, grp::DMI_PERCENT, grp::SHADOW}, p.groupChanged);
  if (p.solutionCount > 0) {
    p.lastRunNoRation = true;
    p.previousKept = true;
    if (p.solveCost != 0 || p.activeSolutionTotal != 0) p.parametersChanged = true;
  }
  p.solveCost = 0;
  p.activeSolutionTotal = p.solutionPercentTotal = p.asFedTotal = 0;
  p.roughagePercent = p.concentratePercent = 0;
  p.optimumState.assign(1, 'H');
  p.solvedInputs = problem::solutionInputsKey(p);
}

void writeFeedSolutionCells(ActiveProblem& p, const ResultTables& t, const ProblemIntake& in, bool solved) {
  namespace feedCell = problem::feedCell;
  p.manualDifferenceTotal = 0;
  p.manualSolutionTotal = 0;
  const auto available = std::count_if(p.feedEntry.begin(), p.feedEntry.end(), [](const Row& r) {
    return r.size() > static_cast<std::size_t>(feedCell::AVAILABLE) && !rt::IsBlank(r[feedCell::AVAILABLE]);
  });
  p.manualSolutionExists = available >= 2;
  if (t.feedResults.empty()) return;
  for (std::size_t i = 0; i < p.feedEntry.size(); ++i) {
    Row& row = p.feedEntry[i];
    widen(row, feedCell::CELLS);
    const auto it = std::find(in.feedRow.begin(), in.feedRow.end(), static_cast<int>(i));
    if (it == in.feedRow.end() || static_cast<std::size_t>(it - in.feedRow.begin()) >= t.feedResults.size()) {
      for (int k : {feedCell::SOLUTION, feedCell::DM_PERCENT, feedCell::AS_FED, feedCell::MAX_PRICE}) cell(row, k) = kBlank;
      continue;
    }
    const ResultRow& result = t.feedResults[static_cast<std::size_t>(it - in.feedRow.begin())];
    writeSolution(p, row, {feedCell::SOLUTION, feedCell::PREVIOUS, feedCell::PREVIOUS_CHANGE, feedCell::SAVED, feedCell::SAVED_CHANGE},
                  {{feedCell::SOLUTION, result[0]}, {feedCell::DM_PERCENT, result[1]}, {feedCell::AS_FED, result[2]},
                   {feedCell::MAX_PRICE, result[3]}},
                  p.feedSavedSolutionExists, solved);
    if (p.solutionCount > 0 && p.manualSolutionExists) {
      const double fed = cellValue(cell(row, feedCell::AS_FED));
      const double av = cellValue(cell(row, feedCell::AVAILABLE));
      p.manualSolutionTotal += av;
      if (!solved) {
        // No ration: the difference stays as it was, like the other difference cells.
      } else if (fed == 0 && av == 0) {
        cell(row, feedCell::AVAILABLE_CHANGE) = kBlank;
      } else {
        cell(row, feedCell::AVAILABLE_CHANGE) = numberText(fed - av, 11, 3);
        p.manualDifferenceTotal += fed - av;
      }
    }
  }
  p.feedChanged = true;
}

void writeNutrientSolutionCells(ActiveProblem& p, const ResultTables& t, const ProblemIntake& in, bool solved) {
  namespace nutrientCell = problem::nutrientCell;
  if (t.nutrientResults.empty()) return;
  const SolutionCells c{nutrientCell::SOLUTION, nutrientCell::PREVIOUS, nutrientCell::PREVIOUS_CHANGE, nutrientCell::SAVED,
                        nutrientCell::SAVED_CHANGE};
  for (std::size_t k = 0; k < in.nutrientRow.size() && k < t.nutrientResults.size(); ++k)
    writeSolution(p, p.nutrientEntry[static_cast<std::size_t>(in.nutrientRow[k])], c,
                  {{nutrientCell::SOLUTION, t.nutrientResults[k][0]}, {nutrientCell::SHADOW, t.nutrientResults[k][1]}},
                  p.nutrientSavedSolutionExists, solved);
  blankUnnamed(p.nutrientEntry, in.nutrientRow, nutrientCell::SOLUTION, 2);
  p.nutrientChanged = true;
}

void writeRatioSolutionCells(ActiveProblem& p, const ResultTables& t, const ProblemIntake& in, bool solved) {
  namespace ratioCell = problem::ratioCell;
  if (t.ratioResults.empty()) return;
  const SolutionCells c{ratioCell::SOLUTION, ratioCell::PREVIOUS, ratioCell::PREVIOUS_CHANGE, ratioCell::SAVED,
                        ratioCell::SAVED_CHANGE};
  std::vector<int> named;
  for (std::size_t k = 0; k < in.ratioRows.size() && k < t.ratioResults.size(); ++k) {
    const RatioSource& source = in.ratioRows[k];
    named.push_back(source.problemRow);
    writeSolution(p, p.ratioEntry[static_cast<std::size_t>(source.problemRow)], c,
                  {{ratioCell::SOLUTION, t.ratioResults[k][0]}, {ratioCell::SHADOW, t.ratioResults[k][1]}},
                  p.ratioSavedSolutionExists, solved && source.input >= 0);
  }
  blankUnnamed(p.ratioEntry, named, ratioCell::SOLUTION, 2);
  p.ratioChanged = true;
}

void writeGroupSolutionCells(ActiveProblem& p, const ResultTables& t, const ProblemIntake& in, bool solved) {
  namespace grp = problem::grp;
  if (t.groupResults.empty()) return;
  for (std::size_t k = 0; k < in.groupRow.size() && k < t.groupResults.size(); ++k) {
    const int g = in.groupRow[k];
    const ResultRow& result = t.groupResults[k];
    double share = 0;
    if (k < t.groupShares.size()) {
      share = roundDecimals(t.groupShares[k], 2);
    } else if (const double amount = cellValue(result[0]); p.activeSolutionTotal > 0 && amount != 0) {
      share = roundDecimals(divideOrZero(amount, p.activeSolutionTotal) * 100, 2);
    }
    if (isRoughageGroup(p, g)) {
      p.roughagePercent = share;
    } else if (isConcentrateGroup(p, g)) {
      p.concentratePercent = share;
    }
    writeSolution(p, p.groupEntry[static_cast<std::size_t>(g)],
                  {grp::SOLUTION, grp::PREVIOUS, grp::PREVIOUS_CHANGE, grp::SAVED, grp::SAVED_CHANGE},
                  {{grp::SOLUTION, result[0]},
                   {grp::DMI_PERCENT, solved ? numberText(share, 11, 2) : kBlank},
                   {grp::SHADOW, result[1]}},
                  p.groupSavedSolutionExists, solved);
  }
  blankUnnamed(p.groupEntry, in.groupRow, grp::SOLUTION, 3);
  p.groupChanged = true;
}

}  // namespace vexa::optimizer
