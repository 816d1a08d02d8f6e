#pragma once
// Evaluation of the available ration: the amounts fed today (kg as fed, feed cell 14) measured
// against the problem, and written into the available-solution and change cells (12 and 13) of
// the nutrient, ratio and group rows beside the optimizer's solution. Every amount is taken as
// kg of dry matter through the feed's "DM" (or "Fd_DM") percent, the basis of the solution, so
// a change cell compares like with like; without a dry-matter nutrient every amount is 0.
//
// And the current dry-matter intake of the ration task, read from the "DMI" nutrient row.
#include <vector>

#include "problem/active_problem.h"

namespace vexa::optimizer {

// Supply of each nutrient row (in nutrientEntry order) by the available ration: the nutrients summed
// over the feeds' dry matter; "DMI" the dry matter itself; "DM" the dry-matter percent of the
// ration as fed; "WATER" (standard system) its complement, as the solution reports it.
std::vector<double> availableRationNutrients(const problem::ActiveProblem& p = problem::activeProblem());
// Nutrient rows: cell 12 the supply, cell 13 solution minus supply (blank when both are 0).
void availableNutrientValues(problem::ActiveProblem& p = problem::activeProblem());
// Ratio rows: cell 12 the ratio of the supplies (0 without a denominator), cell 13 solution
// minus it when there is a solution; both blank for a ratio naming a nutrient the problem
// lacks. Sets ratioChanged.
void availableRatioValueList(problem::ActiveProblem& p = problem::activeProblem());
// Group rows: cell 12 the kg DM of the members, cell 13 solution minus it.
void availableGroupValueList(problem::ActiveProblem& p = problem::activeProblem());
// The cost of an available ration: over the feed rows with an available amount (kg as fed), the
// sum of roundDecimals(amount x price / kilogramsPerPriceUnit, 3), the prices being per a weight unit of
// that many kilograms.
double availableRationCost(const std::vector<problem::Row>& feedRows, double kilogramsPerPriceUnit);
// manualSolutionCost: the cost of the problem's available ration, its prices per the problem's
// weight unit.
void availableRationCostOf(problem::ActiveProblem& p = problem::activeProblem());

// Current dry-matter intake, 0 without a "DMI" row: its fixed value; else its lower limit when
// there is no upper one; else the mean of both limits; else 0.
double actualDmiFromLimits(const problem::ActiveProblem& p = problem::activeProblem());
// Its fixed value, else lower limit, else saved solution, else (after an optimisation) the
// solution; else 0.
double actualDmi(const problem::ActiveProblem& p = problem::activeProblem());
// Its fixed value, else its lower limit.
double actualDmiFixedOrLower(const problem::ActiveProblem& p = problem::activeProblem());

}  // namespace vexa::optimizer
