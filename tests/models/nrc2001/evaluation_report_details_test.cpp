// The detail sections of the evaluation report (options 2 to 11): their lines and line lengths
// by animal type, and the values as the sections print them, on results made by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "models/nrc2001/evaluation.h"
#include "models/nrc2001/evaluation_report.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "evaluation_feeds.h"
#include "report_lines.h"

namespace vexa::nrc2001 {
namespace {

using namespace test;
using Section = void (*)(EvalResult&);

// Takes the result by value so the caller's copy keeps its report. It clears SREPORT first because
// sections append to it, as CallingASectionTwiceWritesItTwice shows, and then splits only this
// section's output into lines.
std::vector<std::string> sectionLines(Section section, EvalResult r) {
  r.SREPORT.clear();
  section(r);
  return linesOf(r.SREPORT);
}

// A value line's text without its indent and trailing blanks.
std::string valueLine(const std::vector<std::string>& lines, const std::string& label) {
  // lineWith picks the line containing the label, and AllTrim removes the 5-blank indent and the
  // padding, leaving only label and value to compare.
  return rt::AllTrim(lineWith(lines, label));
}

// A ration of `n` feeds with supply arrays of matching length, for the supply section.
EvalResult withFeeds(const char* type, int n) {
  // Each feed gets one zero in each of the seven per-feed supply arrays, so every row index the
  // supply section reads exists, and NFEEDS matches the array lengths.
  EvalResult r = result(type);
  for (int i = 0; i < n; ++i) {
    r.ARATION.push_back(test::feed("Feed " + std::to_string(i + 1), "Concentrate", "Concentrate", {}, 2));
    for (std::vector<float>* a : {&r.ADMKG, &r.ATDNG, &r.ACPG, &r.ARDPKG, &r.ARUPKG, &r.ANDFKG, &r.AKP})
      a->push_back(0);
  }
  r.NFEEDS = n;
  return r;
}

// ---------------------------------------------------------------------------------------------
// Lines and lengths.

TEST(DetailSections, LineCountsAndLengthsByType) {
  // One section on one hand-made result, with the line count it must print and the length of every
  // line. Lines not listed in `other` must have the `usual` length.
  struct Case {
    const char* label;
    Section section;
    EvalResult r;
    std::size_t lines;
    int usual;                               // the length of most lines
    std::vector<std::pair<int, int>> other;  // line number (from 1) and its length
  };
  const Case cases[] = {
      // A cow's mineral tables each end in the line that explains their "*".
      {"minerals", writeMineralsVitaminsSection, result(kLactatingCow), 65, 95,
       {{1, 65}, {2, 60}, {3, 65}, {6, 111}, {7, 93}, {24, 65}, {27, 121}, {28, 93}, {45, 65},
        {46, 85}, {47, 85}, {48, 111}, {49, 85}, {50, 85}, {64, 65}, {65, 65}}},
      {"minerals, calf", writeMineralsVitaminsSection, result(kYoungCalf), 63, 95, {{1, 65}, {2, 60}, {3, 65}, {6, 111}, {7, 93},
        {23, 65}, {26, 121}, {27, 93}, {43, 65}, {44, 85}, {45, 85}, {46, 111}, {47, 85}, {48, 85}, {62, 65}, {63, 65}}},
      {"intake, heifer", writeIntakeSection, result(kReplacementHeifer), 7, 65, {{2, 60}}},
      {"intake, cow", writeIntakeSection, result(kLactatingCow), 6, 65, {{2, 60}}},
      {"intake, calf", writeIntakeSection, result(kYoungCalf), 6, 65, {{2, 60}}},
      {"supply, one feed", writeEnergyProteinSupplySection, withFeeds(kDryCow, 1), 22, 155,
       {{1, 65}, {2, 65}, {12, 85}, {14, 85}, {15, 85}, {16, 71}, {19, 85}, {20, 85}, {21, 85}, {22, 85}}},
      {"supply, three feeds", writeEnergyProteinSupplySection, withFeeds(kLactatingCow, 3), 26, 155,
       {{1, 65}, {2, 65}, {14, 85}, {16, 85}, {17, 85}, {18, 71}, {21, 85}, {22, 85}, {23, 85}, {24, 85},
        {25, 85}, {26, 85}}},
      {"growth, heifer", writeGrowthSection, result(kReplacementHeifer), 44, 85, {{1, 65}}},
      {"growth, cow", writeGrowthSection, result(kDryCow), 32, 85, {{1, 65}}},
      {"amino acids", writeAminoAcidSection, result(kLactatingCow), 26, 65, {{7, 95}, {8, 95}, {9, 95}, {19, 95}, {21, 95}}},
      {"pregnancy", writePregnancySection, result(kDryCow), 18, 65, {{2, 60}, {18, 95}}},
      {"lactation", writeLactationSection, result(kLactatingCow), 20, 65, {{13, 68}, {18, 69}}},
      {"maintenance, heifer", writeMaintenanceSection, result(kReplacementHeifer), 41, 65,
       {{2, 60}, {9, 70}, {12, 70}, {13, 73}, {14, 70}, {17, 70}, {18, 70}, {19, 70}, {20, 70}, {21, 70},
        {22, 70}, {23, 70}, {27, 71}, {28, 71}, {35, 70}, {36, 70}, {37, 70}, {38, 70}, {39, 70}}},
      {"maintenance, cow", writeMaintenanceSection, result(kLactatingCow), 39, 65,
       {{2, 60}, {9, 70}, {12, 70}, {15, 70}, {16, 70}, {17, 70}, {18, 70}, {19, 70}, {20, 70}, {21, 70},
        {25, 71}, {26, 71}, {33, 70}, {34, 70}, {35, 70}, {36, 70}, {37, 70}}},
      {"reserves", writeReservesSection, result(kDryCow), 39, 85, {{2, 80}, {39, 95}}},
      {"target weights", writeTargetWeightsSection, result(kReplacementHeifer), 34, 85,
       {{1, 65}, {2, 65}, {4, 65}, {5, 65}, {6, 65}, {7, 65}, {8, 65}, {9, 65}, {10, 65}, {19, 95}, {20, 95},
        {21, 65}, {22, 65}, {27, 65}, {32, 95}, {34, 65}}},
      {"target weights, calf", writeTargetWeightsSection, result(kYoungCalf), 34, 85,
       {{1, 65}, {2, 65}, {4, 65}, {5, 65}, {6, 65}, {7, 65}, {8, 65}, {9, 65}, {10, 65}, {19, 95}, {20, 95},
        {21, 65}, {22, 65}, {27, 65}, {32, 95}, {34, 65}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<std::string> lines = sectionLines(c.section, c.r);
    // A wrong count stops this case, since the line numbers in `other` would no longer point at
    // the intended lines.
    ASSERT_EQ(lines.size(), c.lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      int expected = c.usual;
      // The pairs count lines from 1 while i counts from 0, hence i + 1. A later pair for the same
      // line would win.
      for (const auto& [number, length] : c.other)
        if (number == static_cast<int>(i) + 1) expected = length;
      EXPECT_EQ(len(lines[i]), expected) << "line " << i + 1 << ": " << lines[i];
    }
  }
}

// A calf has neither supply nor reserves to show. Presetting SREPORT to "before" proves that these
// sections neither append anything nor clear what was already there.
TEST(DetailSections, CalfHasNoSupplyAndNoReservesToShow) {
  for (Section section : {writeEnergyProteinSupplySection, writeReservesSection}) {
    EvalResult r = result(kYoungCalf, {1, 2, 10});
    r.SREPORT = "before";
    section(r);
    EXPECT_EQ(r.SREPORT, "before");
  }
}

// Sections append to SREPORT without clearing it, and their output depends only on the result's
// fields, so a second call repeats the first exactly. Two feeds give the supply section rows to
// print.
TEST(DetailSections, CallingASectionTwiceWritesItTwice) {
  for (Section section : {writeEnergyProteinSupplySection, writeAminoAcidSection, writeIntakeSection, writeMaintenanceSection, writeGrowthSection,
                          writeTargetWeightsSection, writePregnancySection, writeLactationSection, writeReservesSection, writeMineralsVitaminsSection}) {
    EvalResult r = withFeeds(kLactatingCow, 2);
    section(r);
    const std::string once = r.SREPORT;
    // Without this check, an empty section would pass trivially, since "" + "" equals "".
    ASSERT_FALSE(once.empty());
    section(r);
    EXPECT_EQ(r.SREPORT, once + once);
  }
}

// ---------------------------------------------------------------------------------------------
// Minerals and vitamins.

TEST(MineralSection, CellsOfTheThreeTables) {
  // row(number, cells) builds mineral row `number` (counted from 1) and stores each cell at
  // position - 3, matching how the mineral step numbers cells 3 to 15.
  EvalResult r = result(kLactatingCow);
  const auto row = [&](int number, std::initializer_list<std::pair<int, float>> cells) {
    MinWitRow m;
    for (const auto& [position, v] : cells) m.values[static_cast<std::size_t>(position - 3)] = v;
    r.AMINWIT[static_cast<std::size_t>(number - 1)] = m;
  };
  // Ca: 100 g/day supplied at 20 kg DM is 0.5 % of the dry matter; fecal 10 of a maintenance of
  // 14.5 leaves 4.5 for the other losses; a negative difference keeps its sign.
  row(1, {{3, 10}, {7, 14.5f}, {12, 100}, {14, -12.34f}});
  row(9, {{3, 2}, {7, 2.25f}, {15, 7.06f}});     // Cu
  row(18, {{11, 520}, {15, 26.04f}});            // Vit-E
  const std::vector<std::string> lines = sectionLines(writeMineralsVitaminsSection, r);
  // The words of a line (counted from 1) after its first 30 characters, which hold the indent and
  // label, so index 0 is the first table column.
  const auto cells = [&](int line) { return wordsAfter(lines[static_cast<std::size_t>(line - 1)], 30); };
  const std::string cut = "Maint.(urine+sweat+misc):";  // 25 characters, the label's width
  for (int line : {10, 31, 52}) EXPECT_EQ(rt::SubStr(lines[static_cast<std::size_t>(line - 1)], 6, 26), cut + " ") << line;
  // Only the Ca column of the first row was set. The six other mineral cells print 0.0 rather than
  // being left blank.
  EXPECT_EQ(cells(9), (std::vector<std::string>{"10.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}));
  // 14.5 maintenance minus 10 fecal leaves 14.5 - 10 = 4.5.
  EXPECT_EQ(cells(10)[0], "4.5");
  // -12.34 keeps its sign and is printed with one decimal as -12.3.
  EXPECT_EQ(cells(18)[0], "-12.3");
  // 100 g over 20 kg of dry matter: 100 / 20000 × 100 = 0.5 %.
  EXPECT_EQ(cells(20)[0], "0.5");
  EXPECT_EQ(cells(30)[1], "2.0");
  EXPECT_EQ(cells(31)[1], "0.3");  // 2.25 - 2 printed with one decimal
  // The Cu cell at position 15 holds 7.06, printed as 7.1.
  EXPECT_EQ(cells(41)[1], "7.1");
  // Vit-E is row 18. Its values land in the third table's columns, so index 2 is the third cell of
  // the line.
  EXPECT_EQ(cells(56)[2], "520.0");
  EXPECT_EQ(cells(62)[2], "26.0");
  // The columns: a mineral value ends its 8-character cell, a vitamin value its 15.
  EXPECT_EQ(rt::SubStr(lines[19], 31, 9), blanks(6) + "0.5");
  EXPECT_EQ(rt::SubStr(lines[61], 31, 48), blanks(13) + "0.0" + blanks(13) + "0.0" + blanks(12) + "26.0");
  // Six captions right-aligned in their cells, the seventh centred with its odd blank on the right.
  EXPECT_EQ(lines[4], blanks(30) + blanks(7) + "Ca" + blanks(8) + "P" + blanks(7) + "Mg" + blanks(7) + "Cl" + blanks(8) +
                          "K" + blanks(7) + "Na" + blanks(4) + "S" + blanks(4) + blanks(2));
  EXPECT_EQ(lines[48], blanks(30) + blanks(2) + "(1000 IU/day)" + blanks(1) + blanks(2) + "(1000 IU/day)" + blanks(1) +
                           blanks(4) + "(IU/day)" + blanks(4) + blanks(7));
}

// ---------------------------------------------------------------------------------------------
// Dry-matter intake.

TEST(IntakeSection, FactorsAndPredictedIntake) {
  // DMITEMPF and DMICOATF print with two decimals, and PREDDMI with one, so 21.47 shows as 21.5.
  EvalResult r = result(kReplacementHeifer);
  r.DMITEMPF = 1;
  r.DMICOATF = 0.85f;
  r.PREDDMI = 21.47f;
  r.MUDF = 0.5f;  // the insulation factor is not the intake's
  const std::vector<std::string> lines = sectionLines(writeIntakeSection, r);
  EXPECT_EQ(valueLine(lines, "Ambient Temperature"), "Ambient Temperature Correction Factor:  1.00");
  EXPECT_EQ(valueLine(lines, "Body Covering"), "Body Covering Correction Factor:  0.85");
  EXPECT_EQ(valueLine(lines, "Dry Matter Consumption"), "Dry Matter Consumption (Kg/day):   21.5");
}

// ---------------------------------------------------------------------------------------------
// Energy and protein supply.

TEST(SupplySection, CellsStartWhereTheirLineKindPutsThem) {
  EvalResult r = withFeeds(kLactatingCow, 1);
  // The 31-character name must be cut to 30 in the feed row and again in the later row at
  // lines[18].
  r.ARATION[0].FEEDNAME = "A feed whose name is 31 letters";
  // Per-feed RUP and RDP are held in kg and printed in g: 0.55 kg shows as 550.0 and 0.25 kg as
  // 250.0, while NDF stays in kg as 1.50.
  r.ARUPKG[0] = 0.55f;
  r.ARDPKG[0] = 0.25f;
  r.ANDFKG[0] = 1.5f;
  r.RUPTOT = 0.55f;
  r.RDPTOT = 0.25f;
  r.NDFTOT = 1.5f;
  // MCP has no per-feed value: the feed row shows "-" and the total row shows 1228.4.
  r.MCP = 1228.4f;
  const std::vector<std::string> lines = sectionLines(writeEnergyProteinSupplySection, r);
  // Index 3 is the caption row, 5 the units row, 7 the single feed's row and 9 the totals row.
  const std::string caption = lines[3], units = lines[5], feed = lines[7], total = lines[9];
  struct Case {
    const char* kind;
    const std::string& line;
    int start;  // from 0 after the indent
    const char* cell;
  };
  const Case cases[] = {
      {"caption", caption, 31, "  DMI   "}, {"caption", caption, 76, "   CP   "}, {"caption", caption, 85, "  RUP   "},
      {"caption", caption, 93, "  RDP   "}, {"caption", caption, 102, "  NDF   "}, {"caption", caption, 111, "  MCP*  "},
      {"units", units, 85, " g/day  "},   {"units", units, 94, " g/day  "},   {"units", units, 102, " Kg/day "},
      {"units", units, 111, " g/day  "},  {"feed", feed, 31, "    0.00"},     {"feed", feed, 85, "   550.0"},
      {"feed", feed, 94, "   250.0"},    {"feed", feed, 103, "    1.50"},    {"feed", feed, 111, "   -    "},
      {"total", total, 85, "   550.0"},   {"total", total, 94, "   250.0"},   {"total", total, 103, "    1.50"},
      {"total", total, 112, "  1228.4"},
  };
  // SubStr counts from 1 and each line starts with a 5-blank indent, so start 31 reads 8
  // characters from position 37.
  for (const Case& c : cases)
    EXPECT_EQ(rt::SubStr(c.line, 5 + c.start + 1, 8), c.cell) << c.kind << " at " << c.start;
  // The caption's text, without the indent, ends at 117 once trailing blanks are trimmed.
  EXPECT_EQ(rt::Len(rt::RTrim(caption)) - 5, 117) << "119 with the blanks of the last centred caption";
  EXPECT_EQ(rt::SubStr(feed, 6, 31), "A feed whose name is 31 letter ") << "cut to 30";
  EXPECT_EQ(rt::SubStr(lines[18], 6, 31), "A feed whose name is 31 letter ");
  EXPECT_EQ(rt::Len(rt::RTrim(total)) - 5, 120);
  // The rule row under the captions: the label, then 90 dashes over the value columns, then
  // trailing blanks.
  EXPECT_EQ(lines[4], blanks(10) + "Feed Ingredient Name" + blanks(5) + std::string(90, '-') + blanks(30));
}

TEST(SupplySection, FeedEnergyIsItsConcentrationTimesItsDryMatter) {
  // A feed's energy is its density times its dry matter: 2.5 × 2 = 5.00 ME, 1.6 × 2 = 3.20 NEL and
  // 1.05 × 2 = 2.10 NEG. The first cell still shows 0.00 from ADMKG, so the energy uses the feed's
  // own dry matter, not ADMKG.
  EvalResult r = withFeeds(kDryCow, 2);
  r.ARATION[0][ration::MENG] = 2.5f;   // 2 kg DM: 5.00 Mcal
  r.ARATION[0][ration::NEL] = 1.6f;
  r.ARATION[0][ration::NEG] = 1.05f;
  r.ARATION[1].FEEDNAME = "Limestone";  // a mineral: no TDN
  r.ARATION[1][ration::MENG] = 0;
  r.ACPG[1] = 0;
  // Kp values for the two feeds. The first, 4.99, appears after the energy totals in the summary
  // row at lines[19].
  r.AKP = {4.99f, 6.22f};
  const std::vector<std::string> lines = sectionLines(writeEnergyProteinSupplySection, r);
  EXPECT_EQ(wordsAfter(lines[7], 35), (std::vector<std::string>{"0.00", "0.0", "5.00", "3.20", "2.10", "0.0", "0.0",
                                                                "0.0", "0.00", "-"}));
  // The Limestone row's second cell, TDN, prints 0.0.
  EXPECT_EQ(wordsAfter(lines[8], 35)[1], "0.0");
  EXPECT_EQ(wordsAfter(lines[19], 35), (std::vector<std::string>{"5.00", "3.20", "2.10", "4.99"}));
}

// ---------------------------------------------------------------------------------------------
// Growth.

TEST(GrowthSection, EnergyForGrowthIsNeverNegativeAndRoundsHalvesUp) {
  // A negative DMI for growth prints as it is, -1.25, but the NE and ME derived from it are held
  // at 0 rather than turning negative.
  EvalResult heifer = result(kReplacementHeifer);
  heifer.DMIGROW = -1.25f;
  heifer.NEGDENS = 1.2f;
  heifer.MEDENS = 2.4f;
  std::vector<std::string> lines = sectionLines(writeGrowthSection, heifer);
  EXPECT_EQ(valueLine(lines, "DMI available for growth"), "DMI available for growth(Kg/day):  -1.25");
  EXPECT_EQ(valueLine(lines, "NE available for growth"), "NE available for growth (Mcal/day):   0.00");
  EXPECT_EQ(valueLine(lines, "ME available for growth"), "ME available for growth (Mcal/day):   0.00");

  heifer.DMIGROW = 0.5f;
  // 0.5 × 2.25 = 1.125 is exact in float and prints as 1.13, so halves round up.
  heifer.NEGDENS = 2.25f;  // 1.125 Mcal
  lines = sectionLines(writeGrowthSection, heifer);
  EXPECT_EQ(valueLine(lines, "NE available for growth"), "NE available for growth (Mcal/day):   1.13");

  // For a cow the same clamp and rounding apply to the NEL requirement: -0.5 × 1.6 prints 0.00,
  // and 0.5 × 2.25 prints 1.13.
  EvalResult cow = result(kDryCow);
  cow.DMIGROW = -0.5f;
  cow.NELDENS = 1.6f;
  EXPECT_EQ(valueLine(sectionLines(writeGrowthSection, cow), "Ration NEL requirement"),
            "Ration NEL requirement for growth (Mcal/day):   0.00");
  cow.DMIGROW = 0.5f;
  cow.NELDENS = 2.25f;
  EXPECT_EQ(valueLine(sectionLines(writeGrowthSection, cow), "Ration NEL requirement"),
            "Ration NEL requirement for growth (Mcal/day):   1.13");
}

TEST(GrowthSection, RationNemIsTheNemSupplyOverTheIntake) {
  EvalResult r = result(kDryCow);
  r.NEMTOT = 34.6f;  // 1.73 Mcal/kg at 20 kg
  r.NELDENS = 1.61f;
  const std::vector<std::string> lines = sectionLines(writeGrowthSection, r);
  EXPECT_EQ(valueLine(lines, "Ration NEm"), "Ration NEm (MCal/Kg):  1.73");
  EXPECT_EQ(valueLine(lines, "Animal Type"), "Animal Type: Dry Cow");
  // The hand-made dry cow's age prints as 0 months.
  EXPECT_EQ(valueLine(lines, "Age (mont)"), "Age (mont):   0");
}

// ---------------------------------------------------------------------------------------------
// Amino acids.

TEST(AminoAcidSection, TotalsAddTheUnroundedFields) {
  EvalResult r = result(kLactatingCow);
  // RUPTOT 0.85 kg prints as 850.0 g/day.
  r.RUPTOT = 0.85f;
  // The total adds the unrounded flows, 9 × 10.4 = 93.6, which prints as 94. Adding the printed
  // 10s would give 90.
  for (float* flow : {&r.AAFLOWARG, &r.AAFLOWHIS, &r.AAFLOWILE, &r.AAFLOWLEU, &r.AAFLOWLYS, &r.AAFLOWMET,
                      &r.AAFLOWPHE, &r.AAFLOWTHR, &r.AAFLOWVAL})
    *flow = 10.4f;  // each printed 10, together 93.6
  const std::vector<std::string> lines = sectionLines(writeAminoAcidSection, r);
  EXPECT_EQ(valueLine(lines, "Total RUP"), "Total RUP (g/day):  850.0");
  // The Arginine row: flow 10, DAA flow 0 and a %MP of 0.00, all with fixed spacing.
  EXPECT_EQ(rt::AllTrim(lines[9]), "Arginine" + blanks(21) + "10" + blanks(15) + "0" + blanks(7) + "0.00");
  EXPECT_EQ(lines[19], blanks(5) + "Total " + blanks(23) + "94" + blanks(15) + "0" + blanks(7) + "0.00" + blanks(2));
  // The column header row at index 7, padded to 95 characters.
  EXPECT_EQ(lines[7], blanks(5) + "Amino Acid Name  Flow (g/day)     DAA Flow, g/day      %, MP   " + blanks(27));
}

// ---------------------------------------------------------------------------------------------
// Pregnancy and lactation.

TEST(PregnancySection, DaysBreedAndTheBlankCpRequirement) {
  EvalResult r = result(kDryCow);
  // Days pregnant print with one decimal, as 250.0.
  r.DAYSPREG = 250;
  std::vector<std::string> lines = sectionLines(writePregnancySection, r);
  EXPECT_EQ(valueLine(lines, "Gestation"), "Gestation period (day): 250.0");
  // SBREED left empty still prints the label with its padding, with no value.
  EXPECT_EQ(lines[5], blanks(5) + "Race: " + blanks(54)) << "an empty breed";
  // The CP requirement is left blank rather than printed as 0.0.
  EXPECT_EQ(lines[14], blanks(5) + "CP requirement for pregnancy (g/day): " + blanks(22)) << "no false 0.0";
  // The last line is the section's closing "<>" marker, 95 characters long.
  EXPECT_EQ(lines.back(), blanks(34) + "<>" + blanks(59));
}

TEST(PregnancySection, DaysBeyondGestationPrintAsTheModelLowersThem) {
  // Runs the whole evaluation, asking only for report part 8, with 290 days pregnant in the animal
  // array. The printed 279.0 shows the model lowers the days before the section prints them.
  EvalInput in;
  in.ration = {test::feed("Grain", "Concentrate", "Concentrate", {{ration::CP, 12}, {ration::PAF, 1}}, 12)};
  in.DMI = 12;
  in.animal = test::adultArray(kDryCow, 700);
  in.animal[3] = std::string("290");
  in.reportParts = {8};
  const EvalOutcome out = evaluateNrc2001Ration(in);
  ASSERT_TRUE(out.ok()) << out.error->message;
  EXPECT_EQ(valueLine(linesOf(out.result.SREPORT), "Gestation"), "Gestation period (day): 279.0");
  // The breed comes from the animal array that adultArray builds, not from the hand-made result.
  EXPECT_EQ(valueLine(linesOf(out.result.SREPORT), "Race"), "Race: Holstein");
}

TEST(LactationSection, LongLabelsKeepTheirValuesAndADryCowPrintsZeros) {
  EvalResult cow = result(kLactatingCow);
  cow.MILKNE = 25.3f;
  cow.MILKMP = 25.3f;
  std::vector<std::string> lines = sectionLines(writeLactationSection, cow);
  EXPECT_EQ(lines[12], blanks(5) + "Amount of milk that can be produced with energy (Kg/day):  25.3");
  EXPECT_EQ(lines[17], blanks(5) + "Amount of milk that can be produced with protein (Kg/day):  25.3");
  // A dry cow made by result() prints zeros in each lactation value, with the section's own
  // decimals.
  lines = sectionLines(writeLactationSection, result(kDryCow));
  EXPECT_EQ(valueLine(lines, "Milk production"), "Milk production (Kg/day):  0.00");
  EXPECT_EQ(valueLine(lines, "NEl requirement"), "NEl requirement (Mcal/day):   0.00");
  EXPECT_EQ(valueLine(lines, "MP requirement"), "MP requirement for lactation (g/day):     0.0");
}

// ---------------------------------------------------------------------------------------------
// Maintenance.

TEST(MaintenanceSection, GrazingAndTheHeifersRows) {
  // For each animal type, the grazing flag chosen and the text it must print, and whether the two
  // "Previous" rows appear. Only the replacement heifer shows them.
  struct Case {
    const char* type;
    bool grazing;
    const char* grazingLine;
    bool heiferRows;
  };
  const Case cases[] = {{kReplacementHeifer, true, "Grazing: Grazing", true},
                        {kLactatingCow, false, "Grazing: No grazing", false},
                        {kDryCow, true, "Grazing: Grazing", false},
                        {kYoungCalf, false, "Grazing: No grazing", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EvalResult r = result(c.type);
    r.LGRAZING = c.grazing;
    // COMPF prints with one decimal as 0.9, and NEMA2 with two decimals, so 0.0105 shows as 0.01.
    r.COMPF = 0.9f;
    r.NEMA2 = 0.0105f;
    const std::vector<std::string> lines = sectionLines(writeMaintenanceSection, r);
    EXPECT_EQ(valueLine(lines, "Grazing: "), c.grazingLine);
    EXPECT_EQ(valueLine(lines, "Animal Type: "), std::string("Animal Type: ") + c.type);
    int heiferRows = 0;
    // Counts the lines that mention "Previous ", so the check fails both when the heifer rows are
    // missing and when they appear for another type.
    for (const std::string& l : lines) heiferRows += l.find("Previous ") != std::string::npos;
    EXPECT_EQ(heiferRows, c.heiferRows ? 2 : 0);
    if (c.heiferRows) {
      EXPECT_EQ(lineWith(lines, "Previous nutrition"), blanks(10) + "Previous nutrition level compensation factor:   0.9" + blanks(9));
      EXPECT_EQ(lineWith(lines, "Previous ambient"),
                blanks(10) + "Previous ambient temperature factor (Mcal/day/SBW^0.75):   0.01");
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Reserves.

TEST(ReservesSection, TableRunsFromScoreOneToFiveWhateverTheAnimalsScore) {
  // BCS is 3, but the table always lists the nine scores from 1.00 to 5.00 in steps of 0.5, on
  // lines[11] to lines[19].
  EvalResult r = result(kDryCow);
  r.BCS = 3;
  // ACSEBW[i] = 300 + 50i, so score 3 (index 4) holds 500 and lands on lines[15].
  for (int i = 0; i < 9; ++i) r.ACSEBW[static_cast<std::size_t>(i)] = 300.0f + 50 * i;
  r.EBWCS5 = 500;
  r.BELOSS = 1000000;  // at score 1: no score left below
  r.BEGAIN = 1000000;  // at score 5
  r.CSDAYS = -244.4f;
  const std::vector<std::string> lines = sectionLines(writeReservesSection, r);
  EXPECT_EQ(valueLine(lines, "Condition score"), "Condition score (CS) :  3.00");
  const char* scores[] = {"1.00", "1.50", "2.00", "2.50", "3.00", "3.50", "4.00", "4.50", "5.00"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(wordsAfter(lines[static_cast<std::size_t>(11 + i)], 0)[0], scores[i]);
  EXPECT_EQ(wordsAfter(lines[15], 0)[2], "500.0") << "the EBW of score 3";
  // EBWCS5 prints with three decimals as 500.000. The two energy values of 1000000 print without
  // decimals.
  EXPECT_EQ(valueLine(lines, "Empty body weight (EBW"), "Empty body weight (EBW, at CS 3): 500.000");
  EXPECT_EQ(valueLine(lines, "Amount of energy required for one CS decrease"),
            "Amount of energy required for one CS decrease (Mcal): 1000000");
  EXPECT_EQ(valueLine(lines, "Amount of energy required for one CS increase"),
            "Amount of energy required for one CS increase (Mcal): 1000000");
  // CSDAYS -244.4 prints as a whole number, -244, keeping its sign.
  EXPECT_EQ(valueLine(lines, "Time required"), "Time required for one CS increase (day):    -244");
  EXPECT_EQ(lines[9], blanks(5) + "  CS   Weight Facto  EBW, Kg    Fat, Kg   Protein, Kg   BE, Mcal " + blanks(15));
}

// Through the whole model, with report part 10 only: the EBW at score 3 printed in the table row
// must agree with the separate EBW line.
TEST(ReservesSection, EmptyBodyWeightOfScoreThreeMatchesItsTableRow) {
  EvalInput in;
  in.ration = {test::feed("Grain", "Concentrate", "Concentrate", {{ration::CP, 12}, {ration::PAF, 1}}, 14)};
  in.DMI = 14;
  in.animal = test::adultArray(kDryCow, 700);
  in.reportParts = {10};
  const EvalOutcome out = evaluateNrc2001Ration(in);
  ASSERT_TRUE(out.ok()) << out.error->message;
  const std::vector<std::string> lines = linesOf(out.result.SREPORT);
  std::string row3;  // the table row of score 3: six numbers, the first 3.00
  // The score-3 row is the line whose first of exactly six words is 3.00. The third word is its
  // EBW.
  for (const std::string& l : lines)
    if (wordsAfter(l, 0).size() == 6 && wordsAfter(l, 0)[0] == "3.00") row3 = l;
  ASSERT_FALSE(row3.empty());
  const std::string line26 = valueLine(lines, "Empty body weight (EBW");
  // The table prints one decimal and the EBW line three, so the two values may differ by rounding.
  // A tolerance of 0.05 allows for that.
  EXPECT_NEAR(rt::Val(wordsAfter(row3, 0)[2]), rt::Val(rt::SubStr(line26, rt::At(": ", line26) + 2)), 0.05);
}

// ---------------------------------------------------------------------------------------------
// Target weights and gains.

TEST(TargetSection, AgesInMonthsAndDaysAndGains) {
  EvalResult r = result(kReplacementHeifer);
  // Ages print as whole months with whole days in brackets: 14.79 becomes 15, 449.87 becomes 450,
  // and the weight 357.5 rounds half up to 358.
  r.AGEBREED = 14.79f;  // 449.87 days
  r.WTBREED = 357.5f;
  r.ADGBREEDH = 0;
  r.ADGCALV1 = 0.6781f;
  std::vector<std::string> lines = sectionLines(writeTargetWeightsSection, r);
  EXPECT_EQ(lines[13], blanks(5) + "Breeding age:" + blanks(17) + " " + blanks(8) + " 15 ( 450)" + " " + blanks(15) +
                           "358" + blanks(12));
  // Gains print with three decimals: 0 prints as 0.000 and 0.6781 as 0.678.
  EXPECT_EQ(wordsAfter(lineWith(lines, "Up to breeding age:"), 24), std::vector<std::string>{"0.000"});
  EXPECT_EQ(wordsAfter(lineWith(lines, "I. until calving:"), 24), std::vector<std::string>{"0.678"});
  EXPECT_EQ(lines[11], blanks(5) + "     Reproductive Status       Target Age (month/ Target Weight (Kg)" + blanks(12));

  // For a young calf, the four target rows on lines[13] to lines[16] show the age as "  0 (   0)".
  lines = sectionLines(writeTargetWeightsSection, result(kYoungCalf));
  for (int i = 13; i <= 16; ++i)
    EXPECT_EQ(rt::SubStr(lines[static_cast<std::size_t>(i)], 37, 18), blanks(8) + "  0 (   0)") << i;
}

}  // namespace
}  // namespace vexa::nrc2001
