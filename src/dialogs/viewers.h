#pragma once
// The rows of the read-only viewers, taken from the active problem when a viewer opens:
//   FeedsInRationDialog  each solution feed's share in one nutrient's solution value;
//   FeedNutrientViewerDialog    one feed's nutrient contents in dry matter and as fed;
//   AnimalDescriptionViewer         the animal-description lines;
//   AdjustmentDataViewer            label and value pairs of the requirement adjustments.
#include <string>
#include <utility>
#include <vector>

#include "problem/active_problem.h"

namespace vexa::dialogs {

// A position as the viewers show it: digits right-aligned in 2 characters (wider when the
// number needs more).
std::string viewerPosition(int position);

struct ContributionRow {
  std::string position;     // the feed's position in the feed table
  std::string feedName;  // the feed row's name cell
  std::string feedSolution;  // its solution cell
  std::string contributionPercent;  // the contribution in percent, 8 wide, 3 decimals
};
struct Contribution {
  std::vector<ContributionRow> rows;
  std::vector<std::string> footer;  // under position, feedName, feedSolution, contributionPercent; empty: no rows built
};
// `nutrient`: the nutrient's name; `solution`: its solution cell as the nutrient grid shows it
// ("*" marks are ignored). An empty solution gives no rows.
Contribution contributionOf(const problem::ActiveProblem& p, const std::string& nutrient,
                            const std::string& solution);

struct ContentRow {
  std::string position;
  std::string nutrientName;
  std::string nutrientUnit;   // the unit with "Day" read as "Kg"
  std::string dryMatterValue;  // the matrix cell ("0.0000" when empty)
  std::string asFedValue;  // the as-fed value
};
// `feedKey`: the trimmed feed name, or the INRA code. "DMI" is never listed.
std::vector<ContentRow> feedContentOf(const problem::ActiveProblem& p, const std::string& feedKey);

// Numbered rows {position, text} of the animal description.
std::vector<std::pair<std::string, std::string>> descriptionRows(const problem::ActiveProblem& p);

struct AdjustmentRow {
  std::string position;
  std::string nutrientName;
  std::string value;
};
std::vector<AdjustmentRow> adjustmentRows(const std::vector<std::pair<std::string, std::string>>& pairs);

}  // namespace vexa::dialogs
