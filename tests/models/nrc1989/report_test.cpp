// The NRC-1989 requirement reports: golden texts of each kind with a fixed clock, the frame's
// line counts and columns, and the protein detail's two label widths.
//
// To regenerate the golden files after an intended change, run build/tests/test_models_nrc1989
// with VEXA_UPDATE_GOLDEN=1 set and read the diff of tests/models/nrc1989/golden/ before
// committing it.
#include <gtest/gtest.h>

#include <regex>

#include <filesystem>
#include <string>
#include <vector>

#include "animals.h"
#include "models/nrc1989/report.h"
#include "models/nrc1989/requirement_estimate.h"
#include "platform/prompt/clock.h"
#include "platform/rt/dates.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "support/golden.h"
#include "support/report_fields.h"
#include "support/test_support.h"

namespace vexa::nrc1989 {
namespace {

namespace fs = std::filesystem;

Nrc1989Input kind(Nrc1989Input in, int reportKind) {
  in.IREPKIND = reportKind;
  return in;
}

void expectGolden(const std::string& name, const std::string& text) {
  vexa::test::expectGoldenText("models/nrc1989/golden", name, text);
}

class Nrc1989Report : public ::testing::Test {
 protected:
  Nrc1989Report() { clock_.setLocalTime(rt::Date::fromYmd(2024, 3, 5), 14, 7, 9); }

  // The report a report-mode run writes.
  std::string reportOf(const Nrc1989Input& in) {
    const RequirementResult run = estimateRequirements(in, 2);
    EXPECT_FALSE(run.reportFile.empty()) << run.note;
    return vexa::test::readFile(run.reportFile);
  }

