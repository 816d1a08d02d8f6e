// The four-pane window's refresh after a Solution, for 200 feeds, 60 nutrients, 20 ratios and
// 10 groups: the header, the solution cells of the nutrient, group and ratio panes from the
// published result tables, and the feed pane's rows rebuilt and sorted by the solution.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "entry/composite_frame.h"
#include "entry/feed_panes.h"
#include "entry/nutrient_pane_rules.h"
#include "entry/solution_columns.h"
#include "platform/rt/numbers.h"
#include "problem/active_problem.h"

namespace {

using namespace vexa;

constexpr int kFeeds = 200;
constexpr int kNutrients = 60;
constexpr int kRatios = 20;
constexpr int kGroups = 10;

// Every cell value goes through rt::Str with 11 and 3, the same width as the eleven-space blanks
// of blankRow.
std::string num(double v) { return rt::Str(v, 11, 3); }

// A row of the given number of cells, each eleven spaces.
problem::Row blankRow(int cells) { return problem::Row(static_cast<std::size_t>(cells), std::string(11, ' ')); }

problem::ActiveProblem bigProblem() {
  problem::ActiveProblem p;
  p.nutrientSystem = 1;
  p.solutionCount = 2;
  p.solveCost = 11.25;
  p.optimalSolutionCost = 12.5;
  p.roughagePercent = 45.5;
  p.concentratePercent = 54.5;
  // Every feed is in stock by both lists and has a name, a price and a solution amount; the cost
  // and percentage totals above give the header something to show.
  for (int j = 0; j < kFeeds; ++j) {
    problem::Row r = blankRow(problem::feedCell::CELLS);
    r[0] = "FEED " + std::to_string(j + 1);
    r[problem::feedCell::PRICE] = num(0.1 + j * 0.01);
    // (j * 37) % 101 * 0.1 spreads the solution amounts from 0 to 10.0 out of feed order, so
    // sorting by solution has real work to do. For example, j = 3 gives 111 % 101 = 10, which
    // becomes 1.0.
    r[problem::feedCell::SOLUTION] = num((j * 37) % 101 * 0.1);
    p.feedNames.push_back(r[0]);
    p.feedEntry.push_back(std::move(r));
    p.feedInStock.push_back(true);
    p.feedInStockByGridRow.push_back(true);
  }
  return p;
}

entry::ResultTable resultTable(int rows) {
  entry::ResultTable t;
  // Each result row has two cells: i * 1.5 and i * 0.01, so row 2 holds 3.000 and 0.020.
  for (int i = 0; i < rows; ++i) t.push_back({num(i * 1.5), num(i * 0.01)});
  return t;
}

// Rows named N1, N2 and so on. With pair set, the second cell holds the next name, as a ratio row
// has two nutrients.
std::vector<problem::Row> namedRows(int count, int cells, bool pair) {
  std::vector<problem::Row> rows;
  for (int i = 0; i < count; ++i) {
    problem::Row r = blankRow(cells);
    r[0] = "N" + std::to_string(i + 1);
    if (pair) r[1] = "N" + std::to_string(i + 2);
    rows.push_back(std::move(r));
  }
  return rows;
}

void BM_FourPaneRefresh(benchmark::State& state) {
  problem::ActiveProblem p = bigProblem();
  const entry::ResultTable nutrients = resultTable(kNutrients);
  const entry::ResultTable ratios = resultTable(kRatios);
  const entry::ResultTable groups = resultTable(kGroups);
  // The pane rows are made again inside the loop because each fill call writes into them, and
  // reused rows would already hold solutions.
  for (auto _ : state) {
    const entry::FeedHeader h = entry::compositeHeader(entry::CompositeMember::FourPane, p);
    // Seven cells per pane row, for the nutrient, group and ratio panes alike.
    std::vector<problem::Row> n = namedRows(kNutrients, 7, false);
    entry::fillCompactSolution(n, nutrients);
    std::vector<problem::Row> g = namedRows(kGroups, 7, false);
    entry::GroupFill fill;
    fill.columns = entry::SolutionColumns::SolutionOnly;
    fill.blankUnnamed = true;
    entry::fillGroupSolution(g, groups, entry::groupSolutionState(p), fill);
    std::vector<problem::Row> r = namedRows(kRatios, 7, true);
    entry::fillRatioSolution(r, ratios, entry::ratioSolutionState(p),
                             entry::SolutionColumns::SolutionOnly);
    std::vector<bool> stock;
    // stock starts empty and is handed to the sort by reference next to the rows it orders.
    std::vector<problem::Row> feeds = entry::sortCompactRows(entry::compactFeedRows(p), p, stock);
    // Both the header and the sorted feed rows are kept alive so the whole refresh is measured.
    benchmark::DoNotOptimize(h.cost.data());
    benchmark::DoNotOptimize(feeds.data());
  }
}
BENCHMARK(BM_FourPaneRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
