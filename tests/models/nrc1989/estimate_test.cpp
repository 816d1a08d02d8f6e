// The NRC-1989 estimate as a requirement model: refused inputs and stopped runs, the rows and
// description lines of each kind, and the two modes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "animals.h"
#include "models/nrc1989/report.h"
#include "models/nrc1989/requirement_estimate.h"
#include "models/nrc1989/requirement_rows.h"
#include "models/nrc1989/stages.h"
#include "support/handed_limits.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "problem/active_problem.h"
#include "support/test_support.h"

namespace vexa::nrc1989 {
namespace {

namespace fs = std::filesystem;

// Returns the row whose first cell equals the name padded on the right to kRequirementNameWidth,
// so the stored padding must match exactly; returns null when no row matches. The pointer points
// into the caller's vector and is valid only while that vector lives.
const RequirementRow* rowNamed(const std::vector<RequirementRow>& rows, const std::string& name) {
  for (const RequirementRow& row : rows)
    if (row[0] == rt::PadR(name, kRequirementNameWidth)) return &row;
  return nullptr;
}

// Returns the cell at the given column of the named row, or the text "(no row)" when no such row
// exists, so a missing row fails an equality check with a readable value instead of a null
// dereference. The column is not range-checked; the calls here pass 1 to 3.
std::string cellOf(const std::vector<RequirementRow>& rows, const std::string& name, int column) {
  const RequirementRow* row = rowNamed(rows, name);
  return row ? (*row)[static_cast<std::size_t>(column)] : "(no row)";
}

// Each case pairs an input that runNrc1989 must refuse with the field its error has to name. The
// table covers zero, NaN, infinite, negative, just-below and just-above values for each animal
// kind's fields.
TEST(Nrc1989Estimate, EachRefusedInputNamesIt) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    Nrc1989Input in;
    const char* name;
  };
  // The case starts from a bull that runs and clears only the type, so the type is the one field
  // left to refuse.
  Nrc1989Input noType = test::bull(600);
  noType.IANIMALTYPE = 0;
  const Case cases[] = {
      {noType, "IANIMALTYPE"},
      {test::growing(0, 800), "NLIVEWT"},
      {test::growing(300, 800, 1, 0), "NENERGYCONC"},
      {test::growing(300, 800, 1, nan), "NENERGYCONC"},
      {test::growing(300, 800, 1, 1.2), "NENERGYCONC"},
      {test::growing(99, 800), "NLIVEWT"},
      {test::growing(801, 800), "NLIVEWT"},
      {test::growing(300, 0), "NDAILYGAIN"},
      {test::growing(300, -500), "NDAILYGAIN"},
      {test::growing(300, 1001), "NDAILYGAIN"},
      {test::growing(300, 800, 0), "IBREEDTYPE"},
      {test::growing(300, 800, 5), "IBREEDTYPE"},
      {test::cow(0, 20, 3.5, 0, 2), "NLIVEWT"},
      {test::cow(399, 20, 3.5, 0, 2), "NLIVEWT"},
      {test::cow(600, 66.5, 3.5, 0, 2), "NMILKYLD"},
      {test::cow(600, -1, 3.5, 0, 2), "NMILKYLD"},
      {test::cow(600, 20, 5.6, 0, 2), "NMILKFAT"},
      {test::cow(600, 20, 3.5, 283, 2), "NPREGDAYS"},
      {test::cow(600, 20, 3.5, 0, 0), "ILACTNO"},
      {test::cow(600, 20, 3.5, 0, 4), "ILACTNO"},
      {test::losing(test::cow(600, 20, 3.5, 0, 2), 0), "NNELRATIO"},
      {test::losing(test::cow(600, 20, 3.5, 0, 2), -0.5), "NNELRATIO"},
      {test::losing(test::cow(600, 20, 3.5, 0, 2), 0.69), "NNELRATIO"},
      {test::gaining(test::cow(600, 20, 3.5, 0, 2), 3.5), "NWTCHANGE"},
      {test::bull(499), "NLIVEWT"},
      {test::bull(1401), "NLIVEWT"},
      {test::bull(600, std::numeric_limits<double>::infinity()), "NENERGYCONC"},
  };
  // Both entry points must refuse the same input. The model error names the field and its message
  // mentions it. estimateRequirements returns no table and no decimals change, and its note is the
  // model's message word for word.
  for (const Case& c : cases) {
    const Nrc1989Outcome out = runNrc1989(c.in);
    ASSERT_FALSE(out.ok()) << c.name;
    EXPECT_EQ(out.error->name, c.name);
    EXPECT_NE(out.error->message.find(c.name), std::string::npos) << out.error->message;
    const RequirementResult estimate = estimateRequirements(c.in, 1);
    EXPECT_FALSE(estimate.decimalsChanged);
    EXPECT_TRUE(estimate.requirementTable.empty());
    EXPECT_EQ(estimate.note, out.error->message);
  }
  Nrc1989Input noStatus = test::cow(600, 20, 3.5, 0, 2);
  noStatus.IFEEDSTAT = 0;
  EXPECT_EQ(runNrc1989(noStatus).error->name, "IFEEDSTAT");
  EXPECT_EQ(runNrc1989(test::cow(600, 20, 3.5, 0, 2)).error, std::nullopt);
}