  vexa::test::TempHome home_;
  ScriptedPrompter prompter_;
  ManualClock clock_;
};

TEST_F(Nrc1989Report, GoldenReportsOfEachKind) {
  struct Case {
    const char* file;
    Nrc1989Input in;
    std::size_t lines;
    std::size_t requirementStart;  // the line of "DRY MATTER INTAKE (DMI):", from 1
    std::size_t requirementLines;
  };
  const Case cases[] = {
      // Growing cattle and bulls: 20 more lines, the 15 rows handed over under their heading.
      {"heifer_summary.txt", test::growing(300, 700, 1), 34 + 20, 16, 17},
      {"heifer_detailed.txt", kind(test::growing(300, 700, 1), kDetailedReport), 32 + 20 + 59, 16, 17},
      {"cow_summary.txt", test::cow(600, 30, 3.5, 0, 3), 37, 20, 16},
      {"cow_detailed.txt", kind(test::cow(600, 30, 3.5, 240, 2), kDetailedReport), 35 + 59, 20, 16},
      {"dry_cow.txt", test::cow(650, 0, 4.0, 240, 2), 37, 20, 16},
      {"cow_losing_weight.txt", kind(test::losing(test::cow(600, 25, 3.5, 0, 1), 0.9), kDetailedReport),
       35 + 59, 20, 16},
      {"bull.txt", test::bull(600), 32 + 20, 14, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = reportOf(c.in);
    expectGolden(c.file, text);
    const std::vector<std::string> lines = vexa::test::crlfLines(text);
    ASSERT_EQ(lines.size(), c.lines);
    for (const std::string& line : lines) EXPECT_EQ(rt::Len(line), 100) << line;
    EXPECT_EQ(rt::AllTrim(lines[2]), "Date: 05/03/2024  Time: 14:07:09");
    EXPECT_EQ(rt::AllTrim(lines.back()), "<>");
    // Requirement lines: the label field ends in column 52, values start in column 53; the
    // last has " %PC " in columns 62 to 66 and its value in 67 to 71.
    for (std::size_t i = c.requirementStart - 1; i + 1 < c.requirementStart - 1 + c.requirementLines; ++i) {
      EXPECT_EQ(rt::SubStr(lines[i], 1, 7), "       ") << lines[i];
      EXPECT_EQ(rt::SubStr(lines[i], 52, 1), " ") << lines[i];
      EXPECT_NE(rt::SubStr(lines[i], 53, 5), "     ") << lines[i];
    }
    const std::string& rupShare = lines[c.requirementStart - 2 + c.requirementLines];  // the last
    EXPECT_EQ(rt::SubStr(rupShare, 1, 14), "       RUP/PC:");
    // Growing cattle and bulls: after a blank, the rows handed over, then their note lines, the
    // captions and 15 rows.
    const bool handsDietEnergy = c.in.IANIMALTYPE != kCow;
    const std::string handed = c.requirementStart + c.requirementLines < lines.size()
                                   ? rt::RTrim(lines[c.requirementStart + c.requirementLines])
                                   : std::string();
    EXPECT_EQ(handed == "     § ROWS HANDED OVER TO THE NUTRIENT TABLE", handsDietEnergy) << handed;
    EXPECT_EQ(rt::SubStr(rupShare, 62, 5), " %PC ");
    EXPECT_EQ(rt::AllTrim(rt::SubStr(rupShare, 67, 5)), rt::AllTrim(rt::SubStr(rupShare, 67)));
  }
}

// Extreme but accepted animals through the report-mode run: every numeric field holds its
// value, decimals dropped or the line widened, never asterisks.
TEST_F(Nrc1989Report, ExtremeAnimalsHaveNoStarredField) {
  const struct {
    const char* name;
    Nrc1989Input in;
  } cases[] = {
      {"45 kg milk", kind(test::cow(750, 45, 4.5, 250, 3), kDetailedReport)},
      {"45 kg milk, gaining", kind(test::gaining(test::cow(800, 45, 4.0, 0, 3), 1.0), kDetailedReport)},
      {"900 kg bull", test::bull(900)},
      // Growing cattle weigh 100 to 800 kg in this model.
      {"100 kg calf", kind(test::growing(100, 900, 1), kDetailedReport)},
      {"800 kg growing bull", kind(test::growing(800, 1000, 3), kDetailedReport)},
  };
  for (const auto& c : cases) {
    const std::string text = reportOf(c.in);
    ASSERT_FALSE(text.empty()) << c.name;
    EXPECT_EQ(vexa::test::starredFields(text), "") << c.name;
  }
}

TEST_F(Nrc1989Report, FrameTextsDifferAsEachSectionHasThem) {
  const std::vector<std::string> heifer = vexa::test::crlfLines(reportOf(test::growing(300, 700, 1)));
  const std::vector<std::string> bull = vexa::test::crlfLines(reportOf(test::bull(600)));
  EXPECT_EQ(rt::AllTrim(heifer[0]), "Vexa_Qlv S 2.7E");
  EXPECT_EQ(rt::AllTrim(bull[0]), "Vexa_Qlv V 2.7E");
  EXPECT_EQ(rt::AllTrim(bull[1]), "OPTIMAL & MANUAL RATION PREPARATION PROGRAM");
  EXPECT_EQ(rt::AllTrim(heifer[4]), "DAILY NUTRIENT REQUIREMENT REPORT");
  EXPECT_EQ(rt::RTrim(heifer[10]), "       LIVE WEIGHT (Kg):   300");
  EXPECT_EQ(rt::RTrim(heifer[11]), "       DAILY LIVE WEIGHT INCREASE (g):   700");
  EXPECT_EQ(rt::RTrim(heifer[12]), "       FEMALE LARGE BREED");
  EXPECT_EQ(rt::RTrim(bull[9]), "       ENERGY CONCENTRATION (Fed/NRC Est.): 1.00");
  EXPECT_EQ(rt::RTrim(bull[10]), "       LIVE WEIGHT (Kg):   600");
  EXPECT_EQ(rt::RTrim(bull[20]), "       " + rt::PadR("NEUTRAL DETERGENT FIBER (NDF):", 45) + " 2.99 Kg/DAY");
  EXPECT_NE(bull[21].find("CURUDE PROTEIN (CP):"), std::string::npos);
  EXPECT_NE(bull[21].find(" g & %DM "), std::string::npos);

  const std::vector<std::string> losing =
      vexa::test::crlfLines(reportOf(test::losing(test::cow(600, 25, 3.5, 0, 1), 0.9)));
  EXPECT_EQ(rt::RTrim(losing[14]), "       NUMBER OF LACTATIONS:  1");
  EXPECT_EQ(rt::RTrim(losing[15]), "       FEED NE_L/REQUIREMENT NEL RATIO: 0.90");
  EXPECT_EQ(rt::RTrim(losing[16]), "       WEIGHT CHANGE IN LACTATION (Kg): -0.586");
}

TEST_F(Nrc1989Report, ProteinDetailLabelWidths) {
  const std::vector<std::string> lines =
      vexa::test::crlfLines(reportOf(kind(test::losing(test::cow(600, 25, 3.5, 0, 1), 0.9), kDetailedReport)));
  const std::size_t detail = 35;  // writeDetailedSection starts after the cow's 35 lines
  const std::string& absorbedShare = lines[detail + 20];  // its line 21
  const std::string& differenceShare = lines[detail + 45];  // its line 46
  EXPECT_EQ(rt::SubStr(absorbedShare, 8, 37), "ABSORBED PROTEIN/PROTEIN CONSUMPTION:");
  EXPECT_EQ(rt::SubStr(absorbedShare, 58, 2), "% ");
  EXPECT_EQ(rt::SubStr(differenceShare, 8, 53), "ABSORBED DIFFERENCE PROTEIN/PROTEIN CONSUMPTION:   % ");
  EXPECT_EQ(rt::Len(rt::RTrim(differenceShare)), 65);
  EXPECT_EQ(rt::Len(rt::RTrim(absorbedShare)), 64);
  // The difference protein of a loss keeps its sign in its field.
  EXPECT_EQ(rt::SubStr(lines[detail + 7], 58), " -150 g" + rt::Space(36));
}

TEST_F(Nrc1989Report, ATooWideValueKeepsItsDigits) {
  Nrc1989Result r;
  r.IANIMALTYPE = kAdultBull;
  r.IREPKIND = kSummaryReport;
  r.NLIVEWT = 123456;
  r.NVITA = 12345678;
  const std::string text = requirementReport(r, {"05/03/2024", "14:07:09"});
  EXPECT_EQ(text.find('*'), std::string::npos);
  EXPECT_NE(text.find("LIVE WEIGHT (Kg): 123456"), std::string::npos);
  EXPECT_NE(text.find(" 12345678 IU & IU/Kg "), std::string::npos);
}

TEST_F(Nrc1989Report, NegativeRupIsPrintedAsComputed) {
  Nrc1989Result r;
  r.IANIMALTYPE = kCow;
  r.IREPKIND = kSummaryReport;
  r.NRUP = -42.4;
  r.NRUPPC = -1.5;
  const std::string text = requirementReport(r, {"05/03/2024", "14:07:09"});
  EXPECT_NE(text.find(rt::PadR("RUMEN UNDEGRADABLE PROTEIN (RUP):", 45) + "  -42 g & %DM "), std::string::npos);
  EXPECT_NE(text.find(" %PC -1.50"), std::string::npos);
  // The hand-over takes 0, and the report says so.
  const std::string flat = std::regex_replace(text, std::regex(" *\r\n *"), " ");
  EXPECT_NE(flat.find(" NOTE: RUP: the model's value is -42 g/Day, below 0; handed over as 0 (microbial protein "
                      "covers the RUP need). "),
            std::string::npos);
}

}  // namespace
}  // namespace vexa::nrc1989
