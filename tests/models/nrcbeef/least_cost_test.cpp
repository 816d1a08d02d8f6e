// The beef energy rows in a least-cost ration: the steer's limits go through the nutrient
// window's hand-over into the example beef ration, and the ration solved on them has the diet
// concentration the model asked for.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "animals.h"
#include "common/record_image.h"
#include "common/requirement_models.h"
#include "entry/requirement_handover.h"
#include "matrices/library/starting_data.h"
#include "models/nrcbeef/requirement_estimate.h"
#include "operations/ration_register.h"
#include "operations/startup_checks.h"
#include "operations/tables_fixture.h"
#include "optimizer/least_cost_run.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/problem_reader.h"

namespace vexa::nrcbeef {
namespace {

namespace nutrientCell = problem::nutrientCell;
using problem::activeProblem;

class BeefLeastCost : public vexa::test::TablesTest {
 protected:
  void SetUp() override {
    matrices::library::installStartingData();
    operations::startupTableChecks();
    ASSERT_TRUE(prompter_.messages().empty()) << prompter_.messages().front();
    activeProblem().reset();
    problem::ProblemReader reader(loadImage(win::dataFolder() / "EXAMPLE BEEF RATION.RVD"), activeProblem(), false);
    ASSERT_EQ(reader.readStatus, 1) << reader.errorText;
  }
  void TearDown() override {
    installRequirementModel(RequirementModelKind::NrcBeef2000, {});
    operations::setStartingTableWriter({});
    operations::setExampleFilesWriter({});
    activeProblem().reset();
  }

  // The steer's rows handed over the way the nutrient window's "&NRC-NRQ Estimates" does.
  void handOverSteer() {
    installRequirementModel(RequirementModelKind::NrcBeef2000,
                            makeRequirementModelRun([](int) { return std::optional(test::steer()); }));
    prompter_.answer(Answer::Yes);  // substitute for the example's limits
    ASSERT_EQ(entry::runRequirementEstimate(RequirementModelKind::NrcBeef2000, entry::nrcBeef2000Texts(false), true),
              entry::EstimateOutcome::HandedOver);
  }
  static const problem::Row& nutrient(const char* name) {
    const int at = activeProblem().findNutrient(name);
    EXPECT_GE(at, 0) << name;
    return activeProblem().nutrientEntry.at(static_cast<std::size_t>(at < 0 ? 0 : at));
  }
  static double solution(const char* name) { return rt::Val(nutrient(name)[nutrientCell::SOLUTION]); }
};

// The steer of 350 kg gaining 1.4 kg/day needs a diet of NEma 1.692 and NEga 1.078 Mcal/kg DM
// in his 8.42 kg DM: the example ration solved on his limits has at least that much in every kg.
// With the forage share left free, the cheapest feeds (corn silage, straw) would fill a ration
// whose energy only has to reach the animal's daily needs of 6.04 and 5.23 Mcal.
TEST_F(BeefLeastCost, TheSteersEnergyLimitsHoldInTheSolvedExampleRation) {
  handOverSteer();
  EXPECT_EQ(rt::AllTrim(nutrient("DMI")[nutrientCell::FIXED]), "8.420");
  EXPECT_EQ(rt::AllTrim(nutrient("NE_M")[nutrientCell::LOWER]), "14.250");
  EXPECT_EQ(rt::AllTrim(nutrient("NE_G")[nutrientCell::LOWER]), "9.090");

  for (const bool forageFree : {false, true}) {
    SCOPED_TRACE(forageFree ? "forage share free" : "forage 10 to 15 %");
    if (forageFree) {
      for (problem::Row& group : activeProblem().groupEntry) {
        group[problem::grp::LOWER] = std::string(problem::kNumberWidth, ' ');
        group[problem::grp::UPPER] = std::string(problem::kNumberWidth, ' ');
      }
      activeProblem().groupChanged = true;
    }
    ASSERT_EQ(optimizer::runLeastCost(true), 1);
    ASSERT_EQ(activeProblem().optimumState, "E");
    const double dmi = activeProblem().activeSolutionTotal;
    EXPECT_NEAR(dmi, 8.42, 1e-6);
    EXPECT_GE(solution("NE_G") / dmi, 1.078 - 0.0015) << solution("NE_G") << " Mcal NEg";
    EXPECT_GE(solution("NE_M") / dmi, 1.692 - 0.0015) << solution("NE_M") << " Mcal NEm";
  }
}

}  // namespace
}  // namespace vexa::nrcbeef
