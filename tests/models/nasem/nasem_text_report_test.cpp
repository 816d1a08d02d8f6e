// The NASEM text report: head lines, section order, plain rows, line widths, footnotes, and
// golden reports of all nine sections for a lactating cow, a dry cow, a heifer and a calf
// (golden/report_*.txt, checked by hand against the report's description when made).
//
// To regenerate the golden reports after an intended change, run
//   VEXA_UPDATE_GOLDEN=1 build/tests/test_models_nasem --gtest_filter='NasemTextReport*'
// and read the diff of tests/models/nasem/golden/ before committing it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/nasem/nasem_model.h"
#include "models/nasem/nasem_text_report.h"
#include "nasem_fixture.h"
#include "nasem_report_fixture.h"
#include "platform/prompt/clock.h"
#include "platform/rt/strings.h"
#include "support/golden.h"
#include "support/test_support.h"

namespace vexa::nasem {
namespace {

// All nine section numbers, used for the golden reports and the full-report run.
const std::vector<int> kAllSections{1, 2, 3, 4, 5, 6, 7, 8, 9};

// Splits text on CR LF and expects every line, including the last, to end with it. Text after the
// last CR LF fails the test and is dropped. Empty text gives no lines.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t at = text.find("\r\n", from);
    EXPECT_NE(at, std::string::npos) << "a line without CR LF at the end";
    if (at == std::string::npos) break;
    out.push_back(text.substr(from, at - from));
    from = at + 2;
  }
  return out;
}

// Returns ls.size() when the line is missing, which is why callers assert that the result is less
// than the size.
std::size_t indexOf(const std::vector<std::string>& ls, const std::string& line) {
  for (std::size_t i = 0; i < ls.size(); ++i) {
    if (ls[i] == line) return i;
  }
  return ls.size();
}

// FixedReportTime pins appClock for the scope of the test, so the date line is the same on every
// run.
TEST(NasemTextReport, HeadLinesAndTheDateOfTheClock) {
  test::FixedReportTime time;
  const NasemRun& run = test::runFixture("lactating_cow.txt");
  const auto ls = lines(buildTextReport({5}, "Lactating Cow", run.result.tables, appClock()));
  ASSERT_GE(ls.size(), 6u);
  // Each of the three head lines is centred in 100 characters, and a blank line of 100 follows
  // them.
  EXPECT_EQ(ls[0], rt::PadC("Vexa_Qlv S 2.7E", 100));
  EXPECT_EQ(ls[1], rt::PadC("NASEM-2021 MODULE, RATION EVALUATION REPORTS", 100));
  EXPECT_EQ(ls[2], rt::PadC("Date: 05/03/2024  Time: 14:07:09", 100));
  EXPECT_EQ(ls[3], std::string(100, ' '));
  // Only section 5: a blank line of 80, the title, then the table lines of 3 + 90 characters.
  EXPECT_EQ(ls[4], std::string(80, ' '));
  EXPECT_EQ(ls[5], "   5.- Fatty Acid Supply");
  ASSERT_EQ(ls.size(), 6u + run.result.tables.fattyAcidsTable.size());
  for (std::size_t i = 6; i < ls.size(); ++i) EXPECT_EQ(rt::Len(ls[i]), 93) << i;
  // The separator rows are joined without blanks, the data rows with one.
  EXPECT_EQ(ls[6], "   " + std::string(26 + 3 * 12, '_') + std::string(90 - 62, ' '));
  EXPECT_EQ(ls[10].substr(0, 3 + 26 + 1), "   " + rt::PadR("C12:0", 26) + " ");
}