// stageError inspects a result after the named stage and returns the field of the first number it
// finds unusable. These results are built by hand, so each case sets only the fields the check
// reads.
TEST(Nrc1989Estimate, AComputationThatLeavesAnUnusableNumberStopsTheRun) {
  Nrc1989Result grown;
  grown.IANIMALTYPE = kGrowingCattle;
  grown.NNEMCONC = 1.5f;
  // With a zero NNEGCONC and an intake of 7, growing cattle are stopped on NNEGCONC.
  grown.NNEGCONC = 0;
  grown.NDMI = 7;
  EXPECT_EQ(stageError(grown, "CALC_GROW_BULL")->name, "NNEGCONC");
  grown.IANIMALTYPE = kAdultBull;  // a bull has no intake for gain: NNEGCONC is not a divisor
  EXPECT_EQ(stageError(grown, "CALC_GROW_BULL"), std::nullopt);
  // A negative NNEMCONC is still refused for the bull, so only the zero NNEGCONC was excused for
  // him.
  grown.NNEMCONC = -0.1f;
  EXPECT_EQ(stageError(grown, "CALC_GROW_BULL")->name, "NNEMCONC");

  Nrc1989Result cow;
  cow.NNELCONC = 1.4f;
  // With NDMI left unset, the cow is stopped on NDMI before any mineral value is looked at.
  EXPECT_EQ(stageError(cow, "CALC_PREG_LACTATION")->name, "NDMI");
  cow.NDMI = 18;
  // Once NDMI is 18, an infinite NCA is the first refused value. The error keeps the stage's name,
  // and the message names both the field and the stage.
  cow.NCA = std::numeric_limits<double>::infinity();
  const auto error = stageError(cow, "CALC_PREG_LACTATION");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->name, "NCA");
  EXPECT_EQ(error->stage, "CALC_PREG_LACTATION");
  EXPECT_EQ(error->message, "NCA is not a finite number after CALC_PREG_LACTATION.");

  Nrc1989Result protein;
  protein.NDMI = 18;
  // The message for NPC reports its unset value as 0, which shows that a zero here counts as
  // unusable and not only a non-finite value.
  EXPECT_EQ(stageError(protein, "CALC_ALLPROTEIN")->message, "NPC is 0 after CALC_ALLPROTEIN.");
  protein.NPC = 2500;
  // A NaN NRUPPC is caught as soon as NPC holds a usable value.
  protein.NRUPPC = std::nan("");
  EXPECT_EQ(stageError(protein, "CALC_ALLPROTEIN")->name, "NRUPPC");
}

