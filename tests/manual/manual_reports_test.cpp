// The manual-solution detail and summary reports: golden texts (tests/manual/golden, see
// REGENERATE.md there), the report tables cell by cell, the cost wording and the failures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "manual/manual_calc.h"
#include "manual/manual_reports.h"
#include "manual_ration.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "reports/current_report.h"
#include "reports/report_tables.h"
#include "support/report_fields.h"
#include "support/test_support.h"

namespace vexa::manual {
namespace {

using testing::manualRation;
using testing::n3;

// VEXA_SOURCE_DIR is a build definition, so the golden texts are read from the source tree rather
// than the build folder.
std::filesystem::path goldenFolder() {
  return std::filesystem::path(VEXA_SOURCE_DIR) / "tests/manual/golden";
}

// When VEXA_UPDATE_GOLDEN starts with '1', the golden file is rewritten first and the comparison
// then passes. On a mismatch the actual text is saved as actual_<name> in the artifact folder so
// the two files can be diffed.
void expectGolden(const std::string& name, const std::string& text) {
  const std::filesystem::path golden = goldenFolder() / name;
  if (const char* update = std::getenv("VEXA_UPDATE_GOLDEN"); update && *update == '1') {
    test::writeFile(golden, text);
  }
  const std::string expected = test::readFile(golden);
  if (expected != text) test::writeFile(test::artifactDir() / ("actual_" + name), text);
  EXPECT_EQ(expected, text) << "report differs from " << golden;
}

// Splits a report into lines on CR LF. Text after the last CR LF is not returned but fails the
// expectation; an empty text gives no lines and passes.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2) {
    out.push_back(text.substr(from, at - from));
  }
  EXPECT_EQ(from, text.size()) << "the last line must end with CR LF";
  return out;
}

// An 81-character heading line: left column 35, a blank, right column 45.
std::string heading(const std::string& left, const std::string& right) {
  // 35 + 1 + 45 = 81 characters, the width the report's heading block is built from.
  return rt::PadR(left, 35) + " " + rt::PadR(right, 45);
}

// The ration after Calculate, reported for 25 animals; Hay is a roughage.
ManualReportInput calculatedInput(double factor) {
  problem::ActiveProblem p = manualRation();
  ManualReportInput in;
  in.feed = feedRows(p);
  in.result = resultRows(p);
  in.resultCaptions = resultCaptions(p);
  // The report is built from grids already filled by a finished calculation. A status other than
  // Done fails here, before any report text is compared.
  EXPECT_EQ(calculateRation(in.feed, in.result, p.feedInStock, findDryMatterColumn(feedCaptions(p))),
            CalcStatus::Done);
  // The stock flags go with the rows so the report can leave out Straw, which is out of stock.
  in.stock = p.feedInStock;
  in.animalCountText = "25";
  in.weightUnitText = "Kg";
  in.currencyText = "TL";
  in.mixingMode = factor;
  in.headingLines = {heading("Operation Code: Base", "Ration code: R-001"),
                 heading("Producer: Çiftlik Öztürk", "Ration name: Dairy cows")};
  in.animalDescriptionLines = {"Holstein cow, 650 kg live weight", "Milk yield 32 kg/day"};
  // Straw is listed as a roughage too, yet it must still not appear, because being out of stock
  // wins.
  in.roughages = {"Hay", "Straw"};
  in.problemFile = "/data/Dairy ration.RVD";
  in.date = "12/12/2026";
  in.time = "09:30:00";
  return in;
}

class ManualReports : public ::testing::Test {
 protected:
  // The report tables are global and the report functions fill them. Resetting them here keeps
  // each test from seeing tables left by an earlier one.
  void SetUp() override { reports::reportTables() = reports::ReportTables{}; }
  test::TempHome home;
  ScriptedPrompter prompter;
};

TEST_F(ManualReports, DetailPercentWithProducerBlockGolden) {
  const std::string text = detailReportText(calculatedInput(100));
  expectGolden("detail_percent_producer.txt", text);
  for (const std::string& l : lines(text)) {
    const int len = rt::Len(l);
    // Each report line is either 100 or 107 characters long.
    EXPECT_TRUE(len == 100 || len == 107) << "[" << l << "]";
  }
  // The out-of-stock Straw has an amount but is not reported.
  EXPECT_EQ(text.find("Straw"), std::string::npos);
  EXPECT_NE(text.find("25 Ani."), std::string::npos);
}

