// The INRA requirement rows in a least-cost ration of an INRA problem whose nutrients are named
// as the INRA matrix names them ("Ca", "Caabs", "VitA" ...): every mineral and vitamin need
// reaches its nutrient without a notice, a sheep's or goat's intake capacity limits the feeds'
// sheep fill values (UEM), and a dairy cow's model DMI bounds nothing.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "animals.h"
#include "entry/requirement_handover.h"
#include "models/inra/small_ruminant_runs.h"
#include "optimizer/least_cost_run.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "ration_fixture.h"
#include "small_ruminants.h"
#include "support/process_state.h"

namespace vexa::inra {
namespace {

namespace nutrientCell = problem::nutrientCell;
namespace feedCell = problem::feedCell;

// The transfer-mode rows of a ewe and of a dairy goat, as the nutrient window's command gets them.
RequirementResult eweRequirements(const EweInput& in) {
  return makeEweModelRun([in] { return std::optional<EweInput>(in); })(1);
}
RequirementResult dairyGoatRequirements(const DairyGoatInput& in) {
  return makeDairyGoatModelRun([in] { return std::optional<DairyGoatInput>(in); })(1);
}

class InraRationLimits : public vexa::test::ProcessStateTest {
 protected:
  void SetUp() override {
    problem::activeProblem() = test::inraMatrixRation();
  }

  // The rows handed over as the nutrient window hands them; no question (no limit was set) and
  // no notice may be shown.
  void handOver(const RequirementResult& result) {
    ASSERT_TRUE(result.decimalsChanged) << result.note;
    ASSERT_TRUE(entry::handOverRequirements(result.requirementTable, result.animalDescriptionLines, entry::inraTexts()));
    EXPECT_TRUE(prompter_.messages().empty()) << ::testing::PrintToString(prompter_.messages());
  }
  static std::string cell(const std::string& nutrient, int c) {
    const problem::ActiveProblem& p = problem::activeProblem();
    return rt::AllTrim(p.nutrientEntry[static_cast<std::size_t>(p.findNutrient(nutrient))][static_cast<std::size_t>(c)]);
  }
  static double solved(const std::string& nutrient) { return rt::Val(cell(nutrient, nutrientCell::SOLUTION)); }
  // The row of the model named `code` (the model's own spelling).
  static const RequirementRow& rowOf(const RequirementResult& r, const char* code) {
    for (const RequirementRow& row : r.requirementTable)
      if (rt::AllTrim(row[0]) == code) return row;
    throw std::runtime_error(std::string("no row ") + code);
  }
  void solve() {
    ASSERT_EQ(optimizer::runLeastCost(true), 1) << ::testing::PrintToString(prompter_.messages());
    ASSERT_EQ(problem::activeProblem().optimumState, "E") << ::testing::PrintToString(prompter_.messages());
  }

  ScriptedPrompter prompter_;
};

// Every mineral and vitamin need of a ewe and of a dairy goat reaches the nutrient of the INRA
// matrix's spelling: the limits are the model's, and nothing is said to be missing.
TEST_F(InraRationLimits, MineralAndVitaminNeedsOfSheepAndGoatsReachTheMatrixSpelling) {
  struct Case {
    const char* animal;
    RequirementResult result;
  };
  const Case cases[] = {{"ewe", eweRequirements(test::referenceEwe())},
                        {"dairy goat", dairyGoatRequirements(test::lactatingGoat())}};
  const std::pair<const char*, const char*> spellings[] = {
      {"CA", "Ca"}, {"CAABS", "Caabs"}, {"P", "P"},     {"PABS", "Pabs"}, {"MG", "Mg"},     {"NA", "Na"},
      {"CL", "Cl"}, {"K", "K"},         {"S", "S"},     {"VITA", "VitA"}, {"VITD", "VitD"}, {"VITE", "VitE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animal);
    SetUp();
    handOver(c.result);
    for (const auto& [code, nutrient] : spellings) {
      const std::string lower = rt::AllTrim(rowOf(c.result, code)[3]);
      EXPECT_FALSE(lower.empty()) << code;
      EXPECT_EQ(cell(nutrient, nutrientCell::LOWER), lower) << nutrient;
    }
  }
}

// A sheep's and a goat's intake capacity limits the feeds' sheep fill (UEM): the hay, the
// cheapest feed, is eaten up to it, and the dairy and beef fill units carry no limit.
TEST_F(InraRationLimits, SheepAndGoatCapacityBindsOnTheSheepFillUnit) {
  struct Case {
    const char* animal;
    RequirementResult result;
    double capacity;
  };
  const Case cases[] = {
      {"ewe", eweRequirements(test::referenceEwe()), eweIntakeCapacity(runEwe(test::referenceEwe()).result)},
      {"dairy goat", dairyGoatRequirements(test::lactatingGoat()), runDairyGoat(test::lactatingGoat()).result.NUEM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animal);
    SetUp();
    handOver(c.result);
    EXPECT_EQ(rt::Val(cell("UEM", nutrientCell::UPPER)), rt::Val(rt::AllTrim(rowOf(c.result, "UEM")[4])));
    for (const char* other : {"UEL", "UEB"}) EXPECT_EQ(cell(other, nutrientCell::UPPER), "") << other;
    solve();
    EXPECT_NEAR(solved("UEM"), c.capacity, 0.01);
    EXPECT_LE(solved("UEM"), rt::Val(cell("UEM", nutrientCell::UPPER)) + 0.001);
  }
}

// A dairy cow's DMI of the model (live weight x 2.5 %) is no intake prediction: its row hands
// over no limit, and her intake capacity (UEL) is the one bound of what she eats.
TEST_F(InraRationLimits, ADairyCowsModelDmiBoundsNothing) {
  const DairyCowInput cow = test::multiparousCow();
  const RequirementResult result = dairyCowRequirements(cow);
  const RequirementRow& dmi = rowOf(result, "DMI");
  for (int c : {nutrientCell::FIXED, nutrientCell::LOWER, nutrientCell::UPPER})
    EXPECT_EQ(rt::AllTrim(dmi[static_cast<std::size_t>(c)]), "") << c;
  // Her capacity is a cap: handed over rounded down at its decimals.
  const double capacity = runDairyCow(cow).result.IC;
  EXPECT_LE(rt::Val(rowOf(result, "UEL")[4]), capacity + 1e-6);
  EXPECT_GT(rt::Val(rowOf(result, "UEL")[4]), capacity - 0.01);
  handOver(result);
  EXPECT_EQ(cell("DMI", nutrientCell::LOWER), "");
  EXPECT_EQ(cell("DMI", nutrientCell::UPPER), "");
}

}  // namespace
}  // namespace vexa::inra
