// The main calculation stage: water intake, digestion of rOM, starch and NDF, and the RUP and
// RDP supply.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "models/nasem/nasem_model.h"
#include "models/nasem/nasem_stages.h"
#include "nasem_fixture.h"

namespace vexa::nasem {
namespace {

using test::makeFeed;
using test::makeInput;

// Same helper as in the pre-calculation tests: a failed run is reported non-fatally and its result
// is still returned.
NasemResult run(const NasemInput& in) {
  NasemRun r = runNasem(in);
  EXPECT_TRUE(r.ok()) << (r.error ? r.error->variable + ": " + r.error->message : "");
  return std::move(r.result);
}

NasemFeedRow tmr() {
  // The shared test ration: 50 % concentrate, 50 % DM, CP 16, starch 25 and the RUP fractions.
  // Sodium and potassium feed the lactating water equation.
  return makeFeed("TMR", "", 50,
                  {{"Fd_DM", 50}, {"Fd_NDF", 32}, {"Fd_Lg", 4}, {"Fd_CP", 16}, {"Fd_St", 25},
                   {"Fd_dcSt", 90}, {"Fd_Na", 0.3}, {"Fd_K", 1.2}, {"Fd_Ash", 7},
                   {"Fd_CPBRU_B", 60}, {"Fd_CPCRU_C", 8}, {"Fd_KdRUP", 6}, {"Fd_dcRUP", 80}});
}

// ---- Energy constants and water intake -----------------------------------------------------

TEST(NasemWater, ByAnimalType) {
  for (const char* type : {"Calf", "Other"}) {
    NasemInput in = makeInput({tmr()}, {1});
    in.animal.An_Type = type;
    in.animal.Env_Temp = 30;
    // Calves and unrecognised types get no water estimate.
    EXPECT_EQ(run(in).An_WaIn, 0) << type;
  }
  for (const char* type : {"Heifer", "Dry Cow", "Bull"}) {
    NasemInput in = makeInput({tmr()}, {1});
    in.animal.An_Type = type;
    in.animal.Env_Temp = 26.4;
    const NasemResult r = run(in);
    EXPECT_EQ(r.An_WaIn, r.An_WaIn_Dry) << type;
    // With the dry equation at 26.4 °C, the part not explained by intake and DM is 17.716, not the
    // 11.616 that 0.44 × 26.4 would give.
    EXPECT_NEAR(r.An_WaIn_Dry - 1.16 * r.Dt_DMIn - 0.23 * r.Dt_DM, 17.716, 1e-9) << type;
  }
  NasemInput in = makeInput({tmr()}, {1});
  in.animal.Env_Temp = 16.4;
  in.animal.An_Type = "Dry Cow";
  const NasemResult r = run(in);
  // At 16.4 °C the dry equation is 1.16 × DMI + 0.23 × DM% + 0.44 × temperature.
  EXPECT_NEAR(r.An_WaIn_Dry, 1.16 * 20 + 0.23 * 50 + 0.44 * 16.4, 1e-9);
  EXPECT_EQ(r.En_Acet, 3.48);
  EXPECT_EQ(r.En_Prop, 4.96);
  EXPECT_EQ(r.En_Butr, 5.95);
  EXPECT_EQ(r.En_St, 4.23);
}

TEST(NasemWater, LactatingCow) {
  NasemInput in = makeInput({tmr()}, {1}, 20);
  in.animal.Env_Temp = 10;
  NasemResult r = run(in);
  EXPECT_EQ(r.An_WaIn, r.An_WaIn_Lact);
  // The default animal uses the lactating equation. Na and K percentages are divided by 0.023 and
  // 0.039, then scaled with intake; CP 16 and 10 °C add their own terms.
  EXPECT_NEAR(r.An_WaIn_Lact,
              -91.1 + 2.93 * 20 + 0.61 * 50 + 0.062 * (0.3 / 0.023 + 1.2 / 0.039) * 10 +
                  2.49 * 16 + 0.76 * 10,
              1e-9);
  // Without sodium and potassium the mineral term drops; a small intake stays negative.
  NasemInput small = makeInput({makeFeed("Hay", "", 0, {{"Fd_DM", 90}, {"Fd_CP", 10}})}, {1}, 1);
  r = run(small);
  // The expectation has no temperature term, so the fixture's default adds nothing: −91.1 + 2.93 +
  // 54.9 + 24.9 = −8.37. The result is not clamped.
  EXPECT_NEAR(r.An_WaIn, -91.1 + 2.93 + 0.61 * 90 + 2.49 * 10, 1e-9);
  EXPECT_LT(r.An_WaIn, 0);
}

// ---- Digestion of rOM, starch and NDF ------------------------------------------------------

TEST(NasemDigestion, ResidualOrganicMatter) {
  // A feed of 10 % rOM eaten at 2 kg DM/d in a diet of 20 kg DM/d.
  const NasemResult r = run(makeInput(
      {makeFeed("Ashy", "", 100, {{"Fd_Ash", 90}, {"Fd_DM", 90}}), makeFeed("Other", "", 100, {{"Fd_Ash", 100}})},
      {2, 18}, 20));
  // Ash 90 leaves 10 % rOM. At 96 % digestibility that is 9.6 % digestible, and 2 kg gives 0.192
  // kg/d.
  EXPECT_EQ(r.Tbl_Feed.num("Fd_dcrOM")[0], 96);
  EXPECT_NEAR(r.Tbl_Feed.num("Fd_DigrOMt")[0], 9.6, 1e-12);
  EXPECT_NEAR(r.Tbl_Diet.num("Fd_DigrOMtIn")[0], 0.192, 1e-12);
  // Endogenous rOM is 0.686 kg for 20 kg DM, which is 0.0343 per kg DM. It exceeds the digested
  // rOM, so the apparent value is negative.
  EXPECT_NEAR(r.Fe_rOMend, 0.686, 1e-12);
  EXPECT_NEAR(r.Dt_DigrOMaIn, 0.192 - 0.686, 1e-12);
  EXPECT_EQ(r.An_DigrOMaIn, r.Dt_DigrOMaIn);  // no infused glucose or acids
}

// Half hay, half grain; 21 kg DM/d for 600 kg of body weight is 3.5 % of BW.
NasemInput starchNdfRation(double grainStarch) {
  // Equal shares of hay and grain: the grain's starch percentage is halved in the diet, so 52
  // gives 26 % and 54 gives 27 %.
  return makeInput({makeFeed("Hay", "", 0, {{"Fd_NDF", 60}, {"Fd_Lg", 6}, {"Fd_DM", 88}}),
                    makeFeed("Grain", "", 100,
                             {{"Fd_St", grainStarch}, {"Fd_dcSt", 92}, {"Fd_DM", 88}})},
                   {1, 1}, 21);
}

TEST(NasemDigestion, NdfDigestibilityFallsWithStarchAboveTwentySixPercent) {
  const NasemResult at26 = run(starchNdfRation(52));
  ASSERT_NEAR(at26.An_DMIn_BW, 0.035, 1e-15);
  EXPECT_GT(at26.TT_dcNDF_Base, 0);
  EXPECT_NEAR(at26.TT_dcNDF, at26.TT_dcNDF_Base, 1e-9);
  const NasemResult at27 = run(starchNdfRation(54));
  // One percentage point of diet starch above 26 lowers NDF digestibility by 0.59.
  EXPECT_NEAR(at27.TT_dcNDF, at27.TT_dcNDF_Base - 0.59, 1e-9);
  EXPECT_NEAR(at27.Dt_DigNDFIn, at27.TT_dcNDF / 100 * at27.Dt_NDFIn, 1e-12);
  EXPECT_NEAR(at27.Fe_NDF, at27.Dt_NDFIn - at27.Dt_DigNDFIn, 1e-12);
  // Starch at the reference intake keeps its base digestibility of 92 %.
  EXPECT_NEAR(at27.TT_dcSt, 92, 1e-9);
  EXPECT_NEAR(at27.An_DigStIn, at27.Dt_StIn * 0.92, 1e-12);
}

TEST(NasemDigestion, StarchDigestibilityFallsWithIntake) {
  NasemInput in = starchNdfRation(52);
  // 27 / 600 = 0.045, one full 0.01 step above 0.035.
  in.Trg_DMIn = 27;  // 4.5 % of body weight: 1 point per 0.01 above 0.035
  const NasemResult r = run(in);
  EXPECT_NEAR(r.TT_dcSt, 92 - 1, 1e-9);
}

TEST(NasemDigestion, RationsWithoutStarchOrNdf) {
  const NasemResult r = run(makeInput({makeFeed("Oil", "Fat Supplement", 100, {{"Fd_FA", 99}})}, {1}));
  // Without starch or NDF, the digestibilities, digested amounts and fecal NDF are 0, not NaN.
  EXPECT_EQ(r.TT_dcSt_Base, 0);
  EXPECT_EQ(r.TT_dcSt, 0);
  EXPECT_EQ(r.An_DigStIn, 0);
  EXPECT_EQ(r.TT_dcNDF_Base, 0);
  EXPECT_EQ(r.TT_dcNDF, 0);
  EXPECT_EQ(r.An_DigNDFIn, 0);
  EXPECT_EQ(r.Fe_NDF, 0);
}

// ---- RUP and RDP supply --------------------------------------------------------------------

TEST(NasemProteinSupply, WithoutInfusionsTheSupplyIsTheDiets) {
  const NasemResult r = run(makeInput({tmr(), makeFeed("SBM", "Plant Protein", 100,
                                                       {{"Fd_CP", 50}, {"Fd_CPBRU_B", 70},
                                                        {"Fd_KdRUP", 9}, {"Fd_dcRUP", 93}})},
                                      {4, 1}));
  const auto& idRUPIn = r.Tbl_Diet.num("Fd_idRUPIn");
  EXPECT_EQ(r.An_RUPIn, r.Dt_RUPIn);
  EXPECT_NEAR(r.An_RDPIn, r.Dt_CPIn - r.Dt_RUPIn, 1e-12);
  EXPECT_NEAR(r.An_idRUPIn, std::accumulate(idRUPIn.begin(), idRUPIn.end(), 0.0), 1e-12);
  // Digestible RUP is dcRUP / 100 × RUP intake, so 80 % for the TMR.
  EXPECT_NEAR(idRUPIn[0], 0.8 * r.Tbl_Diet.num("Fd_RUPIn")[0], 1e-12);
  EXPECT_EQ(r.InfRum_RUP_CP, 0);
  EXPECT_EQ(r.InfRum_RUPIn, 0);
  // RUP is a percentage of the 20 kg DM, and digestible RUP is per kg DM.
  EXPECT_NEAR(r.An_RUP, r.An_RUPIn / 20 * 100, 1e-12);
  EXPECT_NEAR(r.An_idRUP, r.An_idRUPIn / 20, 1e-12);
  EXPECT_DOUBLE_EQ(r.An_RDPIn_g, r.An_RDPIn * 1000);
}

TEST(NasemProteinSupply, StepValues) {
  NasemResult r = run(makeInput({tmr()}, {1}));
  // The tables are edited directly and only the supply step is rerun. The step must read RUP
  // intake and dcRUP from the tables rather than recompute them.
  r.Tbl_Diet.num("Fd_RUPIn")[0] = 0.5;
  r.Tbl_Feed.num("Fd_dcRUP")[0] = 80;
  r.Dt_CPIn = 1;
  r.Dt_RUPIn = 1.2;  // more RUP than CP: the RDP stays negative
  rumenProteinSupply(r);
  EXPECT_NEAR(r.Tbl_Diet.num("Fd_idRUPIn")[0], 0.4, 1e-12);
  // RDP is CP − RUP, 1 − 1.2, and it is left negative.
  EXPECT_NEAR(r.Dt_RDPIn, -0.2, 1e-12);
  EXPECT_LT(r.An_RDP, 0);
  // No intake and no infusions: the per-DM values are 0.
  r.Dt_DMIn = 0;
  rumenProteinSupply(r);
  EXPECT_EQ(r.An_RUP, 0);
  EXPECT_EQ(r.An_idRUP, 0);
  EXPECT_EQ(r.An_RDP, 0);
}

TEST(NasemProteinSupply, RumenInfusionUsesTheFeedsEscapeCoefficients) {
  NasemResult r = run(makeInput({tmr()}, {1}));
  // The infusion's CP fractions are set on the result before the supply step is rerun.
  r.InfRum_CPIn = 0.1;
  r.InfRum_CPAIn = 0.05;
  r.InfRum_NPNCPIn = 0.01;
  r.InfRum_CPBIn = 0.04;
  r.InfRum_CPCIn = 0.01;
  r.Inf_CPBKd = 5.28;
  rumenProteinSupply(r);
  EXPECT_NEAR(r.InfRum_RUPIn, 0.04 * 0.064 + 0.02 + 0.01, 1e-12);
  // Infused RUP is also given as a percentage of infused CP.
  EXPECT_NEAR(r.InfRum_RUP_CP, r.InfRum_RUPIn / 0.1 * 100, 1e-12);
}

// ---- Microbial protein ---------------------------------------------------------------------

TEST(NasemMicrobial, ProteinFromMicrobialNitrogen) {
  // 320 g N × 6.25 = 2000 g CP. True protein is 82.4 % of it (1648 g). 80 % is digestible: 1600 g
  // of CP and 1.3184 kg of true protein.
  const MicrobialProtein p = microbialProtein(320);  // 2,000 g/d of microbial CP
  EXPECT_NEAR(p.Du_MiCP_g, 2000, 1e-9);
  EXPECT_NEAR(p.Du_MiTP_g, 1648, 1e-9);
  EXPECT_NEAR(p.Du_idMiCP_g, 1600, 1e-9);
  EXPECT_NEAR(p.Du_idMiTP, 1.3184, 1e-12);
  // 1.6 g N × 6.25 is the 10 g/d floor. Below it, and at zero or negative N, CP stays at 10 g.
  // Digestible true protein is then 10 × 0.824 × 0.8 / 1000 kg.
  for (double low : {1.5, 0.0, -20.0}) {  // below 1.6 g N/d: the 10 g/d floor
    const MicrobialProtein f = microbialProtein(low);
    EXPECT_EQ(f.Du_MiCP_g, 10) << low;
    EXPECT_NEAR(f.Du_idMiTP, 0.006592, 1e-15) << low;
  }
}

TEST(NasemMicrobial, EquationsAtTheirLimits) {
  // No digested NDF or starch: equation 1 gives 0, equation 3 its intercept.
  EXPECT_EQ(microbialNitrogenEq1(3, 3000, 0, 2), 0);
  EXPECT_EQ(microbialNitrogenEq1(3, 3000, 2, 0), 0);
  EXPECT_EQ(microbialNitrogenEq3(3, 0, 2), 7.47);
  EXPECT_EQ(microbialNitrogenEq3(3, 2, 0), 7.47);
  // Equation 1 never gives more N than the RDP holds.
  EXPECT_NEAR(microbialNitrogenEq1(3, 1000, 5, 5), 1000 / 6.25, 1e-12);
  // The maximum of equation 1 rises linearly with its first argument. The last two arguments enter
  // as saturation terms in the denominator.
  const double vm = 100.8 + 81.56 * 2.4;
  EXPECT_NEAR(microbialNitrogenEq1(2.4, 3000, 4, 5), vm / (1 + 0.0939 / 4 + 0.0274 / 5), 1e-9);
  EXPECT_NEAR(microbialNitrogenEq3(2.4, 4, 5), 7.47 + 0.574 * 2400 / (1 + 0.9 + 2.46), 1e-9);
}

TEST(NasemMicrobial, StageChoiceRdpLimitAndEndogenousProtein) {
  NasemResult r = run(makeInput({tmr()}, {1}, 20));
  // The default run uses equation 1.
  EXPECT_EQ(r.Eqn_MiN, 1);
  EXPECT_EQ(r.Du_MiN_g, r.MiN1);
  EXPECT_NEAR(r.Du_EndCP_g, 246.9, 1e-9);
  EXPECT_NEAR(r.Rum_RDPBal_g, r.An_RDPIn_g - r.Du_MiCP_g, 1e-9);
  // Any option other than 1 or 3 falls back to equation 1, and Eqn_MiN is rewritten to 1.
  for (int option : {0, 4, 7}) {
    r.Eqn_MiN = option;
    microbialProteinSynthesis(r);
    EXPECT_EQ(r.Eqn_MiN, 1) << option;
    EXPECT_EQ(r.Du_MiN_g, r.MiN1) << option;
  }
  r.Eqn_MiN = 3;
  microbialProteinSynthesis(r);
  EXPECT_EQ(r.Eqn_MiN, 3);
  EXPECT_EQ(r.Du_MiN_g, r.MiN3);
  // RDP at 15 % of DM counts as 12 % in equation 1.
  r.An_RDP = 15;
  r.An_RDPIn = 3;
  microbialProteinSynthesis(r);
  // The RDP input to equation 1 is capped at 12 % of the 20 kg DM, which gives 2.4 kg.
  EXPECT_NEAR(r.RdpMiN, 20 * 0.12, 1e-12);
}

// ---- Fecal protein and metabolizable protein -----------------------------------------------

TEST(NasemMetabolizableProtein, MetabolicFecalProteinOfACow) {
  const NasemResult r = run(makeInput(
      {makeFeed("TMR", "", 50, {{"Fd_NDF", 30}, {"Fd_CP", 16}, {"Fd_CPBRU_B", 60},
                                {"Fd_KdRUP", 6}, {"Fd_dcRUP", 80}, {"Fd_St", 25},
                                {"Fd_dcSt", 90}, {"Fd_Lg", 3}})},
      {1}, 20));
  // The endogenous fecal CP is 312 g for 20 kg DM. Its true protein is 73 % of that, 227.76 g.
  EXPECT_NEAR(r.Fe_CPend_g, 312, 1e-9);
  EXPECT_NEAR(r.Fe_TPend_g, 227.76, 1e-9);
  // MP is digestible RUP plus digestible microbial true protein. Fecal CP is undigested RUP plus
  // undigested microbial and endogenous protein.
  EXPECT_NEAR(r.An_MPIn, r.An_idRUPIn + r.Du_idMiTP, 1e-12);
  EXPECT_NEAR(r.Fe_CP, r.Fe_RUP + r.Fe_MiCP + r.Fe_CPend, 1e-12);
  EXPECT_NEAR(r.An_MP, r.An_MPIn / 20 * 100, 1e-12);
}

NasemInput calfInput(double liquidDM, double dryDM) {
  std::vector<NasemFeedRow> feeds;
  std::vector<double> shares;
  // The liquid feed is added only when its DM is above 0. The shares are kg DM, and the intake is
  // their sum.
  if (liquidDM > 0) {
    feeds.push_back(makeFeed("Milk replacer", "Calf Liquid Feed", 100,
                             {{"Fd_CP", 26}, {"Fd_FA", 17}, {"Fd_Ash", 7}, {"Fd_DM", 13}}));
    shares.push_back(liquidDM);
  }
  feeds.push_back(makeFeed("Starter", "Energy Source", 100,
                           {{"Fd_CP", 20}, {"Fd_NDF", 15}, {"Fd_St", 35}, {"Fd_DM", 88}}));
  shares.push_back(dryDM);
  NasemInput in = makeInput(feeds, shares, liquidDM + dryDM);
  in.animal.An_Type = "Calf";
  in.animal.An_BW = 60;
  in.animal.An_BW_mature = 700;
  return in;
}

TEST(NasemMetabolizableProtein, Calves) {
  NasemResult r = run(calfInput(1, 0.5));
  EXPECT_NEAR(r.Fe_CPend_g, 22.2, 1e-9);
  // Liquid CP of 0.26 kg is 95 % digested and starter CP of 0.1 kg is 75 % digested; endogenous CP
  // adds 22.2 g.
  EXPECT_NEAR(r.Fe_CP, 0.05 * 0.26 + 0.25 * 0.1 + 0.0222, 1e-12);
  EXPECT_EQ(r.An_MPIn, r.An_DigCPtIn);  // microbial protein does not count
  // Switching the option and rerunning only the MP step doubles the endogenous fecal CP, to 44.7
  // g.
  r.Opt_NonMilkCPClfLiq = 1;
  metabolizableProteinSupply(r);
  EXPECT_NEAR(r.Fe_CPend_g, 44.7, 1e-9);

  const NasemResult dry = run(calfInput(0, 1.5));
  // Without liquid feed, starter CP is 70 % digested. 1.5 kg × 20 % = 0.3 kg of CP, and 30 % of it
  // is lost.
  EXPECT_EQ(dry.dcCPdry_Clf, 0.70);
  EXPECT_NEAR(dry.Fe_CP, 0.3 * 0.3 + dry.Fe_CPend, 1e-12);
}

TEST(NasemMetabolizableProtein, NoIntakeGivesNoMpPerDryMatter) {
  const NasemResult r = run(makeInput({tmr()}, {1}, 0));
  EXPECT_EQ(r.An_MP, 0);
  // Even with no intake, the 10 g/d floor of microbial CP still digests, so MP intake is positive.
  EXPECT_GT(r.An_MPIn, 0);  // the 10 g/d microbial floor still digests
}

// ---- Fatty-acid and organic-matter digestion -----------------------------------------------

TEST(NasemFaDigestion, FeedDigestibilityRules) {
  struct Case {
    double own;
    const char* category;
    const char* type;
    const char* animal;
    double dc;
  };
  // For non-calves, a feed keeps its own digestibility when above 0. Otherwise a fatty-acid
  // supplement gets 73 and other feeds 68. For calves, non-liquid concentrates get 81 whatever
  // their own value. Liquid feed keeps its own or gets 68, and forage gets 68.
  const Case cases[] = {
      {90, "Fat Supplement", "Concentrate", "Lactating Cow", 90},
      {0, "Fat Supplement", "Concentrate", "Lactating Cow", 68},  // published: 73 only below
      {0, "Fatty Acid Supplement", "Concentrate", "Dry Cow", 73},
      {0, " Fatty Acid Supplement ", "Concentrate", "Heifer", 73},
      {0, "Grass/Legume Forage", "Forage", "Lactating Cow", 68},
      {60, "Energy Source", "Concentrate", "Calf", 81},
      {0, "Fatty Acid Supplement", "Concentrate", "Calf", 81},
      {0, "Calf Liquid Feed", "Concentrate", "Calf", 68},
      {80, "Calf Liquid Feed", "Concentrate", "Calf", 80},
      {60, "Energy Source", "Concentrate", "Heifer", 60},
      {0, "Energy Source", "Concentrate", "Heifer", 68},
      {0, "Grass/Legume Forage", "Forage", "Calf", 68},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(feedFaDigestibility(c.own, c.category, c.type, c.animal), c.dc)
        << c.category << " / " << c.animal;
  }
}

TEST(NasemFaDigestion, DigestedFattyAcids) {
  // 5 % FA (20 % of it C16:0), no own digestibility, 2 kg DM/d.
  NasemResult r = run(makeInput(
      {makeFeed("Grain", "Energy Source", 100, {{"Fd_FA", 5}, {"Fd_C160_FA", 20}}),
       makeFeed("Hay", "Grass/Legume Forage", 0, {{"Fd_NDF", 60}})},
      {2, 18}, 20));
  // 2 kg × 5 % = 0.1 kg FA, at 68 % gives 0.068 kg digested. C16:0 is 20 % of that, 0.0136 kg.
  EXPECT_NEAR(r.Tbl_Diet.num("Fd_DigFAIn")[0], 0.068, 1e-12);
  EXPECT_NEAR(r.Tbl_Diet.num("Fd_DigC160In")[0], 0.0136, 1e-12);
  EXPECT_NEAR(r.TT_dcFA, 68, 1e-9);
  EXPECT_NEAR(r.Fe_OM, r.Fe_CP + r.Fe_NDF + r.Fe_St + r.Fe_rOM + r.Fe_FA, 1e-12);
  EXPECT_NEAR(r.An_OMIn, r.Dt_DMIn - r.Dt_AshIn, 1e-12);
  // Infused FA is digested at 73 %: 0.1 kg adds 0.073 kg.
  r.Inf_FAIn = 0.1;
  fattyAcidAndOrganicMatterDigestion(r);
  EXPECT_NEAR(r.An_DigFAIn, 0.068 + 0.073, 1e-12);

  const NasemResult none = run(makeInput({makeFeed("Hay", "", 0, {{"Fd_NDF", 60}})}, {1}));
  // A diet without FA has 0 FA digestibility, not NaN.
  EXPECT_EQ(none.TT_dcFA, 0);
}

// ---- Gross and digestible energy -----------------------------------------------------------

TEST(NasemEnergy, WithoutInfusionsTheAnimalsEnergyIsTheDiets) {
  const NasemResult r = run(makeInput({tmr()}, {1}));
  EXPECT_EQ(r.An_GEIn, r.Dt_GEIn);
  EXPECT_NEAR(r.An_DEIn, r.Dt_DEIn, 1e-12);
  EXPECT_NEAR(r.An_DE, r.An_DEIn / 20, 1e-12);
  // The DE left after the protein terms is the true-protein and NPN-CP DE subtracted from the
  // total.
  EXPECT_NEAR(r.An_DEInp, r.An_DEIn - r.An_DETPIn - r.An_DENPNCPIn, 1e-12);
}

TEST(NasemEnergy, CalfOnLiquidFeedTakesTheBaseDeAndMonensinTwoPercent) {
  NasemResult r = run(calfInput(1, 0.5));
  // A calf on liquid feed takes its DE from the base DE of its liquid and dry feeds, not from the
  // nutrient terms.
  const double base = r.Dt_DEIn_base_ClfLiq + r.Dt_DEIn_base_ClfDry;
  EXPECT_GT(r.Dt_DEIn_base_ClfLiq, 0);
  EXPECT_NEAR(r.Dt_DEIn, base, 1e-12);
  EXPECT_NEAR(r.An_DEIn, base, 1e-12);
  const double inp = r.An_DEInp;
  // Monensin adds 2 % of the base DE to the calf's total, diet and protein-free DE.
  r.Opt_Monensin = 1;
  grossAndDigestibleEnergy(r);
  EXPECT_NEAR(r.An_DEIn, base * 1.02, 1e-12);
  EXPECT_NEAR(r.Dt_DEIn, base * 1.02, 1e-12);
  EXPECT_NEAR(r.An_DEInp - inp, base * 0.02, 1e-12);
  // Without liquid feed a calf gets the nutrient-based totals.
  const NasemResult dry = run(calfInput(0, 1.5));
  // A dry-fed calf's DE is the sum of its six nutrient terms.
  EXPECT_NEAR(dry.An_DEIn, dry.An_DENDFIn + dry.An_DEStIn + dry.An_DErOMIn + dry.An_DETPIn +
                               dry.An_DENPNCPIn + dry.An_DEFAIn,
              1e-12);
}

TEST(NasemEnergy, NoIntakeGivesZeroDensities) {
  const NasemResult r = run(makeInput({tmr()}, {1}, 0));
  EXPECT_EQ(r.An_DE, 0);
  EXPECT_EQ(r.An_GasE_DMIn, 0);
}

// ---- Gaseous energy loss -------------------------------------------------------------------

TEST(NasemGasEnergy, DifferencesBetweenTheTwoSets) {
  // Both functions take the same five values. Any difference below comes from the type's equation,
  // not from infusions.
  const double dmIn = 12, fa = 3, digNdf = 20, ge = 50, ndf = 40;
  // Without infusions the inputs of both sets agree.
  EXPECT_NEAR(gasEnergyFromAnimal("Heifer", dmIn, fa, digNdf, ge, ndf) -
                  gasEnergyFromDiet("Heifer", dmIn, fa, digNdf, ge, ndf),
              0.0182 * ndf, 1e-12);
  EXPECT_NEAR(gasEnergyFromAnimal("Dry Cow", dmIn, fa, digNdf, ge, ndf) -
                  gasEnergyFromDiet("Dry Cow", dmIn, fa, digNdf, ge, ndf),
              1.38 + 0.0089 * fa, 1e-12);
  EXPECT_EQ(gasEnergyFromDiet("Lactating Cow", dmIn, fa, digNdf, ge, ndf),
            gasEnergyFromAnimal("Lactating Cow", dmIn, fa, digNdf, ge, ndf));
  EXPECT_NEAR(gasEnergyFromDiet("Lactating Cow", dmIn, fa, digNdf, ge, ndf),
              0.294 * 12 - 0.347 * 3 + 0.0409 * 20, 1e-12);
  EXPECT_EQ(gasEnergyFromDiet("Calf", dmIn, fa, digNdf, ge, ndf), 0);
  EXPECT_EQ(gasEnergyFromAnimal("Calf", dmIn, fa, digNdf, ge, ndf), 0);
  // Calves emit no gaseous energy, and a bull uses the heifer equation.
  EXPECT_EQ(gasEnergyFromDiet("Bull", dmIn, fa, digNdf, ge, ndf),
            gasEnergyFromDiet("Heifer", dmIn, fa, digNdf, ge, ndf));
}

TEST(NasemGasEnergy, StageByTypeAndMonensin) {
  NasemResult r = run(makeInput({tmr()}, {1}));
  EXPECT_NEAR(r.An_GasEOut, 0.294 * 20 - 0.347 * r.Dt_FA + 0.0409 * r.An_DigNDF, 1e-12);
  // Gaseous energy is expressed as a fraction of gross energy.
  EXPECT_NEAR(r.An_GasE_GEIn, r.An_GasEOut / r.An_GEIn, 1e-15);
  const double dt = r.Dt_GasEOut, an = r.An_GasEOut;
  r.Opt_Monensin = 1;
  gaseousEnergyLoss(r);
  // Monensin cuts both gaseous energy totals by 5 %.
  EXPECT_NEAR(r.Dt_GasEOut, dt * 0.95, 1e-12);
  EXPECT_NEAR(r.An_GasEOut, an * 0.95, 1e-12);

  NasemInput calf = calfInput(1, 0.5);
  const NasemResult c = run(calf);
  // A calf has no gaseous loss, and its ratios are 0 rather than divisions of zero.
  EXPECT_EQ(c.An_GasEOut, 0);
  EXPECT_EQ(c.Dt_GasEOut, 0);
  EXPECT_EQ(c.An_GasE_DMIn, 0);
  EXPECT_EQ(c.An_GasE_GEIn, 0);
  EXPECT_EQ(c.An_GasE_DEIn, 0);
}

// ---- Amino acids -----------------------------------------------------------------------------

TEST(NasemAminoAcids, IntakeOnTheTrueBasis) {
  // Lys 6.0 % of CP, CP 20 % of DM, 10 kg DM/d.
  const NasemResult r = run(makeInput(
      {makeFeed("SBM", "Plant Protein", 100, {{"Fd_CP", 20}, {"Fd_Lys_CP", 6}, {"Fd_Met_CP", 1.5},
                                             {"Fd_CPBRU_B", 60}, {"Fd_KdRUP", 6}}),
       makeFeed("Urea", "Additive", 100,
                {{"Fd_CP", 280}, {"Fd_NPN_CP", 100}, {"Fd_CPARU_A", 100}, {"Fd_Lys_CP", 5}})},
      {10, 0.1}, 10.1));
  // Lys as a percentage of true protein is 6 × 1.066. 10 kg × 20 % CP = 2000 g of CP, which gives
  // 127.92 g/d of Lys.
  EXPECT_NEAR(r.Tbl_Feed.num("Fd_Lyst_CP")[0], 6.396, 1e-12);
  EXPECT_NEAR(r.Tbl_Diet.num("Fd_LysIn")[0], 127.92, 1e-9);
  // A feed whose RUP intake is not above 0 adds no RUP amino acid.
  EXPECT_LT(r.Tbl_Diet.num("Fd_RUPIn")[1], 0);
  // Urea's negative RUP intake adds no RUP lysine, so only the soybean meal counts in the diet's
  // RUP Lys.
  EXPECT_EQ(r.Tbl_Diet.num("Fd_LysRUPIn")[1], 0);
  EXPECT_NEAR(r.Dt_LysRUPIn, r.Tbl_Diet.num("Fd_LysRUPIn")[0], 1e-12);
  // Without a rumen infusion: duodenal flow = diet RUP + microbial + endogenous.
  EXPECT_EQ(r.Inf_LysRUPIn, 0);
  // Microbial true protein carries 9.44 % Lys and endogenous CP 6.23 %.
  EXPECT_NEAR(r.Du_Lys, r.Dt_LysRUPIn + r.Du_MiTP_g * 0.0944 + r.Du_EndCP_g * 0.0623, 1e-9);
  // The 24-hour values correct Ile by dividing by 1.12 and Met by dividing by 1.05.
  EXPECT_NEAR(r.Du_Ile24h, r.Du_Ile / 1.12, 1e-12);
  EXPECT_NEAR(r.Du_Met24h, r.Du_Met / 1.05, 1e-12);
  // Absorbed: digestible RUP amino acid plus 80 % of the microbial flow.
  EXPECT_NEAR(r.Abs_Lys_g, r.Dt_IdLysRUPIn + 0.8 * r.Du_LysMic, 1e-9);
  EXPECT_NEAR(r.Abs_EAA_g,
              r.Abs_Arg_g + r.Abs_His_g + r.Abs_Ile_g + r.Abs_Leu_g + r.Abs_Lys_g + r.Abs_Met_g +
                  r.Abs_Phe_g + r.Abs_Thr_g + r.Abs_Trp_g + r.Abs_Val_g,
              1e-9);
}

TEST(NasemAminoAcids, DigestibleRupAminoAcidsAndNonEssentialOnes) {
  NasemResult r = run(makeInput({tmr()}, {1}));
  // The per-feed RUP amino acids are edited directly before only the absorption step is rerun.
  r.Tbl_Feed.num("Fd_dcRUP")[0] = 80;
  r.Tbl_Diet.num("Fd_LysRUPIn")[0] = 10;
  r.Tbl_Diet.num("Fd_MetRUPIn")[0] = -1;
  r.An_MPIn_g = 100;  // far fewer than the absorbed essential amino acids
  absorbedAminoAcids(r);
  // 10 g × 80 % dcRUP = 8 g. A negative RUP amino acid intake gives 0 digestible, not a negative
  // amount.
  EXPECT_NEAR(r.Dt_IdLysRUPIn, 8, 1e-12);
  EXPECT_EQ(r.Dt_IdMetRUPIn, 0);
  // Non-essential amino acids are 1.15 × MP (115 g for 100 g) minus the essential ones. They are
  // left negative when MP is too small.
  EXPECT_NEAR(r.Abs_neAA_g, 115 - r.Abs_EAA_g, 1e-9);
  EXPECT_LT(r.Abs_neAA_g, 0);
  // Each wider sum of squares adds the square of its extra amino acid.
  EXPECT_NEAR(r.Abs_EAA2_RHILKM_g - r.Abs_EAA2_HILKM_g, r.Abs_Arg_g * r.Abs_Arg_g, 1e-6);
  EXPECT_NEAR(r.Abs_EAA2_HILKMT_g - r.Abs_EAA2_HILKM_g, r.Abs_Thr_g * r.Abs_Thr_g, 1e-6);
}

// ---- Mineral absorption --------------------------------------------------------------------

NasemFeedRow mineralFeed(const char* name, const char* category, double conc) {
  // One feed row with a content and a library absorption coefficient for each mineral, plus the
  // inorganic and organic P shares used for forage P.
  return makeFeed(name, category, conc,
                  {{"Fd_Ca", 1}, {"Fd_P", 0.4}, {"Fd_Na", 0.2}, {"Fd_K", 1}, {"Fd_Cl", 0.3},
                   {"Fd_Co", 0.2}, {"Fd_Cu", 10}, {"Fd_Fe", 100}, {"Fd_Mn", 40}, {"Fd_Zn", 50},
                   {"Fd_acCa", 0.4}, {"Fd_acPtot", 0.7}, {"Fd_acNa", 0.9}, {"Fd_acK", 0.95},
                   {"Fd_acCl", 0.85}, {"Fd_acCu", 0.04}, {"Fd_acFe", 0.1}, {"Fd_acMn", 0.004},
                   {"Fd_acZn", 0.2}, {"Fd_Pinor_P", 20}, {"Fd_Porg_P", 80}, {"Fd_CP", 15}});
}

TEST(NasemMineralAbsorption, CoefficientsByAnimal) {
  const NasemResult cow = run(makeInput(
      {mineralFeed("Hay", "Grass/Legume Forage", 0), mineralFeed("Mix", "Vitamin/Mineral", 100)},
      {9, 1}));
  const NasemTable& f = cow.Tbl_Feed;
  for (const char* c : {"Fd_acCa", "Fd_acNa", "Fd_acK", "Fd_acCl", "Fd_acCu", "Fd_acFe",
                        "Fd_acMn", "Fd_acZn"}) {
    // For a cow, both feeds keep these library coefficients.
    EXPECT_EQ(f.num(c)[0], f.num(c)[1]) << c;  // both keep the library value
  }
  EXPECT_EQ(f.num("Fd_acCa")[0], 0.4);
  // Forage P absorption comes from its P forms: 20 × 0.0084 + 80 × 0.0068 = 0.712. The mineral
  // feed keeps its own 0.7, and cobalt is set to 1.0.
  EXPECT_NEAR(f.num("Fd_acPtot")[0], 20 * 0.0084 + 80 * 0.0068, 1e-12);
  EXPECT_EQ(f.num("Fd_acPtot")[1], 0.7);  // a mineral feed keeps its own
  EXPECT_EQ(f.num("Fd_acCo")[0], 1.0);
  EXPECT_NEAR(cow.Abs_CaIn, cow.Dt_CaIn * 0.4, 1e-9);

  NasemInput calf = makeInput({makeFeed("Milk", "Calf Liquid Feed", 100, {{"Fd_CP", 25}}),
                               mineralFeed("Starter", "Energy Source", 100)},
                              {1, 1}, 1.5);
  calf.animal.An_Type = "Calf";
  calf.animal.An_BW = 70;
  const NasemResult liquid = run(calf);
  for (const char* c : {"Fd_acCa", "Fd_acPtot", "Fd_acNa", "Fd_acK", "Fd_acCl", "Fd_acCu",
                        "Fd_acFe", "Fd_acMn", "Fd_acZn"}) {
    // A calf fed liquid feed gets 1.0 for each of these minerals on its starter and 0 for cobalt.
    EXPECT_EQ(liquid.Tbl_Feed.num(c)[1], 1.0) << c;
  }
  EXPECT_EQ(liquid.Tbl_Feed.num("Fd_acCo")[1], 0.0);
  // A calf absorbs all of its Mg; the mineral-requirement step later recomputes Dt_acMg as
  // absorbed over dietary supply, which is 0 on this diet without Mg.
  EXPECT_EQ(magnesiumAbsorption(liquid.An_Type, liquid.Dt_K, liquid.Dt_MgIn_min, liquid.Dt_MgIn),
            1.0);
  EXPECT_EQ(liquid.Dt_acMg, 0.0);

  // Feeds, shares and prices are replaced together with one entry each, so the lists keep the same
  // length; the intake stays 1.5 kg.
  calf.Fd_LibRows = {mineralFeed("Starter", "Energy Source", 100)};
  calf.Dt_FdShare = {1};
  calf.Fd_Price = {0};
  const NasemResult dry = run(calf);
  // The fixed coefficients for a dry-fed calf replace the library values.
  const std::pair<const char*, double> dryCalf[] = {
      {"Fd_acCa", 0.6},  {"Fd_acPtot", 0.75}, {"Fd_acNa", 1},   {"Fd_acK", 1},
      {"Fd_acCl", 0.92}, {"Fd_acCu", 0.1},    {"Fd_acFe", 0.1}, {"Fd_acMn", 0.005},
      {"Fd_acZn", 0.2},  {"Fd_acCo", 0}};
  for (const auto& [c, v] : dryCalf) EXPECT_EQ(dry.Tbl_Feed.num(c)[0], v) << c;
}

TEST(NasemMineralAbsorption, Magnesium) {
  // With no K and no mineral-source Mg, a cow absorbs 44.1 %.
  EXPECT_NEAR(magnesiumAbsorption("Lactating Cow", 0, 0, 40), 0.441, 1e-12);
  // K 1.5 enters as ln(1.5 × 10). Mineral Mg of 10 out of 40 is 25 %, which costs 0.08 per point.
  EXPECT_NEAR(magnesiumAbsorption("Dry Cow", 1.5, 10, 40),
              (44.1 - 5.42 * std::log(15) - 0.08 * 25) / 100, 1e-12);
  EXPECT_GT(magnesiumAbsorption("Heifer", 0.05, 0, 40), 0.441);  // K below 0.1 % raises it
  EXPECT_EQ(magnesiumAbsorption("Calf", 1.5, 10, 40), 1.0);
  const NasemResult noMg = run(makeInput({makeFeed("Grain", "", 100, {{"Fd_K", 0.4}})}, {1}));
  // With no Mg intake, absorbed Mg is 0.
  EXPECT_EQ(noMg.Abs_MgIn, 0);
}

// ---- Profiles and endogenous losses --------------------------------------------------------

TEST(NasemEndogenous, ProfilesAndACow) {
  const NasemResult r = run(makeInput({tmr()}, {1}));
  // 100 g/d of protein gives 8.2 g/d of Arg with the body or the urinary profile.
  EXPECT_EQ(100 * r.Body_AA_TP[0] / 100, 8.2);
  EXPECT_EQ(r.Ur_AAEnd_TP, r.Body_AA_TP);
  EXPECT_EQ(r.Mlk_AA_TP[4], 8.82);
  EXPECT_EQ(r.Body_NP_CP, 0.86);
  EXPECT_NEAR(r.Scrf_CP_g, 9.29, 0.005);
  EXPECT_NEAR(r.Scrf_NP_g, 7.99, 0.005);
  // Endogenous urinary N is 198.75 g here and 27.5 g for the 100 kg calf. The base amino acid loss
  // is 37.5 and 6.25 g, which is 0.0625 of the 600 and 100 kg body weights.
  EXPECT_NEAR(r.Ur_NPend_g, 198.75, 1e-9);
  EXPECT_NEAR(r.Ur_AAEnd_base_g, 37.5, 1e-12);
  // 37.5 × 0.0304 = 1.14 g, plus 0.33784 g, gives about 1.478 g of His.
  EXPECT_NEAR(r.Ur_HisEnd_g, 37.5 * 0.0304 + 337.84 / 1000, 1e-12);
  EXPECT_NEAR(r.Ur_HisEnd_g, 1.478, 0.0005);
  // Scurf amino acids come from scurf net protein and fecal ones from endogenous true protein,
  // each through its own profile fraction.
  EXPECT_NEAR(r.Scrf_Arg_g, r.Scrf_NP_g * 0.096, 1e-12);
  EXPECT_NEAR(r.Fe_LysMetab_g, r.Fe_TPend_g * 0.0761, 1e-12);
}

TEST(NasemEndogenous, AHundredKilogramCalf) {
  NasemInput in = makeInput({makeFeed("Starter", "Energy Source", 100, {{"Fd_CP", 20}})}, {1}, 2.5);
  in.animal.An_Type = "Calf";
  in.animal.An_BW = 100;
  const NasemResult r = run(in);
  EXPECT_NEAR(r.Scrf_CP_g, 3.47, 0.005);
  EXPECT_NEAR(r.Ur_NPend_g, 27.5, 1e-9);
  EXPECT_NEAR(r.Ur_AAEnd_base_g, 6.25, 1e-12);
  // Each endogenous urinary amino acid is the base loss times its fraction: 6.25 × 0.079 for Lys.
  EXPECT_NEAR(r.Ur_LysEnd_g, 6.25 * 0.079, 1e-12);
}

}  // namespace
}  // namespace vexa::nasem