// 3 indent + 30 label + 10 cells of a blank and 8 characters = 123.
TEST(NasemTextReport, SectionThreeLinesAreOneHundredTwentyThreeWide) {
  test::FixedReportTime time;
  const NasemRun& run = test::runFixture("lactating_cow.txt");
  const auto ls = lines(buildTextReport({3}, "Lactating Cow", run.result.tables, appClock()));
  const std::size_t title = indexOf(ls, "   3.- Ingredient Macro Nutrient Contrubution (DM Basis)");
  ASSERT_LT(title, ls.size());
  for (std::size_t i = title + 1; i < ls.size(); ++i) EXPECT_EQ(rt::Len(ls[i]), 123) << i;
  // An ingredient row: a 30-character label and ten cells of 8, each after a blank.
  const std::string row = ls[title + 5];
  EXPECT_EQ(row.substr(3, 30), rt::PadR("Corn silage, typical", 30));
  EXPECT_EQ(rt::RTrim(row).size(), 3u + 30 + 10 * 9);
}

// Sections are printed in ascending order regardless of list order, so both orders give the same
// text. Section 5 was not requested and does not appear.
TEST(NasemTextReport, SectionsPrintInAscendingOrderWhateverTheListOrder) {
  test::FixedReportTime time;
  const NasemRun& run = test::runFixture("lactating_cow.txt");
  const std::string text = buildTextReport({9, 3}, "Lactating Cow", run.result.tables, appClock());
  const auto three = text.find("3.- Ingredient Macro");
  const auto nine = text.find("9.- Ingredient Mineral");
  ASSERT_NE(three, std::string::npos);
  ASSERT_NE(nine, std::string::npos);
  EXPECT_LT(three, nine);
  EXPECT_EQ(text.find("5.- Fatty Acid"), std::string::npos);
  EXPECT_EQ(text, buildTextReport({3, 9}, "Lactating Cow", run.result.tables, appClock()));
}

// Both types print the first two subsections of section 1, but only the lactating cow prints 1.3.
TEST(NasemTextReport, SectionOneOfADryCowHasNoPredictedProduction) {
  test::FixedReportTime time;
  const NasemRun& dry = test::runFixture("dry_cow.txt");
  const NasemRun& cow = test::runFixture("lactating_cow.txt");
  const std::string dryText = buildTextReport({1}, "Dry Cow", dry.result.tables, appClock());
  const std::string cowText = buildTextReport({1}, "Lactating Cow", cow.result.tables, appClock());
  for (const char* title : {"1.1.- Physiological State/Management", "1.2.- Entered Performance"}) {
    EXPECT_NE(dryText.find(title), std::string::npos) << title;
    EXPECT_NE(cowText.find(title), std::string::npos) << title;
  }
  EXPECT_EQ(dryText.find("1.3.- Predicted Production Variables"), std::string::npos);
  EXPECT_NE(cowText.find("1.3.- Predicted Production Variables"), std::string::npos);
}

TEST(NasemTextReport, HeiferSectionSixHasNoFootnoteBAndItsOwnPlainRows) {
  test::FixedReportTime time;
  const NasemRun& run = test::runFixture("heifer.txt");
  const std::string text = buildTextReport({6}, "Heifer", run.result.tables, appClock());
  // Report strings are matched exactly as printed, spelling and double blank included.
  EXPECT_NE(text.find("(a) MP efficiency of 0.69 use for all function except for endogeous  "
                      "urinary and pregnancy"),
            std::string::npos);
  EXPECT_EQ(text.find("(b) calculated using predicted MP efficiency"), std::string::npos);
  const auto ls = lines(text);
  const std::size_t title = indexOf(ls, "   6.2.- NP, CP and MP Supply and Use, g/d ");
  ASSERT_LT(title, ls.size());
  const ReportTable& t2 = run.result.tables.proteinUseTable;
  ASSERT_EQ(t2.size(), 19u);
  // Rows 10 and 15 are this type's separators, printed without blanks; row 11 is a data row.
  const std::string rule = "   " + std::string(38 + 3 * 12, '_');
  EXPECT_EQ(rt::RTrim(ls[title + 10]), rule);
  EXPECT_EQ(rt::RTrim(ls[title + 15]), rule);
  EXPECT_EQ(ls[title + 11].substr(3, 39),
            rt::PadR("Total Required at User Entred, g/d", 38) + " ");
  // The milk-protein prediction is not printed: 6.2 is followed by 6.4.
  EXPECT_EQ(text.find("6.3"), std::string::npos);
  EXPECT_LT(text.find("6.2.-"), text.find("6.4.- Duodenal AA Flows, g/d (a)"));
}

