#pragma once
// What a least-cost run does differently by the problem's nutrient system. The least-cost
// optimizer and its INRA twin share one run (intake, model, kernel, solution extraction); they
// differ in the nutrients the model holds scaled, the kind word of a fixed nutrient or ratio
// row, the texts of two messages, the "WATER" row and the report they write.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "optimizer/lp_model.h"
#include "optimizer/report_parameters.h"

namespace vexa::optimizer {

struct SolvedRun;
struct ReportStyle;

// Writes the solution report once the report parameters are confirmed: the finished run, the
// parameters, the heading lines (producerDetail) and the roughage list when the problem file is
// registered. True when the report file was written.
using SolutionReportWriter =
    std::function<bool(const SolvedRun&, const ReportParameters&, std::vector<std::string>,
                       std::optional<std::vector<std::string>>)>;

struct OptimizerProfile {
  ModelProfile model;
  // "WATER" is reported as 100 minus the dry-matter percent of the ration, not summed.
  bool waterFromDryMatter = true;
  // Shown when fewer than two feeds are priced, and when the problem has no "DM" nutrient.
  std::string priceMessage;
  std::string dryMatterMessage;
  // Shown when no nutrient row has a limit.
  std::string noLimitMessage;
  SolutionReportWriter writeReport;
  // The wording and scaling of its reports (also of the limits named when no ration is found).
  const ReportStyle* reportStyle = nullptr;

  // The standard nutrient system: the detail or summary report of the least-cost optimizer.
  static const OptimizerProfile& standard();
  // The INRA nutrient system (InraOptimizer): the INRA nutrient codes, "Fix", "WATER"
  // summed like any nutrient, its own message texts and report wording.
  static const OptimizerProfile& inra();
};

// The profile of a problem kept in nutrient system `nutrientSystem` (nutrientSystem): INRA for 2,
// the standard one otherwise. Every run goes through it.
const OptimizerProfile& profileForSystem(int nutrientSystem);
// The profile of the open problem.
const OptimizerProfile& activeProfile();

// Shown when fewer than two feeds are in stock.
inline constexpr const char* kStockMessage =
    "At least two feed items must be in stock for the solution!";
// Shown when no nutrient row has a limit (the standard wording).
std::string noNutrientLimitMessage();

}  // namespace vexa::optimizer
