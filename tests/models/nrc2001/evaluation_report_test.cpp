// The evaluation report: which sections a report holds and in what order, its heading, the line
// shapes, the summary, the actual-ration and the young-calf sections on small results made by
// hand, and whole reports of library rations as golden text.
//
// To regenerate the golden files after an intended change, run build/tests/test_models_nrc2001
// with VEXA_UPDATE_GOLDEN=1 set and read the diff of tests/models/nrc2001/golden/ before
// committing it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "models/nrc2001/evaluation.h"
#include "models/nrc2001/evaluation_report.h"
#include "models/nrc2001/evaluation_report_lines.h"
#include "models/nrc2001/requirement_rows.h"
#include "platform/prompt/clock.h"
#include "platform/rt/dates.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "support/golden.h"
#include "evaluation_feeds.h"
#include "library_rations.h"
#include "report_lines.h"

namespace vexa::nrc2001 {
namespace {

using namespace test;

// The first non-blank line of each section after the four heading lines (a section ends with
// its end marker).
std::vector<std::string> sectionStarts(const std::string& report) {
  const std::vector<std::string> lines = linesOf(report);
  std::vector<std::string> starts;
  bool inSection = false;
  // Index 4 skips the four heading lines: a blank line, the title, the date and time, and another
  // blank line. A report shorter than that yields no starts.
  for (std::size_t i = 4; i < lines.size(); ++i) {
    const std::string trimmed = rt::AllTrim(lines[i]);
    if (trimmed.empty()) continue;
    // Each section ends with a trimmed "<>" line. Clearing the flag makes the next non-blank line
    // the start of the next section.
    if (trimmed == "<>") {
      inSection = false;
    } else if (!inSection) {
      // Only the first non-blank line after a marker, or after the heading, is recorded. The rest
      // of a section's body adds nothing, so the result is one title per section.
      starts.push_back(trimmed);
      inSection = true;
    }
  }
  return starts;
}

// ---------------------------------------------------------------------------------------------
// The frame.

TEST(EvaluationReport, SectionsFollowTheOptionsInTheirFixedOrder) {
  // Options 1 to 11 match, in order, the eleven adult titles built below. Asking for them all
  // should print every section the type has.
  const std::vector<int> every = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  struct Case {
    const char* type;
    std::vector<int> options;
    bool estimate;
    std::vector<std::string> starts;  // the first line of each section, trimmed, in order
  };
  // The seven detail titles that adult and calf reports share. They are spelled exactly as the
  // report prints them, because the comparison is verbatim.
  const std::vector<std::string> details = {"SMALL INTESTINE AMINO ACID SUPPLEMENT:",
                                             "DRY MATERIAL INTAKE (DMI):",
                                             "MEINTENANCE REQUIREMENTS:",
                                             "GROWTH REQUIREMENTS:",
                                             "TARGET WEIGHT and AVERAGE DAILY WEIGHT GAIN:",
                                             "PREGNANCY REQUIREMENTS:",
                                             "LACTATION REQUIREMENTS:"};
  // Adult order: summary, supply, the seven details, reserves, minerals. That makes 11 titles, one
  // for each option.
  std::vector<std::string> adult = {"SUMMARY REPORT:", "ENERGY AND PROTEIN SUPPLY:"};
  adult.insert(adult.end(), details.begin(), details.end());
  adult.insert(adult.end(), {"RESERVE REQUIREMENTSS:", "MINERAL REQUIREMENTS:"});
  // A calf has no per-feed supply and no reserves to show.
  std::vector<std::string> calf = {"CALF REQUIREMENTS:"};
  calf.insert(calf.end(), details.begin(), details.end());
  calf.push_back("MINERAL REQUIREMENTS:");
  // The order of titles is fixed by the report, not by the order of the options. For example, {11,
  // 2} still prints the supply section before the mineral one. With the estimate flag, even every
  // option gives a single section: the actual-ration one, whose first line depends on the type.
  const Case cases[] = {
      {kLactatingCow, {1}, false, {"SUMMARY REPORT:"}},
      {kYoungCalf, {1}, false, {"CALF REQUIREMENTS:"}},
      {kYoungCalf, {1, 5}, false, {"CALF REQUIREMENTS:", "MEINTENANCE REQUIREMENTS:"}},
      {kLactatingCow, {11, 2}, false, {"ENERGY AND PROTEIN SUPPLY:", "MINERAL REQUIREMENTS:"}},
      {kDryCow, {4}, false, {"DRY MATERIAL INTAKE (DMI):"}},
      {kLactatingCow, every, false, adult},
      {kDryCow, every, false, adult},
      {kReplacementHeifer, every, false, adult},
      {kYoungCalf, every, false, calf},
      {kLactatingCow, every, true, {"Entered milk production amount (Kg/day):  0.00"}},
      {kDryCow, every, true, {"ME balance (Mcal/day):"}},
      {kReplacementHeifer, every, true, {"Target AWG (without fetus, Kg/day):  0.00"}},
      {kYoungCalf, every, true, {"Dry matter entry with milk (DMC, Kg/day):  0.00"}},
  };
  for (const Case& c : cases) {
    // The trace names the type and the number of options, so a failing case inside the loop can be
    // told apart.
    SCOPED_TRACE(std::string(c.type) + " options " + std::to_string(c.options.size()) + (c.estimate ? " estimate" : ""));
    EvalResult r = result(c.type, c.options, c.estimate);
    writeEvaluationReport(r);
    // The heading must exist before section starts are read. Otherwise an empty report would pass
    // as having no sections only by accident.
    ASSERT_GE(linesOf(r.SREPORT).size(), 4u);
    EXPECT_EQ(sectionStarts(r.SREPORT), c.starts);
  }
}

TEST(EvaluationReport, NoOptionAndNoEstimateLeaveTheReportEmpty) {
  for (const char* type : {kLactatingCow, kYoungCalf}) {
    EvalResult r = result(type);
    // The stale text shows that writing replaces the report's contents rather than appending to
    // them.
    r.SREPORT = "left from before";
    writeEvaluationReport(r);
    EXPECT_EQ(r.SREPORT, "") << type;
  }
}

TEST(EvaluationReport, HeadingCarriesTitleDateAndTimeIn80Columns) {
  // A fixed local time keeps the date and time in the heading the same on every run.
  ManualClock clock;
  clock.setLocalTime(rt::Date::fromYmd(2026, 12, 11), 2, 56, 28);
  EvalResult r = result(kDryCow, {1});
  r.SREPORT = "replaced";
  writeEvaluationReport(r);
  const std::vector<std::string> lines = linesOf(r.SREPORT);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], blanks(80));
  // The 64-character title with 8 blanks on each side fills exactly 80 columns.
  EXPECT_EQ(lines[1], blanks(8) + "Vexa_Qlv V 2.7E - NRC-2001 DAIRY CATTLE RATION EVALUATION MODULE" + blanks(8));
  // The date reads day/month/year, so 2026-12-11 prints as 11/12/2026. The 31 characters leave 49
  // blanks, split 24 on the left and 25 on the right.
  EXPECT_EQ(lines[2], blanks(24) + "Date: 11/12/2026 Time: 02:56:28" + blanks(25)) << "the odd blank on the right";
  EXPECT_EQ(lines[3], blanks(80));
}

