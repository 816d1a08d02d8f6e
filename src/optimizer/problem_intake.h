#pragma once
// The intake of a least-cost run: the active problem's text tables turned into the numbers of
// the linear program (OptimizerInput), and the checks that decide whether a run can start.
//
// The intake takes the named rows only and remembers, for every feed column, nutrient, ratio
// and group of the run, the row of the active problem it came from, so that the solution is
// written back into the same rows. A ratio is matched to its nutrients the way the program
// matches names everywhere (trimmed, Turkish upper case); one that names a nutrient the problem
// lacks takes no part in the run and is reported.
#include <optional>
#include <string>
#include <vector>

#include "optimizer/lp_model.h"
#include "optimizer/optimizer_input.h"

namespace vexa::problem {
struct ActiveProblem;
}

namespace vexa::optimizer {

// A nutrient-ratio row of the problem that has both names.
struct RatioSource {
  int problemRow = -1;      // its row of ratioEntry
  int input = -1;           // its ratio in OptimizerInput::ratios; -1 when a name is unknown
  std::string numerator;    // the names as typed, trimmed
  std::string denominator;
};

struct ProblemIntake {
  OptimizerInput input;
  // Per feed column: its row of feedEntry, its price per kg as fed (nothing when the cell is
  // blank) and its in-stock flag.
  std::vector<int> feedRow;
  std::vector<std::optional<double>> price;
  std::vector<bool> inStock;
  // Per nutrient of `input`: its row of nutrientEntry (and of activeMatrix).
  std::vector<int> nutrientRow;
  // Every ratio row that has both names, in the problem's order.
  std::vector<RatioSource> ratioRows;
  // Per group of `input`: its row of groupEntry. Empty when the problem has no group matrix.
  std::vector<int> groupRow;

  int feedCount() const { return static_cast<int>(input.feeds.size()); }
  // Removes feed column n from every list and matrix row of the run.
  void removeFeed(int n);
  // The ratios that name a nutrient the problem lacks.
  std::vector<RatioSource> unknownRatios() const;
};

// A cell as a number: nothing for a blank cell, else the number its text begins with.
std::optional<double> cellNumber(const std::string& cell);

// A cell the run can read as a number: blank (no value), or a number written out whole: an
// optional sign, digits and at most one point. Anything else ("abc", "1,5", "12 kg") would be
// read as the number it begins with, or as 0.
bool readableNumberCell(const std::string& cell);
// The cells the run reads as numbers that hold something else, one text each naming the row
// and the cell: the price, fixed amount and limits of every named feed in stock, and the fixed
// value and limits of every named nutrient, ratio and group row.
std::vector<std::string> unreadableNumberCells(const problem::ActiveProblem& problem);
// Refuses the run (error tone and box naming every such cell) when there is one; false then.
bool checkNumberCells(const problem::ActiveProblem& problem);

// buildProblemIntake and the matrix conversion: the named feed, nutrient, ratio and group rows
// with their limits and the matrix cells in model units. Feed limits become kg DM (in entry
// mode as fed through the feed's "DM" cell; taken as typed when the cell or the nutrient is
// missing); a feed with neither a fixed amount nor a lower limit gets the lower limit 0.0;
// "DMI" gets its default limits; the scaled nutrients of `scaling` are divided.
ProblemIntake buildProblemIntake(const problem::ActiveProblem& problem, const NutrientProfile& scaling);

// Drops the feeds out of stock; false (after the error tone and kStockMessage) when fewer than
// two are left.
bool refuseOutOfStock(ProblemIntake& intake);
// Drops the feeds without a price (0 is a price); false (after the tone and `message`) when
// fewer than two are left. The prices of the remaining feeds are set.
bool unpricedFeed(ProblemIntake& intake, const std::string& message);
// Finds the "DM" nutrient and sets each feed's DM % and cost per kg DM; without "DM" the tone
// and `message`, and the costs are the prices per kg as fed.
bool refuseWithoutDryMatter(ProblemIntake& intake, const std::string& message);
// The nutrients with a fixed value or a lower limit above 0 that no feed of the run holds (each
// feed's value 0 or blank), in the problem's order: no ration can meet them.
std::vector<std::string> nutrientsNoFeedHas(const OptimizerInput& input);
// False (after the tone and a message naming them) when there are such nutrients, so that a
// run that cannot be solved says why instead of ending without a solution.
bool refuseNutrientsNoFeedHas(const ProblemIntake& intake);
// Warns of every ratio that names a nutrient the problem lacks (the run goes on without it).
void reportUnknownRatios(const ProblemIntake& intake);
// The rows without a limit are not in the program; false (after the tone and `message`, the
// standard wording when none is given) when no nutrient row has a limit.
bool refuseWithoutNutrientLimits(const LeastCostModel& model, const std::string& message = {});

// Whether group row g (0-based) is the roughage ("Roughage Act.") or the concentrate
// ("Concentrate Act.") activity group of the problem.
bool isRoughageGroup(const problem::ActiveProblem& problem, int g);
bool isConcentrateGroup(const problem::ActiveProblem& problem, int g);

}  // namespace vexa::optimizer
