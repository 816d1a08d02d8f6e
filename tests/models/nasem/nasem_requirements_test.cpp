// The requirement part of the main stage: milk-protein equation, milk, gestation, body gain,
// protein and energy requirements, minerals, vitamins, amino acids at the entered milk,
// excretion and the milk allowance table. Single steps run on a hand-filled NasemResult; the
// refusals and the milk allowance table run through the whole model.
#include <gtest/gtest.h>

#include <cmath>

#include "models/nasem/nasem_model.h"
#include "models/nasem/nasem_stages.h"
#include "nasem_fixture.h"

namespace vexa::nasem {
namespace {

// Builds a bare result for one animal type. Parity is 1 for "Lactating Cow", 2 for "Dry Cow" and 0
// for every other type, so the type and parity always agree. aminoAcidProfiles then runs on it
// before the step under test.
NasemResult withProfiles(const char* type) {
  NasemResult m;
  m.An_Type = type;
  m.An_Parity_rl = std::string(type) == "Lactating Cow" ? 1
                   : std::string(type) == "Dry Cow"     ? 2
                                                        : 0;
  aminoAcidProfiles(m);
  return m;
}

// ---- Milk-protein equation ------------------------------------------------------------------

TEST(NasemMilkProtein, HerdAverageAdjustsTheCoefficients) {
  // Each row holds a herd average, the expected His and Met coefficients and kEAA2, plus their own
  // tolerances.
  struct Case {
    double rha, His, Met, kEAA2, tol, tolEAA2;
  };
  // At 280 the set-1 values come back unchanged, so the tolerance is tight. At 336 the expected
  // values are rounded to four or five digits, so the tolerances are wider.
  const Case cases[] = {{280, 1.675, 1.839, -0.00215, 1e-12, 1e-15},
                        {336, 1.6598, 1.8223, -0.001759, 5e-5, 5e-7}};
  for (const Case& c : cases) {
    // The first argument 1 picks the set that the table at 42 checks against. Positions 1 and 5
    // are His and Met.
    const MilkProteinCoefficients k = adjustedMilkProteinCoefficients(1, c.rha);
    EXPECT_NEAR(k.k[1], c.His, c.tol) << c.rha;
    EXPECT_NEAR(k.k[5], c.Met, c.tol) << c.rha;
    EXPECT_NEAR(k.kEAA2, c.kEAA2, c.tolEAA2) << c.rha;
  }
  const MilkProteinCoefficients at280 = adjustedMilkProteinCoefficients(1, 280);
  // Only positions 1 to 5 carry a coefficient in this set. Position 0 and positions 6 to 9 stay 0.
  const double set1[10] = {0, 1.675, 0.885, 0.466, 1.153, 1.839, 0, 0, 0, 0};
  for (std::size_t a = 0; a < 10; ++a) EXPECT_NEAR(at280.k[a], set1[a], 1e-12) << a;
  // The lowest herd average accepted still gives finite coefficients.
  const MilkProteinCoefficients low = adjustedMilkProteinCoefficients(1, 53.2);
  // 53.2 is the lowest herd average the model accepts (see the refusal cases below), so nothing
  // past this bound needs to stay finite.
  EXPECT_TRUE(std::isfinite(low.k[5]) && std::isfinite(low.kEAA2));
}

TEST(NasemMilkProtein, SetThreeAddsItsEnergyTerms) {
  // Every energy input is still 0 here, so the first call gives the set-3 result without its
  // energy terms.
  NasemResult m = withProfiles("Lactating Cow");
  m.Eqn_mPrt = 3;
  m.Trg_MilkTP_RHA = 280;
  m.An_BW = 612;
  m.An_DigNDF = 17.06;
  milkProteinEquation(m);
  const double without = m.Mlk_NP_NA_g;
  // With starch, fatty acid, residual OM and NDF DE all at 0, the equation gives -73.7 g.
  EXPECT_DOUBLE_EQ(without, -73.7);
  m.An_DEStIn = 10;
  m.An_DEFAIn = 5;
  m.An_DErOMIn = 20;
  m.An_DENDFIn = 12;
  m.An_DEInp = 40;  // set 3 gives the non-protein DE intake no weight
  milkProteinEquation(m);
  // Starch, fatty acid and residual OM DE share the weight 10.87 and NDF DE takes 5.43: 10.87 x 35
  // + 5.43 x 12 = 380.45 + 65.16 = 445.61 g more true protein.
  EXPECT_NEAR(m.Mlk_NP_NA_g - without, 10.87 * 35 + 5.43 * 12, 1e-9);
  EXPECT_EQ(m.MlkNP_Set, 3);
}

// ---- Milk true protein, fat and yield -----------------------------------------------------

NasemResult lactatingForMilk(const char* breed, double lactDay) {
  // Fixes a lactating cow at 40 kg milk, 3.1 % true protein and 3.8 % fat, with 1100 g
  // nutrient-allowable true protein. Only the breed and days in milk vary, so any difference in
  // the results comes from those two inputs alone.
  NasemResult m = withProfiles("Lactating Cow");
  m.An_Breed = breed;
  m.An_LactDay = lactDay;
  m.Mlk_NP_NA_g = 1100;
  m.Trg_MilkProd = 40;
  m.Trg_MilkTPp = 3.1;
  m.Trg_MilkFatp = 3.8;
  m.Dt_DMIn = 25;
  m.An_DEIn = 75;
  milkOutputs(m);
  return m;
}

// Compares each breed with Holstein at 100 days in milk. Only the exact text "Holstein" escapes
// the offset: lowercase "holstein" and an empty breed get the same -1.526 kg as Brown Swiss, while
// Jersey gets -3.4 kg.
TEST(NasemMilk, BreedCorrectionAndDaysInMilkCap) {
  const double holstein = lactatingForMilk("Holstein", 100).Mlk_Prod;
  const std::pair<const char*, double> breeds[] = {
      {"Jersey", -3.4}, {"Brown Swiss", -1.526}, {"", -1.526}, {"holstein", -1.526}};
  for (const auto& [breed, offset] : breeds) {
    EXPECT_NEAR(lactatingForMilk(breed, 100).Mlk_Prod - holstein, offset, 1e-12) << breed;
  }
  // Days in milk past 375 count as 375, so day 400 gives the same milk and fat as day 375. Day 300
  // still differs, which shows the cap is not the only effect of the input.
  const NasemResult d375 = lactatingForMilk("Holstein", 375);
  const NasemResult d400 = lactatingForMilk("Holstein", 400);
  EXPECT_EQ(d400.Mlk_Prod, d375.Mlk_Prod);
  EXPECT_EQ(d400.Mlk_Fat, d375.Mlk_Fat);
  EXPECT_NE(lactatingForMilk("Holstein", 300).Mlk_Prod, d375.Mlk_Prod);
}

TEST(NasemMilk, OnlyALactatingCowGivesNutrientAllowableMilk) {
  // For any type other than a lactating cow, the nutrient-allowable values are zeroed, even though
  // 1100 g was entered.
  for (const char* type : {"Dry Cow", "Heifer", "Calf"}) {
    NasemResult m = withProfiles(type);
    m.Mlk_NP_NA_g = 1100;
    m.Trg_MilkProd = 30;
    m.Trg_MilkTPp = 3;
    m.Trg_MilkFatp = 4;
    m.Dt_DMIn = 12;
    milkOutputs(m);
    EXPECT_EQ(m.Mlk_NP_NA_g, 0) << type;
    EXPECT_EQ(m.Mlk_Lys_NA, 0) << type;
    EXPECT_EQ(m.Mlk_Fat, 0) << type;
    EXPECT_EQ(m.Mlk_Prod, 0) << type;
    // The milk values from the user's entries are still computed: 30 kg x 3 % = 0.9 kg = 900 g of
    // true protein, and 30 kg x 4 % = 1.2 kg of fat.
    EXPECT_NEAR(m.Mlk_NP_User_g, 900, 1e-9) << type;
    EXPECT_NEAR(m.Mlk_Fat_User, 1.2, 1e-12) << type;
  }
}

// ---- Gestation ------------------------------------------------------------------------------

NasemResult gestationOf(const char* type, double age, double gestDay, double lactDay) {
  // Gestation length is 283 days and calf birth weight is 44 kg in every case. Only type, age,
  // gestation day and lactation day change.
  NasemResult m = withProfiles(type);
  m.An_GestLength = 283;
  m.An_CalfBW = 44;
  m.An_Age = age;
  m.An_GestDay = gestDay;
  m.An_LactDay = lactDay;
  gestation(m);
  return m;
}

TEST(NasemGestation, UterusThroughGestationAndAfterCalving) {
  // On the day of calving the weights are those at calving.
  const NasemResult calving = gestationOf("Dry Cow", 1500, 283, 0);
  // At calving the uterus is 0.2311 and the gravid uterus 1.816 times the calf weight: 10.1684 kg
  // and 79.904 kg.
  EXPECT_DOUBLE_EQ(calving.Uter_Wt, 44 * 0.2311);
  EXPECT_DOUBLE_EQ(calving.GrUter_Wt, 44 * 1.816);
  EXPECT_EQ(calving.An_Preg, 1);

  // After calving the uterus shrinks by a fifth a day: negative gains, no conceptus gain.
  const NasemResult fresh = gestationOf("Lactating Cow", 1500, 0, 10);
  // The uterus falls from its calving weight toward 0.204 kg at rate 0.2 a day. At day 10 this is
  // 9.9644 x e^-2 + 0.204, about 1.553 kg, and the gain is -0.2 times that weight.
  const double uter = (44 * 0.2311 - 0.204) * std::exp(-0.2 * 10) + 0.204;
  EXPECT_NEAR(fresh.Uter_Wt, uter, 1e-12);
  EXPECT_NEAR(fresh.GrUter_BWgain, -0.2 * uter, 1e-12);
  EXPECT_EQ(fresh.Gest_ConcGain, 0);
  EXPECT_LT(fresh.Gest_NPgain_g, 0);
  EXPECT_LT(fresh.Gest_Lys_g, 0);
  EXPECT_LT(fresh.Gest_REgain, 0);

  struct Idle {
    const char* type;
    double age, gestDay, lactDay, uterus;
  };
  // A cow at 150 days in milk that is not pregnant holds exactly 0.204 kg. A heifer under 240 days
  // old and a dry cow past the gestation length show no uterus at all.
  const Idle idle[] = {{"Lactating Cow", 1500, 0, 150, 0.204},
                       {"Heifer", 200, 0, 0, 0},         // younger than 240 days
                       {"Dry Cow", 1500, 290, 0, 0.204}};  // past the gestation length
  for (const Idle& c : idle) {
    const NasemResult m = gestationOf(c.type, c.age, c.gestDay, c.lactDay);
    EXPECT_DOUBLE_EQ(m.Uter_Wt, c.uterus) << c.type;
    EXPECT_DOUBLE_EQ(m.GrUter_Wt, c.uterus) << c.type;
    EXPECT_EQ(m.Gest_CPgain_g, 0) << c.type;
    EXPECT_EQ(m.An_Preg, 0) << c.type;
  }
  // A pregnant heifer early in gestation keeps a uterus below 0.204 kg.
  const NasemResult heifer = gestationOf("Heifer", 450, 30, 0);
  // A pregnant heifer has no calving weight to shrink from, so early in gestation her uterus is
  // still below the 0.204 kg that cows keep.
  EXPECT_LT(heifer.Uter_Wt, 0.204);
  EXPECT_GE(heifer.GrUter_Wt, heifer.Uter_Wt);
}

// ---- Empty body weight and body gain --------------------------------------------------------

TEST(NasemBody, EmptyWeightAndGainComposition) {
  NasemResult m = withProfiles("Lactating Cow");
  m.An_BW = 650;
  m.An_BW_mature = 650;
  m.GrUter_Wt = 10;
  m.Trg_FrmGain = 0.2;
  m.Trg_RsrvGain = -0.5;
  bodyGain(m);
  // Gut fill is 0.18 per kg of weight without the gravid uterus: (650 - 10) x 0.18 = 115.2. The
  // empty weight is 650 - 115.2, so the uterus stays in it.
  EXPECT_NEAR(m.An_GutFill_Wt, 115.2, 1e-9);
  EXPECT_NEAR(m.An_BW_empty, 534.8, 1e-9);
  EXPECT_NEAR(m.An_BW_mature_empty, 0.82 * 650, 1e-9);
  // Frame gain of 0.2 kg carries 0.12 kg of CP and 0.442 kg of fat, as computed by bodyGain.
  EXPECT_NEAR(m.CPGain_FrmGain, 0.12, 1e-12);
  EXPECT_NEAR(m.FatGain_FrmGain, 0.442, 1e-12);
  // Reserve CP rests on the frame's CP fraction; reserve true protein on 0.068.
  EXPECT_NEAR(m.Rsrv_CPgain, 0.12 * -0.5, 1e-12);
  // -0.5 x 0.068 x 0.86 = -0.02924 kg of true protein, while reserve CP is 0.12 x -0.5 = -0.06 kg.
  EXPECT_NEAR(m.Rsrv_NPgain, 0.068 * 0.86 * -0.5, 1e-12);
  EXPECT_LT(m.Rsrv_Fatgain, 0);
}

TEST(NasemBody, GutFillOfCalves) {
  struct Case {
    const char* type;
    double bw, liquid, starter, fill;
  };
  // Calf gut fill depends on weight and on the mix of liquid feed and starter. A 100 kg calf on
  // liquid only gets 0.06 and a 120 kg calf 0.09. Adding starter raises it to 0.07, and it reaches
  // 0.15 once liquid feed falls to 0.005 kg. Heifers get 0.15 and cows 0.18.
  const Case cases[] = {
      {"Calf", 100, 0.5, 0.0, 0.06},  {"Calf", 120, 0.5, 0.0, 0.09},
      {"Calf", 100, 0.5, 0.5, 0.07},  {"Calf", 100, 0.005, 0.5, 0.15},
      {"Calf", 100, 0.01, 0.0, 0.06}, {"Heifer", 300, 0, 0, 0.15},
      {"Dry Cow", 600, 0, 0, 0.18},   {"Lactating Cow", 600, 0, 0, 0.18}};
  for (const Case& c : cases) {
    const int parity = std::string(c.type) == "Calf" || std::string(c.type) == "Heifer" ? 0 : 1;
    // EXPECT_EQ on doubles works only because each case comes back as one of these constants
    // unchanged. A mature weight of 700 kg is used throughout.
    EXPECT_EQ(gutFillPerKg(c.type, parity, c.bw, 700, c.liquid, c.starter), c.fill)
        << c.type << " " << c.bw << " " << c.liquid << " " << c.starter;
  }
}

TEST(NasemBody, CalfEmptyWeightNotAboveZeroIsRefused) {
  NasemResult m = withProfiles("Calf");
  m.An_BW = 50;
  m.An_BW_mature = 700;
  // A gravid-uterus weight far above body weight drives the empty weight below zero. The step must
  // throw rather than carry the value on.
  m.GrUter_Wt = -1000;  // from a negative calf birth weight
  try {
    bodyGain(m);
    FAIL() << "not refused";
  } catch (const StepRefusal& e) {
    // The refusal names the computed variable, not the input that caused it.
    EXPECT_EQ(e.variable(), "An_BW_empty");
  }
}

// ---- Refused inputs through the whole model -------------------------------------------------

TEST(NasemRequirementRefusals, EachRefusedInputNamesIt) {
  struct Case {
    const char* name;
    // Each case edits a fresh copy of the same input through a captureless lambda, which converts
    // to this function pointer.
    void (*change)(NasemInput&);
    const char* variable;
    const char* words;  // what the message says instead
  };
  // 53 kg is refused just like 30 kg. The check is on the bound 53.2, and the message echoes the
  // entry with one decimal.
  const Case cases[] = {
      {"herd average 30 kg", [](NasemInput& in) { in.animal.Trg_MilkTP_RHA = 30; },
       "Trg_MilkTP_RHA", "herd average of milk true protein must be empty or at least 53.2 kg "
                         "(entered: 30.0)"},
      {"herd average 53 kg", [](NasemInput& in) { in.animal.Trg_MilkTP_RHA = 53; },
       "Trg_MilkTP_RHA", "(entered: 53.0)"},
      {"calf losing weight",
       [](NasemInput& in) {
         in.animal.An_Type = "Calf";
         in.animal.An_BW = 60;
         // The intake is lowered to a calf's level so that the only refusal left is the negative
         // empty-body gain from 0.2 - 0.5 kg/d.
         in.Trg_DMIn = 1.5;  // a calf's intake
         in.animal.Trg_FrmGain = 0.2;
         in.animal.Trg_RsrvGain = -0.5;
       },
       "Body_Gain_empty", "empty-body gain must not be below 0 kg/d (-"},
  };
  for (const Case& c : cases) {
    // The ration is loaded again for each case so that no change from one case carries into the
    // next.
    NasemInput in = test::loadRation("lactating_cow.txt");
    c.change(in);
    const NasemRun run = runNasem(in);
    ASSERT_FALSE(run.ok()) << c.name;
    EXPECT_EQ(run.error->variable, c.variable) << c.name;
    // Said in the user's words: the variable goes with the error, never into its sentence.
    EXPECT_EQ(run.error->message.find(c.variable), std::string::npos) << run.error->message;
    EXPECT_NE(run.error->message.find(c.words), std::string::npos) << run.error->message;
  }
  NasemInput ok = test::loadRation("lactating_cow.txt");
  // Exactly 53.2 is accepted, so the bound is inclusive.
  ok.animal.Trg_MilkTP_RHA = 53.2;
  EXPECT_TRUE(runNasem(ok).ok());
}

TEST(NasemRequirementRefusals, EmptyHerdAverageTakesTheDefault) {
  NasemInput in = test::loadRation("lactating_cow.txt");
  // 0 counts as empty. The default 280 is used, and its His coefficient matches the set-1 value
  // tested above.
  in.animal.Trg_MilkTP_RHA = 0;
  const NasemRun run = runNasem(in);
  ASSERT_TRUE(run.ok());
  EXPECT_EQ(run.result.Trg_MilkTP_RHA, 280);
  EXPECT_NEAR(run.result.MlkNP_kHis, 1.675, 1e-12);
  EXPECT_GT(run.result.Mlk_NP_NA_g, 500);
}

// ---- Protein requirement ---------------------------------------------------------------------

TEST(NasemProteinRequirement, NitrogenRetained) {
  NasemResult m = withProfiles("Lactating Cow");
  // Index 0 is His, index 8 is Val and index 9 is MP, as the checks below read them.
  m.Trg_AAEff = {0.75, 0.71, 0.73, 0.72, 0.73, 0.6, 0.64, 0.86, 0.74, 0.69};
  m.Gest_CPgain_g = 100;
  m.Mlk_CP_g = 1268;
  proteinRequirementTotals(m);
  // Milk CP converts to N at 6.34 and gestation CP at 6.25: 1268 / 6.34 + 100 / 6.25 = 200 + 16 =
  // 216 g.
  EXPECT_NEAR(m.An_N_Ret, 216, 1e-9);
  // With no N intake, the retained share is set to 0 rather than dividing by zero.
  EXPECT_EQ(m.An_N_RetIn, 0);  // no N intake
  EXPECT_EQ(m.An_His_EffTrg, 0.75);
  EXPECT_EQ(m.An_Val_EffTrg, 0.74);
  EXPECT_EQ(m.An_MP_EffTrg, 0.69);
}

TEST(NasemProteinRequirement, BodyGainEfficiencyByAnimal) {
  struct Case {
    const char* type;
    int parity;
    double bw, mature, emptyShare, k, tol;
  };
  // emptyShare times 574 gives the empty weight against a mature empty weight of 574. Cows keep
  // 0.69 whatever their size, and heifer efficiencies fall as the heifer nears maturity. The 56 %
  // heifer is lifted to the floor of 0.394 x 0.86 x 0.86, while the calf row shows the floor is
  // not applied to calves.
  const Case cases[] = {
      {"Lactating Cow", 1, 600, 700, 0.8, 0.69, 0},
      {"Dry Cow", 2, 600, 700, 0.8, 0.69, 0},
      {"Heifer", 0, 70, 700, 0.10, 0.6 * 0.86, 1e-12},
      {"Heifer", 0, 560, 700, 0.90, 0.29140, 5e-6},  // below the floor: 0.394 x 0.86 x 0.86
      {"Heifer", 0, 300, 700, 0.40, (0.64 - 0.12) * 0.86, 1e-12},
      {"Calf", 0, 100, 680, 0.2, 0.5347, 5e-5},     // the floor does not hold for a calf
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(bodyGainMpEfficiency(c.type, c.parity, c.bw, c.mature, c.emptyShare * 574, 574,
                                     0.86, 0.69),
                c.k, c.tol)
        << c.type << " " << c.emptyShare;
  }
}

TEST(NasemProteinRequirement, HeiferRaisedToTheFloorWithoutFrameGain) {
  NasemResult m = withProfiles("Heifer");
  m.Trg_AAEff[9] = 0.69;
  m.An_MP_EffTrg = 0.69;
  m.An_BW = 300;
  m.An_BW_mature = 600;
  m.An_BW_empty = 255;
  m.An_BW_mature_empty = 492;
  m.Rsrv_NPgain_g = 50;
  m.Body_NPgain_g = 50;
  m.An_DEInp = 15;
  m.Scrf_CP_g = 10;
  m.Fe_CPend_g = 100;
  m.Ur_NPend_g = 50;
  metabolizableProteinRequirement(m);
  // Heifer minimum MP is (53 - 25 x BW/mature BW) x DE intake: (53 - 12.5) x 15 = 607.5 g.
  EXPECT_NEAR(m.Hfr_MPmin_g, (53 - 25 * 0.5) * 15, 1e-9);
  EXPECT_GT(m.Frm_MPdef_g, 0);
  // The missing MP goes to frame use alone. The gain efficiency and the reserve and body uses drop
  // to 0, so nothing is counted twice.
  EXPECT_EQ(m.Kg_MP_NP_Trg, 0);
  EXPECT_EQ(m.Rsrv_MPuse_g, 0);
  EXPECT_EQ(m.Body_MPuse_g, 0);
  EXPECT_NEAR(m.Frm_MPuse_g, m.Frm_MPdef_g, 1e-12);
  // Fecal endogenous use divides the CP value, not the true protein value, by 0.66: 100 / 0.66,
  // about 151.5 g.
  EXPECT_NEAR(m.Fe_MPendUse_g, 100 / 0.66, 1e-12);  // CP, not true protein, at 0.66
}

TEST(NasemProteinRequirement, RegressingUterusLowersTheRequirement) {
  NasemResult m = withProfiles("Lactating Cow");
  m.Trg_AAEff[9] = 0.69;
  m.An_MP_EffTrg = 0.69;
  m.An_BW = m.An_BW_mature = 600;
  m.Gest_NPuse_g = -30;
  metabolizableProteinRequirement(m);
  // A negative gestation protein passes into MP use as it is, without being divided by the
  // efficiency.
  EXPECT_EQ(m.Gest_MPuse_g, -30);
  EXPECT_EQ(m.An_MPuse_User_g, -30);
}

TEST(NasemProteinRequirement, MpAllowableMilk) {
  // (2500 - (2300 - 1400)) x 0.69 = 1104 g of milk true protein. At 3.2 % this is 1104 / 0.032 /
  // 1000 = 34.5 kg of milk. A protein percentage of 0 returns 0 instead of dividing.
  EXPECT_NEAR(mpAllowableMilk(2.5, 2300, 1400, 0.69, 3.2), 34.5, 1e-9);
  EXPECT_EQ(mpAllowableMilk(2.5, 2300, 1400, 0.69, 0), 0);
  NasemResult m = withProfiles("Lactating Cow");
  m.An_MPIn = 2.5;
  m.An_MPuse_User_g = 2300;
  m.Mlk_MPuse_User_g = 1400;
  m.An_MP_EffTrg = 0.69;
  m.Trg_MilkTPp = 3.2;
  mpAllowableMilkAndUse(m);
  EXPECT_NEAR(m.Mlk_NPalow_g, 1104, 1e-9);
  // No MP left after urinary and gestation use: the predicted efficiency is 0 and so are the
  // uses that divide by it, but for a heifer, whose maintenance uses 0.69.
  for (const char* type : {"Dry Cow", "Heifer"}) {
    NasemResult z = withProfiles(type);
    z.Scrf_NP_g = 20;
    z.Fe_TPend_g = 300;
    mpAllowableMilkAndUse(z);
    EXPECT_EQ(z.An_MPEffPred_NA, 0) << type;
    // Only the heifer's fecal endogenous use keeps a divisor, the fixed 0.69: 300 / 0.69. The dry
    // cow's use falls to 0 with the predicted efficiency.
    const double expected = std::string(type) == "Heifer" ? 300 / 0.69 : 0;
    EXPECT_NEAR(z.Fe_MPendUse_NA_g, expected, 1e-9) << type;
  }
}

// ---- Energy ---------------------------------------------------------------------------------

TEST(NasemEnergySupply, UrinaryEnergyMetabolizableAndNetEnergy) {
  NasemResult m = withProfiles("Lactating Cow");
  m.An_CPIn = 500 * 6.25 / 1000;
  metabolizableEnergySupply(m);
  // Urinary energy is 0.0143 Mcal per g of N: 500 g x 0.0143 = 7.15.
  EXPECT_NEAR(m.Ur_DEout, 7.15, 1e-12);
  EXPECT_EQ(m.An_ME, 0);  // no intake: per-kg values are 0

  m.An_CPIn = 1.5 / 0.0143 * 6.25 / 1000;
  m.An_DMIn = 20;
  m.An_DEIn = 60;
  m.An_GasEOut = 4;
  metabolizableEnergySupply(m);
  // 1.5 Mcal of urinary energy: ME = 60 - 4 - 1.5 = 54.5. Per kg that is 54.5 / 20 = 2.725, and
  // NEL = 54.5 x 0.66 = 35.97.
  EXPECT_NEAR(m.An_MEIn, 54.5, 1e-9);
  EXPECT_NEAR(m.An_ME, 2.725, 1e-9);
  EXPECT_NEAR(m.An_NELIn, 35.97, 1e-9);
  EXPECT_NEAR(m.An_NEL_ME, 0.66, 1e-12);

  NasemResult calf = withProfiles("Calf");
  calf.An_BW = 50;
  calf.Dt_ClfLiqDMIn = 1;
  calf.Dt_DEIn_base_ClfLiq = 5;
  calf.Dt_DEIn_base_ClfDry = 2;
  calf.An_DEIn = 9;
  calf.An_GasEOut = 1;
  metabolizableEnergySupply(calf);
  // The calf takes its ME from the liquid-feed and dry-feed DE terms set above, not from the cow's
  // path.
  EXPECT_NEAR(calf.An_MEIn, 6.66, 1e-12);
}

TEST(NasemMaintenance, BasalThermalAndActivity) {
  struct Case {
    const char* name;
    const char* type;
    double bw, emptyBw, liquid, temp, pasture, other, dist, trips, climb, expected;
  };
  // The basal term is 0.1 x BW^0.75 (0.1 x 600^0.75 = 12.123), and the 50 kg calf uses 0.0769 x
  // (empty weight)^0.75 + 0.378. Grazing, walking to the parlour and climbing each add their own
  // amount. 0.09 kg of pasture adds nothing, and at 5 and 35 °C the 50 kg calf gets the same value
  // as at 15 °C.
  const Case cases[] = {
      {"cow indoors", "Lactating Cow", 600, 500, 0, 15, 0, 20, 0, 0, 0, 12.123},
      {"calf on liquid feed", "Calf", 100, 45, 1, 15, 0, 1, 0, 0, 0, 1.336},
      {"calf without liquid feed", "Calf", 100, 45, 0, 15, 0, 1, 0, 0, 0, 1.685},
      {"cold 50 kg calf", "Calf", 50, 45, 1, 5, 0, 1, 0, 0, 0, 0.0769 * std::pow(45, 0.75) + 0.378},
      {"hot 50 kg calf", "Calf", 50, 45, 1, 35, 0, 1, 0, 0, 0, 0.0769 * std::pow(45, 0.75) + 0.378},
      {"cold 100 kg heifer", "Heifer", 100, 85, 0, 5, 0, 3, 0, 0, 0, 0.1 * std::pow(100, 0.75)},
      {"grazing cow", "Lactating Cow", 600, 500, 0, 15, 10, 5, 0, 0, 0, 12.123 + 0.818},
      {"little pasture", "Lactating Cow", 600, 500, 0, 15, 0.09, 20, 0, 0, 0, 12.123},
      {"parlour walk", "Lactating Cow", 600, 500, 0, 15, 0, 20, 500, 2, 0, 12.123 + 0.21},
      {"climb", "Lactating Cow", 600, 500, 0, 15, 0, 20, 0, 0, 200, 12.123 + 0.804},
  };
  for (const Case& c : cases) {
    NasemResult m = withProfiles(c.type);
    m.An_BW = c.bw;
    // An_MBW is filled in by hand here, as another step would do inside the model.
    m.An_MBW = std::pow(c.bw, 0.75);
    m.An_BW_empty = c.emptyBw;
    m.Dt_ClfLiqDMIn = c.liquid;
    m.Env_Temp = c.temp;
    m.An_TempLowCrit = 15;
    m.An_TempUpCrit = 25;
    m.Dt_PastIn = c.pasture;
    m.Dt_DMInNoPast = c.other;
    m.Dt_DMIn = c.pasture + c.other;
    m.Env_DistParlor = c.dist;
    m.Env_TripsParlor = c.trips;
    m.Env_TopoClimb = c.climb;
    maintenanceEnergy(m);
    // The tolerance is 1e-3 because the expected values are rounded to three decimals.
    EXPECT_NEAR(m.An_NEmUse, c.expected, 1e-3) << c.name;
  }
}

TEST(NasemMeRequirements, EfficienciesOfCalvesAndRetainedEnergy) {
  EXPECT_NEAR(calfDryFeedNetEnergy(2.8), 1.7318, 5e-5);
  EXPECT_NEAR(calfDryFeedGainEfficiency(3.5), 0.4294, 5e-5);
  // With no dry-feed DE, the gain efficiency is 0 rather than a negative fraction.
  EXPECT_EQ(calfDryFeedGainEfficiency(0), 0);
  EXPECT_NEAR(retainedEnergy(0.2, 0.1), 2.435, 1e-12);

  NasemResult weaned = withProfiles("Calf");
  weaned.An_MEIn = 2.8 * 3;
  weaned.An_DMIn = weaned.Dt_DMIn = 3;
  // 2 of the 3 kg of intake is starter, at 2.8 Mcal of ME per kg.
  weaned.Dt_ClfStrtDMIn = 2;
  meRequirements(weaned);
  EXPECT_NEAR(weaned.Km_ME_NE, 0.6185, 5e-5);

  NasemResult half = withProfiles("Calf");
  half.An_DE = 3.5;
  half.Dt_DMIn = half.An_DMIn = 2;
  half.Dt_ClfLiqDMIn = 1;
  meRequirements(half);
  EXPECT_NEAR(half.Kf_ME_RE, 0.4947, 5e-5);
  // Liquid feed without starter takes the fixed 0.723 exactly.
  EXPECT_EQ(half.Km_ME_NE, 0.723);  // liquid feed only, no starter

  struct Case {
    const char* type;
    double milk, reserve, km, kr;
  };
  // Km is 0.66 for cows and 0.63 for heifers. Kr is 0.75 when a lactating cow gains reserve and
  // 0.89 when she loses it, while dry cows and heifers get 0.6. Kf stays at 0.4 in every case.
  const Case cases[] = {{"Lactating Cow", 30, 0.2, 0.66, 0.75},
                        {"Lactating Cow", 30, -0.2, 0.66, 0.89},
                        {"Dry Cow", 0, 0.2, 0.66, 0.6},
                        {"Heifer", 0, 0.2, 0.63, 0.6}};
  for (const Case& c : cases) {
    NasemResult m = withProfiles(c.type);
    m.Trg_MilkProd = c.milk;
    m.Trg_RsrvGain = c.reserve;
    // Reserve fat is 0.622 of the reserve gain, so the sign of the reserve ME use follows the sign
    // of the reserve gain.
    m.Rsrv_Fatgain = 0.622 * c.reserve;
    meRequirements(m);
    EXPECT_EQ(m.Km_ME_NE, c.km) << c.type;
    EXPECT_EQ(m.Kr_ME_RE, c.kr) << c.type << " " << c.reserve;
    EXPECT_EQ(m.Kf_ME_RE, 0.4) << c.type;
    EXPECT_EQ(m.Rsrv_MEuse < 0, c.reserve < 0) << c.type;
  }
  NasemResult regressing = withProfiles("Lactating Cow");
  regressing.Gest_REgain = -0.1;
  meRequirements(regressing);
  // Negative gestation energy takes 0.89 as its efficiency, and the ME use turns negative with it.
  EXPECT_EQ(regressing.Ky_ME_NE, 0.89);
  EXPECT_LT(regressing.Gest_MEuse, 0);
}

TEST(NasemEnergyBalance, MilkEnergyAndNeAllowableMilk) {
  NasemResult m = withProfiles("Lactating Cow");
  m.Trg_MilkFatp = 3.8;
  m.Trg_MilkTPp = 3.2;
  m.Trg_MilkProd = 30;
  m.Kl_ME_NE = 0.66;
  m.An_MEIn = 54.5;
  m.Body_MEuse = 2;
  m.An_MEmUse = 16;
  m.Gest_MEuse = 1;
  energyBalances(m);
  // Lactose is a fixed 4.78 % here, not an input.
  EXPECT_EQ(m.Trg_MilkLacp, 4.78);
  EXPECT_NEAR(m.Trg_NEmilk_Milk, 0.72903, 1e-12);
  EXPECT_NEAR(m.Mlk_ECM, 31.9398, 1e-9);
  // ME left after maintenance, gain and gestation is 54.5 - 19 = 35.5. 35.5 x 0.66 / 0.72903 =
  // 32.14 kg of milk.
  EXPECT_NEAR(m.Mlk_Prod_NEalow, 32.14, 5e-3);
  // Without milk the ME requirement covers maintenance, gain and gestation.
  EXPECT_NEAR(m.An_MEuse, 19, 1e-12);
  EXPECT_NEAR(m.An_NELBal, m.An_MEBal * 0.66, 1e-12);
  m.An_MEIn = 10;
  energyBalances(m);
  // With 10 Mcal of ME, the allowable milk goes negative rather than being clipped at 0.
  EXPECT_LT(m.Mlk_Prod_NEalow, 0);
}

// ---- Minerals and vitamins ------------------------------------------------------------------

TEST(NasemMinerals, CopperGestationAndMilkCalcium) {
  // No copper is needed before day 90. From day 90 to day 190 the rate is 0.0003 per kg BW, and
  // from day 191 it is 0.0023. At 600 kg that is 0.18 and 1.38.
  const std::pair<double, double> cu[] = {{0, 0}, {89, 0}, {90, 0.0003}, {190, 0.0003},
                                          {191, 0.0023}};
  for (const auto& [dp, perBW] : cu) EXPECT_DOUBLE_EQ(copperGestation(dp, 600), perBW * 600) << dp;

  struct Case {
    const char* breed;
    double tpp, caPerKg;
  };
  // Without a protein percentage, an empty breed takes 1.03 g Ca per kg milk and Holstein or
  // Jersey 1.17. With 3.2 % protein every breed takes 0.295 + 0.239 x 3.2 = 1.0598.
  const Case cases[] = {{"", 0, 1.03},
                        {"Holstein", 0, 1.17},
                        {"Jersey", 0, 1.17},
                        {"", 3.2, 0.295 + 0.239 * 3.2},
                        {"Jersey", 3.2, 0.295 + 0.239 * 3.2}};
  for (const Case& c : cases) {
    NasemResult m = withProfiles("Lactating Cow");
    m.An_Breed = c.breed;
    m.An_BW = 600;
    m.An_BW_mature = 700;
    m.Trg_MilkProd = 30;
    m.Trg_MilkTPp = c.tpp;
    mineralRequirements(m);
    EXPECT_NEAR(m.Mlk_Ca, c.caPerKg * 30, 1e-9) << c.breed << " " << c.tpp;
  }
}

TEST(NasemMinerals, NoDivisionByZeroAndFeWithoutFecalTerm) {
  NasemResult m = withProfiles("Dry Cow");
  m.An_BW = 600;
  m.An_BW_mature = 700;
  mineralRequirements(m);
  // With no intake, the absorption coefficients, densities and retention shares come out 0 instead
  // of dividing by zero.
  EXPECT_EQ(m.An_Fe_Req, 0);
  EXPECT_EQ(m.Dt_acCa, 0);
  EXPECT_EQ(m.Dt_Ca_ReqDens, 0);
  EXPECT_EQ(m.An_Ca_RetIn, 0);
  EXPECT_GT(m.Gest_Ca, 0);  // the accretion curve runs also without pregnancy
  EXPECT_EQ(m.Gest_Mg, 0);
  // Urinary K is 0.07 per kg BW: 42 at 600 kg.
  EXPECT_NEAR(m.Ur_K_m, 0.07 * 600, 1e-12);
}

TEST(NasemVitamins, VitaminAAboveThirtyFiveKgAndVitaminEOnPasture) {
  NasemResult m = withProfiles("Lactating Cow");
  m.An_BW = 600;
  m.Trg_MilkProd = 40;
  vitaminRequirements(m);
  // 110 x 600 + 5000 = 71000 IU of A. Vitamin D is 40 x 600 = 24000 IU.
  EXPECT_EQ(m.An_VitA_Req, 110 * 600 + 5000);
  EXPECT_EQ(m.An_VitD_Req, 40 * 600);
  EXPECT_EQ(m.Dt_VitA_ReqDens, 0);  // no intake

  struct Case {
    const char* type;
    int parity;
    double milk, dp, preg, pasture, e;
  };
  // Vitamin E per kg BW is 2.0 for lactating cows and calves, 0.8 for an open heifer and 3.0 late
  // in pregnancy. Pasture lowers it: 4 kg takes 200 IU off the dry cow, and the last case reaches
  // 0.
  const Case cases[] = {{"Lactating Cow", 1, 0, 0, 0, 0, 2.0 * 600},
                        {"Heifer", 0, 0, 0, 0, 0, 0.8 * 600},
                        {"Calf", 0, 0, 0, 0, 0, 2.0 * 600},
                        {"Heifer", 0, 0, 270, 1, 0, 3.0 * 600},
                        {"Dry Cow", 2, 0, 270, 1, 4, 3.0 * 600 - 200},
                        {"Lactating Cow", 1, 30, 0, 0, 15, 0}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(vitaminERequirement(c.type, c.parity, 600, c.milk, c.dp, c.preg, c.pasture),
                     c.e)
        << c.type << " " << c.pasture;
  }
}

// ---- Amino acids at the entered milk protein ------------------------------------------------

TEST(NasemAminoAcidsAtEnteredMilk, ZeroDivisorsGiveZeroAndArgHasNoTarget) {
  NasemResult m = withProfiles("Lactating Cow");
  m.Mlk_NP_User_g = 1000;
  aminoAcidRequirementsAtEnteredMilk(m);  // no efficiencies, no supply
  // 1000 g of entered milk true protein carries 88.2 g of Lys.
  EXPECT_NEAR(m.Mlk_Lys_User, 88.2, 1e-9);
  EXPECT_EQ(m.An_Lys_ReqUser, m.Mlk_Lys_User);
  // With no efficiencies and no supply, the target, efficiency and Arg values are 0 rather than
  // the result of a division by zero.
  EXPECT_EQ(m.Abs_Lys_TrgUser, 0);
  EXPECT_EQ(m.An_Lys_EffUser, 0);
  EXPECT_EQ(m.An_Arg_EffNA, 0);
}

// ---- Methane and excretion --------------------------------------------------------------------

TEST(NasemExcretion, MethaneAndCalfManure) {
  NasemResult m = withProfiles("Lactating Cow");
  m.An_GasEOut = 55.5 / 4.184;
  methaneAndExcretion(m);
  // Gas energy in Mcal times 4.184 gives MJ, at 55.5 MJ per kg of methane: 55.5 MJ is 1000 g,
  // which is 1497 L.
  EXPECT_NEAR(m.Env_CH4_g, 1000, 1e-9);
  EXPECT_NEAR(m.Env_CH4_L, 1497, 1e-9);
  EXPECT_EQ(m.Env_CH4_g_Mlk, 0);  // no milk
  EXPECT_LT(m.Man_out, 0);        // not clipped at 0
  EXPECT_FALSE(m.Man_out_none);

  NasemResult calf = withProfiles("Calf");
  calf.An_DMIn = 2;
  calf.Fe_OM = 0.3;
  calf.Ur_Nout_g = 20;
  methaneAndExcretion(calf);
  // For a calf, manure output is set to 0 and flagged as none, even with fecal OM and urinary N
  // present.
  EXPECT_EQ(calf.Man_out, 0);
  EXPECT_TRUE(calf.Man_out_none);
  EXPECT_EQ(calf.Man_Wa_out, 0);
}

}  // namespace
}  // namespace vexa::nasem