TEST(EvaluationReport, LabelledValueLineIsPaddedTo60OrWrittenWhole) {
  struct Case {
    std::string label;
    double value;
    std::string line;
  };
  const std::string label55 = "Amount of milk that can be produced with NEl (Kg/day): ";
  const Case cases[] = {
      {"RDP (g/day): ", 12.5, blanks(5) + "RDP (g/day): 12.50" + blanks(42)},
      {label55, 31.25, blanks(5) + label55 + "31.25"},  // exactly 60: no trailing blank
      {label55 + "xx", 31.25, blanks(5) + label55 + "xx31.25"},  // longer: whole, not cut
  };
  for (const Case& c : cases) {
    report::SectionText s;
    // The value is printed 5 wide with 2 decimals, and every line ends with CR LF.
    s.value(c.label, c.value, 5, 2);
    EXPECT_EQ(s.str(), c.line + "\r\n") << c.label;
  }
  report::SectionText s;
  // Unlike a labelled value, a plain text line of 70 characters is cut to the 60-column width.
  s.line(std::string(70, 'x'));
  EXPECT_EQ(s.str(), blanks(5) + std::string(60, 'x') + "\r\n") << "a text line is cut to its width";
}

// ---------------------------------------------------------------------------------------------
// The summary section.

// A result with a balance table, the minerals Ca, P and K and one feed.
EvalResult summaryResult(const char* type) {
  EvalResult r = result(type, {1});
  r.DMIPRED = 21;
  r.CSCHGTXT = type == std::string(kReplacementHeifer) ? "No CS changes are foreseen for heifers."
                                                       : "Days required for a CS increase: 40";
  // Every balance cell in columns 3 to 8 of the six rows is cleared, so only the two values set
  // below show. Row 1 column 8 (30.25) is printed as 30.3, and row 3 column 8 (-1.5) as the NEL
  // balance.
  for (int row = 1; row <= 6; ++row)
    for (int c = 3; c <= 8; ++c) r.ADIETEVAL[row - 1].cell(c) = 0.0f;
  r.ADIETEVAL[0].cell(8) = 30.25f;
  r.ADIETEVAL[2].cell(8) = -1.5f;
  // The RUP's MP is held in kg: 1.2 becomes 1200 g in the MP supply of 2300.5, and the MP balance
  // prints as MPBAL, -20.
  r.MPRUPKG = 1.2f;
  r.MPBACT = 1000;
  r.MPENDO = 100.5f;
  r.MPBAL = -20;
  // The values array starts at column 3, so columns 11, 12 and 13 (required, supplied, absorbed)
  // sit at indices 8, 9 and 10. The row numbers choose the mineral.
  const auto mineral = [&](int row, float required, float supplied, float absorbed) {
    MinWitRow m;
    m.values[11 - 3] = required;
    m.values[12 - 3] = supplied;
    m.values[13 - 3] = absorbed;
    r.AMINWIT[row - 1] = m;
  };
  mineral(1, 100, 120, 80.04f);  // Ca
  mineral(2, 45, 80, 50);        // P
  mineral(5, 160, 200, 150);     // K
  // One feed with 20 kg of dry matter gives "Current DMC (Kg/day): 20.0". DMIPRED of 21 gives the
  // estimated 21.0.
  r.ARATION = {test::feed("Corn silage", "Forage", "Wet", {{ration::DM, 35}, {ration::PRICE, 0.1f}}, 20)};
  r.NFEEDS = 1;
  return r;
}

