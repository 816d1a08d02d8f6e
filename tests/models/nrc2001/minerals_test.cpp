// Fibre, non-fibre carbohydrate and fat limits; minerals and vitamins.
#include <gtest/gtest.h>

#include <cmath>

#include "models/nrc2001/equations.h"
#include "models/nrc2001/model.h"
#include "animals.h"

namespace vexa::nrc2001 {
namespace {

TEST(Nrc2001Fibre, LimitsOfACowWithMilk) {
  const FibreLimits f = fibreLimits(25, 17, 20);
  // With 20 kg intake each limit is a share of it: NDF 29 % gives 5.8, ADF 19 % gives 3.8, NFC 35
  // to 40 % gives 7 to 8, and fat 2 to 4 % is in grams, so 2 % of 20 000 g is 400.
  EXPECT_FLOAT_EQ(f.NDFMIN, 5.8f);
  EXPECT_FLOAT_EQ(f.ADFMIN, 3.8f);
  EXPECT_FLOAT_EQ(f.NFCMAXP, 40);  // the forage class's 40 is not below the milk class's 38
  EXPECT_FLOAT_EQ(f.NFCMAX, 8);
  EXPECT_FLOAT_EQ(f.NFCMIN, 7);
  EXPECT_FLOAT_EQ(f.EEMIN, 400);
  EXPECT_FLOAT_EQ(f.EEMAX, 800);
  EXPECT_FLOAT_EQ(fibreLimits(40, 15, 20).NFCMAXP, 42);  // the milk class's 42 beats 36
  EXPECT_FLOAT_EQ(fibreLimits(40, 20, 20).NFCMAXP, 45);  // no forage class: 45, no NDF minimum
  EXPECT_FLOAT_EQ(fibreLimits(40, 20, 20).NDFMIN, 0);
  // Amounts are rounded to 2 decimals.
  EXPECT_FLOAT_EQ(fibreLimits(25, 17, 23.3977).NDFMIN, 6.79f);
}

// Milk 0 yields zero fat limits rather than percentages of the 12 kg intake, while the NFC minimum
// still applies.
TEST(Nrc2001Fibre, DryCowHasNoFatLimits) {
  const FibreLimits f = fibreLimits(0, 17, 12);
  EXPECT_FLOAT_EQ(f.NFCMIN, 3.6f);  // 30 % of the intake
  EXPECT_FLOAT_EQ(f.NFCMAXP, 40);
  EXPECT_EQ(f.EEMIN, 0);
  EXPECT_EQ(f.EEMAX, 0);
}

TEST(Nrc2001Fibre, MilkClassBoundsBelongToTheLowerClass) {
  struct Case {
    double milk;
    double minNfcPct, maxEePct;
  };
  // Milk exactly on a class edge (25, 35, 45) keeps the lower class's percentages; the next half
  // kilogram moves up, and everything above 45.5 shares the top class.
  const Case cases[] = {{25, 35, 4},   {25.5, 38, 5}, {35, 38, 5}, {35.5, 40, 6},
                        {45, 40, 6},   {45.5, 40, 7}, {54, 40, 7}, {70, 40, 7}};
  for (const Case& c : cases) {
    const FibreLimits f = fibreLimits(c.milk, 17, 20);
    EXPECT_FLOAT_EQ(f.NFCMIN, static_cast<float>(20 * c.minNfcPct / 100)) << c.milk;
    // maxEePct * 200 is that percentage of the 20 kg intake in grams, so 4 % gives 800.
    EXPECT_FLOAT_EQ(f.EEMAX, static_cast<float>(c.maxEePct * 200)) << c.milk;
  }
}

// Arguments of a cow or heifer of 600 kg eating 20 kg DM, not pregnant, not milking.
MineralArgs adultArgs(const char* type = kDryCow) {
  return {type, 600, 0, 0, 682, "Holstein", 0, 20, false, 0, 0, 0, 20};
}

// The enumerators index MineralTable rows, so their order must match the table's row order; the
// three vitamin rows come last, which the `row >= VitA` check below relies on.
enum Row { Ca, P, Mg, Cl, K, Na, S, Co, Cu, I, Fe, Mn, Se, Zn, Mo, VitA, VitD, VitE };

// Labels and units are compared exactly as the table stores them.
TEST(Nrc2001Minerals, LabelsAndUnitsAsStored) {
  const MineralTable t = mineralTable(adultArgs());
  EXPECT_EQ(t[P].label, "PHOSPORUS, (P):");
  EXPECT_EQ(t[Mg].unit, "(g/day)");
  EXPECT_EQ(t[Mo].label, "MOLLYPDEN, (Mo):");
  EXPECT_EQ(t[VitE].unit, "(IU/kg)");
}

// A young calf gets nothing in the factorial cells 3 to 10; cell 11 is a dietary amount per kg
// times the 0.8 kg intake. Without starter Ca is 10 × 0.8 = 8; with starter 0.3 it drops to 7 ×
// 0.8.
TEST(Nrc2001Minerals, CalfTakesDietaryAmounts) {
  struct Case {
    double starter;
    double caPerKg, fePerKg;
  };
  for (const Case c : {Case{0, 10, 100}, Case{0.3, 7, 50}}) {
    MineralArgs a{kYoungCalf, 600, 250, 100, 682, "Jersey", 30, 35, true, 45, 0.4, c.starter, 0.8};
    const MineralTable t = mineralTable(a);
    for (const MineralRow& row : t)
      for (int cell = 3; cell <= 10; ++cell) EXPECT_EQ(row.cell(cell), 0) << row.label << cell;
    EXPECT_FLOAT_EQ(t[Ca].cell(11), static_cast<float>(c.caPerKg * 0.8));
    EXPECT_FLOAT_EQ(t[Fe].cell(11), static_cast<float>(c.fePerKg * 0.8));
    EXPECT_FLOAT_EQ(t[VitA].cell(11), static_cast<float>(0.11 * 45));
    EXPECT_EQ(t[Mo].cell(11), 0);
  }
}

// Cell 8 is the pregnancy column: phosphorus already counts on day 190, the other minerals only
// from day 191.
TEST(Nrc2001Minerals, PregnancyStartsAfterDay190ButPhosphorusOnIt) {
  MineralArgs a = adultArgs();
  a.pregnancyDays = 190;
  const MineralTable at190 = mineralTable(a);
  EXPECT_GT(at190[P].cell(8), 0);
  for (Row r : {Ca, Mg, Cl, K, Na, Fe, Mn, Zn}) EXPECT_EQ(at190[r].cell(8), 0) << at190[r].label;
  a.pregnancyDays = 191;
  const MineralTable at191 = mineralTable(a);
  for (Row r : {Ca, P, Mg, Cl, K, Na, Fe, Mn, Zn}) EXPECT_GT(at191[r].cell(8), 0) << at191[r].label;
}

TEST(Nrc2001Minerals, CopperForPregnancy) {
  struct Case {
    int days;
    float copper;
  };
  // Copper steps from 0.5 below day 100 to 1.5 up to day 224 and 2.0 from day 225; day 0 adds
  // nothing. Values are compared as exact floats.
  for (const Case c : {Case{0, 0}, Case{99, 0.5f}, Case{100, 1.5f}, Case{101, 1.5f}, Case{224, 1.5f},
                       Case{225, 2.0f}, Case{279, 2.0f}}) {
    MineralArgs a = adultArgs();
    a.pregnancyDays = c.days;
    EXPECT_EQ(mineralTable(a)[Cu].cell(8), c.copper) << c.days;
  }
}

TEST(Nrc2001Minerals, HeatStressAdditions) {
  struct Case {
    double temp;
    double potassiumPer100, sodiumPer100;
  };
  // Cell 5 is the heat-stress addition, zero below 25 °C and larger from 30 °C. Amounts are per
  // 100 kg, so ×6 for 600 kg: potassium at 25 °C is 0.04 × 6 = 0.24.
  for (const Case c : {Case{24.9, 0, 0}, Case{25, 0.04, 0.1}, Case{25.1, 0.04, 0.1}, Case{29.9, 0.04, 0.1},
                       Case{30, 0.4, 0.5}}) {
    MineralArgs a = adultArgs();
    a.temp = c.temp;
    const MineralTable t = mineralTable(a);
    EXPECT_FLOAT_EQ(t[K].cell(5), static_cast<float>(c.potassiumPer100 * 6)) << c.temp;
    EXPECT_FLOAT_EQ(t[Na].cell(5), static_cast<float>(c.sodiumPer100 * 6)) << c.temp;
  }
}

// On day 0 of milking the Ca in cell 3 uses 1.54 per 100 kg and iodine gets a day-0 amount in cell
// 6. Several rows have no milk amount in cell 9, while the others follow kg of milk. By day 60 Ca
// uses 3.1 and the breed-specific 1.22 per kg of milk.
TEST(Nrc2001Minerals, LactatingCowOnDayZero) {
  MineralArgs a = adultArgs(kLactatingCow);
  a.milk = 30;
  a.dim = 0;
  const MineralTable t = mineralTable(a);
  EXPECT_FLOAT_EQ(t[Ca].cell(3), 1.54f * 6);
  for (Row r : {Ca, P, Mg, Cu, Mn, I}) EXPECT_EQ(t[r].cell(9), 0) << t[r].label;
  EXPECT_FLOAT_EQ(t[I].cell(6), 0.6f * 6);
  struct Follows {
    Row row;
    double perKgMilk;
  };
  for (const Follows f : {Follows{Cl, 1.15}, Follows{K, 1.5}, Follows{Na, 0.63}, Follows{Fe, 1.0}, Follows{Zn, 4}})
    EXPECT_FLOAT_EQ(t[f.row].cell(9), static_cast<float>(f.perKgMilk * 30)) << t[f.row].label;
  a.dim = 60;
  const MineralTable milking = mineralTable(a);
  EXPECT_FLOAT_EQ(milking[Ca].cell(3), 3.1f * 6);
  EXPECT_FLOAT_EQ(milking[Ca].cell(9), 1.22f * 30);  // Holstein
  EXPECT_EQ(milking[I].cell(6), 0);
}

// Cell 10, growth, is zero without gain. A body weight of 0 must also give 0, since the formula
// would otherwise raise 0 to the power -0.22, which is infinite.
TEST(Nrc2001Minerals, GrowthOnlyWithGain) {
  for (const MineralRow& row : mineralTable(adultArgs(kLactatingCow))) EXPECT_EQ(row.cell(10), 0) << row.label;
  MineralArgs heifer = adultArgs(kReplacementHeifer);
  heifer.bw = 350;
  heifer.swg = 0.72;
  const MineralTable t = mineralTable(heifer);
  EXPECT_NEAR(t[Ca].cell(10), 9.83 * std::pow(682.0, 0.22) * std::pow(350.0, -0.22) * 0.75, 1e-4);
  EXPECT_FLOAT_EQ(t[Zn].cell(10), 24 * 0.75f);
  heifer.bw = 0;
  const MineralTable noWeight = mineralTable(heifer);
  EXPECT_EQ(noWeight[Ca].cell(10), 0);
  EXPECT_EQ(noWeight[P].cell(10), 0);
}

// Vitamin A rises from 0.08 to 0.11 per kg of weight at pregnancy day 260; vitamin E depends on
// type and grazing.
TEST(Nrc2001Minerals, VitaminsByType) {
  MineralArgs heifer = adultArgs(kReplacementHeifer);
  heifer.pregnancyDays = 259;
  EXPECT_FLOAT_EQ(mineralTable(heifer)[VitA].cell(11), 0.08f * 600);
  heifer.pregnancyDays = 260;
  EXPECT_FLOAT_EQ(mineralTable(heifer)[VitA].cell(11), 0.11f * 600);
  struct Case {
    const char* type;
    bool grazing;
    double vitEPerKg;
  };
  for (const Case c : {Case{kDryCow, false, 1.6}, Case{kDryCow, true, 0.5}, Case{kLactatingCow, false, 0.8},
                       Case{kReplacementHeifer, true, 0.26}}) {
    MineralArgs a = adultArgs(c.type);
    a.grazing = c.grazing;
    EXPECT_FLOAT_EQ(mineralTable(a)[VitE].cell(11), static_cast<float>(c.vitEPerKg * 600)) << c.type;
  }
}

// Cell 7 sums cells 3 to 6 and cell 11 sums cells 7 to 10, except sulfur, cobalt, selenium and the
// vitamins, which follow dry matter intake directly; molybdenum stays zero everywhere.
TEST(Nrc2001Minerals, TotalsOfTheRunAnimals) {
  for (const Nrc2001Input& in : {test::lactatingCow(), test::dryCow(), test::grazingHeifer()}) {
    const Nrc2001Outcome o = runNrc2001(in);
    ASSERT_TRUE(o.ok());
    const MineralTable& t = o.result.MINTABLE;
    for (int row = 0; row < kMineralRows; ++row) {
      const MineralRow& r = t[row];
      EXPECT_NEAR(r.cell(7), r.cell(3) + r.cell(4) + r.cell(5) + r.cell(6), 1e-4) << r.label;
      if (row == S || row == Co || row == Se || row >= VitA) continue;
      EXPECT_NEAR(r.cell(11), r.cell(7) + r.cell(8) + r.cell(9) + r.cell(10), 1e-4) << r.label;
    }
    const float dmi = o.result.DMIUSED;
    EXPECT_FLOAT_EQ(t[S].cell(11), 2 * dmi);
    EXPECT_FLOAT_EQ(t[Co].cell(11), 0.11f * dmi);
    EXPECT_FLOAT_EQ(t[Se].cell(11), 0.3f * dmi);
    for (float v : t[Mo].amounts) EXPECT_EQ(v, 0);
  }
}

}  // namespace
}  // namespace vexa::nrc2001
