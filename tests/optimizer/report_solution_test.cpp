// The optimal-solution detail and summary reports of a small solved problem, built by hand as
// the optimizer leaves a finished run: compared line for line with the golden files in
// golden/, and their report tables checked cell by cell.
//
// To regenerate the golden files after an intended change of the layout, run the test program
// with VEXA_UPDATE_GOLDEN=1 set (build/tests/test_optimizer --gtest_filter='ReportGolden*'),
// then read the diff of tests/optimizer/golden/ before committing it.
#include "optimizer/report_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "common/data_servers.h"
#include "reports/current_report.h"
#include "reports/report_tables.h"
#include "support/report_fields.h"
#include "support/test_support.h"
#include "golden_file.h"

namespace vexa::optimizer {
namespace {

namespace fs = std::filesystem;
using testing::expectGolden;
using testing::lines;
using reports::Cells;
using reports::reportTables;

constexpr auto none = std::nullopt;

// Six feeds: two roughages, four concentrates; "Soybean meal" has a fixed amount, "Alfalfa hay"
// an upper limit, "Fish meal" is left out and "Wheat bran" stays in the basis at level zero.
// Nutrients DM and CA have no limit, DMI has a lower and an upper limit (an extra at-most
// row), CP is held divided by 100. One ratio with a limit, one without; a roughage group with
// both limits and a concentrate group without.
SolvedRun solvedRun() {
  SolvedRun r;
  r.feedCount = 6;
  r.feedKeys = {"Alfalfa hay", "Corn silage", "Barley", "Soybean meal", "Fish meal", "Wheat bran"};
  r.feedPrices = {0.30, 0.08, 0.25, 0.55, 1.20, 0.20};
  r.dryMatterPercents = {90, 35, 88, 89, 92, 89};
  r.dryMatterPosition = 1;
  r.columnCosts = {0.3333, 0.2286, 0.2841, 0.6180, 1.3043, 0.224719101, 0, 0, 0};
  r.basisColumns = {1, 2, 3, 4, 6, 20, 21, 22, 23, 24, 25, 26, 27, 28};
  r.basisValues = {4.0, 8.5, 5.5, 1.0, 0.0, 1.0, 3.0, 0.3, 4.0, 0.5, 2.5, 1.5, 0.2, 0.1};
  r.basisCosts = {0.3333, 0.2286, 0.2841, 0.6180, 0.2247, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Reduced costs per kg DM with the feeds' own amount rows left out: Fish meal lacks 0.95,
  // Wheat bran (in the basis at level zero, yet no part of the ration) 0.12; the fixed Soybean
  // meal costs 0.39 more than the others would, Alfalfa hay held by its upper limit 0.0457 less.
  r.feedReducedCosts = {-0.0457, 0.0, 0.0, 0.39, 0.95, 0.12};
  // The kernel's multipliers (minus the duals): the fixed Soybean meal costs 0.39 per kg more,
  // the binding upper limit of Alfalfa hay saves 0.0457 per kg more; every other row has slack.
  r.simplexMultipliers = {0.0, 0.0, 0.0, 0.0, 0.0, -0.39, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0457, 0.0, 0.0};
  r.constraintNames = {"DM",          "DMI",         "CP",        "NEL",          "CA",
                   "DMI",         "NEL/DMI",     "CA/CP",     "Soybean meal", "Alfalfa hay",
                   "Corn silage", "Barley",      "Fish meal", "Wheat bran",   "Alfalfa hay",
                   "Roughage",    "Concentrate", "Roughage"};
  r.constraintTypes = {"No",    "Lower", "Lower", "Lower", "No",    "Upper", "Lower", "No", "Fix",
                 "Lower", "Lower", "Lower", "Lower", "Lower", "Upper", "Lower", "No", "Upper"};
  r.constraintLimits.fixed = {none, none, none, none, none, none, none, none, 1.0,
                        none, none, none, none, none, none, none, none, none};
  r.constraintLimits.lower = {none, 18.0, 2.5, 30.0, none, none, 1.55, none, none,
                        0.0,  0.0,  0.0, 0.0,  0.0,  none, 10.0, none, none};
  r.constraintLimits.upper = {none, none, none, none, none, 22.0, none, none, none,
                        none, none, none, none, none, 4.0,  none, none, 14.0};
  r.nutrientRowCount = 6;
  r.numeratorRow = {4, 5};
  r.denominatorRow = {2, 3};
  r.nutrientRowsMatrix = {{90, 35, 88, 89, 92, 89},
              {1, 1, 1, 1, 1, 1},
              {0.18, 0.08, 0.12, 0.48, 0.65, 0.17},
              {1.30, 1.45, 1.95, 2.05, 1.80, 1.60},
              {1.40, 0.25, 0.05, 0.30, 5.00, 0.12},
              {1, 1, 1, 1, 1, 1}};
  r.groupReportNames = {"Roughage", "Concentrate", "Roughage"};
  r.groupMembership = {{1, 1, 0, 0, 0, 0}, {0, 0, 1, 1, 1, 1}, {1, 1, 0, 0, 0, 0}};
  r.reachedOptimum = true;
  return r;
}

ReportContext context(bool percent, bool split) {
  ReportContext c;
  c.animalCountText = "25.000";
  c.currencyText = "EUR";
  c.weightUnitText = "Kg";
  c.mixingMode = percent ? kPercentMode : 5000;
  c.producerHeadingLines = {rt::PadR("Operation Code: Base", 35) + " " + rt::PadR("Ration code: R-001", 45),
                rt::PadR("Producer: Çiftlik Öztürk", 35) + " " +
                    rt::PadR("Ration name: Dairy cows, early lactation", 45)};
  c.animalDescriptionLines = {"Holstein cow, 650 kg live weight", "Milk yield 32 kg/day, 3.8 % fat"};
  c.nutrientNames = {"DM", "DMI", "CP", "NEL", "CA"};
  c.nutrientUnits = {"%", "Kg", "%", "Mcal/Kg", "%"};
  c.split = split;
  c.roughages = {"Alfalfa hay", "Corn silage", "Meadow hay"};
  c.readyMatrix = false;
  c.problemFile = "/home/user/Data/Dairy Ration.RVD";
  c.date = "12/12/2026";
  c.time = "09:30:00";
  return c;
}

// Every line is 100 characters wide (counted in characters: "§" and Turkish letters are one
// each), apart from the few that the layout makes 107 long or leaves empty.
void expectLineWidths(const std::string& text) {
  for (const auto& l : lines(text)) {
    const int n = rt::Len(l);
    EXPECT_TRUE(n == 100 || n == 107 || n == 0 || l == rt::Space(7) + "Nutrient Ratio:")
        << "[" << l << "] is " << n << " characters";
  }
}

TEST(ReportGolden, DetailPercentSplit) {
  const std::string text = detailReportText(solvedRun(), context(true, true));
  expectLineWidths(text);
  expectGolden("detail_percent_split.txt", text);
}

TEST(ReportGolden, DetailMixerNoOptimumFileHeading) {
  SolvedRun run = solvedRun();
  run.reachedOptimum = false;
  run.constraintLimits.lower[3] = 31.0;  // NEL at least 31: missed by 30.3
  ReportContext c = context(false, false);
  c.producerHeadingLines.clear();
  c.currencyText = "Euros";  // printed whole in the cost line, cut to "Euro" in the units
  const std::string text = detailReportText(run, c);
  expectLineWidths(text);
  expectGolden("detail_mixer_nooptimum.txt", text);
}

TEST(ReportGolden, SummaryPercentSplit) {
  const std::string text = summaryReportText(solvedRun(), context(true, true));
  expectLineWidths(text);
  expectGolden("summary_percent_split.txt", text);
}

TEST(ReportGolden, SummaryMixerNoSplit) {
  ReportContext c = context(false, false);
  c.readyMatrix = true;
  c.producerHeadingLines = {"no ration line"};
  const std::string text = summaryReportText(solvedRun(), c);
  expectLineWidths(text);
  expectGolden("summary_mixer_nosplit.txt", text);
}

// A ration of one kind of feed prints no heading for the other: with every feed of the ration
// a roughage there is no "CONCENTRATE FEEDS" block, with none no "ROUGHAGE:" block, in the
// text and in the export rows, in the detail and in the summary report.
TEST(ReportGolden, AGroupWithoutFeedsHasNoHeading) {
  struct Case {
    const char* name;
    std::vector<std::string> roughages;
    const char* missing;
    const char* kept;
  };
  const std::vector<std::string> all = {"Alfalfa hay", "Corn silage", "Barley", "Soybean meal"};
  for (const Case& c : {Case{"roughage only", all, "CONCENTRATE", "ROUGHAGE"},
                        Case{"concentrate only", {}, "ROUGHAGE", "CONCENTRATE"}}) {
    SCOPED_TRACE(c.name);
    ReportContext ctx = context(true, true);
    ctx.roughages = c.roughages;
    for (const bool detail : {true, false}) {
      const std::string text = detail ? detailReportText(solvedRun(), ctx) : summaryReportText(solvedRun(), ctx);
      EXPECT_EQ(text.find(c.missing), std::string::npos) << text;
      EXPECT_NE(text.find(c.kept), std::string::npos);
      for (const Cells& row : reportTables().selectedFeedRows)
        EXPECT_EQ(row[0].find(c.missing), std::string::npos) << row[0];
      EXPECT_EQ(rt::AllTrim(reportTables().selectedFeedRows.back()[0]), "TOTAL (Kg)");
    }
  }
}

// The amounts a day of the feed tables are kg a day: the captions of the dry-matter input and
// of the amount given per day say "Kg/Day", in the text and in the export captions, and the
// total row is in kg whatever the weight unit of the prices.
TEST(ReportTables, DailyAmountsAreCaptionedKgPerDay) {
  ReportContext c = context(true, false);
  c.weightUnitText = "Ton";
  const std::string detail = detailReportText(solvedRun(), c);
  EXPECT_EQ(detail.find("Kg/Kg"), std::string::npos);
  EXPECT_NE(detail.find("--Kg/Day---"), std::string::npos);
  ASSERT_EQ(reportTables().selectedFeedCaptions.size(), 3u);
  EXPECT_EQ(rt::AllTrim(reportTables().selectedFeedCaptions[2][2]), "Kg/Day");
  EXPECT_EQ(rt::AllTrim(reportTables().selectedFeedCaptions[2][5]), "Kg/Day");
  EXPECT_EQ(rt::AllTrim(reportTables().selectedFeedRows.back()[0]), "TOTAL (Kg)");
  const std::string summary = summaryReportText(solvedRun(), c);
  EXPECT_EQ(summary.find("Kg/Kg"), std::string::npos);
  EXPECT_EQ(rt::AllTrim(reportTables().selectedFeedCaptions[2][1]), "Kg/Day");
  EXPECT_EQ(rt::AllTrim(reportTables().selectedFeedCaptions[2][4]), "Kg/Day");
  EXPECT_EQ(rt::AllTrim(reportTables().selectedFeedRows.back()[0]), "TOTAL (Kg)");
}

std::vector<std::string> trimmed(const Cells& row) {
  std::vector<std::string> out;
  for (const auto& cell : row) out.push_back(rt::AllTrim(cell));
  return out;
}

using Row = std::vector<std::string>;

// Seven feeds in the ration whose shares fall between hundredths, so that rounding each of
// them first would move the totals off 100.00.
SolvedRun sevenFeedRation() {
  SolvedRun r;
  r.feedCount = 7;
  r.feedKeys = {"F1", "F2", "F3", "F4", "F5", "F6", "F7"};
  r.feedPrices = {0.31, 0.12, 0.27, 0.55, 0.44, 0.19, 0.62};
  r.dryMatterPercents = {91.3, 34.7, 88.1, 89.9, 86.6, 45.2, 92.4};
  r.dryMatterPosition = 1;
  r.basisColumns = {1, 2, 3, 4, 5, 6, 7};
  r.basisValues = {3.337, 5.111, 2.229, 1.063, 4.447, 2.918, 0.895};
  for (std::size_t j = 0; j < 7; ++j) r.basisCosts.push_back(r.feedPrices[j] / r.dryMatterPercents[j] * 100);
  r.reachedOptimum = true;
  return r;
}

// What a report's feed table says of each feed (its dry-matter share and mixing value) and of
// the whole ration, by the cells of the detail or the summary report.
std::map<std::string, std::pair<std::string, std::string>> shares(bool detail) {
  std::map<std::string, std::pair<std::string, std::string>> out;
  const std::size_t share = detail ? 3 : 2;
  for (const Cells& row : reportTables().selectedFeedRows)
    out[rt::AllTrim(row[0])] = {rt::AllTrim(row[share]), rt::AllTrim(row[share + 1])};
  return out;
}

TEST(ReportTables, SummaryAndDetailPrintTheSameSharesTotallingTheWholeRation) {
  for (const bool percent : {true, false}) {
    SCOPED_TRACE(percent ? "percent" : "mixer of 5000 kg");
    ReportContext c = context(percent, false);
    detailReportText(sevenFeedRation(), c);
    const auto detail = shares(true);
    summaryReportText(sevenFeedRation(), c);
    auto summary = shares(false);
    ASSERT_EQ(detail.size(), 8u);  // seven feeds and the total
    for (const auto& [name, cells] : detail) {
      if (name.rfind("TOTAL", 0) == 0) continue;
      EXPECT_EQ(summary[name], cells) << name;
    }
    const auto& total = detail.at("TOTAL (Kg)");
    EXPECT_EQ(total.first, "100.00");
    EXPECT_EQ(total.second, percent ? "100.00" : "5000");
    EXPECT_EQ(summary["TOTAL (Kg)"], total);
  }
}

TEST(ReportTables, DetailFillsEverySectionCellByCell) {
  detailReportText(solvedRun(), context(true, true));
  const auto& t = reportTables();
  EXPECT_FALSE(t.summaryReport);
  EXPECT_TRUE(t.roughageSplit);
  EXPECT_EQ(t.costStatusText, "Daily Cost = 5.457 per Animal EUR/Day");
  EXPECT_EQ(t.selectedFeedCount, 4);  // the feeds in the ration: the zero-level feed is not one
  EXPECT_EQ(t.runFeedCount, 6);

  ASSERT_EQ(t.selectedFeedCaptions.size(), 3u);
  EXPECT_EQ(trimmed(t.selectedFeedCaptions[0]),
            (Row{"Feed Ingredient", "", "Actual", "in Total", "Share of", "25 Ani."}));
  EXPECT_EQ(trimmed(t.selectedFeedCaptions[1]), (Row{"Name", "Price,", "DM Input,", "DM,", "As Fed,", "GPD,"}));
  EXPECT_EQ(trimmed(t.selectedFeedCaptions[2]), (Row{"", "EUR/Kg", "Kg/Day", "%", "%", "Kg/Day"}));
  // GPD: 4/90*100*25 = 111.111, 8.5/35*100*25 = 607.143, 5.5/88*100*25 = 156.25,
  // 1/89*100*25 = 28.090; total 902.594. Roughages by GPD first, then the concentrates.
  ASSERT_EQ(t.selectedFeedRows.size(), 7u);
  EXPECT_EQ(trimmed(t.selectedFeedRows[0]), (Row{"ROUGHAGE:", "", "", "", "", ""}));
  EXPECT_EQ(trimmed(t.selectedFeedRows[1]),
            (Row{"Corn silage", "0.080", "8.500", "44.74", "67.27", "607.143"}));
  EXPECT_EQ(trimmed(t.selectedFeedRows[2]),
            (Row{"Alfalfa hay", "0.300", "4.000", "21.05", "12.31", "111.111"}));
  EXPECT_EQ(trimmed(t.selectedFeedRows[3]), (Row{"CONCENTRATE FEEDS", "", "", "", "", ""}));
  EXPECT_EQ(trimmed(t.selectedFeedRows[4]),
            (Row{"Barley", "0.250", "5.500", "28.95", "17.31", "156.250"}));
  EXPECT_EQ(trimmed(t.selectedFeedRows[5]),
            (Row{"Soybean meal", "0.550", "1.000", "5.26", "3.11", "28.090"}));
  EXPECT_EQ(trimmed(t.selectedFeedRows[6]),
            (Row{"TOTAL (Kg)", "-", "19.000", "100.00", "100.00", "902.594"}));
  EXPECT_EQ(t.selectedFeedRows[6][0], rt::PadR("TOTAL (Kg)", 30));
  EXPECT_EQ(t.selectedFeedRows[1][2], "      8.500");

  // Unselected: every feed whose amount is zero. The non-basic one: 0.95 / 100 x 92 = 0.874,
  // 1.200 - 0.874 = 0.326. The one basic at level zero has a reduced cost of 0: its maximum
  // price is its own price.
  ASSERT_EQ(t.unselectedFeedCaptions.size(), 2u);
  EXPECT_EQ(trimmed(t.unselectedFeedCaptions[1]), (Row{"Name", "EUR/Kg", "MPCFU*", "Price"}));
  ASSERT_EQ(t.unselectedFeedRows.size(), 2u);
  EXPECT_EQ(trimmed(t.unselectedFeedRows[0]), (Row{"Fish meal", "1.200", "0.874", "0.326"}));
  // At level zero in the basis, Wheat bran still shows what it lacks: 0.12 / 100 x 89 per kg
  // as fed, so 0.200 - 0.107 is the price at which it would enter.
  EXPECT_EQ(trimmed(t.unselectedFeedRows[1]), (Row{"Wheat bran", "0.200", "0.107", "0.093"}));

  ASSERT_EQ(t.nutrientLimitCaptions.size(), 2u);
  EXPECT_EQ(trimmed(t.nutrientLimitCaptions[0]),
            (Row{"Limit", "Limit", "Requested", "Calculated", "Shadow***"}));
  ASSERT_EQ(t.nutrientLimitRows.size(), 6u);
  // DM % of the ration as fed: 19 / (4/.9 + 8.5/.35 + 5.5/.88 + 1/.89) = 52.626.
  EXPECT_EQ(trimmed(t.nutrientLimitRows[0]), (Row{"DM,%", "No", "-", "52.626", "-"}));
  EXPECT_EQ(t.nutrientLimitRows[0][4], rt::PadL("-   ", 11));
  EXPECT_EQ(trimmed(t.nutrientLimitRows[1]), (Row{"DMI,Kg", "Lower", "18.000", "19.000", "0.000"}));
  EXPECT_EQ(trimmed(t.nutrientLimitRows[2]), (Row{"CP,%", "Lower", "250.000", "254.000", "0.000"}));
  EXPECT_EQ(trimmed(t.nutrientLimitRows[3]), (Row{"NEL,Mcal/Kg", "Lower", "30.000", "30.300", "0.000"}));
  EXPECT_EQ(trimmed(t.nutrientLimitRows[4]), (Row{"CA,%", "No", "-", "8.300", "-"}));
  EXPECT_EQ(trimmed(t.nutrientLimitRows[5]), (Row{"DMI,Kg", "Upper", "22.000", "19.000", "0.000"}));
  EXPECT_EQ(t.nutrientLimitRows[1][0], rt::Space(7) + rt::PadR("DMI,Kg", 30));

  ASSERT_EQ(t.ratioLimitRows.size(), 2u);
  EXPECT_EQ(trimmed(t.ratioLimitRows[0]), (Row{"NEL/DMI", "Lower", "1.550", "1.595", "0.000"}));
  // CA / CP, with CP back in its own unit: 8.3 / 254 = 0.033.
  EXPECT_EQ(trimmed(t.ratioLimitRows[1]), (Row{"CA/CP", "No", "-", "0.033", "-"}));

  ASSERT_EQ(t.feedLimitRows.size(), 7u);
  EXPECT_EQ(trimmed(t.feedLimitRows[0]), (Row{"Soybean meal", "Fix", "1.000", "1.000", "0.390"}));
  // Each feed limit priced by what one kg DM more of it costs, the reduced cost: forcing 1 kg
  // of Fish meal or of Wheat bran (at level zero in the basis) into the ration costs what they
  // lack, whatever row of the final basis holds it.
  EXPECT_EQ(trimmed(t.feedLimitRows[4]), (Row{"Fish meal", "Lower", "0.000", "0.000", "0.950"}));
  EXPECT_EQ(trimmed(t.feedLimitRows[5]), (Row{"Wheat bran", "Lower", "0.000", "0.000", "0.120"}));
  EXPECT_EQ(trimmed(t.feedLimitRows[1]), (Row{"Alfalfa hay", "Lower", "0.000", "4.000", "0.000"}));
  EXPECT_EQ(trimmed(t.feedLimitRows[6]), (Row{"Alfalfa hay", "Upper", "4.000", "4.000", "-0.046"}));

  ASSERT_EQ(t.groupLimitRows.size(), 3u);
  EXPECT_EQ(trimmed(t.groupLimitRows[0]), (Row{"Roughage", "Lower", "10.000", "12.500", "0.000"}));
  EXPECT_EQ(trimmed(t.groupLimitRows[1]), (Row{"Concentrate", "No", "-", "6.500", "-"}));
  EXPECT_EQ(t.groupLimitRows[1][4], rt::PadL("-    ", 11));
  EXPECT_EQ(trimmed(t.groupLimitRows[2]), (Row{"Roughage", "Upper", "14.000", "12.500", "0.000"}));
  EXPECT_TRUE(t.extraCaptions.empty());
  EXPECT_TRUE(t.extraRows.empty());
}

TEST(ReportTables, DetailWithoutOptimumMarksMissedLimits) {
  SolvedRun run = solvedRun();
  run.reachedOptimum = false;
  run.constraintLimits.lower[3] = 31.0;
  detailReportText(run, context(true, false));
  const auto& t = reportTables();
  EXPECT_EQ(t.nutrientLimitRows[3][0], "      *" + rt::PadR("NEL,Mcal/Kg", 30));
  for (std::size_t i : {0u, 1u, 2u, 4u, 5u}) {
    EXPECT_EQ(rt::Left(t.nutrientLimitRows[i][0], 7), rt::Space(7)) << i;
  }
  EXPECT_FALSE(t.roughageSplit);
}

// A run without an optimum ends on a basis that is no ration: the report says so and lists
// neither feeds nor a cost, as the problem's solution cells stay blank.
TEST(ReportTables, DetailWithoutOptimumListsNoRation) {
  SolvedRun run = solvedRun();
  run.reachedOptimum = false;
  const std::string text = detailReportText(run, context(true, true));
  const auto& t = reportTables();
  EXPECT_NE(text.find("Optimum Solution Not Found."), std::string::npos);
  EXPECT_NE(text.find("No optimum solution was found: no ration is listed."), std::string::npos);
  EXPECT_EQ(text.find("Selected Feed Ingredients"), std::string::npos) << text;
  EXPECT_EQ(text.find("Daily Cost ="), std::string::npos) << text;
  EXPECT_EQ(text.find("Soybean meal                        0.550"), std::string::npos);
  EXPECT_TRUE(t.selectedFeedRows.empty() && t.unselectedFeedRows.empty() && t.selectedFeedCaptions.empty());
  EXPECT_EQ(t.selectedFeedCount, 0);
  EXPECT_EQ(t.costStatusText, "No optimum solution: no daily cost.");
}

TEST(ReportTables, FormatSettingsLeaveTheirSectionsEmpty) {
  ReportContext c = context(true, false);
  c.showSelectedFeeds = c.showUnselectedFeeds = c.showNutrientLimits = c.showRatioLimits = c.showGroupLimits = false;
  const std::string text = detailReportText(solvedRun(), c);
  const auto& t = reportTables();
  EXPECT_TRUE(t.selectedFeedCaptions.empty() && t.selectedFeedRows.empty() && t.unselectedFeedRows.empty() &&
              t.nutrientLimitRows.empty() && t.ratioLimitRows.empty() && t.groupLimitRows.empty());
  // Feed limits alone: no column headers, but each row keeps its own shadow price.
  ASSERT_EQ(t.feedLimitRows.size(), 7u);
  EXPECT_EQ(rt::AllTrim(t.feedLimitRows[0][4]), "0.390");
  EXPECT_EQ(text.find("Requested"), std::string::npos);
  EXPECT_NE(text.find("§ LIMITATIONS:"), std::string::npos);
}

TEST(ReportTables, DengeKmtCountsLikeEveryOtherFeed) {
  SolvedRun run = solvedRun();
  run.feedKeys[2] = "Denge KMT";
  run.constraintNames[11] = "Denge KMT";
  const std::string text = detailReportText(run, context(true, false));
  const auto& t = reportTables();
  EXPECT_EQ(t.costStatusText, "Daily Cost = 5.457 per Animal EUR/Day");
  ASSERT_EQ(t.selectedFeedRows.size(), 5u);
  EXPECT_EQ(rt::AllTrim(t.selectedFeedRows[1][0]), "Denge KMT");
  EXPECT_EQ(rt::AllTrim(t.selectedFeedRows[4][2]), "19.000");
  EXPECT_EQ(rt::AllTrim(t.feedLimitRows[3][3]), "5.500");
}

TEST(ReportTables, DetailWithoutDryMatterNutrient) {
  SolvedRun run = solvedRun();
  run.dryMatterPosition = 0;
  run.dryMatterPercents.clear();
  detailReportText(run, context(true, false));
  const auto& t = reportTables();
  ASSERT_EQ(t.selectedFeedRows.size(), 5u);
  EXPECT_EQ(trimmed(t.selectedFeedRows[0]),
            (Row{"Alfalfa hay", "0.300", "4.000", "21.05", "0.00", "0.000"}));
  EXPECT_EQ(trimmed(t.selectedFeedRows[4]),
            (Row{"TOTAL (Kg)", "-", "19.000", "100.00", "0.00", "0.000"}));
  // The reduced cost itself is the marginal price change: 1.200 - 0.950.
  EXPECT_EQ(trimmed(t.unselectedFeedRows[0]), (Row{"Fish meal", "1.200", "0.950", "0.250"}));
  EXPECT_EQ(rt::AllTrim(t.nutrientLimitRows[0][3]), "0.000");  // DM % of the ration
}

TEST(ReportTables, SummaryFillsOnlyTheSelectedFeeds) {
  detailReportText(solvedRun(), context(true, true));  // fills every table first
  summaryReportText(solvedRun(), context(true, true));
  const auto& t = reportTables();
  EXPECT_TRUE(t.summaryReport);
  EXPECT_TRUE(t.unselectedFeedCaptions.empty() && t.unselectedFeedRows.empty() && t.nutrientLimitCaptions.empty() &&
              t.nutrientLimitRows.empty() && t.ratioLimitRows.empty() && t.feedLimitRows.empty() &&
              t.groupLimitRows.empty());
  EXPECT_EQ(t.costStatusText, "Daily Cost = 5.457 per Animal EUR/Day");
  ASSERT_EQ(t.selectedFeedCaptions.size(), 3u);
  EXPECT_EQ(trimmed(t.selectedFeedCaptions[0]),
            (Row{"Feed Ingredient", "Actual", "in Total", "Share of", "25 Ani.", "Sub"}));
  EXPECT_EQ(trimmed(t.selectedFeedCaptions[1]), (Row{"Name", "DM Input,", "DM,", "As Fed,", "GPD,", "GPD,"}));
  EXPECT_EQ(trimmed(t.selectedFeedCaptions[2]), (Row{"", "Kg/Day", "%", "%", "Kg/Day", "%"}));
  // Every amount given per day printed at the 3 decimals it is worked out to, and the
  // sub-totals summed from the amounts before they were rounded, so that they add up to the
  // total: 607.143 + 111.111 = 718.254, 156.250 + 28.090 = 184.340, together 902.594.
  ASSERT_EQ(t.selectedFeedRows.size(), 9u);
  EXPECT_EQ(trimmed(t.selectedFeedRows[0]), (Row{"ROUGHAGES:", "", "", "", "", ""}));
  EXPECT_EQ(trimmed(t.selectedFeedRows[1]),
            (Row{"Corn silage", "8.500", "44.74", "67.27", "607.143", "84.53"}));
  EXPECT_EQ(trimmed(t.selectedFeedRows[2]),
            (Row{"Alfalfa hay", "4.000", "21.05", "12.31", "111.111", "15.47"}));
  EXPECT_EQ(trimmed(t.selectedFeedRows[3]),
            (Row{"Sub Total:", "12.500", "65.79", "79.58", "718.254", "100.00"}));
  EXPECT_EQ(trimmed(t.selectedFeedRows[4]), (Row{"CONCENTRATE FEED:", "", "", "", "", ""}));
  EXPECT_EQ(trimmed(t.selectedFeedRows[5]),
            (Row{"Barley", "5.500", "28.95", "17.31", "156.250", "84.76"}));
  EXPECT_EQ(trimmed(t.selectedFeedRows[6]),
            (Row{"Soybean meal", "1.000", "5.26", "3.11", "28.090", "15.24"}));
  EXPECT_EQ(trimmed(t.selectedFeedRows[7]),
            (Row{"Sub Total:", "6.500", "34.21", "20.42", "184.340", "100.00"}));
  EXPECT_EQ(trimmed(t.selectedFeedRows[8]),
            (Row{"TOTAL (Kg)", "19.000", "100.00", "100.00", "902.594", "-"}));
}

TEST(ReportTables, SummaryMixerModeWithoutSplit) {
  summaryReportText(solvedRun(), context(false, false));
  const auto& t = reportTables();
  EXPECT_EQ(trimmed(t.selectedFeedCaptions[0]),
            (Row{"Feed Ingredient", "Actual", "in Total", "In a", "25 Ani.", ""}));
  EXPECT_EQ(trimmed(t.selectedFeedCaptions[2]), (Row{"", "Kg/Day", "%", "Kg", "Kg/Day", "%"}));
  ASSERT_EQ(t.selectedFeedRows.size(), 5u);
  // Mixer of 5000 kg: 607.14 / 902.594 x 5000 = 3363 kg, and the share of the whole ration;
  // the total is the whole load, as the detail report prints it, not the sum of the rounded
  // kilograms (3363 + 616 + 866 + 156 = 5001).
  EXPECT_EQ(trimmed(t.selectedFeedRows[0]),
            (Row{"Corn silage", "8.500", "44.74", "3363", "607.143", "67.27"}));
  EXPECT_EQ(trimmed(t.selectedFeedRows[4]),
            (Row{"TOTAL (Kg)", "19.000", "100.00", "5000", "902.594", "100.00"}));
}

// The worked example: two feeds of 6 and 4 kg DM with 50 % and 80 % DM, 10 animals.
SolvedRun twoFeeds() {
  SolvedRun r;
  r.feedCount = 2;
  r.feedKeys = {"Maize", "Hay"};
  r.feedPrices = {0.2, 0.1};
  r.dryMatterPercents = {80, 50};
  r.dryMatterPosition = 1;
  r.basisColumns = {1, 2};
  r.basisValues = {4, 6};
  r.basisCosts = {0.25, 0.2};
  r.reachedOptimum = true;
  return r;
}

// A few grams of salt a day print as worked out, never rounded to 0.01 kg first, and the
// total and sub-total are the sums of the amounts as worked out.
TEST(ReportTables, SummaryPrintsEachAmountAtItsOwnPrecision) {
  SolvedRun r = twoFeeds();
  r.feedKeys = {"Hay", "Salt"};
  r.dryMatterPercents = {90, 90};
  r.basisValues = {10.0, 0.0054};  // 11.111 and 0.006 kg as fed
  for (const bool split : {false, true}) {
    SCOPED_TRACE(split);
    ReportContext c = context(false, split);
    c.animalCountText = "1.000";
    c.roughages = {"Hay"};
    summaryReportText(r, c);
    const auto& rows = reportTables().selectedFeedRows;
    const auto row = [&](const std::string& name) {
      for (const auto& cells : rows)
        if (rt::AllTrim(cells[0]) == name) return trimmed(cells);
      return Row{};
    };
    EXPECT_EQ(row("Salt").at(4), "0.006");
    EXPECT_EQ(row("Hay").at(4), "11.111");
    EXPECT_EQ(row("TOTAL (Kg)").at(4), "11.117");
    if (split) {
      const auto last = std::find_if(rows.rbegin(), rows.rend(),
                                     [](const Cells& cells) { return rt::AllTrim(cells[0]) == "Sub Total:"; });
      ASSERT_NE(last, rows.rend());
      EXPECT_EQ(trimmed(*last).at(4), "0.006") << "the concentrates' sub-total";
    }
  }
}

TEST(ReportTables, SummaryWorkedExample) {
  ReportContext c = context(true, false);
  c.animalCountText = "10";
  const std::string text = summaryReportText(twoFeeds(), c);
  const auto& t = reportTables();
  ASSERT_EQ(t.selectedFeedRows.size(), 3u);
  EXPECT_EQ(trimmed(t.selectedFeedRows[0]), (Row{"Hay", "6.000", "60.00", "70.59", "120.000", ""}));
  EXPECT_EQ(trimmed(t.selectedFeedRows[1]), (Row{"Maize", "4.000", "40.00", "29.41", "50.000", ""}));
  EXPECT_EQ(trimmed(t.selectedFeedRows[2]),
            (Row{"TOTAL (Kg)", "10.000", "100.00", "100.00", "170.000", ""}));
  EXPECT_EQ(t.selectedFeedRows[2][5], "");
  EXPECT_NE(text.find("10 Ani."), std::string::npos);

  c.mixingMode = 5000;
  summaryReportText(twoFeeds(), c);
  EXPECT_EQ(trimmed(reportTables().selectedFeedRows[0]),
            (Row{"Hay", "6.000", "60.00", "3529", "120.000", "70.59"}));
  EXPECT_EQ(trimmed(reportTables().selectedFeedRows[2]),
            (Row{"TOTAL (Kg)", "10.000", "100.00", "5000", "170.000", "100.00"}));
}

// A number wider than its report column keeps every digit: the decimals go first, then the
// line grows; the report never prints asterisks for it.
TEST(ReportTables, NumbersWiderThanTheirColumnWidenTheLine) {
  ReportContext c = context(true, false);
  c.animalCountText = "100000000000";
  const std::string text = summaryReportText(twoFeeds(), c);
  EXPECT_EQ(vexa::test::starredFields(text), "");
  EXPECT_NE(text.find(" 1200000000000 "), std::string::npos) << text;
  EXPECT_NE(text.find(" 1700000000000"), std::string::npos) << text;
}

TEST(ReportTables, EmptyNumberOfAnimalsGivesZeros) {
  ReportContext c = context(true, false);
  c.animalCountText = "";
  const std::string text = summaryReportText(twoFeeds(), c);
  EXPECT_NE(text.find(" 0 Ani."), std::string::npos);
  // Nothing to sort by: the feeds keep their order.
  EXPECT_EQ(trimmed(reportTables().selectedFeedRows[0]),
            (Row{"Maize", "4.000", "40.00", "0.00", "0.000", ""}));
}

TEST(ReportTables, SummaryRationCodeNeedsTwoColons) {
  ReportContext c = context(true, false);
  EXPECT_NE(summaryReportText(twoFeeds(), c).find("Ration Code: R-001"), std::string::npos);
  c.producerHeadingLines = {"Operation Code: Base  Ration: code: R-001"};
  EXPECT_NE(summaryReportText(twoFeeds(), c).find("Ration Code: This ration has no record..."),
            std::string::npos);
  c.producerHeadingLines.clear();
  EXPECT_NE(summaryReportText(twoFeeds(), c).find("Ration Code: This ration has no record..."),
            std::string::npos);
}

TEST(SolvedRunMarks, MarksFollowTheFirstLimitAfterRounding) {
  SolvedRun r = solvedRun();
  r.reachedOptimum = false;
  EXPECT_EQ(r.limitMark(4, 29.9996, 30.0, 3), rt::Space(7));  // rounds to 30.000
  EXPECT_EQ(r.limitMark(4, 29.9994, 30.0, 3), "      *");
  EXPECT_EQ(r.limitMark(6, 22.0004, 22.0, 3), rt::Space(7));  // at most 22
  EXPECT_EQ(r.limitMark(6, 22.001, 22.0, 3), "      *");
  EXPECT_EQ(r.limitMark(9, 1.001, 1.0, 3), "      *");  // fixed
  EXPECT_EQ(r.limitMark(1, 5, 7, 3), rt::Space(7));     // no limit
  r.reachedOptimum = true;
  EXPECT_EQ(r.limitMark(4, 1.0, 30.0, 3), rt::Space(7));
  EXPECT_EQ(r.requestedRowValue(9), 1.0);
  EXPECT_EQ(r.requestedRowValue(6), 22.0);
  EXPECT_FALSE(r.requestedRowValue(1).has_value());
  EXPECT_FALSE(r.requestedRowValue(99).has_value());
}

TEST(ReportFile, ReportGoesBesideTheProblemFileAndBecomesCurrent) {
  test::TempHome home;
  ScriptedPrompter prompter;
  ReportContext c = context(true, false);
  c.problemFile = (home.path() / "My Ration.RVD").string();
  ASSERT_TRUE(resultSummary(solvedRun(), c));
  const fs::path file = home.path() / "My Ration.TXT";
  EXPECT_EQ(test::readFile(file), reports::currentReport().reportText);
  EXPECT_EQ(reports::currentReport().reportFile, file.string());

  c.wordpadViewer = true;
  ASSERT_TRUE(resultFile(solvedRun(), c));
  EXPECT_TRUE(fs::exists(home.path() / "Vexa_TData" / "My_Ration.TXT"));
  const std::string text = test::readFile(home.path() / "Vexa_TData" / "My_Ration.TXT");
  EXPECT_NE(text.find("OPTIMAL SOLUTION REPORT-DETAIL"), std::string::npos);
  EXPECT_TRUE(prompter.messages().empty());
}

TEST(ReportFile, TheParametersChooseTheReportOnTheActiveProblem) {
  test::TempHome home;
  ScriptedPrompter prompter;
  const fs::path file = home.path() / "Active.RVD";
  test::writeFile(file, "");
  auto& problem = problem::activeProblem();
  problem.problemFileServer = std::make_shared<TableServer>(file, true);
  problem.animalDescriptionLines = {"Beef cattle"};
  ReportParameters params;
  params.animalCountTrimmed = "4";
  params.currencyTrimmed = "TL";
  params.weightUnitTrimmed = "Kg";
  params.reportKind = kSummaryReport;
  ASSERT_TRUE(writeOptimalReport(solvedRun(), params, {}, std::vector<std::string>{"Barley"}));
  const std::string text = test::readFile(home.path() / "Active.TXT");
  EXPECT_NE(text.find("OPTIMAL SOLUTION REPORT-SUMMARY"), std::string::npos);
  EXPECT_NE(text.find("       Beef cattle"), std::string::npos);
  EXPECT_NE(text.find("4 Ani."), std::string::npos);
  EXPECT_TRUE(reportTables().roughageSplit);
  EXPECT_EQ(rt::AllTrim(reportTables().selectedFeedRows[1][0]), "Barley");
  params.reportKind = kDetailReport;
  ASSERT_TRUE(writeOptimalReport(solvedRun(), params, {}, std::nullopt));
  EXPECT_NE(test::readFile(home.path() / "Active.TXT").find("OPTIMAL SOLUTION REPORT-DETAIL"),
            std::string::npos);
  EXPECT_FALSE(reportTables().roughageSplit);
  problem.problemFileServer.reset();
  problem.animalDescriptionLines.clear();
}

TEST(ReportFile, UnwritableFileIsReportedAndTablesStayFilled) {
  test::TempHome home;
  ScriptedPrompter prompter;
  reports::currentReport() = {};
  ReportContext c = context(true, false);
  c.problemFile = (home.path() / "missing folder" / "A.RVD").string();
  EXPECT_FALSE(resultFile(solvedRun(), c));
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.shown().front().caption, "Error...");
  EXPECT_NE(prompter.messages().front().find("Error creating report file!"), std::string::npos);
  EXPECT_TRUE(reports::currentReport().reportFile.empty());
  EXPECT_FALSE(reportTables().selectedFeedRows.empty());
}

}  // namespace
}  // namespace vexa::optimizer