std::vector<std::string> summaryLines(EvalResult r) {
  // The result is taken by value and cleared, so the lines hold only the summary section, without
  // the heading.
  r.SREPORT.clear();
  writeSummarySection(r);
  return linesOf(r.SREPORT);
}

// The trimmed non-blank lines from the one starting with `first` up to the one before `next`.
std::vector<std::string> block(const std::vector<std::string>& lines, const std::string& first, const std::string& next) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : lines) {
    const std::string t = rt::AllTrim(l);
    // The end test runs before the start test and only once inside the block, so the `next` line
    // is left out. A `next` line before `first` does not stop the search.
    if (startsWith(t, next) && in) break;
    if (startsWith(t, first)) in = true;
    // The `first` line itself is kept, so out[0] is the block's title.
    if (in && !t.empty()) out.push_back(t);
  }
  return out;
}

TEST(SummarySection, EnergyCaptionPerformanceAndTargetFollowTheAnimalType) {
  struct Case {
    const char* type;
    const char* energy;
    std::vector<std::string> performance;  // the block's lines after its title, up to the values
    const char* target;
  };
  const Case cases[] = {
      {kReplacementHeifer,
       "ME",
       {"AWG can be provided with ME (with fetus, Kg/day):", "AWG can be provided with ME (without fetus, Kg/day):",
        "AWG can be provided with MP (with fetus, Kg/day):", "AWG can be provided with MP (without fetus, Kg/day):",
        "Target AWG (without fetus, Kg/day):", "Target AWG (with fetus, Kg/day):",
        "No CS changes are foreseen for heifers.", "DMC/DMI Meintenance Rate:"},
       "ME (Mcal/Kg):  0.00"},
      {kDryCow,
       "NEL",
       {"Target AWG (without fetus, Kg/day):", "Target AWG (with fetus, Kg/day):", "DMC/Meintenance DMI Ratio:",
        "Weight change due to reserve (Kg/day):", "Number of days for one CS increase:"},
       "NEL (Mcal/Kg):  0.00"},
      {kLactatingCow,
       "NEL",
       {"Amount of milk that can be produced with NEl (Kg/day):", "Amount of milk that can be produced with MP (Kg/day):",
        "Amount of milk produced (Kg/day):", "Days required for a CS increase: 40",
        "Weight change due to reserve (Kg/day):"},
       "NEL (Mcal/Kg):  0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const std::vector<std::string> lines = summaryLines(summaryResult(c.type));
    // The caption row is found by its centred MP caption.
    const std::string captions = lineWith(lines, "    MP     ");
    // The energy caption starts at column 25 for both NEL and ME: 5 indent, 15 label columns, a
    // blank, then the centred text.
    EXPECT_EQ(captions.substr(0, 25 + std::string(c.energy).size()), blanks(25) + c.energy);
    // 85 = 5 indent + 15 label + five cells of a blank and 11 columns each + 5 blanks on the
    // right.
    EXPECT_EQ(len(captions), 85);
    std::vector<std::string> performance = block(lines, "Animal Performance", "Protein Values");
    ASSERT_GE(performance.size(), 4u);
    // After the title comes its 18-dash underline, as long as "Animal Performance", and then the
    // two DMC lines. These four are checked here and dropped.
    EXPECT_EQ(performance[1], std::string(18, '-'));
    EXPECT_EQ(performance[2], "Current DMC (Kg/day): 20.0");
    EXPECT_EQ(performance[3], "Estimated DMC (Kg/day): 21.0");
    performance.erase(performance.begin(), performance.begin() + 4);
    ASSERT_EQ(performance.size(), c.performance.size());
    for (std::size_t i = 0; i < performance.size(); ++i)
      EXPECT_TRUE(startsWith(performance[i], c.performance[i])) << performance[i];
    EXPECT_EQ(block(lines, "Target Ration Concentration:", "MP (g/Kg)").back(), c.target);
    for (const std::string& l : lines)
      if (l.find("fetus, Kg/day") != std::string::npos) EXPECT_EQ(len(l), 65) << l;
    // The ration list line with the cost caption spans 95 columns.
    EXPECT_EQ(len(lineWith(lines, "Cost, $/d")), 95);
  }
}

TEST(SummarySection, DescriptionLinesStandUnderTheirTitleOnlyWhenThereAreAny) {
  EvalResult r = summaryResult(kDryCow);
  std::vector<std::string> lines = summaryLines(r);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], blanks(5) + "SUMMARY REPORT:" + blanks(45));
  EXPECT_EQ(lines[1], blanks(60));
  EXPECT_EQ(lines[2], blanks(65));
  EXPECT_EQ(rt::AllTrim(lines[3]), "Ration Nutrient Balance:");

  // The second description of 70 characters shows that description lines are cut to 60 columns
  // after the indent.
  r.ADESCLINES = {"Type: Dry Cow", std::string(70, 'd')};
  lines = summaryLines(r);
  ASSERT_GE(lines.size(), 7u);
  // "Animal Description:" is 19 characters, so its underline has 19 dashes, and both are padded to
  // 65.
  EXPECT_EQ(lines[2], blanks(5) + "Animal Description:" + blanks(41));
  EXPECT_EQ(lines[3], blanks(5) + std::string(19, '-') + blanks(41));
  EXPECT_EQ(lines[4], blanks(5) + "Type: Dry Cow" + blanks(47));
  EXPECT_EQ(lines[5], blanks(5) + std::string(60, 'd'));
  EXPECT_EQ(lines[6], blanks(65));
}

