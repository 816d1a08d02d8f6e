#pragma once
// The solution of a finished least-cost run (buildSolution): the ration read from the final
// basis, the four result tables (feeds, nutrients, ratios, groups; every cell text of 11
// characters), the solution state of the active problem and the solution cells of its feed,
// nutrient, ratio and group rows (writeFeedSolutionCells to writeGroupSolutionCells).
//
// Only an optimum is a ration. A run that ends without one (no feasible ration, unbounded, or
// the kernel gave up) counts as an optimisation, but every solution cell and result cell is
// blank, the cost and totals are 0 and the change cells that compare with it are blank: the
// last basis of such a run is never shown as a solution.
//
// Rows of the result tables pair with the named rows of the problem's tables in order (the
// feed table: the feeds of the run, that is the named feeds in stock with a price), then hold
// the extra at-most rows of the double-bounded nutrients, ratios and groups. A ratio naming a
// nutrient the problem lacks keeps its place with blank cells.
#include <string>
#include <vector>

#include "optimizer/lp_kernel.h"
#include "optimizer/lp_model.h"
#include "optimizer/optimizer_profile.h"
#include "optimizer/problem_intake.h"

namespace vexa::problem {
struct ActiveProblem;
}

namespace vexa::optimizer {

using ResultRow = std::vector<std::string>;

struct ResultTables {
  std::vector<ResultRow> feedResults;   // per feed: kg DM, % of DM, kg as fed, maximum price
  std::vector<ResultRow> nutrientResults;   // per nutrient row: calculated value, shadow price
  std::vector<ResultRow> ratioResults;  // per ratio row: calculated value, shadow price
  std::vector<ResultRow> groupResults;  // per group row: kg DM of the members, shadow price
  // Per group row: the members' share (%) of the ration's dry matter, from the unrounded amounts.
  std::vector<double> groupShares;
};

// The tables of the last automatic run, for the entry window that asked for it. They stay until
// the next automatic run.
struct PublishedTables {
  std::vector<ResultRow> feedResult, nutrientResult, ratioResult, groupResult;
};
PublishedTables& publishedTables();
void publishResultTables(const ResultTables& tables);

// Everything of a finished run (the simplex loop ended, not stopped).
struct FinishedRun {
  const ProblemIntake& intake;
  const LeastCostModel& model;
  const LpResult& result;
  const OptimizerProfile& profile;
};

// Builds the result tables, updates the solution state and writes the solution cells.
ResultTables buildSolution(problem::ActiveProblem& problem, const FinishedRun& run);

// A run that ended before a program was solved (refused at a check, or stopped) leaves the
// problem without a solution, as a run that found no ration does: the published tables hold a
// blank row per feed, nutrient, ratio and group, every solution cell of the problem is blank,
// the cost and totals are 0, and the previous and change cells stay as they were. The state
// belongs to the problem as it stands (solvedInputs), so every entry window shows it alike.
void emptySolution(problem::ActiveProblem& problem);

// The cell writers buildSolution calls; `solved` is false for a run without an optimum.
void writeFeedSolutionCells(problem::ActiveProblem& p, const ResultTables& t, const ProblemIntake& in,
                 bool solved);
void writeNutrientSolutionCells(problem::ActiveProblem& p, const ResultTables& t, const ProblemIntake& in,
                 bool solved);
void writeRatioSolutionCells(problem::ActiveProblem& p, const ResultTables& t, const ProblemIntake& in,
                 bool solved);
void writeGroupSolutionCells(problem::ActiveProblem& p, const ResultTables& t, const ProblemIntake& in,
                 bool solved);

}  // namespace vexa::optimizer
