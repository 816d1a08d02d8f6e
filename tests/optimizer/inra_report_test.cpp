// The optimal-solution reports of the INRA run: the INRA fixture problem solved by the intake,
// the INRA model and the kernel, written with the INRA wording and compared with golden files;
// the limitation tables on a finished run given by hand.
//
// Regenerate the golden files as REGENERATE.md in golden/ says (filter 'InraReportGolden*').
#include <gtest/gtest.h>

#include "golden_file.h"
#include "inra_ration.h"
#include "optimizer/lp_kernel.h"
#include "optimizer/optimizer_profile.h"
#include "optimizer/problem_intake.h"
#include "optimizer/report_solution.h"
#include "optimizer/solved_run.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "reports/report_tables.h"

namespace vexa::optimizer {
namespace {

using reports::Cells;
using reports::reportTables;
using testing::expectGolden;
using Row = std::vector<std::string>;

// The INRA fixture solved as the INRA run solves it; `infeasible` asks for more PDI than any
// ration of 20 kg DM holds.
SolvedRun solvedInra(bool infeasible, problem::ActiveProblem* keep = nullptr) {
  ScriptedPrompter quiet;
  problem::ActiveProblem p = testing::inraRation();
  if (infeasible) p.nutrientEntry[3][problem::nutrientCell::LOWER] = testing::num(6000);
  const OptimizerProfile& profile = OptimizerProfile::inra();
  ProblemIntake intake = buildProblemIntake(p, *profile.model.scaling);
  EXPECT_TRUE(refuseOutOfStock(intake) && unpricedFeed(intake, profile.priceMessage) &&
              refuseWithoutDryMatter(intake, profile.dryMatterMessage));
  const LeastCostModel model = buildLeastCostModel(intake.input, profile.model);
  const StandardForm form = toStandardForm(model.lp);
  const LpResult result = solveLp(form);
  EXPECT_EQ(result.optimum(), !infeasible);
  if (keep) *keep = p;
  return makeSolvedRun(intake.input, model, form, result);
}

ReportContext inraContext(bool percent, bool split, bool heading = true) {
  const problem::ActiveProblem p = testing::inraRation();
  ReportContext c;
  c.style = &ReportStyle::inra();
  c.animalCountText = "10.000";
  c.currencyText = "EURO";
  c.weightUnitText = "Kg";
  c.mixingMode = percent ? kPercentMode : 2000;
  if (heading)
    c.producerHeadingLines = {rt::PadR("Operation Code: Base", 35) + " " + rt::PadR("Ration code: R-007", 45)};
  c.animalDescriptionLines = {"Dairy cow, 600 kg live weight", "Milk yield 25 kg/day"};
  c.nutrientNames = p.nutrientNames;
  c.nutrientUnits = p.nutrientUnits;
  for (std::size_t i = 0; i < p.feedNames.size(); ++i)
    c.feedNames.emplace_back(p.feedNames[i], rt::AllTrim(p.feedEntry[i][problem::feedCell::NAME]));
  c.split = split;
  c.roughages = {"F001"};
  c.problemFile = "/home/user/Data/Inra Ration.RVD";
  c.date = "27/01/2027";
  c.time = "10:15:00";
  return c;
}

TEST(InraReportGolden, DetailReports) {
  struct Case {
    const char* file;
    bool infeasible, split, heading;
  };
  for (const Case c : {Case{"inra_detail_split.txt", false, true, true},
                       Case{"inra_detail_plain.txt", false, false, false},
                       Case{"inra_detail_nooptimum_split.txt", true, true, true},
                       Case{"inra_detail_nooptimum_plain.txt", true, false, false}}) {
    SCOPED_TRACE(c.file);
    const std::string text =
        detailReportText(solvedInra(c.infeasible), inraContext(true, c.split, c.heading));
    expectGolden(c.file, text);
  }
}

TEST(InraReportGolden, SummaryReports) {
  struct Case {
    const char* file;
    bool percent, split;
  };
  for (const Case c : {Case{"inra_summary_percent_split.txt", true, true},
                       Case{"inra_summary_mixer_split.txt", false, true},
                       Case{"inra_summary_percent_plain.txt", true, false},
                       Case{"inra_summary_mixer_plain.txt", false, false}}) {
    SCOPED_TRACE(c.file);
    expectGolden(c.file, summaryReportText(solvedInra(false), inraContext(c.percent, c.split)));
  }
}

std::vector<std::string> trimmed(const Cells& row) {
  std::vector<std::string> out;
  for (const auto& cell : row) out.push_back(rt::AllTrim(cell));
  return out;
}

// The text lines name the feeds by their name cells, the export rows by their INRA codes.
TEST(InraReport, TextShowsFeedNamesAndTheExportTheirCodes) {
  const std::string text = detailReportText(solvedInra(false), inraContext(true, false));
  const auto& t = reportTables();
  EXPECT_NE(text.find("F002-Barley"), std::string::npos);
  ASSERT_FALSE(t.selectedFeedRows.empty());
  for (std::size_t i = 0; i + 1 < t.selectedFeedRows.size(); ++i)
    EXPECT_EQ(rt::Left(t.selectedFeedRows[i][0], 2), "F0") << i;
  EXPECT_EQ(t.costStatusText.find("Daily Cost = "), 0u);
  EXPECT_NE(t.costStatusText.find(" per Animal EURO/Day"), std::string::npos);
  EXPECT_NE(text.find(" per Animal EURO/Day"), std::string::npos) << "the words of every report, not \"PA\"";
}

// A finished run by hand: one feed of 10 kg DM; "CP" held as 0.18 (lower limit 0.15) and
// "VITA" as 0.005 per kg DM (upper limit 0.06); one ratio, one feed row, one group.
SolvedRun handRun() {
  SolvedRun r;
  r.feedCount = 2;
  r.feedKeys = {"F001", "F002"};
  r.feedPrices = {0.20, 0.30};
  r.dryMatterPosition = 0;
  r.columnCosts = {0.20, 0.30, 0, 0, 0, 0, 0};
  r.basisColumns = {1, 4, 5, 6, 7};
  r.basisValues = {10.0, 0, 0, 0, 0};
  r.basisCosts = {0.20, 0, 0, 0, 0};
  // F001 is held at its lower limit of 10 kg DM: it costs 0.125 more than the others would.
  r.feedReducedCosts = {0.125, 0.1};
  // Multipliers given by hand (minus the duals, per unit of the model's rows: CP held
  // divided by 100, VITA by 1000).
  r.simplexMultipliers = {-0.25, 0.5, 0.0, -0.125, 0.0};
  r.constraintNames = {"CP", "VITA", "CP/VITA", "F001", "Roughage Act."};
  r.constraintTypes = {"Lower", "Upper", "Lower", "Lower", "Upper"};
  r.constraintLimits.fixed = {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
  r.constraintLimits.lower = {0.15, std::nullopt, 0.1, 10.0, std::nullopt};
  r.constraintLimits.upper = {std::nullopt, 0.06, std::nullopt, std::nullopt, 12.0};
  r.nutrientRowCount = 2;
  r.numeratorRow = {1};
  r.denominatorRow = {2};
  r.nutrientRowsMatrix = {{0.18, 0.10}, {0.005, 0.0}};
  r.groupReportNames = {"Roughage Act."};
  r.groupMembership = {{1, 0}};
  r.reachedOptimum = true;
  return r;
}

TEST(InraReport, LimitationTablesInTheTypedUnits) {
  ReportContext c = inraContext(true, false);
  c.showSelectedFeeds = c.showUnselectedFeeds = false;
  c.nutrientNames = {"CP", "VITA"};
  c.nutrientUnits = {"g", "IU"};
  const std::string text = detailReportText(handRun(), c);
  const auto& t = reportTables();
  ASSERT_EQ(t.nutrientLimitRows.size(), 2u);
  // The shadow prices per unit of the typed limits: 0.25 / 100 and -0.5 / 1000.
  EXPECT_EQ(trimmed(t.nutrientLimitRows[0]), (Row{"CP,g", "Lower", "15.000", "180.000", "0.003"}));
  EXPECT_EQ(trimmed(t.nutrientLimitRows[1]), (Row{"VITA,IU", "Upper", "60.000", "50.000", "-0.001"}));
  // The ratio on the typed values: 180 / 50.
  ASSERT_EQ(t.ratioLimitRows.size(), 1u);
  EXPECT_EQ(trimmed(t.ratioLimitRows[0]), (Row{"CP/VITA", "Lower", "0.100", "3.600", "0.000"}));
  EXPECT_EQ(trimmed(t.nutrientLimitCaptions[0]), (Row{"Limit", "Limit", "Required", "Calculated", "Shadow***"}));
  for (const char* item : {"Nutrien(s):", "Nutrient Ratio(s):", "Feed Ingredient(s) (Kg DM):",
                           "Feed Ingredient Group(s):",
                           "***The change in formula cost for one unit change in nutrient limit value."})
    EXPECT_NE(text.find(item), std::string::npos) << item;
  // The feed table: the name cell in the text, the code in the export.
  ASSERT_EQ(t.feedLimitRows.size(), 1u);
  EXPECT_EQ(trimmed(t.feedLimitRows[0]), (Row{"F001", "Lower", "10.000", "10.000", "0.125"}));
  EXPECT_NE(text.find("F001-Grass hay"), std::string::npos);
}

// With the nutrient table switched off the other rows keep their own shadow prices.
TEST(InraReport, ShadowPricesDoNotDependOnTheTablesShown) {
  ReportContext all = inraContext(true, false);
  detailReportText(handRun(), all);
  const auto ratios = reportTables().ratioLimitRows;
  const auto feeds = reportTables().feedLimitRows;
  const auto groups = reportTables().groupLimitRows;
  ReportContext some = all;
  some.showNutrientLimits = false;
  detailReportText(handRun(), some);
  EXPECT_TRUE(reportTables().nutrientLimitRows.empty());
  EXPECT_EQ(reportTables().ratioLimitRows, ratios);
  EXPECT_EQ(reportTables().feedLimitRows, feeds);
  EXPECT_EQ(reportTables().groupLimitRows, groups);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(trimmed(groups[0]), (Row{"Roughage Act.", "Upper", "12.000", "10.000", "0.000"}));
}

// A marked row: without an optimum a "CP" below its lower limit, compared in typed units.
TEST(InraReport, WithoutAnOptimumMissedLimitsAreMarked) {
  SolvedRun run = handRun();
  run.reachedOptimum = false;
  run.constraintLimits.lower[0] = 1.9;  // 190 asked, 180 supplied
  ReportContext c = inraContext(true, false);
  c.nutrientNames = {"CP", "VITA"};
  c.nutrientUnits = {"g", "IU"};
  detailReportText(run, c);
  const auto& t = reportTables();
  EXPECT_EQ(rt::Left(t.nutrientLimitRows[0][0], 7), "      *");
  EXPECT_EQ(rt::Left(t.nutrientLimitRows[1][0], 7), rt::Space(7));
}

// The summary of a run without an optimum says so, lists no feed and sets the cost text.
TEST(InraReport, SummaryWithoutAnOptimumSaysSo) {
  reportTables().costStatusText = "Daily Cost = 9.999 per Animal EURO/Day";  // an older report
  const std::string text = summaryReportText(solvedInra(true), inraContext(true, true));
  EXPECT_NE(text.find("Optimum Solution Not Found."), std::string::npos);
  EXPECT_EQ(text.find("F001-Grass hay"), std::string::npos);
  EXPECT_EQ(reportTables().costStatusText, "No optimum solution: no daily cost.");
  const auto& rows = reportTables().selectedFeedRows;
  for (const auto& row : rows) EXPECT_EQ(rt::Left(row[0], 2) == "F0", false);
}

TEST(InraReport, SummaryWithAnOptimumSetsTheCostText) {
  reportTables().costStatusText.clear();
  const std::string text = summaryReportText(solvedInra(false), inraContext(true, true));
  EXPECT_EQ(reportTables().costStatusText.find("Daily Cost = "), 0u);
  EXPECT_NE(text.find(" per Animal EURO/Day"), std::string::npos) << "the words of every report, not \"HB\"";
  EXPECT_NE(text.find("§ ANIMAL DEFINATION: "), std::string::npos);
  const auto& rows = reportTables().selectedFeedRows;
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rt::AllTrim(rows.front()[0]), "ROUGHAGES:");
  EXPECT_EQ(rt::Left(rows.back()[0], 7), "TOTAL (");
}

}  // namespace
}  // namespace vexa::optimizer