// The mineral columns are absorbable amounts, required and provided alike: their captions say
// so, and the note under the table says the diet must hold more.
TEST(SummarySection, BalanceTableMarksTheAbsorbableColumnsAndBalancesThem) {
  const std::vector<std::string> lines = summaryLines(summaryResult(kLactatingCow));
  using report::centred;
  EXPECT_EQ(lineWith(lines, "    MP     "), blanks(5) + blanks(15) + " " + centred("NEL", 11) + " " + centred("MP", 11) + " " +
                                                centred("Ca (abs.)", 11) + " " + centred("P (abs.)", 11) + " " +
                                                centred("K (abs.)", 11) + blanks(5));
  // The MP supply is the RUP's MP, the microbial and the endogenous MP: 1200 + 1000 + 100.5.
  EXPECT_EQ(lineWith(lines, "Tot. Provided"), blanks(5) + "Tot. Provided  " + "        30.3" + "      2300.5" +
                                                   "        80.0" + "        50.0" + "       150.0" + blanks(5));
  // Ca: absorbable 80.04 less required 100; P 50 - 45; K 150 - 160.
  EXPECT_EQ(lineWith(lines, "Balance..."), blanks(5) + "Balance...     " + "        -1.5" + "       -20.0" +
                                                 "       -20.0" + "         5.0" + "       -10.0" + blanks(5));
  EXPECT_EQ(rt::AllTrim(lineWith(lines, "abs.: ")), "abs.: absorbable amounts, required and provided; the diet");
  EXPECT_EQ(rt::AllTrim(lineWith(lines, "must hold more")), "must hold more (see the dietary targets below).");
  // No line of the summary may carry an asterisk mark.
  for (const std::string& l : lines) EXPECT_EQ(l.find('*'), std::string::npos) << l;
  EXPECT_EQ(lineWith(lines, "Requirements"), blanks(5) + "Requirements   " + " " + std::string(59, '-') + blanks(6));
}

