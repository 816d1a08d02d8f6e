#pragma once
// The two grids of the manual formulation window without any widget: the feed grid (one row
// per feed of the active problem: name, amount typed in kg as fed, price, DM %, DM intake and
// one cell per nutrient other than "DM" and "DMI") and the result grid (totals, requirements,
// differences), their field lists and captions, and what goes back into the active problem.
// Every cell is text, as the grids show it.
#include <string>
#include <vector>

#include "platform/arrays/array_server.h"
#include "problem/active_problem.h"

namespace vexa::manual {

using Rows = std::vector<problem::Row>;

// Feed grid fields, in column order; the nutrient fields MATBMNAME1, MATBMNAME2 ... follow.
inline constexpr const char* kFeedName = "MATFNAMEYMAD";
inline constexpr const char* kFeedAmount = "MATFNAMEMIKT";
inline constexpr const char* kFeedPrice = "MATFNAMEFIYA";
inline constexpr const char* kFeedDm = "MATFNAMEKMO";
inline constexpr const char* kFeedDmi = "MATFNAMEKMT";
// Result grid fields.
inline constexpr const char* kResultLabel = "MATFNAMEUNS";
inline constexpr const char* kResultAmount = "MATFNAMETOT";
inline constexpr const char* kResultCost = "MATFNAMETFIA";
inline constexpr const char* kResultDm = "MATFNAMEKMO";
inline constexpr const char* kResultDmi = "MATFNAMETKMT";
inline constexpr const char* kNutrientFieldStem = "MATBMNAME";

// Cell positions (0-based) shared by both grids: the amount, price/cost, DM %, DM intake and
// the first nutrient.
inline constexpr int kAmountCell = 1;
inline constexpr int kPriceCell = 2;
inline constexpr int kDmCell = 3;
inline constexpr int kDmiCell = 4;
inline constexpr int kFirstNutrientCell = 5;

// The three rows of the result grid.
inline constexpr int kTotalsRow = 0;
inline constexpr int kRequirementRow = 1;
inline constexpr int kDifferenceRow = 2;

// The nutrients that get a column: those of nutrientNames other than "DM" and "DMI", in order.
// Each is the index into nutrientNames.
std::vector<int> nutrientColumns(const problem::ActiveProblem& p);

std::vector<ArrayField> feedFields(const problem::ActiveProblem& p);
std::vector<ArrayField> resultFields(const problem::ActiveProblem& p);

// Column captions (two lines separated by CR LF), one per field.
std::vector<std::string> feedCaptions(const problem::ActiveProblem& p);
std::vector<std::string> resultCaptions(const problem::ActiveProblem& p);

// The feed rows as the window opens: one per cell of the first row of the active matrix. Makes
// manualFeedAmounts as many blank amounts as there are feeds when it is empty.
Rows feedRows(problem::ActiveProblem& p);
// The three result rows as the window opens; the requirement row comes from nutrientEntry: the
// solution of "DM", for "DMI" its fixed value, else its lower limit, else its solution once
// the problem was solved, and every nutrient's lower limit.
Rows resultRows(const problem::ActiveProblem& p);

// The amounts of the rows that have a name, as the grid holds them (blank ones included).
std::vector<std::string> namedRowAmounts(const Rows& feed);
// The amounts go back into the problem: manualFeedAmounts and its changed flag.
void writeBackAmounts(problem::ActiveProblem& p, const Rows& feed);

// The caption of a grid column with its line breaks taken out, as the reports print it.
std::string captionText(const std::string& caption);

// The state of the window that decides what is written back and when Get Report calculates.
class ManualState {
 public:
  // An amount was typed, cut, pasted or deleted.
  void amountChanged() {
    changed_ = true;
    stale_ = true;
  }
  // A stock flag was toggled: the totals no longer match the grid.
  void stockToggled() { stale_ = true; }
  // Calculate ran to the end.
  void calculated() {
    calculated_ = true;
    stale_ = false;
  }
  // Get Report calculates first when nothing was calculated yet or something changed since.
  bool needsCalculate() const { return !calculated_ || stale_; }
  bool calculation() const { return calculated_; }
  bool changed() const { return changed_; }
  // writeChangedAmountsBack: the amounts go back only when one was changed; clears the changed flag.
  bool writeChangedAmountsBack(problem::ActiveProblem& p, const Rows& feed);

 private:
  bool calculated_ = false;
  bool changed_ = false;
  bool stale_ = false;
};

// Rows of an array server and back.
Rows fromArray(const std::vector<ArrayRow>& rows);
std::vector<ArrayRow> toArray(const Rows& rows);

}  // namespace vexa::manual
