#pragma once
// The least-cost reports' flag of an energy supply far above the animal's need: a ration whose
// energy only has a floor may carry much more than the animal needs (a breeding heifer fed for
// a gain she must not make, a dry cow put into condition), which the report says in words.
#include <string>
#include <vector>

#include "problem/active_problem.h"

namespace vexa::optimizer {

// How far above its need an energy supply is flagged: 10 % of the need.
inline constexpr double kEnergyExcessShare = 0.10;

// Whether a nutrient is an energy of the requirement models (net, metabolizable or INRA feed
// units): NE_M, NE_G, NE_L, ME_RU, UFL, UFV and their spellings without a dash.
bool isEnergyNutrient(const std::string& name);

// One line per energy nutrient whose solution in the problem's nutrient rows lies more than
// kEnergyExcessShare above its need (its lower limit, else its fixed value):
// "ENERGY ABOVE THE NEED: NE_G 7.90 Mcal/Day is 73 % above the need of 4.57 Mcal/Day."
// Nothing for a nutrient without a need or a solution.
std::vector<std::string> energyExcessLines(const problem::ActiveProblem& p);

}  // namespace vexa::optimizer
