// Transfer Nutrient Needs of the NRC-2001 evaluation window: the kept requirement rows and the
// description lines into the open problem, merged by exact name into more than two nutrients
// (with the window's question when a value or limit is set), or replacing a problem of two
// nutrients or fewer; nothing without an open problem. Each case is checked again after the
// problem was saved and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "entry/handover_fixture.h"
#include "models/nrc2001/sample_fixture.h"
#include "models/nrc2001/sample_window.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::nrc2001 {
namespace {

using problem::ActiveProblem;
using problem::activeProblem;
using problem::Row;
using problem::fixture::kBlank;
using problem::fixture::num;
using problem::fixture::pad;
namespace nutrientCell = problem::nutrientCell;

const char* const kQuestion =
    "Should the calculated nutrient needs be replaced by existing ones?\n\n"
    "Note: Only the same type of animal and standard nutrient names are valid.";
const std::vector<std::string> kLines{"Type: Pregnant/Lactating Cow", "Age (month): 48.00"};

ActiveProblem problemOf(const std::vector<std::string>& names, int feeds) {
  return entry::test::problemWithNutrients(names, feeds);
}

std::vector<std::string> limitsOf(const ActiveProblem& p, const std::string& name) {
  for (std::size_t i = 0; i < p.nutrientNames.size(); ++i) {
    if (p.nutrientNames[i] != name) continue;
    const Row& r = p.nutrientEntry[i];
    return {r[nutrientCell::UNIT], r[nutrientCell::FIXED], r[nutrientCell::LOWER], r[nutrientCell::UPPER]};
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
      makeRequirementRow(" Cp", "g/Day", kBlank, num(1), kBlank),  // case differs: a match
      makeRequirementRow("CP", "g/Day", kBlank, num(2800), kBlank),   // the later wins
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
         EXPECT_EQ(p.animalDescriptionLines, kLines);
       }},
      {"limits set, Yes: all cleared, the matching ones filled, the units kept",
       [&] {
         ActiveProblem p = problemOf(five, 0);
         p.nutrientEntry[4][nutrientCell::LOWER] = num(60);  // P: not in the rows, cleared
         p.nutrientEntry[2][nutrientCell::UNIT] = pad("Kg/Day", 11);
         return p;
       },
       Answer::Yes, true,
       [](const ActiveProblem& p) {
         EXPECT_EQ(limitsOf(p, "P")[2], kBlank);
         EXPECT_EQ(limitsOf(p, "CP")[0], pad("Kg/Day", 11));
         EXPECT_EQ(limitsOf(p, "CP")[2], num(2800));
         EXPECT_EQ(p.animalDescriptionLines, kLines);
       }},
      {"limits set, No: nothing changes",
       [&] {
         ActiveProblem p = problemOf(five, 2);
         p.nutrientEntry[4][nutrientCell::LOWER] = num(60);
         return p;
       },
       Answer::No, false,
       [](const ActiveProblem& p) {
         EXPECT_EQ(limitsOf(p, "P")[2], num(60));
         EXPECT_EQ(limitsOf(p, "NE_L")[2], kBlank);
         EXPECT_NE(p.animalDescriptionLines, kLines);
       }},
      {"two nutrients with limits: the rows replace them, no question",
       [&] {
         ActiveProblem p = problemOf({"DM", "NE_L"}, 0);
         p.nutrientEntry[1][nutrientCell::LOWER] = num(1);
         return p;
       },
       std::nullopt, true,
       [&](const ActiveProblem& p) {
         ASSERT_EQ(p.nutrientNames.size(), rows.size());
         EXPECT_EQ(p.nutrientNames[4], "CA");
         EXPECT_EQ(p.nutrientUnits[0], "Mcal/Day");
       }},
      {"two nutrients and feeds: the feeds stay with their prices and group, NE_L keeps its values",
       [&] { return problemOf({"DM", "NE_L"}, 3); }, std::nullopt, true,
       [&](const ActiveProblem& p) {
         const ActiveProblem old = problemOf({"DM", "NE_L"}, 3);
         EXPECT_EQ(p.feedNames, old.feedNames);
         ASSERT_EQ(p.feedEntry.size(), 3u);
         EXPECT_EQ(p.feedEntry[1][problem::feedCell::PRICE], old.feedEntry[1][problem::feedCell::PRICE]);
         EXPECT_EQ(p.groupNames, old.groupNames);
         ASSERT_EQ(p.activeMatrix.size(), p.nutrientNames.size());
         for (const problem::Cells& row : p.activeMatrix) EXPECT_EQ(row.size(), 3u);
         const auto neL = std::find(p.nutrientNames.begin(), p.nutrientNames.end(), "NE_L");
         ASSERT_NE(neL, p.nutrientNames.end());
         const problem::Cells& values = p.activeMatrix[static_cast<std::size_t>(neL - p.nutrientNames.begin())];
         ASSERT_EQ(values.size(), old.activeMatrix[1].size());
         for (std::size_t f = 0; f < values.size(); ++f) EXPECT_EQ(rt::Val(values[f]), rt::Val(old.activeMatrix[1][f])) << f;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openSaved(c.problem());
    const ActiveProblem before = activeProblem();
    const std::size_t shown = prompter_.shown().size();
    if (c.answer) prompter_.answer(*c.answer);
    w.kept.keep(rows);
    w.animal.animalDescriptionLines = kLines;
    ASSERT_EQ(w.transferNutrientRequirements(), std::optional<bool>(c.changed));
    const auto& asked = prompter_.shown();
    if (c.answer) {
      ASSERT_GT(asked.size(), shown);
      EXPECT_EQ(asked[shown].text.rfind(kQuestion, 0), 0u) << asked[shown].text;
      EXPECT_EQ(asked[shown].caption, "Warning...");
    } else {
      for (std::size_t i = shown; i < asked.size(); ++i) {
        EXPECT_NE(asked[i].text.rfind(kQuestion, 0), 0u);
      }
    }
    if (!c.changed) {
      EXPECT_EQ(activeProblem().nutrientEntry, before.nutrientEntry);
      EXPECT_FALSE(activeProblem().anyChanged());
    }
    for (const ActiveProblem& p : {activeProblem(), saveAndReopen()}) c.check(p);
  }
  // A replacement of a problem that had feeds keeps them, and names those the selected matrix
  // (none in this home) has no record of, so no values for the new nutrients.
  const std::vector<std::string> messages = prompter_.messages();
  EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const std::string& m) {
    return m.rfind("The feed ingredients stay in the problem.", 0) == 0 && m.find("Yem 3") != std::string::npos;
  }));
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "Add the feed ingredients again..."), 0);
}

