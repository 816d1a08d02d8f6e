#include "optimizer/solution_tables.h"
#include "optimizer/shadow_price.h"

#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "reports/report_text.h"

namespace vexa::optimizer {

namespace {

using problem::ActiveProblem;
using problem::Row;
using reports::text::R;

// A cell of the problem's result tables: fixed width, as the table's fields hold it.
std::string N(double x, int w, int d) { return rt::Str(x, w, d); }

const std::string kBlank(11, ' ');

std::string valueText(double value) { return N(MROUND(value, 3), 11, 3); }

// The number a solution cell holds, without its violation marks.
double cellValue(const std::string& cell) { return rt::Val(rt::StrTran(cell, "*")); }

// "Solution minus other", blank when both are 0.
std::string changeText(double current, double other) {
  if (current == 0 && other == 0) return kBlank;
  return N(MROUND(current - other, 3), 11, 3);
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
  const double a = RDIV(100.0, feed.dryMatterPercent);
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
    if (r.x[j] != 0 && coefficients[j] != 0) s += MROUND(coefficients[j] * scale * r.x[j], 12);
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
    const bool held = p_.G_COZMAL != 0;
    p_.lastRunNoRation = !solved_;
    p_.previousKept = !solved_ || !held;
    feeds();
    totals();
    nutrients();
    ADDRESULTS2(p_, t_, run_.intake, solved_);
    ratios();
    ADDRESULTS3(p_, t_, run_.intake, solved_);
    ADDRESULTS1(p_, t_, run_.intake, solved_);
    groups();
    ADDRESULTS4(p_, t_, run_.intake, solved_);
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
      t_.AYMSONUC.push_back(std::move(row));
    }
  }

  // The price at which a feed left out would enter: its price less its reduced cost per kg
  // as fed.
  std::string maximumPrice(std::size_t j) const {
    const auto& feed = run_.intake.input.feeds[j];
    const double d = j < reduced_.size() ? reduced_[j] : 0.0;
    return maximumPriceText(
        feed.price - asFedReducedCost(d, run_.intake.input.hasDryMatter, feed.dryMatterPercent));
  }

  void totals() {
    // A run without a ration leaves the previous solution's figures as they were.
    if (solved_ && p_.G_ACOZTOP != 0) p_.G_OCOZTOP = p_.G_ACOZTOP;
    p_.G_ACOZTOP = MROUND(ration_.dm, 3);
    p_.G_GVERTOP = MROUND(ration_.asFed, 3);
    // Each share comes from the feed's own amount, not from its rounded cell: a one-feed ration
    // is 100.00 % of itself, and the shares add up to 100.
    double sum = 0;
    for (std::size_t j = 0; j < t_.AYMSONUC.size(); ++j) {
      ResultRow& row = t_.AYMSONUC[j];
      if (rt::IsBlank(row[0])) continue;
      const double share = shareOfRation(j < ration_.x.size() ? ration_.x[j] : 0.0);
      sum += share;
      row[1] = N(MROUND(share, 2), 11, 2);
    }
    p_.G_YUZDETOP = MROUND(sum, 3);
    if (solved_ && p_.G_COZMAL != 0) p_.G_OCOZMAL = p_.G_COZMAL;
    p_.G_COZSAY += 1;
    p_.G_COZMAL = MROUND(ration_.cost, 3);
    p_.G_PRMDEG = true;
  }

  // An amount of dry matter as a share (%) of the ration's dry matter.
  double shareOfRation(double amount) const { return ration_.dm > 0 ? RDIV(amount, ration_.dm) * 100 : 0.0; }

