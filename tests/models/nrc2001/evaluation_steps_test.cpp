// The evaluation's intake, growth, reserves, amino acid, diet evaluation, mineral and fibre
// steps at the cases where their equations branch, and whole runs of the four animal types.
#include <gtest/gtest.h>

#include <cmath>

#include "common/requirement_row.h"
#include "models/nrc2001/evaluation.h"
#include "platform/rt/strings.h"
#include "evaluation_feeds.h"

namespace vexa::nrc2001 {
namespace {

namespace rp = ration;
using test::feed;

TEST(EvaluationIntake, HeiferIntakeBranches) {
  struct Case {
    const char* label;
    float age, temp, nedens;
    int daysPreg;
    bool nightCool;
    double expected;
  };
  // w = 400^0.75 ≈ 89.44. NEMTOT is set to nedens × 10 below with DMI 10, so each case's NEm
  // density is nedens.
  const double w = std::pow(400.0, 0.75);
  const double open14 = w * (0.2435 * 1.5 - 0.0466 * 2.25 - 0.0869) / 1.5;
  // The cases show intercept 0.0869 at 14 months and 0.1128 at 12. The divisor is 1.5 at 1.5 Mcal
  // and 0.95 at 0.9 and 0.5 Mcal. Temperature factors are 1.07 at −15 °C, 0.9 from 25 to 35 °C,
  // and 0.65 at 36 °C unless the night is cool. Pregnancy gives 0.88 at 258 days. From 259 days
  // intake is a share of BW: (1.71 − 0.69 e^(−7.35)) / 100 × 400 ≈ 6.84 kg.
  const Case cases[] = {
      {"14 months, 1.5 Mcal", 14, 20, 1.5f, 0, false, open14},
      {"12 months takes the young intercept", 12, 20, 1.5f, 0, false, w * (0.2435 * 1.5 - 0.0466 * 2.25 - 0.1128) / 1.5},
      {"0.9 Mcal divides by 0.95", 14, 20, 0.9f, 0, false, w * (0.2435 * 0.9 - 0.0466 * 0.81 - 0.0869) / 0.95},
      {"0.5 Mcal at 12 months is negative", 12, 20, 0.5f, 0, false, w * (0.12175 - 0.01165 - 0.1128) / 0.95},
      {"-15 C", 14, -15, 1.5f, 0, false, open14 * 1.07},
      {"25 C", 14, 25, 1.5f, 0, false, open14 * 0.9},
      {"35 C stays in the 0.9 band", 14, 35, 1.5f, 0, false, open14 * 0.9},
      {"36 C", 14, 36, 1.5f, 0, false, open14 * 0.65},
      {"36 C cooler at night", 14, 36, 1.5f, 0, true, open14 * 0.9},
      {"210 days: no reduction", 14, 20, 1.5f, 210, false, open14},
      {"258 days: 0.88", 14, 20, 1.5f, 258, false, open14 * 0.88},
      {"259 days: late gestation", 14, 20, 1.5f, 259, false, (1.71 - 0.69 * std::exp(0.35 * (259 - 280))) / 100 * 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EvalResult r;
    r.SANITYPE = kReplacementHeifer;
    r.SCOAT = "Clean/Dry";
    r.AGE = c.age;
    r.BW = 400;
    r.TEMP = c.temp;
    r.LNIGHTCOOL = c.nightCool;
    r.DAYSPREG = c.daysPreg;
    r.DMI = 10;
    r.NEMTOT = c.nedens * 10;
    DRYMATTERINTAKECOMPUTATIONS(r);
    EXPECT_NEAR(r.PREDDMI, c.expected, 1e-3);
  }
  EXPECT_NEAR(open14, 10.35, 0.01);
}

TEST(EvaluationIntake, LactatingCowLagAtCalving) {
  EvalResult r;
  r.SANITYPE = kLactatingCow;
  r.SCOAT = "Clean/Dry";
  r.BW = 600;
  r.FCM4 = 30;
  r.DMI = 20;
  DRYMATTERINTAKECOMPUTATIONS(r);
  // With DIM not set, the prediction is the bracket scaled by 0.5057.
  const double bracket = 0.0968 * std::pow(600.0, 0.75) + 0.372 * 30 - 0.293;
  EXPECT_NEAR(r.PREDDMI / bracket, 0.5057, 1e-4);
}

TEST(EvaluationGrowth, CowWithoutGainAndTheProteinEfficiency) {
  EvalResult r;
  r.SANITYPE = kDryCow;
  r.MW = 0;
  r.SBREED = "Holstein";  // 682 kg
  r.SBW = 576;
  r.AGE = 60;
  r.AGEFC = 24;
  r.ADGPREG = 500;
  r.NEGGROWTH = 2;
  r.NEGTOT = 5;
  r.NEMTOT = 8;
  r.NEGME = 0.4f;
  GROWTHCOMPUTATIONS(r);
  // With no desired gain, every growth output is 0.
  for (float v : {r.SWG, r.EQEBG, r.REGROW, r.NPG, r.MPGREQ, r.NEGREQ, r.MEGREQ}) EXPECT_EQ(v, 0);
  // ADGPREG of 500 g/d becomes 0.5 kg/d.
  EXPECT_FLOAT_EQ(r.ADGNEPREG, 0.5f);
  // 478 / (0.96 × 682) ≈ 0.730.
  EXPECT_NEAR(r.SRWRATIO, 478 / (0.96 * 682), 1e-6);

  // At 478 kg the shrunk weight equals 0.96 × MW, and the efficiency is 0.28908. At 300 kg it is
  // 0.492.
  for (const auto& [eqsbw, eff] : {std::pair{478.0, 0.28908}, {300.0, 0.492}}) {
    EvalResult g;
    g.SANITYPE = kReplacementHeifer;
    g.MW = 478 / 0.96f;
    g.SBW = static_cast<float>(eqsbw);
    g.ADG = 700;
    GROWTHCOMPUTATIONS(g);
    EXPECT_NEAR(g.EFFMPNPG, eff, 1e-5) << eqsbw;
  }
}

TEST(EvaluationReserves, ScoreFiveAndTheEndsOfTheScale) {
  EvalResult r;
  r.SANITYPE = kLactatingCow;
  r.SBW = 576;
  r.BCS9 = 5;
  // Column 6 of the energy balance row is the energy that the reserves step turns into days of
  // score change.
  r.ADIETEVAL[2].cell(6) = 2.0f;
  RESERVESCOMPUTATIONS(r);
  // 490.176 = 0.851 × 576.
  EXPECT_NEAR(r.EBWCS5, 490.176, 1e-3);
  EXPECT_NEAR(*r.ACSBE[4], 1323.8, 0.1);
  EXPECT_NEAR(r.NELCSLOSS, 368.8, 0.1);
  EXPECT_NEAR(r.NELCSGAIN, 459.3, 0.1);
  // Days are the energy of one score gain divided by the 2 Mcal balance.
  EXPECT_NEAR(r.CSDAYS, r.NELCSGAIN / 2.0, 1e-2);

  struct Case {
    int score;
    float energy;
    float loss, gain, days;  // NaN: not checked
  };
  const float nan = NAN;
  // A score of 1 has nothing left to lose and 9 nothing left to gain, and both give 0 days. A zero
  // balance gives 1000000 days.
  const Case cases[] = {{1, -2, 0, nan, 0}, {9, 2, nan, 0, 0}, {5, 0, nan, nan, 1000000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    EvalResult e = r;
    e.BCS9 = c.score;
    e.ADIETEVAL[2].cell(6) = c.energy;
    RESERVESCOMPUTATIONS(e);
    if (!std::isnan(c.loss)) EXPECT_EQ(e.NELCSLOSS, c.loss);
    if (!std::isnan(c.gain)) EXPECT_EQ(e.NELCSGAIN, c.gain);
    EXPECT_FLOAT_EQ(e.CSDAYS, c.days);
  }
  EvalResult two = r;
  two.BCS9 = 2;
  two.ADIETEVAL[2].cell(6) = -1.0f;
  RESERVESCOMPUTATIONS(two);
  // At score 2 the loss is 0.82 of the energy difference between scores 1 and 2, and BELOSS is
  // 1000000 because the balance is negative.
  EXPECT_NEAR(two.NELCSLOSS, 0.82 * (*two.ACSBE[1] - *two.ACSBE[0]), 1e-3);
  EXPECT_EQ(two.BELOSS, 1000000);
}

TEST(EvaluationDietTwo, ConditionScoreOutlook) {
  struct Case {
    bool heifer;
    double balance, days;
    const char* text;
  };
  // Days are shown as a whole number, so −119.5 reads 120, and more than 305 reads "> 305". A zero
  // balance with 1000000 days counts as an increase. Heifers always get the fixed sentence.
  const Case cases[] = {
      {false, -1, -120, "Days required for a CS decrease: 120"},
      {false, -1, -119.5, "Days required for a CS decrease: 120"},
      {false, 1, 306, "Days required for a CS increase: > 305"},
      {false, 1, 305, "Days required for a CS increase: 305"},
      {false, -1, -306, "Days required for a CS decrease:> 305"},
      {false, 0, 1000000, "Days required for a CS increase: > 305"},
      {true, -1, 0, "No CS changes are foreseen for heifers."},
  };
  for (const Case& c : cases) EXPECT_EQ(conditionScoreOutlook(c.heifer, c.balance, c.days), c.text) << c.days;
}

TEST(EvaluationDietTwo, ReserveChangeForageNdfAndDcad) {
  struct Case {
    const char* type;
    float nelbal;
    float change;
  };
  const Case cases[] = {{kLactatingCow, -4.92f, -1}, {kLactatingCow, 5.12f, 1}, {kDryCow, 6.4f, 1},
                        {kDryCow, 0, 0}, {kReplacementHeifer, -3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.nelbal));
    EvalResult r;
    r.SANITYPE = c.type;
    // With every requirement 0, NELTOT is the whole balance.
    r.NELTOT = c.nelbal;  // every requirement 0
    r.NPGAIN = 200;
    DIETEVALTWOCOMPUTATIONS(r);
    // Cows change reserves by −1 or 1 with the sign of the balance, for example −1 at −4.92. A
    // zero balance and the heifer give 0.
    EXPECT_NEAR(r.RESWTCHG, c.change, 1e-6);
    // MP from reserves is 0.67 × NPGAIN, but only when reserves are being lost.
    EXPECT_NEAR(r.RESMPLOSS, c.nelbal < 0 && c.change != 0 ? 200 * 0.67 : 0, 1e-4);
  }

  EvalResult r;
  r.SANITYPE = kLactatingCow;
  r.DMI = 20;
  r.ARATION = {feed("Hay", "Forage", "Hay", {{rp::NDF, 50}}, 10), feed("Silage", "forage", "", {{rp::NDF, 40}}, 5)};
  r.NFEEDS = 2;
  const float fractions[4] = {0.003f, 0.012f, 0.002f, 0.002f};  // Cl, K, Na, S
  for (int i = 0; i < 4; ++i) {
    r.AMINWIT[3 + i] = MinWitRow{};
    r.AMINWIT[3 + i]->values[15 - 3] = fractions[i];
  }
  DIETEVALTWOCOMPUTATIONS(r);
  // The silage's class is "forage" in lower case, so only the hay counts: 10 kg × 50 % = 5 kg.
  EXPECT_FLOAT_EQ(r.FNDFKG, 5) << "only \"Forage\" as written counts";
  // DCAD comes from the Cl, K, Na and S concentrations at position 15 of mineral rows 3–6.
  EXPECT_NEAR(r.DIETDCAD, 184.8, 1e-3);

  for (const auto& [days, me] : {std::pair{259, true}, {260, false}}) {
    EvalResult h;
    h.SANITYPE = kReplacementHeifer;
    h.DAYSPREG = days;
    h.PREDDMI = 10;
    h.MEMAINT = 20;
    h.NEMREQ = 10;
    DIETEVALTWOCOMPUTATIONS(h);
    // At 259 days the density is MEMAINT / PREDDMI = 20/10 = 2. At 260 days it is NEMREQ / PREDDMI
    // = 10/10 = 1.
    EXPECT_FLOAT_EQ(h.NEREQDENS, me ? 2.0f : 1.0f) << days;
  }
}

TEST(EvaluationAminoAcids, WithoutRupAndWithTryptophan) {
  EvalResult r;
  r.SANITYPE = kLactatingCow;
  r.DMI = 10;
  r.MCP = 1000;
  r.ARATION = {feed("Grain", "Concentrate", "", {{rp::CP, 10}, {rp::LYS, 6}, {rp::MET, 2}, {rp::TRP, 1}, {rp::RUPDIGEST, 80}}, 10),
               feed("Mineral", "Mineral", "", {{rp::LYS, 5}}, 1)};
  r.NFEEDS = 2;
  r.ACPG = {1000, 0};
  r.ARUPKG = {0, 0};
  AMINOACIDCOMPUTATIONS(r);
  EXPECT_EQ(r.EAARUP, 0);
  // 30.9 + 0.433 × 1000 = 463.9 g with no RUP.
  EXPECT_NEAR(r.EAAFLOW, 30.9 + 0.433 * 1000, 1e-3);
  EXPECT_NEAR(r.AAFLOWLYS, 13.66 / 100 * r.EAAFLOW, 1e-3);
  EXPECT_NEAR(r.DAALYS, 0.8 * r.AAFLOWLYS, 1e-3);
  // MPBACT = 0.64 × MCP = 640 g.
  EXPECT_NEAR(r.MPBACT, 640, 1e-3);

  r.ARUPKG = {0.4f, 0};
  r.RUPTOT = 0.4f;
  AMINOACIDCOMPUTATIONS(r);
  // RUP 400 g: Lys 24, Met 8, Trp 4 g; the Trp lowers the profile share of every other acid.
  EXPECT_NEAR(r.EAARUP, 36, 1e-3);
  // p is lysine's share of the RUP acids, 24/36 ≈ 66.7 %. rupPct is RUP over RUP plus MCP:
  // 400/1400 ≈ 28.6 %. The mineral feed's lysine adds nothing because it carries no RUP.
  const double p = 100 * 24 / 36.0, rupPct = 100 * 400 / 1400.0;
  EXPECT_NEAR(r.AAFLOWLYS, (13.66 + 0.3276 * p - 0.07497 * rupPct) / 100 * r.EAAFLOW, 1e-3);
  EXPECT_NEAR(r.DAALYS, 0.863 * 24 * 0.8 + 0.8 * (r.AAFLOWLYS - 0.863 * 24), 1e-3);
}

TEST(EvaluationFibre, BandsOfForageNdfAndMilk) {
  struct Case {
    const char* label;
    float milk, forageKg, nfcKg;
    float ndf, adf, nfcMin, nfcMax;  // % of the predicted intake
    float fat;                       // % of the predicted intake, 0: no fat limits
  };
  // Predicted intake 20 kg, intake given 20 kg.
  const Case cases[] = {
      {"30 kg milk, forage NDF 19 %", 30, 3.8f, 0, 25, 17, 38, 44, 5},
      {"forage NDF 18.6 % counts as 19", 30, 3.72f, 0, 25, 17, 38, 44, 5},
      {"forage NDF 18 %", 30, 3.6f, 0, 27, 18, 38, 42, 5},
      {"forage NDF 15.4 % counts as 15", 30, 3.08f, 0, 33, 21, 38, 40, 5},
      {"forage NDF 10 %", 30, 2, 0, 33, 21, 38, 40, 5},
      {"exactly 25 kg milk", 25, 2, 0, 33, 21, 35, 38, 4},
      {"exactly 35 kg milk", 35, 2, 0, 33, 21, 38, 40, 5},
      {"exactly 45 kg milk", 45, 2, 0, 33, 21, 40, 42, 6},
      {"exactly 54 kg milk", 54, 2, 0, 33, 21, 40, 42, 7},
      {"55 kg milk", 55, 2, 0, 33, 21, 40, 42, 7},
      {"dry cow, ration NFC 40 %", 0, 2, 8, 33, 21, 30, 40, 0},
      {"dry cow, ration NFC 20 %", 0, 2, 4, 33, 21, 30, 36, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EvalResult r;
    r.MILK = c.milk;
    r.PREDDMI = 20;
    r.DMIACT = 20;
    r.FNDFKG = c.forageKg;
    r.NFCTOT = c.nfcKg;
    NDF_ADF_NFC_REQUIREMENTS(r);
    EXPECT_FLOAT_EQ(r.NDFMIN, 20 * c.ndf / 100);
    EXPECT_FLOAT_EQ(r.ADFMIN, 20 * c.adf / 100);
    EXPECT_FLOAT_EQ(r.NFCMIN, 20 * c.nfcMin / 100);
    EXPECT_FLOAT_EQ(r.NFCMAX, 20 * c.nfcMax / 100);
    // EEMAX is in grams: 20 kg × 5 % = 1 kg gives 1000.
    EXPECT_FLOAT_EQ(r.EEMAX, 20 * c.fat * 10);
    // The fat minimum is 400 g, 2 % of 20 kg, whenever fat limits apply.
    EXPECT_FLOAT_EQ(r.EEMIN, c.fat > 0 ? 400 : 0);
  }
  EXPECT_EQ(forageNdfShare(3.7, 20), 19) << "18.5 rounds away from zero";
}

TEST(EvaluationMinerals, RequirementsSupplyAndBalance) {
  EvalResult r;
  r.SANITYPE = kLactatingCow;
  r.BW = 600;
  r.MW = 650;
  r.SBREED = "Brown Swiss";
  r.MILK = 30;
  r.DIM = 100;
  r.DMI = 20;
  r.ARATION = {feed("Salt", "Mineral", "", {{rp::CL, 0.2f}, {rp::CA, 1}, {rp::CABIO, 0}, {rp::VITE, 10}}, 20)};
  r.NFEEDS = 1;
  // One salt feed of 20 kg DM: Ca 1 % with no absorption, Cl 0.2 %, vitamin E 10.
  MINERALCOMPUTATIONS(r);
  const MinWitRow& ca = *r.AMINWIT[0];
  EXPECT_EQ(ca.name, "Ca");
  // The Ca requirement at position 9 is 1.37 per kg of milk × 30 kg.
  EXPECT_FLOAT_EQ(ca.values[9 - 3], 30 * 1.37f);
  // Supply is 1 % × 20 kg = 0.2 kg, shown as 200 g.
  EXPECT_FLOAT_EQ(ca.values[12 - 3], 200);
  EXPECT_EQ(ca.values[13 - 3], 0) << "absorption 0";
  // With nothing absorbed, the balance is minus the requirement.
  EXPECT_FLOAT_EQ(ca.values[14 - 3], -ca.values[11 - 3]);
  const MinWitRow& cl = *r.AMINWIT[3];
  // 0.2 % × 20 kg = 40 g of Cl, and its concentration at position 15 is 0.002.
  EXPECT_FLOAT_EQ(cl.values[12 - 3], 40);
  EXPECT_FLOAT_EQ(cl.values[15 - 3], 0.002f);
  EXPECT_FLOAT_EQ(r.AMINWIT[17]->values[13 - 3], 200) << "vitamins are absorbable whole";
  for (float v : r.AMINWIT[14]->values) EXPECT_EQ(v, 0) << "Mo";
  EXPECT_EQ(r.AMINWIT[15]->unit, "(1000 IU/kg)");

  // Second lactation, past the second calving: no growth anywhere.
  r.SWG = 0.5f;
  r.AGE = 40;
  r.AGEFC = 24;
  r.CALVINT = 13;
  r.LACTNO = 2;
  MINERALCOMPUTATIONS(r);
  // Position 10, the growth requirement, must be 0 in each of the first 15 rows.
  for (int i = 0; i < 15; ++i) EXPECT_EQ(r.AMINWIT[i]->values[10 - 3], 0) << i;
  r.LACTNO = 1;
  MINERALCOMPUTATIONS(r);
  // Back in the first lactation the same cow gets a Ca growth requirement again.
  EXPECT_GT(r.AMINWIT[0]->values[10 - 3], 0);

  struct Calf {
    float starter;
    float ca, fe;  // per kg DM
  };
  // The calf's required amounts per kg DM are Ca 10 and Fe 100 without starter, and Ca 7 and Fe 50
  // with 0.3 of starter. Absorbable equals supplied, and positions 3–10 stay 0.
  for (const Calf& c : {Calf{0, 10, 100}, Calf{0.3f, 7, 50}}) {
    EvalResult v;
    v.SANITYPE = kYoungCalf;
    v.CALFBW = 45;
    v.DMI = 2;
    v.CSTARTDM = c.starter;
    v.ARATION = {feed("Calf Feed - Milk", "", "", {{rp::CA, 1}, {rp::CABIO, 0.5f}}, 2)};
    v.NFEEDS = 1;
    MINERALCOMPUTATIONS(v);
    EXPECT_FLOAT_EQ(v.AMINWIT[0]->values[11 - 3], 2 * c.ca);
    EXPECT_FLOAT_EQ(v.AMINWIT[10]->values[11 - 3], 2 * c.fe);
    EXPECT_FLOAT_EQ(v.AMINWIT[0]->values[13 - 3], v.AMINWIT[0]->values[12 - 3]);
    for (int p = 3; p <= 10; ++p) EXPECT_EQ(v.AMINWIT[0]->values[p - 3], 0);
  }
}

}  // namespace
}  // namespace vexa::nrc2001
