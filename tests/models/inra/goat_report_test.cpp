// What a user reads of a dairy goat: her requirement report and the least-cost report of her
// ration, beside the ewe's. Each row and line stands once; the least-cost report splits the
// feeds into roughages and concentrates as the ewe's does, and prices the ration in the
// settings' currency, not in the "TL" a new problem takes when the settings name none.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/settings_store.h"
#include "entry/requirement_handover.h"
#include "models/inra/concentrate_fill.h"
#include "models/inra/small_ruminant_reports.h"
#include "models/inra/small_ruminant_runs.h"
#include "optimizer/least_cost_run.h"
#include "optimizer/lp_kernel.h"
#include "optimizer/lp_model.h"
#include "optimizer/optimizer_profile.h"
#include "optimizer/problem_intake.h"
#include "optimizer/report_parameters.h"
#include "optimizer/report_solution.h"
#include "optimizer/solved_run.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "ration_fixture.h"
#include "small_ruminants.h"
#include "support/process_state.h"

namespace vexa::inra {
namespace {

using problem::activeProblem;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The lines of a report with words on them that stand more than once.
std::vector<std::string> repeatedLines(const std::string& text) {
  std::map<std::string, int> seen;
  std::vector<std::string> repeated;
  for (const std::string& line : linesOf(text)) {
    const std::string words = rt::AllTrim(line);
    // Frame lines (rules, the blank, the closing mark) stand more than once by design.
    if (words.empty() || words.find_first_not_of("-<> ") == std::string::npos) continue;
    if (++seen[words] == 2) repeated.push_back(words);
  }
  return repeated;
}

int countStartingWith(const std::string& text, const std::string& start) {
  int n = 0;
  for (const std::string& line : linesOf(text)) n += line.rfind(start, 0) == 0 ? 1 : 0;
  return n;
}

TEST(GoatReports, TheRequirementReportsStateEachNeedOnce) {
  const reports::ReportStamp stamp{"15/06/2024", "10:30:00"};
  const std::pair<const char*, std::string> reports[] = {
      {"dairy goat", dairyGoatReport(runDairyGoat(test::lactatingGoat()).result, stamp)},
      {"ewe", eweReport(runEwe(test::referenceEwe()).result, stamp)},
  };
  for (const auto& [animal, text] : reports) {
    SCOPED_TRACE(animal);
    EXPECT_EQ(repeatedLines(text), std::vector<std::string>{}) << text;
    for (const char* need : {"DRY MATTER INTAKE (DMI):", "INTAKE CAPACITY (UEM):", "NET ENERGY NEED (UFL):",
                             "METABOLIC PROTEIN NEED (PDI):"})
      EXPECT_EQ(countStartingWith(text, std::string(7, ' ') + need), 1) << need;
  }
}

// The least-cost report of a goat's and of a ewe's ration: the rows handed over as the nutrient
// window hands them, solved in the concentrate-fill rounds, the report parameters as the
// dialog offers them, the feeds split as for a problem in the ration register.
class GoatLeastCostReport : public vexa::test::ProcessStateTest {
 protected:
  void SetUp() override { installConcentrateFillRounds(); }

  std::string reportOf(const RequirementResult& result) {
    activeProblem() = test::inraMatrixRation();
    // Made new while the settings named no currency.
    activeProblem().parameterItems = optimizer::newProblemParameters(AppSettings{}, problem::kInraSystem);
    EXPECT_TRUE(entry::handOverRequirements(result.requirementTable, result.animalDescriptionLines, entry::inraTexts()));
    EXPECT_EQ(optimizer::runLeastCost(true), 1) << ::testing::PrintToString(prompter_.messages());
    EXPECT_EQ(activeProblem().optimumState, "E") << ::testing::PrintToString(prompter_.messages());

    AppSettings& s = settings();
    s.currencyUnit = "EUR";
    s.reportSelectedFeeds = s.reportUnselectedFeeds = s.reportNutrientLimits = s.reportRatioLimits =
        s.reportFeedLimits = s.reportGroupLimits = true;
    optimizer::ReportParameterEntry entry(activeProblem(), s);
    const std::optional<optimizer::ReportParameters> params = entry.ok();
    if (!params) return {};

    const optimizer::OptimizerProfile& profile = optimizer::OptimizerProfile::inra();
    optimizer::ProblemIntake intake = optimizer::buildProblemIntake(activeProblem(), *profile.model.scaling);
    EXPECT_TRUE(optimizer::refuseOutOfStock(intake) && optimizer::unpricedFeed(intake, profile.priceMessage) &&
                optimizer::refuseWithoutDryMatter(intake, profile.dryMatterMessage));
    const optimizer::LeastCostModel model = optimizer::buildLeastCostModel(intake.input, profile.model);
    const optimizer::StandardForm form = optimizer::toStandardForm(model.lp);
    const optimizer::LpResult solved = optimizer::solveLp(form);
    EXPECT_TRUE(solved.optimum());
    optimizer::ReportContext context =
        optimizer::makeReportContext(*params, {}, optimizer::ReportStyle::inra());
    context.split = true;
    context.roughages = {"FE0010"};
    return optimizer::detailReportText(optimizer::makeSolvedRun(intake.input, model, form, solved), context);
  }

  ScriptedPrompter prompter_;
};

TEST_F(GoatLeastCostReport, EachRowAndLineOnceFeedsSplitInTheSettingsCurrency) {
  const auto dairyGoat = makeDairyGoatModelRun([] { return std::optional<DairyGoatInput>(test::lactatingGoat()); });
  const auto ewe = makeEweModelRun([] { return std::optional<EweInput>(test::referenceEwe()); });
  const std::pair<const char*, RequirementResult> animals[] = {{"dairy goat", dairyGoat(1)}, {"ewe", ewe(1)}};
  for (const auto& [animal, result] : animals) {
    SCOPED_TRACE(animal);
    const std::string report = reportOf(result);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(repeatedLines(report), std::vector<std::string>{}) << report;
    // Her description and the rounds' notes, each line once.
    for (const std::string& line : activeProblem().animalDescriptionLines)
      EXPECT_EQ(countStartingWith(report, std::string(7, ' ') + line), 1) << line;
    // Her intake too: a DMI row without limits of its own stands once, not as a cap and a floor.
    for (const char* nutrient : {"DMI", "UFL", "PDI", "UEM"})
      EXPECT_EQ(countStartingWith(report, std::string(7, ' ') + nutrient + ","), 1) << nutrient << "\n" << report;
    EXPECT_EQ(countStartingWith(report, std::string(7, ' ') + "ROUGHAGE:"), 1) << report;
    EXPECT_EQ(countStartingWith(report, std::string(7, ' ') + "CONCENTRATE FEEDS"), 1) << report;
    EXPECT_NE(report.find("per Animal EUR/Day"), std::string::npos) << report;
    EXPECT_EQ(report.find("TL/"), std::string::npos) << report;
  }
}

}  // namespace
}  // namespace vexa::inra
