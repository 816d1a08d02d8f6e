// The beef cow model: the capacity's factors, late pregnancy from day 180, the calving-date
// window, the rows and the refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "animals.h"
#include "models/inra/beef_cow.h"
#include "models/inra/inra_reports.h"
#include "platform/prompt/clock.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::inra {
namespace {

using test::testToday;

BeefCowResult run(const BeefCowInput& in, rt::Date today = testToday()) {
  const InraOutcome<BeefCowResult> out = runBeefCow(in, today);
  EXPECT_TRUE(out.ok()) << (out.error ? out.error->message : "");
  return out.result;
}

// A calving date `days` before the test day, as the dialog's dd/mm/yy text.
std::string calvedDaysAgo(long days) {
  const rt::Date d = testToday() - days;
  return rt::DToC(d).substr(0, 6) + rt::DToC(d).substr(8, 2);
}

TEST(InraBeefCow, BreedFactorsOfTheCapacity) {
  BeefCowInput other = test::sucklingBeefCow();
  other.breedName = kOtherBreed;
  BeefCowInput limousin = other, cross = other;
  limousin.breedName = kLimousin;
  cross.breedName = kDairyCross;
  const float base = run(other).IC;
  EXPECT_NEAR(run(limousin).IC / base, 0.95, 1e-6);
  EXPECT_NEAR(run(cross).IC / base, 1.15, 1e-6);
}

TEST(InraBeefCow, LatePregnancyFromDay180) {
  struct Case {
    float day;
    bool late;
    float stage;
  };
  // Calved 60 days back, so the stage factor comes from the days to calving only.
  const Case cases[] = {{0, false, 1.02f},   {179, false, 1.02f}, {180, true, 1.02f},
                        {254, true, 1.02f},  {255, true, 0.95f},  {262, true, 0.95f},
                        {269, true, 0.95f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    BeefCowInput in = test::sucklingBeefCow();
    in.pregnancyDays = c.day;
    in.calvingDateText = calvedDaysAgo(60);
    const BeefCowResult r = run(in);
    EXPECT_FLOAT_EQ(r.FS, c.stage);
    EXPECT_FLOAT_EQ(r.KPDI, c.late ? 0.5f : 0.67f);
    EXPECT_EQ(r.UFL_PREG > 0, c.late);
    EXPECT_EQ(r.PDI_PREG > 0, c.day > 0);
    const double w075 = std::pow(650.0, 0.75);
    EXPECT_FLOAT_EQ(r.UFL_BASAL, static_cast<float>((c.late ? 0.043 : 0.049) * w075));
    EXPECT_FLOAT_EQ(r.MGABS, static_cast<float>(static_cast<float>(0.011 * 650 + (c.late ? 0.3 : 0)) + 8 * 0.15));
    if (c.day == 0) {  // an open cow has no 0.015 x BW in her sodium
      EXPECT_FLOAT_EQ(r.NA, static_cast<float>(0.023 * 650 + 0.3 * 1.4 + 0.45 * 8));
    }
  }
}

TEST(InraBeefCow, StageFactorAroundCalving) {
  struct Case {
    long daysAgo;
    float stage;
  };
  const Case cases[] = {{0, 0.9f}, {1, 0.95f}, {7, 0.95f}, {15, 0.95f}, {16, 1.02f}, {200, 1.02f}};
  for (const Case& c : cases) {
    BeefCowInput in = test::sucklingBeefCow();
    in.pregnancyDays = 0;
    in.calvingDateText = calvedDaysAgo(c.daysAgo);
    EXPECT_FLOAT_EQ(run(in).FS, c.stage) << c.daysAgo;
  }
  // The stage value has no source: a first calver's parity factor is 0.9.
  EXPECT_EQ(beefCowStageValue(), 0);
  EXPECT_FLOAT_EQ(run(test::dryBeefCow()).FP, 0.9f);
  EXPECT_FLOAT_EQ(run(test::sucklingBeefCow()).FP, 1.0f);
}

TEST(InraBeefCow, WeightChangeEnergyByParity) {
  BeefCowInput first = test::sucklingBeefCow(), more = first;
  first.parityText = kFirstBirth;
  const BeefCowResult f = run(first), m = run(more);
  const double gnFirst = 0.3 - 4.0 / f.DMI, gnMore = 0.3 - 4.0 / m.DMI;
  EXPECT_NEAR(f.UFL_GAIN, 1.8 * gnFirst, 1e-5);
  EXPECT_NEAR(m.UFL_GAIN, 2.4 * gnMore, 1e-5);
}

// The gain term of the PDI is 130 g (first calver) or 160 g (later calvings) a kg of daily
// gain, over the efficiency: 0.67, or 0.5 in late pregnancy.
TEST(InraBeefCow, GainPdiIsGramsPerKgOfGain) {
  struct Case {
    const char* parity;
    float gain, day, pdi;
  };
  const Case cases[] = {
      {kMoreThanOne, 0.2f, 60, 47.76f},  // 160 x 0.2 / 0.67
      {kMoreThanOne, 0.3f, 60, 71.64f},
      {kFirstBirth, 0.3f, 60, 58.21f},   // 130 x 0.3 / 0.67
      {kFirstBirth, 0.2f, 200, 52.0f},   // 130 x 0.2 / 0.5
      {kMoreThanOne, 0, 60, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.parity << ", " << c.gain << " kg/day, day " << c.day);
    BeefCowInput in = test::sucklingBeefCow();
    in.parityText = c.parity;
    in.dailyGain = c.gain;
    in.pregnancyDays = c.day;
    const BeefCowResult r = run(in);
    EXPECT_NEAR(r.PDI_GAIN, c.pdi, 0.005);
  }
}

// A dry cow's absorbable phosphorus, -7.03 + 0.82 x UFL, is below 0 under 8.57 UFL: the rows
// hand it over as 0, the model keeps its value, and the report shows it with a note.
TEST(InraBeefCow, NeedBelowZeroIsHandedOverAsZeroWithANote) {
  BeefCowInput in = test::dryBeefCow();
  in.pregnancyDays = 0;
  const BeefCowResult r = run(in);
  EXPECT_LT(r.UFL, 8.57);
  EXPECT_NEAR(r.PABS, -2.58, 0.005);
  EXPECT_LT(r.P_TOTAL, 0);
  const std::vector<RequirementRow> rows = beefCowRequirementRows(r);
  ASSERT_EQ(rows.size(), 19u);
  EXPECT_EQ(rt::AllTrim(rows[9][0]), "P");
  EXPECT_EQ(rows[9][3], "      0.000");
  EXPECT_EQ(rt::AllTrim(rows[10][0]), "PABS");
  EXPECT_EQ(rows[10][3], "      0.000");
  EXPECT_GT(rt::Val(rows[8][3]), 0);  // calcium stays above 0
  for (std::size_t i : {16u, 17u, 18u}) EXPECT_EQ(rows[i][3], "      0.000") << rows[i][0];
  const std::vector<std::string> notes = beefCowBelowZeroNotes(r);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0],
            "P: the model's value is -4.30 g/Day, below 0; handed over as 0 (the form -7.03 + 0.82 x UFL of a dry or "
            "late-pregnant cow, below 0 under 8.57 UFL).");
  EXPECT_EQ(notes[1],
            "PABS: the model's value is -2.58 g/Day, below 0; handed over as 0 (the form -7.03 + 0.82 x UFL of a dry "
            "or late-pregnant cow, below 0 under 8.57 UFL).");
  const std::string report = beefCowReport(r, reports::ReportStamp{"15/06/2024", "10:30:00"});
  // The report shows the model's value and, under the requirements, the notes wrapped to its width.
  EXPECT_NE(report.find("PHOSPHORUS (Absorbable) NEED (P):     -2.58 (g/Day)"), std::string::npos) << report;
  EXPECT_NE(report.find("       PABS: the model's value is -2.58 g/Day, below 0; handed over as 0 (the form -7.03 + 0.82 x   \r\n"),
            std::string::npos)
      << report;
  // A cow in milk keeps every need above 0 and gets no note.
  EXPECT_TRUE(beefCowBelowZeroNotes(run(test::sucklingBeefCow())).empty());
}

