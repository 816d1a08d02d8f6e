// The beef estimate as a requirement model: refused inputs and stopped runs, the rows and
// description lines of each type, and the two modes.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "animals.h"
#include "models/nrcbeef/requirement_estimate.h"
#include "models/nrcbeef/requirement_rows.h"
#include "models/nrcbeef/stages.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "problem/active_problem.h"
#include "support/test_support.h"

namespace vexa::nrcbeef {
namespace {

namespace fs = std::filesystem;

// Trims each row's first cell, which is padded to 15 characters, so that rows can be compared with
// plain names in the order they appear.
std::vector<std::string> namesOf(const std::vector<RequirementRow>& rows) {
  std::vector<std::string> names;
  for (const RequirementRow& row : rows) names.push_back(rt::AllTrim(row[0]));
  return names;
}

// Each case changes one field of an otherwise valid page set. The direct run must fail under that
// field's name, and its message must contain the name. A mode-1 estimate of the same pages must
// hand over no table, leave decimalsChanged false and carry the same message as its note.
TEST(BeefEstimate, EachRefusedInputNamesIt) {
  struct Case {
    BeefPageValues pages;
    const char* name;
  };
  // Takes the pages by value, so every case starts from a fresh copy of its baseline and the cases
  // cannot leak changes into each other.
  const auto with = [](BeefPageValues p, auto change) {
    change(p);
    return p;
  };
  // Fills in every pasture field with valid values before applying the change. With grazing on,
  // only the field the case breaks is left to refuse, and the pasture fields are read at all.
  const auto grazing = [&](auto change) {
    return with(test::growing(), [&](BeefPageValues& p) {
      p.grazingRadio = true;
      p.grasslandAreaEdit = "10";
      p.grasslandMassEdit = "2000";
      p.pastureTdnContentEdit = "55";
      p.grazingDaysEdit = "100";
      p.grazingAnimalCountEdit = "20";
      change(p);
    });
  };
  // Ranges are tested from both sides where the pages allow it: animalType 0 and 6, CS 0 and 9.5,
  // desiredGain -0.1 and 2.5, rationTDN 0 and 150.
  const Case cases[] = {
      {with(test::growing(), [](BeefPageValues& p) { p.animalType = 0; }), "animalType"},
      {with(test::growing(), [](BeefPageValues& p) { p.animalType = 6; }), "animalType"},
      {with(test::growing(), [](BeefPageValues& p) { p.liveWeightEdit = ""; }), "liveWeight"},
      {with(test::growing(), [](BeefPageValues& p) { p.adultWeightEdit = "0"; }), "adultWeight"},
      {with(test::growing(), [](BeefPageValues& p) { p.conditionScoreEdit = "0"; }), "CS"},
      {with(test::growing(), [](BeefPageValues& p) { p.conditionScoreEdit = "9.5"; }), "CS"},
      {with(test::growing(), [](BeefPageValues& p) { p.desiredGainEdit = "-0.1"; }), "desiredGain"},
      {with(test::growing(), [](BeefPageValues& p) { p.desiredGainEdit = "2.5"; }), "desiredGain"},
      {with(test::growing(), [](BeefPageValues& p) { p.targetFatLevelCombo = 0; }), "SRW"},
      {with(test::growing(), [](BeefPageValues& p) { p.pureBreedRadio = false; }), "breedSystem"},
      {with(test::growing(), [](BeefPageValues& p) { p.pureBreedCombo = 29; }), "pureBreedCombo"},
      {with(test::growing(),
            [](BeefPageValues& p) {
              // Picking the triple-cross radio moves the refusal to its combo. Compare the case
              // above, where pure breed is switched off with no other system chosen and
              // breedSystem is refused instead.
              p.pureBreedRadio = false;
              p.tripleCrossbreedRadio = true;
              p.threeBreedCrossCombo = 0;
            }),
       "threeBreedCrossCombo"},
      {grazing([](BeefPageValues& p) { p.grasslandAreaEdit = "0"; }), "grasslandArea"},
      {grazing([](BeefPageValues& p) { p.grasslandMassEdit = ""; }), "grasslandMass"},
      {grazing([](BeefPageValues& p) { p.grazingDaysEdit = "0"; }), "grazingDays"},
      {grazing([](BeefPageValues& p) { p.grazingAnimalCountEdit = "0"; }), "grazingAnimals"},
      {grazing([](BeefPageValues& p) { p.terrainCombo = 0; }), "terrainFactor"},
      {with(test::growing(), [](BeefPageValues& p) { p.nemCorrectionCombo = ""; }), "NEmCorrection"},
      {with(test::growing(), [](BeefPageValues& p) { p.rationTdnCombo = "0"; }), "rationTDN"},
      {with(test::growing(), [](BeefPageValues& p) { p.rationTdnCombo = "150"; }), "rationTDN"},
      {with(test::growing(), [](BeefPageValues& p) { p.microbialYieldCombo = ""; }), "microbialYield"},
      {with(test::growing(), [](BeefPageValues& p) { p.mudDepthCombo = 4; }), "mudFactor"},
      {with(test::growing(), [](BeefPageValues& p) { p.hideThicknessCombo = 0; }), "hideFactor"},
      {with(test::milkingCow("0"), [](BeefPageValues& p) { p.peakMilkYieldEdit = "0"; }), "peakMilk"},
      {with(test::milkingCow("0"), [](BeefPageValues& p) { p.peakYieldTimeEdit = "0.5"; }), "peakYieldWeeks"},
      {with(test::cow(kDryCow, "100"), [](BeefPageValues& p) { p.calfBirthWeightEdit = ""; }), "CBW"},
      {with(test::heifer("250"), [](BeefPageValues& p) { p.calfBirthWeightEdit = "2000"; }), "conceptusWeight"},
  };
  // ASSERT stops at the first accepted case, because out.error would be empty for the checks that
  // follow.
  for (const Case& c : cases) {
    const BeefOutcome out = runNrcBeef(readBeefInput(c.pages));
    ASSERT_FALSE(out.ok()) << c.name;
    EXPECT_EQ(out.error->name, c.name);
    EXPECT_NE(out.error->message.find(c.name), std::string::npos) << out.error->message;
    // Mode 1 is the transfer mode the BeefModes tests below use.
    const RequirementResult estimate = estimateRequirements(c.pages, 1);
    EXPECT_FALSE(estimate.decimalsChanged);
    EXPECT_TRUE(estimate.requirementTable.empty());
    EXPECT_EQ(estimate.note, out.error->message);
  }
  // Not grazing: the pasture fields are not read, so their emptiness refuses nothing.
  EXPECT_TRUE(runNrcBeef(readBeefInput(test::growing())).ok());
  // A bull's page 4 is not read.
  BeefPageValues bull = test::bull();
  // An empty calf birth weight would be refused for a dry cow (the CBW case above), so acceptance
  // here shows the bull's page 4 is skipped.
  bull.calfBirthWeightEdit = "";
  EXPECT_TRUE(runNrcBeef(readBeefInput(bull)).ok());
  // A full term is taken; the equations are not carried beyond it (300 days gave needs no cow has).
  EXPECT_TRUE(runNrcBeef(readBeefInput(test::cow(kDryCow, "283"))).ok());
  // Day 283 is accepted and day 284 is refused, so the limit on daysPregnant sits between them.
  for (const char* days : {"284", "600", "5000"}) {
    const BeefOutcome late = runNrcBeef(readBeefInput(test::heifer(days)));
    ASSERT_FALSE(late.ok()) << days;
    EXPECT_EQ(late.error->name, "daysPregnant") << days;
  }
  // An open cow's calf birth weight is not read, so a 0 there refuses nothing.
  EXPECT_TRUE(runNrcBeef(readBeefInput(with(test::cow(kDryCow, "0"), [](BeefPageValues& p) {
                // A dry cow with 0 days pregnant counts as open, so her calf birth weight is never
                // read.
                p.calfBirthWeightEdit = "0";
              }))).ok());
}

// stageError inspects a result after a named stage and returns nullopt when nothing is wrong. A
// DMI of 0 gives the message "<name> is not above 0 after <stage>.", a NaN is reported under the
// field's name with the stage passed in, and an infinite input temperature is reported as "T".
TEST(BeefEstimate, AStageThatLeavesAnUnusableNumberStopsTheRun) {
  BeefResult r;
  r.DMI = 0;
  EXPECT_EQ(stageError(r, "DMI_REQUIREMENTS")->message, "DMI is not above 0 after DMI_REQUIREMENTS.");
  r.DMI = 8;
  EXPECT_EQ(stageError(r, "DMI_REQUIREMENTS"), std::nullopt);
  r.RUPreq = std::numeric_limits<float>::quiet_NaN();
  const auto error = stageError(r, "PROTEIN_REQUIRS");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->name, "RUPreq");
  EXPECT_EQ(error->stage, "PROTEIN_REQUIRS");
  // RUPreq is cleared so that the infinite temperature is the only bad value left for the INPUTS
  // check.
  r.RUPreq = 0;
  r.in.temperature = std::numeric_limits<float>::infinity();
  EXPECT_EQ(stageError(r, "INPUTS")->name, "T");
}

// Breeding females and bulls list E_NDF after RUP and keep NE_G, while cows drop NE_G. growing has
// 18 names and cow has 17, which matches the row count of the transfer test below.
TEST(BeefEstimate, RowsOfEachTypeInOrderAndShape) {
  const std::vector<std::string> growing = {"DMI", "DM",        "TDN",       "ME_RU",   "NE_M",   "NE_G",
                                            "E_NDF", "CP",      "RDP",       "RUP",     "CALCIUM", "PHOSPHORUS",
                                            "POTASSIUM", "SODIUM", "SULFUR", "MAGNESIUM", "VIT-A", "VIT-D"};
  // Erasing index 5 removes NE_G.
  std::vector<std::string> cow = growing;
  cow.erase(cow.begin() + 5);
  // Erasing index 6 removes E_NDF. Inserting at 9 puts it back between RUP and CALCIUM.
  std::vector<std::string> heifer = growing;
  heifer.erase(heifer.begin() + 6);
  heifer.insert(heifer.begin() + 9, "E_NDF");
  struct Case {
    BeefPageValues pages;
    const std::vector<std::string>* names;
    // An empty string means no row of this type has a fourth column.
    const char* band;  // the energy an animal that must not be overfed has as a band
  };
  const Case cases[] = {{test::growing(), &growing, ""},          {test::milkingCow("100"), &cow, ""},
                        {test::cow(kDryCow, "0"), &cow, "NE_M"},   {test::heifer("150"), &heifer, "NE_G"},
                        {test::bull(), &heifer, "NE_G"}};
  // Column 2 is filled only for DMI, and column 3 for every row except DMI, DM and TDN. Column 4
  // is filled only for the band row, at about 1.10 times its lower limit. The handover note is
  // non-empty exactly when a band exists.
  for (const Case& c : cases) {
    const RequirementResult r = estimateRequirements(c.pages, 1);
    ASSERT_TRUE(r.decimalsChanged) << r.note;
    EXPECT_EQ(r.modelTag, "NRC_BC_01");
    ASSERT_TRUE(r.beefNetEnergy);
    EXPECT_GT(*r.beefNetEnergy, 0);
    EXPECT_EQ(namesOf(r.requirementTable), *c.names);
    for (const RequirementRow& row : r.requirementTable) {
      EXPECT_FALSE(requirementRowShapeError(row)) << *requirementRowShapeError(row);
      // Names are padded to 15 characters and numbers to 11, so the columns line up.
      EXPECT_EQ(rt::Len(row[0]), 15);
      EXPECT_EQ(rt::Len(row[1]), 11);
      const std::string name = rt::AllTrim(row[0]);
      EXPECT_EQ(row[2] != blankRequirementCell(), name == "DMI") << name;
      EXPECT_EQ(row[3] != blankRequirementCell(), name != "DMI" && name != "DM" && name != "TDN") << name;
      EXPECT_EQ(row[4] != blankRequirementCell(), name == c.band) << name;
      if (name == c.band) EXPECT_NEAR(rt::Val(row[4]) / rt::Val(row[3]), 1.10, 0.005) << name;
    }
    // Checking the first character against '\0' tests whether the band name is empty.
    EXPECT_EQ(r.handoverNote.empty(), *c.band == '\0');
  }
}

// The result is built by hand, so only the fields set here are non-zero. Row indices follow the
// growing list: 0 DMI, 4 NE_M, 7 CP, 9 RUP, 16 VIT-A.
TEST(BeefEstimate, CellsKeepTheirSignAndZero) {
  BeefResult r;
  r.in.animalType = kGrowingFinishing;
  r.DMI = 9.876f;
  r.RUPreq = -120;
  r.CPreq = 1234.4f;
  r.vitaminA = 1234567;
  const std::vector<RequirementRow> rows = growFinishRequirementRows(r);
  // 9.876 is shown as 9.880, and every number takes three decimals right-aligned in 11 characters.
  EXPECT_EQ(rows[0][2], "      9.880");
  // A negative RUP keeps its sign. Microbial protein above the need gives this value, so it is not
  // clamped to zero.
  EXPECT_EQ(rows[9][3], "   -120.000");
  EXPECT_EQ(rows[7][3], "   1235.000");  // a lower limit is rounded up: never below 1234.4
  // NE_M was never set, so it prints as zero rather than as a blank cell.
  EXPECT_EQ(rows[4][3], "      0.000");
  // A seven-digit value fills all 11 characters with no padding.
  EXPECT_EQ(rows[16][3], "1234567.000");
  EXPECT_EQ(rows[0][0], "DMI            ");
}

// The expected lines pin the exact text that is written out. The sex " Oxen " is trimmed to
// "Oxen", the live weight 452.6 is rounded to 453, and two-breed combo 11 gives "Angus X
// Hereford".
TEST(BeefEstimate, DescriptionLines) {
  BeefPageValues p = test::growing();
  p.ageEdit = "18";
  p.liveWeightEdit = "452.6";
  p.pureBreedRadio = false;
  p.dualCrossbreedRadio = true;
  p.twoBreedCrossCombo = 11;
  p.sexCombo = " Oxen ";
  EXPECT_EQ(estimateRequirements(p, 1).animalDescriptionLines,
            (std::vector<std::string>{"TYPE: YOUNG/FATTENING CATTLE", "GENDER: Oxen", "AGE (month): 18",
                                      "LIVE WEIGHT (Kg): 453", "WEIGHT GAIN (Kg/Day): 1.200",
                                      "TARGET END OF FATT./ADULT WEIGHT (Kg): 550.0", "TARGET FATNESS LEVEL (%): 28",
                                      "GENOTYPE: Angus X Hereford"}));
  // 18.17 months x 30 gives 545 days after cutting toward zero. 545 / 30 = 18.17 is still shown as
  // 18 whole months.
  p.ageEdit = "18.17";  // 545 days
  EXPECT_EQ(estimateRequirements(p, 1).animalDescriptionLines[2], "AGE (month): 18");

  // A cow gets 13 lines, whichever of milking or dry her type is, as the check below shows.
  BeefPageValues milking = test::milkingCow("0");
  const std::vector<std::string> cow = estimateRequirements(milking, 1).animalDescriptionLines;
  ASSERT_EQ(cow.size(), 13u);
  EXPECT_EQ(cow[0], "TYPE: PREGNANT/LACTATING/DRY COW");
  EXPECT_EQ(cow[5], "CALVING AGE (month): 15.00");  // the breeding age of page 4
  EXPECT_EQ(cow[6], "CAVLVING INTERVAL (month): 12");
  EXPECT_EQ(cow[8], "PEAK YIELD TIME (Week): 8.000");
  EXPECT_EQ(cow[12], "GENOTTYPE: Angus");
  // A dry cow with the same inputs gets the same list.
  milking.animalType = kDryCow;
  EXPECT_EQ(estimateRequirements(milking, 1).animalDescriptionLines, cow);

  // An open heifer is not called pregnant; a pregnant one is, with her days of pregnancy.
  const std::vector<std::string> heifer = estimateRequirements(test::heifer("0"), 1).animalDescriptionLines;
  ASSERT_EQ(heifer.size(), 8u);
  EXPECT_EQ(heifer[0], "TYPE: BREEDING HEIFER");
  EXPECT_EQ(heifer[1], "LIVE WEIGHT (Kg): 340");
  EXPECT_EQ(heifer[2], "AGE (month): 15");
  const std::vector<std::string> pregnantHeifer =
      estimateRequirements(test::heifer("200"), 1).animalDescriptionLines;
  ASSERT_EQ(pregnantHeifer.size(), 9u);
  EXPECT_EQ(pregnantHeifer[0], "TYPE: PREGNANT BREEDING HEIFER");
  EXPECT_EQ(pregnantHeifer[1], "DURATION IN PREGNANCY (Day): 200");
  EXPECT_EQ(std::vector<std::string>(pregnantHeifer.begin() + 2, pregnantHeifer.end()),
            std::vector<std::string>(heifer.begin() + 1, heifer.end()));
  EXPECT_EQ(estimateRequirements(test::bull(), 1).animalDescriptionLines,
            (std::vector<std::string>{"TYPE: BREEDING BULL", "AGE (month): 36", "LIVE WEIGHT (Kg): 700",
                                      "WEIGHT GAIN (Kg/Day): 0.300", "ADULT WEIGHT (Kg): 1000", "GENOTYPE: Angus"}));
}

// The transfer stores the animal type in the active problem, which outlives a single test.
// Resetting it to 0 both before and after keeps each test's check of that field independent. The
// fixture members are created before SetUp and last for the whole test.
class BeefModes : public ::testing::Test {
 protected:
  void SetUp() override { problem::activeProblem().nrcBeefAnimalType = 0; }
  void TearDown() override { problem::activeProblem().nrcBeefAnimalType = 0; }
  vexa::test::TempHome home_;
  ScriptedPrompter prompter_;
};

// The callback receives the mode and supplies the pages. Mode 1 hands over the cow's 17 rows,
// remembers kDryCow and carries the same totalNE as a direct run.
TEST_F(BeefModes, TransferRemembersTheTypeAndReportModeWritesTheReport) {
  const RequirementModelRun model = makeRequirementModelRun([](int) { return std::optional(test::cow(kDryCow, "200")); });
  const RequirementResult transfer = model(1);
  EXPECT_TRUE(transfer.decimalsChanged);
  EXPECT_EQ(transfer.requirementTable.size(), 17u);
  EXPECT_EQ(problem::activeProblem().nrcBeefAnimalType, kDryCow);
  const BeefOutcome run = runNrcBeef(readBeefInput(test::cow(kDryCow, "200")));
  EXPECT_EQ(transfer.beefNetEnergy, run.result.totalNE);

  // Clearing the type first shows that report mode leaves it untouched.
  problem::activeProblem().nrcBeefAnimalType = 0;
  // Mode 2 writes a report to a fixed file in the temp data folder and hands over no table, tag or
  // net energy.
  const RequirementResult report = model(2);
  EXPECT_TRUE(report.requirementTable.empty());
  EXPECT_TRUE(report.modelTag.empty());
  EXPECT_FALSE(report.beefNetEnergy);
  EXPECT_EQ(problem::activeProblem().nrcBeefAnimalType, 0);
  EXPECT_EQ(fs::path(report.reportFile), win::tempDataFolder() / "FENQ_SBIH.TXT");
  EXPECT_NE(vexa::test::readFile(report.reportFile).find("PREGNANT & DRY COW"), std::string::npos);
  // Mode 3 changes no decimals.
  EXPECT_FALSE(model(3).decimalsChanged);
}

// An empty optional from the callback is a cancel. The callback still receives the mode, and the
// result carries no note.
TEST_F(BeefModes, CancelSaysNothingAndARefusalWritesNoReport) {
  int asked = 0;
  const RequirementResult cancelled = makeRequirementModelRun([&](int mode) {
    asked = mode;
    return std::optional<BeefPageValues>();
  })(2);
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(cancelled.decimalsChanged);
  EXPECT_TRUE(cancelled.note.empty());
  BeefPageValues refused = test::growing();
  refused.conditionScoreEdit = "12";
  // A condition score of 12 is refused, so report mode writes no file. The note names the field
  // with its label.
  const RequirementResult r = makeRequirementModelRun([&](int) { return std::optional(refused); })(2);
  EXPECT_TRUE(r.reportFile.empty());
  EXPECT_NE(r.note.find("CS (condition score)"), std::string::npos);
  EXPECT_FALSE(fs::exists(win::tempDataFolder() / "FENQ_SBIH.TXT"));
}

// The steer of 350 kg gaining 1.4 kg/day on 70 % TDN: his daily needs, 6.04 Mcal NEm and 5.23 NEg,
// become what his 8.42 kg DM must supply at the diet that covers them (ME 2.598, NEma 1.692, NEga
// 1.078 Mcal/kg DM).
TEST_F(BeefModes, TheSteersEnergyRowsAreWhatTheWholeIntakeMustSupply) {
  // estimateRequirements alone remembers the animal type, as the check at the end shows.
  const RequirementResult r = estimateRequirements(test::steer(), 1);
  ASSERT_TRUE(r.decimalsChanged) << r.note;
  // Returns a marker string for a missing row, so a missing row fails the comparison instead of
  // reading past the table.
  const auto cellOf = [&](const char* name, int column) {
    for (const RequirementRow& row : r.requirementTable)
      if (rt::AllTrim(row[0]) == name) return row[static_cast<std::size_t>(column)];
    return std::string("(no row)");
  };
  EXPECT_EQ(cellOf("DMI", 2), "      8.420");
  // Lower limits rounded up at their decimals: never below what the intake must supply.
  EXPECT_EQ(cellOf("ME_RU", 3), "     21.890");
  EXPECT_EQ(cellOf("NE_M", 3), "     14.250");
  EXPECT_EQ(cellOf("NE_G", 3), "      9.090");
  EXPECT_EQ(problem::activeProblem().nrcBeefAnimalType, kGrowingFinishing);
}

// 2 kg/day at 36 degrees C on 50 % TDN: no diet up to 4 Mcal ME/kg DM covers the needs within the
// 5.17 kg DM the steer eats.
TEST_F(BeefModes, NoDietThatCoversTheNeedsHandsOverNothingAndTheReportSaysSo) {
  // At 5.17 kg DM, no diet up to 4 Mcal ME/kg DM covers both needs. requiredDietFound is then
  // false and the whole hand-over is refused.
  BeefPageValues hot = test::steer("2.0", "50");
  hot.ambientTemperatureEdit = "36";
  const RequirementModelRun model = makeRequirementModelRun([&](int) { return std::optional(hot); });
  const RequirementResult transfer = model(1);
  EXPECT_FALSE(transfer.decimalsChanged);
  EXPECT_TRUE(transfer.requirementTable.empty());
  // An rfind starting at position 0 is a prefix test: the note must begin with this sentence.
  EXPECT_EQ(transfer.note.rfind("No diet up to 4.00 Mcal ME/kg DM covers the NEm need of 6.04 and the NEg need of 7.7", 0),
            0u)
      << transfer.note;
  EXPECT_NE(transfer.note.find("within the dry matter intake of 5.17 kg/day"), std::string::npos) << transfer.note;
  // A refused transfer does not remember the type.
  EXPECT_EQ(problem::activeProblem().nrcBeefAnimalType, 0);

  // Report mode still writes a file for this case. It holds a CRLF-led no-diet line and keeps the
  // computed needs.
  const RequirementResult report = model(2);
  ASSERT_FALSE(report.reportFile.empty()) << report.note;
  const std::string text = vexa::test::readFile(report.reportFile);
  EXPECT_NE(text.find("\r\n       NO DIET UP TO 4.00 Mcal ME/Kg DM MEETS THE ENERGY NEED WITHIN THE DMI "),
            std::string::npos);
  EXPECT_NE(text.find("NET ENERGY GAIN (NE_G):"), std::string::npos);  // the needs are still shown
}

}  // namespace
}  // namespace vexa::nrcbeef
