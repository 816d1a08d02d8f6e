// The evaluated animal: decoding of the animal array in both its forms, and the requirement
// steps of a non-calf animal (pregnancy, lactation, target weights, maintenance) against worked
// values of the NRC 2001 equations.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "models/nrc2001/evaluation.h"
#include "evaluation_feeds.h"

namespace vexa::nrc2001 {
namespace {

using test::adultArray;

EvalResult decoded(const std::vector<AnimalValue>& a) {
  EvalResult r;
  GETANIDESCS(a, r);
  return r;
}

TEST(EvaluationAnimal, DecodesTheArrayOfEachKind) {
  struct Case {
    const char* label;
    std::function<void(std::vector<AnimalValue>&)> change;
    std::function<void(const EvalResult&)> check;
  };
  const Case cases[] = {
      {"breed weight wins over the entered one, birth weight follows it",
       [](auto& a) { a[7] = std::string("600"); a[8] = true; a[10] = true; a[11] = std::string("Jersey"); },
       [](const EvalResult& r) { EXPECT_EQ(r.MW, 454); EXPECT_NEAR(r.CBW, 28.4885, 1e-4); }},
      {"birth weight from the entered mature weight",
       [](auto& a) { a[7] = std::string("600"); a[10] = true; },
       [](const EvalResult& r) { EXPECT_EQ(r.MW, 600); EXPECT_NEAR(r.CBW, 37.65, 1e-4); }},
      {"breed outside the table",
       [](auto& a) { a[8] = true; a[10] = true; a[11] = std::string("Angus"); },
       [](const EvalResult& r) { EXPECT_EQ(r.MW, 0); EXPECT_EQ(r.CBW, 0); }},
      {"grazing clear ignores topography, distance and trips",
       [](auto& a) { a[16] = std::string("Hilly"); a[17] = std::string("800"); a[18] = std::string("4"); },
       [](const EvalResult& r) { EXPECT_EQ(r.STOPO, ""); EXPECT_EQ(r.DISTANCE, 0); EXPECT_EQ(r.TRIPS, 0); }},
      {"grazing set reads them",
       [](auto& a) { a[15] = true; a[16] = std::string("Hilly"); a[17] = std::string("800"); a[18] = std::string("4"); },
       [](const EvalResult& r) { EXPECT_EQ(r.STOPO, "Hilly"); EXPECT_EQ(r.DISTANCE, 800); EXPECT_EQ(r.TRIPS, 4); }},
      {"score 3.25 rounds down", [](auto& a) { a[4] = std::string("3.25"); },
       [](const EvalResult& r) { EXPECT_EQ(r.BCS, 3); }},
      {"score 2.75 rounds up", [](auto& a) { a[4] = std::string("2.75"); },
       [](const EvalResult& r) { EXPECT_EQ(r.BCS, 3); }},
      {"a half rounds away from zero", [](auto& a) { a[4] = std::string("3.5"); a[3] = std::string("200"); },
       [](const EvalResult& r) { EXPECT_EQ(r.BCS, 4); EXPECT_EQ(r.DAYSPREG, 200); }},
      {"a dry cow's milk is not read",
       [](auto& a) { a[0] = std::string(kDryCow); a[27] = std::string("30"); a[25] = std::string("90"); },
       [](const EvalResult& r) { EXPECT_EQ(r.MILK, 0); EXPECT_EQ(r.DIM, 0); }},
      {"a text without a number reads 0", [](auto& a) { a[12] = std::string("warm"); },
       [](const EvalResult& r) { EXPECT_EQ(r.TEMP, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<AnimalValue> a = adultArray(kLactatingCow, 600);
    c.change(a);
    c.check(decoded(a));
  }
}

TEST(EvaluationAnimal, YoungCalfReadsFourElements) {
  const EvalResult r = decoded(test::calfArray("60", "10", "500"));
  EXPECT_EQ(r.SANITYPE, kYoungCalf);
  EXPECT_EQ(r.CALFBW, 60);
  EXPECT_EQ(r.CALFTEMP, 10);
  EXPECT_EQ(r.ADG, 500);
  EXPECT_EQ(r.BW, 0);
  EXPECT_EQ(r.MW, 0);
  EXPECT_EQ(r.MILK, 0);
}

TEST(EvaluationAnimal, SwitchesFromAFileDecodeAsLogicalValues) {
  std::vector<AnimalValue> dialog = adultArray(kReplacementHeifer, 300);
  dialog[8] = true;
  dialog[10] = true;
  dialog[15] = true;
  dialog[16] = std::string("Flat Terrain");
  dialog[22] = false;
  dialog[24] = true;
  std::vector<AnimalValue> file = dialog;
  for (AnimalValue& v : file)
    if (const bool* b = std::get_if<bool>(&v)) v = std::string(*b ? ".T." : ".F.");
  const EvalResult a = decoded(dialog), b = decoded(file);
  EXPECT_TRUE(a.LMWBREED && a.LCBWMW && a.LGRAZING && a.LADGMODEL);
  EXPECT_FALSE(a.LNIGHTCOOL);
  EXPECT_EQ(a.LMWBREED, b.LMWBREED);
  EXPECT_EQ(a.LCBWMW, b.LCBWMW);
  EXPECT_EQ(a.LGRAZING, b.LGRAZING);
  EXPECT_EQ(a.LNIGHTCOOL, b.LNIGHTCOOL);
  EXPECT_EQ(a.LADGMODEL, b.LADGMODEL);
  EXPECT_EQ(a.MW, b.MW);
  EXPECT_EQ(a.CBW, b.CBW);
  EXPECT_EQ(a.STOPO, b.STOPO);
  EXPECT_EQ(a.ADG, b.ADG);
}

TEST(EvaluationRequirements, PregnancyByDay) {
  struct Case {
    int days;
    int daysAfter;
    float concwt, mepreg, nepreg, mppreg;
  };
  const Case cases[] = {
      {189, 189, 0, 0, 0, 0},
      {190, 190, 18, (2 * 0.00159f * 190 - 0.0352f) / 0.14f, 0.64f * (2 * 0.00159f * 190 - 0.0352f) / 0.14f,
       (0.69f * 190 - 69.2f) / 0.33f},
      {250, 250, 57.9f, 5.4271f, 3.4734f, 313.03f},
      {300, 279, 18 + 89 * 0.665f, (2 * 0.00159f * 279 - 0.0352f) / 0.14f,
       0.64f * (2 * 0.00159f * 279 - 0.0352f) / 0.14f, (0.69f * 279 - 69.2f) / 0.33f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    EvalResult r;
    r.DAYSPREG = c.days;
    r.CBW = 45;
    PREGNANCYCOMPUTATIONS(r);
    EXPECT_EQ(r.DAYSPREG, c.daysAfter);
    EXPECT_NEAR(r.CONCWT, c.concwt, 1e-3);
    EXPECT_NEAR(r.MEPREG, c.mepreg, 1e-4);
    EXPECT_NEAR(r.NEPREG, c.nepreg, 1e-4);
    EXPECT_NEAR(r.MPPREG, c.mppreg, 1e-2);
  }
}

TEST(EvaluationRequirements, LactationFromMilk) {
  EvalResult r;
  r.MILK = 30;
  r.MILKFAT = 3.5;
  r.MILKPROT = 3.0;
  r.MILKLACT = 4.85f;
  LACTATIONCOMPUTATIONS(r);
  EXPECT_NEAR(r.MILKNEL, 0.69318, 1e-5);
  EXPECT_NEAR(r.NELLACT, 0.69318 * 30, 1e-3);
  EXPECT_NEAR(r.FCM4, 27.75, 1e-4);
  EXPECT_NEAR(r.MPLACT, 1343.28, 1e-2);
  EXPECT_NEAR(r.MILKFATY, 1.05, 1e-6);

  r.MILKLACT = 0;  // not entered: the lactose term is the constant 0.192
  LACTATIONCOMPUTATIONS(r);
  EXPECT_NEAR(r.MILKNEL, 0.0929 * 3.5 + 0.0547 * 3.0 / 0.93 + 0.192, 1e-5);

  EvalResult dry;
  LACTATIONCOMPUTATIONS(dry);
  EXPECT_EQ(dry.MILKNEL, 0);
  EXPECT_EQ(dry.MILKFATY, 0);
  EXPECT_EQ(dry.FCM4, 0);
}

TEST(EvaluationRequirements, TargetGainByStage) {
  struct Case {
    const char* label;
    const char* type;
    float age, bw;
    int daysPreg;
    float concwt;
    float adgTarget, adgBreedH;
  };
  const float adgBreed = (357.5f - 300) / ((24 - 280 / 30.4f - 12) * 30.4f);
  const float adgCalv1 = (0.82f * 650 - (450 - 10)) / ((24 - 20.f) * 30.4f);
  const Case cases[] = {
      {"open heifer: gain to first breeding", kReplacementHeifer, 12, 300, 0, 0, 0.67807f, 0.67807f},
      {"pregnant heifer: gain to first calving less the conceptus", kReplacementHeifer, 20, 450, 200, 10, adgCalv1, 0},
      {"heifer above its breeding weight: shown as 0", kReplacementHeifer, 12, 400, 0, 0, 0, 0},
      {"cow past third calving", kLactatingCow, 60, 650, 0, 0, 0, 0},
      {"cow between first and second calving", kLactatingCow, 30, 560, 0, 0, (0.92f - 0.82f) * 650 / (13 * 30.4f), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EvalResult r;
    r.SANITYPE = c.type;
    r.AGE = c.age;
    r.BW = c.bw;
    r.DAYSPREG = c.daysPreg;
    r.CONCWT = c.concwt;
    r.AGEFC = 24;
    r.CALVINT = 13;
    r.MW = 650;
    TARGETWEIGHTSCOMPUTATIONS(r);
    EXPECT_NEAR(r.ADGTARGET, c.adgTarget, 1e-5);
    EXPECT_NEAR(r.ADGBREEDH, c.adgBreedH, 1e-5);
    if (std::string(c.label) == "open heifer: gain to first breeding") {
      EXPECT_NEAR(r.AGEBREED, 14.7895, 1e-4);
      EXPECT_NEAR(r.WTBREED, 357.5, 1e-4);
      EXPECT_NEAR(r.ADGBREED, adgBreed, 1e-6);
    }
    if (std::string(c.label) == "heifer above its breeding weight: shown as 0")
      EXPECT_LT(r.ADGBREED, 0) << "the stage gain itself keeps its sign";
  }
}

// A cow of 600 kg, open, not grazing, on a ration of given energy totals.
EvalResult maintenanceCow(float age, float temp, const char* heat) {
  EvalResult r;
  r.SANITYPE = kLactatingCow;
  r.BW = 600;
  r.SBW = 576;
  r.AGE = age;
  r.BCS = 3;
  r.TEMP = temp;
  r.PREVTEMP = temp;
  r.WINDSPEED = 5;
  r.HAIRDEPTH = 1;
  r.SCOAT = "Clean/Dry";
  r.SHEATSTRESS = heat;
  r.DMI = 20;
  r.METOT = 50;
  r.NELTOT = 32;
  r.NEMTOT = 34;
  r.NEGTOT = 22;
  r.NEMME = 0.68f;
  r.MPBACT = 1500;
  r.MPENDOREQ = 140;
  MAINTENANCECOMPUTATIONS(r);
  return r;
}

TEST(EvaluationRequirements, MaintenanceOfAnOpenCow) {
  const EvalResult r = maintenanceCow(48, 20, "None");
  EXPECT_NEAR(r.NEMBASE, 9.6985, 1e-4);
  EXPECT_NEAR(r.MPSCURF, 13.932, 1e-3);
  EXPECT_NEAR(r.MPURINE, 100.429, 1e-3);
  EXPECT_NEAR(r.MPFECAL, 20 * 1000 * 0.03 - 0.5 * (1500 / 0.8 - 1500), 1e-3);
  EXPECT_NEAR(r.MPMAINT, r.MPSCURF + r.MPURINE + r.MPFECAL + 140, 1e-3);
  EXPECT_EQ(r.NEMCOLD, 0) << "20 degrees C is above the lower critical temperature";
  EXPECT_NEAR(r.NEMREQ, r.NEMBASE, 1e-6);
  EXPECT_NEAR(r.MEMAINT, r.NEMREQ / 0.68, 1e-4);
}

TEST(EvaluationRequirements, TissueInsulationByAgeInDays) {
  struct Case {
    float age;  // months
    int days;
    float tisins;
  };
  const Case cases[] = {
      {1.0f, 30, 2.5f},                       // 30.4 days cut to 30
      {6.0f, 182, 6.5f},                      // 182.4
      {6.02f, 183, 5.1875f + 0.3125f * 5},    // 183.008, condition 3 is 5 on the 9-point scale
      {11.94f, 362, 5.1875f + 0.3125f * 5},   // 362.976
      {11.95f, 363, 5.25f + 0.75f * 5},       // 363.28
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    const EvalResult r = maintenanceCow(c.age, 20, "None");
    EXPECT_EQ(r.AGEDAYS, c.days);
    EXPECT_NEAR(r.TISINS, c.tisins, 1e-6);
  }
}

TEST(EvaluationRequirements, HeatStressOnlyFromThirtyDegrees) {
  struct Case {
    float temp;
    const char* heat;
    float factor;
  };
  const Case cases[] = {{30, "Open Mouth", 1.18f}, {30, "Rapid/Shallow", 1.07f}, {29.9f, "Open Mouth", 1.0f},
                        {35, "None", 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.heat) + " at " + std::to_string(c.temp));
    const EvalResult r = maintenanceCow(48, c.temp, c.heat);
    EXPECT_FLOAT_EQ(r.HEATF, c.factor);
    EXPECT_NEAR(r.NEMREQ, (r.NEMBASE + r.NEMCOLD) * c.factor, 1e-4);
  }
}

TEST(EvaluationRequirements, ColdStressBelowTheLowerCriticalTemperature) {
  const EvalResult cold = maintenanceCow(48, -45, "None");
  ASSERT_GT(cold.LCT, -45);
  EXPECT_NEAR(cold.MECOLD, cold.SURFAREA * (cold.LCT + 45) / cold.TOTINS, 1e-4);
  EXPECT_NEAR(cold.NEMCOLD, cold.NEDENS / (50.0 / 20) * cold.MECOLD, 1e-4);
  EXPECT_GT(cold.NEMREQ, cold.NEMBASE);
}

}  // namespace
}  // namespace vexa::nrc2001