TEST_F(EvaluationHandover, TwoTransfersGiveTheValuesOfOne) {
  openSaved(problemOf({"DM", "NE_L", "CP", "CA"}, 1));
  w.kept.keep({makeRequirementRow("NE_L", "Mcal/Day", kBlank, num(34.5), kBlank),
                makeRequirementRow("CP", "g/Day", kBlank, num(2800), kBlank)});
  w.animal.animalDescriptionLines = kLines;
  ASSERT_EQ(w.transferNutrientRequirements(), std::optional<bool>(true));
  const ActiveProblem once = activeProblem();
  // The first set values: the second asks.
  prompter_.answer(Answer::Yes);
  ASSERT_EQ(w.transferNutrientRequirements(), std::optional<bool>(true));
  EXPECT_EQ(prompter_.messages().back(),
            std::string(kQuestion) + "\n\nNew limits from the model: NE_L, CP.");
  EXPECT_EQ(activeProblem().nutrientEntry, once.nutrientEntry);
}

// The window's question says what the transfer changes: the new limits, the limits it removes
// (the user's EE cap and ZINC floor), the upper limits the rows drop (CP and NE_L), and the
// intake going from 22 to 24.2 kg with the limits kept per day (a feed's upper limit and the
// fixture's group limit) set for the old one. No answers No and leaves the problem as it was.
TEST_F(EvaluationHandover, TheQuestionSaysWhatTheTransferChanges) {
  ActiveProblem start = problemOf({"DM", "DMI", "NE_L", "CP", "EE", "ZINC", "CALCIUM"}, 2);
  auto set = [&](const char* name, std::string fixed, std::string lower, std::string upper) {
    Row& row = start.nutrientEntry[static_cast<std::size_t>(start.findNutrient(name))];
    row[nutrientCell::FIXED] = std::move(fixed);
    row[nutrientCell::LOWER] = std::move(lower);
    row[nutrientCell::UPPER] = std::move(upper);
  };
  set("DMI", num(22), kBlank, kBlank);
  set("NE_L", kBlank, num(34.5), num(38));
  set("CP", kBlank, num(3630), num(3960));
  set("EE", kBlank, kBlank, num(1100));
  set("ZINC", kBlank, num(900), kBlank);
  start.feedEntry[1][problem::feedCell::UPPER] = num(8);
  const std::vector<RequirementRow> rows = {
      makeRequirementRow("DMI", "Kg/Day", num(24.2), kBlank, kBlank),
      makeRequirementRow("NE_L", "Mcal/Day", kBlank, num(36.8), kBlank),
      makeRequirementRow("CP", "g/Day", kBlank, num(3987), kBlank),
      makeRequirementRow("CALCIUM", "g/Day", kBlank, num(131.3), num(242))};
  const std::string question =
      std::string(kQuestion) +
      "\n"
      "\nNew limits from the model: DMI, NE_L, CP, CALCIUM."
      "\nLimits removed: EE, ZINC."
      "\nUpper limits removed (the model sets none): NE_L (38.000), CP (3960.000)."
      "\nThe dry-matter intake changes from 22.00 to 24.20 kg/day."
      "\nThe limits kept per day (the feed limits, the feed-group limits) were set for the old "
      "intake of 22.00 kg/day: "
      "they now stand for other shares of the ration.";
  for (Answer answer : {Answer::No, Answer::Yes}) {
    SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
    openSaved(start);
    const ActiveProblem before = activeProblem();
    ScriptedPrompter prompts;
    prompts.answer(answer);
    w.kept.keep(rows);
    w.animal.animalDescriptionLines = kLines;
    ASSERT_EQ(w.transferNutrientRequirements(), std::optional<bool>(answer == Answer::Yes));
    ASSERT_FALSE(prompts.shown().empty());
    EXPECT_EQ(prompts.shown()[0].text, question);
    if (answer == Answer::No) {
      EXPECT_EQ(activeProblem().nutrientEntry, before.nutrientEntry);
      continue;
    }
    const ActiveProblem p = saveAndReopen();
    EXPECT_EQ(limitsOf(p, "CP")[3], kBlank);
    EXPECT_EQ(limitsOf(p, "EE")[3], kBlank);
    EXPECT_EQ(limitsOf(p, "ZINC")[2], kBlank);
    EXPECT_EQ(limitsOf(p, "DMI")[1], num(24.2));
  }
}

