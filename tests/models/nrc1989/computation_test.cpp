// The three computations of the NRC-1989 model: the worked animals, rounded as printed, and
// the edges where an equation branches.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "animals.h"
#include "models/nrc1989/constants.h"
#include "models/nrc1989/fields.h"
#include "models/nrc1989/stages.h"
#include "platform/rt/numbers.h"

namespace vexa::nrc1989 {
namespace {

// One expected field of a result: the name is looked up through fieldValue, and the value is
// compared after rounding to the given decimals, so 6.20 with 2 decimals matches a raw 6.2049.
struct Expected {
  const char* name;
  double value;
  int decimals;  // the value compared after rounding to these decimals
};

// Checks the fields in the order given. A name fieldValue does not know fails at the ASSERT, which
// returns from this helper only, so the test itself goes on. A mismatch prints the name beside the
// unrounded value.
void expectFields(const Nrc1989Result& r, std::initializer_list<Expected> expected) {
  for (const Expected& e : expected) {
    const std::optional<double> v = fieldValue(r, e.name);
    ASSERT_TRUE(v) << e.name;
    EXPECT_EQ(rt::Round(*v, e.decimals), e.value) << e.name << " = " << *v;
  }
}

// Runs the whole model on one input. A failed run is recorded as a failure with the outcome's
// error message, but its result is still returned so the caller's checks still run; the message is
// only read when the run failed.
Nrc1989Result run(const Nrc1989Input& in) {
  const Nrc1989Outcome out = runNrc1989(in);
  EXPECT_TRUE(out.ok()) << out.error->message;
  return out.result;
}

// ---- Growing cattle and adult bull ------------------------------------------------------------

TEST(Nrc1989Growing, HeiferOf300KgGaining800g) {
  // Breed 1 here has a mature weight of 800 kg, so 300 kg gives the weight ratio 300 / 800 = 0.375
  // checked below.
  const Nrc1989Result r = run(test::growing(300, 800, 1));
  expectFields(r, {{"NNEM", 6.20, 2},    {"NWTRATIO", 0.375, 3}, {"NMECONC", 2.40, 2}, {"NNEMCONC", 1.52, 2},
                   {"NNEGCONC", 0.93, 2}, {"NNEG", 2.77, 2},      {"NDMI", 7.06, 2},    {"NME", 16.97, 2},
                   {"NDE", 19.95, 2},     {"NTDN", 4.52, 2},      {"NTDNPCT", 64.0, 1}, {"NCA", 24.66, 2},
                   {"NPHOS", 18.54, 2},   {"NVITA", 12720, 0},    {"NVITD", 1980, 0},   {"NNDF", 2.12, 2},
                   {"NADF", 1.41, 2}});
}

TEST(Nrc1989Growing, AdultBullOf600Kg) {
  // A bull is not growing, so every gain term and the mature weight come out as zero.
  const Nrc1989Result r = run(test::bull(600));
  expectFields(r, {{"NNEM", 10.43, 2}, {"NMECONC", 2.00, 2}, {"NNEMCONC", 1.15, 2}, {"NDMI", 9.05, 2},
                   {"NNEG", 0, 2},     {"NCA", 24.32, 2},    {"NPHOS", 15.00, 2},   {"NNDF", 2.99, 2},
                   {"NADF", 1.90, 2},  {"NDMIGAIN", 0, 2},   {"NNEGPERKG", 0, 2},   {"NMATUREWT", 0, 0}});
}

// Between the weight ratios 0.125 and 0.75, M falls in a straight line from 2.67 to 2.0: the
// midpoint 0.4375 gives (2.67 + 2.0) / 2 = 2.335. Outside that band the end values hold, as the
// cases 0.1 and 0.8 show.
TEST(Nrc1989Growing, MeConcentrationFallsBetweenTheWeightRatios) {
  struct Case {
    double ratio, m;
  };
  for (const Case c : {Case{0.1, 2.67}, Case{0.125, 2.67}, Case{0.4375, 2.335}, Case{0.75, 2.0}, Case{0.8, 2.0}})
    EXPECT_NEAR(growingMeConcentration(c.ratio), c.m, 1e-12) << c.ratio;
  // Through a run: 100 and 600 kg of a 800 kg breed stand exactly on the two ratios.
  EXPECT_FLOAT_EQ(run(test::growing(100, 800, 1)).NMECONC, 2.67f);
  // 600 / 800 = 0.75, the upper ratio; the comparison is made at float precision.
  EXPECT_FLOAT_EQ(run(test::growing(600, 800, 1)).NMECONC, 2.0f);
  // The energy factor scales M before the net-energy concentrations: a leaner ration needs
  // more intake.
  EXPECT_GT(run(test::growing(300, 800, 1, 0.95)).NDMI, run(test::growing(300, 800, 1)).NDMI);
}

// All four breed types run with the same weight and gain, so any difference in NEg comes from the
// breed table alone.
TEST(Nrc1989Growing, BreedTableAsTheModelKeepsIt) {
  // Only the large-breed female has the exponent 1.119; types 2 and 3 share coefficient and
  // exponent, type 4 has the females' coefficient with the males' exponent.
  const Nrc1989Result female = run(test::growing(300, 800, 1));
  const Nrc1989Result smallFemale = run(test::growing(300, 800, 2));
  const Nrc1989Result largeMale = run(test::growing(300, 800, 3));
  const Nrc1989Result smallMale = run(test::growing(300, 800, 4));
  // Types 2 and 3 share coefficient and exponent, so their NEg values match exactly.
  EXPECT_EQ(smallFemale.NNEG, largeMale.NNEG);
  // A gain of 800 g enters as 0.8 kg: 0.035 × 300^0.75 × 0.8^1.119 + 0.8. Type 4 below has the
  // same coefficient with the exponent 1.097.
  EXPECT_FLOAT_EQ(female.NNEG, static_cast<float>(0.035 * std::pow(300.0, 0.75) * std::pow(0.8, 1.119) + 0.8));
  EXPECT_FLOAT_EQ(smallMale.NNEG, static_cast<float>(0.035 * std::pow(300.0, 0.75) * std::pow(0.8, 1.097) + 0.8));
  // Mature weights of types 2, 3 and 4; type 1's 800 kg shows only through the ratios above.
  EXPECT_EQ(smallFemale.NMATUREWT, 600);
  EXPECT_EQ(largeMale.NMATUREWT, 1000);
  EXPECT_EQ(smallMale.NMATUREWT, 800);
}

// Each band's upper weight belongs to that band: 250 uses the first formulas and 250.5 the second,
// 400 the second and 400.5 the third. 89 kg lies below every band and gives zero.
TEST(Nrc1989Growing, CalciumAndPhosphorusBandsIncludeTheirUpperLimit) {
  struct Case {
    double weight, gain, ca, p;
  };
  const Case cases[] = {
      {89, 800, 0, 0},
      {250, 800, 8.0 + 0.0367 * 250 + 0.00848 * 800, 0.884 + 0.05 * 250 + 0.00486 * 800},
      {250.5, 800, 13.4 + 0.0184 * 250.5 + 0.00717 * 800, 7.27 + 0.0215 * 250.5 + 0.00602 * 800},
      {400, 800, 13.4 + 0.0184 * 400 + 0.00717 * 800, 7.27 + 0.0215 * 400 + 0.00602 * 800},
      {400.5, 800, 25.4 + 0.00092 * 400.5 + 0.00361 * 800, 13.5 + 0.00207 * 400.5 + 0.00829 * 800},
  };
  for (const Case& c : cases) {
    const CalciumPhosphorus m = growingCalciumPhosphorus(c.weight, c.gain);
    EXPECT_DOUBLE_EQ(m.NCA, c.ca) << c.weight;
    EXPECT_DOUBLE_EQ(m.NPHOS, c.p) << c.weight;
  }
  // The same banding seen through a full run, with a gain of 600 g.
  EXPECT_DOUBLE_EQ(run(test::growing(250, 600)).NCA, 8.0 + 0.0367 * 250 + 0.00848 * 600);
  EXPECT_DOUBLE_EQ(run(test::growing(400, 600)).NCA, 13.4 + 0.0184 * 400 + 0.00717 * 600);
}

// ---- Pregnant and lactating cow ---------------------------------------------------------------

TEST(Nrc1989Cow, TheFourWorkedCows) {
  struct Case {
    const char* name;
    Nrc1989Input in;
    std::initializer_list<Expected> expected;
  };
  // Expected values as printed, each rounded to two decimals except the vitamins.
  const Case cases[] = {
      {"600 kg, 30 kg milk",
       test::cow(600, 30, 3.5, 0, 3),
       {{"NMILKNEL", 0.69, 2},  {"NMILKLOW", 10.76, 2}, {"NMILKHIGH", 43.03, 2}, {"NNELCONC", 1.60, 2},
        {"NTDNPCT", 70.16, 2},  {"NNELMAINT", 9.70, 2}, {"NNELMILK", 20.64, 2},  {"NNEL", 30.34, 2},
        {"NMEL", 50.74, 2},     {"NDEL", 58.69, 2},     {"NTDN", 13.31, 2},      {"NDMI", 18.97, 2},
        {"NFCM", 27.75, 2},     {"NCA", 113.41, 2},     {"NPHOS", 72.11, 2},     {"NVITA", 45600, 0},
        {"NVITD", 18000, 0},    {"NNDF", 4.74, 2},      {"NADF", 3.23, 2}}},
      {"dry cow of 650 kg on day 240",
       test::cow(650, 0, 4.0, 240, 2),
       {{"NNELCONC", 1.25, 2}, {"NNELPREG", 3.09, 2}, {"NNEL", 14.42, 2}, {"NTDN", 6.43, 2}, {"NDMI", 11.50, 2},
        {"NCA", 45.39, 2},     {"NPHOS", 27.96, 2},   {"NNDF", 3.80, 2},  {"NADF", 2.42, 2}}},
      {"first lactation fed 0.9 of her need",
       test::losing(test::cow(600, 25, 3.5, 0, 1), 0.9),
       {{"NNELCONC", 1.67, 2}, {"NWTCHANGE", -0.59, 2}, {"NNEL", 25.95, 2}, {"NTDN", 11.35, 2}, {"NDMI", 15.54, 2},
        {"NNELRATIO", 0.9, 2}}},
      {"gaining 0.5 kg/day",
       test::gaining(test::cow(600, 20, 3.5, 0, 3), 0.5),
       {{"NNELWTCHG", 2.56, 2}, {"NNEL", 26.02, 2}, {"NDMI", 17.28, 2}, {"NWTCHANGE", 0.5, 2}}},
  };
  for (const Case& c : cases) {
    // Names the cow in any failure message, since all four cases share one set of checks.
    SCOPED_TRACE(c.name);
    expectFields(run(c.in), c.expected);
  }
  // The loss comes from the total before scaling: 28.84 Mcal, 10 % of it over 4.92 Mcal/kg.
  const Nrc1989Result losing = run(test::losing(test::cow(600, 25, 3.5, 0, 1), 0.9));
  // NNEL was scaled by the 0.9 ratio, so dividing by 0.9 recovers the 28.84 Mcal total. The loss
  // is 10 % of that total: 2.884 / 4.92 ≈ 0.586 kg/day, printed above as -0.59.
  EXPECT_NEAR(losing.NNEL / 0.9, 28.84, 0.005);
  EXPECT_NEAR(losing.NWTCHANGE, -(28.84 * 0.1) / 4.92, 0.001);
}

// Day 210 leaves every pregnancy term at zero. From day 211 they apply: for 600 kg the term weight
// is 1.23 × 600 = 738 kg.
TEST(Nrc1989Cow, PregnancyCountsFromDay211) {
  const Nrc1989Result day210 = run(test::cow(600, 20, 3.5, 210, 2));
  const Nrc1989Result day211 = run(test::cow(600, 20, 3.5, 211, 2));
  EXPECT_EQ(day210.NNELPREG, 0);
  EXPECT_EQ(day210.NTDNPREG, 0);
  EXPECT_EQ(day210.NPREGWTTERM, 0);
  EXPECT_EQ(day210.NNETPREGP, 0);
  EXPECT_FLOAT_EQ(day211.NNELPREG, static_cast<float>(0.024 * std::pow(600.0, 0.75)));
  EXPECT_DOUBLE_EQ(day211.NPREGWTTERM, 1.23 * 600);
  EXPECT_DOUBLE_EQ(day211.NNETPREGP, 1.136 * std::pow(600.0, 0.7));
  EXPECT_GT(day211.NCA, day210.NCA);
}

// NMILKLOW and NMILKHIGH depend on the cow, so they are taken from a base run and then fed back in
// as the milk yield.
TEST(Nrc1989Cow, MilkAtTheThresholdsGivesTheirConcentrations) {
  const Nrc1989Result base = run(test::cow(600, 20, 3.5, 0, 3));
  EXPECT_NEAR(base.NMILKLOW, 10.76, 0.005);
  EXPECT_NEAR(base.NMILKHIGH, 43.03, 0.005);
  const Nrc1989Result atLow = run(test::cow(600, base.NMILKLOW, 3.5, 0, 3));
  const Nrc1989Result atHigh = run(test::cow(600, base.NMILKHIGH, 3.5, 0, 3));
  EXPECT_FLOAT_EQ(atLow.NNELCONC, 1.42f);
  EXPECT_NEAR(atHigh.NNELCONC, 1.72, 1e-5);
  // A yield below the low threshold keeps 1.42, a yield above the high one keeps 1.72, and a dry
  // cow on day 250 gets 1.25.
  EXPECT_FLOAT_EQ(run(test::cow(600, 5, 3.5, 0, 3)).NNELCONC, 1.42f);
  EXPECT_FLOAT_EQ(run(test::cow(600, 50, 3.5, 0, 3)).NNELCONC, 1.72f);
  EXPECT_FLOAT_EQ(run(test::cow(600, 0, 3.5, 250, 3)).NNELCONC, 1.25f);
}

TEST(Nrc1989Cow, RatioOfOneChangesNothingAndAboveOneScalesWithoutLoss) {
  // The stage itself, as a run with feed status 2 would hand it a ratio.
  const auto stage = [](float ratio) {
    Nrc1989Result r;
    r.IANIMALTYPE = kCow;
    r.NLIVEWT = 600;
    r.NENERGYCONC = 1;
    r.NMILKYLD = 25;
    r.NMILKFAT = 3.5;
    r.ILACTNO = 3;
    r.NNELRATIO = ratio;
    r.NWTCHANGE = 0.4;
    CALC_PREG_LACTATION(r);
    return r;
  };
  const Nrc1989Result one = stage(1.0f);
  const Nrc1989Result above = stage(1.1f);
  // A ratio of 1 or more leaves both the concentration and the given weight change of 0.4
  // untouched. Above 1, only NNEL, TDN and DMI are multiplied, here by 1.1.
  EXPECT_NE(one.NNELCONC, 1.67f);
  EXPECT_EQ(above.NNELCONC, one.NNELCONC);
  EXPECT_EQ(one.NWTCHANGE, 0.4);
  EXPECT_EQ(above.NWTCHANGE, 0.4);
  EXPECT_FLOAT_EQ(one.NNEL, one.NNELMAINT + one.NNELMILK + one.NNELWTCHG);
  EXPECT_FLOAT_EQ(above.NNEL, one.NNEL * 1.1f);
  EXPECT_NEAR(above.NTDN, one.NTDN * 1.1f, 1e-6);
  EXPECT_NEAR(above.NDMI, one.NDMI * 1.1f, 1e-5);
}

TEST(Nrc1989Cow, LactationFactorAndFeedStatusRatio) {
  EXPECT_EQ(lactationFactor(1), 1.2);
  EXPECT_EQ(lactationFactor(2), 1.1);
  EXPECT_EQ(lactationFactor(3), 1.0);
  // A ratio typed with status 1 or 3 is not used.
  Nrc1989Input typed = test::gaining(test::cow(600, 20, 3.5, 0, 3), 0.5);
  // With feed status 3 the typed ratio of 0.8 is replaced by 1.
  typed.NNELRATIO = 0.8;
  EXPECT_EQ(run(typed).NNELRATIO, 1.0f);
}

// ---- Protein ----------------------------------------------------------------------------------

TEST(Nrc1989Protein, DifferenceProteinOfWeightChange) {
  struct Case {
    double change, protein;
  };
  // A gain of 1 kg gives 256 and a loss of 0.5 kg gives -128. A loss of 0.73 kg gives 256 × -0.73
  // = -186.88, while a loss of 1 kg gives -187.5, not -256.
  for (const Case c : {Case{-1, -187.5}, Case{-0.5, -128}, Case{0, 0}, Case{1, 256}, Case{-0.73, -186.88}})
    EXPECT_DOUBLE_EQ(differenceProtein(c.change), c.protein) << c.change;
  EXPECT_DOUBLE_EQ(run(test::gaining(test::cow(600, 20, 3.5, 0, 3), 1)).NDIFFP, 256);
}

TEST(Nrc1989Protein, CrudeProteinShareBoundsByKind) {
  struct Case {
    double share;
    int type;
    double milk, bounded;
  };
  // Growing cattle are held to 0.12–0.16. A cow with no milk is set to 0.12 from either side,
  // while a milking cow keeps her share. A bull is raised to at least 0.10 and has no upper bound.
  const Case cases[] = {
      {0.20, kGrowingCattle, 0, 0.16}, {0.10, kGrowingCattle, 0, 0.12}, {0.14, kGrowingCattle, 0, 0.14},
      {0.20, kCow, 0, 0.12},           {0.08, kCow, 0, 0.12},           {0.20, kCow, 20, 0.20},
      {0.05, kAdultBull, 0, 0.10},     {0.25, kAdultBull, 0, 0.25},
  };
  for (const Case& c : cases) EXPECT_EQ(boundedCrudeProteinShare(c.share, c.type, c.milk), c.bounded);

  for (const Nrc1989Input& in : {test::growing(100, 1000, 3), test::growing(300, 800), test::growing(800, 400, 2)}) {
    const Nrc1989Result r = run(in);
    EXPECT_GE(r.NCPPCT, 12 - 1e-9);
    EXPECT_LE(r.NCPPCT, 16 + 1e-9);
  }
  EXPECT_GE(run(test::bull(1400, 1.05)).NCPPCT, 10 - 1e-9);
  const Nrc1989Result dry = run(test::cow(650, 0, 4.0, 240, 2));
  // 12 % of dry matter in grams: NDMI kg × 1000 × 0.12 = NDMI × 120.
  EXPECT_DOUBLE_EQ(dry.NCPPCT, 12);
  EXPECT_DOUBLE_EQ(dry.NCP, dry.NDMI * 120);
}

TEST(Nrc1989Protein, RupShareOfExactlyAThirdUsesTheRupBound) {
  // The two arguments are chosen so that both bounds give 1000: 330 / 0.33 and 670 / 0.67. Equal
  // results here therefore only show which branch was taken. A share of exactly 0.33 takes the RUP
  // bound, and a negative share takes the RDP bound.
  EXPECT_DOUBLE_EQ(crudeProteinBound(0.33, 670, 330), 330 / 0.33);
  EXPECT_DOUBLE_EQ(crudeProteinBound(0.3299, 670, 330), 670 / (1 - 0.33));
  EXPECT_DOUBLE_EQ(crudeProteinBound(-0.1, 670, -50), 670 / (1 - 0.33));
}

TEST(Nrc1989Protein, MaintenanceByLactation) {
  const double third = run(test::cow(600, 20, 3.5, 0, 3)).NABSMAINTP;
  EXPECT_NEAR(run(test::cow(600, 20, 3.5, 0, 1)).NABSMAINTP / third, 1.2, 1e-6);
  EXPECT_NEAR(run(test::cow(600, 20, 3.5, 0, 2)).NABSMAINTP / third, 1.1, 1e-6);
  const double W = 600;
  // For 600 kg this is (0.2 × 600^0.6 + 2.75 × √600) / 0.67 ≈ 114.4, the third-lactation value
  // that the 1.2 and 1.1 factors scale.
  EXPECT_NEAR(third, (0.2 * std::pow(W, 0.6) + 2.75 * std::sqrt(W)) / 0.67, 1e-3);
}

TEST(Nrc1989Protein, TermsByKindAndPercentagesOnce) {
  const Nrc1989Result heifer = run(test::growing(300, 800));
  EXPECT_EQ(heifer.NNETMILKP, 0);
  EXPECT_EQ(heifer.NNETPREGP, 0);
  EXPECT_EQ(heifer.NDIFFP, 0);
  // Net retained protein of a growing animal: (211 − 26.2 × NEg per kg) grams per kg of gain, with
  // the gain given in grams.
  EXPECT_DOUBLE_EQ(heifer.NNETRETP, (211 - 26.2 * heifer.NNEGPERKG) * 800 / 1000);
  const Nrc1989Result bull = run(test::bull(800));
  EXPECT_EQ(bull.NNETRETP, 0);
  EXPECT_EQ(bull.NABSRETP, 0);
  const Nrc1989Result cow = run(test::cow(600, 30, 3.5, 240, 2));
  EXPECT_EQ(cow.NNETRETP, 0);
  EXPECT_GT(cow.NNETMILKP, 0);
  // Shares are percentages, multiplied once.
  EXPECT_NEAR(cow.NRUPPC, 100 * cow.NRUP / cow.NPC, 1e-9);
  EXPECT_NEAR(cow.NTDNPCT, 100 * cow.NTDN / cow.NDMI, 1e-9);
  EXPECT_NEAR(cow.NPCPCT, 100 * cow.NPC / (cow.NDMI * 1000), 1e-4);
  EXPECT_NEAR(cow.NDMIPCTLW, 100 * cow.NDMI / 600, 1e-9);
  EXPECT_NEAR(cow.NCP, cow.NDMI * cow.NCPPCT * 10, 1e-6);
}

TEST(Nrc1989Protein, NegativeRupWhenBacterialProteinCoversTheNeed) {
  // A result whose bacterial protein alone exceeds the need (as a thin ration of a heavy animal
  // would give): the protein step keeps RUP negative and takes the bound from RDP.
  Nrc1989Result r;
  // A 900 kg bull with 20 kg TDN and 22 kg DMI. Its bacterial protein exceeds its need, so RUP and
  // the shares derived from it stay below zero.
  r.IANIMALTYPE = kAdultBull;
  r.NLIVEWT = 900;
  r.NTDN = 20;
  r.NDMI = 22;
  r.NINDIGDM = 3;
  CALC_ALLPROTEIN(r);
  EXPECT_LT(r.NDIGUIP, 0);
  EXPECT_LT(r.NRUP, 0);
  EXPECT_LT(r.NRUPPCT, 0);
  EXPECT_LT(r.NRUPPC, 0);
  // With RUP negative, the adjusted protein is RDP / (1 − 0.33).
  EXPECT_FLOAT_EQ(r.NPCADJ, static_cast<float>(r.NRDP / (1 - 0.33)));
}

}  // namespace
}  // namespace vexa::nrc1989
