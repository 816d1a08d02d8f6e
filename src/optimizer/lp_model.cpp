#include "optimizer/lp_model.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace vexa::optimizer {

namespace {

// One row of the matrix being built with its limits; a finished row has at most one limit.
struct WorkRow {
  std::vector<double> coefficients;
  Limits limits;
};

std::string trimBlanks(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

// A fixed value makes the row an equality: its lower and upper limits are dropped.
void dropBoundsOfFixed(Limits& l) {
  if (l.fixed) {
    l.lower.reset();
    l.upper.reset();
  }
}

std::string kindText(LimitKind k, const std::string& fixedWord) {
  switch (k) {
    case LimitKind::Fixed: return fixedWord;
    case LimitKind::Lower: return "Lower";
    case LimitKind::Upper: return "Upper";
    case LimitKind::None: break;
  }
  return "No";
}

// A row of exactly n cells: missing cells are 0.0; cells beyond the feed columns belong to no
// feed and are left out (kept, they would shift every column added after them).
std::vector<double> fitted(const std::vector<double>& v, int n) {
  std::vector<double> out(v.begin(), v.begin() + std::min<std::size_t>(v.size(), n));
  out.resize(n, 0.0);
  return out;
}

// Limits holding only the upper limit of `l`: the extra <= row of a double-bounded row.
Limits upperOnly(const Limits& l) { return Limits{std::nullopt, std::nullopt, l.upper}; }

// Splits every entry that has both a lower and an upper limit: the entry keeps its lower
// limit, and a copy with only the upper limit is appended (appended entries are not split
// again, having no lower limit). `append` adds the extra entry's own data.
template <class Append>
void splitDoubleBounded(std::vector<Limits>& limits, Append append) {
  for (std::size_t k = 0; k < limits.size(); ++k) {
    if (limits[k].lower && limits[k].upper) {
      const Limits extra = upperOnly(limits[k]);
      limits[k].upper.reset();
      append(k);
      limits.push_back(extra);
    }
  }
}

RowSense senseOf(LimitKind k) {
  if (k == LimitKind::Fixed) return RowSense::Equal;
  if (k == LimitKind::Lower) return RowSense::AtLeast;
  return RowSense::AtMost;
}

}  // namespace

LeastCostModel buildLeastCostModel(const OptimizerInput& input, const ModelProfile& profile,
                                   const LpTolerances& tolerances) {
  LeastCostModel model;
  const int f = static_cast<int>(input.feeds.size());
  model.feedCount = f;
  for (const auto& feed : input.feeds) model.feedKeys.push_back(feed.key);

  std::vector<WorkRow> rows;
  auto& report = model.reportRows;

  // Nutrient rows, then one extra <= row for every nutrient with both limits.
  std::vector<Limits> nutrientLimits;
  std::vector<std::string> nutrientNames;
  for (const auto& n : input.nutrients) {
    rows.push_back({fitted(n.contents, f), {}});
    nutrientNames.push_back(n.name);
    nutrientLimits.push_back(n.limits);
    dropBoundsOfFixed(nutrientLimits.back());
  }
  std::vector<std::pair<std::size_t, std::size_t>> nutrientBands;  // {row, its extra row}
  splitDoubleBounded(nutrientLimits, [&](std::size_t i) {
    nutrientBands.emplace_back(i, rows.size());
    rows.push_back({rows[i].coefficients, {}});
    nutrientNames.push_back(nutrientNames[i]);
  });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].limits = nutrientLimits[i];
    report.push_back({nutrientNames[i], kindText(kindOf(nutrientLimits[i]), profile.fixedWord),
                      nutrientLimits[i], ReportSection::Nutrient});
  }
  for (const auto& [row, extra] : nutrientBands) report[row].upperRow = static_cast<int>(extra);
  model.nutrientReportRows = static_cast<int>(rows.size());
  for (const auto& r : rows) model.nutrientMatrix.push_back(r.coefficients);

  // Ratio rows: numerator - ratio x denominator, compared with 0.0.
  if (!input.ratios.empty()) {
    std::vector<RatioInput> ratios = input.ratios;
    std::vector<Limits> ratioLimits;
    for (auto& r : ratios) {
      dropBoundsOfFixed(r.limits);
      ratioLimits.push_back(r.limits);
    }
    std::vector<std::pair<std::size_t, std::size_t>> bands;  // {ratio, its extra ratio}
    splitDoubleBounded(ratioLimits, [&](std::size_t k) {
      bands.emplace_back(k, ratios.size());
      ratios.push_back(ratios[k]);
    });
    std::vector<int> reportRowOf(ratios.size(), -1);
    // Only nutrient rows can be looked up: a name that matches an earlier ratio or an extra
    // row elsewhere would take a row of another kind.
    auto findNutrient = [&](const std::string& name) {
      for (int i = 0; i < model.nutrientReportRows; ++i)
        if (report[i].name == name) return i;
      return -1;
    };
    for (std::size_t k = 0; k < ratios.size(); ++k) {
      const std::string num = trimBlanks(ratios[k].numerator);
      const std::string den = trimBlanks(ratios[k].denominator);
      const int pn = findNutrient(num);
      const int pd = findNutrient(den);
      if (pn < 0 || pd < 0) continue;
      model.ratioNumeratorRow.push_back(pn);
      model.ratioDenominatorRow.push_back(pd);
      reportRowOf[k] = static_cast<int>(report.size());
      const LimitKind kind = kindOf(ratioLimits[k]);
      const double r = requestedValue(ratioLimits[k]).value_or(0.0);
      report.push_back({ratioRowName(num, den), kindText(kind, profile.fixedWord),
                        limitsOfKind(kind, r), ReportSection::Ratio});
      if (kind == LimitKind::None) continue;
      // The ratio is formed on the nutrients' own units: scaled rows are multiplied back.
      const double sn = profile.scaling->divisor(num);
      const double sd = profile.scaling->divisor(den);
      std::vector<double> coef(f, 0.0);
      for (int j = 0; j < f; ++j) {
        const double v = rows[pn].coefficients[j] * sn - rows[pd].coefficients[j] * sd * r;
        coef[j] = std::fabs(v) < tolerances.ratioCoefficientZero ? 0.0 : v;
      }
      rows.push_back({std::move(coef), limitsOfKind(kind, 0.0)});
    }
    for (const auto& [k, extra] : bands)
      if (reportRowOf[k] >= 0) report[static_cast<std::size_t>(reportRowOf[k])].upperRow = reportRowOf[extra];
  }

  // Feed-amount rows: all fixed amounts, then all lower limits, then all upper limits.
  std::vector<Limits> feedLimits;
  for (const auto& feed : input.feeds) {
    feedLimits.push_back(feed.limits);
    dropBoundsOfFixed(feedLimits.back());
  }
  for (LimitKind kind : {LimitKind::Fixed, LimitKind::Lower, LimitKind::Upper}) {
    for (int j = 0; j < f; ++j) {
      const Limits& l = feedLimits[j];
      const std::optional<double> v = kind == LimitKind::Fixed   ? l.fixed
                                      : kind == LimitKind::Lower ? l.lower
                                                                 : l.upper;
      if (!v) continue;
      ReportRow rr{model.feedKeys[j], kindText(kind, "Fix"), limitsOfKind(kind, *v),
                   ReportSection::FeedAmount};
      rr.feed = j;
      report.push_back(std::move(rr));
      std::vector<double> coef(f, 0.0);
      coef[j] = 1.0;
      rows.push_back({std::move(coef), limitsOfKind(kind, *v)});
    }
  }

  // Group rows: the membership row of each limited group, then the extra <= rows.
  std::vector<std::pair<int, int>> upperOfGroup;
  if (!input.groups.empty()) {
    std::vector<Limits> groupLimits;
    for (const auto& g : input.groups) {
      model.groupNames.push_back(g.name);
      model.groupMatrix.push_back(g.membership);
      groupLimits.push_back(g.limits);
      dropBoundsOfFixed(groupLimits.back());
    }
    std::vector<std::pair<std::size_t, std::size_t>> bands;  // {group, its extra group}
    splitDoubleBounded(groupLimits, [&](std::size_t g) {
      bands.emplace_back(g, model.groupMatrix.size());
      model.groupMatrix.push_back(model.groupMatrix[g]);
      model.groupNames.push_back(model.groupNames[g]);
    });
    const int firstGroupRow = static_cast<int>(report.size());
    for (const auto& [g, extra] : bands)
      upperOfGroup.emplace_back(firstGroupRow + static_cast<int>(g), firstGroupRow + static_cast<int>(extra));
    for (std::size_t g = 0; g < groupLimits.size(); ++g) {
      const LimitKind kind = kindOf(groupLimits[g]);
      report.push_back({trimBlanks(model.groupNames[g]), kindText(kind, "Fix"), groupLimits[g],
                        ReportSection::Group});
      if (kind == LimitKind::None) continue;
      rows.push_back({fitted(model.groupMatrix[g], f), groupLimits[g]});
    }
  }

  for (const auto& [row, extra] : upperOfGroup) report[static_cast<std::size_t>(row)].upperRow = extra;

  // Rows without a limit (nutrients that are only reported) take no part in the program.
  model.lp.columns = f;
  for (const auto& feed : input.feeds) model.lp.cost.push_back(feed.cost);
  int lpRow = 0;
  for (auto& rr : report) {
    if (!rr.limits.any()) continue;
    rr.lpRow = lpRow++;
    if (rr.section == ReportSection::Nutrient) ++model.limitedNutrientRows;
  }
  for (auto& r : rows) {
    const LimitKind kind = kindOf(r.limits);
    if (kind == LimitKind::None) continue;
    model.lp.rows.push_back({senseOf(kind), *requestedValue(r.limits), std::move(r.coefficients)});
  }
  return model;
}

