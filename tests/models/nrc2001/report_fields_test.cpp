// Every numeric field of both NRC-2001 reports holds the values of extreme but accepted animals:
// a cow giving 45 kg of milk, a 900 kg cow, a 50 kg calf and a heifer whose ration is far below
// its intake estimate. A number too wide for its field drops decimals, then widens the line;
// it never turns into asterisks. The requirement report labels absorbable minerals as such and
// vitamins per day.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "animals.h"
#include "library_rations.h"
#include "models/nrc2001/evaluation.h"
#include "models/nrc2001/requirement_report.h"
#include "platform/prompt/clock.h"
#include "platform/rt/dates.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "report_lines.h"
#include "support/report_fields.h"
#include "support/test_support.h"

namespace vexa::nrc2001 {
namespace {

std::string requirementText(const Nrc2001Input& in) {
  const Nrc2001Outcome out = runNrc2001(in);
  EXPECT_TRUE(out.ok()) << (out.error ? out.error->message : "");
  return out.ok() ? requirementReport(in, out.result) : std::string();
}

TEST(NrcReportFields, RequirementReportsOfExtremeAnimalsHaveNoStarredField) {
  ManualClock clock;
  clock.setLocalTime(rt::Date::fromYmd(2026, 12, 11), 9, 5, 7);
  Nrc2001Input highYield = test::lactatingCow();
  highYield.MILK = 45;
  highYield.BW = 750;
  Nrc2001Input heavy = test::dryCow();
  heavy.BW = 900;
  Nrc2001Input heavyMilker = test::lactatingCow();
  heavyMilker.BW = 900;
  heavyMilker.MILK = 45;
  heavyMilker.LACTNUM = 12;
  heavyMilker.AGE = 150;
  Nrc2001Input heifer = test::grazingHeifer();
  heifer.ADG = 1500;
  const struct {
    const char* name;
    Nrc2001Input in;
  } cases[] = {{"45 kg milk", highYield},
               {"900 kg dry cow", heavy},
               {"900 kg cow, 45 kg milk, 12th lactation", heavyMilker},
               {"heifer gaining 1.5 kg", heifer},
               {"50 kg calf", test::youngCalf(kCalfMilkStarter, 50, 900, -10)},
               {"50 kg calf on milk", test::youngCalf(kCalfMilkFattening, 50, 900, -10)}};
  for (const auto& c : cases) {
    const std::string text = requirementText(c.in);
    ASSERT_FALSE(text.empty()) << c.name;
    EXPECT_EQ(vexa::test::starredFields(text), "") << c.name;
  }
}

// A report's line that starts with 7 blanks and the label, without its trailing blanks.
std::string labelled(const std::string& text, const std::string& label) {
  for (const std::string& line : vexa::test::crlfLines(text))
    if (line.rfind("       " + label, 0) == 0) return rt::RTrim(line);
  return "<no line " + label + ">";
}

TEST(NrcReportFields, RequirementReportNamesAbsorbableMineralsAndDailyVitamins) {
  ManualClock clock;
  clock.setLocalTime(rt::Date::fromYmd(2026, 12, 11), 9, 5, 7);
  const std::string cow = requirementText(test::lactatingCow());
  const std::string heifer = requirementText(test::grazingHeifer());
  const std::string calf = requirementText(test::youngCalf(kCalfMilkStarter));
  for (const std::string* text : {&cow, &heifer}) {
    // The factorial totals are absorbable amounts; the hand-over divides them by their rates.
    for (const char* label : {"ABSORBABLE CALCIUM, (Ca):", "ABSORBABLE PHOSPORUS, (P):", "ABSORBABLE MAGNESIUM, (Mg):",
                              "ABSORBABLE POTASSIUM, (K):", "ABSORBABLE SODIUM, (Na):", "ABSORBABLE ZINC, (Zn):"})
      EXPECT_EQ(labelled(*text, label).find("<no line"), std::string::npos) << label;
    // Sulfur, cobalt and selenium come from the intake as dietary amounts.
    EXPECT_NE(labelled(*text, "SULFUR, (S):"), "<no line SULFUR, (S):>");
    EXPECT_NE(labelled(*text, "SELENIUM, (Se):"), "<no line SELENIUM, (Se):>");
    EXPECT_EQ(text->find("ABSORBABLE SULFUR"), std::string::npos);
  }
  // A calf's totals are dietary already: no row says absorbable, and the note says dietary.
  EXPECT_EQ(calf.find("ABSORBABLE "), std::string::npos);
  EXPECT_NE(calf.find("GIVEN AS DIETARY AMOUNTS"), std::string::npos);
  EXPECT_EQ(calf.find("GIVEN as ABSORBABLE"), std::string::npos);
  // Vitamins are per day in every report: 0.11 (1000 IU) per kg of a 650 kg cow's weight.
  for (const std::string* text : {&cow, &heifer, &calf}) {
    EXPECT_EQ(text->find("IU/kg"), std::string::npos);
    EXPECT_TRUE(labelled(*text, "VITAMIN-A, (Vit A):").ends_with(" (1000 IU/day)"));
    EXPECT_TRUE(labelled(*text, "VITAMIN-D, (Vit D):").ends_with(" (1000 IU/day)"));
    EXPECT_TRUE(labelled(*text, "VITAMIN-E, (Vit E):").ends_with(" (IU/day)"));
  }
  EXPECT_EQ(labelled(cow, "VITAMIN-A, (Vit A):"),
            "       " + rt::PadR("VITAMIN-A, (Vit A):", 45) + "   71.50 (1000 IU/day)");
}

// ---------------------------------------------------------------------------------------------
// The evaluation report, every section and the intake estimate.

class NrcEvaluationFields : public test::LibraryRations {
 protected:
  static void scale(EvalInput& in, float factor) {
    in.DMI = 0;
    for (RationRow& row : in.ration) {
      row[ration::DMFED] *= factor;
      in.DMI += row[ration::DMFED];
    }
  }
};

TEST_F(NrcEvaluationFields, EvaluationReportsOfExtremeAnimalsHaveNoStarredField) {
  ManualClock clock;
  clock.setLocalTime(rt::Date::fromYmd(2026, 12, 11), 2, 56, 28);
  EvalInput highYield = lactatingCow();
  highYield.animal[27] = std::string("45");
  scale(highYield, 1.3f);
  EvalInput heavy = dryCow();
  heavy.animal[2] = std::string("900");
  heavy.animal[7] = std::string("900");
  EvalInput heavyMilker = lactatingCow();
  heavyMilker.animal[2] = std::string("900");
  heavyMilker.animal[7] = std::string("900");
  heavyMilker.animal[27] = std::string("45");
  scale(heavyMilker, 1.4f);
  // The heifer's ration is 40 % below what she is estimated to eat.
  EvalInput hungryHeifer = pregnantHeifer();
  scale(hungryHeifer, 0.6f);
  EvalInput bigCalf = calf();
  bigCalf.animal = test::calfArray("50", "-10", "900");
  const struct {
    const char* name;
    EvalInput in;
  } cases[] = {{"45 kg milk", highYield},
               {"900 kg dry cow", heavy},
               {"900 kg cow, 45 kg milk", heavyMilker},
               {"heifer 40 % below her intake", hungryHeifer},
               {"50 kg calf", bigCalf}};
  for (const auto& c : cases) {
    for (const bool estimate : {false, true}) {
      EvalInput in = c.in;
      in.descLines = {std::string("Type: ") + std::get<std::string>(in.animal[0])};
      in.reportParts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
      in.intakeEstimate = estimate;
      const EvalOutcome out = evaluateNrc2001Ration(in);
      ASSERT_TRUE(out.ok()) << c.name << ": " << out.error->message;
      ASSERT_FALSE(out.result.SREPORT.empty()) << c.name;
      EXPECT_EQ(vexa::test::starredFields(out.result.SREPORT), "") << c.name << (estimate ? ", estimate" : "");
    }
  }
}

TEST_F(NrcEvaluationFields, TooNarrowFieldsDropDecimalsThenWiden) {
  ManualClock clock;
  clock.setLocalTime(rt::Date::fromYmd(2026, 12, 11), 2, 56, 28);
  EvalInput cow = lactatingCow();
  cow.animal[27] = std::string("45");
  scale(cow, 1.3f);
  cow.reportParts = {1};
  const EvalOutcome summary = evaluateNrc2001Ration(cow);
  ASSERT_TRUE(summary.ok());
  // The target MP passes 100 g/kg: one decimal instead of two, in the same five characters.
  const std::string mp = test::lineWith(test::linesOf(summary.result.SREPORT), "MP (g/Kg): ");
  EXPECT_EQ(rt::Len(rt::AllTrim(mp.substr(mp.find(": ") + 2))), 5) << mp;
  EXPECT_EQ(mp.find('*'), std::string::npos) << mp;

  EvalInput heifer = pregnantHeifer();
  scale(heifer, 0.6f);
  heifer.intakeEstimate = true;
  heifer.reportParts = {1};
  const EvalOutcome estimate = evaluateNrc2001Ration(heifer);
  ASSERT_TRUE(estimate.ok());
  const std::string difference =
      test::lineWith(test::linesOf(estimate.result.SREPORT), "Ration DMC - Forecast difference (% DM): ");
  const std::string value = rt::AllTrim(difference.substr(difference.find(": ") + 2));
  // A ration 40 % short is about -60 % of its own intake below the estimate: "-6x.x".
  EXPECT_TRUE(value.starts_with("-")) << difference;
  EXPECT_LT(rt::Val(value), -10) << difference;
}

}  // namespace
}  // namespace vexa::nrc2001
