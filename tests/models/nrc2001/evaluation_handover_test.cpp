// Transfer Nutrient Needs of the NRC-2001 evaluation window: the kept requirement rows and the
// description lines into the open problem, merged by exact name into more than two nutrients
// (with the window's question when a value or limit is set), or replacing a problem of two
// nutrients or fewer; nothing without an open problem. Each case is checked again after the
// problem was saved and read back.
#include <gtest/gtest.h>

#include <functional>

#include "entry/handover_fixture.h"
#include "models/nrc2001/sample_fixture.h"
#include "models/nrc2001/sample_window.h"
#include "platform/rt/strings.h"

namespace vexa::nrc2001 {
namespace {

using problem::ActiveProblem;
using problem::activeProblem;
using problem::Row;
using problem::fixture::kBlank;
using problem::fixture::num;
using problem::fixture::pad;
namespace bm = problem::bm;

const char* const kQuestion =
    "Should the calculated nutrient needs be replaced by existing ones?\n\n"
    "Note: Only the same type of animal and standard nutrient names are valid.";
const std::vector<std::string> kLines{"Type: Pregnant/Lactating Cow", "Age (month): 48.00"};

ActiveProblem problemOf(const std::vector<std::string>& names, int feeds) {
  return entry::test::problemWithNutrients(names, feeds);
}

std::vector<std::string> limitsOf(const ActiveProblem& p, const std::string& name) {
  for (std::size_t i = 0; i < p.G_BMADLAR.size(); ++i) {
    if (p.G_BMADLAR[i] != name) continue;
    const Row& r = p.G_BMGIR[i];
    return {r[bm::UNIT], r[bm::FIXED], r[bm::LOWER], r[bm::UPPER]};
  }
  return {"missing"};
}

class EvaluationHandover : public entry::test::HandoverTest {
 protected:
  void TearDown() override {
    test::clearSample();
    HandoverTest::TearDown();
  }
  SampleWindow w;
};

TEST_F(EvaluationHandover, KeptRowsIntoTheOpenProblem) {
  const std::vector<RequirementRow> rows = {
      makeRequirementRow("NE_L", "Mcal/Day", kBlank, num(34.5), kBlank),
      makeRequirementRow("CP", "g/Day", kBlank, num(2800), kBlank),
      makeRequirementRow(" Cp", "g/Day", kBlank, num(1), kBlank),  // case differs: no match
      makeRequirementRow("CAX", "g/Day", kBlank, num(1), kBlank),  // one letter more: no match
      makeRequirementRow("  CA ", "g/Day", num(110), kBlank, kBlank),  // outer blanks: a match
      makeRequirementRow("NE_L", "Mcal/Day", kBlank, num(35.25), kBlank)};  // the later wins
  const std::vector<std::string> five{"DM", "NE_L", "CP", "CA", "P"};
  struct Case {
    const char* what;
    std::function<ActiveProblem()> problem;
    std::optional<Answer> answer;  // the question asked, and answered so
    bool changed;
    std::function<void(const ActiveProblem&)> check;
  };
  const Case cases[] = {
      {"no limits set: no question",
       [&] { return problemOf(five, 0); }, std::nullopt, true,
       [](const ActiveProblem& p) {
         EXPECT_EQ(limitsOf(p, "NE_L")[2], num(35.25));
         EXPECT_EQ(limitsOf(p, "NE_L")[3], kBlank);
         EXPECT_EQ(limitsOf(p, "CP")[2], num(2800));
         EXPECT_EQ(limitsOf(p, "CA")[1], num(110));
         EXPECT_EQ(p.G_ADESC, kLines);
       }},
      {"limits set, Yes: all cleared, the matching ones filled, the units kept",
       [&] {
         ActiveProblem p = problemOf(five, 0);
         p.G_BMGIR[4][bm::LOWER] = num(60);  // P: not in the rows, cleared
         p.G_BMGIR[2][bm::UNIT] = pad("Kg/Day", 11);
         return p;
       },
       Answer::Yes, true,
       [](const ActiveProblem& p) {
         EXPECT_EQ(limitsOf(p, "P")[2], kBlank);
         EXPECT_EQ(limitsOf(p, "CP")[0], pad("Kg/Day", 11));
         EXPECT_EQ(limitsOf(p, "CP")[2], num(2800));
         EXPECT_EQ(p.G_ADESC, kLines);
       }},
      {"limits set, No: nothing changes",
       [&] {
         ActiveProblem p = problemOf(five, 2);
         p.G_BMGIR[4][bm::LOWER] = num(60);
         return p;
       },
       Answer::No, false,
       [](const ActiveProblem& p) {
         EXPECT_EQ(limitsOf(p, "P")[2], num(60));
         EXPECT_EQ(limitsOf(p, "NE_L")[2], kBlank);
         EXPECT_NE(p.G_ADESC, kLines);
       }},
      {"two nutrients with limits: the rows replace them, no question",
       [&] {
         ActiveProblem p = problemOf({"DM", "NE_L"}, 0);
         p.G_BMGIR[1][bm::LOWER] = num(1);
         return p;
       },
       std::nullopt, true,
       [&](const ActiveProblem& p) {
         ASSERT_EQ(p.G_BMADLAR.size(), rows.size());
         EXPECT_EQ(p.G_BMADLAR[4], "CA");
         EXPECT_EQ(p.G_BMBIRIM[0], "Mcal/Day");
       }},
      {"two nutrients and feeds: the feeds, ratios, groups and matrix go",
       [&] { return problemOf({"DM", "NE_L"}, 3); }, std::nullopt, true,
       [](const ActiveProblem& p) {
         EXPECT_TRUE(p.G_YMADLAR.empty());
         EXPECT_TRUE(p.G_YMGIR.empty());
         EXPECT_TRUE(p.G_GRPADLAR.empty());
         EXPECT_TRUE(p.G_BMOGIR.empty());
         for (const problem::Cells& row : p.G_AKTMAT) EXPECT_TRUE(row.empty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openSaved(c.problem());
    const ActiveProblem before = activeProblem();
    const std::size_t shown = prompter_.shown().size();
    if (c.answer) prompter_.answer(*c.answer);
    w.kept.keep(rows);
    w.animal.ADESC = kLines;
    ASSERT_EQ(w.BMIHTIYACAKTAR(), std::optional<bool>(c.changed));
    const auto& asked = prompter_.shown();
    if (c.answer) {
      ASSERT_GT(asked.size(), shown);
      EXPECT_EQ(asked[shown].text, kQuestion);
      EXPECT_EQ(asked[shown].caption, "Warning...");
    } else {
      for (std::size_t i = shown; i < asked.size(); ++i) EXPECT_NE(asked[i].text, kQuestion);
    }
    if (!c.changed) {
      EXPECT_EQ(activeProblem().G_BMGIR, before.G_BMGIR);
      EXPECT_FALSE(activeProblem().anyChanged());
    }
    for (const ActiveProblem& p : {activeProblem(), saveAndReopen()}) c.check(p);
  }
  // A replacement of a problem that had feeds says so.
  EXPECT_EQ(prompter_.messages().back(), "Add the feed ingredients again...");
}

TEST_F(EvaluationHandover, TwoTransfersGiveTheValuesOfOne) {
  openSaved(problemOf({"DM", "NE_L", "CP", "CA"}, 1));
  w.kept.keep({makeRequirementRow("NE_L", "Mcal/Day", kBlank, num(34.5), kBlank),
                makeRequirementRow("CP", "g/Day", kBlank, num(2800), kBlank)});
  w.animal.ADESC = kLines;
  ASSERT_EQ(w.BMIHTIYACAKTAR(), std::optional<bool>(true));
  const ActiveProblem once = activeProblem();
  // The first set values: the second asks.
  prompter_.answer(Answer::Yes);
  ASSERT_EQ(w.BMIHTIYACAKTAR(), std::optional<bool>(true));
  EXPECT_EQ(prompter_.messages().back(), kQuestion);
  EXPECT_EQ(activeProblem().G_BMGIR, once.G_BMGIR);
}

TEST_F(EvaluationHandover, NothingWithoutAProblemOrRows) {
  w.kept.keep({makeRequirementRow("CP", "g/Day", kBlank, num(2800), kBlank)});
  EXPECT_EQ(w.BMIHTIYACAKTAR(), std::nullopt);
  // Kept rows of a run that built none never empty the problem.
  openSaved(problemOf({"DM", "CP"}, 2));
  w.kept.forget();
  EXPECT_EQ(w.BMIHTIYACAKTAR(), std::optional<bool>(false));
  EXPECT_EQ(activeProblem().G_BMADLAR, (std::vector<std::string>{"DM", "CP"}));
  EXPECT_EQ(activeProblem().G_YMADLAR.size(), 2u);
}

}  // namespace
}  // namespace vexa::nrc2001