// Growing cattle and bulls share one list of fifteen row names. The cow has another list of
// fifteen, with NE_L and DCAD in place of NE_M and NE_G. Each row must pass
// requirementRowShapeError.
TEST(Nrc1989Estimate, RowsOfEachKindInOrderAndShape) {
  struct Case {
    Nrc1989Input in;
    std::vector<const char*> names;
  };
  const std::vector<const char*> growBull = {"DMI", "DM",  "TDN", "ME_RU",   "NE_M",       "NE_G",  "ADF", "NDF",
                                             "CP",  "RDP", "RUP", "CALCIUM", "PHOSPHORUS", "VIT-A", "VIT-D"};
  const std::vector<const char*> dairy = {"DMI", "DM",  "TDN",     "ME_RU",      "NE_L", "ADF",   "NDF",  "CP",
                                          "RDP", "RUP", "CALCIUM", "PHOSPHORUS", "DCAD", "VIT-A", "VIT-D"};
  const Case cases[] = {{test::growing(300, 800), growBull}, {test::bull(600), growBull},
                        {test::cow(600, 30, 3.5, 0, 3), dairy}};
  for (const Case& c : cases) {
    const RequirementResult r = estimateRequirements(c.in, 1);
    ASSERT_TRUE(r.decimalsChanged) << r.note;
    EXPECT_EQ(r.modelTag, "NRC_DC_89");
    ASSERT_EQ(r.requirementTable.size(), c.names.size());
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      const RequirementRow& row = r.requirementTable[i];
      EXPECT_EQ(rt::AllTrim(row[0]), c.names[i]);
      EXPECT_FALSE(requirementRowShapeError(row)) << *requirementRowShapeError(row);
      // No upper limits, but for the bull's NE_M: he must not be overfed, his energy is a band
      // up to 10 % above the need.
      if (c.in.IANIMALTYPE == kAdultBull && std::string(c.names[i]) == "NE_M") {
        // The bull's NE_M upper limit is checked as a ratio to its lower limit. For example, a
        // lower limit of 10.43 needs an upper limit near 11.47, within half a percent.
        EXPECT_NEAR(rt::Val(row[4]) / rt::Val(row[3]), 1.10, 0.005) << row[4];
      } else {
        EXPECT_EQ(row[4], blankRequirementCell()) << c.names[i];
      }
      // Column 2 holds a fixed value and column 3 a lower limit. Only DMI has a fixed value, DM
      // and DCAD have neither, and every other row has a lower limit and no fixed value.
      const bool fixed = std::string(c.names[i]) == "DMI";
      const bool empty = std::string(c.names[i]) == "DM" || std::string(c.names[i]) == "DCAD";
      EXPECT_EQ(row[2] != blankRequirementCell(), fixed) << c.names[i];
      EXPECT_EQ(row[3] != blankRequirementCell(), !fixed && !empty) << c.names[i];
    }
  }
  // The bull keeps an NE_G row with a lower limit of zero instead of dropping it. No row is named
  // UNIT, and column 1 holds the unit padded to 11 characters.
  EXPECT_EQ(cellOf(estimateRequirements(test::bull(600), 1).requirementTable, "NE_G", 3), "      0.000");
  EXPECT_EQ(cellOf(estimateRequirements(test::growing(300, 800), 1).requirementTable, "UNIT", 1), "(no row)");
  EXPECT_EQ(cellOf(estimateRequirements(test::bull(600), 1).requirementTable, "DMI", 1), rt::PadR("Kg/Day", 11));
}

