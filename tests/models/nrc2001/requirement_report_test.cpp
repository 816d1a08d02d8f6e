// The requirement report of one dairy animal: golden texts of the whole animals of the model's
// golden tests (one per animal type and one per calf feeding schedule), the line shape of
// every report, and the edges of single lines as a table.
//
// The clock stands at 11/12/2026 09:05:07. To regenerate the golden files after an intended
// change, run build/tests/test_models_nrc2001 with VEXA_UPDATE_GOLDEN=1 set and read the diff
// of tests/models/nrc2001/golden/report_*.txt before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "animals.h"
#include "models/nrc2001/fields.h"
#include "models/nrc2001/requirement_report.h"
#include "platform/prompt/clock.h"
#include "platform/rt/dates.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "support/golden.h"
#include "support/test_support.h"

namespace vexa::nrc2001 {
namespace {

namespace fs = std::filesystem;

// A clock at a fixed calendar time for the heading.
struct FixedClock {
  // Set once in the constructor; only the tests that check the heading's date and time create a
  // FixedClock first, and the others don't depend on it.
  ManualClock clock;
  // The heading checks expect the date printed day first, then month, and the time exactly as set
  // here, seconds included.
  FixedClock() { clock.setLocalTime(rt::Date::fromYmd(2026, 12, 11), 9, 5, 7); }
};

// A failed run is recorded as one expectation, but its result is still handed back, so the test
// goes on and reports every other difference too.
Nrc2001Result run(const Nrc2001Input& in) {
  const Nrc2001Outcome out = runNrc2001(in);
  EXPECT_TRUE(out.ok()) << (out.error ? out.error->message : "");
  return out.result;
}

// The report's lines without their CR LF, each 100 characters.
std::vector<std::string> reportLines(const std::string& text) {
  // Split at CR LF, then each line is measured with rt::Len in characters, so a heading holding §
  // counts that sign once whatever its byte length.
  std::vector<std::string> lines = vexa::test::crlfLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(rt::Len(lines[i]), 100) << "line " << i + 1 << ": " << lines[i];
  return lines;
}

// The line that begins with 7 blanks and `label`, without them and its trailing blanks; ""
// when there is none.
std::string lineAfter(const std::vector<std::string>& lines, const std::string& label) {
  // Matches only at the start of a line, so a label that also appears inside another line's text
  // is not taken; the first match wins.
  for (const std::string& l : lines)
    if (l.rfind("       " + label, 0) == 0) return rt::RTrim(l.substr(7 + label.size()));
  return "<none>";
}

void expectGolden(const std::string& name, const std::string& text) {
  vexa::test::expectGoldenText("models/nrc2001/golden", name, text);
}

TEST(Nrc2001Report, GoldenReportOfEachTypeAndCalfSchedule) {
  FixedClock fixed;
  struct Case {
    const char* file;
    Nrc2001Input input;
    std::size_t lines;
  };
  // Line counts differ by type; all four calf schedules give 41 lines.
  const Case cases[] = {
      {"report_lactating_cow.txt", test::lactatingCow(), 53},
      {"report_dry_cow.txt", test::dryCow(), 49},
      {"report_grazing_heifer.txt", test::grazingHeifer(), 48},
      {"report_calf_milk_breeding.txt", test::youngCalf(kCalfMilkBreeding), 41},
      {"report_calf_milk_fattening.txt", test::youngCalf(kCalfMilkFattening), 41},
      {"report_calf_milk_starter.txt", test::youngCalf(kCalfMilkStarter, 50, 500, 2), 41},
      {"report_calf_weaned.txt", test::youngCalf(kCalfWeaned, 85, 700, -20), 41},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = requirementReport(c.input, run(c.input));
    const std::vector<std::string> lines = reportLines(text);
    EXPECT_EQ(lines.size(), c.lines);
    // The third line holds the heading's date and time; two blanks separate the date from the time
    // label.
    EXPECT_NE(lines[2].find("11/12/2026  "), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find(": 09:05:07"), std::string::npos) << lines[2];
    // Every report closes with a line that holds only "<>" between blanks.
    EXPECT_EQ(rt::AllTrim(lines.back()), "<>");
    expectGolden(c.file, text);
  }
}

TEST(Nrc2001Report, FrameLinesOfEachType) {
  FixedClock fixed;
  struct Case {
    Nrc2001Input in;
    std::vector<std::string> frame;  // lines 1 to 8, trimmed
  };
  const Case cases[] = {
      {test::youngCalf(kCalfWeaned),
       {"Vexa_Qlv V 2.7E", "OPTIMAL & MANUAL ATION FORMULATION PROGRAM", "Date: 11/12/2026  Time: 09:05:07", "",
        "NUTRIENT REQIREMENT REPORT", "", "§ ANIMAL DESCRIPTION", "TYPE: YOUNG CALF/VEAL"}},
      {test::grazingHeifer(),
       {"Vexa_Qlv S 2.7E", "OPTIMAL & MANUAL RATION FORMULATION PROGRAM", "Date: 11/12/2026  Time: 09:05:07",
        "", "NUTRIENT REQUIREMENT REPORT", "", "§ ANIMAL DEFINATION", "TYPE: BREEDING HEIFER"}},
      {test::lactatingCow(),
       {"Vexa_Qlv V 2.7E", "OPTIMAL & MANUAL RATION FORMULATION PROGRAM", "Date: 11/12/2026  Time: 09:05:07", "",
        "NUTRIENT REQUIREMENTS REPORT-NRC2001", "", "§ ANIMAL DESCRIPTION", "TYPE: PREGNANT/LACTATING COW"}},
      {test::dryCow(),
       {"Vexa_Qlv S 2.7E", "OPTIMAL & MANUAL RATION FOTMULATION PROGRAM", "Date: 11/12/2026  Time: 09:05:07", "",
        "NUTRIENT REQUIREMENTS REPORT-NRC2001", "", "§ ANIMAL DEFINATION", "TYPE: DRY COW"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.ANIMALTYPE);
    const std::vector<std::string> lines = reportLines(requirementReport(c.in, run(c.in)));
    ASSERT_GE(lines.size(), 8u);
    // Only trimmed text is compared here; the checks below pin where text starts. For the
    // 15-character title, 100 − 15 = 85 blanks remain, 42 on the left and 43 on the right, so its
    // first character sits at index 42.
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(rt::AllTrim(lines[i]), c.frame[i]) << "line " << i + 1;
    // Centred: the odd blank of "Vexa_Qlv S 2.7E" (15 characters in 100) falls on the right.
    EXPECT_EQ(lines[0].find_first_not_of(' '), 42u);
    EXPECT_EQ(lines[4].substr(0, 6), "     N") << "a heading begins with 5 blanks";
    EXPECT_EQ(lines[7].substr(0, 8), "       T") << "an item begins with 7 blanks";
  }
  // A default input names no animal type, and the report is then an empty string rather than a
  // frame.
  EXPECT_EQ(requirementReport(Nrc2001Input{}, Nrc2001Result{}), "") << "an unknown type writes nothing";
}

// Calcium right after the protein lines, vitamin E last, no molybdenum anywhere: 17 mineral rows.
TEST(Nrc2001Report, MineralRowsLeaveOutMolybdenum) {
  // The four types share the mineral block's layout; a calf's block starts at dietary calcium, the
  // others' at absorbable calcium.
  for (const Nrc2001Input& in : {test::youngCalf(kCalfMilkStarter), test::grazingHeifer(), test::lactatingCow(),
                                 test::dryCow()}) {
    SCOPED_TRACE(in.ANIMALTYPE);
    const std::vector<std::string> lines = reportLines(requirementReport(in, run(in)));
    std::size_t calcium = 0, vitaminE = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // No line of any type's report may carry the molybdenum label.
      EXPECT_EQ(lines[i].find("MOLLYPDEN"), std::string::npos);
      // A calf's calcium is dietary, every other animal's absorbable.
      if (lines[i].rfind("       CALCIUM, (Ca):", 0) == 0 || lines[i].rfind("       ABSORBABLE CALCIUM, (Ca):", 0) == 0)
        calcium = i;
      if (lines[i].rfind("       VITAMIN-E, (Vit E):", 0) == 0) vitaminE = i;
    }
    // Calcium must be found and must not be the first line, since the line before it is read next.
    ASSERT_GT(calcium, 0u);
    EXPECT_NE(lines[calcium - 1].find("PROTEIN"), std::string::npos) << lines[calcium - 1];
    // Sixteen lines after calcium makes vitamin E the 17th mineral row, leaving no gap where a
    // molybdenum row would be.
    EXPECT_EQ(vitaminE, calcium + 16);
    EXPECT_EQ(rt::AllTrim(lines[vitaminE + 1]), "") << "a blank line after the mineral rows";
    // Label field 45, one blank, the total (7, 2), one blank, the unit.
    EXPECT_EQ(lines[calcium].substr(7 + 45, 1), " ") << lines[calcium];
    EXPECT_EQ(lines[calcium].substr(7 + 45 + 1 + 4, 1), ".") << lines[calcium];
    EXPECT_EQ(lines[calcium].substr(7 + 45 + 1 + 7, 3), " (g") << lines[calcium];
  }
}

// One line of a report whose input or result a case changes.
struct LineCase {
  const char* what;
  Nrc2001Input in;
  // Applied after the model has run, so a case can set result values the model would not give for
  // its input, or change the input only for the report.
  std::function<void(Nrc2001Input&, Nrc2001Result&)> change;
  std::string label;     // the line's label after its 7 blanks
  std::string expected;  // what follows the label, trailing blanks removed; "<none>" for no line
};

TEST(Nrc2001Report, EdgesOfSingleLines) {
  // These helpers change only the days in pregnancy, so the 190/191 boundary is checked on
  // otherwise unchanged cows.
  auto noChange = [](Nrc2001Input&, Nrc2001Result&) {};
  auto pregnant = [](int days) {
    Nrc2001Input in = test::lactatingCow();
    in.DAYSPREG = days;
    return in;
  };
  auto dryPregnant = [](int days) {
    Nrc2001Input in = test::dryCow();
    in.DAYSPREG = days;
    return in;
  };
  const std::string adgLabel = "DESIRED/EXPECTED LIVE WEIGHT GAIN (g/Day): ";
  // Expected texts pad each label to its field, 45 for calf and cow lines and 53 for the heifer's
  // gain lines: the 30-character NE_M label takes 15 blanks, then 1.234 in width 6 with 2 decimals
  // prints "  1.23"; DE 3.5 with no decimals prints 4; 0.4567 kg/day is 456.7 g and prints 457.
  const LineCase cases[] = {
      {"calf: no breed", test::youngCalf(kCalfWeaned), noChange, "GENOTYPE: ", ""},
      {"calf: no birth weight, not a false 0", test::youngCalf(kCalfWeaned), noChange, "CALF BIRTH WEIGHT (Kg): ",
       ""},
      {"calf: the energies of each schedule", test::youngCalf(kCalfMilkBreeding),
       [](Nrc2001Input&, Nrc2001Result& r) { r.CALFNEM = 1.234f; }, "NET ENERGY MAINTENANCE (NE_M):",
       std::string(45 - 30, ' ') + "  1.23 (Mcal/Day)"},
      {"calf: DE without decimals", test::youngCalf(kCalfMilkBreeding),
       [](Nrc2001Input&, Nrc2001Result& r) { r.CALFDE = 3.5f; }, "DIGESTABLE ENERGY(DE):",
       std::string(45 - 22, ' ') + "     4 (Mcal/Day)"},
      {"heifer: no gain, target 0.85", test::grazingHeifer(),
       [](Nrc2001Input& in, Nrc2001Result& r) {
         // With no gain entered, the line falls back to the model's target in kg/day: 0.85 × 1000
         // = 850 g.
         in.ADG = 0;
         r.TARGETADG = 0.85f;
       },
       adgLabel, "850"},
      {"heifer: no gain, no target", test::grazingHeifer(),
       [](Nrc2001Input& in, Nrc2001Result& r) {
         // No gain and no target print 0, not an empty field.
         in.ADG = 0;
         r.TARGETADG = 0;
       },
       adgLabel, "0"},
      {"heifer: gain 600 whatever the target", test::grazingHeifer(),
       [](Nrc2001Input& in, Nrc2001Result& r) {
         // An entered gain, already in g/day, is printed in place of the target.
         in.ADG = 600;
         r.TARGETADG = 0.85f;
       },
       adgLabel, "600"},
      {"heifer: 0.4567 kg/day in g/day", test::grazingHeifer(),
       [](Nrc2001Input&, Nrc2001Result& r) { r.MEADG = 0.4567f; },
       "LW INCREASE THAT CAN BE PROVIDED WITH RATION ME: ", std::string(53 - 49, ' ') + "  457 (g/Day)"},
      {"heifer: the 62-character label cut to 53", test::grazingHeifer(),
       [](Nrc2001Input&, Nrc2001Result& r) { r.MEADGPREG = 0.5f; },
       "LW + PREGNANCY LW INCREASE THAT CAN BE PROVIDED BY RA", "  500 (g/Day)"},
      {"cow: 190 days pregnant, no gain line", pregnant(190), noChange, "AVERAGE PREGNANCY LW GAIN: ", "<none>"},
      {"cow: 191 days pregnant", pregnant(191), [](Nrc2001Input&, Nrc2001Result& r) { r.ADGPREG = 665; },
       "AVERAGE PREGNANCY LW GAIN: ", std::string(45 - 27, ' ') + "  665 (g/Day)"},
      {"dry cow: 190 days", dryPregnant(190), noChange, "AVERAGE PREGNANCY LW INCREASE: ", "<none>"},
      {"dry cow: 300 days print as 279", dryPregnant(300), noChange, "NUMBER OF DAYS IN PREGNANCY: ", "279"},
      {"cow: crude protein", test::lactatingCow(),
       [](Nrc2001Input& in, Nrc2001Result&) {
         // With TRUEPROTEIN off, the plain milk protein label is used; 3.4 prints with two
         // decimals as 3.40.
         in.TRUEPROTEIN = false;
         in.MILKPROTEIN = 3.4f;
       },
       "MILK PROTEIN (%): ", "3.40"},
      {"cow: true protein", test::lactatingCow(),
       [](Nrc2001Input& in, Nrc2001Result&) {
         // TRUEPROTEIN switches the line to the true-protein label for the same field.
         in.TRUEPROTEIN = true;
         in.MILKPROTEIN = 3.1f;
       },
       "MILK TRUE PROTEIN (%): ", "3.10"},
      {"cow: 99 lactations fit", test::lactatingCow(), [](Nrc2001Input& in, Nrc2001Result&) { in.LACTNUM = 99; },
       "NUMBER OF LACTATIONS: ", "99"},
      {"cow: 100 lactations keep every digit", test::lactatingCow(),
       [](Nrc2001Input& in, Nrc2001Result&) { in.LACTNUM = 100; }, "NUMBER OF LACTATIONS: ", "100"},
      {"cow: breed loses its leading blanks", test::lactatingCow(),
       [](Nrc2001Input& in, Nrc2001Result&) { in.BREED = "  Jersey"; }, "GENOTYPE: ", "Jersey"},
      {"cow: a mineral total too wide keeps its integer digits", test::lactatingCow(),
       [](Nrc2001Input&, Nrc2001Result& r) { r.MINTABLE[0].cell(11) = 12345.678f; }, "ABSORBABLE CALCIUM, (Ca):",
       std::string(45 - 25, ' ') + " 12345.7 (g/day)"},
      {"cow: a mineral total wider than its field widens the line", test::lactatingCow(),
       [](Nrc2001Input&, Nrc2001Result& r) { r.MINTABLE[0].cell(11) = 12345678.9f; }, "ABSORBABLE CALCIUM, (Ca):",
       std::string(45 - 25, ' ') + " 12345679 (g/day)"},
      {"cow: a requirement wider than its field widens the line", test::lactatingCow(),
       [](Nrc2001Input&, Nrc2001Result& r) { r.CPREQ = 123456; }, "CRUDE PROTEIN (CP):",
       std::string(45 - 19, ' ') + "123456 (g/Day)"},
      {"cow: half a unit rounds away from zero", test::lactatingCow(),
       [](Nrc2001Input&, Nrc2001Result& r) { r.DMI = 20.125f; }, "DRY MATTER INTAKE (DMI):",
       std::string(45 - 24, ' ') + "20.13 (Kg/Day)"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A copy, since change edits the input the report then reads.
    Nrc2001Input in = c.in;
    // The model runs on the unchanged input; only the report sees the case's edits to the input.
    Nrc2001Result r = run(in);
    c.change(in, r);
    EXPECT_EQ(lineAfter(reportLines(requirementReport(in, r)), c.label), c.expected);
  }
}

// Lactating cow: 53 lines at 100 and at 190 days, 54 at 191, one line more for the pregnancy gain;
// dry cow: 48 at 190, 49 at 191 and at 300, whose days are capped at 279.
TEST(Nrc2001Report, LineCountsFollowDaysPregnant) {
  struct Case {
    Nrc2001Input in;
    int days;
    std::size_t lines;
  };
  for (const Case& c : {Case{test::lactatingCow(), 190, 53}, Case{test::lactatingCow(), 191, 54},
                        Case{test::lactatingCow(), 100, 53}, Case{test::dryCow(), 190, 48},
                        Case{test::dryCow(), 191, 49}, Case{test::dryCow(), 300, 49}}) {
    SCOPED_TRACE(c.in.ANIMALTYPE + " " + std::to_string(c.days));
    Nrc2001Input in = c.in;
    in.DAYSPREG = c.days;
    EXPECT_EQ(reportLines(requirementReport(in, run(in))).size(), c.lines);
  }
}

// Every number field of a result, and the mineral table, as one text.
std::string allFields(const Nrc2001Result& r) {
  // Member pointers from stageFields reach each number, whole and table field; std::to_string
  // writes floats with six decimals, so values are compared to that precision.
  std::string text;
  for (const StageFields& stage : stageFields()) {
    for (const NumberField& f : stage.numbers) text += std::string(f.name) + "=" + std::to_string(r.*f.member) + " ";
    for (const WholeField& f : stage.wholes) text += std::string(f.name) + "=" + std::to_string(r.*f.member) + " ";
    for (const TableField& f : stage.tables)
      for (float v : r.*f.member) text += std::string(f.name) + "=" + std::to_string(v) + " ";
  }
  // Mineral amounts are appended by row label after the stage fields.
  for (const MineralRow& m : r.MINTABLE)
    for (float v : m.amounts) text += m.label + "=" + std::to_string(v) + " ";
  return text;
}

TEST(Nrc2001Report, HeiferReportChangesNothingOfTheResult) {
  Nrc2001Input in = test::grazingHeifer();
  // ADG 0 sends the heifer's gain line to TARGETADG, the path that reads the target.
  in.ADG = 0;
  const Nrc2001Result r = run(in);
  // Both must be nonzero, or an unchanged result would tell nothing about the lines that use them.
  ASSERT_NE(r.TARGETADG, 0);
  ASSERT_NE(r.MEADG, 0);
  const std::string before = allFields(r);
  // Only the detailed section is written, the part that holds the gain line checked below.
  const std::string text = writeDetailedSection(in, r);
  EXPECT_EQ(allFields(r), before);
  // Expected text is the target in g/day at width 5 with no decimals, its leading blanks removed.
  EXPECT_EQ(lineAfter(reportLines(text), "DESIRED/EXPECTED LIVE WEIGHT GAIN (g/Day): "),
            rt::LTrim(rt::Str(r.TARGETADG * 1000.0, 5, 0)));
}

}  // namespace
}  // namespace vexa::nrc2001