// The targets: Ca and P are absorbable, each marked so, with the dietary concentration beside
// it (the absorbed need through the absorption of 0.4 for Ca and 0.67 for P).
TEST(SummarySection, AbsorbableTargetsAreMarkedWithTheDietaryOnesBeside) {
  EvalResult r = summaryResult(kDryCow);
  // The dietary figures divide the absorbable need by the absorption: 2.7 / 0.4 = 6.75 for Ca, and
  // 2.36 / 0.67 = 3.522, printed 3.52, for P.
  r.CAREQDENS = 2.7f;
  r.PREQDENS = 2.36f;
  const std::vector<std::string> lines = summaryLines(r);
  EXPECT_EQ(rt::AllTrim(lineWith(lines, "Ca (g/Kg): ")), "Ca (g/Kg):  2.70 absorbable,  6.75 dietary (handed over)");
  EXPECT_EQ(rt::AllTrim(lineWith(lines, " P (g/Kg): ")), "P (g/Kg):  2.36 absorbable,  3.52 dietary (handed over)");
}

TEST(SummarySection, RationCaAndPAreTheSupplyOverTheIntake) {
  const std::vector<std::string> lines = summaryLines(summaryResult(kDryCow));
  // 120 g of Ca and 80 g of P in 20 kg of dry matter; the requirement (100 g) does not count.
  EXPECT_EQ(rt::AllTrim(lineWith(lines, "Ca (% DM): ")), "Ca (% DM):  0.60");
  EXPECT_EQ(rt::AllTrim(lineWith(lines, "P (% DM): ")), "P (% DM):  0.40");
}

TEST(SummarySection, RationListRoundsRowsAndTotalsAsWorkedByHand) {
  EvalResult r = summaryResult(kLactatingCow);
  // An intake of 3 kg with 1 kg of each feed makes each share 33.33 %.
  r.DMI = r.DMIACT = 3;
  r.ARATION = {test::feed("Corn silage", "Forage", "Wet", {{ration::DM, 30}, {ration::PRICE, 0.1235f}}, 1),
               test::feed("Barley hay", "Forage", "Dry", {{ration::DM, 30}, {ration::PRICE, 0.2f}}, 1),
               test::feed("Water", "Mineral", "", {{ration::DM, 0}, {ration::PRICE, 5}}, 1)};
  const std::vector<std::string> lines = summaryLines(r);
  struct Row {
    const char* name;
    std::vector<std::string> cells;  // dry matter, as fed, share, cost
  };
  const Row rows[] = {
      // 1 kg DM at 30 % is 3.3333 kg as fed, 3.333 rounded; 3.333 x 0.1235 = 0.4116 costs 0.41.
      {"Corn silage", {"1.000", "3.333", "33.33", "0.41"}},
      {"Barley hay", {"1.000", "3.333", "33.33", "0.67"}},
      // No dry matter content: nothing as fed and no cost, the share as usual.
      {"Water", {"1.000", "0.000", "33.33", "0.00"}},
      // Shares add their rounded values (99.99); as fed adds 6.6667 unrounded (6.667, not 6.666).
      {"Total:", {"3.000", "6.667", "99.99", "1.08"}},
  };
  for (const Row& row : rows) {
    const std::string line = lineWith(lines, row.name);
    EXPECT_EQ(len(line), 95) << row.name;
    // The cells compared are the words past column 40, beyond the feed name.
    EXPECT_EQ(wordsAfter(line, 40), row.cells) << row.name;
  }
  const std::string caption = lineWith(lines, "Feed Ingredient Name");
  EXPECT_EQ(rt::RTrim(caption), blanks(5) + blanks(7) + "Feed Ingredient Name" + blanks(8) + " " + " DM, Kg/day " +
                                    " " + "As fed, Kg/d" + " " + "   %, DM    " + " Cost, $/d");
}

