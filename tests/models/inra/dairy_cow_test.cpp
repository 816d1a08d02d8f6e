// The dairy cow model: the pregnancy week and its thresholds, the first-lactation and dry-cow
// branches, the capacity's weight term, the rows and lines, and the refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "animals.h"
#include "models/inra/dairy_cow.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::inra {
namespace {

DairyCowResult run(const DairyCowInput& in) {
  const InraOutcome<DairyCowResult> out = runDairyCow(in);
  EXPECT_TRUE(out.ok()) << (out.error ? out.error->message : "");
  return out.result;
}

DairyCowInput pregnantWeek(float week, float milk = 0) {
  DairyCowInput in = test::multiparousCow();
  in.milkYield = milk;
  in.lactationWeek = 40;
  in.inseminationWeek = 40 - week + 1;
  return in;
}

// An open cow keeps 0 weeks: no pregnancy needs, the gestation index at 0 weeks, and the
// sodium of the Part's three cases by milk; the logarithms use a week of 1.
TEST(InraDairyCow, OpenCowKeepsZeroWeeksAndItsSodiumCases) {
  DairyCowInput milking = test::multiparousCow();
  milking.inseminationWeek = 0;
  const DairyCowResult m = run(milking);
  EXPECT_EQ(m.DG, 0);
  EXPECT_EQ(m.UFL_PREG, 0);
  EXPECT_EQ(m.PDI_PREG, 0);
  EXPECT_FLOAT_EQ(m.IG, static_cast<float>(0.8 + 0.2 * (1 - std::exp(-10.0))));
  EXPECT_FLOAT_EQ(m.NA, static_cast<float>(0.023 * 650 + 0.45 * 35));
  EXPECT_EQ(dairyCowDescriptionLines(m)[8], "PREGNANCY DURATION (Weeks): 0");
  // Not inseminated, she is described as lactating, not as pregnant; once inseminated, as both.
  EXPECT_EQ(dairyCowDescriptionLines(m)[0], "TYPE: LACTATING COW");
  EXPECT_EQ(dairyCowDescriptionLines(run(test::multiparousCow()))[0], "TYPE: PREGNANT/LACTATING COW");
  EXPECT_GT(m.CAABS, 0);

  DairyCowInput dry = milking;
  dry.lactationState = 2;
  dry.milkYield = 0;
  EXPECT_EQ(run(dry).NA, 0);

  const DairyCowResult pregnant = run(test::multiparousCow());  // week 8
  EXPECT_FLOAT_EQ(pregnant.DG, 8);
  EXPECT_FLOAT_EQ(pregnant.NA, static_cast<float>(0.015 * 650));
}

TEST(InraDairyCow, PregnancyThresholdsOfWeeks27And28) {
  struct Case {
    float week;
    bool ufl, pdi, lateVitamins, adds;
  };
  const Case cases[] = {
      {26, false, false, false, false},
      {27, true, false, false, false},
      {28, true, true, true, false},
      {29, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.week);
    const DairyCowResult r = run(pregnantWeek(c.week));  // a dry cow: no milk terms
    EXPECT_FLOAT_EQ(r.DG, c.week);
    EXPECT_EQ(r.UFL_PREG > 0, c.ufl);
    EXPECT_EQ(r.PDI_PREG > 0, c.pdi);
    EXPECT_FLOAT_EQ(r.VITA, c.lateVitamins ? 110.0f * 650 : 0.0f);
    EXPECT_FLOAT_EQ(r.VITE, c.lateVitamins ? static_cast<float>(1.6 * 650) : 0.0f);
    EXPECT_FLOAT_EQ(r.MGABS, static_cast<float>(0.011 * 650 + (c.adds ? 0.3 : 0)));
    EXPECT_FLOAT_EQ(r.NA, static_cast<float>(0.015 * 650 + (c.adds ? 1.3 : 0)));
    EXPECT_FLOAT_EQ(r.K, static_cast<float>(0.07 * 650 + (c.adds ? 1.0 : 0)));
    EXPECT_FLOAT_EQ(r.CL, static_cast<float>(0.023 * 650 + (c.adds ? 1.0 : 0)));
  }
}

TEST(InraDairyCow, FirstLactationBeyond40AndAHalfMonthsLowersThePdi) {
  DairyCowInput young = test::firstLactationCow();
  young.cowAgeMonths = 40.5f;
  DairyCowInput old = young;
  old.cowAgeMonths = 48;
  const DairyCowResult y = run(young), o = run(old);
  EXPECT_GT(y.PDI_GROWTH, 0);  // the term crosses 0 at 270 / 6.66 = 40.54 months
  EXPECT_FLOAT_EQ(o.PDI_GROWTH, static_cast<float>((270.0 - 6.66 * 48) / 0.67f));
  EXPECT_LT(o.PDI_GROWTH, 0);
  EXPECT_FLOAT_EQ(o.PDI, o.PDI_MAINT + o.PDI_GROWTH + o.PDI_MILK + o.PDI_PREG);
  // A cow in a later lactation from 40 months on has no growth term.
  DairyCowInput later = old;
  later.parityCode = 2;
  EXPECT_EQ(run(later).PDI_GROWTH, 0);
}

TEST(InraDairyCow, DryCowWithMilkYieldKeepsTheMilkTermsButNotTheLactationEnergy) {
  DairyCowInput dry = test::multiparousCow();
  dry.lactationState = 2;
  const DairyCowResult d = run(dry), m = run(test::multiparousCow());
  EXPECT_EQ(d.UFL_LACT, 0);
  EXPECT_GT(m.UFL_LACT, 0);
  EXPECT_FLOAT_EQ(d.PDI_MILK, m.PDI_MILK);
  EXPECT_FLOAT_EQ(d.VITA, 110.0f * 650);
  EXPECT_FLOAT_EQ(d.K, m.K);
  EXPECT_FLOAT_EQ(d.MYPOT, m.MYPOT);
  EXPECT_EQ(dairyCowDescriptionLines(d)[0], "TYPE: DRY COW");
}

TEST(InraDairyCow, CapacityWeightTermStartsAt600Kg) {
  DairyCowInput light = test::multiparousCow(), base = light, heavy = light;
  light.liveWeight = 550;
  base.liveWeight = 600;
  heavy.liveWeight = 700;
  const float ic550 = run(light).IC_BASE, ic600 = run(base).IC_BASE, ic700 = run(heavy).IC_BASE;
  EXPECT_FLOAT_EQ(ic550, ic600);
  EXPECT_NEAR(ic700 - ic600, 1.5, 1e-4);
  // The whole capacity, the base times the lactation, gestation, maturity and protein indices,
  // worked by hand for the cow of week 20, 8 weeks pregnant: 18.163 x 0.99798 x 0.99993 x 1
  // x 1.01155 at 600 kg and 19.663 x ... x 1.01141 at 700 kg.
  EXPECT_NEAR(run(base).IC, 18.334, 0.0005);
  EXPECT_NEAR(run(heavy).IC, 19.845, 0.0005);
}

TEST(InraDairyCow, ActivityCoefficients) {
  const std::pair<int, double> cases[] = {{1, 0.95}, {2, 1.0}, {3, 1.1}, {4, 1.2}, {5, 1.3}};
  for (const auto& [code, factor] : cases) {
    DairyCowInput in = test::multiparousCow();
    in.activityLevel = code;
    EXPECT_FLOAT_EQ(run(in).UFL_MAINT, static_cast<float>(0.0536 * std::pow(650.0, 0.75) * factor)) << code;
  }
}

// The first-lactation curve's pregnancy term 0.69 x E^(-16 x (45 - DG)) stays below the float
// resolution of the yield up to 41 weeks of pregnancy, so an open cow and a cow 41 weeks
// pregnant in the same week have the same potential yield; a rate of -3 or above (the later
// lactations' -0.12 among them) would lower it visibly.
TEST(InraDairyCow, FirstLactationCurveUsesItsOwnRate) {
  EXPECT_EQ(firstLactationPregnancyRate(), -16);
  EXPECT_NEAR(run(test::firstLactationCow()).MYPOT, 31.8942, 0.00005);  // week 10, PMY 32
  DairyCowInput open = test::firstLactationCow(), pregnant = open;
  open.lactationWeek = pregnant.lactationWeek = 45;
  pregnant.inseminationWeek = 5;  // 41 weeks pregnant
  const DairyCowResult o = run(open), p = run(pregnant);
  EXPECT_FLOAT_EQ(p.DG, 41);
  EXPECT_NEAR(o.MYPOT, 22.04852, 0.00003);
  EXPECT_NEAR(p.MYPOT, 22.04852, 0.00003);
  // A later lactation in the same weeks loses 0.5 x E^(-0.12 x 4) of its peak to the pregnancy.
  open.parityCode = pregnant.parityCode = 2;
  EXPECT_NEAR(run(open).MYPOT - run(pregnant).MYPOT, 32 * 0.5 * (std::exp(-0.12 * 4) - std::exp(-0.12 * 45)), 0.001);
}

TEST(InraDairyCow, RowsAndTheirCells) {
  const DairyCowResult r = run(test::multiparousCow());
  const std::vector<RequirementRow> rows = dairyCowRequirementRows(r);
  test::expectRows(rows, {"DMI", "DM", "UEL", "UFL", "PDI", "RPB", "CA", "CAABS", "P", "PABS", "NA", "K", "CL",
                         "S", "MG", "DCAD", "VITA", "VITD", "VITE"},
                   r.IC);
  EXPECT_EQ(rows[15][1], "mEq/Day    ");
  // The model's DMI is no intake prediction: its row bounds nothing (the capacity does).
  for (std::size_t c = 2; c < 5; ++c) EXPECT_EQ(rows[0][c], blankRequirementCell()) << c;
  EXPECT_EQ(intakeCapacityCell(19.85), "   19.85");
  EXPECT_EQ(intakeCapacityCell(19.089), "   19.08");  // a cap: rounded down
  EXPECT_EQ(intakeCapacityCell(123456.7), "123456.7");
}

TEST(InraDairyCow, ValueCellsLoseDecimalsAsTheyGrow) {
  EXPECT_EQ(valueCell(57.123, 5, 2).text(CellRounding::Nearest), "     57.120");
  EXPECT_EQ(valueCell(573.12, 5, 2).text(CellRounding::Nearest), "    573.100");
  EXPECT_EQ(valueCell(2034.56, 5, 2).text(CellRounding::Nearest), "   2035.000");
  EXPECT_EQ(valueCell(123456, 5, 1).text(CellRounding::Nearest), " 123456.000");  // never asterisks or blank
}

TEST(InraDairyCow, RefusesInputsOutsideTheDialogsRange) {
  struct Case {
    void (*change)(DairyCowInput&);
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {[](DairyCowInput& in) { in.liveWeight = 0; }, "liveWeight", "The live weight (kg) must be a number above 0."},
      {[](DairyCowInput& in) { in.activityLevel = 0; }, "activityLevel", "The activity must be a number from 1 to 5."},
      {[](DairyCowInput& in) { in.activityLevel = 6; }, "activityLevel", "The activity must be a number from 1 to 5."},
      {[](DairyCowInput& in) { in.bodyConditionScore = 5.5f; }, "bodyConditionScore",
       "The condition score must be a number from 0 to 5."},
      {[](DairyCowInput& in) { in.milkYield = -1; }, "milkYield",
       "The milk yield (kg/day) must be a number of at least 0."},
      {[](DairyCowInput& in) { in.milkProtein = NAN; }, "milkProtein",
       "The milk protein (g/kg) must be a number of at least 0."},
      {[](DairyCowInput& in) { in.inseminationWeek = 21; }, "inseminationWeek",
       "The insemination week must not be later than the lactation week."},
      {[](DairyCowInput& in) {
         in.parityCode = 1;
         in.milkYield = 0;
         in.cowAgeMonths = 200;  // a growth term of -1585 g
       },
       "PDI", "The PDI need of a cow of 200 months comes out at -1045.98 g/day: the age is outside the range of the model."},
  };
  for (const Case& c : cases) {
    DairyCowInput in = test::multiparousCow();
    c.change(in);
    const InraOutcome<DairyCowResult> out = runDairyCow(in);
    ASSERT_FALSE(out.ok()) << c.message;
    EXPECT_EQ(out.error->name, c.name);
    EXPECT_EQ(out.error->message, c.message);
    const RequirementResult result = dairyCowRequirements(in);
    EXPECT_FALSE(result.decimalsChanged);
    EXPECT_TRUE(result.requirementTable.empty());
    EXPECT_TRUE(result.animalDescriptionLines.empty());
    EXPECT_EQ(result.note, c.message);
  }
}

}  // namespace
}  // namespace vexa::inra
