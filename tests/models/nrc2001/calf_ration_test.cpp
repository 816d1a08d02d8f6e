// A calf on milk in a least-cost ration: the NRC-2001 young calf's needs handed over the way the
// nutrient window's "&NRC-NRQ Estimates" does into a problem of the program matrix's milk
// replacer, whole milk and calf starter, and the ration solved on them. The milk carries the
// calf's energy (ME, NEm, NEg by the NRC 2001 rules for liquid feeds), so the calf gets a ration
// that meets its energy and mineral needs. (The problem holds no CP: the calf's protein need is
// settled apart; the 228 g a day the estimate hands over at 0.72 kg DM would ask 32 % CP of the
// dry matter, more than any milk or replacer has.)
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "animals.h"
#include "common/requirement_models.h"
#include "entry/requirement_handover.h"
#include "models/nrc2001/requirement_estimate.h"
#include "operations/tables_fixture.h"
#include "optimizer/least_cost_run.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "support/program_matrix_problem.h"

namespace vexa::nrc2001 {
namespace {

namespace nutrientCell = problem::nutrientCell;
namespace feedCell = problem::feedCell;
using problem::activeProblem;

// The problem's nutrients (the calf's rows name them) with their units.
const std::vector<std::pair<std::string, std::string>> kNutrients = {
    {"DM", "%"},          {"DMI", "Kg/Day"},        {"ME_RU", "Mcal/Day"}, {"NE_M", "Mcal/Day"},
    {"NE_G", "Mcal/Day"}, {"CALCIUM", "g/Day"},     {"PHOSPHORUS", "g/Day"},
};

// A problem of the program matrix's `feeds` with the nutrients above, priced per kg.
problem::ActiveProblem calfProblem(const std::vector<vexa::test::ProgramFeed>& feeds) {
  problem::ActiveProblem p = vexa::test::programMatrixProblem(kNutrients, feeds, problem::kAirDry);
  p.parameterItems = {"G", "1.000", "USD", "Kg", "", ""};
  return p;
}

class CalfRation : public vexa::test::TablesTest {
 protected:
  void TearDown() override {
    installRequirementModel(RequirementModelKind::NrcDairy2001, {});
    activeProblem() = problem::ActiveProblem{};
  }

  // The calf's rows handed over as the nutrient window hands them over.
  void handOverCalf(const Nrc2001Input& calf) {
    installRequirementModel(RequirementModelKind::NrcDairy2001,
                            makeRequirementModelRun([calf] { return std::optional(calf); }));
    prompter_.answer(Answer::Yes);
    ASSERT_EQ(entry::runRequirementEstimate(RequirementModelKind::NrcDairy2001, entry::nrcDairy2001Texts(), false),
              entry::EstimateOutcome::HandedOver);
  }
  static const problem::Row& nutrient(const char* name) {
    const int at = activeProblem().findNutrient(name);
    EXPECT_GE(at, 0) << name;
    return activeProblem().nutrientEntry.at(static_cast<std::size_t>(at < 0 ? 0 : at));
  }
  static double cellValue(const char* name, int k) { return rt::Val(nutrient(name)[static_cast<std::size_t>(k)]); }
  static double feedSolution(std::size_t i) {
    return rt::Val(activeProblem().feedEntry.at(i)[feedCell::SOLUTION]);
  }
};

// A 50 kg calf gaining 500 g a day, on milk replacer and starter: the energy the needs ask for
// (ME about 3.3 Mcal a day) can only come from the milk replacer, whose energy the program matrix
// now holds; the ration solved meets every need handed over and feeds both.
TEST_F(CalfRation, ACalfOnMilkReplacerAndStarterGetsARation) {
  activeProblem() = calfProblem({{"Milk replacer 20 CP 20 fat", 0.40, {}}, {"Calf starter 18CP low starch", 0.45, {}}});
  ASSERT_NO_FATAL_FAILURE(handOverCalf(test::youngCalf(kCalfMilkStarter, 50, 500)));
  for (const char* need : {"ME_RU", "NE_M", "NE_G", "CALCIUM", "PHOSPHORUS"})
    EXPECT_GT(cellValue(need, nutrientCell::LOWER), 0) << need << " handed over";
  EXPECT_GT(cellValue("DMI", nutrientCell::FIXED), 0);

  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  ASSERT_EQ(activeProblem().optimumState, "E") << (prompter_.messages().empty() ? "" : prompter_.messages().back());
  for (const char* need : {"ME_RU", "NE_M", "NE_G", "CALCIUM", "PHOSPHORUS"}) {
    const double lower = cellValue(need, nutrientCell::LOWER);
    EXPECT_GE(cellValue(need, nutrientCell::SOLUTION), lower - 0.0005) << need;
  }
  EXPECT_NEAR(cellValue("DMI", nutrientCell::SOLUTION), cellValue("DMI", nutrientCell::FIXED), 0.0005);
  EXPECT_GT(feedSolution(0), 0) << "milk replacer";
  EXPECT_GT(activeProblem().solveCost, 0);
}

// Without the milk replacer's energy (its ME_RU blank, as the program matrix had it) the starter
// alone cannot give the calf's ME within its intake: no ration, and the run names ME_RU.
TEST_F(CalfRation, WithoutTheMilksEnergyThereIsNoRation) {
  activeProblem() = calfProblem({{"Milk replacer 20 CP 20 fat", 0.40, {}}, {"Calf starter 18CP low starch", 0.45, {}}});
  ASSERT_NO_FATAL_FAILURE(handOverCalf(test::youngCalf(kCalfMilkStarter, 50, 500)));
  for (const char* energy : {"ME_RU", "NE_M", "NE_G"})
    activeProblem().activeMatrix[static_cast<std::size_t>(activeProblem().findNutrient(energy))][0] = "";
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  EXPECT_EQ(activeProblem().optimumState, "H");
  ASSERT_FALSE(prompter_.messages().empty());
  EXPECT_NE(prompter_.messages().back().find("ME_RU"), std::string::npos) << prompter_.messages().back();
}

// The same calf on whole milk and starter: its ME (5.45 Mcal/kg DM) covers the energy needs.
TEST_F(CalfRation, WholeMilkCarriesTheCalfsEnergy) {
  activeProblem() = calfProblem({{"Whole milk", 0.35, {}}, {"Calf starter 18CP low starch", 0.45, {}}});
  ASSERT_NO_FATAL_FAILURE(handOverCalf(test::youngCalf(kCalfMilkStarter, 50, 500)));
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  ASSERT_EQ(activeProblem().optimumState, "E") << (prompter_.messages().empty() ? "" : prompter_.messages().back());
  EXPECT_GE(cellValue("ME_RU", nutrientCell::SOLUTION), cellValue("ME_RU", nutrientCell::LOWER) - 0.0005);
}

}  // namespace
}  // namespace vexa::nrc2001