TEST_F(ManualReports, DetailMixerWithFileBlockGolden) {
  ManualReportInput in = calculatedInput(5000);
  in.headingLines.clear();
  expectGolden("detail_mixer_file.txt", detailReportText(in));
}

TEST_F(ManualReports, SummaryGoldens) {
  expectGolden("summary_percent.txt", summaryReportText(calculatedInput(100)));
  ManualReportInput in = calculatedInput(5000);
  in.headingLines = {heading("Operation Code: Base", "Ration code: This ration has no record...")};
  expectGolden("summary_mixer.txt", summaryReportText(in));
}

TEST_F(ManualReports, DetailTablesCellByCell) {
  detailReportText(calculatedInput(100));
  const reports::ReportTables& t = reports::reportTables();
  EXPECT_FALSE(t.summaryReport);
  ASSERT_EQ(t.selectedFeedCaptions.size(), 3u);
  EXPECT_EQ(rt::AllTrim(t.selectedFeedCaptions[0][5]), "25 Ani.");
  EXPECT_EQ(rt::AllTrim(t.selectedFeedCaptions[2][4]), "%");
  // ROUGHAGE:, Hay, CONCENTRATE FEEDS:, Barley (200 kg a day), Soybean meal (62.5), TOTAL.
  ASSERT_EQ(t.selectedFeedRows.size(), 6u);
  // Hay is 10 kg as fed at 90 % DM, so 9 kg DM. 9 / 18.265 gives 49.27 % of the DM intake, 10 /
  // 20.5 gives 48.78 % of the amount, and 10 kg for 25 animals gives 250.
  const std::vector<std::string> hay = {rt::PadR("Hay", 30), "     0.270",  n3(9),
                                        rt::Str(49.27, 11, 2), rt::Str(48.78, 11, 2), n3(250)};
  EXPECT_EQ(t.selectedFeedRows[1], hay);
  EXPECT_EQ(rt::AllTrim(t.selectedFeedRows[0][0]), "ROUGHAGE:");
  EXPECT_EQ(t.selectedFeedRows[0].size(), 6u);
  EXPECT_EQ(rt::AllTrim(t.selectedFeedRows[2][0]), "CONCENTRATE FEEDS:");
  EXPECT_EQ(rt::AllTrim(t.selectedFeedRows[3][0]), "Barley");
  EXPECT_EQ(rt::AllTrim(t.selectedFeedRows[4][0]), "Soybean meal");
  // The shares are rounded row by row before they are added. DM: 49.27 + 38.54 + 12.18 = 99.99; as
  // fed: 48.78 + 39.02 + 12.20 = 100.00. The last cell is 20.5 kg × 25 = 512.5.
  const std::vector<std::string> total = {rt::PadR("TOTAL (Kg)", 30), rt::PadR("    -", 10),
                                          n3(18.265), rt::Str(99.99, 11, 2), rt::Str(100, 11, 2),
                                          n3(512.5)};
  EXPECT_EQ(t.selectedFeedRows[5], total);
  // Nutrients: DMI first, then CP, NEL and CA (no requirement: blank).
  ASSERT_EQ(t.nutrientLimitRows.size(), 4u);
  // DMI is compared with its fixed 20 kg: 18.265 − 20 = −1.735.
  EXPECT_EQ(t.nutrientLimitRows[0], (std::vector<std::string>{rt::PadR("DMI,Kg/Kg", 25), n3(18.265),
                                                         n3(20), n3(-1.735)}));
  EXPECT_EQ(t.nutrientLimitRows[3], (std::vector<std::string>{rt::PadR("CA", 25), n3(10.372),
                                                         std::string(11, ' '),
                                                         std::string(11, ' ')}));
  EXPECT_EQ(t.nutrientLimitCaptions.size(), 2u);
  EXPECT_EQ(t.costStatusText, "Daily Cost = 8.445 PA TL/Day");
}

TEST_F(ManualReports, CostLineAndCostTextAreWordedDifferently) {
  const std::string text = detailReportText(calculatedInput(100));
  // The report line and the cost text built from the same 8.445 differ in wording: the line ends
  // "TL/PA", the stored text "PA TL/Day".
  EXPECT_NE(text.find("     § Cost Status: Daily Cost = 8.445 TL/PA"), std::string::npos);
  EXPECT_EQ(reports::reportTables().costStatusText, "Daily Cost = 8.445 PA TL/Day");
}