  void nutrients() {
    for (int i = 0; i < model_.nutrientReportRows; ++i) {
      const ReportRow& row = model_.reportRows[static_cast<std::size_t>(i)];
      if (!solved_) {
        t_.ABMSONUC.push_back(blankPair());
        continue;
      }
      double value;
      const double dmShare = RDIV(ration_.dm, ration_.asFed);
      if (row.name == "DM") {
        value = dmShare != 0 ? dmShare * 100 : 0.0;
      } else if (row.name == "WATER" && run_.profile.waterFromDryMatter) {
        value = dmShare != 0 ? 100 - dmShare * 100 : 0.0;
      } else {
        value = supply(model_.nutrientMatrix[static_cast<std::size_t>(i)], scale(row.name), ration_);
      }
      t_.ABMSONUC.push_back(limitRow(run_, row, value, RDIV(1.0, scale(row.name))));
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
      t_.ABMOSONUC.push_back(source.input >= 0 ? rows[static_cast<std::size_t>(source.input)]
                                               : blankPair());
    for (std::size_t k = given; k < count; ++k) t_.ABMOSONUC.push_back(rows[k]);
  }

  ResultRow ratioRow(std::size_t k) const {
    if (!solved_) return blankPair();
    const std::size_t pn = static_cast<std::size_t>(model_.ratioNumeratorRow[k]);
    const std::size_t pd = static_cast<std::size_t>(model_.ratioDenominatorRow[k]);
    const ReportRow& row =
        model_.reportRows[static_cast<std::size_t>(model_.nutrientReportRows) + k];
    const double n = supply(model_.nutrientMatrix[pn], scale(model_.reportRows[pn].name), ration_);
    const double d = supply(model_.nutrientMatrix[pd], scale(model_.reportRows[pd].name), ration_);
    double value = RDIV(n, d);
    if (value != 0) value = MROUND(value, 3);
    return limitRow(run_, row, value, d);
  }

  void groups() {
    std::size_t g = 0;
    for (const ReportRow& row : model_.reportRows) {
      if (row.section != ReportSection::Group) continue;
      if (!solved_) {
        t_.AGRPSONUC.push_back(blankPair());
        t_.groupShares.push_back(0.0);
      } else {
        const double amount = supply(model_.groupMatrix[g], 1.0, ration_);
        t_.AGRPSONUC.push_back(limitRow(run_, row, amount, 1.0));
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
  const bool again = p.G_COZSAY >= 2;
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

void GETGLOBARRAYS(const ResultTables& t) {
  auto& g = publishedTables();
  g.G_YMSONUC = t.AYMSONUC;
  g.G_BMSONUC = t.ABMSONUC;
  g.G_BMOSONUC = t.ABMOSONUC;
  g.G_GRPSONUC = t.AGRPSONUC;
}

ResultTables AUTOSOLUTION(ActiveProblem& problem, const FinishedRun& run) {
  return Extraction(problem, run).build();
}

void emptySolution(ActiveProblem& p) {
  namespace feed2 = problem::feed2;
  namespace nutrient2 = problem::nutrient2;
  namespace ratio2 = problem::ratio2;
  namespace grp = problem::grp;
  auto& published = publishedTables();
  published = {};
  published.G_YMSONUC.assign(p.G_YMGIR.size(), ResultRow(4, kBlank));
  published.G_BMSONUC.assign(p.G_BMGIR.size(), blankPair());
  published.G_BMOSONUC.assign(p.G_BMOGIR.size(), blankPair());
  published.G_GRPSONUC.assign(p.G_GRPGIR.size(), blankPair());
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
  blank(p.G_YMGIR, {feed2::SOLUTION, feed2::DM_PERCENT, feed2::AS_FED, feed2::MAX_PRICE}, p.G_YMDEG);
  blank(p.G_BMGIR, {nutrient2::SOLUTION, nutrient2::SHADOW}, p.G_BMDEG);
  blank(p.G_BMOGIR, {ratio2::SOLUTION, ratio2::SHADOW}, p.G_BMODEG);
  blank(p.G_GRPGIR, {grp::SOLUTION, grp::DMI_PERCENT, grp::SHADOW}, p.G_GRPDEG);
  if (p.G_COZSAY > 0) {
    p.lastRunNoRation = true;
    p.previousKept = true;
    if (p.G_COZMAL != 0 || p.G_ACOZTOP != 0) p.G_PRMDEG = true;
  }
  p.G_COZMAL = 0;
  p.G_ACOZTOP = p.G_YUZDETOP = p.G_GVERTOP = 0;
  p.G_KABAYUZDE = p.G_KESIFYUZDE = 0;
  p.G_OPTDURUM.assign(1, 'H');
  p.solvedInputs = problem::solutionInputsKey(p);
}

void ADDRESULTS1(ActiveProblem& p, const ResultTables& t, const ProblemIntake& in, bool solved) {
  namespace feed2 = problem::feed2;
  p.G_MCFARKTOP = 0;
  p.G_MCOZTOP = 0;
  const auto available = std::count_if(p.G_YMGIR.begin(), p.G_YMGIR.end(), [](const Row& r) {
    return r.size() > static_cast<std::size_t>(feed2::AVAILABLE) && !rt::IsBlank(r[feed2::AVAILABLE]);
  });
  p.G_MCOZVAR = available >= 2;
  if (t.AYMSONUC.empty()) return;
  for (std::size_t i = 0; i < p.G_YMGIR.size(); ++i) {
    Row& row = p.G_YMGIR[i];
    widen(row, feed2::CELLS);
    const auto it = std::find(in.feedRow.begin(), in.feedRow.end(), static_cast<int>(i));
    if (it == in.feedRow.end() || static_cast<std::size_t>(it - in.feedRow.begin()) >= t.AYMSONUC.size()) {
      for (int k : {feed2::SOLUTION, feed2::DM_PERCENT, feed2::AS_FED, feed2::MAX_PRICE}) cell(row, k) = kBlank;
      continue;
    }
    const ResultRow& result = t.AYMSONUC[static_cast<std::size_t>(it - in.feedRow.begin())];
    writeSolution(p, row, {feed2::SOLUTION, feed2::PREVIOUS, feed2::PREVIOUS_CHANGE, feed2::SAVED, feed2::SAVED_CHANGE},
                  {{feed2::SOLUTION, result[0]}, {feed2::DM_PERCENT, result[1]}, {feed2::AS_FED, result[2]},
                   {feed2::MAX_PRICE, result[3]}},
                  p.G_YMKCOZVAR, solved);
    if (p.G_COZSAY > 0 && p.G_MCOZVAR) {
      const double fed = cellValue(cell(row, feed2::AS_FED));
      const double av = cellValue(cell(row, feed2::AVAILABLE));
      p.G_MCOZTOP += av;
      if (!solved) {
        // No ration: the difference stays as it was, like the other difference cells.
      } else if (fed == 0 && av == 0) {
        cell(row, feed2::AVAILABLE_CHANGE) = kBlank;
      } else {
        cell(row, feed2::AVAILABLE_CHANGE) = N(fed - av, 11, 3);
        p.G_MCFARKTOP += fed - av;
      }
    }
  }
  p.G_YMDEG = true;
}

void ADDRESULTS2(ActiveProblem& p, const ResultTables& t, const ProblemIntake& in, bool solved) {
  namespace nutrient2 = problem::nutrient2;
  if (t.ABMSONUC.empty()) return;
  const SolutionCells c{nutrient2::SOLUTION, nutrient2::PREVIOUS, nutrient2::PREVIOUS_CHANGE, nutrient2::SAVED,
                        nutrient2::SAVED_CHANGE};
  for (std::size_t k = 0; k < in.nutrientRow.size() && k < t.ABMSONUC.size(); ++k)
    writeSolution(p, p.G_BMGIR[static_cast<std::size_t>(in.nutrientRow[k])], c,
                  {{nutrient2::SOLUTION, t.ABMSONUC[k][0]}, {nutrient2::SHADOW, t.ABMSONUC[k][1]}},
                  p.G_BMKCOZVAR, solved);
  blankUnnamed(p.G_BMGIR, in.nutrientRow, nutrient2::SOLUTION, 2);
  p.G_BMDEG = true;
}

void ADDRESULTS3(ActiveProblem& p, const ResultTables& t, const ProblemIntake& in, bool solved) {
  namespace ratio2 = problem::ratio2;
  if (t.ABMOSONUC.empty()) return;
  const SolutionCells c{ratio2::SOLUTION, ratio2::PREVIOUS, ratio2::PREVIOUS_CHANGE, ratio2::SAVED,
                        ratio2::SAVED_CHANGE};
  std::vector<int> named;
  for (std::size_t k = 0; k < in.ratioRows.size() && k < t.ABMOSONUC.size(); ++k) {
    const RatioSource& source = in.ratioRows[k];
    named.push_back(source.problemRow);
    writeSolution(p, p.G_BMOGIR[static_cast<std::size_t>(source.problemRow)], c,
                  {{ratio2::SOLUTION, t.ABMOSONUC[k][0]}, {ratio2::SHADOW, t.ABMOSONUC[k][1]}},
                  p.G_BMOKCOZVAR, solved && source.input >= 0);
  }
  blankUnnamed(p.G_BMOGIR, named, ratio2::SOLUTION, 2);
  p.G_BMODEG = true;
}

void ADDRESULTS4(ActiveProblem& p, const ResultTables& t, const ProblemIntake& in, bool solved) {
  namespace grp = problem::grp;
  if (t.AGRPSONUC.empty()) return;
  for (std::size_t k = 0; k < in.groupRow.size() && k < t.AGRPSONUC.size(); ++k) {
    const int g = in.groupRow[k];
    const ResultRow& result = t.AGRPSONUC[k];
    double share = 0;
    if (k < t.groupShares.size()) {
      share = MROUND(t.groupShares[k], 2);
    } else if (const double amount = cellValue(result[0]); p.G_ACOZTOP > 0 && amount != 0) {
      share = MROUND(RDIV(amount, p.G_ACOZTOP) * 100, 2);
    }
    if (ISKABYEM(p, g)) {
      p.G_KABAYUZDE = share;
    } else if (ISKESYEM(p, g)) {
      p.G_KESIFYUZDE = share;
    }
    writeSolution(p, p.G_GRPGIR[static_cast<std::size_t>(g)],
                  {grp::SOLUTION, grp::PREVIOUS, grp::PREVIOUS_CHANGE, grp::SAVED, grp::SAVED_CHANGE},
                  {{grp::SOLUTION, result[0]},
                   {grp::DMI_PERCENT, solved ? N(share, 11, 2) : kBlank},
                   {grp::SHADOW, result[1]}},
                  p.G_GRPKCOZVAR, solved);
  }
  blankUnnamed(p.G_GRPGIR, in.groupRow, grp::SOLUTION, 3);
  p.G_GRPDEG = true;
}

}  // namespace vexa::optimizer
