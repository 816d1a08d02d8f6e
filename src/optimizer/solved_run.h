#pragma once
// What the solution reports read of a finished least-cost run, gathered from the intake's
// data, the model, its standard form and the kernel's result.
#include "optimizer/lp_kernel.h"
#include "optimizer/lp_model.h"
#include "optimizer/optimizer_input.h"
#include "optimizer/report_solution.h"

namespace vexa::optimizer {

SolvedRun makeSolvedRun(const OptimizerInput& input, const LeastCostModel& model,
                        const StandardForm& form, const LpResult& result);

}  // namespace vexa::optimizer