std::vector<double> feedReducedCosts(const LeastCostModel& model,
                                     const std::vector<double>& multipliers,
                                     const LpTolerances& tolerances) {
  const auto f = static_cast<std::size_t>(model.lp.columns);
  // The rows of the program that belong to each feed's own amount limits.
  std::vector<char> own(model.lp.rows.size() * f, 0);
  for (const ReportRow& rr : model.reportRows)
    if (rr.section == ReportSection::FeedAmount && rr.lpRow >= 0 && rr.feed >= 0 &&
        static_cast<std::size_t>(rr.lpRow) < model.lp.rows.size())
      own[static_cast<std::size_t>(rr.lpRow) * f + static_cast<std::size_t>(rr.feed)] = 1;
  std::vector<double> reduced(f, 0.0);
  for (std::size_t j = 0; j < f; ++j) {
    const double cost = j < model.lp.cost.size() ? model.lp.cost[j] : 0.0;
    double d = cost;
    for (std::size_t i = 0; i < model.lp.rows.size() && i < multipliers.size(); ++i) {
      const auto& a = model.lp.rows[i].coefficients;
      if (own[i * f + j] || j >= a.size()) continue;
      d += multipliers[i] * a[j];
    }
    reduced[j] = std::fabs(d) < tolerances.zero * std::max(1.0, std::fabs(cost)) ? 0.0 : d;
  }
  return reduced;
}

}  // namespace vexa::optimizer
