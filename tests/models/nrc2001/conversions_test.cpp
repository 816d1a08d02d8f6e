// Diet energy, supply transforms, target weights and the protein and energy totals.
#include <gtest/gtest.h>

#include "models/nrc2001/equations.h"
#include "models/nrc2001/model.h"
#include "models/nrc2001/stages.h"
#include "animals.h"

namespace vexa::nrc2001 {
namespace {

TEST(Nrc2001DietEnergy, RationEnergyFromTdn) {
  Nrc2001Result r;
  r.DIETTDNFRAC = 0.75f;
  EXPECT_NEAR(NEMA_CALC(r), 1.7895, 0.00005);
  EXPECT_NEAR(NEGA_CALC(r), 1.1643, 0.00005);
  EXPECT_NEAR(nemaFromMe(2.711535), 1.7895, 0.00005);  // DE 3.30675, ME 2.711535
  // No bound: a poor ration has a negative NEma.
  r.DIETTDNFRAC = 0.2f;
  EXPECT_LT(NEMA_CALC(r), 0);
}

TEST(Nrc2001DietEnergy, DayNemOfIntake) {
  EXPECT_NEAR(NEMA_TOTCALC(2.5, 20), 32.13125, 2e-5);
}

// The supply transforms for a cow eating `dmi` of a ration of `tdn` % TDN and `fat` % fat.
Nrc2001Result transforms(double tdn, double dmi, double fat = 3, const char* type = kDryCow) {
  Nrc2001Input in = test::adultBase(type);
  in.DIETTDN = static_cast<float>(tdn);
  in.DIETFAT = static_cast<float>(fat);
  Nrc2001Result r;
  DERIVEDINPUTS(in, r);
  r.DMI = static_cast<float>(dmi);
  miscellaneousTransforms(in, r);
  return r;
}

TEST(Nrc2001DietEnergy, TdnDiscountByTdnAndIntakeLevel) {
  // Below 60 % no discount at any intake.
  EXPECT_FLOAT_EQ(transforms(55, 25).TDNDISCOUNT, 1);
  // At 60 % the discount applies and may take the TDN below 60 %.
  const Nrc2001Result at60 = transforms(60, 25);
  ASSERT_GT(at60.INTAKELEVEL, 1);
  EXPECT_NEAR(at60.TDNDISCOUNT, (60 - 0.5 * (at60.INTAKELEVEL - 1)) / 60, 1e-6);
  // Above 60 % the discounted TDN never falls below 60 %.
  for (double tdn : {61.0, 65.0, 75.0, 85.0}) {
    const Nrc2001Result r = transforms(tdn, 40);
    EXPECT_LT(r.TDNDISCOUNT, 1) << tdn;
    EXPECT_GE(tdn * r.TDNDISCOUNT, 60 - 1e-4) << tdn;
  }
  // At or below maintenance intake nothing is discounted.
  const Nrc2001Result low = transforms(75, 4);
  ASSERT_LE(low.INTAKELEVEL, 1);
  EXPECT_FLOAT_EQ(low.TDNDISCOUNT, 1);
}

TEST(Nrc2001DietEnergy, MicrobialProteinIsCappedByRdp) {
  const Nrc2001Result r = transforms(70, 20);
  ASSERT_GT(r.TDNDISCINTAKE, 0);
  EXPECT_FLOAT_EQ(r.MCP, static_cast<float>(0.85 * r.RDPREQ));
  EXPECT_FLOAT_EQ(r.MPBACT, static_cast<float>(0.64 * r.MCP));
}

TEST(Nrc2001DietEnergy, FatTermsOnlyAboveThreePercent) {
  EXPECT_FLOAT_EQ(transforms(70, 20, 3).NELINTAKE, transforms(70, 20, 2).NELINTAKE);
  EXPECT_FLOAT_EQ(transforms(70, 20, 3).MEINTAKE, transforms(70, 20, 2).MEINTAKE);
  EXPECT_GT(transforms(70, 20, 4).NELINTAKE, transforms(70, 20, 3).NELINTAKE);
  EXPECT_GT(transforms(70, 20, 4).MEINTAKE, transforms(70, 20, 3).MEINTAKE);
  // A heifer's ME is the undiscounted 0.82 DE, whatever the fat.
  EXPECT_FLOAT_EQ(transforms(70, 8, 5, kReplacementHeifer).MEINTAKE,
                  static_cast<float>(8 * 0.82 * 0.7f * 4.409));
}

TEST(Nrc2001DietEnergy, RupNeverNegative) {
  Nrc2001Result r = transforms(70, 20);
  r.MPMAINT = 100;  // far below microbial and endogenous protein
  PROTEIN_REQUIRS(test::adultBase(kDryCow), r);
  EXPECT_LT(r.MPRUP, 0);
  EXPECT_EQ(r.RUPREQ, 0);
  EXPECT_EQ(r.CPREQ, r.RDPREQ);
}

TEST(Nrc2001TargetWeights, TargetGainByStage) {
  // First calving at 24 months, interval 13: breeding at 24 - 280/30.4 = 14.79 months, second
  // calving at 37, third at 50. Mature weight 650 kg.
  const auto target = [](bool heifer, double age, int daysPreg, double calvInt = 13) {
    return targetWeights({heifer, age, 300, heifer && daysPreg > 0 ? 20.0 : 0.0, daysPreg, 24, calvInt, 650});
  };
  const TargetWeights openYoung = target(true, 12, 0);
  EXPECT_NEAR(openYoung.AGEBREED, 14.7895, 5e-5);
  EXPECT_FLOAT_EQ(openYoung.TWBREED, 357.5f);
  EXPECT_NEAR(openYoung.TARGETADG, 0.67807, 5e-6);
  EXPECT_EQ(openYoung.TARGETADG, openYoung.ADGBREED);

  EXPECT_EQ(target(true, 16, 0).ADGBREED, 0);  // past breeding age: not computed
  EXPECT_EQ(target(true, 16, 0).TARGETADG, 0);
  const TargetWeights pregnant = target(true, 16, 100);
  EXPECT_NEAR(pregnant.ADGCALV1, (0.82 * 650 - (300 - 20)) / ((24 - 16) * 30.4), 1e-5);
  EXPECT_EQ(pregnant.TARGETADG, pregnant.ADGCALV1);

  struct Case {
    double age;
    float TargetWeights::*gain;  // null: no gain
  };
  const Case cows[] = {{14, nullptr},
                       {15, &TargetWeights::ADGCALV1},
                       {24, &TargetWeights::ADGCALV2},
                       {37, &TargetWeights::ADGCALV3},
                       {49.9, &TargetWeights::ADGCALV3},
                       {50, nullptr},
                       {60, nullptr}};
  for (const Case& c : cows) {
    const TargetWeights t = target(false, c.age, 0);
    EXPECT_FLOAT_EQ(t.TARGETADG, c.gain ? t.*c.gain : 0.0f) << "cow of " << c.age << " months";
    if (c.gain) {
      EXPECT_GT(t.TARGETADG, 0) << c.age;
    }
  }

  const TargetWeights noInterval = target(false, 30, 0, 0);
  EXPECT_EQ(noInterval.ADGCALV2, 0);
  EXPECT_EQ(noInterval.ADGCALV3, 0);
  // Heavier than the target: the gain stays signed, the target gain is 0.
  const TargetWeights heavy = targetWeights({true, 12, 400, 0, 0, 24, 13, 650});
  EXPECT_LT(heavy.ADGBREED, 0);
  EXPECT_EQ(heavy.TARGETADG, 0);
}

}  // namespace
}  // namespace vexa::nrc2001