TEST(InraBeefCow, RowsAndLines) {
  const BeefCowResult r = run(test::sucklingBeefCow());
  const std::vector<RequirementRow> rows = beefCowRequirementRows(r);
  test::expectRows(rows, {"DMI", "DM", "UEB", "UFL", "PDI", "RPB", "DCAD", "CA", "CAABS", "P", "PABS", "NA",
                         "K", "CL", "S", "MG", "VITA", "VITD", "VITE"},
                   r.IC);
  EXPECT_EQ(rows[0][2], blankRequirementCell());  // the intake estimate bounds nothing
  EXPECT_EQ(beefCowDescriptionLines(r).size(), 7u);
  EXPECT_EQ(beefCowDescriptionLines(r)[6], "NUMBER OF LACTATIONS (Parity): More than one");
}

// The calving date must lie in this year up to this month, or in the last year; today comes
// from the application clock.
TEST(InraBeefCow, CalvingDateWindowOfTheClock) {
  ManualClock clock;
  clock.setLocalTime(rt::Date::fromYmd(2024, 3, 5));
  struct Case {
    const char* date;
    bool accepted;
  };
  const Case cases[] = {
      {"20/12/23", true},  {"01/01/23", true},  {"05/03/24", true}, {"31/03/24", true},
      {"01/04/24", false}, {"31/12/22", false}, {"", false},        {"32/01/24", false},
      {"1/2/2024", true},
  };
  for (const Case& c : cases) {
    BeefCowInput in = test::sucklingBeefCow();
    in.calvingDateText = c.date;
    const InraOutcome<BeefCowResult> out = runBeefCow(in);
    EXPECT_EQ(out.ok(), c.accepted) << c.date;
    if (!c.accepted) {
      EXPECT_EQ(out.error->name, "calvingDateText");
      EXPECT_EQ(out.error->message, "Incorrect date of birth entry");
      EXPECT_EQ(beefCowRequirements(in).note, "Incorrect date of birth entry");
    }
  }
}

