// The INRA sheep and goat models: the reference ewe and its variants, the lamb table, the dairy
// goat's branches and the kid, the rows' cells, the refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "animals.h"
#include "common/number_text.h"
#include "small_ruminants.h"
#include "support/handed_limits.h"

namespace vexa::inra {
namespace {

using test::expectAll;

// Runs a model, records any error message as a failure, and returns the result even when the
// outcome is not ok.
template <class Result, class Input>
Result ran(InraOutcome<Result> (*run)(const Input&), const Input& in) {
  const InraOutcome<Result> out = run(in);
  EXPECT_TRUE(out.ok()) << (out.error ? out.error->message : "");
  return out.result;
}

// The reference ewe is not pregnant: none of the pregnancy terms counts.
TEST(InraEwe, ReferenceEwe) {
  const EweResult r = ran(&runEwe, test::referenceEwe());
  EXPECT_EQ(r.pregnancyDays, 0);
  // Each entry gives a name, the computed value, the expected value and a tolerance. The terms
  // with tolerance 0 must be exactly 0 for an open ewe kept inside.
  expectAll({
      {"NUFLMAINT", r.NUFLMAINT, 0.7438, 0.00005}, {"NUFLACT", r.NUFLACT, 0, 0},
      {"NUFLPREG", r.NUFLPREG, 0, 0},             {"NUFLLACT", r.NUFLLACT, 1.4405, 0.00005},
      {"NUFL", r.NUFL, 2.1842, 0.00005},            {"NDMI", r.NDMI, 1.254, 0.0005},
      {"NPDIMAINT", r.NPDIMAINT, 61.111, 0.0005}, {"NPDIMW", r.NPDIMW, 8.177, 0.0005},
      {"NPDIPREG", r.NPDIPREG, 0, 0},             {"NPDILACT", r.NPDILACT, 165.8, 0.05},
      {"NPDI", r.NPDI, 235.09, 0.005},            {"NVITA", r.NVITA, 30660, 0.5},
      {"NVITD", r.NVITD, 1254, 0.5},              {"NVITE", r.NVITE, 960, 0.5},
      {"NUEM", r.NUEM, 1.6169, 0.00005},
      // Maintenance calcium 0.67 x DMI + 0.010 x W once, and milk: (1.44018 + 3.8) / 0.4.
      {"NCAABS", r.NCAABS, 5.2402, 0.00005},      {"NCA", r.NCA, 13.10, 0.005},
      {"NPABS", r.NPABS, 4.5549, 0.00005},        {"NMGABS", r.NMGABS, 1.2, 0.00005},
      {"NK", r.NK, 9.7, 0.00005},                 {"NNA", r.NNA, 3.18, 0.00005},
      {"NCL", r.NCL, 3.63, 0.00005},              {"NS", r.NS, 5.8938, 0.00005},
  });
}

// Milk costs 0.686 x (0.0071 x fat + 0.0043 x protein + 0.2224) UFL a litre: a 70 kg ewe
// nursing twins on 2.5 litres at 70 g fat and 55 g protein needs about 2.5 UFL, which a ration
// within her intake capacity can supply.
TEST(InraEwe, MilkEnergyOfAEweNursingTwins) {
  EweInput in = test::referenceEwe();
  in.liveWeight = 70;
  in.adultWeight = 70;
  in.milkYield = 2.5f;
  in.milkFat = 70;
  in.milkProtein = 55;
  in.lactationDays = 21;  // week 3
  in.litterBirthWeight = 9;
  in.litterSize = 2;
  const EweResult r = ran(&runEwe, in);
  // Per litre, 0.686 x (0.0071 x 70 + 0.0043 x 55 + 0.2224) = 0.686 x 0.9559 = 0.6557 UFL. The
  // ratio to the yield MY is therefore checked rather than the total.
  EXPECT_NEAR(r.NUFLLACT / r.MY, 0.6557, 0.00005);
  EXPECT_GT(r.NUFL, 2.2);
  EXPECT_LT(r.NUFL, 2.8);
  // The two bounds give the plausible range, and the exact value pins the formula.
  EXPECT_NEAR(r.NUFL, 2.4743, 0.00005);
}

// Late in the season the litter formula of a weaned ewe goes below 0 (-0.99 UFL at day 200
// for a litter gaining 0.5 kg/day); her need stays at maintenance.
TEST(InraEwe, WeanedEweNeedsAtLeastHerMaintenance) {
  EweInput in = test::referenceEwe();
  in.lambsWeaned = true;
  // Days 30 and 100 only need the floor. From day 200 the litter term is held at 0, and with no
  // walking or pregnancy term the total equals maintenance exactly.
  for (float day : {30.0f, 100.0f, 200.0f, 300.0f}) {
    SCOPED_TRACE(day);
    in.lactationDays = day;
    const EweResult r = ran(&runEwe, in);
    EXPECT_GE(r.NUFLLACT, 0);
    EXPECT_GE(r.NUFL, r.NUFLMAINT);
    if (day >= 200) EXPECT_FLOAT_EQ(r.NUFL, r.NUFLMAINT);
  }
}

TEST(InraEwe, VariantsOfTheReferenceEwe) {
  EweInput far = test::referenceEwe();
  far.grazingDistanceClass = kGraze5To8;
  // The 5-8 km class raises maintenance from 0.7438 to 0.8925, about 1.2 times.
  EXPECT_NEAR(ran(&runEwe, far).NUFLMAINT, 0.8925, 0.00005);

  EweInput flat = test::referenceEwe();
  flat.grazingDistanceClass = kGrazeMore;
  flat.horizontalDistance = 3;
  EXPECT_EQ(ran(&runEwe, flat).NUFLACT, 0);  // no climb, no walking term
  flat.verticalDistance = 0.2f;
  EXPECT_NEAR(ran(&runEwe, flat).NUFLACT, 0.109, 0.0005);
  // This is the walking term on its own, for 60 kg, 3 km on the flat and 0.2 km of climb.
  EXPECT_NEAR(eweWalkingEnergy(60, 3, 0.2), 0.10902, 0.00001);

  EweInput weaned = test::referenceEwe();
  weaned.lambsWeaned = true;
  const EweResult w = ran(&runEwe, weaned);
  // Weaning raises the lactation needs above the suckling reference: energy goes from 1.4405 to
  // 1.4582 and protein from 165.8 to 213.793.
  EXPECT_NEAR(w.NUFLLACT, 1.4582, 0.00005);
  EXPECT_NEAR(w.NPDILACT, 213.793, 0.0005);

  EweInput tenWeeks = test::referenceEwe();
  tenWeeks.weeksToLambing = 10;
  tenWeeks.dailyGain = 100;
  tenWeeks.milkYield = 0;
  tenWeeks.lactationDays = 0;
  const EweResult t = ran(&runEwe, tenWeeks);
  // The pregnancy day is 147 - 7 x weeks: 10 weeks gives 77, 4 gives 119 and 3 gives 126.
  EXPECT_EQ(t.pregnancyDays, 77);
  // A gain of 100 g/day costs 0.28 UFL and 22.414 g PDI before day 100 of pregnancy.
  EXPECT_NEAR(t.NUFLGAIN, 0.28, 0.00001);
  EXPECT_NEAR(t.NPDIGAIN, 22.414, 0.0005);
  EXPECT_EQ(t.NUFLPREG, 0);  // not -0.4641: ten weeks before lambing is no pregnancy term
  EXPECT_EQ(t.NPDIPREG, 0);

  EweInput fourWeeks = test::referenceEwe();
  fourWeeks.weeksToLambing = 4;
  fourWeeks.milkYield = 1;
  fourWeeks.dailyGain = 100;
  const EweResult f = ran(&runEwe, fourWeeks);
  EXPECT_EQ(f.pregnancyDays, 119);
  // Four weeks before lambing, with 1 litre of milk, the capacity rises to 1.7153 from the
  // reference's 1.6169.
  EXPECT_NEAR(f.NUEM, 1.7153, 0.00005);
  EXPECT_EQ(f.NUFLGAIN, 0);  // no gain terms from day 100 of pregnancy
  EXPECT_EQ(f.NPDIGAIN, 0);
  EXPECT_GT(f.NUFLPREG, 0);
  EXPECT_GT(f.NPDIPREG, 0);

  EweInput day100 = test::referenceEwe();
  day100.lactationDays = 100;
  day100.milkYield = 1;
  // At day 100, one litre needs 106.897 g PDI, against 165.8 for two litres at day 30.
  EXPECT_NEAR(ran(&runEwe, day100).NPDILACT, 106.897, 0.0005);

  EweInput threeWeeks = test::referenceEwe();
  threeWeeks.weeksToLambing = 3;
  EXPECT_EQ(ran(&runEwe, threeWeeks).pregnancyDays, 126);
}

TEST(InraEwe, IntakeCapacityBranchesAsWritten) {
  EweInput lactating = test::referenceEwe();
  lactating.weeksToLambing = 6.5f;  // day 101: only weeks between 6 and 6.72 reach the lactation weeks
  lactating.lactationDays = 14;    // week 2
  const EweResult r = ran(&runEwe, lactating);
  // base = 0.075 x 60^0.75 is the capacity the expected values are built on.
  const float base = static_cast<float>(0.075 * std::pow(60.0, 0.75));
  // Week 2 of lactation with 6.5 weeks to lambing gives 0.8 x (1.5 + base).
  EXPECT_NEAR(r.NUEM, 0.8 * (3 * 0.5 + base), 1e-5);
  lactating.lactationDays = 200;  // week 29: the base
  EXPECT_NEAR(ran(&runEwe, lactating).NUEM, base, 1e-5);
}

TEST(InraSmallRuminants, RowsCellsAndLines) {
  // valueCell's results: 1.254 at (5, 2) keeps two decimals (1.25), while 283.44 at (5, 2) keeps
  // one (283.4, five characters). With 0 decimals, 1.46 gives 1. Every text shows three decimals,
  // right-aligned in 11 characters.
  EXPECT_EQ(valueCell(1.254, 5, 2).text(CellRounding::Nearest), "      1.250");
  EXPECT_EQ(valueCell(283.44, 5, 2).text(CellRounding::Nearest), "    283.400");
  EXPECT_EQ(valueCell(40086, 6, 0).text(CellRounding::Nearest), "  40086.000");
  EXPECT_EQ(valueCell(1.46, 6, 0).text(CellRounding::Nearest), "      1.000");
  EXPECT_EQ(valueCell(1.404, 5, 2).text(CellRounding::Nearest), "      1.400");
  EXPECT_EQ(valueCell(183.47, 5, 2).text(CellRounding::Nearest), "    183.500");
  EXPECT_EQ(valueCell(12.34, 5, 1).text(CellRounding::Nearest), "     12.300");

  const EweResult ewe = ran(&runEwe, test::referenceEwe());
  // The ewe hands over 20 rows in this order, and column 0 is the row name.
  test::expectRows(eweRequirementRows(ewe), {"DMI", "DM", "UEM", "UFL", "PDI", "RPB", "CA", "CAABS", "P", "PABS", "NA", "CL",
                                    "K", "S", "MG", "VITA", "VITD", "VITE", "EB", "DCAD"});
  // Column 4 of the capacity row is the cap, rounded down at (6, 2).
  EXPECT_EQ(eweRequirementRows(ewe)[2][4], valueCell(ewe.NUEM, 6, 2).text(CellRounding::Down));
  // Unit cells are padded to 11 characters.
  EXPECT_EQ(eweRequirementRows(ewe)[2][1], "FU/Day     ");  // sheep fill units, as her feeds fill her
  EXPECT_EQ(eweRequirementRows(ewe)[4][1], "g/Day      ");
  const std::vector<std::string> eweLines = eweDescriptionLines(ewe);
  ASSERT_EQ(eweLines.size(), 8u);
  EXPECT_EQ(eweLines[1], "LIVE WEIGHT (Kg): 60.00");

  const LambResult lamb = ran(&runLamb, LambInput{20, 150});
  const std::vector<RequirementRow> lambRows = lambRequirementRows(lamb);
  test::expectRows(lambRows, {"DMI", "DM", "UFV", "PDI", "RPB", "CA", "CAABS", "P", "PABS"});
  // Column 3 holds the lower limits in row order. nullptr marks DM and RPB, whose lower cells are
  // blank.
  const char* lower[] = {"      0.720", nullptr, "      0.670", "     71.000", nullptr, "      4.500", "      1.800",
                         "      2.330", "      1.400"};  // P 2.32x, rounded up within 2 %
  for (std::size_t i = 0; i < lambRows.size(); ++i)
    EXPECT_EQ(lambRows[i][3], lower[i] ? lower[i] : blankRequirementCell()) << lambRows[i][0];
  EXPECT_EQ(lambDescriptionLines(lamb), (std::vector<std::string>{"TYPE: GROWING/FATTENING LAMB", "LIVE WEIGHT (Kg): 20",
                                                      "WEIGHT GAIN (g/Day): 150.0"}));
  // This is the largest lamb pair, 40 kg at 400 g/day.
  const std::vector<RequirementRow> big = lambRequirementRows(ran(&runLamb, LambInput{40, 400}));
  EXPECT_EQ(big[3][3], "    170.000");
  EXPECT_EQ(big[5][3], "      9.800");  // total calcium 9.75

  const DairyGoatResult goat = ran(&runDairyGoat, test::lactatingGoat());
  // The goat's rows differ from the ewe's: K comes before CL, and there is no EB row.
  test::expectRows(goatRequirements(goat), {"DMI", "DM", "UEM", "UFL", "PDI", "RPB", "CA", "CAABS", "P", "PABS", "NA", "K",
                                     "CL", "S", "MG", "VITA", "VITD", "VITE", "DCAD"});
  // There are five description lines, and the weight prints with no decimals.
  EXPECT_EQ(describeGoat(goat).size(), 5u);
  EXPECT_EQ(describeGoat(goat)[1], "LIVE WEIGHT (Kg): 60");
  // The milk in the units the goat's dialog asks it in.
  EXPECT_EQ(describeGoat(goat)[2], "MILK YIELD (Kg/Day): 3.000");
  EXPECT_EQ(describeGoat(goat)[3], "MILK FAT TEST (g/Kg): 38.00");
  EXPECT_EQ(describeGoat(goat)[4], "MILK PROTEIN (g/Kg): 34.00");

  const YoungGoatResult kid = ran(&runYoungGoat, test::alpineKid());
  const std::vector<RequirementRow> kidRows = youngGoatRequirementRows(kid);
  // The kid has only the absorbable calcium and phosphorus rows, with no total CA or P row.
  test::expectRows(kidRows, {"DMI", "DM", "UEM", "UFL", "PDI", "RPB", "CAABS", "PABS", "EB", "DCAD"});
  EXPECT_EQ(kidRows[0][2], blankRequirementCell());  // the intake estimate bounds nothing
  // Against the kid's needs, the capacity 0.75659 is rounded down to 0.750, while UFL 0.599 goes
  // up to 0.600, PDI 68.4309 to 68.440 and absorbable calcium 1.989 to 2.000.
  EXPECT_EQ(kidRows[2][4], "      0.750");
  EXPECT_EQ(kidRows[3][3], "      0.600");
  EXPECT_EQ(kidRows[4][3], "     68.440");
  EXPECT_EQ(kidRows[6][3], "      2.000");
  EXPECT_EQ(kidRows[7][3], "      1.730");  // PABS rounded up within 2 % of the need
  EXPECT_EQ(describeGoat(kid), (std::vector<std::string>{"TYPE: YOUNG/GROWING GOAT", "REFERENCE BREED: Alpine",
                                                     "GENDER: Female", "LIVE WEIGHT (Kg): 20",
                                                     "WEIGHT GAIN (Kg/Day): 0.150"}));
}

// The ewe's needs end in digits her rows' decimals drop (magnesium 3.14 g at none): each lower
// limit is rounded up, never below the need; her capacity, the cap, is rounded down.
TEST(InraSmallRuminants, TheEwesLimitsAreNeverBelowHerNeeds) {
  const EweResult ewe = ran(&runEwe, test::referenceEwe());
  const std::vector<RequirementRow> eweRows = eweRequirementRows(ewe);
  // Each entry gives a row name, the need it must cover and the decimals that row keeps. A lower
  // limit may round up but never falls below the need.
  vexa::test::expectLimitsNeverLooser(eweRows, {
                                                    {"UFL", ewe.NUFL, 2},
                                                    {"PDI", ewe.NPDI, 1},  // 235.09 keeps 1 in 5
                                                    {"CA", ewe.NCA, 1},
                                                    {"CAABS", ewe.NCAABS, 1},
                                                    {"P", ewe.NP, 1},
                                                    {"PABS", ewe.NPABS, 1},
                                                    {"NA", ewe.NNA, 0},
                                                    {"CL", ewe.NCL, 0},
                                                    {"K", ewe.NK, 0},
                                                    {"S", ewe.NS, 0},
                                                    {"MG", ewe.NMG, 0},
                                                    {"VITA", ewe.NVITA, 0},
                                                });
  // Her intake estimate is no limit (her capacity is).
  EXPECT_EQ(eweRows[0][3], blankRequirementCell());
  // The capacity row's cap, in column 4, may lie up to 0.01 below the capacity but never above it.
  const RequirementRow& uem = eweRows[2];
  EXPECT_LE(rt::Val(uem[4]), ewe.NUEM + 1e-6);
  EXPECT_GT(rt::Val(uem[4]), ewe.NUEM - 0.01);
}

TEST(InraLamb, TableAndGains) {
  // These are the six weights of the table, 15 to 40 kg.
  EXPECT_EQ(lambWeights(), (std::vector<int>{15, 20, 25, 30, 35, 40}));
  EXPECT_EQ(lambGains(25), (std::vector<int>{150, 200, 250, 300, 350}));
  EXPECT_EQ(lambGains(40).size(), 6u);
  // Each weight and gain pair is one table row, so the gains of all weights add up to
  // kLambTableRows.
  std::size_t pairs = 0;
  for (int w : lambWeights()) pairs += lambGains(w).size();
  EXPECT_EQ(pairs, static_cast<std::size_t>(kLambTableRows));
}

TEST(InraDairyGoat, IntakeAndWeeksBeforeKidding) {
  // calculateGoatDmi takes weight, milk and concentrate. Two kg of milk adds 0.810 kg, and 0.5 kg
  // of concentrate adds another 0.212 kg.
  EXPECT_NEAR(calculateGoatDmi(60, 0, 0), 0.774, 0.0005);
  EXPECT_NEAR(calculateGoatDmi(60, 2, 0), 1.584, 0.0005);
  EXPECT_NEAR(calculateGoatDmi(60, 2, 0.5f), 1.796, 0.0005);
  // The results fit (148 - days) / 7 at one decimal: 28 / 7 = 4.0 and 148 / 7 = 21.1. The 106 and
  // 105 days below give 6.0 and 6.1.
  EXPECT_FLOAT_EQ(goatWeeksBeforeKidding(120), 4.0f);
  EXPECT_FLOAT_EQ(goatWeeksBeforeKidding(0), 21.1f);
  // Older than 12 months: the intake of DMI_CALC; up to 12 months the young goat's.
  DairyGoatInput in = test::lactatingGoat();
  in.milkYield = 2;
  in.concentrate = 0;
  // With no concentrate and 2 kg of milk, the 24-month goat matches calculateGoatDmi(60, 2, 0).
  EXPECT_NEAR(ran(&runDairyGoat, in).NDMI, 1.584, 0.0005);
  in.ageMonths = 12;
  // At 12 months the young goat's intake applies: 0.065 x 60^0.75.
  EXPECT_NEAR(ran(&runDairyGoat, in).NDMI, 0.065 * std::pow(60.0, 0.75), 1e-5);
}

TEST(InraDairyGoat, EnergyBranches) {
  // A dry, open goat's need decays with age to its plateau.
  DairyGoatInput dry = test::lactatingGoat();
  dry.milkYield = 0;
  const DairyGoatResult saanen = ran(&runDairyGoat, dry);
  // A dry, open goat's need has no maintenance or corrected-milk term. The Saanen and Alpine
  // plateaus differ, 1.110 against 0.983.
  EXPECT_NEAR(saanen.NUFL, 1.110, 0.0005);
  EXPECT_EQ(saanen.NUFLMAINT, 0);
  EXPECT_EQ(saanen.NMYCORR, 0);
  dry.referenceBreed = kAlpine;
  EXPECT_NEAR(ran(&runDairyGoat, dry).NUFL, 0.983, 0.0005);

  DairyGoatInput milking = test::lactatingGoat();
  const DairyGoatResult m = ran(&runDairyGoat, milking);
  // In milk, maintenance is 0.875, lactation is 1.2399 and the milk is corrected to 2.824 kg, with
  // no walking term indoors.
  EXPECT_NEAR(m.NUFLMAINT, 0.875, 0.0005);
  EXPECT_NEAR(m.NUFLLACT, 1.2399, 0.00005);
  EXPECT_NEAR(m.NMYCORR, 2.824, 0.0005);
  EXPECT_EQ(m.NUFLACT, 0);
  milking.milkProtein = 0;  // the fat-only milk energy
  // With no protein test, the lactation energy is 3 x (0.389 + 0.0168) = 1.2174.
  EXPECT_NEAR(ran(&runDairyGoat, milking).NUFLLACT, 3 * (0.389 + 0.0056 * 3), 1e-5);

  struct Case {
    float days;
    int litter;
    bool energy;
    double proteinK;
    float extraCa;
  };
  // Each case gives pregnancy days, litter, whether an energy term appears, the protein
  // coefficient and the calcium added. Energy shows at 120 days but not at 80, and a litter of 2
  // adds 1 g of absorbable calcium.
  const Case cases[] = {{120, 0, true, 0.48, 0}, {120, 2, true, 0.35, 1.0f}, {80, 1, false, 0.21, 0},
                        {0, 2, false, 0, 1.0f}};
  for (const Case& c : cases) {
    DairyGoatInput in = test::lactatingGoat();
    in.pregnancyDays = c.days;
    in.kidCount = c.litter;
    const DairyGoatResult r = ran(&runDairyGoat, in);
    EXPECT_EQ(r.NUFLPREG > 0, c.energy) << c.days << "/" << c.litter;
    // The protein term is k x e^(0.03383 x days) and is zero at day 0. At 120 days, e^4.06 is
    // about 58, so a k of 0.48 gives about 27.8.
    EXPECT_NEAR(r.NPDIPREG, c.proteinK * std::exp(0.03383 * c.days) * (c.days > 0 ? 1 : 0), 1e-3);
    // Absorbable calcium is 2.52 per UFL plus the litter's extra.
    EXPECT_NEAR(r.NCAABS, 2.52 * r.NUFL + c.extraCa, 1e-4);
  }
}

TEST(InraDairyGoat, LatePregnancyAndCapacity) {
  DairyGoatInput in = test::lactatingGoat();
  in.pregnancyDays = 106;  // 6.0 weeks before kidding: late
  const DairyGoatResult late = ran(&runDairyGoat, in);
  EXPECT_FLOAT_EQ(late.weeksBeforeKidding, 6.0f);
  // Vitamin A per kg is 333 + 178, plus 105 once kidding is 6.0 weeks away or nearer.
  EXPECT_NEAR(late.NVITA, (333 + 105 + 178) * 60.0, 0.5);
  in.pregnancyDays = 105;  // 6.1
  const DairyGoatResult notLate = ran(&runDairyGoat, in);
  EXPECT_FLOAT_EQ(notLate.weeksBeforeKidding, 6.1f);
  EXPECT_NEAR(notLate.NVITA, (333 + 178) * 60.0, 0.5);

  DairyGoatInput neverPregnant = test::lactatingGoat();
  neverPregnant.pregnancyCount = 0;
  // A goat that has never been pregnant gets the base capacity, 0.08 x 60^0.75.
  EXPECT_NEAR(ran(&runDairyGoat, neverPregnant).NUEM, 0.08 * std::pow(60.0, 0.75), 1e-5);

  DairyGoatInput light = test::lactatingGoat();
  light.liveWeight = 45;
  light.lactationWeek = 3;
  const DairyGoatResult l = ran(&runDairyGoat, light);
  const double fC = 1.06 - 0.046 * std::exp(-0.025 * 10);
  EXPECT_NEAR(l.NUEM, (1.3 + 0.24 * l.NMYCORR) * 0.92 * fC, 1e-4);  // the weight counts as 60
  // The description still shows the weight as typed, 45, not the 60 the capacity used.
  EXPECT_EQ(describeGoat(l)[1], "LIVE WEIGHT (Kg): 45");

  // Weeks 0 and 2.5 both give the base capacity, as for a goat that has never been pregnant.
  for (float week : {0.0f, 2.5f}) {
    DairyGoatInput w = test::lactatingGoat();
    w.lactationWeek = week;
    EXPECT_NEAR(ran(&runDairyGoat, w).NUEM, 0.08 * std::pow(60.0, 0.75), 1e-5) << week;
  }
  DairyGoatInput protein = test::lactatingGoat();
  protein.crudeProtein = 120;
  const DairyGoatResult p120 = ran(&runDairyGoat, protein);
  // At 120 g of crude protein the capacity takes a factor of 1.014, and at 0 it takes none.
  EXPECT_NEAR(p120.NUEM, (1.3 + 0.24 * p120.NMYCORR) * 1.014, 1e-4);
  protein.crudeProtein = 0;
  const DairyGoatResult p0 = ran(&runDairyGoat, protein);
  EXPECT_NEAR(p0.NUEM, 1.3 + 0.24 * p0.NMYCORR, 1e-4);
}

TEST(InraYoungGoat, AlpineAndSaanenKids) {
  // The age in days is 4 x 30.416 = 121.664. pdiFaecal and pdiUrinary are checked under the names
  // NPDIDMI and NPDILW.
  const YoungGoatResult a = ran(&runYoungGoat, test::alpineKid());
  expectAll({
      {"NAGEDAY", a.ageDays, 121.664, 0.0005}, {"NUFLMAINT", a.NUFLMAINT, 0.38397, 0.000005},
      {"NUFLGROW", a.NUFLGROW, 0.21496, 0.000005}, {"NUFL", a.NUFL, 0.59893, 0.000005},
      {"NDMI", a.NDMI, 0.61473, 0.000005},   {"NPDIDMI", a.pdiFaecal, 17.1510, 0.00005},
      {"NPDILW", a.pdiUrinary, 6.24, 0.000005},  {"NPDIMW", a.NPDIMW, 2.41367, 0.000005},
      {"NPDIGROW", a.NPDIGROW, 42.6262, 0.00005}, {"NPDI", a.NPDI, 68.4309, 0.00005},
      {"NCAABS", a.NCAABS, 1.98905, 0.00001}, {"NPABS", a.NPABS, 1.72718, 0.00001},
      {"NCA", a.NCA, 4.97, 0.000005},        {"NP", a.NP, 2.88, 0.000005},
      {"NUEM", a.NUEM, 0.75659, 0.000005},
  });
  YoungGoatInput saanen = test::alpineKid();
  saanen.referenceBreed = kSaanen;
  const YoungGoatResult s = ran(&runYoungGoat, saanen);
  expectAll({{"NUFLGROW", s.NUFLGROW, 0.23667, 0.000005}, {"NUFL", s.NUFL, 0.62064, 0.000005},
             {"NPDIGROW", s.NPDIGROW, 46.5825, 0.0001}, {"NPDI", s.NPDI, 72.3872, 0.0001}});
  // The breed leaves intake and absorbable calcium unchanged.
  EXPECT_EQ(s.NDMI, a.NDMI);
  EXPECT_EQ(s.NCAABS, a.NCAABS);

  // The gain and the adult weight change only the minerals.
  for (auto change : {+[](YoungGoatInput& in) { in.dailyGain = 0.25f; }, +[](YoungGoatInput& in) { in.adultWeight = 75; }}) {
    YoungGoatInput in = test::alpineKid();
    change(in);
    const YoungGoatResult c = ran(&runYoungGoat, in);
    EXPECT_EQ(c.NUFL, a.NUFL);
    EXPECT_EQ(c.NPDI, a.NPDI);
    EXPECT_EQ(c.NDMI, a.NDMI);
    EXPECT_EQ(c.NUEM, a.NUEM);
    EXPECT_GT(c.NCAABS, a.NCAABS);
    EXPECT_GT(c.NPABS, a.NPABS);
  }
  // The kid's growth calcium has no 1.2 added, unlike its phosphorus.
  EXPECT_NEAR(youngGoatGrowthCalcium(60, 20, 0.15), 6.75 * std::pow(3.0, 0.28) * 0.15, 1e-9);
}

TEST(InraSmallRuminants, RefusedInputsNameTheirField) {
  EweInput ewe = test::referenceEwe();
  ewe.liveWeight = 0;
  // Each refusal names the offending input field in error->name.
  EXPECT_EQ(runEwe(ewe).error->name, "liveWeight");
  ewe = test::referenceEwe();
  ewe.weeksToLambing = -2;
  EXPECT_EQ(runEwe(ewe).error->name, "weeksToLambing");
  ewe = test::referenceEwe();
  ewe.grazingDistanceClass = "Far";
  EXPECT_EQ(runEwe(ewe).error->name, "grazingDistanceClass");
  ewe = test::referenceEwe();
  ewe.milkYield = 200;  // potassium far above the intake: the magnesium coefficient drops below 0
  const InraOutcome<EweResult> mg = runEwe(ewe);
  ASSERT_FALSE(mg.ok());
  // A refusal can also name an internal coefficient rather than an input field.
  EXPECT_EQ(mg.error->name, "MGAC");

  // The lamb's refusal message states both the weight and the gain.
  const InraOutcome<LambResult> lamb = runLamb(LambInput{25, 100});
  ASSERT_FALSE(lamb.ok());
  EXPECT_EQ(lamb.error->message, "There is no requirement row for a lamb of 25 kg gaining 100 g/day.");
  EXPECT_EQ(runLamb(LambInput{0, 100}).error->name, "liveWeight");

  DairyGoatInput goat = test::lactatingGoat();
  goat.liveWeight = 0;
  // The dairy goat's message names the field in words, along with the rule it breaks.
  EXPECT_EQ(runDairyGoat(goat).error->message, "The live weight (kg) must be a number above 0.");
  goat = test::lactatingGoat();
  goat.kidCount = 4;
  EXPECT_EQ(runDairyGoat(goat).error->name, "kidCount");
  goat = test::lactatingGoat();
  goat.referenceBreed = "Angora";
  EXPECT_EQ(runDairyGoat(goat).error->name, "referenceBreed");

  YoungGoatInput kid = test::alpineKid();
  kid.liveWeight = 0;
  EXPECT_EQ(runYoungGoat(kid).error->name, "liveWeight");
  kid = test::alpineKid();
  kid.genderText = "";
  EXPECT_EQ(runYoungGoat(kid).error->name, "genderText");
}

}  // namespace
}  // namespace vexa::inra
