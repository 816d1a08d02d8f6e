// The beef requirement report: golden texts of the five types (cows and heifers pregnant and
// open) with a fixed clock, the frame's widths and the value columns.
//
// To regenerate the golden files after an intended change, run build/tests/test_models_nrcbeef
// with VEXA_UPDATE_GOLDEN=1 set and read the diff of tests/models/nrcbeef/golden/ before
// committing it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "animals.h"
#include "common/number_cells.h"
#include "models/nrcbeef/report.h"
#include "models/nrcbeef/requirement_estimate.h"
#include "models/nrcbeef/requirement_rows.h"
#include "platform/prompt/clock.h"
#include "platform/rt/dates.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "support/golden.h"
#include "support/report_fields.h"
#include "support/test_support.h"

namespace vexa::nrcbeef {
namespace {

namespace fs = std::filesystem;

void expectGolden(const std::string& name, const std::string& text) {
  vexa::test::expectGoldenText("models/nrcbeef/golden", name, text);
}

// The line that starts with `label` after the 7-blank indent.
std::string lineOf(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& line : lines)
    if (line.rfind("       " + label, 0) == 0) return line;
  return "(no line " + label + ")";
}

class BeefReport : public ::testing::Test {
 protected:
  BeefReport() { clock_.setLocalTime(rt::Date::fromYmd(2023, 10, 9), 8, 15, 42); }

  std::string reportOf(const BeefPageValues& pages) {
    const RequirementResult run = estimateRequirements(pages, 2);
    EXPECT_FALSE(run.reportFile.empty()) << run.note;
    return vexa::test::readFile(run.reportFile);
  }

