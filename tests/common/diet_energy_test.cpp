// The diet concentration the whole intake must have: worked animals, the gain-free case and
// the needs no diet covers.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "common/diet_energy.h"

namespace vexa {
namespace {

// To 3 significant digits, as a nutritionist reads them.
void expectSignificant(double actual, double expected, const char* what) {
  const double scale = std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 2);
  EXPECT_EQ(std::round(actual / scale), std::round(expected / scale)) << what << ": " << actual;
}

TEST(DietEnergy, CubicsOfMetabolizableEnergy) {
  // Worked by hand: ME 2.0 gives NEma 2.74 - 0.552 + 0.084 - 1.12 and NEga 2.84 - 0.696 + 0.0976 - 1.65.
  EXPECT_NEAR(dietNEmaFromME(2.0), 1.152, 1e-12);
  EXPECT_NEAR(dietNEgaFromME(2.0), 0.5916, 1e-12);
  EXPECT_NEAR(dietNEmaFromME(4.0), 2.824, 1e-12);
  EXPECT_NEAR(dietNEgaFromME(4.0), 2.0268, 1e-12);
}

TEST(DietEnergy, WorkedAnimals) {
  struct Case {
    const char* animal;
    double NEm, NEg, DMI;                        // needs, Mcal/day; intake, kg DM/day
    double ME, NEma, NEga;                       // Mcal/kg DM
    double MEintake, NEmIntake, NEgIntake;       // Mcal/day
  };
  const Case cases[] = {
      // A 350 kg steer gaining 1.4 kg/day on 70 % TDN (NRC 2000 beef): the daily needs 6.04 and
      // 5.23 Mcal ask 14.2 and 9.08 Mcal of the whole intake.
      {"steer", 6.042897, 5.231266, 8.423142, 2.598, 1.692, 1.078, 21.9, 14.2, 9.08},
      // A 300 kg large-breed heifer gaining 800 g/day (NRC 1989), whose intake was built from ME
      // 2.402: the search gives that ME back.
      {"heifer", 6.199253, 2.765471, 7.064781, 2.402, 1.520, 0.926, 17.0, 10.7, 6.54},
      // A 600 kg bull at maintenance on ME 2.0: no gain, so no NEg to supply.
      {"bull", 10.42586, 0, 9.050226, 2.000, 1.152, 0.5916, 18.1, 10.4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animal);
    const std::optional<RequiredDietEnergy> diet = requiredDietEnergy(c.NEm, c.NEg, c.DMI);
    ASSERT_TRUE(diet);
    expectSignificant(diet->ME, c.ME, "ME");
    expectSignificant(diet->NEma, c.NEma, "NEma");
    expectSignificant(diet->NEga, c.NEga, "NEga");
    expectSignificant(diet->MEintake, c.MEintake, "ME intake");
    expectSignificant(diet->NEmIntake, c.NEmIntake, "NEm intake");
    if (c.NEgIntake == 0)
      EXPECT_EQ(diet->NEgIntake, 0);
    else
      expectSignificant(diet->NEgIntake, c.NEgIntake, "NEg intake");
    // The intake at that diet is the DMI.
    const double intake = c.NEm / diet->NEma + (c.NEg > 0 ? c.NEg / diet->NEga : 0.0);
    EXPECT_NEAR(intake, c.DMI, 1e-6);
  }
}

TEST(DietEnergy, NeedsNoDietUpToFourMcalCovers) {
  // At ME 4.0 a kg DM holds 2.824 Mcal NEma and 2.0268 NEga.
  const double DMI = 8.0;
  const std::optional<RequiredDietEnergy> edge = requiredDietEnergy(2.824 * 4.0, 2.0268 * 4.0, DMI);
  ASSERT_TRUE(edge);
  EXPECT_NEAR(edge->ME, 4.0, 1e-6);
  EXPECT_FALSE(requiredDietEnergy(2.824 * 4.0, 2.0268 * 4.0 + 0.01, DMI));
  EXPECT_FALSE(requiredDietEnergy(6.04, 20.0, 7.93));
  EXPECT_FALSE(requiredDietEnergy(6.04, 5.23, 0.0));
  EXPECT_FALSE(requiredDietEnergy(6.04, 5.23, -1.0));
  // Nothing needed: nothing to supply.
  const std::optional<RequiredDietEnergy> none = requiredDietEnergy(0, -0.5, 0.0);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->NEmIntake, 0);
  EXPECT_EQ(none->NEgIntake, 0);
  EXPECT_EQ(noRequiredDietNote(6.04, 20, 7.93),
            "No diet up to 4.00 Mcal ME/kg DM covers the NEm need of 6.04 and the NEg need of 20.00 Mcal/day "
            "within the dry matter intake of 7.93 kg/day, so no requirements were handed over. Lower the desired "
            "gain or check the animal's description.");
}

}  // namespace
}  // namespace vexa