TEST(SummarySection, AsFedAmountTooWideForItsSevenCharactersDropsDecimals) {
  EvalResult r = summaryResult(kDryCow);
  // 300 kg DM at 30 % is 1000 kg as fed. "1000.000" needs 8 characters, so one decimal is dropped
  // to fit seven. The cost is 1000 x 0.01 = 10.00.
  r.ARATION = {test::feed("Wet brewers grains", "By-Product", "Wet", {{ration::DM, 30}, {ration::PRICE, 0.01f}}, 300)};
  r.DMI = r.DMIACT = 300;
  EXPECT_EQ(wordsAfter(lineWith(summaryLines(r), "Wet brewers grains"), 40),
            (std::vector<std::string>{"300.000", "1000.00", "100.00", "10.00"}));
}

// ---------------------------------------------------------------------------------------------
// The actual-ration section.

std::vector<std::string> actualLines(EvalResult& r) {
  r.SREPORT.clear();
  writeIntakeEstimateSection(r);
  return linesOf(r.SREPORT);
}

TEST(ActualSection, EachTypeWritesItsPairsAndTheClosingLines) {
  // The section closes with a 65-blank line and the end marker centred as 34 + 2 + 29 columns.
  const std::string closing1 = blanks(65), closing2 = blanks(34) + "<>" + blanks(29);
  struct Case {
    const char* type;
    std::size_t lines;
    bool setsIntake;
  };
  // Lactating cows and young calves write ten value lines, dry cows and heifers nine, each
  // followed by a blank line. "Calf/Veal" writes only the two closing lines.
  const Case cases[] = {{kLactatingCow, 22, true},
                        {kDryCow, 20, true},
                        {kReplacementHeifer, 20, true},
                        {kYoungCalf, 22, false},
                        {"Calf/Veal", 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EvalResult r = result(c.type, {}, true);
    r.DMIPRED = 18.5f;
    r.estimateDmi = 7;
    // The preset line shows that the section is appended. substr(6) skips its six characters,
    // "head" and CR LF.
    r.SREPORT = "head\r\n";
    writeIntakeEstimateSection(r);
    EXPECT_TRUE(startsWith(r.SREPORT, "head\r\n")) << "the section follows what the report holds";
    const std::vector<std::string> lines = linesOf(r.SREPORT.substr(6));
    ASSERT_EQ(lines.size(), c.lines);
    // Stopping at i + 2 leaves out the closing pair. Every value line is 65 wide, and every spacer
    // is 60 blanks.
    for (std::size_t i = 0; i + 2 < lines.size(); i += 2) {
      EXPECT_EQ(len(lines[i]), 65) << lines[i];
      EXPECT_EQ(lines[i + 1], blanks(60));
    }
    EXPECT_EQ(lines[lines.size() - 2], closing1);
    EXPECT_EQ(lines.back(), closing2);
    // Adult types copy DMIPRED into estimateDmi. Calf types leave the preset 7 untouched.
    EXPECT_EQ(r.estimateDmi, c.setsIntake ? 18.5f : 7.0f);
  }
}

TEST(ActualSection, ValuesAsTheTypesPrintThem) {
  struct Case {
    const char* type;
    // The captureless lambdas in the table convert to this plain function pointer.
    void (*set)(EvalResult&);
    const char* line;  // trimmed
  };
  const Case cases[] = {
      // The 55-character labels with their 5-character values fill the 60 exactly.
      {kLactatingCow, [](EvalResult& r) { r.MILKNE = 31.25f; },
       "Amount of milk that can be produced with NEl (Kg/day): 31.25"},
      {kReplacementHeifer, [](EvalResult& r) { r.ADGNE = 0.8f; },
       "AWG can be provided by energy (without fetus, Kg/day):  0.80"},
      {kYoungCalf, [](EvalResult& r) { r.CADGPOS = 0.5f; },
       "Weight gain that can be achieved with energy (Kg/day):  0.50"},
      // A negative balance keeps its sign in numberText(5,2); one too wide drops decimals, then widens.
      {kLactatingCow, [](EvalResult& r) { r.NELBAL = -3.25f; }, "NEl balance (Mcal/day): -3.25"},
      {kLactatingCow, [](EvalResult& r) { r.NELBAL = -10; }, "NEl balance (Mcal/day): -10.0"},
      {kLactatingCow, [](EvalResult& r) { r.NELBAL = -123456; }, "NEl balance (Mcal/day): -123456"},
      // The calf's gain allowed by ADP is held in g/day and printed in kg/day.
      {kYoungCalf, [](EvalResult& r) { r.CADGADP = 650; },
       "Weight gain that can be achieved with ADP (Kg/day):  0.65"},
      // A heifer eating less than estimated: (9.8 - 10) / 9.8 x 100 = -2.04 %.
      {kReplacementHeifer, [](EvalResult& r) { r.DMIACT = 9.8f; r.DMIPRED = 10; },
       "Ration DMC - Forecast difference (% DM): -2.04"},
      // The crude protein not degraded in the rumen: (3000 / 1000 - 1.9) / 20 x 100 = 5.5 %.
      {kDryCow, [](EvalResult& r) { r.CPTOT = 3000; r.RDPTOT = 1.9f; }, "Ration CP-RDP difference (% DM):     5.5"},
      {kReplacementHeifer, [](EvalResult& r) { r.CPTOT = 3000; r.RDPTOT = 1.9f; },
       "Ration CP-RDP difference (% DM):  5.50"},
      {kReplacementHeifer, [](EvalResult& r) { r.RDPBAL = -12.34f; }, "RDP balance (g/day):  -12.3"},
      {kDryCow, [](EvalResult& r) { r.RDPBAL = -12.34f; }, "RDP balance (g/day):   -12.3"},
      {kLactatingCow, [](EvalResult& r) { r.CPFRAC = 0.1625f; }, "Ration CP (% DM): 16.25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EvalResult r = result(c.type, {}, true);
    c.set(r);
    const std::vector<std::string> lines = actualLines(r);
    // The label runs up to and including the first colon. It finds the line whatever its value
    // prints as.
    const std::string label = std::string(c.line).substr(0, std::string(c.line).find(':') + 1);
    EXPECT_EQ(rt::AllTrim(lineWith(lines, label)), c.line);
  }
}

TEST(ActualSection, DryCowHasNoMeBalanceToShow) {
  EvalResult r = result(kDryCow, {}, true);
  r.MEBAL = 0;
  const std::vector<std::string> lines = actualLines(r);
  ASSERT_FALSE(lines.empty());
  // The dry cow's ME balance line keeps its 23-character label but leaves 5 blank columns where
  // the value would be, then pads to 65.
  EXPECT_EQ(lines[0], blanks(5) + "ME balance (Mcal/day): " + blanks(5) + blanks(32));
}

// ---------------------------------------------------------------------------------------------
// The young-calf section.

TEST(CalfSection, WritesEveryLineWithTheCalfsFormats) {
  EvalResult r = result(kYoungCalf, {1});
  r.CALFBW = 45;
  r.CKG = 0.69f;
  r.CKM = 0.86f;
  // ADP's gain is held in g/day: 432 prints as 0.43 kg/day. The total ADP need is 10.25 + 20.5 =
  // 30.75, printed 30.8.
  r.CADGADP = 432;
  r.CADPMAINT = 10.25f;
  r.CADPGROW = 20.5f;
  r.CNEGROW = 1.26f;
  r.CMEGROW = 1.83f;
  // The preset "x" line shows that the section is appended. substr(3) drops it with its CR LF.
  r.SREPORT = "x\r\n";
  writeCalfSection(r);
  const std::vector<std::string> lines = linesOf(r.SREPORT.substr(3));
  ASSERT_EQ(lines.size(), 51u);
  EXPECT_EQ(lines[0], blanks(5) + "CALF REQUIREMENTS:" + blanks(42));
  EXPECT_EQ(lines[1], blanks(60));
  EXPECT_EQ(lines[3], blanks(5) + std::string(37, '-') + blanks(23));
  EXPECT_EQ(lines.back(), blanks(34) + "<>" + blanks(29));
  for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(len(lines[i]), 65) << i;
  const struct {
    const char* label;
    const char* value;
  } values[] = {
      {"Basal NEm need (Mcal/day/CA^0.75 ): ", " 1.49"},  // 0.086 x 45^0.75 = 1.4942
      {"ME effectiveness for NEg: ", "0.690"},
      // The energy left for growth is a daily amount, not a density.
      {"NE available for growth (Mcal/day): ", " 1.26"},
      {"ME available for growth (Mcal/day): ", " 1.83"},
      {"Efficacy of using ME for NEm: ", "0.860"},
      {"Weight gain that can be achieved with ADP (Kg/day): ", " 0.43"},
      {"Total ADP requirement (g/day): ", "   30.8"},
  };
  for (const auto& v : values)
    EXPECT_EQ(rt::RTrim(lineWith(lines, v.label)), blanks(5) + v.label + v.value);
}

// ---------------------------------------------------------------------------------------------
// Whole reports.

using WholeReport = test::LibraryRations;

TEST_F(WholeReport, GoldenReportsOfEachTypeWithEveryOptionAndAsAnEstimate) {
  // The fixed clock keeps the heading's date and time identical to the golden text.
  ManualClock clock;
  clock.setLocalTime(rt::Date::fromYmd(2026, 12, 11), 2, 56, 28);
  struct Case {
    const char* name;
    EvalInput in;
  };
  const Case cases[] = {{"lactating_cow", lactatingCow()},
                        {"dry_cow", dryCow()},
                        {"pregnant_heifer", pregnantHeifer()},
                        {"calf", calf()}};
  for (const Case& c : cases) {
    for (const bool estimate : {false, true}) {
      EvalInput in = c.in;
      // The animal's first entry must hold the type as a string, or std::get throws.
      in.descLines = {std::string("Type: ") + std::get<std::string>(in.animal[0]), "Ration: library feeds"};
      in.reportParts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
      in.intakeEstimate = estimate;
      const EvalOutcome out = evaluateNrc2001Ration(in);
      // The message is streamed only when the assertion fails, so error is read only on an
      // unsuccessful outcome.
      ASSERT_TRUE(out.ok()) << c.name << ": " << out.error->message;
      const std::string file = std::string("evaluation_report_") + c.name + (estimate ? "_estimate" : "_all") + ".txt";
      // Each type is compared twice, as the full report and as the estimate, against a file named
      // by type and mode.
      vexa::test::expectGoldenText("models/nrc2001/golden", file, out.result.SREPORT);
    }
  }
}

// A lactating cow evaluated on library feeds: the summary's Ca and P targets are marked
// absorbable, and the dietary ones beside them are what the transfer hands over, its CALCIUM
// and PHOSPHORUS lower limits over the same intake.
TEST_F(WholeReport, TheSummarysDietaryTargetsAreTheHandedOverLimits) {
  EvalInput in = lactatingCow();
  // Only option 1 is asked for, so the report holds the summary with its targets.
  in.reportParts = {1};
  const EvalOutcome out = evaluateNrc2001Ration(in);
  ASSERT_TRUE(out.ok()) << out.error->message;
  const EvalResult& r = out.result;
  const std::vector<std::string> lines = linesOf(r.SREPORT);
  // A row is matched by its trimmed name in column 0, and column 3 gives the lower limit. A
  // missing row records a failure and returns 0.
  const auto lowerOf = [&](const char* name) {
    for (const RequirementRow& row : r.requirementTable)
      if (rt::AllTrim(row[0]) == name) return rt::Val(row[3]);
    ADD_FAILURE() << name;
    return 0.0;
  };
  const struct {
    const char* label;
    const char* row;
  } cases[] = {{"Ca (g/Kg): ", "CALCIUM"}, {"P (g/Kg): ", "PHOSPHORUS"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // The leading blank keeps the P label from matching inside a longer caption such as MP (g/Kg).
    const std::string line = rt::AllTrim(lineWith(lines, std::string(" ") + c.label));
    const std::size_t absorbable = line.find(" absorbable, ");
    const std::size_t dietary = line.find(" dietary (handed over)");
    ASSERT_NE(absorbable, std::string::npos) << line;
    ASSERT_NE(dietary, std::string::npos) << line;
    // 13 is the length of " absorbable, ", so the substring is the dietary number alone.
    const double printed = rt::Val(line.substr(absorbable + 13, dietary - absorbable - 13));
    // The dietary concentration is the lower limit over the predicted intake. The tolerance of
    // 0.006 covers the printed two-decimal rounding.
    EXPECT_NEAR(printed, lowerOf(c.row) / r.PREDDMI, 0.006) << line;
    // The dietary figure must exceed the absorbable one, since absorption is below one.
    EXPECT_GT(printed, rt::Val(line.substr(std::string(c.label).size(), absorbable)));
  }
}

}  // namespace
}  // namespace vexa::nrc2001