// The energy rows of growing cattle and bulls are what the whole intake must supply: a 300 kg
// large-breed heifer gaining 800 g/day needs 6.20 Mcal NEm and 2.77 NEg in 7.06 kg DM of a diet of
// ME 2.402 (NEma 1.520, NEga 0.926 Mcal/kg DM), so her intake must hold 10.74 NEm, 6.54 NEg and
// 16.97 ME; a 600 kg bull at maintenance eats 9.05 kg of ME 2.0 (NEma 1.152) and needs no NEg.
// Each is a lower limit, rounded up at its two decimals (6.5x NEg is 6.55, never 6.54).
TEST(Nrc1989Estimate, EnergyRowsAreWhatTheWholeIntakeMustSupply) {
  // The expected cells are the printed column-3 texts: 11 characters wide with three decimals, so
  // 10.74 appears as "     10.740".
  struct Case {
    const char* animal;
    Nrc1989Input in;
    const char *ME, *NEm, *NEg;
  };
  const Case cases[] = {
      {"heifer", test::growing(300, 800), "     16.970", "     10.740", "      6.550"},
      {"bull", test::bull(600), "     18.110", "     10.430", "      0.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animal);
    const std::vector<RequirementRow> rows = estimateRequirements(c.in, 1).requirementTable;
    EXPECT_EQ(cellOf(rows, "ME_RU", 3), c.ME);
    EXPECT_EQ(cellOf(rows, "NE_M", 3), c.NEm);
    EXPECT_EQ(cellOf(rows, "NE_G", 3), c.NEg);
  }
  // With no diet up to 4 Mcal ME/kg DM that covers the needs within the intake, no rows.
  Nrc1989Result starved;
  starved.IANIMALTYPE = kGrowingCattle;
  starved.NNEM = 6.2;
  starved.NNEG = 2.77;
  starved.NDMI = 3.0;
  const RequirementResult none = requirementRows(starved);
  EXPECT_FALSE(none.decimalsChanged);
  EXPECT_TRUE(none.requirementTable.empty());
  EXPECT_EQ(none.note.rfind("No diet up to 4.00 Mcal ME/kg DM covers the NEm need of 6.20", 0), 0u) << none.note;
}

TEST(Nrc1989Estimate, CellsAreThePrintedNumberWithThreeDecimals) {
  // Cow rows are built straight from a hand-set result. DMI 18.4567 keeps two decimals as 18.46,
  // and CP 2511.6 at zero decimals rounds up to 2512. Both are printed with three decimals.
  Nrc1989Result r;
  r.IANIMALTYPE = kCow;
  r.NDMI = 18.4567;
  r.NCP = 2511.6;
  r.NVITA = 45600;
  r.NVITD = 1234567;  // wider than its field: every digit kept
  r.NCA = 113.449;
  const std::vector<RequirementRow> rows = cowRequirementRows(r);
  EXPECT_EQ(cellOf(rows, "DMI", 2), "     18.460");
  EXPECT_EQ(cellOf(rows, "CP", 3), "   2512.000");
  EXPECT_EQ(cellOf(rows, "VIT-A", 3), "  45600.000");
  // 1234567.000 takes the whole 11 characters, so no padding is left.
  EXPECT_EQ(cellOf(rows, "VIT-D", 3), "1234567.000");
  EXPECT_EQ(cellOf(rows, "CALCIUM", 3), "    113.500");  // a lower limit: rounded up
  // The unit cells are the unit texts padded on the right to 11 characters, as in the DMI check of
  // the row test.
  EXPECT_EQ(cellOf(rows, "PHOSPHORUS", 1), rt::PadR("g/Day", 11));
  EXPECT_EQ(cellOf(rows, "DCAD", 1), rt::PadR("mEq/Day", 11));
}

// A cow of 600 kg giving 30 kg of 3.5 % milk: her needs, handed over as lower limits rounded up at
// their rows' decimals, never below what the model computed.
TEST(Nrc1989Estimate, NoLowerLimitIsBelowTheCowsNeed) {
  // Each entry gives a row name, the model's value and the number of decimals that row keeps. The
  // helper compares the handed limit against that value rounded up.
  const Nrc1989Outcome out = runNrc1989(test::cow(600, 30, 3.5, 0, 2));
  ASSERT_TRUE(out.ok());
  const Nrc1989Result& r = out.result;
  vexa::test::expectLimitsNeverLooser(cowRequirementRows(r), {
                                                  {"TDN", r.NTDN, 2},
                                                  {"ME_RU", r.NMEL, 2},
                                                  {"NE_L", r.NNEL, 2},
                                                  {"ADF", r.NADF, 2},
                                                  {"NDF", r.NNDF, 2},
                                                  {"CP", r.NCP, 0},
                                                  {"RDP", r.NRDP, 0},
                                                  {"RUP", r.NRUP, 0},
                                                  {"CALCIUM", r.NCA, 1},
                                                  {"PHOSPHORUS", r.NPHOS, 1},
                                                  {"VIT-A", r.NVITA, 1},
                                              });
}

TEST(Nrc1989Estimate, NegativeRupIsTheLowerLimitZero) {
  // A negative RUP becomes a lower limit of zero and adds exactly one note, which prints the value
  // at the row's zero decimals (-42.4 as -42). The bull and the cow give the same cell and note.
  Nrc1989Result r;
  r.IANIMALTYPE = kAdultBull;
  r.NRUP = -42.4;
  const std::vector<std::string> note = {
      "RUP: the model's value is -42 g/Day, below 0; handed over as 0 (microbial protein covers the RUP need)."};
  EXPECT_EQ(cellOf(requirementRows(r).requirementTable, "RUP", 3), "      0.000");
  EXPECT_EQ(requirementRows(r).needNotes, note);
  r.IANIMALTYPE = kCow;
  EXPECT_EQ(cellOf(requirementRows(r).requirementTable, "RUP", 3), "      0.000");
  EXPECT_EQ(requirementRows(r).needNotes, note);
  r.NRUP = 0.4;  // a need, however small, is kept: the decimal it needs to stay within 2 %
  EXPECT_EQ(cellOf(requirementRows(r).requirementTable, "RUP", 3), "      0.400");
  EXPECT_TRUE(requirementRows(r).needNotes.empty());
  // At zero decimals 312.6 rounds up to 313.
  r.NRUP = 312.6;
  EXPECT_EQ(cellOf(requirementRows(r).requirementTable, "RUP", 3), "    313.000");
}

TEST(Nrc1989Estimate, DescriptionLinesOfEachKind) {
  // Breed type 3 of growing cattle is described as "MALE LARGE BREED", which matches the dialog's
  // size 3, "Male - Large".
  EXPECT_EQ(estimateRequirements(test::growing(450, 750, 3), 1).animalDescriptionLines,
            (std::vector<std::string>{"TYPE: YOUNG CATTLE", "ENERGY CONC.(Fed/NRC Est.): 1.00",
                                      "LIVE WEIGHT (Kg): 450", "LIVE WEIGHT GAIN (g/Day): 750",
                                      "MALE LARGE BREED"}));
  // A bull's description has only three lines: type, energy concentration and weight. The energy
  // is printed with two decimals, here 0.95.
  EXPECT_EQ(estimateRequirements(test::bull(1000, 0.95), 1).animalDescriptionLines,
            (std::vector<std::string>{"TYPE: ADULT BULL", "ENERGY CONC.(Fed/NRC Est.): 0.95",
                                      "LIVE WEIGHT (Kg): 1000"}));
  // Status 3 with a ratio typed in: the ratio in force is 1.
  Nrc1989Input gaining = test::gaining(test::cow(600, 20, 3.5, 240, 2), 0.5);
  // The typed ratio of 0.85 is ignored under status 3. The lines show 1.00 and the entered gain,
  // with three decimals.
  gaining.NNELRATIO = 0.85;
  EXPECT_EQ(estimateRequirements(gaining, 1).animalDescriptionLines,
            (std::vector<std::string>{"TYPE: PREGNANT/LACT. COW", "ENERGY CONC.(Fed./NRC Est.): 1.00",
                                      "LIVE WEIGHT (Kg): 600", "MILK PRODUCTION (Kg): 20", "MILK FAT TEST (%): 3.50",
                                      "DAYS IN PREGNANCY: 240", "NUMBER OF LACTATIONS: 2",
                                      "FEED NEL/REQUI.NEL RATIO: 1.00", "LAC. WEIGHT CHANGE (Kg): 0.500"}));
  // Below the requirement: the ratio and the computed loss.
  const std::vector<std::string> losing =
      estimateRequirements(test::losing(test::cow(600, 25, 3.5, 0, 1), 0.9), 1).animalDescriptionLines;
  // A losing cow also gets nine lines. The weight change in the last line is computed from the
  // ratio 0.90, not typed, and comes out as -0.586 kg.
  ASSERT_EQ(losing.size(), 9u);
  EXPECT_EQ(losing[7], "FEED NEL/REQUI.NEL RATIO: 0.90");
  EXPECT_EQ(losing[8], "LAC. WEIGHT CHANGE (Kg): -0.586");
}

// The remembered animal type is reset before and after each test, so a type saved by one run
// cannot reach the next test's checks.
class Nrc1989Modes : public ::testing::Test {
 protected:
  void SetUp() override { problem::activeProblem().nrc89AnimalType = 0; }
  void TearDown() override { problem::activeProblem().nrc89AnimalType = 0; }
  vexa::test::TempHome home_;
  ScriptedPrompter prompter_;
};

TEST_F(Nrc1989Modes, TransferRemembersTheTypeAndReportModeWritesTheReport) {
  // The supplier ignores the mode and always returns a 700 kg bull, so each call of model shows
  // only what the mode itself changes.
  const RequirementModelRun model = makeRequirementModelRun([](int) { return std::optional(test::bull(700)); });
  // Mode 1 returns all fifteen rows, writes no report and stores the bull's type as the remembered
  // type.
  const RequirementResult transfer = model(1);
  EXPECT_TRUE(transfer.decimalsChanged);
  EXPECT_EQ(transfer.requirementTable.size(), 15u);
  EXPECT_TRUE(transfer.reportFile.empty());
  EXPECT_EQ(problem::activeProblem().nrc89AnimalType, kAdultBull);

  problem::activeProblem().nrc89AnimalType = 0;
  // Mode 2 writes the report to FENQ_SBIH.TXT in the temporary data folder and returns no table,
  // description or model tag.
  const RequirementResult report = model(2);
  EXPECT_TRUE(report.requirementTable.empty());
  EXPECT_TRUE(report.animalDescriptionLines.empty());
  EXPECT_TRUE(report.modelTag.empty());
  EXPECT_EQ(problem::activeProblem().nrc89AnimalType, 0);
  EXPECT_EQ(fs::path(report.reportFile), win::tempDataFolder() / "FENQ_SBIH.TXT");
  const std::string text = vexa::test::readFile(report.reportFile);
  EXPECT_NE(text.find("TYPE: ADULT BULL"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 4), "  \r\n");  // every line padded, ended by CR LF

  // Mode 3 gives neither a file nor changed decimals.
  EXPECT_EQ(model(3).reportFile, "");
  EXPECT_FALSE(model(3).decimalsChanged);
}

TEST_F(Nrc1989Modes, TheModeReachesTheDialogsAndCancelSaysNothing) {
  int askedMode = 0;
  // Returning an empty optional stands for a cancelled dialog. The lambda records the mode it
  // received, so the test can confirm that report mode reached the dialogs.
  const RequirementModelRun cancelled = makeRequirementModelRun([&](int mode) {
    askedMode = mode;
    return std::optional<Nrc1989Input>();
  });
  const RequirementResult r = cancelled(2);
  EXPECT_EQ(askedMode, 2);
  EXPECT_FALSE(r.decimalsChanged);
  EXPECT_TRUE(r.note.empty());
  EXPECT_TRUE(r.reportFile.empty());
  // A cancelled run leaves no report file and an empty note, which the caller can tell apart from
  // a refusal.
  EXPECT_FALSE(fs::exists(win::tempDataFolder() / "FENQ_SBIH.TXT"));

  // A refused animal in report mode: no file, the note says why.
  const RequirementResult refused =
      makeRequirementModelRun([](int) { return std::optional(test::growing(300, 800, 9)); })(2);
  EXPECT_TRUE(refused.reportFile.empty());
  EXPECT_NE(refused.note.find("IBREEDTYPE"), std::string::npos);
  EXPECT_FALSE(fs::exists(win::tempDataFolder() / "FENQ_SBIH.TXT"));
  EXPECT_EQ(problem::activeProblem().nrc89AnimalType, 0);
}

}  // namespace
}  // namespace vexa::nrc1989
