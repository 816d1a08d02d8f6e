// The beef model's computations: the published numbers, and the edges where an equation
// branches, as tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "animals.h"
#include "common/number_text.h"
#include "models/nrcbeef/breed_table.h"
#include "models/nrcbeef/fields.h"
#include "models/nrcbeef/requirement_rows.h"
#include "models/nrcbeef/stages.h"
#include "support/handed_limits.h"

namespace vexa::nrcbeef {
namespace {

BeefResult run(const BeefPageValues& pages) {
  const BeefOutcome out = runNrcBeef(readBeefInput(pages));
  EXPECT_TRUE(out.ok()) << out.error->message;
  return out.result;
}

double rounded(double v, int decimals) { return roundDecimals(v, decimals); }

// ---- Diet energy and breeds -------------------------------------------------------------------

TEST(BeefDiet, NetEnergyFromTdn) {
  float km = 0, kg = 0;
  EXPECT_FLOAT_EQ(dietDE(0.65f), 2.86585f);
  EXPECT_FLOAT_EQ(dietME(0.65f), 2.349997f);
  EXPECT_EQ(rounded(NEMA_CALC(0.65f, km), 3), 1.474);
  EXPECT_EQ(rounded(NEGA_CALC(0.65f, kg), 3), 0.884);
  EXPECT_FLOAT_EQ(km, static_cast<float>(roundDecimals(NEMA_CALC(0.65f, km) / double(dietME(0.65f)), 4)));

  // TDN 50 % corrected by "80 ": NEma falls below 0.95 and is raised to it; NEga has no floor.
  BeefPageValues lean = test::growing();
  lean.rationTdnCombo = "50";
  lean.nemCorrectionCombo = "80 ";
  lean.negCorrectionCombo = "80 ";
  BeefResult r;
  r.in = readBeefInput(lean);
  EXPECT_FLOAT_EQ(r.in.NEmCorrection, 0.8f);
  deriveInputs(r);
  EXPECT_EQ(r.NEma, 0.95f);
  EXPECT_LT(r.NEga, 0.95f * 0.8f);
  EXPECT_FLOAT_EQ(r.NEga, static_cast<float>(NEGA_CALC(0.5f, kg) * double(0.8f)));
}

TEST(BeefBreeds, CrossbreedAveraging) {
  struct Case {
    int system;
    std::array<int, 3> rows;
    float be;
    const char* genotype;
    float intake;
  };
  const Case cases[] = {
      {kDualCross, {11, 12, 1}, 1.1f, "Hereford X Holstein", 1.04f},
      {kTripleCross, {1, 3, 11}, 0.975f, "Angus X Brahman X Hereford", 1.0f},
      {kTripleCross, {1, 1, 12}, 1.05f, "Angus X Angus X Holstein", 1.04f},
      {kPureBreed, {13, 5, 5}, 1.2f, "Jersey", 1.0f},
      {kPureBreed, {12, 1, 1}, 1.2f, "Holstein", 1.08f},
  };
  for (const Case& c : cases) {
    const BreedQuantities q = breedQuantities(c.system, c.rows);
    EXPECT_FLOAT_EQ(q.maintenanceMultiplier, c.be) << c.genotype;
    EXPECT_EQ(q.genotype, c.genotype);
    EXPECT_EQ(q.breedIntakeFactor, c.intake) << c.genotype;
  }
  EXPECT_EQ(breedMultipliers().size(), 28u);
  EXPECT_EQ(breedMultipliers()[5].name, "Charolais");
  EXPECT_FLOAT_EQ(crossbredBirthWeight(36, 31), 34.0f);
  EXPECT_FLOAT_EQ(crossbredBirthWeight(31, 36), 33.0f);
  EXPECT_EQ(rounded(averageBirthWeightFromMetabolicWeight(500), 2), 37.23);
  EXPECT_EQ(rounded(averageBirthWeightFromWeightPower(500), 2), 31.60);
}

TEST(BeefInputs, DerivedQuantities) {
  BeefPageValues oxen = test::growing();
  oxen.sexCombo = "Oxen";
  EXPECT_EQ(run(test::growing()).SEX, 1.15f);
  EXPECT_EQ(run(oxen).SEX, 1.0f);
  BeefPageValues heiferBull = test::bull();
  heiferBull.sexCombo = "Other";
  EXPECT_EQ(run(heiferBull).SEX, 1.15f);
  EXPECT_FLOAT_EQ(run(test::bull()).FSBW, 600);
  BeefPageValues heavy = test::growing();
  heavy.adultWeightEdit = "1000";
  EXPECT_FLOAT_EQ(run(heavy).FSBW, 960);
  // Months x 30, cut toward zero; the heat-stress list counts only from 30 degrees C.
  BeefPageValues p = test::growing();
  p.ageEdit = "6.03";
  p.ambientTemperatureEdit = "29.9";
  p.heatStressCombo = 3;
  BeefInput in = readBeefInput(p);
  EXPECT_EQ(in.ageDays, 180);
  EXPECT_FALSE(in.heatStress);
  p.ambientTemperatureEdit = "30";
  in = readBeefInput(p);
  EXPECT_TRUE(in.heatStress);
  EXPECT_EQ(in.heatStressFactor, 1.18f);
  // Page 4 is read only for cows and heifers.
  BeefPageValues bullWithLactationPage = test::cow(kDryCow, "200");
  bullWithLactationPage.animalType = kBreedingBull;
  EXPECT_EQ(readBeefInput(bullWithLactationPage).daysPregnant, 0);
  EXPECT_EQ(readBeefInput(test::cow(kDryCow, "200.9")).daysPregnant, 200);
  // Not grazing: no pasture quantities.
  BeefPageValues pasture = test::growing();
  pasture.grasslandMassEdit = "1000";
  EXPECT_EQ(run(pasture).GF, 0);
  EXPECT_EQ(run(pasture).forageAllowance, 0);
}

// ---- Intake ----------------------------------------------------------------------------------

TEST(BeefIntake, FactorsByTheirTables) {
  struct Temperature {
    float T;
    bool cooling;
    float factor;
  };
  for (const Temperature c : {Temperature{35, false, 0.65f}, Temperature{35, true, 0.9f}, Temperature{25, false, 0.9f},
                              Temperature{24.9f, false, 1.0f}, Temperature{5, false, 1.03f},
                              Temperature{-15, false, 1.07f}, Temperature{-15.5f, false, 1.16f}})
    EXPECT_EQ(temperatureIntakeFactor(c.T, c.cooling), c.factor) << c.T;
  EXPECT_EQ(intakeNEma(0.98f), 0.95f);
  EXPECT_EQ(intakeNEma(1.0f), 1.0f);
  struct Fat {
    float EQEBW, factor;
  };
  for (const Fat c : {Fat{350, 1.0f}, Fat{350.1f, 0.97f}, Fat{450, 0.9f}, Fat{500, 0.82f}, Fat{600, 0.73f}})
    EXPECT_EQ(bodyFatIntakeFactor(c.EQEBW), c.factor) << c.EQEBW;
  EXPECT_EQ(forageIntakeFactor(1, 8, 300, 1200), 1.0f);
  EXPECT_FLOAT_EQ(forageIntakeFactor(1, 8, 300, 1000), 0.984f);
  EXPECT_EQ(forageIntakeFactor(200, 8, 300, 1000), 1.0f);  // plenty of forage
  EXPECT_FLOAT_EQ(rumenPH(20), 6.2708f);
  EXPECT_EQ(rumenPH(24.6f), 6.46f);
}

// Intake worked by hand from the animals' inputs. The ration of 60 % TDN has ME 0.6 x 4.409 x
// 0.82 = 2.1692 and NEma 1.3097 Mcal/kg DM. Growing cattle eat SBW^0.75 (0.2435 NEma - 0.0466
// NEma^2 - c) / NEma times body fat, breed (Angus 1), no implant (0.94), temperature (20 degrees C:
// 1) and mud (none: 1), c 0.1128 up to 180 days and 0.0869 after; cows eat SBW^0.75 (0.04997 NEma^2
// + c) / NEma times temperature and mud, plus 0.2 kg per kg of milk, c 0.0384 before day 90 of
// pregnancy and 0.04631 from it.
TEST(BeefIntake, EquationByTypeAgeAndPregnancy) {
  const auto with = [](BeefPageValues p, const char* age, const char* weight) {
    p.ageEdit = age;
    p.liveWeightEdit = weight;
    return p;
  };
  struct Case {
    const char* animal;
    BeefPageValues pages;
    float DMI;  // kg DM/day
  };
  const Case cases[] = {
      // SBW 172.8: 47.66 x 0.12617 / 1.3097 x 0.94.
      {"calf of 180 days", with(test::growing(), "6", "180"), 4.3161f},
      {"calf of 181 days", with(test::growing(), "6.04", "180"), 5.2021f},
      // A bull eats as a yearling at 100 days; EQEBW 0.891 x 672 x 478 / 600 = 477 gives body fat 0.82.
      {"bull of 100 days", with(test::bull(), "3.34", "700.0"), 11.8131f},
      // Day 89: a growing heifer still (EQEBW 263.3 less the conceptus 3.0 kg); day 90: a cow.
      {"heifer 89 days pregnant", test::heifer("89"), 8.3818f},
      {"heifer 90 days pregnant", test::heifer("90"), 7.7409f},
      {"dry cow 60 days pregnant", test::cow(kDryCow, "60"), 9.7180f},
      // Week 8.571 of a lactation peaking at 8 kg in week 8: 7.9805 kg of milk.
      {"milking cow 120 days pregnant", test::milkingCow("120"), 11.9334f},
      // The steer on 70 % TDN: NEma 1.6335, SBW 336.
      {"steer", test::steer(), 8.4231f},
  };
  for (const Case& c : cases) EXPECT_NEAR(run(c.pages).DMI, c.DMI, 5e-4) << c.animal;
  EXPECT_EQ(run(with(test::growing(), "6", "180")).in.ageDays, 180);
  EXPECT_EQ(run(with(test::growing(), "6.04", "180")).in.ageDays, 181);
  EXPECT_NEAR(run(test::milkingCow("120")).milkYield, 7.9805f, 5e-4);
}

TEST(BeefIntake, LowNEmaIsKeptForEnergyAndTheEndfShareGivesThePh) {
  BeefPageValues p = test::growing();
  p.rationTdnCombo = "60";  // NEma about 1.2: unchanged
  EXPECT_GT(run(p).NEma, 1.0f);
  p.rationTdnCombo = "57";
  p.nemCorrectionCombo = "80 ";  // NEma about 0.97 after the correction: lowered to 0.95 by the intake step
  BeefResult corrected;
  corrected.in = readBeefInput(p);
  deriveInputs(corrected);
  EXPECT_GT(corrected.NEma, 0.95f);
  EXPECT_LT(corrected.NEma, 1.0f);
  const BeefResult low = run(p);
  EXPECT_EQ(low.NEma, 0.95f);
  EXPECT_FLOAT_EQ(low.FFM, static_cast<float>(low.NEmBase / 0.95));
  p.rationEndfCombo = "20.0";
  EXPECT_NEAR(PRED_RUMEN_PH(run(p)), 6.2708, 1e-4);
}

TEST(BeefIntake, PastureLimitsIntake) {
  BeefPageValues p = test::growing();
  p.grazingRadio = true;
  p.grasslandAreaEdit = "1";
  p.grasslandMassEdit = "1000";
  p.pastureTdnContentEdit = "55";
  p.grazingDaysEdit = "100";
  p.grazingAnimalCountEdit = "20";
  const BeefResult scarce = run(p);
  EXPECT_FLOAT_EQ(scarce.forageFactor, 0.984f);
  EXPECT_FLOAT_EQ(scarce.forageAllowance, 0.5f);  // 1 ha x 1000 kg / (20 animals x 100 days)
  EXPECT_FLOAT_EQ(scarce.GF, static_cast<float>(1000 * (10.0 / 3.0) / 1000));
  p.grasslandMassEdit = "1200";
  EXPECT_EQ(run(p).forageFactor, 1.0f);
}

// ---- Energy ----------------------------------------------------------------------------------

TEST(BeefEnergy, MultipliersAndInsulation) {
  EXPECT_FLOAT_EQ(previousPlaneMultiplier(1), 0.8f);
  EXPECT_FLOAT_EQ(previousPlaneMultiplier(5), 1.0f);
  EXPECT_FLOAT_EQ(previousPlaneMultiplier(9), 1.2f);
  struct Age {
    int days;
    float TI;
  };
  for (const Age c : {Age{30, 2.5f}, Age{31, 6.5f}, Age{183, 6.5f}, Age{184, 6.75f}, Age{363, 6.75f}, Age{364, 9.0f}})
    EXPECT_FLOAT_EQ(tissueInsulation(c.days, 5), c.TI) << c.days;
  EXPECT_EQ(externalInsulation(30, 0, 1, 1), 0.0f);  // 7.36 - 8.88 < 0
  EXPECT_FLOAT_EQ(externalInsulation(1, 0.6f, 1, 0.8f), static_cast<float>((7.36 - 0.296 + 2.55 * 0.6) * 0.8));
  EXPECT_FLOAT_EQ(surfaceArea(500), static_cast<float>(0.09 * std::pow(500.0, 0.67)));

  BeefPageValues cold = test::growing();
  cold.previousMonthTemperatureEdit = "0";
  EXPECT_FLOAT_EQ(run(cold).a2, 0.014f);
  EXPECT_EQ(run(test::growing()).a2, 0.0f);
}

TEST(BeefEnergy, PublishedThermoneutralMaintenance) {
  // 400 kg SBW, every multiplier 1: 0.077 x 400^0.75.
  BeefPageValues p = test::growing();
  p.sexCombo = "Oxen";
  p.liveWeightEdit = "416.6667";
  const BeefResult r = run(p);
  EXPECT_NEAR(r.SBW, 400, 1e-3);
  EXPECT_EQ(rounded(r.NEmBase, 3), 6.887);
}

TEST(BeefEnergy, HeatStressScalesTheBaseOnly) {
  BeefPageValues p = test::growing();
  p.grazingRadio = true;
  p.grasslandAreaEdit = "10";
  p.grasslandMassEdit = "2000";
  p.pastureTdnContentEdit = "55";
  p.grazingDaysEdit = "100";
  p.grazingAnimalCountEdit = "20";
  p.ambientTemperatureEdit = "30";
  const BeefResult none = run(p);
  p.heatStressCombo = 3;
  const BeefResult stress = run(p);
  ASSERT_GT(none.NEmActivity, 0);
  EXPECT_EQ(stress.NEmActivity, none.NEmActivity);
  EXPECT_NEAR(stress.NEmReq - none.NEmReq, none.NEmBase * 0.18, 1e-4);
  EXPECT_FLOAT_EQ(none.NEmActivity, grazingActivity(none.forageAllowance, 55, 1.01f, none.GF, 300));
}

TEST(BeefEnergy, EfficienciesByGain) {
  EXPECT_NEAR(gainQ(1.0f), 0.62 - 0.262 * std::exp(-3.175), 1e-6);
  EXPECT_EQ(rounded(gainQ(1.0f), 3), 0.609);
  EXPECT_EQ(gainQ(1.01f), 0.6f);

  BeefPageValues p = test::growing();
  p.desiredGainEdit = "1.0";
  const BeefResult atOne = run(p);
  EXPECT_EQ(atOne.kf, 0);  // lower branch
  EXPECT_FLOAT_EQ(atOne.k, static_cast<float>(0.65 + 0.247 * (atOne.q - 0.63)));
  p.desiredGainEdit = "1.01";
  const BeefResult above = run(p);
  EXPECT_FLOAT_EQ(above.kf, static_cast<float>(0.78 * 0.6 + 0.006));
  EXPECT_FLOAT_EQ(above.k, static_cast<float>((above.km * above.kf * 1.5) / (above.kf + 0.5 * above.km)));
  EXPECT_FLOAT_EQ(above.totalNE, static_cast<float>(roundDecimals(double(above.MEreq) * above.k, 4)));
}

TEST(BeefEnergy, NoGainIsFinite) {
  BeefPageValues p = test::growing();
  p.desiredGainEdit = "0";
  const BeefResult r = run(p);
  EXPECT_EQ(r.SWG, 0);
  EXPECT_EQ(r.RE, 0);
  EXPECT_EQ(r.proteinShare, 0);
  EXPECT_EQ(r.MEgain, 0);
  EXPECT_EQ(r.NPg, 0);
  EXPECT_EQ(r.MPg, 0);
  EXPECT_EQ(r.expectedSWG, 0);
  EXPECT_FLOAT_EQ(r.totalNE, static_cast<float>(roundDecimals(double(r.MEmaint) * r.k, 4)));
  EXPECT_FLOAT_EQ(r.MPreq, r.MPm);
  EXPECT_EQ(proteinEnergyShare(0, 0), 0.0f);
}

TEST(BeefEnergy, LactationAndPregnancyJoinMaintenance) {
  const BeefResult milking = run(test::milkingCow("200"));
  EXPECT_GT(milking.NElReq, 0);
  EXPECT_GT(milking.NEy, 0);
  EXPECT_EQ(milking.L, 1.2f);
  EXPECT_NEAR(milking.NEmReq, milking.NEmBase + milking.NElReq + milking.NEy + milking.NEmcs, 1e-4);
  const BeefResult dry = run(test::cow(kDryCow, "200"));
  EXPECT_NEAR(dry.NEmReq, dry.NEmBase + dry.NEy + dry.NEmcs, 1e-4);
  const BeefResult steer = run(test::growing());
  EXPECT_NEAR(steer.NEmReq, steer.NEmBase + steer.NEmcs, 1e-4);
}

// ---- Growth, pregnancy, lactation, protein, minerals -------------------------------------------

// The steer of 350 kg gaining 1.4 kg/day on 70 % TDN needs 6.04 Mcal NEm and 5.23 Mcal NEg a day
// and eats 8.42 kg DM: 6.04 / NEma + 5.23 / NEga = 8.42 at a diet ME of 2.598 Mcal/kg DM (71.9 %
// TDN), with NEma 1.692 and NEga 1.078, so the whole intake must supply 14.2 Mcal NEm, 9.08 NEg
// and 21.9 ME a day. Worked by hand from the published cubics.
TEST(BeefEnergy, TheWholeIntakeMustHaveTheRequiredDietConcentration) {
  const BeefResult steer = run(test::steer());
  EXPECT_NEAR(steer.DMI, 8.42, 0.005);
  EXPECT_NEAR(steer.NEmReq, 6.04, 0.005);
  EXPECT_NEAR(steer.NEgReq, 5.23, 0.005);
  ASSERT_TRUE(steer.requiredDietFound);
  EXPECT_NEAR(steer.requiredME, 2.598, 0.0005);
  EXPECT_NEAR(steer.requiredTDN, 0.719, 0.0005);
  EXPECT_NEAR(steer.requiredNEma, 1.692, 0.0005);
  EXPECT_NEAR(steer.requiredNEga, 1.078, 0.0005);
  EXPECT_NEAR(steer.requiredNEmIntake, 14.2, 0.05);
  EXPECT_NEAR(steer.requiredNEgIntake, 9.08, 0.005);
  EXPECT_NEAR(steer.requiredMEintake, 21.9, 0.05);

  // Feeds that yield only 90 % of their tabled NEg must be richer by that table.
  BeefPageValues lessGain = test::steer();
  lessGain.negCorrectionCombo = "90";
  const BeefResult corrected = run(lessGain);
  EXPECT_FLOAT_EQ(corrected.DMI, steer.DMI);
  EXPECT_GT(corrected.requiredME, steer.requiredME + 0.05f);

  // No gain: no NEg to supply, the diet only has to cover maintenance.
  const BeefResult idle = run(test::steer("0"));
  ASSERT_TRUE(idle.requiredDietFound);
  EXPECT_EQ(idle.requiredNEgIntake, 0);
  EXPECT_NEAR(idle.requiredNEma * idle.DMI, idle.NEmReq, 1e-4);

  // 2 kg/day at 36 degrees C on 50 % TDN: 6.04 Mcal NEm and 7.74 NEg in 5.17 kg DM would need
  // more than the 2.82 NEma and 2.03 NEga of a diet of 4 Mcal ME/kg DM.
  BeefPageValues hot = test::steer("2.0", "50");
  hot.ambientTemperatureEdit = "36";
  const BeefResult none = run(hot);
  EXPECT_NEAR(none.DMI, 5.17, 0.01);
  EXPECT_FALSE(none.requiredDietFound);
  EXPECT_EQ(none.requiredNEmIntake, 0);
  EXPECT_EQ(none.requiredME, 0);
}

TEST(BeefGrowth, PublishedEmptyBodyWeightAndRetainedEnergy) {
  // SBW 400, SRW 478, FSBW 576, desired gain 1.2 kg/day.
  BeefPageValues p = test::growing();
  p.liveWeightEdit = "416.6667";
  p.adultWeightEdit = "600";
  const BeefResult r = run(p);
  EXPECT_NEAR(r.FSBW, 576, 1e-3);
  EXPECT_EQ(rounded(r.EQEBW, 1), 295.8);
  EXPECT_EQ(rounded(r.RE, 3), 5.035);
  EXPECT_FLOAT_EQ(r.NEgReq, r.RE);
}

TEST(BeefGrowth, PregnancyHasItsOwnTermsNotASwg) {
  // A dry cow 100 days pregnant with no desired gain: no growth at all.
  const BeefResult dry = run(test::cow(kDryCow, "100"));
  EXPECT_GT(dry.conceptusGain, 0);
  EXPECT_EQ(dry.SWG, 0);
  EXPECT_EQ(dry.RE, 0);
  EXPECT_EQ(dry.NPg, 0);
  EXPECT_EQ(dry.MPg, 0);
  EXPECT_FLOAT_EQ(dry.MPreq, dry.MPm + dry.MPy);
  // 80 days: conceptus terms computed, MPy not yet required.
  const BeefResult early = run(test::cow(kDryCow, "80"));
  EXPECT_GT(early.MPy, 0);
  EXPECT_FLOAT_EQ(early.MPreq, early.MPm);
  // A pregnant heifer's conceptus leaves her a smaller empty body.
  const BeefResult open = run(test::heifer("0"));
  const BeefResult pregnant = run(test::heifer("200"));
  EXPECT_FLOAT_EQ(pregnant.EQEBW, open.EQEBW - pregnant.conceptusWeight);
  EXPECT_LT(pregnant.RE, open.RE);
}

// The expected gain is the live-weight gain the model's own RE came from: RE = 0.0635 EQEBW^0.75
// (0.956 SWG)^1.097 solved for SWG, over 0.96. The steer computed for 1.152 kg/day shows 1.152
// (the published 13.91 RE^0.9116 EQEBW^-0.6837 gave 8.2 % more).
TEST(BeefGrowth, TheExpectedGainIsTheGainTheRetainedEnergyCameFrom) {
  // RE 5.2313 Mcal at EQEBW 248.44 kg: (5.2313 / (0.0635 x 62.577))^(1 / 1.097) = 1.2849 kg EBG,
  // / 0.956 = 1.344 kg SWG.
  EXPECT_NEAR(gainFromRetainedEnergy(5.2313f, 248.44f), 1.344, 0.0005);
  EXPECT_EQ(gainFromRetainedEnergy(0, 248.44f), 0);
  struct Case {
    const char* animal;
    BeefPageValues pages;
    double gain;  // kg/day
  };
  const Case cases[] = {
      {"steer", test::steer("1.152"), 1.152},
      {"young bull", test::growing(), 1.2},
      {"breeding bull", test::bull(), 0.3},
      {"open heifer", test::heifer("0"), 0.5},
      {"pregnant heifer", test::heifer("200"), 0.5},  // EQEBW less the conceptus
      {"steer at rest", test::steer("0"), 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(run(c.pages).expectedSWG / 0.96, c.gain, 0.0005) << c.animal;
}

TEST(BeefGrowth, ProteinForGainAroundEqsbw300) {
  BeefPageValues p = test::growing();
  p.liveWeightEdit = "312.5";   // SBW 300
  p.adultWeightEdit = "497.9167";  // FSBW 478 = SRW
  const BeefResult r = run(p);
  EXPECT_NEAR(r.EQSBW, 300, 1e-3);
  EXPECT_NEAR(r.MPg, r.NPg / 0.492, 0.05);
  p.liveWeightEdit = "400";
  const BeefResult heavier = run(p);
  EXPECT_FLOAT_EQ(heavier.MPg, static_cast<float>(heavier.NPg / 0.492));
  p.liveWeightEdit = "250";
  const BeefResult lighter = run(p);
  EXPECT_FLOAT_EQ(lighter.MPg, static_cast<float>(lighter.NPg / (0.834 - lighter.EQSBW * 0.00114)));
}

TEST(BeefGrowth, LactationCurveAndAgeClass) {
  BeefPageValues p = test::milkingCow("0");
  p.milkYieldDurationEdit = "56";  // week 8, the peak week
  EXPECT_NEAR(run(p).milkYield, 8.0, 1e-5);
  struct Age {
    const char* months;
    float factor;
  };
  for (const Age c : {Age{"23.9", 1.0f}, Age{"24", 0.74f}, Age{"35.9", 0.74f}, Age{"36", 0.88f}, Age{"47.9", 0.88f},
                      Age{"48", 1.0f}}) {
    p.ageEdit = c.months;
    EXPECT_EQ(ageMilkFactor(readBeefInput(p).ageDays), c.factor) << c.months;
    EXPECT_NEAR(run(p).milkYield, 8.0 * c.factor, 1e-5) << c.months;
  }
  p.milkYieldDurationEdit = "0";
  const BeefResult dryOff = run(p);
  EXPECT_EQ(dryOff.milkYield, 0);
  EXPECT_EQ(dryOff.NElReq, 0);
  EXPECT_EQ(dryOff.MPl, 0);
}

TEST(BeefProtein, MaintenanceCoefficientAndFibreFactor) {
  struct Yield {
    const char* text;
    float c;
  };
  for (const Yield c : {Yield{"13.0", 3.8f}, Yield{"10.0", 3.52f}, Yield{"7.8", 3.25f}}) {
    BeefPageValues p = test::growing();
    p.microbialYieldCombo = c.text;
    EXPECT_EQ(maintenanceProteinCoefficient(readBeefInput(p).microbialYield), c.c) << c.text;
  }
  EXPECT_EQ(eNDFProteinFactor(20), 1.0f);
  EXPECT_FLOAT_EQ(eNDFProteinFactor(10), 0.75f);
  EXPECT_FLOAT_EQ(eNDFProteinFactor(8), 0.7f);
}

TEST(BeefProtein, MicrobialProteinAboveTheNeedGivesANegativeRup) {
  BeefPageValues p = test::growing();
  p.desiredGainEdit = "0";
  p.rationTdnCombo = "90";
  p.rationEndfCombo = "20.0";
  const BeefResult r = run(p);
  EXPECT_LT(r.RUPreq, 0);
  EXPECT_LT(r.CPreq, r.RDPreq);
  EXPECT_FLOAT_EQ(r.RUPreq, static_cast<float>((double(r.MPreq) - r.microbialMP) / 0.8));
  EXPECT_FLOAT_EQ(r.CPshare, static_cast<float>(roundDecimals(r.CPreq / (r.DMI * 1000.0), 4)));
}

TEST(BeefMinerals, CalciumAndPhosphorusOfTheLastNinetyDays) {
  const BeefResult day191 = run(test::milkingCow("191"));
  const BeefResult day192 = run(test::milkingCow("192"));
  const BeefResult day283 = run(test::milkingCow("283"));
  const auto maintenanceAndMilk = [](const BeefResult& r, double m, double l, double a) {
    return m * r.SBW / a + r.milkYield * l / a;
  };
  EXPECT_NEAR(day191.CaReq, maintenanceAndMilk(day191, 0.0154, 1.23, 0.5), 1e-3);
  EXPECT_NEAR(day192.CaReq, maintenanceAndMilk(day192, 0.0154, 1.23, 0.5) + 31 * (13.7 / 90) / 0.5, 1e-3);
  EXPECT_NEAR(day192.PReq, maintenanceAndMilk(day192, 0.016, 0.95, 0.68) + 31 * (7.6 / 90) / 0.68, 1e-3);
  EXPECT_NEAR(day283.CaReq, maintenanceAndMilk(day283, 0.0154, 1.23, 0.5) + 31 * (13.7 / 90) / 0.5, 1e-3);
  EXPECT_EQ(daysToTerm(192), 90);
  EXPECT_EQ(daysToTerm(282), 0);
  EXPECT_EQ(daysToTerm(290), 0);
  // Phosphorus for growth: 3.9 g per 100 g of net protein gain.
  const BeefResult steer = run(test::growing());
  EXPECT_NEAR(steer.PReq, 0.016 * steer.SBW / 0.68 + steer.NPg * 0.039 / 0.68, 1e-3);
  EXPECT_NEAR(steer.CaReq, 0.0154 * steer.SBW / 0.5 + steer.NPg * 0.071 / 0.5, 1e-3);
  // A breeding bull grows too: his protein gain brings its calcium and phosphorus.
  const BeefResult bull = run(test::bull());
  EXPECT_GT(bull.NPg, 0);
  EXPECT_NEAR(bull.CaReq, 0.0154 * bull.SBW / 0.5 + bull.NPg * 0.071 / 0.5, 1e-3);
  EXPECT_NEAR(bull.PReq, 0.016 * bull.SBW / 0.68 + bull.NPg * 0.039 / 0.68, 1e-3);
}

// NRC 2000 by hand for a breeding heifer of 280 kg (adult 550 kg, SRW 478 kg) gaining 0.6 kg/day,
// not pregnant:
//   SBW = 0.96 x 280 = 268.8 kg; FSBW = 0.96 x 550 = 528 kg; EQSBW = 268.8 x 478 / 528 = 243.35 kg
//   EQEBW = 0.891 x 243.35 = 216.82 kg; SWG = 0.96 x 0.6 = 0.576 kg; EBG = 0.956 x 0.576 = 0.5507 kg
//   RE = 0.0635 x 216.82^0.75 x 0.5507^1.097 = 1.8646 Mcal
//   NPg = 0.576 x 268 - 29.4 x 1.8646 = 99.55 g
//   Ca = 0.0154 x 268.8 / 0.5 + 99.55 x 0.071 / 0.5 = 8.28 + 14.14 = 22.41 g
//   P = 0.016 x 268.8 / 0.68 + 99.55 x 0.039 / 0.68 = 6.32 + 5.71 = 12.03 g
// Maintenance alone (8.3 g and 6.3 g) would leave her short of what her growth retains.
TEST(BeefMinerals, AGrowingBreedingHeiferGetsTheMineralOfHerGain) {
  BeefPageValues p = test::heifer("0");
  p.liveWeightEdit = "280.0";
  p.desiredGainEdit = "0.6";
  const BeefResult r = run(p);
  EXPECT_NEAR(r.NPg, 99.55, 0.05);
  EXPECT_NEAR(r.CaReq, 22.41, 0.02);
  EXPECT_NEAR(r.PReq, 12.03, 0.02);
  // Her rows hand every need over as a lower limit rounded up at its decimals: never below it.
  vexa::test::expectLimitsNeverLooser(requirementRows(r).requirementTable, {
                                                                         {"ME_RU", r.requiredMEintake, 2},
                                                                         {"NE_M", r.requiredNEmIntake, 2},
                                                                         {"NE_G", r.requiredNEgIntake, 2},
                                                                         {"E_NDF", r.eNDFintake, 2},
                                                                         {"CP", r.CPreq, 0},
                                                                         {"RDP", r.RDPreq, 0},
                                                                         {"CALCIUM", r.CaReq, 1},
                                                                         {"PHOSPHORUS", r.PReq, 1},
                                                                         {"POTASSIUM", r.potassium, 0},
                                                                         {"SODIUM", r.sodium, 0},
                                                                         {"SULFUR", r.sulfur, 0},
                                                                         {"MAGNESIUM", r.magnesium, 0},
                                                                         {"VIT-A", r.vitaminA, 0},
                                                                     });
}

TEST(BeefMinerals, TableFiguresAreAlternativesAndVitaminsPerKgDm) {
  struct Case {
    int type;
    int days;
    float mg, k, na, s, a, d;
  };
  const Case cases[] = {
      {kDryCow, 200, 12, 60, 6, 15, 28000, 2750},       {kDryCow, 89, 10, 60, 6, 15, 22000, 2750},
      {kBreedingHeifer, 90, 12, 60, 6, 15, 28000, 2750}, {kMilkingCow, 100, 20, 70, 10, 15, 39000, 2750},
      {kBreedingBull, 0, 10, 60, 6, 15, 39000, 2750},    {kGrowingFinishing, 0, 10, 60, 6, 15, 22000, 2750},
  };
  for (const Case& c : cases) {
    BeefResult r;
    r.in.animalType = c.type;
    r.in.daysPregnant = c.days;
    r.DMI = 10;
    VMIN_REQUIRS(r);
    EXPECT_FLOAT_EQ(r.magnesium, c.mg) << c.type << "/" << c.days;
    EXPECT_FLOAT_EQ(r.potassium, c.k);
    EXPECT_FLOAT_EQ(r.sodium, c.na);
    EXPECT_FLOAT_EQ(r.sulfur, c.s);
    EXPECT_FLOAT_EQ(r.vitaminA, c.a);
    EXPECT_FLOAT_EQ(r.vitaminD, c.d);
  }
}

TEST(BeefRun, EveryQuantityHasAName) {
  const BeefResult r = run(test::milkingCow("200"));
  EXPECT_FLOAT_EQ(*fieldValue(r, "_NE"), r.totalNE);
  EXPECT_FLOAT_EQ(*fieldValue(r, "liveWeight"), 500);
  EXPECT_FALSE(fieldValue(r, "nothing"));
  for (const FieldValue& f : numberFields(r)) EXPECT_TRUE(std::isfinite(f.value)) << f.name;
  EXPECT_EQ(r.e, 2.718281828f);
}

}  // namespace
}  // namespace vexa::nrcbeef
