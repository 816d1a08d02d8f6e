// Every numeric field of the INRA reports, cattle and sheep and goats, holds the values of
// extreme but accepted animals: a number too wide for its field drops decimals, then widens
// the line; it never turns into asterisks.
#include <gtest/gtest.h>

#include <string>

#include "animals.h"
#include "models/inra/inra_reports.h"
#include "models/inra/small_ruminant_reports.h"
#include "small_ruminants.h"
#include "support/report_fields.h"

namespace vexa::inra {
namespace {

const reports::ReportStamp kStamp{"15/06/2024", "10:30:00"};

template <class Result, class Input>
bool ran(InraOutcome<Result> (*run)(const Input&), const Input& in, Result& result, const char* name) {
  const InraOutcome<Result> out = run(in);
  EXPECT_TRUE(out.ok()) << name << ": " << (out.error ? out.error->message : "");
  if (out.ok()) result = out.result;
  return out.ok();
}

TEST(InraReportFields, CattleReportsOfExtremeAnimalsHaveNoStarredField) {
  DairyCowInput highYield = test::multiparousCow();
  highYield.milkYield = 45;
  highYield.peakMilkYield = 55;
  DairyCowInput heavy = test::multiparousCow();
  heavy.liveWeight = 900;
  heavy.milkYield = 45;
  heavy.peakMilkYield = 50;
  for (const auto& [name, in] : {std::pair{"45 kg milk", highYield}, std::pair{"900 kg cow, 45 kg milk", heavy}}) {
    DairyCowResult r;
    if (ran(&runDairyCow, in, r, name)) EXPECT_EQ(vexa::test::starredFields(dairyCowReport(r, kStamp)), "") << name;
  }
  // The growing models take the weights of their reference animals' curves (200 to 800 kg).
  GrowFinishInput heavyBull = test::growingBull();
  heavyBull.ageMonths = 24;
  heavyBull.liveWeight = 700;
  heavyBull.dailyGain = 1.5f;
  GrowFinishInput young{4, 6, 200, 1.5f, "Young bull, dairy breed"};
  for (const auto& [name, in] : {std::pair{"700 kg bull", heavyBull}, std::pair{"200 kg young bull", young}}) {
    GrowFinishResult r;
    if (ran(&runGrowFinish, in, r, name))
      EXPECT_EQ(vexa::test::starredFields(growFinishReport(r, in.referenceAnimalText, kStamp)), "") << name;
  }
  BeefCowInput heavyBeef = test::sucklingBeefCow();
  heavyBeef.liveWeight = 900;
  heavyBeef.milkYield = 15;
  const InraOutcome<BeefCowResult> beef = runBeefCow(heavyBeef, test::testToday());
  ASSERT_TRUE(beef.ok()) << beef.error->message;
  EXPECT_EQ(vexa::test::starredFields(beefCowReport(beef.result, kStamp)), "");
  CullCowInput heavyCull = test::beefCullCow();
  heavyCull.liveWeight = 900;
  CullCowResult cull;
  if (ran(&runCullCow, heavyCull, cull, "900 kg cull cow"))
    EXPECT_EQ(vexa::test::starredFields(cullCowReport(cull, kStamp)), "");
}

TEST(InraReportFields, SheepAndGoatReportsOfExtremeAnimalsHaveNoStarredField) {
  for (const LambInput& in : {LambInput{15, 100}, LambInput{20, 300}, LambInput{40, 400}}) {
    LambResult r;
    if (ran(&runLamb, in, r, "lamb")) EXPECT_EQ(vexa::test::starredFields(lambReport(r, kStamp)), "") << in.liveWeight;
  }
  EweResult ewe;
  if (ran(&runEwe, test::referenceEwe(), ewe, "ewe")) EXPECT_EQ(vexa::test::starredFields(eweReport(ewe, kStamp)), "");
  DairyGoatResult goat;
  if (ran(&runDairyGoat, test::lactatingGoat(), goat, "goat"))
    EXPECT_EQ(vexa::test::starredFields(dairyGoatReport(goat, kStamp)), "");
  YoungGoatResult kid;
  if (ran(&runYoungGoat, test::alpineKid(), kid, "kid"))
    EXPECT_EQ(vexa::test::starredFields(youngGoatReport(kid, kStamp)), "");
}

}  // namespace
}  // namespace vexa::inra
