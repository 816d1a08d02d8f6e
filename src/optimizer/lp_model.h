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

}  // namespace vexa::optimizer
