#pragma once
// The linear program of a least-cost ration: one column per feed (kg DM per day), rows for
// the nutrient limits, the nutrient ratios, the feed amounts and the feed groups; and beside it
// the longer list of report rows (every nutrient, ratio and group, limited or not) that the
// solution tables and reports walk.
#include <string>
#include <vector>

#include "optimizer/lp_problem.h"
#include "optimizer/lp_tolerances.h"
#include "optimizer/optimizer_input.h"

namespace vexa::optimizer {

// What differs between the least-cost optimizer and its INRA twin when the model is built.
struct ModelProfile {
  const NutrientProfile* scaling = &NutrientProfile::standard();
  // Kind text of a nutrient or ratio row with a fixed value.
  std::string fixedWord = "Fixed";

  static ModelProfile standard() { return {&NutrientProfile::standard(), "Fixed"}; }
  static ModelProfile inra() { return {&NutrientProfile::inra(), "Fix"}; }
};

enum class ReportSection : unsigned char { Nutrient, Ratio, FeedAmount, Group };

struct ReportRow {
  std::string name;       // nutrient name, ratio name, feed key or trimmed group name
  std::string kindText;   // "Fixed" (or "Fix"), "Lower", "Upper" or "No"
  Limits limits;          // the row's one limit in the column of its kind; none for "No"
  ReportSection section = ReportSection::Nutrient;
  int lpRow = -1;         // its row of the linear program, -1 for a row without a limit
  int feed = -1;          // feed-amount rows: the feed column
  // A row with both a lower and an upper limit keeps the lower one; this is the report row of
  // the extra at-most row that holds its upper limit (-1 for every other row).
  int upperRow = -1;
};

struct LeastCostModel {
  int feedCount = 0;
  std::vector<std::string> feedKeys;
  // Report rows: every nutrient in the problem's order, then one extra "Upper" row per nutrient
  // with both limits; every ratio whose nutrients were found, then the extra "Upper" rows; the
  // feed-amount rows; every group, then the extra "Upper" rows.
  std::vector<ReportRow> reportRows;
  int nutrientReportRows = 0;  // the nutrient rows and their extra rows, at the front
  // Per ratio report row: the report rows of its numerator and its denominator nutrient.
  std::vector<int> ratioNumeratorRow;
  std::vector<int> ratioDenominatorRow;
  // The nutrient rows of the matrix (one per nutrient report row, feed columns only), before
  // any other row was added.
  std::vector<std::vector<double>> nutrientMatrix;
  // The groups after the double-bounded ones were split: names as given, membership rows.
  std::vector<std::string> groupNames;
  std::vector<std::vector<double>> groupMatrix;
  // The rows with a limit, in the order of the report rows.
  LpProblem lp;
  // Rows of the linear program that come from nutrient limits.
  int limitedNutrientRows = 0;
};

LeastCostModel buildLeastCostModel(const OptimizerInput& input,
                                   const ModelProfile& profile = ModelProfile::standard(),
                                   const LpTolerances& tolerances = {});

// The reduced cost of every feed column (in the units of its objective cost) under the final
// multipliers of a run: its cost less the duals of the rows times its column (the kernel's
// multipliers are minus the duals), the feed's own amount rows left out. A feed that is not in
// the ration sits at level zero on its own "at least 0" row; the final basis may hold it there
// as a basic column, or let that row's multiplier take up its reduced cost. Either way its own
// rows tell nothing of the price at which it would enter the ration, the other rows do.
// Magnitudes below the kernel's zero tolerance (scaled by the cost) are 0.0.
std::vector<double> feedReducedCosts(const LeastCostModel& model,
                                     const std::vector<double>& multipliers,
                                     const LpTolerances& tolerances = {});

}  // namespace vexa::optimizer
