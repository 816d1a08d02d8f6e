// The NRC-2001 estimate installed as the model of its kind, its rows handed over into a problem
// of the standard nutrients (merge by name) and into one of two nutrients (replacement), and a
// refused description that hands nothing over; checked again after save and reopen.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "entry/handover_fixture.h"
#include "entry/requirement_handover.h"
#include "models/nrc2001/animals.h"
#include "models/nrc2001/requirement_estimate.h"
#include "platform/rt/strings.h"

namespace vexa::entry {
namespace {

using problem::ActiveProblem;
using problem::activeProblem;
using problem::Row;
using problem::fixture::kBlank;
using problem::fixture::num;
using problem::fixture::pad;
namespace nutrientCell = problem::nutrientCell;
namespace nrc = vexa::nrc2001;

// The nutrients the estimate names for a cow, as a problem of three feeds holds them.
const std::vector<std::string> kStandard{
    "DMI",       "DM",        "TDN",     "NE_L",       "NDF",      "ADF",    "NFC",   "EE",
    "CP",        "RDP",       "RUP",     "CALCIUM",    "PHOSPHORUS", "POTASSIUM", "SODIUM",
    "CHLORINE",  "SULFUR",    "MAGNESIUM", "DCAD",     "VIT-A",    "VIT-D",  "VIT-E"};

ActiveProblem problemOf(const std::vector<std::string>& names, int feeds) {
  return test::problemWithNutrients(names, feeds);
}

class Nrc2001Handover : public test::HandoverTest {
 protected:
  // Installs the estimate with a description "dialog" that enters `animal`.
  void installEstimate(std::optional<nrc::Nrc2001Input> animal) {
    installRequirementModel(RequirementModelKind::NrcDairy2001,
                            nrc::makeRequirementModelRun([animal] { return animal; }));
  }
  EstimateOutcome estimate() {
    return runRequirementEstimate(RequirementModelKind::NrcDairy2001, nrcDairy2001Texts(), true);
  }
};

TEST_F(Nrc2001Handover, StandardNutrientsGetTheLimitsByName) {
  struct Case {
    const char* what;
    nrc::Nrc2001Input animal;
    std::vector<std::string> none;  // nutrients left without a value or limit
  };
  for (const Case& c : {Case{"lactating cow", nrc::test::lactatingCow(), {"DM", "TDN", "DCAD"}},
                        Case{"dry cow", nrc::test::dryCow(), {"DM", "TDN", "DCAD", "SODIUM", "EE"}}}) {
    SCOPED_TRACE(c.what);
    ActiveProblem start = problemOf(kStandard, 3);
    start.nutrientEntry[14][nutrientCell::LOWER] = num(12);  // SODIUM already limited: the question comes
    start.nutrientEntry[1][nutrientCell::FIXED] = num(88);   // and so is DM
    openSaved(start);
    ScriptedPrompter prompts;
    prompts.answer(Answer::Yes);
    installEstimate(c.animal);
    // The description hands over the milk protein as entered; the model takes true protein.
    const RequirementResult expected = nrc::estimateRequirements(nrc::modelInput(c.animal));
    ASSERT_TRUE(expected.decimalsChanged);

    ASSERT_EQ(estimate(), EstimateOutcome::HandedOver);
    EXPECT_EQ(prompts.messages().size(), 1u) << "only the question";

    for (const ActiveProblem& p : {activeProblem(), saveAndReopen()}) {
      ASSERT_EQ(p.nutrientNames, kStandard);
      for (std::size_t i = 0; i < kStandard.size(); ++i) {
        const Row& row = p.nutrientEntry[i];
        const std::vector<std::string> cells{row[nutrientCell::FIXED], row[nutrientCell::LOWER], row[nutrientCell::UPPER]};
        std::vector<std::string> want(3, kBlank);
        for (const RequirementRow& req : expected.requirementTable) {
          if (rt::AllTrim(req[0]) == kStandard[i]) want = {req[2], req[3], req[4]};
        }
        EXPECT_EQ(cells, want) << kStandard[i];
        EXPECT_EQ(row[nutrientCell::UNIT], start.nutrientEntry[i][nutrientCell::UNIT]) << "units stay";
      }
      for (const std::string& name : c.none) {
        const std::size_t i = static_cast<std::size_t>(
            std::find(kStandard.begin(), kStandard.end(), name) - kStandard.begin());
        EXPECT_TRUE(rt::IsBlank(p.nutrientEntry[i][nutrientCell::FIXED] + p.nutrientEntry[i][nutrientCell::LOWER] + p.nutrientEntry[i][nutrientCell::UPPER]))
            << name;
      }
      EXPECT_EQ(p.animalDescriptionLines, expected.animalDescriptionLines);
      EXPECT_EQ(p.modelTag, "NRC_DC_01");
      EXPECT_EQ(p.feedNames, start.feedNames) << "the merge keeps the feeds";
    }
  }
}

TEST_F(Nrc2001Handover, TwoNutrientsGetTheRowsAsTheirTable) {
  // Without feeds: the rows stand as the model gave them (a need no feed of a problem with
  // feeds has a value of is left out, requirement_handover_test).
  openSaved(problemOf({"DM", "DMI"}, 0));
  ScriptedPrompter prompts;
  installEstimate(nrc::test::youngCalf(nrc::kCalfMilkStarter, 50, 500, 2));
  const RequirementResult expected = nrc::estimateRequirements(nrc::test::youngCalf(nrc::kCalfMilkStarter, 50, 500, 2));

  ASSERT_EQ(estimate(), EstimateOutcome::HandedOver);
  EXPECT_TRUE(prompts.messages().empty());
  for (const ActiveProblem& p : {activeProblem(), saveAndReopen()}) {
    ASSERT_EQ(p.nutrientEntry.size(), expected.requirementTable.size());
    for (std::size_t i = 0; i < p.nutrientEntry.size(); ++i) {
      // The vitamins take the program matrix's names ("VITA" for the model's "VIT-A").
      const std::string name = rt::AllTrim(expected.requirementTable[i][0]);
      const std::string tableName = name.rfind("VIT-", 0) == 0 ? "VIT" + name.substr(4) : name;
      EXPECT_EQ(p.nutrientNames[i], tableName);
      EXPECT_EQ(rt::AllTrim(p.nutrientEntry[i][nutrientCell::NAME]), tableName);
      EXPECT_EQ(p.nutrientUnits[i], rt::AllTrim(expected.requirementTable[i][1]));
      for (int c : {nutrientCell::FIXED, nutrientCell::LOWER, nutrientCell::UPPER}) {
        EXPECT_EQ(p.nutrientEntry[i][static_cast<std::size_t>(c)], expected.requirementTable[i][static_cast<std::size_t>(c)]);
      }
    }
    EXPECT_TRUE(p.feedNames.empty());
    EXPECT_EQ(p.groupNames.size(), 1u) << "the fixture's group stays";
    EXPECT_EQ(p.animalDescriptionLines, expected.animalDescriptionLines);
    EXPECT_EQ(p.modelTag, "NRC_DC_01");
  }
}

// A description the model refuses, or one the user cancels, hands nothing over: the table, the
// description lines and the tag stay; the refusal is told, the cancel is not.
TEST_F(Nrc2001Handover, RefusedOrCancelledDescriptionHandsNothingOver) {
  nrc::Nrc2001Input lowIntake = nrc::test::grazingHeifer();
  lowIntake.DIETTDN = 30;
  nrc::Nrc2001Input badWeight = nrc::test::lactatingCow();
  badWeight.BW = -1;
  struct Case {
    const char* what;
    std::optional<nrc::Nrc2001Input> animal;
    std::size_t messages;
  };
  for (const Case& c : {Case{"intake below 0", lowIntake, 1}, Case{"refused weight", badWeight, 1},
                        Case{"cancelled", std::nullopt, 0}}) {
    SCOPED_TRACE(c.what);
    openSaved(problemOf(kStandard, 3));
    const ActiveProblem before = activeProblem();
    ScriptedPrompter prompts;
    installEstimate(c.animal);
    EXPECT_EQ(estimate(), EstimateOutcome::Cancelled);
    EXPECT_EQ(prompts.messages().size(), c.messages);
    EXPECT_TRUE(activeProblem() == before);
    const ActiveProblem back = saveAndReopen();
    EXPECT_EQ(back.modelTag, problem::kTagNrcBeef) << "the tag as it was";
    EXPECT_EQ(back.animalDescriptionLines, before.animalDescriptionLines);
  }
}

}  // namespace
}  // namespace vexa::entry