  vexa::test::TempHome home_;
  ScriptedPrompter prompter_;
  ManualClock clock_;
};

// Extreme but accepted animals through the report-mode run: every numeric field holds its
// value, decimals dropped or the line widened, never asterisks.
TEST_F(BeefReport, ExtremeAnimalsHaveNoStarredField) {
  BeefPageValues heavyBull = test::bull();
  heavyBull.liveWeightEdit = "900.0";
  heavyBull.adultWeightEdit = "1100.0";
  heavyBull.desiredGainEdit = "0.8";
  BeefPageValues calf = test::growing();
  calf.ageEdit = "2";
  calf.liveWeightEdit = "50.0";
  calf.desiredGainEdit = "1.0";
  BeefPageValues heavySteer = test::growing();
  heavySteer.ageEdit = "30";
  heavySteer.liveWeightEdit = "900.0";
  heavySteer.adultWeightEdit = "1000.0";
  heavySteer.desiredGainEdit = "1.5";
  BeefPageValues heavyMilker = test::milkingCow("200");
  heavyMilker.liveWeightEdit = "900.0";
  heavyMilker.peakMilkYieldEdit = "20.00";
  const struct {
    const char* name;
    BeefPageValues pages;
  } cases[] = {{"900 kg bull", heavyBull},
               {"50 kg calf", calf},
               {"900 kg steer gaining 1.5 kg", heavySteer},
               {"900 kg cow, peak 20 kg milk", heavyMilker}};
  for (const auto& c : cases) {
    const std::string text = reportOf(c.pages);
    ASSERT_FALSE(text.empty()) << c.name;
    EXPECT_EQ(vexa::test::starredFields(text), "") << c.name;
  }
}

TEST_F(BeefReport, GoldenReportsOfEachType) {
  struct Case {
    const char* file;
    BeefPageValues pages;
    std::size_t definitionLines, requirementLines, dietLines, handedRows, expectedLines;
    std::size_t noteLines = 0;  // after "<>": a blank and the note of a need below 0
  };
  // Cows have no NEga line among the required diet's: their rows carry no NE_G.
  const Case cases[] = {
      {"growing.txt", test::growing(), 9, 18, 4, 18, 2},
      {"milking_cow_pregnant.txt", test::milkingCow("200"), 14, 17, 3, 17, 3},
      {"milking_cow_open.txt", test::milkingCow("0"), 14, 17, 3, 17, 2},
      {"dry_cow_pregnant.txt", test::cow(kDryCow, "240"), 14, 17, 3, 17, 3},
      {"dry_cow_open.txt", test::cow(kDryCow, "0"), 14, 17, 3, 17, 2, 3},
      {"heifer_pregnant.txt", test::heifer("150"), 9, 17, 4, 18, 3},
      {"heifer_open.txt", test::heifer("0"), 9, 17, 4, 18, 2},
      {"bull.txt", test::bull(), 8, 18, 4, 18, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = reportOf(c.pages);
    expectGolden(c.file, text);
    const std::vector<std::string> lines = vexa::test::crlfLines(text);
    // Heading (3), blank, title, blank, the definition section, blank, the requirement section,
    // blank, the required diet, blank, the handed-over rows (heading, two note lines, captions
    // and the rows), blank, the expected values, blank and "<>".
    const std::size_t handedAt = 7 + c.definitionLines + 2 + c.requirementLines + 2 + c.dietLines + 1;
    const std::size_t body = handedAt + 4 + c.handedRows + 2 + c.expectedLines + 2;
    ASSERT_EQ(lines.size(), body + c.noteLines);
    for (const std::string& line : lines) EXPECT_EQ(rt::Len(line), 100) << line;
    EXPECT_EQ(rt::AllTrim(lines[0]), "Vexa_Qlv V 2.7E");
    EXPECT_EQ(rt::AllTrim(lines[2]), "Date: 09/10/2023  Time: 08:15:42");
    EXPECT_EQ(rt::RTrim(lines[6]), "     § ANIMAL DEFINATION");
    EXPECT_EQ(rt::RTrim(lines[7 + c.definitionLines + 1]), "     § NUTRIENT REQUIREMENTS");
    EXPECT_EQ(rt::RTrim(lines[7 + c.definitionLines + 2 + c.requirementLines + 1]),
              "     § REQUIRED DIET ENERGY CONCENTRATION");
    EXPECT_EQ(rt::RTrim(lines[handedAt]), "     § ROWS HANDED OVER TO THE NUTRIENT TABLE");
    // The rows are those the transfer hands over, cell for cell.
    const std::vector<RequirementRow> rows = requirementRows(runNrcBeef(readBeefInput(c.pages)).result).requirementTable;
    ASSERT_EQ(rows.size(), c.handedRows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rt::RTrim(lines[handedAt + 4 + i]),
                rt::RTrim("       " + rows[i][0] + rows[i][1] + " " + rows[i][2] + " " + rows[i][3] + " " + rows[i][4]));
    }
    EXPECT_EQ(rt::AllTrim(lines[body - 1]), "<>");
    // Values start in column 54, after the 7 blanks and the 46-character label field.
    const std::string dmi = lineOf(lines, "DRY MATTER INTAKE (DMI):");
    EXPECT_EQ(rt::SubStr(dmi, 8, 46), rt::PadR("DRY MATTER INTAKE (DMI):", 46));
    EXPECT_EQ(rt::SubStr(dmi, 59, 7), " Kg/Day");
    // Every label of the requirement block is followed by a blank, and every value ends in
    // column 58, wider ones included.
    for (std::size_t i = 7 + c.definitionLines + 2; i < 7 + c.definitionLines + 2 + c.requirementLines; ++i) {
      const std::string& line = lines[i];
      const std::size_t colon = line.find(':');
      ASSERT_NE(colon, std::string::npos) << line;
      EXPECT_EQ(line[colon + 1], ' ') << line;
      EXPECT_TRUE(rt::SubStr(line, 58, 1) != " " && rt::SubStr(line, 59, 1) == " ") << "out of line: " << line;
    }
  }
}

TEST_F(BeefReport, ValueColumnsOfTheGroups) {
  BeefResult r;
  r.in.animalType = kBreedingHeifer;
  r.MEreq = 25.4f;
  r.CPreq = 1234.4f;
  r.CPshare = 0.1234f;
  r.DMI = 9.5f;
  r.vitaminA = 1234567;
  const reports::ReportStamp stamp{"09/10/2023", "08:15:42"};
  std::vector<std::string> heifer = vexa::test::crlfLines(requirementReport(r, stamp));
  // The energy stands in the column of the values around it.
  EXPECT_EQ(rt::RTrim(lineOf(heifer, "METABOLIC ENERGY (ME_RU):")),
            "       " + rt::PadR("METABOLIC ENERGY (ME_RU):", 46) + "25.40 Mcal/Day");
  EXPECT_EQ(rt::RTrim(lineOf(heifer, "CRUDE PROTEIN (CP):")),
            "       " + rt::PadR("CRUDE PROTEIN (CP):", 46) + " 1234 g/Day");
  EXPECT_EQ(rt::RTrim(lineOf(heifer, "DRY MATTER INTAKE (DMI):")),
            "       " + rt::PadR("DRY MATTER INTAKE (DMI):", 46) + " 9.50 Kg/Day");
  // The longest label, of 45 characters, is followed by a blank before its value.
  EXPECT_EQ(rt::RTrim(lineOf(heifer, "CRUDE PROTEIN/DRY MATTER INT. RATIO (CP/DMI):")),
            "       CRUDE PROTEIN/DRY MATTER INT. RATIO (CP/DMI): 12.34 %");
  // Too wide for its field: every digit stays, and it still ends in the column.
  EXPECT_EQ(rt::RTrim(lineOf(heifer, "WITAMIN A (VIT-A):")),
            "       " + rt::PadR("WITAMIN A (VIT-A):", 44) + "1234567 IU/Day");
  EXPECT_EQ(lineOf(heifer, "NET ENERGY GAIN"), "(no line NET ENERGY GAIN)");

  r.in.animalType = kMilkingCow;
  const std::vector<std::string> cow = vexa::test::crlfLines(requirementReport(r, stamp));
  EXPECT_EQ(rt::RTrim(lineOf(cow, "CRUDE PROTEIN (CP):")),
            "       " + rt::PadR("CRUDE PROTEIN (CP):", 44) + "1234.40 g/Day");
  EXPECT_EQ(rt::RTrim(lineOf(cow, "METABOLIC ENERGY (ME_RU):")),
            "       " + rt::PadR("METABOLIC ENERGY (ME_RU):", 46) + "25.40 Mcal/Day");
  EXPECT_NE(lineOf(cow, "METABOLIZABLE PROTEIN (MP):").find(" g/Day"), std::string::npos);

  r.in.animalType = kBreedingBull;
  const std::vector<std::string> bull = vexa::test::crlfLines(requirementReport(r, stamp));
  EXPECT_EQ(rt::RTrim(lineOf(bull, "METABOLIC ENERGY (ME_RU):")),
            "       " + rt::PadR("METABOLIC ENERGY (ME_RU):", 46) + "25.40 Mcal/Day");
  EXPECT_NE(lineOf(bull, "NET ENERGY GAIN (NE_K):"), "(no line NET ENERGY GAIN (NE_K):)");
  EXPECT_NE(lineOf(bull, "RUMEN pH LEVEL:"), "(no line RUMEN pH LEVEL:)");
}

TEST_F(BeefReport, PregnancyGainIsKilogramsAndTheVitaminsAreThoseOfTheTable) {
  const std::vector<std::string> lines = vexa::test::crlfLines(reportOf(test::cow(kDryCow, "240")));
  const BeefResult r = runNrcBeef(readBeefInput(test::cow(kDryCow, "240"))).result;
  EXPECT_EQ(rt::RTrim(lineOf(lines, "PREGNANCY WEIGHT GAIN:")),
            "       " + rt::PadR("PREGNANCY WEIGHT GAIN:", 46) + widenedNumberText(r.conceptusGain, 5, 2) + " Kg/Day");
  EXPECT_EQ(rt::RTrim(lineOf(lines, "WITAMIN A (VIT-A):")),
            "       " + rt::PadR("WITAMIN A (VIT-A):", 46) + widenedNumberText(2800.0 * r.DMI, 5, 0) + " IU/Day");
  EXPECT_EQ(rt::RTrim(lineOf(lines, "WITAMIN D (VIT-D):")),
            "       " + rt::PadR("WITAMIN D (VIT-D):", 46) + widenedNumberText(275.0 * r.DMI, 5, 0) + " IU/Day");
  EXPECT_EQ(rt::RTrim(lineOf(lines, "TYPE: ")), "       TYPE: PREGNANT & DRY COW");
}

// The steer of 350 kg computed for 1.152 kg/day on 70 % TDN: his own needs (6.04 Mcal NEm, 4.22
// NEg) stay, the diet that covers them within 8.42 kg DM follows (ME 2.421, TDN 67.0 %, NEma
// 1.536, NEga 0.941 Mcal/kg DM), and the gain expected is the gain he was computed for.
TEST_F(BeefReport, TheSteerShowsHisNeedsTheRequiredDietAndHisGain) {
  const std::vector<std::string> lines = vexa::test::crlfLines(reportOf(test::steer("1.152")));
  const auto line = [](const char* label, const char* value, const char* unit) {
    return "       " + rt::PadR(label, 46) + value + unit;
  };
  EXPECT_EQ(rt::RTrim(lineOf(lines, "NET ENERGY MAINTENANCE (NE_M):")),
            line("NET ENERGY MAINTENANCE (NE_M):", " 6.04", " Mcal/Day"));
  EXPECT_EQ(rt::RTrim(lineOf(lines, "NET ENERGY GAIN (NE_G):")), line("NET ENERGY GAIN (NE_G):", " 4.22", " Mcal/Day"));
  EXPECT_EQ(rt::RTrim(lineOf(lines, "METABOLIC ENERGY (ME):")), line("METABOLIC ENERGY (ME):", "2.421", " Mcal/Kg DM"));
  EXPECT_EQ(rt::RTrim(lineOf(lines, "TOTAL DIGESTIBLE NUTRIENTS (TDN):")),
            line("TOTAL DIGESTIBLE NUTRIENTS (TDN):", " 67.0", " % DM"));
  EXPECT_EQ(rt::RTrim(lineOf(lines, "NET ENERGY MAINTENANCE (NEma):")),
            line("NET ENERGY MAINTENANCE (NEma):", "1.536", " Mcal/Kg DM"));
  EXPECT_EQ(rt::RTrim(lineOf(lines, "NET ENERGY GAIN (NEga):")), line("NET ENERGY GAIN (NEga):", "0.941", " Mcal/Kg DM"));
  EXPECT_EQ(rt::RTrim(lineOf(lines, "WEIGHT INCREASE:")), line("WEIGHT INCREASE:", "1.152", " Kg/Day"));
}

TEST_F(BeefReport, ASecondRunReplacesTheFirst) {
  reportOf(test::bull());
  const std::string second = reportOf(test::growing());
  EXPECT_EQ(second.find("BREEDING BULL"), std::string::npos);
  EXPECT_NE(second.find("TYPE: YOUNG & FATTENING CATTLE"), std::string::npos);
}

}  // namespace
}  // namespace vexa::nrcbeef