TEST(NasemTextReport, DuodenalUnderlineRunsUnderEachColumnGroup) {
  test::FixedReportTime time;
  const NasemRun& run = test::runFixture("lactating_cow.txt");
  const auto ls = lines(buildTextReport({6}, "Lactating Cow", run.result.tables, appClock()));
  const std::size_t title = indexOf(ls, "   6.4.- Duodenal AA Flows, g/d (a)");
  ASSERT_LT(title, ls.size());
  const std::string underline = ls[title + 3];
  const std::string data = ls[title + 7];  // Arg
  // The underline begins where the third column of a data row begins.
  const std::size_t third = 3 + 8 + 1 + 11 + 1;
  EXPECT_EQ(underline.find('_'), third);
  // Five columns of 12 underscores, one blank, then 10 + 1 + 11 + 1 + 11 = 34 underscores under
  // the second group.
  EXPECT_EQ(underline.substr(third, 5 * 12), std::string(5 * 12, '_'));
  EXPECT_EQ(underline[third + 5 * 12], ' ');
  EXPECT_EQ(underline.substr(third + 5 * 12 + 1, 10 + 1 + 11 + 1 + 11), std::string(34, '_'));
  EXPECT_EQ(data.substr(3, 8), rt::PadR("Arg", 8));
  EXPECT_EQ(rt::RTrim(data).back(), '-');
  EXPECT_EQ(rt::Len(underline), 138);
  // This footnote line holds a tab after "(a)".
  EXPECT_NE(std::find(ls.begin(), ls.end(),
                      "   (a)\tAll flows include a correction to account for incomplete recovery "
                      "of AA"),
            ls.end());
}

// A calf report built after a full lactating-cow report carries no cow content. Building it again
// yields the same text.
TEST(NasemTextReport, ASecondReportKeepsNothingOfTheFirst) {
  test::FixedReportTime time;
  const NasemRun& cow = test::runFixture("lactating_cow.txt");
  const NasemRun& calf = test::runFixture("calf.txt");
  const std::string first = buildTextReport(kAllSections, "Lactating Cow", cow.result.tables, appClock());
  const std::string second = buildTextReport({2}, "Calf", calf.result.tables, appClock());
  EXPECT_EQ(second.find("Corn silage"), std::string::npos);
  EXPECT_EQ(second.find("1.- Animal Inputs"), std::string::npos);
  EXPECT_NE(second.find("Milk replacer 20 CP 20 fat"), std::string::npos);
  EXPECT_EQ(second, buildTextReport({2}, "Calf", calf.result.tables, appClock()));
}

// The golden report of a fixture, all nine sections.
void checkGolden(const std::string& fixture, const std::string& golden) {
  // The animal type comes from the run result. The text is compared with the golden file in
  // models/nasem/golden, which VEXA_UPDATE_GOLDEN rewrites.
  test::FixedReportTime time;
  const NasemRun& run = test::runFixture(fixture);
  ASSERT_TRUE(run.ok()) << run.error->message;
  const std::string text =
      buildTextReport(kAllSections, run.result.An_Type, run.result.tables, appClock());
  vexa::test::expectGoldenText("models/nasem/golden", golden, text);
}

TEST(NasemTextReport, GoldenLactatingCow) { checkGolden("lactating_cow.txt", "report_lactating_cow.txt"); }
TEST(NasemTextReport, GoldenDryCow) { checkGolden("dry_cow.txt", "report_dry_cow.txt"); }
TEST(NasemTextReport, GoldenHeifer) { checkGolden("heifer.txt", "report_heifer.txt"); }
TEST(NasemTextReport, GoldenCalf) { checkGolden("calf.txt", "report_calf.txt"); }

}  // namespace
}  // namespace vexa::nasem
