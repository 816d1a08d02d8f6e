// The cull cow model: the two breed types at 600 kg, the rows named by the energy unit, and
// the refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "animals.h"
#include "models/inra/cull_cow.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::inra {
namespace {

CullCowResult run(const CullCowInput& in) {
  const InraOutcome<CullCowResult> out = runCullCow(in);
  EXPECT_TRUE(out.ok()) << (out.error ? out.error->message : "");
  return out.result;
}

// The beef breed type has the adult beef cow's capacity without milk (INRA 2018): 3.3 + 0.015 x W
// UEB, less 0.002 x W a point of condition above 2.5, not the young bull's 0.22 x W^0.55 (7.42
// UEB and 6.3 kg DM at 600 kg, 1 % of her weight, half what a cow being finished eats).
TEST(InraCullCow, BeefBreedAt600Kg) {
  const CullCowResult r = run(test::beefCullCow());
  EXPECT_NEAR(r.IC, 12.3, 1e-4);
  EXPECT_NEAR(r.DMI, 10.455, 0.0005);
  EXPECT_NEAR(r.PDI_INTAKE, 197.60, 0.005);     // 18.9 g a kg DM
  EXPECT_NEAR(r.PDI_WEIGHT, 187.2, 0.005);
  EXPECT_NEAR(r.PDI_EFFICIENCY, 20.64, 0.005);  // 0.2 x W^0.6 / 0.45
  EXPECT_NEAR(r.PDI, 405.44, 0.05);
  EXPECT_NEAR(r.CAABS, 9.0, 1e-5);  // 0.015 x W: a cull cow does not milk
  EXPECT_NEAR(r.PABS, 9.878, 0.0005);
  EXPECT_FLOAT_EQ(r.CA, 22.5f);
  EXPECT_FLOAT_EQ(r.P, 16.5f);
  const std::vector<RequirementRow> rows = cullCowRequirementRows(r);
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0][3], blankRequirementCell());  // the intake estimate bounds nothing
  EXPECT_EQ(rows[2][4], "     12.300");
  struct Case {
    float weight, score, capacity;
  };
  const Case cases[] = {
      {650, 2.5f, 13.05f},  // 0.015 UEB a kg
      {600, 3.5f, 11.1f},   // 1.2 UEB less a point above 2.5
      {600, 1.5f, 13.5f},
  };
  for (const Case& c : cases) {
    CullCowInput in = test::beefCullCow();
    in.liveWeight = c.weight;
    in.bodyConditionScore = c.score;
    const CullCowResult cow = run(in);
    EXPECT_NEAR(cow.IC, c.capacity, 1e-3) << c.weight << " kg, score " << c.score;
  }
  // A 650 kg cow's intake lies near the 1.7 to 2 % of her weight a cow being finished eats.
  CullCowInput heavy = test::beefCullCow();
  heavy.liveWeight = 650;
  EXPECT_NEAR(run(heavy).DMI / 650, 0.017, 0.001);
}

// The dairy breed type has the dairy cow's own capacity without milk: 14.25 UEL at 600 kg and
// condition 2.5, and a dry-matter intake near 2 % of the live weight.
TEST(InraCullCow, DairyBreedCapacityIsTheDairyCowsWithoutMilk) {
  CullCowInput in = test::dairyCullCow();
  const CullCowResult mid = run(in);
  EXPECT_NEAR(mid.IC, 14.25, 1e-4);
  EXPECT_NEAR(mid.DMI, 12.11, 0.005);
  EXPECT_NEAR(mid.PDI_INTAKE, 228.93, 0.005);
  EXPECT_EQ(cullCowRequirementRows(mid)[0][3], blankRequirementCell());
  EXPECT_EQ(cullCowRequirementRows(mid)[2][4], "     14.250");
  struct Case {
    float weight, score, capacity;
  };
  const Case cases[] = {
      {600, 3.5f, 13.05f},  // 1.2 UEL less a point above 2.5
      {600, 1.5f, 15.45f},
      {700, 2.5f, 15.75f},  // 0.015 UEL a kg above 600
      {500, 2.5f, 14.25f},  // a lighter cow counts as 600 kg
      {500, 3.5f, 13.25f},  // the condition term takes her own weight
  };
  for (const Case& c : cases) {
    in.liveWeight = c.weight;
    in.bodyConditionScore = c.score;
    EXPECT_NEAR(run(in).IC, c.capacity, 1e-4) << c.weight << " kg, score " << c.score;
  }
  EXPECT_FLOAT_EQ(cullPdiIntakeTerm(10), 189.0f);
}

TEST(InraCullCow, RowsAreNamedByTheEnergyUnit) {
  struct Case {
    CullCowInput in;
    const char *capacity, *capacityUnit, *energy, *energyUnit;
  };
  const Case cases[] = {
      {test::beefCullCow(), "UEB", "FU/Day", "UFV", "UFV/Day"},
      {test::dairyCullCow(), "UEL", "FU/Day", "UFL", "UFL/Day"},
  };
  for (const Case& c : cases) {
    const CullCowResult r = run(c.in);
    const std::vector<RequirementRow> rows = cullCowRequirementRows(r);
    test::expectRows(rows, {"DMI", "DM", c.capacity, c.energy, "PDI", "RPB", "DCAD", "CAABS", "PABS"});
    EXPECT_EQ(rt::AllTrim(rows[2][1]), c.capacityUnit);
    EXPECT_EQ(rt::AllTrim(rows[3][1]), c.energyUnit);
    EXPECT_EQ(rows[2][4], valueCell(r.IC, 5, 2).text(CellRounding::Down));
    EXPECT_EQ(rows[3][3], valueCell(c.in.netEnergyNeed, 5, 2).text(CellRounding::Up));
    for (std::size_t blankRow : {1u, 5u, 6u})
      for (std::size_t cell = 2; cell < 5; ++cell) EXPECT_EQ(rows[blankRow][cell], blankRequirementCell());
  }
}

TEST(InraCullCow, DescriptionLines) {
  const std::vector<std::string> lines = cullCowDescriptionLines(run(test::dairyCullCow()));
  const std::vector<std::string> expected = {"TYPE: Dairy breed", "AGE (year): 5", "LIVE WEIGHT (Kg): 600",
                                             "LIVE WEIGHT GAIN (Kg): 1.00", "CONDITION SCORE: 3"};
  EXPECT_EQ(lines, expected);
}

TEST(InraCullCow, RefusesInputsOutsideTheDialogsLists) {
  struct Case {
    void (*change)(CullCowInput&);
    const char* name;
  };
  const Case cases[] = {
      {[](CullCowInput& in) { in.liveWeight = 0; }, "liveWeight"},
      {[](CullCowInput& in) { in.breedType = "Beef"; }, "breedType"},
      {[](CullCowInput& in) { in.bodyConditionScore = -0.5f; }, "bodyConditionScore"},
      {[](CullCowInput& in) { in.dailyGain = NAN; }, "dailyGain"},
      {[](CullCowInput& in) { in.ageYears = -3; }, "ageYears"},
      {[](CullCowInput& in) { in.netEnergyNeed = 0; }, "netEnergyNeed"},
  };
  for (const Case& c : cases) {
    CullCowInput in = test::beefCullCow();
    c.change(in);
    const InraOutcome<CullCowResult> out = runCullCow(in);
    ASSERT_FALSE(out.ok()) << c.name;
    EXPECT_EQ(out.error->name, c.name);
    EXPECT_FALSE(cullCowRequirements(in).decimalsChanged);
  }
}

}  // namespace
}  // namespace vexa::inra
