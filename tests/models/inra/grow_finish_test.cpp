// The growing and fattening model: the worked animals to four significant digits, the energy
// system by the gain, the PDI efficiency by the weight, the rows, and the refusals.
#include <gtest/gtest.h>

#include "animals.h"
#include "models/inra/grow_finish.h"
#include "models/inra/reference_animals.h"
#include "platform/rt/strings.h"

namespace vexa::inra {
namespace {

using test::expectAll;

GrowFinishResult run(GrowFinishInput in) {
  const InraOutcome<GrowFinishResult> out = runGrowFinish(in);
  EXPECT_TRUE(out.ok()) << (out.error ? out.error->message : "");
  return out.result;
}

GrowFinishInput animal(int reference, float weight, float gain) {
  GrowFinishInput in;
  in.referenceAnimalType = reference;
  in.ageMonths = 12;
  in.liveWeight = weight;
  in.dailyGain = gain;
  return in;
}

// The growth curve, the maintenance terms, the intake and the minerals of reference animal 1
// at 400 kg gaining 1.5 kg/day (UFV case).
TEST(InraGrowFinish, ReferenceOneAt400KgGaining15KgInUfv) {
  const GrowFinishResult r = run(test::growingBull());
  EXPECT_EQ(r.UFVFLAG, 1);
  expectAll({
      {"A", r.A, 903.8, 0.05},           {"Gpot", r.GPOT, 1.206, 0.0005},
      {"b", r.b, 1.059, 0.0005},         {"NEm", r.NEM, 9.034, 0.0005},
      {"MEm", r.MEM, 12.44, 0.005},      {"IC", r.IC, 7.218, 0.0005},
      {"DMI", r.DMI, 6.14, 0.005},       {"kpg", r.KPG, 0.48, 1e-6},
      {"CAABS", r.CAABS, 23.64, 0.005},  {"CA", r.CA, 59.10, 0.005},
      {"PABS", r.PABS, 20.16, 0.005},    {"P", r.P, 33.60, 0.005},
      {"MG", r.MG, 20.91, 0.005},        {"K", r.K, 30.4, 0.05},
      {"NA", r.NA, 8.1, 0.05},           {"CL", r.CL, 10.7, 0.05},
      {"VITA", r.VITA, 18800, 0.5},      {"VITD", r.VITD, 2280, 0.5},
      {"VITE", r.VITE, 124, 0.5},
  });
  EXPECT_EQ(r.UFL, 0);  // the other system's need is not computed
}

TEST(InraGrowFinish, ReferenceOneAt500KgGaining1KgInUfl) {
  const GrowFinishResult r = run(animal(1, 500, 1.0f));
  EXPECT_EQ(r.UFVFLAG, 0);
  expectAll({{"IC", r.IC, 8.143, 0.0005}, {"DMI", r.DMI, 6.92, 0.005}, {"kpg", r.KPG, 0.48, 1e-6}});
  EXPECT_GT(r.UFL, 0);
  EXPECT_EQ(r.UFV, 0);
  EXPECT_GT(r.REC_ENERGY, 0);  // computed in both systems
}

// The body composition: the empty body is the allometric curve through the reference
// animal's two empty-body weights, and the gains follow from its slope at the live weight.
TEST(InraGrowFinish, BodyCompositionAndNeedsOfWorkedAnimals) {
  struct Case {
    int reference;
    float weight, gain;
    double EBWG, LG, PG, RE, energy, PDI;
    int ufv;
  };
  const Case cases[] = {
      {1, 400, 1.5f, 1.357, 0.1930, 0.2526, 3.197, 6.999, 783.4, 1},
      {13, 300, 0.8f, 0.7291, 0.1071, 0.1350, 1.745, 5.132, 495.7, 0},
      {5, 600, 1.2f, 1.126, 0.1876, 0.2036, 2.877, 8.224, 797.6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "reference " << c.reference << " at " << c.weight << " kg, " << c.gain);
    const GrowFinishResult r = run(animal(c.reference, c.weight, c.gain));
    EXPECT_EQ(r.UFVFLAG, c.ufv);
    expectAll({
        {"EBWG", r.EBWG, c.EBWG, 5e-4 * c.EBWG}, {"LG", r.LG, c.LG, 5e-4 * c.LG},
        {"PG", r.PG, c.PG, 5e-4 * c.PG},         {"RE", r.RE, c.RE, 5e-4 * c.RE},
        {"energy", c.ufv ? r.UFV : r.UFL, c.energy, 5e-4 * c.energy},
        {"PDI", r.PDI, c.PDI, 5e-4 * c.PDI},
    });
  }
}

// Every reference animal runs from its first to its second reference weight at gains from 0.5
// to 1.8 kg/day, with a lipid gain inside the empty-body gain, and its energy need rises with
// the gain (within one energy system: UFL up to 1.0 kg/day, UFV above) and with the weight.
TEST(InraGrowFinish, EveryReferenceAnimalRunsAndItsEnergyRisesWithGainAndWeight) {
  for (int reference = 1; reference <= kReferenceAnimals; ++reference) {
    const GrowthCurveRow& row = referenceGrowthCurves()[static_cast<std::size_t>(reference - 1)];
    const float weights[] = {static_cast<float>(row.W1), static_cast<float>((row.W1 + row.W2) / 2),
                             static_cast<float>(row.W2)};
    std::vector<float> atWeight[3];
    for (int w = 0; w < 3; ++w) {
      float previous = 0;
      int previousSystem = -1;
      for (int tenths = 5; tenths <= 18; ++tenths) {
        const float gain = static_cast<float>(tenths) / 10;
        SCOPED_TRACE(testing::Message() << "reference " << reference << " at " << weights[w] << " kg, " << gain);
        const InraOutcome<GrowFinishResult> out = runGrowFinish(animal(reference, weights[w], gain));
        ASSERT_TRUE(out.ok()) << out.error->message;
        const GrowFinishResult& r = out.result;
        EXPECT_GT(r.LG, 0);
        EXPECT_LT(r.LG, r.EBWG);
        const float energy = r.UFVFLAG ? r.UFV : r.UFL;
        if (r.UFVFLAG == previousSystem) EXPECT_GT(energy, previous);
        previous = energy;
        previousSystem = r.UFVFLAG;
        atWeight[w].push_back(energy);
      }
    }
    for (std::size_t g = 0; g < atWeight[0].size(); ++g) {
      EXPECT_LT(atWeight[0][g], atWeight[1][g]) << "reference " << reference << ", gain step " << g;
      EXPECT_LT(atWeight[1][g], atWeight[2][g]) << "reference " << reference << ", gain step " << g;
    }
  }
}

// The energy system follows the gain: strictly above 1.00 kg/day is UFV, whatever the animal.
// The capacity is in beef fill units (UEB) at every gain, as the report says.
TEST(InraGrowFinish, GainAboveOneKgChoosesUfvRowsAndQ) {
  struct Case {
    int reference;
    float weight, gain;
    const char *capacity, *capacityUnit, *energy, *energyUnit;
  };
  const Case cases[] = {
      {1, 500, 1.00f, "UEB", "FU/Day",  "UFL", "UFL/Day"},
      {1, 500, 1.01f, "UEB", "FU/Day",  "UFV", "UFV/Day"},
      {1, 500, 0.9f, "UEB", "FU/Day",  "UFL", "UFL/Day"},
      {13, 300, 2.0f, "UEB", "FU/Day",  "UFV", "UFV/Day"},  // a heifer of the UFL heading
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gain);
    const GrowFinishResult r = run(animal(c.reference, c.weight, c.gain));
    const std::vector<RequirementRow> rows = growFinishRequirementRows(r);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[2][0], std::string(c.capacity) + std::string(12, ' '));
    EXPECT_EQ(rows[2][1], std::string(c.capacityUnit) + std::string(5, ' '));
    EXPECT_EQ(rows[3][0], std::string(c.energy) + std::string(12, ' '));
    EXPECT_EQ(rows[3][1], std::string(c.energyUnit) + std::string(4, ' '));
    // The capacity is an upper limit, the energy need a lower limit of the named system.
    EXPECT_EQ(rows[2][2], blankRequirementCell());
    EXPECT_EQ(rows[2][3], blankRequirementCell());
    EXPECT_EQ(rows[2][4], valueCell(r.IC, 6, 2).text(CellRounding::Down));
    EXPECT_EQ(rows[3][3], valueCell(r.UFVFLAG ? r.UFV : r.UFL, 6, 2).text(CellRounding::Up));
    if (r.UFVFLAG) EXPECT_FLOAT_EQ(r.Q, 0.6f);
    else EXPECT_NE(r.Q, 0.6f);
  }
}