TEST(InraBeefCow, RefusesInputsOutsideTheDialogsRange) {
  struct Case {
    void (*change)(BeefCowInput&);
    const char* name;
  };
  const Case cases[] = {
      {[](BeefCowInput& in) { in.liveWeight = 0; }, "liveWeight"},
      {[](BeefCowInput& in) { in.dailyGain = -0.5f; }, "dailyGain"},
      {[](BeefCowInput& in) { in.bodyConditionScore = 6; }, "bodyConditionScore"},
      {[](BeefCowInput& in) { in.milkYield = INFINITY; }, "milkYield"},
      {[](BeefCowInput& in) { in.pregnancyDays = -1; }, "pregnancyDays"},
      {[](BeefCowInput& in) { in.breedName = "Angus"; }, "EXPIRK"},
      {[](BeefCowInput& in) { in.parityText = ""; }, "parityText"},
      {[](BeefCowInput& in) { in.activityText = "Outside"; }, "activityText"},
  };
  for (const Case& c : cases) {
    BeefCowInput in = test::sucklingBeefCow();
    c.change(in);
    const InraOutcome<BeefCowResult> out = runBeefCow(in, testToday());
    ASSERT_FALSE(out.ok()) << c.name;
    EXPECT_EQ(out.error->name, c.name);
  }
  BeefCowInput in = test::sucklingBeefCow();
  in.liveWeight = 0;
  EXPECT_EQ(runBeefCow(in, testToday()).error->message, "The live weight (kg) must be a number above 0.");
  in = test::sucklingBeefCow();
  in.breedName = "Angus";
  EXPECT_EQ(runBeefCow(in, testToday()).error->message,
            "The breed must be one of \"Limousin\", \"Dairy cross\", \"Other breed\".");
}

}  // namespace
}  // namespace vexa::inra
