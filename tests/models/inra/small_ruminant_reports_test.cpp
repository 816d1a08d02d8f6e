// The sheep and goat reports and the four kinds as requirement models: golden reports and rows
// of one animal per kind, the layout rules, and the runs by mode.
//
// Regenerate the golden files with VEXA_UPDATE_GOLDEN=1 build/tests/test_models_inra and read
// the diff of tests/models/inra/golden/ before committing it.
#include <gtest/gtest.h>

#include "animals.h"
#include "models/inra/small_ruminant_reports.h"
#include "models/inra/small_ruminant_runs.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "reports/current_report.h"
#include "small_ruminants.h"
#include "support/golden.h"

namespace vexa::inra {
namespace {

// A fixed date and time stamp keeps each report text the same on every run, so it can be compared
// with its golden file.
const reports::ReportStamp kStamp{"15/06/2024", "10:30:00"};

// Runs a model and records a failure with the error message when the outcome is not ok. The result
// is returned either way, so the test carries on.
template <class Result, class Input>
Result ran(InraOutcome<Result> (*run)(const Input&), const Input& in) {
  const InraOutcome<Result> out = run(in);
  EXPECT_TRUE(out.ok()) << (out.error ? out.error->message : "");
  return out.result;
}

// The report's lines, each 100 characters before its CR LF, the last the centred "<>".
std::vector<std::string> checkedLines(const std::string& text) {
  const std::vector<std::string> all = vexa::test::crlfLines(text);
  for (const std::string& line : all) EXPECT_EQ(rt::Len(line), 100) << "[" << line << "]";
  EXPECT_FALSE(all.empty());
  // This check on the last line is guarded so that an empty text fails on the check above instead
  // of reading past the end.
  if (!all.empty()) EXPECT_EQ(rt::AllTrim(all.back()), "<>");
  return all;
}

// The 8 value characters of the line with that label.
std::string valueOf(const std::vector<std::string>& lines, const std::string& label) {
  // A label line starts with 7 spaces and then the label, and the label column pads to 44
  // characters (7 + 13 + 24 for LIVE WEIGHT). The value therefore takes characters 45 to 52.
  for (const std::string& line : lines)
    if (line.rfind(std::string(7, ' ') + label, 0) == 0) return rt::SubStr(line, 45, 8);
  // A missing label is recorded as a failure and returns an empty string, so the caller's
  // comparison fails too.
  ADD_FAILURE() << label;
  return {};
}

TEST(InraSmallRuminantReports, GoldenReportsAndRowsOfEachKind) {
  // There is one animal per kind: the shared reference animals and a 20 kg lamb gaining 150 g/day.
  const EweResult ewe = ran(&runEwe, test::referenceEwe());
  const LambResult lamb = ran(&runLamb, LambInput{20, 150});
  const DairyGoatResult goat = ran(&runDairyGoat, test::lactatingGoat());
  const YoungGoatResult kid = ran(&runYoungGoat, test::alpineKid());
  // There are four printed reports and four row listings. Each listing is what its kind hands
  // over, rows plus description lines, and both goats use describeGoat.
  const std::pair<const char*, std::string> texts[] = {
      {"report_ewe.txt", eweReport(ewe, kStamp)},
      {"report_lamb.txt", lambReport(lamb, kStamp)},
      {"report_dairy_goat.txt", dairyGoatReport(goat, kStamp)},
      {"report_young_goat.txt", youngGoatReport(kid, kStamp)},
      {"rows_ewe.txt", vexa::test::requirementListing(handOverResult(eweRequirementRows(ewe), eweDescriptionLines(ewe)))},
      {"rows_lamb.txt", vexa::test::requirementListing(handOverResult(lambRequirementRows(lamb), lambDescriptionLines(lamb)))},
      {"rows_dairy_goat.txt", vexa::test::requirementListing(handOverResult(goatRequirements(goat), describeGoat(goat)))},
      {"rows_young_goat.txt", vexa::test::requirementListing(handOverResult(youngGoatRequirementRows(kid), describeGoat(kid)))},
  };
  for (const auto& [file, text] : texts) {
    SCOPED_TRACE(file);
    // Only the reports follow the 100-character layout; the row listings are compared as they are.
    if (std::string(file).rfind("report_", 0) == 0) checkedLines(text);
    vexa::test::expectGoldenText("models/inra/golden", file, text);
  }
}

TEST(InraSmallRuminantReports, LayoutOfTheValueLines) {
  const std::vector<std::string> ewe = checkedLines(eweReport(ran(&runEwe, test::referenceEwe()), kStamp));
  EXPECT_EQ(ewe.size(), 35u);
  // The title line is 5 spaces, the 37-character title and 58 spaces, which makes 100.
  EXPECT_EQ(ewe[4], std::string(5, ' ') + "INRA-2018 NUTRIENT REQUIREMENT REPORT" + std::string(58, ' '));
  // The section heading is 7 + 26 + 67 = 100 characters.
  EXPECT_EQ(ewe[7], std::string(7, ' ') + "LACTATING/SUCKLING SHEEP: " + std::string(67, ' '));
  // The label column is 7 + 13 + 24 = 44 characters, the value with its unit takes 13, and 43
  // spaces bring the line to 100.
  EXPECT_EQ(ewe[8], std::string(7, ' ') + "LIVE WEIGHT: " + std::string(24, ' ') + "   60.00 (kg)" +
                        std::string(43, ' '));
  // 13.10 is the reference ewe's total calcium need, printed with two decimals.
  EXPECT_EQ(valueOf(ewe, "CALCIUM NEED (Ca): "), "   13.10");
  // The capacity in the sheep fill unit, the unit of the row the ewe hands over.
  EXPECT_EQ(rt::RTrim(ewe[18]), std::string(7, ' ') + "INTAKE CAPACITY (UEM): " + std::string(14, ' ') + "    1.62 (UEM/Day)");

  DairyGoatInput in = test::lactatingGoat();
  std::vector<std::string> goat = checkedLines(dairyGoatReport(ran(&runDairyGoat, in), kStamp));
  EXPECT_EQ(valueOf(goat, "AGE: "), "   24.00");
  EXPECT_EQ(valueOf(goat, "REFERENCE BREED: "), "  Saanen");
  // The breed line ends at its value: 7 spaces and a 37-wide label column come before the 8 value
  // characters, with no unit after them.
  EXPECT_EQ(rt::Len(rt::RTrim(goat[10])), 7 + 37 + 8);  // nothing after the breed
  // An age of 29.33 months shows as 29.30, so only one decimal of the age survives.
  in.ageMonths = 29.33f;
  goat = checkedLines(dairyGoatReport(ran(&runDairyGoat, in), kStamp));
  EXPECT_EQ(valueOf(goat, "AGE: "), "   29.30");
  DairyGoatResult wide = ran(&runDairyGoat, test::lactatingGoat());
  // A need wide enough to fill all 8 value characters, with no leading space, still leaves the
  // line at 100 characters, which checkedLines verifies.
  wide.NVITA = 123456.7f;
  EXPECT_EQ(valueOf(checkedLines(dairyGoatReport(wide, kStamp)), "VIT-A NEED: "), "123456.7");

  const std::vector<std::string> kid = checkedLines(youngGoatReport(ran(&runYoungGoat, test::alpineKid()), kStamp));
  // The kid's values show three decimals, and its gender is right-aligned in the same 8
  // characters.
  const std::pair<const char*, const char*> values[] = {
      {"LIVE WEIGHT: ", "  20.000"},
      {"LIVE WEIGHT GAIN: ", "   0.150"},
      {"DRY MATTER INTAKE (DMI): ", "   0.615"},
      {"INTAKE CAPACITY (UEM): ", "   0.757"},
      {"NET ENERGY NEED (UFL): ", "   0.599"},
      {"METABOLIC PROTEIN NEED (PDI): ", "  68.431"},
      {"CALCIUM NEED (Ca): ", "   4.970"},
      {"CALCIUM (Absorbable) NEED (Ca): ", "   1.989"},
      {"PHOSPHORUS NEED (P): ", "   2.880"},
      {"PHOSPHORUS (Absorbable) NEED (P): ", "   1.727"},
      {"GENDER: ", "  Female"},
  };
  for (const auto& [label, value] : values) EXPECT_EQ(valueOf(kid, label), value) << label;
}

// Each test gets its own temporary home, a prompter that records any message, and a manual clock.
// The runs below write their reports under win::tempDataFolder().
class InraSmallRuminantRuns : public ::testing::Test {
 protected:
  vexa::test::TempHome home;
  ScriptedPrompter prompter;
  ManualClock clock;
};

TEST_F(InraSmallRuminantRuns, TransferReportCancelAndRefusal) {
  // The lambda stands in for the dialog: it returns the input, or nothing when cancelled. The
  // model run is then called with a mode.
  const RequirementModelRun ewe = makeEweModelRun([] { return std::optional<EweInput>(test::referenceEwe()); });
  // Mode 1 hands over rows: 20 requirement rows and 8 description lines, with decimalsChanged set
  // and neither a tag nor a report file.
  const RequirementResult rows = ewe(1);
  ASSERT_TRUE(rows.decimalsChanged);
  EXPECT_EQ(rows.requirementTable.size(), 20u);
  EXPECT_EQ(rows.animalDescriptionLines.size(), 8u);
  EXPECT_TRUE(rows.modelTag.empty());
  EXPECT_TRUE(rows.reportFile.empty());

  const std::pair<RequirementModelRun, const char*> reports[] = {
      {ewe, "Milking_Suckling_Sheep_Nut_Requirements.TXT"},
      {makeLambModelRun([] { return std::optional<LambInput>(LambInput{20, 150}); }),
       "Growing_Fattening_Lamb_Nut_Need_report.TXT"},
      {makeDairyGoatModelRun([] { return std::optional<DairyGoatInput>(test::lactatingGoat()); }),
       "Dairy_Goat_Nut_Need_Report.TXT"},
      {makeYoungGoatModelRun([] { return std::optional<YoungGoatInput>(test::alpineKid()); }),
       "BYoung_Kid_Chebich_Nut_Requirment_Report.TXT"},
  };
  // Mode 2 writes a report instead. It hands over no rows, and reportFile names the file in the
  // temporary data folder, which must exist.
  for (const auto& [run, file] : reports) {
    const RequirementResult r = run(2);
    EXPECT_TRUE(r.requirementTable.empty()) << file;
    EXPECT_EQ(r.reportFile, (win::tempDataFolder() / file).string());
    EXPECT_TRUE(std::filesystem::exists(win::tempDataFolder() / file));
  }
  // The current report is the last one written, which is the young goat's.
  EXPECT_EQ(reports::currentReport().reportFile, (win::tempDataFolder() / reports[3].second).string());

  // An empty optional is the cancelled dialog, so nothing changes and nothing is written.
  const RequirementResult cancelled = makeLambModelRun([] { return std::optional<LambInput>(); })(1);
  EXPECT_FALSE(cancelled.decimalsChanged);
  EXPECT_TRUE(cancelled.note.empty());
  EXPECT_TRUE(cancelled.reportFile.empty());

  // 25 kg gaining 100 g/day is not a pair in the lamb table, whose 25 kg gains start at 150. The
  // refusal comes back in note, and no prompt is shown.
  const RequirementResult refused = makeLambModelRun([] { return std::optional<LambInput>(LambInput{25, 100}); })(2);
  EXPECT_FALSE(refused.decimalsChanged);
  EXPECT_TRUE(refused.reportFile.empty());
  EXPECT_EQ(refused.note, "There is no requirement row for a lamb of 25 kg gaining 100 g/day.");
  EXPECT_TRUE(prompter.messages().empty());
}

}  // namespace
}  // namespace vexa::inra