TEST(InraGrowFinish, PdiEfficiencyByLiveWeight) {
  // Reference animal 1: W1 300, W2 800.
  const std::pair<float, float> cases[] = {{300, 0.64f}, {350, 0.55f}, {400, 0.48f}, {450, 0.52f},
                                           {550, 0.50f}, {650, 0.48f}, {800, 0.45f}, {850, 0.48f}};
  for (const auto& [weight, kpg] : cases) {
    const InraOutcome<GrowFinishResult> out = runGrowFinish(animal(1, weight, 1.5f));
    // Whether or not the weight is in the model's range, the efficiency is chosen first.
    if (out.ok()) EXPECT_FLOAT_EQ(out.result.KPG, kpg) << weight;
    else ADD_FAILURE() << weight << ": " << out.error->message;
  }
}

TEST(InraGrowFinish, RowsCarryTheirValuesWithTheirDecimals) {
  const GrowFinishResult r = run(test::growingBull());
  const std::vector<RequirementRow> rows = growFinishRequirementRows(r);
  test::expectRows(rows, {"DMI", "DM", "UEB", "UFV", "PDI", "RPB", "CA", "CAABS", "P", "PABS",
                          "NA", "CL", "K", "MG", "S", "VITA", "VITD", "VITE", "EB", "DCAD"});
  const std::string blank = blankRequirementCell();
  EXPECT_EQ(rows[0][2], blank);  // the intake estimate bounds nothing: the capacity does
  EXPECT_EQ(rows[4][1], "g/Day      ");
  EXPECT_EQ(rows[4][3], "    783.500");
  EXPECT_EQ(rows[5][3], "      0.000");  // RPB: always 0
  EXPECT_EQ(rows[6][3], "     59.100");  // CA, rounded to 2 then written with 1
  EXPECT_EQ(rows[10][3], "      8.100");  // NA printed without decimals: one more keeps it within 2 %
  EXPECT_EQ(rows[13][3], "     21.000");  // MG 20.91 written without decimals
  EXPECT_EQ(rows[14][3], "       12.3");  // S: the one decimal that keeps it within 2 %
  EXPECT_EQ(rows[15][3], "  18800.000");
  EXPECT_EQ(rows[18][1], "mEq/Day    ");
  EXPECT_EQ(rows[19][1], "mEq/Day    ");
  for (int i : {1, 18, 19}) EXPECT_EQ(rows[static_cast<std::size_t>(i)][3], blank);
}

