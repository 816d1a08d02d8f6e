// Infusion stage: no infusions, so the totals of diet plus infusions equal the diet's; the
// ruminal digestibility of NDF and starch.
#include <gtest/gtest.h>

#include "models/nasem/nasem_model.h"
#include "models/nasem/nasem_stages.h"
#include "nasem_fixture.h"

namespace vexa::nasem {
namespace {

using test::makeFeed;
using test::makeInput;

NasemResult run(const NasemInput& in) {
  NasemRun r = runNasem(in);
  EXPECT_TRUE(r.ok()) << (r.error ? r.error->variable + ": " + r.error->message : "");
  return std::move(r.result);
}

// 20 kg DM/d: a wet forage at 30 % of DM holding all the NDF (forage NDF 25 % of DM), and a
// concentrate holding the starch (25 % of DM).
NasemInput starchRation() {
  return makeInput({makeFeed("Silage", "Grain Crop Forage", 0,
                             {{"Fd_DM", 35}, {"Fd_NDF", 250.0 / 3}, {"Fd_ADF", 50}, {"Fd_CP", 8}}),
                    makeFeed("Grain", "Energy Source", 100,
                             {{"Fd_DM", 88}, {"Fd_St", 250.0 / 7}, {"Fd_CP", 20}})},
                   {30, 70}, 20);
}

TEST(NasemInfusion, WithoutInfusionsTheTotalsAreTheDiets) {
  const NasemResult r = run(starchRation());
  EXPECT_EQ(r.An_DMIn, r.Dt_DMIn);
  EXPECT_EQ(r.An_CPIn, r.Dt_CPIn);
  EXPECT_EQ(r.An_NDFIn, r.Dt_NDFIn);
  EXPECT_EQ(r.An_StIn, r.Dt_StIn);
  EXPECT_NEAR(r.An_NDF, r.Dt_NDF, 1e-12);
  EXPECT_DOUBLE_EQ(r.An_DMIn_BW, 20.0 / 600);
  EXPECT_DOUBLE_EQ(r.An_NIn_g, r.Dt_CPIn * 160);
  EXPECT_EQ(r.InfRum_DMIn, 0);
  EXPECT_EQ(r.InfSI_CPIn, 0);
  EXPECT_EQ(r.Tbl_Inf.num("Inf_Rum")[0], 1);
  EXPECT_EQ(r.Tbl_Inf.num("Inf_SI")[0], 0);
  EXPECT_EQ(r.Tbl_Inf.num("Inf_Art")[0], 0);
}

TEST(NasemInfusion, RuminalStarchDigestionOfAUsualRation) {
  const NasemResult r = run(starchRation());
  ASSERT_NEAR(r.Dt_ForWet, 30, 1e-9);
  ASSERT_NEAR(r.Dt_ForNDF, 25, 1e-9);
  EXPECT_NEAR(r.Rum_dcSt, 68.6425, 1e-9);
  EXPECT_NEAR(r.Rum_DigStIn, 3.432125, 1e-9);
}

TEST(NasemInfusion, StarchDigestibilityBounds) {
  EXPECT_NEAR(ruminalStarchDigestibility(20, 25, 25, 30), 68.6425, 1e-9);
  // Computed 104 becomes 100; computed -3 becomes 0.1.
  EXPECT_EQ(ruminalStarchDigestibility(0, (104 - 70.6) / 0.424, 0, 0), 100);
  EXPECT_EQ(ruminalStarchDigestibility((70.6 + 3) / 1.45, 0, 0, 0), 0.1);
  // D = 0: 70.6 + 0.424 forage NDF - 0.154 wet forage.
  EXPECT_NEAR(ruminalStarchDigestibility(0, 20, 0, 10), 70.6 + 8.48 - 1.54, 1e-12);
}

TEST(NasemInfusion, RuminalNdfDigestibilityPublishedForm) {
  // 20 kg DM/d, NDF 35 %, starch 25 %, CP 16 %, ADF/NDF 0.6, wet forage 30 %.
  EXPECT_NEAR(ruminalNdfDigestibility(35, 25, 16, 0.6, 30, 20), 42.574, 1e-9);
}

TEST(NasemInfusion, RuminalNdfDigestibilityFloor) {
  // NDF 10 %, all ADF, no protein: -31.9 + 7.21 - 38.7 + 30.2 < 0.1.
  const NasemResult r =
      run(makeInput({makeFeed("Poor", "", 100, {{"Fd_NDF", 10}, {"Fd_ADF", 10}})}, {1}, 20));
  EXPECT_EQ(r.Rum_dcNDF, 0.1);
  EXPECT_NEAR(r.Rum_DigNDFIn, 0.1 / 100 * 2, 1e-12);
}

TEST(NasemInfusion, ARumenWithoutNdfTakesAZeroAdfNdfRatio) {
  const NasemResult r = run(makeInput(
      {makeFeed("NoFibre", "", 100, {{"Fd_ADF", 5}, {"Fd_CP", 16}, {"Fd_St", 25}})}, {1}, 20));
  EXPECT_NEAR(r.Rum_dcNDF, ruminalNdfDigestibility(0, 25, 16, 0, 0, 20), 1e-12);
  EXPECT_EQ(r.Rum_DigNDFIn, 0);
}

TEST(NasemInfusion, NoIntakeGivesZeroContentsAndTheInterceptDigestibility) {
  const NasemResult r = run(makeInput(
      {makeFeed("Hay", "", 0, {{"Fd_NDF", 50}, {"Fd_ADF", 30}, {"Fd_CP", 12}})}, {1}, 0));
  EXPECT_EQ(r.An_St, 0);
  EXPECT_EQ(r.An_NDF, 0);
  EXPECT_EQ(r.An_CP, 0);
  EXPECT_NEAR(r.Rum_dcSt, 70.6, 1e-12);
  // A / N stands at 1: -31.9 - 38.7 is below the floor.
  EXPECT_EQ(r.Rum_dcNDF, 0.1);
}

}  // namespace
}  // namespace vexa::nasem