TEST_F(ManualReports, SummaryFillsOnlyTheFeedTableAndEmptiesTheCostText) {
  // The detail report runs first so the summary can be seen to clear the nutrient rows and the
  // cost text it left.
  detailReportText(calculatedInput(100));
  summaryReportText(calculatedInput(5000));
  const reports::ReportTables& t = reports::reportTables();
  EXPECT_TRUE(t.summaryReport);
  EXPECT_EQ(t.costStatusText, "");
  EXPECT_TRUE(t.nutrientLimitRows.empty());
  ASSERT_EQ(t.selectedFeedRows.size(), 6u);
  EXPECT_EQ(t.selectedFeedRows[0].size(), 5u);
  // Mixer mode: kg of each feed in a 5000 kg load, no decimals.
  EXPECT_EQ(t.selectedFeedRows[1][3], rt::Str(2439, 11, 0));
  EXPECT_EQ(rt::AllTrim(t.selectedFeedCaptions[0][3]), "In a");
}

TEST_F(ManualReports, SummaryRationLine) {
  const struct {
    std::vector<std::string> lines;
    std::string expected;
  } cases[] = {
      {{heading("Operation Code: Base", "Ration code: R-001")}, "Ration Code: R-001"},
      {{heading("Operation Code: Base", "Ration code: This ration has no record...")},
       "Ration Code: This ration has no record..."},
      {{heading("Operation Code: A:B", "Ration code: R-001")},
       "Ration Code: There is no record of this ration..."},
      {{}, "Ration Code: There is no record of this ration..."},
  };
  for (const auto& c : cases) {
    ManualReportInput in = calculatedInput(100);
    in.headingLines = c.lines;
    const std::vector<std::string> l = lines(summaryReportText(in));
    ASSERT_GT(l.size(), 6u);
    EXPECT_EQ(rt::AllTrim(l[6]), c.expected);
  }
}

TEST_F(ManualReports, AnimalsCaptionKeepsTheTypedDecimals) {
  EXPECT_EQ(animalsCaption("25"), "25 Ani.");
  // The leading blank is trimmed but the typed decimals stay, and an empty count shows as 0.
  EXPECT_EQ(animalsCaption(" 2.50"), "2.50 Ani.");
  EXPECT_EQ(animalsCaption(""), "0 Ani.");
}

TEST_F(ManualReports, NumbersTooWideForTheirColumnKeepEveryDigit) {
  ManualReportInput in = calculatedInput(100);
  // The price column is 10 wide, and this price is kept whole in both the table and the text.
  in.feed[0][kPriceCell] = "12345678.123";  // 12 characters: wider than the price column
  const std::string detail = detailReportText(in);
  EXPECT_EQ(reports::reportTables().selectedFeedRows[1][1], "12345678.123");
  EXPECT_NE(detail.find(" 12345678.123 "), std::string::npos);
  // 10 kg × 99999999 animals = 999999990, which with one decimal is exactly 11 characters.
  in.animalCountText = "99999999";
  const std::string summary = summaryReportText(in);
  // The given amount drops its decimals before it would pass its 11 characters.
  EXPECT_EQ(reports::reportTables().selectedFeedRows[1][4], "999999990.0");
  // starredFields finds nothing in either report.
  EXPECT_EQ(vexa::test::starredFields(detail), "");
  EXPECT_EQ(vexa::test::starredFields(summary), "");
}

TEST_F(ManualReports, WrittenBesideTheProblemFileOrTheUserIsTold) {
  ManualReportInput in = calculatedInput(100);
  in.problemFile = (home.path() / "Dairy.RVD").string();
  // The report goes beside the problem file, with the same stem and a .TXT extension, and matches
  // the current report's text.
  ASSERT_TRUE(doReport(in, false));
  const std::string written = test::readFile(home.path() / "Dairy.TXT");
  EXPECT_EQ(written, reports::currentReport().reportText);
  EXPECT_NE(written.find("MANUAL SOLUTION REPORT-DETAIL"), std::string::npos);
  in.problemFile = (home.path() / "missing" / "Dairy.RVD").string();
  // A folder that does not exist makes the write fail: the function returns false and the user
  // gets the error message.
  EXPECT_FALSE(summaryReport(in, false));
  ASSERT_FALSE(prompter.messages().empty());
  EXPECT_NE(prompter.messages().back().find("Error creating report file!"), std::string::npos);
  // The failed write leaves the recorded report file as the one written before.
  EXPECT_EQ(reports::currentReport().reportFile, (home.path() / "Dairy.TXT").string());
}

}  // namespace
}  // namespace vexa::manual