TEST(InraGrowFinish, DescriptionLines) {
  const std::vector<std::string> lines = growFinishDescriptionLines(run(test::growingBull()));
  const std::vector<std::string> expected = {"TYPE: YOUNG/FATTENING CATTLE", "AGE (month): 14",
                                             "LIVE WEIGHT (Kg): 400", "WEIGHT GAIN (Kg/Day): 1.500"};
  EXPECT_EQ(lines, expected);
}

TEST(InraGrowFinish, RefusesInputsOutsideTheModel) {
  struct Case {
    GrowFinishInput in;
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {animal(1, 0, 1.0f), "liveWeight", "The live weight (kg) must be a number above 0."},
      {animal(1, 400, 0), "dailyGain", "The weight gain (kg/day) must be a number above 0."},
      {animal(0, 400, 1.0f), "referenceAnimalType", "The reference animal must be a number from 1 to 14."},
      {animal(15, 400, 1.0f), "referenceAnimalType", "The reference animal must be a number from 1 to 14."},
      {animal(1, 903.8f, 1.0f), "liveWeight",
       "The live weight (kg) must be below 903.8 kg, the mature weight of reference animal 1."},
      // Near the mature weight the growth curve's potential gain is small, so a gain far above it
      // makes the lipid gain pass the empty-body gain.
      {animal(1, 900, 1.0f), "LG",
       "Reference animal 1 at 900 kg gaining 1.00 kg/day is outside the range of the model: its lipid "
       "gain (3.19 kg/day) passes its empty-body gain (0.95 kg/day), so its protein gain is negative."},
  };
  for (const Case& c : cases) {
    const InraOutcome<GrowFinishResult> out = runGrowFinish(c.in);
    ASSERT_FALSE(out.ok()) << c.message;
    EXPECT_EQ(out.error->name, c.name);
    EXPECT_EQ(out.error->message, c.message);
    const RequirementResult result = growFinishRequirements(c.in);
    EXPECT_FALSE(result.decimalsChanged);
    EXPECT_TRUE(result.requirementTable.empty());
    EXPECT_EQ(result.note, c.message);
  }
  GrowFinishInput negativeAge = test::growingBull();
  negativeAge.ageMonths = -1;
  EXPECT_EQ(runGrowFinish(negativeAge).error->name, "ageMonths");
}

}  // namespace
}  // namespace vexa::inra
