#pragma once
// The two-phase revised simplex of the least-cost and INRA optimizers. The basis inverse is an
// explicit dense matrix updated by an eta matrix after every pivot. Phase 1 minimises the sum
// of the artificial columns, phase 2 the cost of the ration. Multipliers, reduced costs, pivot
// column entries, ratios and basic values are rounded to a fixed number of decimals and set
// to 0.0 below the zero tolerance every pass, so that equal values compare equal.
//
// Pivot rules: the candidate with the most negative reduced cost enters (the lowest column
// index among equal ones); the eligible position with the smallest ratio leaves (among equal
// ratios the one whose basic column has the lowest index). Added for safety (see
// lp_tolerances.h for the numbers):
// - rows are normalised (no negative right-hand side) and scaled before the start;
// - the eta column and the changes of the inverse are not rounded to a fixed number of
//   decimals (only cleaned below the zero tolerance), which would wear the inverse down;
// - pivot-column entries far below the column's largest entry take no part in the ratio
//   test; a basic value below 0.0 counts as 0.0 there; a step whose ratio was taken as 0.0
//   is 0.0;
// - a long run of degenerate pivots, or one that comes back to a basis, switches the entering
//   rule to Bland's until a pivot moves the solution; a basis that comes back otherwise (the
//   reduced costs are noise) rebuilds the inverse once and then ends the phase;
// - an artificial column left basic at 0.0 after phase 1 leaves before it could rise above
//   0.0; artificial values within the residual a row may have count as 0.0 when phase 1 ends;
// - before a phase ends, the basic values must still solve the rows; when they drifted, the
//   inverse is rebuilt from the basis columns;
// - an iteration cap ends a runaway run.
//
// The kernel shows nothing: it reports its outcome as data. Progress and Stop come through
// the pass observer.
#include <functional>
#include <string>
#include <vector>

#include "optimizer/lp_problem.h"
#include "optimizer/lp_tolerances.h"

namespace vexa::optimizer {

enum class LpStatus {
  Optimal,       // an optimum was found
  Infeasible,    // phase 1 ended with an artificial column above 0.0
  Unbounded,     // no position limits the entering column
  Stopped,       // the pass observer asked to stop
  IterationCap,  // the pass limit was reached without an end
  Unstable,      // the final basis did not hold its rows even after it was rebuilt
};

// Text for a status, for logs and tests ("optimal", "infeasible", ...).
const char* statusName(LpStatus status);

// Box texts for the outcomes that the optimizer reports to the user (caption "Message...").
inline constexpr const char* kUnboundedText = "Unbounded solution...";
inline constexpr const char* kIterationCapText =
    "The iteration limit was reached before an optimum was found...";
inline constexpr const char* kUnstableText =
    "The solution could not be computed accurately for this problem...";

// One pivot, kept when LpOptions::recordPivots is set.
struct PivotRecord {
  long pass = 0;
  int phase = 1;
  int entering = -1;        // column
  int leavingPosition = -1;
  int leavingColumn = -1;
  double ratio = 0.0;       // step length
  bool bland = false;       // chosen by Bland's rule
};

struct LpResult {
  LpStatus status = LpStatus::Stopped;
  int phase = 1;                 // the phase in which the run ended
  // The final basis, one entry per row position: its column, its value and its cost in the
  // phase the run ended in (the phase-2 cost after the switch).
  std::vector<int> basis;
  std::vector<double> basicValues;
  std::vector<double> basicCosts;
  // The simplex multiplier of each row of the program, as the reports print it (the shadow
  // price): minus the basic costs times the basis inverse, of the final pricing, for the row
  // as it was given (the normalisation and scaling of the start are turned back).
  std::vector<double> multipliers;
  // The columns that were candidates in the final pricing (neither basic nor artificial), in
  // ascending order, and their reduced costs in the same order.
  std::vector<int> candidates;
  std::vector<double> candidateReducedCosts;
  // The value of every column (0.0 for a column outside the basis).
  std::vector<double> columnValues;
  double objective = 0.0;        // phase-2 cost of the final basis
  long passes = 0;               // passes started (the one that stopped included)
  long pivots = 0;
  long degeneratePivots = 0;
  long blandPivots = 0;
  long reinversions = 0;         // times the basis inverse was rebuilt from the basis columns
  long stalls = 0;               // bases that came back after the inverse was rebuilt
  long phaseSwitchPass = 0;      // the pass that switched to phase 2 (0: never)
  std::vector<PivotRecord> pivotLog;

  bool optimum() const { return status == LpStatus::Optimal; }
};

// Called at the start of every pass with the pass number (1, 2, ...); returning false stops
// the run with LpStatus::Stopped.
using PassObserver = std::function<bool(long pass)>;

LpResult solveLp(const StandardForm& lp, const LpOptions& options = {},
                 const PassObserver& observer = {});

}  // namespace vexa::optimizer
