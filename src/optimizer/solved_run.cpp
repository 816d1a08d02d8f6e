#include "optimizer/solved_run.h"

namespace vexa::optimizer {

SolvedRun makeSolvedRun(const OptimizerInput& input, const LeastCostModel& model,
                        const StandardForm& form, const LpResult& result) {
  SolvedRun run;
  run.NYMSAY = static_cast<std::size_t>(model.feedCount);
  run.AYMADLAR = model.feedKeys;
  for (const auto& feed : input.feeds) {
    run.AYMFIAT.push_back(feed.price);
    if (input.hasDryMatter) run.AKMORAN.push_back(feed.dryMatterPercent);
  }
  for (std::size_t i = 0; i < input.nutrients.size(); ++i)
    if (input.nutrients[i].name == "DM") {
      run.NKMPOS = i + 1;
      break;
    }
  run.AMALIYET = result.phase == 2 ? form.phase2Cost : form.phase1Cost;
  for (int column : result.basis) run.ATEMEL.push_back(static_cast<std::size_t>(column) + 1);
  run.ATEMELDEG = result.basicValues;
  run.ATEMELMAL = result.basicCosts;
  run.ASIMPLEKS = result.multipliers;
  run.feedReducedCosts = feedReducedCosts(model, result.multipliers);
  for (const auto& row : model.reportRows) {
    run.AKISITADLAR.push_back(row.name);
    run.AKISITTIP.push_back(row.kindText);
    run.AKISITLIM2.fixed.push_back(row.limits.fixed);
    run.AKISITLIM2.lower.push_back(row.limits.lower);
    run.AKISITLIM2.upper.push_back(row.limits.upper);
  }
  run.NBMSATIR = static_cast<std::size_t>(model.nutrientReportRows);
  for (int r : model.ratioNumeratorRow) run.numeratorRow.push_back(static_cast<std::size_t>(r) + 1);
  for (int r : model.ratioDenominatorRow)
    run.denominatorRow.push_back(static_cast<std::size_t>(r) + 1);
  run.ABMMAT = model.nutrientMatrix;
  run.AGRPADLAR = model.groupNames;
  run.AGRPMAT = model.groupMatrix;
  run._LOPTI = result.optimum();
  return run;
}

}  // namespace vexa::optimizer