// The model's vitamin rows (VIT-A, VIT-D, VIT-E) reach a problem named either way: the program
// matrix's VITA, VITD, VITE as well as VIT-A, VIT-D, VIT-E; no notice sends the user to add them.
TEST_F(EvaluationHandover, VitaminsReachEitherSpelling) {
  const std::vector<RequirementRow> rows = {
      makeRequirementRow("NE_L", "Mcal/Day", kBlank, num(34.5), kBlank),
      makeRequirementRow("VIT-A", "IU/day", kBlank, num(71500), kBlank),
      makeRequirementRow("VIT-D", "IU/day", kBlank, num(19500), kBlank),
      makeRequirementRow("VIT-E", "IU/day", kBlank, num(545), kBlank)};
  for (const std::vector<std::string>& vitamins :
       {std::vector<std::string>{"VITA", "VITD", "VITE"}, std::vector<std::string>{"VIT-A", "VIT-D", "VIT-E"}}) {
    SCOPED_TRACE(vitamins[0]);
    ActiveProblem start = problemOf({"DM", "NE_L", vitamins[0], vitamins[1], vitamins[2]}, 2);
    start.nutrientEntry[2][nutrientCell::LOWER] = num(50000);  // the user's own floor is replaced
    openSaved(start);
    ScriptedPrompter prompts;
    prompts.answer(Answer::Yes);
    w.kept.keep(rows);
    w.animal.animalDescriptionLines = kLines;
    ASSERT_EQ(w.transferNutrientRequirements(), std::optional<bool>(true));
    ASSERT_EQ(prompts.shown().size(), 1u) << "the question and no notice";
    const std::string named = vitamins[0] == "VITA"
                                  ? "VITA (the model's VIT-A), VITD (the model's VIT-D), VITE (the model's VIT-E)"
                                  : "VIT-A, VIT-D, VIT-E";
    EXPECT_NE(prompts.shown()[0].text.find("New limits from the model: NE_L, " + named + "."),
              std::string::npos)
        << prompts.shown()[0].text;
    const ActiveProblem p = saveAndReopen();
    EXPECT_EQ(limitsOf(p, vitamins[0])[2], num(71500));
    EXPECT_EQ(limitsOf(p, vitamins[1])[2], num(19500));
    EXPECT_EQ(limitsOf(p, vitamins[2])[2], num(545));
  }
}

TEST_F(EvaluationHandover, NothingWithoutAProblemOrRows) {
  w.kept.keep({makeRequirementRow("CP", "g/Day", kBlank, num(2800), kBlank)});
  EXPECT_EQ(w.transferNutrientRequirements(), std::nullopt);
  // Kept rows of a run that built none never empty the problem.
  openSaved(problemOf({"DM", "CP"}, 2));
  w.kept.forget();
  EXPECT_EQ(w.transferNutrientRequirements(), std::optional<bool>(false));
  EXPECT_EQ(activeProblem().nutrientNames, (std::vector<std::string>{"DM", "CP"}));
  EXPECT_EQ(activeProblem().feedNames.size(), 2u);
}

}  // namespace
}  // namespace vexa::nrc2001
