#include "optimizer/solved_run.h"

namespace vexa::optimizer {

SolvedRun makeSolvedRun(const OptimizerInput& input, const LeastCostModel& model,
                        const StandardForm& form, const LpResult& result) {
  SolvedRun run;
  run.feedCount = static_cast<std::size_t>(model.feedCount);
  run.feedKeys = model.feedKeys;
  run.feedLimitsAsFed = input.entryMode == EntryMode::AsFed;
  for (const auto& feed : input.feeds) {
    run.feedPrices.push_back(feed.price);
    if (input.hasDryMatter) run.dryMatterPercents.push_back(feed.dryMatterPercent);
    // The intake's conversion undone (feedLimitsInDryMatter): a feed without a DM % keeps
    // its typed limits.
    run.feedLimitDryMatter.push_back(
        run.feedLimitsAsFed && feed.dryMatterPercent > 0.0 ? feed.dryMatterPercent / 100.0 : 1.0);
  }
  for (std::size_t i = 0; i < input.nutrients.size(); ++i)
    if (input.nutrients[i].name == "DM") {
      run.dryMatterPosition = i + 1;
      break;
    }
  run.columnCosts = result.phase == 2 ? form.phase2Cost : form.phase1Cost;
  for (int column : result.basis) run.basisColumns.push_back(static_cast<std::size_t>(column) + 1);
  run.basisValues = result.basicValues;
  run.basisCosts = result.basicCosts;
  run.simplexMultipliers = result.multipliers;
  run.feedReducedCosts = feedReducedCosts(model, result.multipliers);
  for (const auto& row : model.reportRows) {
    run.constraintNames.push_back(row.name);
    run.constraintTypes.push_back(row.kindText);
    run.constraintLimits.fixed.push_back(row.limits.fixed);
    run.constraintLimits.lower.push_back(row.limits.lower);
    run.constraintLimits.upper.push_back(row.limits.upper);
  }
  run.nutrientRowCount = static_cast<std::size_t>(model.nutrientReportRows);
  for (int r : model.ratioNumeratorRow) run.numeratorRow.push_back(static_cast<std::size_t>(r) + 1);
  for (int r : model.ratioDenominatorRow)
    run.denominatorRow.push_back(static_cast<std::size_t>(r) + 1);
  run.nutrientRowsMatrix = model.nutrientMatrix;
  run.groupReportNames = model.groupNames;
  run.groupMembership = model.groupMatrix;
  run.reachedOptimum = result.optimum();
  return run;
}

}  // namespace vexa::optimizer
