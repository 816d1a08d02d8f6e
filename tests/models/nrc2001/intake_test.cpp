// Animal, body weights and dry-matter intake.
#include <gtest/gtest.h>

#include <cmath>

#include "models/nrc2001/equations.h"
#include "models/nrc2001/model.h"
#include "animals.h"

namespace vexa::nrc2001 {
namespace {

// The expected values are worked results rounded to two decimals, so the 0.005 tolerance allows
// only rounding. The heifer takes gestation day 0 and the temperature factor of 20 degrees without
// night cooling.
TEST(Nrc2001Intake, WorkedIntakesOfEachType) {
  // Lactating cow 650 kg, FCM 35 kg/day, week 14; dry cow 650 kg at day 260; heifer of 14 months,
  // 350 kg, open, 20 degrees C, clean coat, NEma 1.4 Mcal/kg.
  EXPECT_NEAR(lactatingCowIntake(650, 35, 14), 24.34, 0.005);
  EXPECT_NEAR(dryCowIntake(650, 260), 12.61, 0.005);
  EXPECT_NEAR(heiferIntake(350, 1.4, 14, 0, intakeTemperatureFactor(20, false), 1), 9.40, 0.005);
}

TEST(Nrc2001Intake, TemperatureFactorBands) {
  struct Case {
    double temp;
    bool nightCool;
    double factor;
  };
  // The cases sit on both sides of each band edge: -15.1 and -15, 4.9 and 5, 24.9 and 25, 35 and
  // 35.1. Night cooling changes the factor only above 35 here: 35.1 gives 0.9 with it and 0.65
  // without.
  const Case cases[] = {{-15.1, false, 1.16}, {-15, false, 1.07}, {-5, false, 1.05}, {4.9, false, 1.05},
                        {5, false, 1.03},     {15, false, 1.0},   {24.9, true, 1.0},  {25, false, 0.9},
                        {35, false, 0.9},     {35, true, 0.9},    {35.1, false, 0.65}, {35.1, true, 0.9}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(intakeTemperatureFactor(c.temp, c.nightCool), c.factor)
        << c.temp << " night cooling " << c.nightCool;
}

TEST(Nrc2001Intake, HeiferConstantByAge) {
  // The two ages lie on either side of the switch between the two constants.
  EXPECT_DOUBLE_EQ(heiferIntakeConstant(12), 0.1128);
  EXPECT_DOUBLE_EQ(heiferIntakeConstant(12.5), 0.0869);
}

TEST(Nrc2001Intake, LowEnergyDividesByFloorButKeepsDensityInNumerator) {
  const double bw = 350, ne = 0.9;
  // With NEma 0.9 the divisor is 0.95 rather than NEma itself, while 0.9 still feeds the
  // polynomial in the numerator.
  const double expected = std::pow(bw, 0.75) * (0.2435 * ne - 0.0466 * ne * ne - 0.0869) / 0.95;
  EXPECT_NEAR(heiferIntake(bw, ne, 14, 0, 1, 1), expected, 1e-9);
  // A poor diet gives a negative intake; the model sets no bound.
  EXPECT_LT(heiferIntake(bw, 0.5, 12, 0, 1, 1), 0);
}

TEST(Nrc2001Intake, HeiferGestationBands) {
  const double bw = 450, ne = 1.3;
  const double early = heiferIntake(bw, ne, 20, 0, 1, 1);
  // Day 210 leaves intake unchanged and day 258 scales it by 0.88. From day 259 a body-weight
  // formula replaces it: 0.35 * (259 - 280) = -7.35 and exp(-7.35) ≈ 0.00064, so about 1.7096 % of
  // 450, or 7.69 kg.
  EXPECT_DOUBLE_EQ(heiferIntake(bw, ne, 20, 210, 1, 1), early);
  EXPECT_NEAR(heiferIntake(bw, ne, 20, 258, 1, 1), early * 0.88, 1e-9);
  const double late = (1.71 - 0.69 * std::exp(0.35 * (259 - 280))) / 100 * bw;
  EXPECT_NEAR(heiferIntake(bw, ne, 20, 259, 1, 1), late, 1e-9);
}

TEST(Nrc2001Intake, RunCapsGestationAndUsesWholeWeeksOfLactation) {
  Nrc2001Input dry = test::dryCow();
  dry.DAYSPREG = 290;
  const Nrc2001Outcome d = runNrc2001(dry);
  ASSERT_TRUE(d.ok());
  // Gestation entered as 290 is reported as 279, and dry intake is computed at 279.
  EXPECT_EQ(d.result.DAYSPREG, 279);
  EXPECT_FLOAT_EQ(d.result.DMIDRY, static_cast<float>(dryCowIntake(dry.BW, 279)));

  struct Case {
    int dim;
    int weeks;
  };
  // Days in milk become whole weeks by truncation: 6 gives 0, 13 gives 1, and 100 gives 14.
  // FLOAT_EQ is used because the result fields are float.
  for (const Case c : {Case{6, 0}, Case{13, 1}, Case{100, 14}}) {
    Nrc2001Input cow = test::lactatingCow();
    cow.DIM = c.dim;
    const Nrc2001Outcome o = runNrc2001(cow);
    ASSERT_TRUE(o.ok());
    EXPECT_FLOAT_EQ(o.result.DMILACT, static_cast<float>(lactatingCowIntake(cow.BW, o.result.FCM, c.weeks)))
        << "DIM " << c.dim;
  }
}

TEST(Nrc2001Intake, NoMilkLeavesTheConstantInTheCowEquation) {
  Nrc2001Input cow = test::lactatingCow();
  cow.MILK = 0;
  const Nrc2001Outcome o = runNrc2001(cow);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.FCM, 0);
  // With FCM at 0 only the body-weight term and the constant remain. These are scaled by the
  // week-14 lag, 1 - exp(-3.39) ≈ 0.966.
  const double lag = 1 - std::exp(-0.192 * (14 + 3.67));
  EXPECT_NEAR(o.result.DMILACT, (0.0968 * std::pow(650.0, 0.75) - 0.293) * lag, 1e-4);
}

TEST(Nrc2001Intake, BreedBoxesGiveMatureAndBirthWeight) {
  Nrc2001Input cow = test::lactatingCow();
  cow.BREED = "Jersey";
  cow.MW = 700;   // ignored while the breed box is ticked
  cow.CBW = 50;   // ignored while the birth-weight box is ticked
  const Nrc2001Outcome o = runNrc2001(cow);
  ASSERT_TRUE(o.ok());
  // Jersey yields 454 and 28.4885 whatever MW and CBW hold, and the breed lookup is
  // case-sensitive.
  EXPECT_FLOAT_EQ(o.result.MW, 454);
  EXPECT_FLOAT_EQ(o.result.CBW, 28.4885f);
  EXPECT_EQ(matureWeightOfBreed("jersey"), 0);  // exact text only
}

}  // namespace
}  // namespace vexa::nrc2001
