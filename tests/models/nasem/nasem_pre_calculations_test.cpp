// The pre-calculation steps: feed fibre and energy, calf intakes, dry-matter intake, feed
// intakes and composition, rumen-undegraded protein, base DE, diet totals, minerals.
#include <gtest/gtest.h>

#include <cmath>

#include "models/nasem/nasem_model.h"
#include "models/nasem/nasem_stages.h"
#include "nasem_fixture.h"

namespace vexa::nasem {
namespace {

using test::makeFeed;
using test::makeInput;

// Runs the whole model on the input. A failed run is recorded as a non-fatal failure that names
// the error variable and its message. The result is still returned, so the test's later
// expectations run and report too.
NasemResult run(const NasemInput& in) {
  NasemRun r = runNasem(in);
  EXPECT_TRUE(r.ok()) << (r.error ? r.error->variable + ": " + r.error->message : "");
  return std::move(r.result);
}

// Reads one per-feed column of the feed table; i is the feed's position in the input list and
// defaults to the first feed.
double feedValue(const NasemResult& r, const char* column, std::size_t i = 0) {
  return r.Tbl_Feed.num(column)[i];
}
// Reads a per-feed column of the diet table, such as a feed's intake, rather than a diet total.
double dietValue(const NasemResult& r, const char* column, std::size_t i = 0) {
  return r.Tbl_Diet.num(column)[i];
}

// ---- Feed fibre digestibility and gross energy --------------------------------------------

TEST(NasemFibre, LigninDigestibilityPublishedForm) {
  // e^-6, written with a rounded e. For NDF 40 and lignin 5 the estimate is 49.2301. With no NDF
  // and no lignin it is 0. With no NDF but lignin 2 it must still be finite rather than NaN or
  // infinite.
  const double eps = std::pow(2.71828, -6);
  EXPECT_NEAR(ttdcFdNdfLignin(40, 5, eps), 49.2301, 5e-5);
  EXPECT_EQ(ttdcFdNdfLignin(0, 0, eps), 0);
  EXPECT_TRUE(std::isfinite(ttdcFdNdfLignin(0, 2, eps)));
}

TEST(NasemFibre, DefaultInVitroDigestibilityByConcentrateShare) {
  struct Case {
    double conc, dndf48, tt48;
  };
  // The default 48-hour value depends on the concentrate share. Shares 0 and 99 give 41.463,
  // exactly 100 gives 51.65, and 120 gives 12.0. A measured DNDF48 of 60 at share 0 gives 48.6
  // instead.
  const Case cases[] = {{0, 0, 41.463}, {99, 0, 41.463}, {100, 0, 51.65},
                        {120, 0, 12.0},  {0, 60, 48.6}};
  for (const Case& c : cases) {
    // One feed with share 1 at the fixture's default intake. Only NDF, lignin and DNDF48 are set.
    const NasemResult r =
        run(makeInput({makeFeed("F", "", c.conc, {{"Fd_NDF", 40}, {"Fd_Lg", 5},
                                                  {"Fd_DNDF48", c.dndf48}})},
                      {1}));
    EXPECT_NEAR(feedValue(r, "TT_dcFdNDF_48h"), c.tt48, 1e-9) << c.conc << " " << c.dndf48;
    // The option is 0: the base digestibility is the lignin estimate.
    EXPECT_DOUBLE_EQ(feedValue(r, "TT_dcFdNDF_Base"), feedValue(r, "TT_dcFdNDF_Lg"));
  }
}

TEST(NasemFibre, InVitroOptionChoosesTheBaseDigestibility) {
  // Two concentrate feeds whose shares are 100 and 99, on either side of the default's split.
  NasemResult r = run(makeInput({makeFeed("Conc", "", 100, {{"Fd_NDF", 40}, {"Fd_Lg", 5}}),
                                 makeFeed("Mostly conc", "", 99, {{"Fd_NDF", 40}, {"Fd_Lg", 5}})},
                                {1, 1}));
  const double lg = feedValue(r, "TT_dcFdNDF_Lg");
  // Stage functions work in place on an existing result. Changing the option and rerunning only
  // the fibre step shows its effect without a new model run.
  r.Opt_DNDFIV = 1;
  feedFibreAndGrossEnergy(r);
  EXPECT_DOUBLE_EQ(feedValue(r, "TT_dcFdNDF_Base", 0), lg);
  // Option 1 keeps the lignin estimate for the share-100 feed, but the share-99 feed takes its
  // 48-hour default. Option 2 switches the share-100 feed to its 51.65 default.
  EXPECT_DOUBLE_EQ(feedValue(r, "TT_dcFdNDF_Base", 1), 41.463);
  r.Opt_DNDFIV = 2;
  feedFibreAndGrossEnergy(r);
  EXPECT_DOUBLE_EQ(feedValue(r, "TT_dcFdNDF_Base", 0), 51.65);
}

TEST(NasemFibre, GrossEnergyOfCalfLiquidFeedOnlyForCalves) {
  // The category is padded with spaces, so the calf check must match it after trimming.
  const NasemFeedRow milk = makeFeed("Milk", "  Calf Liquid Feed ", 100,
                                     {{"Fd_CP", 25}, {"Fd_FA", 30}, {"Fd_Ash", 6}, {"Fd_St", 10},
                                      {"Fd_NDF", 5}, {"Fd_DM", 12.5}});
  // Liquid feed: CP 25 % × 5.65 plus FA 30 % × 9.4 plus the remaining 39 % (100 − 25 − 30 − 6 ash)
  // × 4.0.
  const double liquid = 0.25 * 5.65 + 0.30 * 9.4 + 0.39 * 4.0;
  // General form: starch 10 % × 4.23 and NDF 5 % × 4.2 come out of the remainder, which leaves 24
  // % × 4.0.
  const double general = 0.25 * 5.65 + 0.30 * 9.4 + 0.10 * 4.23 + 0.05 * 4.2 + 0.24 * 4.0;
  NasemInput in = makeInput({milk}, {1}, 1);
  in.animal.An_Type = "Calf";
  EXPECT_NEAR(feedValue(run(in), "Fd_GE"), liquid, 1e-12);
  // The same liquid feed in a heifer ration falls back to the general equation.
  in.animal.An_Type = "Heifer";
  EXPECT_NEAR(feedValue(run(in), "Fd_GE"), general, 1e-12);
}

// ---- Calf liquid feed and starter intake ---------------------------------------------------

TEST(NasemCalf, OneLiquidFeedCoversTheWholeIntake) {
  NasemInput in = makeInput(
      {makeFeed("Milk", "Calf Liquid Feed", 100, {{"Fd_CP", 25}, {"Fd_FA", 30}, {"Fd_Ash", 6}})},
      {1}, 0.8);
  in.animal.An_Type = "Calf";
  in.animal.An_BW = 50;
  const NasemResult r = run(in);
  EXPECT_DOUBLE_EQ(r.Dt_ClfLiqDMIn, 0.8);
  EXPECT_EQ(r.Dt_ClfForDMIn, 0);
  EXPECT_EQ(r.Dt_ClfStrtDMIn, 0);
  // Liquid ME is intake × GE × 0.95 × 0.96; with 0.8 kg this scales the feed's own GE.
  EXPECT_NEAR(r.Dt_ClfLiqMEIn, 0.8 * feedValue(r, "Fd_GE") * 0.95 * 0.96, 1e-12);
  EXPECT_DOUBLE_EQ(dietValue(r, "Dt_DMIn_ClfLiq"), 0.8);
}

TEST(NasemCalf, StarterEquationByTemperature) {
  // No liquid feed: the ordinary equation is (-652.5 + 14.734 BW + 73.3 W + 13.496 W^2) / 1000
  // up to An_TempUpCrit + 10 = 35 degrees C, the hot-weather one above it.
  const double w = 5.0 / 7;
  // 80 kg calf; w is the second term in both starter equations.
  const double bw = 80;
  const double ordinary = (-652.5 + 14.734 * bw + 73.3 * w + 13.496 * w * w) / 1000;
  const double hot = (600.1 / (1 + 14863.7 * std::exp(-1.553 * w)) + 9.951 * bw) / 1000;
  const double forage = 2 * 0.3;  // Fd_Conc 70: 30 % of the intake is forage
  // 35 °C sits exactly on the threshold and still uses the ordinary equation; only 35.5 °C
  // switches to the hot-weather one.
  const std::pair<double, double> cases[] = {{35, ordinary}, {20, ordinary}, {35.5, hot}};
  for (const auto& [temp, starter] : cases) {
    NasemInput in = makeInput({makeFeed("Starter", "Energy Source", 70, {{"Fd_CP", 20}})}, {1}, 2);
    in.animal.An_Type = "Calf";
    in.animal.An_BW = bw;
    in.animal.Env_Temp = temp;
    const NasemResult r = run(in);
    EXPECT_NEAR(r.Dt_DMIn_Calf, starter + forage, 1e-12) << temp;
    // The entered intake closes the balance through the starter.
    EXPECT_NEAR(r.Dt_ClfStrtDMIn, 2 - forage, 1e-12) << temp;
  }
}

TEST(NasemCalf, NonCalvesHaveNoLiquidFeed) {
  const NasemFeedRow milk = makeFeed("Milk", "Calf Liquid Feed", 100, {{"Fd_CP", 25}});
  const NasemFeedRow hay = makeFeed("Hay", "Grass/Legume Forage", 0, {{"Fd_CP", 10}});
  // 4 kg in total: 1 kg of milk and 3 kg of hay.
  NasemInput in = makeInput({milk, hay}, {1, 3}, 4);
  in.animal.An_Type = "Heifer";
  const NasemResult r = run(in);
  EXPECT_EQ(r.Dt_ClfLiqDMIn, 0);
  EXPECT_EQ(r.Dt_ClfLiqMEIn, 0);
  EXPECT_DOUBLE_EQ(r.Dt_ClfForDMIn, 3);  // Fd_Conc 0 contributes its whole intake
  // For a heifer, the share-100 milk counts as starter, so its 1 kg lands in the starter intake
  // rather than the liquid one.
  EXPECT_DOUBLE_EQ(r.Dt_ClfStrtDMIn, 1);
}

// ---- Dry-matter intake ---------------------------------------------------------------------

NasemInput cowPregnant(double gestDay, double ndf = 35) {
  // One 50 % concentrate TMR at the default intake of 20 kg DM/d. ADF 21 and DNDF48 50 are fixed;
  // only NDF varies.
  NasemInput in = makeInput(
      {makeFeed("TMR", "", 50, {{"Fd_NDF", ndf}, {"Fd_ADF", 21}, {"Fd_DNDF48", 50}})}, {1});
  in.animal.An_GestDay = gestDay;
  return in;
}

TEST(NasemIntake, LateGestationLimits) {
  struct Case {
    double gestDay, lim, durat;
    bool limited;
  };
  // Gestation day 283 is calving, so 283 − 35 is five weeks before. Lim and Durat stay at −3 and
  // −6 until the last three weeks; two weeks out they become −2 and −4.
  const Case cases[] = {
      {0, -3, -6, false},         // not pregnant: An_PrePartWk -40.43
      {283 - 35, -3, -6, true},   // five weeks before calving: -5 > -6
      {283 - 14, -2, -4, true},   // two weeks before
      {283 - 49, -3, -6, false},  // seven weeks before
  };
  for (const Case& c : cases) {
    const NasemResult r = run(cowPregnant(c.gestDay));
    EXPECT_DOUBLE_EQ(r.An_PrePartWkLim, c.lim) << c.gestDay;
    EXPECT_DOUBLE_EQ(r.An_PrePartWkDurat, c.durat) << c.gestDay;
    // When the late-gestation limit applies, the heifer intakes are capped by the late-gestation
    // estimates and the dry-cow intake by the pen estimate; otherwise they pass through unchanged.
    const double heifI = std::min(r.Dt_DMIn_Heif3, r.Dt_DMIn_Heif_LateGest_i);
    const double heifP = std::min(r.Dt_DMIn_Heif3, r.Dt_DMIn_Heif_LateGest_p);
    EXPECT_DOUBLE_EQ(r.Dt_DMIn_Heif3i, c.limited ? heifI : r.Dt_DMIn_Heif3) << c.gestDay;
    EXPECT_DOUBLE_EQ(r.Dt_DMIn_Heif3p, c.limited ? heifP : r.Dt_DMIn_Heif3) << c.gestDay;
    EXPECT_DOUBLE_EQ(r.Dt_DMIn_Dry1, c.limited ? std::min(r.Dt_DMIn_DryInd, r.Dt_DMIn_DryPen)
                                               : r.Dt_DMIn_DryInd)
        << c.gestDay;
  }
}

TEST(NasemIntake, AtCalvingThePeriodMeanIsZeroNotADivisionByZero) {
  const NasemResult r = run(cowPregnant(283));
  // At calving the period length is 0, and the period mean returns 0 instead of dividing by it.
  EXPECT_EQ(r.An_PrePartWkDurat, 0);
  EXPECT_EQ(r.Dt_DMIn_BW_LateGest_p, 0);
  EXPECT_EQ(r.Dt_DMIn_DryPen, 0);
  EXPECT_EQ(lateGestationPeriodIntake(1.47, -0.2, -0.035, 0), 0);
  // The value is the mean of a + b·t + c·t² over a period of length d: a + b·d/2 + c·d²/3. For d =
  // −6: 1.47 + 0.6 − 0.42 = 1.65.
  EXPECT_NEAR(lateGestationPeriodIntake(1.47, -0.2, -0.035, -6),
              1.47 - 0.1 * -6 - 0.035 / 3 * 36, 1e-12);
}

TEST(NasemIntake, DryCowAdjustmentStartsThreeWeeksBeforeCalving) {
  const NasemResult at21 = run(cowPregnant(283 - 21));
  // Exactly 21 days before calving, a 600 kg cow gets −0.756·e^−3.234 per 100 kg, about −0.0298,
  // which is −0.1787 kg/d.
  EXPECT_NEAR(at21.Dt_DMIn_DryAdj, 600 * (-0.756 * std::exp(-3.234)) / 100, 1e-12);
  EXPECT_NEAR(at21.Dt_DMIn_DryAdj, -0.0297861 * 600 / 100, 1e-7);
  // One day earlier, 22 days out, there is no adjustment.
  EXPECT_EQ(run(cowPregnant(283 - 22)).Dt_DMIn_DryAdj, 0);
  EXPECT_DOUBLE_EQ(at21.Dt_DMIn_Dry2, 600 * 1.979 / 100 + at21.Dt_DMIn_DryAdj);
}

TEST(NasemIntake, DietNdfIsLimitedForTheLateGestationEquation) {
  // Diet NDF is clamped to 30–55 %: 25 rises to 30, 60 falls to 55, and 42 is kept.
  const std::pair<double, double> cases[] = {{25, 30}, {60, 55}, {42, 42}};
  for (const auto& [ndf, lim] : cases) {
    EXPECT_DOUBLE_EQ(run(cowPregnant(0, ndf)).Dt_NDFLim, lim) << ndf;
  }
}

TEST(NasemIntake, MilkWithoutCompositionHasTheFallbackEnergy) {
  NasemInput in = cowPregnant(0);
  // The chained assignment zeroes fat, true protein and lactose together.
  in.animal.Trg_MilkFatp = in.animal.Trg_MilkTPp = in.animal.Trg_MilkLacp = 0;
  // The main stage recomputes Trg_NEmilk_Milk with the default lactose; the milk energy output
  // of the intake step keeps the fallback.
  EXPECT_DOUBLE_EQ(run(in).Mlk_NEout_DMIn, 0.36 * in.animal.Trg_MilkProd);
  // The default composition of 3.8 % fat, 3.1 % protein and 4.8 % lactose gives about 0.724
  // Mcal/kg.
  EXPECT_NEAR(run(cowPregnant(0)).Trg_NEmilk_Milk, 0.0929 * 3.8 + 0.0585 * 3.1 + 0.0395 * 4.8,
              1e-12);
}

TEST(NasemIntake, TheEnteredIntakeIsTheModelIntake) {
  const NasemResult r = run(cowPregnant(0));
  EXPECT_EQ(r.Dt_DMIn, 20);
  EXPECT_DOUBLE_EQ(r.Dt_ADF_NDF, 21.0 / 35);
  // NDF 35 % × forage share 50 % = 17.5; ADF/NDF is 21/35 = 0.6.
  EXPECT_DOUBLE_EQ(r.Dt_ForNDF, 17.5);
  EXPECT_DOUBLE_EQ(r.Dt_ForDNDF48_ForNDF, 50);
}

TEST(NasemIntake, HeiferEquation2AsTheModelWritesIt) {
  // The r-squared term stands outside the bracket of the NDF adjustment.
  const double r = 0.5;
  // The third argument enters only the subtracted NDF term; with 40 that term is −0.082 × −18.75.
  EXPECT_NEAR(heiferIntakeEquation2(600, r, 40),
              0.0226 * 600 * (1 - std::exp(-1.47 * r)) - 0.082 * (40 - 23.1 - 28 - 7.65),
              1e-12);
}

// ---- Feed intakes and derived composition --------------------------------------------------

TEST(NasemFeedIntake, WetForageAndAsFedIntake) {
  struct Case {
    double conc, dm, forWet;
  };
  // In these cases a feed is wet forage only when more than half of it is forage and its DM is
  // below 71 %. Then Fd_ForWet equals the forage share; otherwise it is 0.
  const Case cases[] = {{40, 35, 60}, {40, 71, 0}, {50, 30, 0}, {0, 70.9, 100}};
  for (const Case& c : cases) {
    const NasemResult r = run(makeInput({makeFeed("F", "", c.conc, {{"Fd_DM", c.dm}})}, {1}));
    EXPECT_EQ(feedValue(r, "Fd_For"), 100 - c.conc);
    EXPECT_EQ(feedValue(r, "Fd_ForWet"), c.forWet) << c.conc << " " << c.dm;
    // As-fed intake is DM intake over the DM fraction: at DM 35, 20 / 0.35 ≈ 57.14 kg/d.
    EXPECT_NEAR(dietValue(r, "Fd_AFIn"), 20 / (c.dm / 100), 1e-9);
  }
  const NasemResult noDM = run(makeInput({makeFeed("F", "", 0, {})}, {1}));
  // A feed without DM gives 0 as-fed intake and 0 diet DM, not a division by zero.
  EXPECT_EQ(dietValue(noDM, "Fd_AFIn"), 0);
  EXPECT_EQ(noDM.Dt_DM, 0);
}

TEST(NasemFeedIntake, HydratedFattyAcids) {
  const NasemResult r = run(makeInput({makeFeed("Soap", "Fatty Acid Supplement", 100,
                                                {{"Fd_FA", 85}, {"Fd_DM", 95}}),
                                       makeFeed("Oil", "Fat Supplement", 100,
                                                {{"Fd_FA", 85}, {"Fd_DM", 99}})},
                                      {1, 1}));
  EXPECT_EQ(feedValue(r, "Fd_FAhydr", 0), 85);
  // A fat supplement's FA is divided by 1.06 (85 / 1.06 ≈ 80.19), while a fatty-acid supplement
  // keeps 85.
  EXPECT_NEAR(feedValue(r, "Fd_FAhydr", 1), 80.19, 0.005);
}

TEST(NasemFeedIntake, ResidualOrganicMatterIsNotBounded) {
  const NasemResult r = run(makeInput(
      {makeFeed("Odd", "", 100, {{"Fd_Ash", 30}, {"Fd_NDF", 50}, {"Fd_St", 40}, {"Fd_CP", 10}})},
      {1}));
  // The per-feed rOM may go negative: 100 − 30 − 50 − 40 − 10 = −30.
  EXPECT_DOUBLE_EQ(feedValue(r, "Fd_rOM"), 100 - 30 - 50 - 40 - 10);
  EXPECT_EQ(r.Dt_rOMIn, 0);  // the diet total is bounded at 0
}

TEST(NasemFeedIntake, ProteinIntakesOfACalfLiquidFeedInAHeiferRation) {
  NasemInput in = makeInput({makeFeed("Milk", "Calf Liquid Feed", 100,
                                      {{"Fd_CP", 25}, {"Fd_NPN_CP", 8}, {"Fd_CPARU_A", 40}})},
                            {1}, 2);
  in.animal.An_Type = "Heifer";
  const NasemResult r = run(in);
  // 2 kg × 25 % CP = 0.5 kg. Even for a heifer, the liquid-feed CP column is still filled.
  EXPECT_DOUBLE_EQ(dietValue(r, "Fd_CPIn"), 0.5);
  EXPECT_DOUBLE_EQ(dietValue(r, "Fd_CPIn_ClfLiq"), 0.5);
  EXPECT_DOUBLE_EQ(dietValue(r, "Fd_NPNCPIn"), 0.04);
  // 8 % of the CP is NPN-CP (0.04 kg); times 0.16 gives its nitrogen. True protein is the 0.46 kg
  // left.
  EXPECT_DOUBLE_EQ(dietValue(r, "Fd_NPNIn"), 0.04 * 0.16);
  EXPECT_DOUBLE_EQ(dietValue(r, "Fd_TPIn"), 0.46);
  EXPECT_DOUBLE_EQ(dietValue(r, "Fd_CPAIn"), 0.2);
}

// ---- Rumen-undegraded protein --------------------------------------------------------------

TEST(NasemRup, EscapeOfFeedProtein) {
  const NasemFeedRow npnOnly =
      makeFeed("Urea", "Additive", 100, {{"Fd_CP", 280}, {"Fd_NPN_CP", 100}, {"Fd_CPARU_A", 100}});
  const NasemFeedRow kd0 = makeFeed("Kd0", "", 40, {{"Fd_CP", 20}, {"Fd_CPBRU_B", 100}});
  const NasemFeedRow half =
      makeFeed("Half", "", 100, {{"Fd_CP", 20}, {"Fd_CPBRU_B", 100}, {"Fd_KdRUP", 5.28}});
  const NasemFeedRow noCP = makeFeed("None", "", 100, {{"Fd_KdRUP", 5}});
  // Four feeds of 1 kg each out of 4 kg.
  const NasemResult r = run(makeInput({npnOnly, kd0, half, noCP}, {1, 1, 1, 1}, 4));
  const double intercept = -0.086 / 3.39;
  EXPECT_NEAR(intercept, -0.025369, 5e-7);
  // An all-NPN feed escapes only through the negative intercept. 2.8 kg of CP gives a negative RUP
  // intake, and the feed's RUP content is negative too.
  EXPECT_NEAR(dietValue(r, "Fd_RUPIn", 0), intercept * 2.8, 1e-12);
  EXPECT_LT(feedValue(r, "Fd_RUP", 0), 0);
  // Without a KdRUP, the whole B fraction (1 kg × 20 %) escapes. A Kd of 5.28 lets half of it
  // escape, 0.1 kg.
  EXPECT_NEAR(dietValue(r, "Fd_RUPBIn", 1), 0.2, 1e-12);
  EXPECT_NEAR(dietValue(r, "Fd_RUPBIn", 2), 0.1, 1e-12);
  // A feed without CP has no RUP or RDP, despite its KdRUP.
  EXPECT_EQ(dietValue(r, "Fd_RUPIn", 3), 0);
  EXPECT_EQ(feedValue(r, "Fd_RUP", 3), 0);
  EXPECT_EQ(feedValue(r, "Fd_RDP", 3), 0);
  // RDP is the CP left after RUP.
  EXPECT_NEAR(feedValue(r, "Fd_RDP", 2), 20 - feedValue(r, "Fd_RUP", 2), 1e-12);
}

// ---- Base digestible energy ----------------------------------------------------------------

TEST(NasemBaseDe, ByCategory) {
  struct Case {
    const char* category;
    BaseDeInputs f;
    double de;
  };
  // Members left out of the designated initializers are zero. Energy Source returns its Fd_DE_base
  // unchanged. Vitamin/Mineral gives 0 without NPN. Padding in the category name is ignored.
  const Case cases[] = {
      {"Vitamin/Mineral", {.Fd_DE_base = 1, .Fd_CP = 280, .Fd_NPN = 0}, 0},
      {"Vitamin/Mineral", {.Fd_DE_base = 1, .Fd_CP = 280, .Fd_NPN = 44.8}, 24.602},
      {"Sugar/Sugar Alcohol", {.Fd_DE_base = 1, .Fd_Ash = 2}, 3.4452},
      {"Fatty Acid Supplement", {.Fd_DE_base = 1, .Fd_FA = 99, .Fd_dcFA = 80}, 7.1268},
      {"Energy Source", {.Fd_DE_base = 3.3, .Fd_FA = 4}, 3.3},
      {" Sugar/Sugar Alcohol ", {.Fd_DE_base = 1, .Fd_Ash = 2}, 3.4452},
      // Calf liquid feed: the whole sum scaled by 0.95.
      {"Calf Liquid Feed",
       {.Fd_DE_base = 1, .Fd_FA = 20, .Fd_CP = 25, .Fd_Ash = 7},
       (0.094 * 20 + 0.057 * 25 + 0.04 * 48) * 0.95},
      {"Fat Supplement",
       {.Fd_DE_base = 1, .Fd_FA = 99, .Fd_Ash = 0.5, .Fd_dcFA = 73},
       99 * 0.73 * 0.094 + (100 - 0.5 - 99 / 1.06 * 0.96) * 0.043 - 0.318},
      {"Animal Protein",
       {.Fd_DE_base = 1, .Fd_FA = 10, .Fd_CP = 60, .Fd_Ash = 20, .Fd_dcRUP = 80, .Fd_RDP = 30,
        .Fd_RUP = 30},
       0.73 * 10 * 0.094 + (30 + 30 * 0.8) * 0.056 + 0.96 * (100 - 10 / 1.06 - 80) * 0.04 -
           0.318},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(baseDigestibleEnergy(c.category, c.f), c.de, 1e-9) << c.category;
  }
}

TEST(NasemBaseDe, LiquidAndDrySplit) {
  NasemInput in = makeInput({makeFeed("Milk", "Calf Liquid Feed", 100, {{"Fd_CP", 25}}),
                             makeFeed("Grain", "Energy Source", 100, {{"Fd_DE_base", 3.5}})},
                            {1, 3}, 2);
  in.animal.An_Type = "Calf";
  const NasemResult r = run(in);
  EXPECT_EQ(dietValue(r, "Fd_DEIn_base_ClfDry", 0), 0);
  // A calf's liquid feed puts all of its base DE in the liquid column. The 1.5 kg of grain at 3.5
  // goes wholly to the dry column.
  EXPECT_DOUBLE_EQ(dietValue(r, "Fd_DEIn_base_ClfLiq", 0), dietValue(r, "Fd_DEIn_base", 0));
  EXPECT_DOUBLE_EQ(dietValue(r, "Fd_DEIn_base_ClfDry", 1), 3.5 * 1.5);
  EXPECT_EQ(dietValue(r, "Fd_DEIn_base_ClfLiq", 1), 0);
}

// ---- Diet totals ---------------------------------------------------------------------------

TEST(NasemDietTotals, ADietWithoutProteinHasNoEscapeProtein) {
  const NasemResult r = run(makeInput({makeFeed("Starch", "", 100, {{"Fd_St", 90}})}, {1}));
  // With zero CP, the intercept-based escape of every feed is zero too.
  EXPECT_EQ(r.Dt_CPIn, 0);
  EXPECT_EQ(r.Dt_RUPIn, 0);
}

TEST(NasemDietTotals, EscapeProteinIsTheSumOverTheFeeds) {
  const NasemResult r = run(makeInput(
      {makeFeed("A", "", 100, {{"Fd_CP", 40}, {"Fd_CPBRU_B", 60}, {"Fd_CPCRU_C", 5},
                               {"Fd_KdRUP", 7}}),
       makeFeed("B", "", 0, {{"Fd_CP", 15}, {"Fd_CPBRU_B", 50}, {"Fd_CPCRU_C", 10},
                             {"Fd_KdRUP", 4}})},
      {1, 3}));
  // Feed A is 1 kg and feed B is 3 kg of the 4 kg default. The diet RUP is their per-feed sum.
  EXPECT_NEAR(r.Dt_RUPIn, dietValue(r, "Fd_RUPIn", 0) + dietValue(r, "Fd_RUPIn", 1), 1e-12);
  EXPECT_GT(r.Dt_RUPIn, 0);
}

TEST(NasemDietTotals, FattyAcidsAllOtherAreSaturated) {
  const NasemResult r =
      run(makeInput({makeFeed("Fat", "Fat Supplement", 100, {{"Fd_FA", 90}, {"Fd_OFA_FA", 100}})},
                    {1}, 10));
  // 10 kg × 90 % = 9 kg FA, all of it "other". Other FA is counted as saturated, so none is
  // unsaturated.
  EXPECT_EQ(r.Dt_UFAIn, 0);
  EXPECT_DOUBLE_EQ(r.Dt_SatFAIn, r.Dt_FAIn);
  EXPECT_DOUBLE_EQ(r.Dt_OtherFAIn, 9);
}

// ---- Minerals and vitamins -----------------------------------------------------------------

TEST(NasemMinerals, IntakesAndContents) {
  const NasemResult r = run(makeInput(
      {makeFeed("Mix", "Vitamin/Mineral", 100, {{"Fd_Ca", 0.8}, {"Fd_Mg", 1}, {"Fd_Zn", 50}}),
       makeFeed("Hay", "Grass/Legume Forage", 0, {{"Fd_Ca", 5.0 / 9}, {"Fd_Mg", 0.5}})},
      {2, 18}));
  // Percent contents become g/d: 2 kg × 0.8 % = 16 g. Hay gives 18 kg × 5/9 % = 100 g, for 116 g
  // in all.
  EXPECT_NEAR(dietValue(r, "Fd_CaIn", 0), 16, 1e-12);
  EXPECT_NEAR(r.Dt_CaIn, 116, 1e-9);
  // 116 g over 20 kg DM is 0.58 % of DM.
  EXPECT_NEAR(r.Dt_Ca, 116.0 / 20 / 1000 * 100, 1e-12);
  EXPECT_NEAR(r.Dt_MgIn, 20 + 90, 1e-9);
  EXPECT_NEAR(r.Dt_MgIn_min, 20, 1e-12);  // only the mineral feed's magnesium
  EXPECT_NEAR(r.Dt_ZnIn, 100, 1e-12);     // mg/d
  EXPECT_NEAR(r.Dt_Zn, 5, 1e-12);         // mg/kg DM
}

TEST(NasemMinerals, HalfAPercentCalcium) {
  const NasemResult r =
      run(makeInput({makeFeed("Feed", "", 100, {{"Fd_Ca", 0.5}})}, {1}, 20));
  // 20 kg × 0.5 % = 100 g/d, which gives back 0.5 %. With no intake the content is 0 rather than
  // NaN.
  EXPECT_NEAR(r.Dt_CaIn, 100, 1e-9);
  EXPECT_NEAR(r.Dt_Ca, 0.5, 1e-12);
  const NasemResult none = run(makeInput({makeFeed("Feed", "", 100, {{"Fd_Ca", 0.5}})}, {1}, 0));
  EXPECT_EQ(none.Dt_Ca, 0);
}

}  // namespace
}  // namespace vexa::nasem
