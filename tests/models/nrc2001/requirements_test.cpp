// Energy and protein requirements: pregnancy, lactation, maintenance, reserves and growth.
#include <gtest/gtest.h>

#include <cmath>

#include "models/nrc2001/equations.h"
#include "models/nrc2001/model.h"
#include "animals.h"

namespace vexa::nrc2001 {
namespace {

TEST(Nrc2001Pregnancy, HolsteinAtDay250) {
  // The calf birth weight derived from a mature weight of 682 feeds the day-250 values.
  const PregnancyValues v = pregnancyRequirements(250, calfBirthWeightFromMatureWeight(682));
  EXPECT_NEAR(v.CW, 55.06, 0.005);
  EXPECT_NEAR(v.ADGPREG, 632.4, 0.05);
  EXPECT_NEAR(v.MEPREG, 5.161, 0.0005);
  EXPECT_NEAR(v.NELPREG, 3.303, 0.0005);
  EXPECT_NEAR(v.MPPREG, 297.7, 0.05);
}

TEST(Nrc2001Pregnancy, StartAndCapDays) {
  // Day 189 gives all zeros; pregnancy values start at day 190.
  const PregnancyValues before = pregnancyRequirements(189, 45);
  EXPECT_EQ(before.DAYSPREG, 189);
  EXPECT_EQ(before.CW + before.ADGPREG + before.MEPREG + before.NELPREG + before.MPPREG, 0);

  const PregnancyValues first = pregnancyRequirements(190, 40);
  // At 190 days with a 40 kg calf, CW is 18 × 40 / 45 = 16; MPPREG is (131.1 − 69.2) × 40 / 45 /
  // 0.33 = 61.9 × 0.889 / 0.33 ≈ 166.7.
  EXPECT_FLOAT_EQ(first.CW, 18 * 40 / 45.0f);
  EXPECT_NEAR(first.MPPREG, ((0.69 * 190 - 69.2) * 40 / 45) / 0.33, 1e-3);

  const PregnancyValues capped = pregnancyRequirements(300, 45);
  // Days past 279 are capped, and every value follows the capped day.
  EXPECT_EQ(capped.DAYSPREG, 279);
  EXPECT_FLOAT_EQ(capped.CW, pregnancyRequirements(279, 45).CW);
}

TEST(Nrc2001Lactation, MilkEnergyProteinAndFatCorrectedMilk) {
  // 30 kg of milk at 3.5 % fat: FCM = 0.4 × 30 + 15 × 0.035 × 30 = 12 + 15.75 = 27.75; a lactose
  // of 0 uses the constant.
  const LactationValues v = lactationRequirements(30, 3.5, 3.0, 0);
  EXPECT_NEAR(v.MILKNE, 0.6936, 0.00005);
  EXPECT_NEAR(v.FCM, 27.75, 1e-4);
  EXPECT_NEAR(v.MPLACT, 1343.3, 0.05);
  // A given lactose replaces the constant.
  EXPECT_NEAR(lactationRequirements(30, 3.5, 3.0, 4.85).MILKNE, 0.69318, 0.00001);
  const LactationValues none = lactationRequirements(0, 3.5, 3.0, 4.85);
  // No milk gives no lactation needs, whatever the milk's composition.
  EXPECT_EQ(none.MILKNE + none.NELACT + none.MPLACT + none.FCM, 0);
}

TEST(Nrc2001Maintenance, BaseEnergyOfCowAndHeifer) {
  Nrc2001Input cow = test::lactatingCow();  // open, not grazing, 650 kg
  const Nrc2001Outcome c = runNrc2001(cow);
  ASSERT_TRUE(c.ok());
  EXPECT_NEAR(c.result.NEMBASE, 10.30, 0.005);

  Nrc2001Input heifer = test::grazingHeifer();
  // Grazing, pregnancy and temperature effects are removed; BCS 3 gives COMP 1 and a previous
  // temperature of 20 gives ACCLIM 0.
  heifer.GRAZING = false;
  heifer.DAYSPREG = 0;
  heifer.BW = 350;
  heifer.BCS = 3;
  heifer.PREVTEMP = 20;
  const Nrc2001Outcome h = runNrc2001(heifer);
  ASSERT_TRUE(h.ok());
  EXPECT_FLOAT_EQ(h.result.COMP, 1);
  EXPECT_FLOAT_EQ(h.result.ACCLIM, 0);
  EXPECT_NEAR(h.result.NEMBASE, 6.75, 0.005);
}

TEST(Nrc2001Maintenance, GrazingCowOnHillyGround) {
  Nrc2001Input cow = test::lactatingCow();
  cow.BW = 600;
  cow.GRAZING = true;
  cow.DISTANCE = 500;
  cow.TRIPS = 4;
  cow.TOPOGRAPHY = "Hilly";
  const Nrc2001Outcome o = runNrc2001(cow);
  ASSERT_TRUE(o.ok());
  EXPECT_NEAR(o.result.NEACT, 4.86, 1e-5);
}

TEST(Nrc2001Maintenance, InsulationAndHeatStress) {
  // 24 × 30.4 = 729.6 days gives the top value 9; at 183 days with 5, 5.1875 + 0.3125 × 5 = 6.75.
  EXPECT_DOUBLE_EQ(tissueInsulation(24 * 30.4, 5), 9);
  EXPECT_DOUBLE_EQ(tissueInsulation(152, 5), 6.5);
  EXPECT_DOUBLE_EQ(tissueInsulation(30, 5), 2.5);
  EXPECT_DOUBLE_EQ(tissueInsulation(183, 5), 5.1875 + 0.3125 * 5);
  EXPECT_DOUBLE_EQ(externalInsulation(40, 0, 1), 0);  // 7.36 - 11.84 is negative
  EXPECT_DOUBLE_EQ(heatStressFactor("Open Mouth", 29.9), 1);
  // The open-mouth factor steps from 1 to 1.18 at 30; "None" stays 1 even at 40.
  EXPECT_DOUBLE_EQ(heatStressFactor("Open Mouth", 30), 1.18);
  EXPECT_DOUBLE_EQ(heatStressFactor("Rapid/Shallow", 30), 1.07);
  EXPECT_DOUBLE_EQ(heatStressFactor("None", 40), 1);
}

TEST(Nrc2001Reserves, ConditionScoreEnds) {
  const double sbw = 600;
  // The second argument runs 1 to 9: the lowest score has no loss to give and the highest no gain
  // to take, while the middle gives both.
  const BodyReserves middle = bodyReserves(sbw, 5);  // BCS 3
  EXPECT_FLOAT_EQ(middle.CSEBWREL[4], 1);
  EXPECT_FLOAT_EQ(middle.EBW3, static_cast<float>(0.851 * sbw));
  EXPECT_GT(middle.NELCSLOSS, 0);
  EXPECT_GT(middle.NELCSGAIN, 0);
  EXPECT_EQ(bodyReserves(sbw, 1).NELCSLOSS, 0);  // BCS 1
  EXPECT_GT(bodyReserves(sbw, 1).NELCSGAIN, 0);
  EXPECT_EQ(bodyReserves(sbw, 9).NELCSGAIN, 0);  // BCS 5
  EXPECT_GT(bodyReserves(sbw, 9).NELCSLOSS, 0);
}

TEST(Nrc2001Growth, EfficiencyOfProteinForGain) {
  EXPECT_NEAR(mpGainEfficiency(478), 0.28908, 1e-12);
  // Just above 478 the efficiency equals its value at 478, so it stops falling there.
  EXPECT_NEAR(mpGainEfficiency(478.0001), 0.28908, 1e-12);
  EXPECT_NEAR(mpGainEfficiency(300), 0.492, 1e-12);
}

TEST(Nrc2001Growth, DryCowHasNoGrowth) {
  Nrc2001Input dry = test::dryCow();
  dry.ADG = 500;  // a cow's dialog has no gain: ignored
  // Even with a gain entered and the model asked to supply the gain, every growth value of the dry
  // cow stays 0.
  dry.ADGFROMMODEL = true;
  const Nrc2001Outcome o = runNrc2001(dry);
  ASSERT_TRUE(o.ok());
  const Nrc2001Result& r = o.result;
  for (float v : {r.SWG, r.REGAIN, r.NEGREQ, r.NPG, r.MPGROWTH, r.MEGROWTH}) EXPECT_EQ(v, 0);
}

}  // namespace
}  // namespace vexa::nrc2001
