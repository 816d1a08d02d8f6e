// The concentrates' fill in an INRA ration: the substitution rate by its equations, which feeds
// are concentrates, and whole rations solved in rounds with the concentrates counted in the
// capacity row: a dairy cow eats what a cow eats, a ewe, a goat and a growing bull stay within
// their capacity, and a cow whose needs no ration meets within her capacity is told so.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "animals.h"
#include "entry/requirement_handover.h"
#include "models/inra/concentrate_fill.h"
#include "models/inra/dairy_cow.h"
#include "models/inra/grow_finish.h"
#include "models/inra/small_ruminant_runs.h"
#include "optimizer/least_cost_run.h"
#include "optimizer/solve_rounds.h"
#include "optimizer/solve_notes.h"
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
using problem::activeProblem;

TEST(ConcentrateFill, SubstitutionRateByItsEquations) {
  // A cow in her second lactation, 35 kg potential, forages of 0.93 UFL per 0.97 UEL:
  // 1.10 x 35^-0.62 x exp(1.32 x 0.9588) = 1.10 x 0.110 34 x 3.5437 = 0.4301.
  ForageBase maize{0.97, 0.93 / 0.97, 0.2};
  EXPECT_NEAR(globalSubstitutionRate({true, 35, false}, maize), 0.4301, 0.0005);
  // In her first lactation d is 0.96 instead of 1.10.
  EXPECT_NEAR(globalSubstitutionRate({true, 35, true}, maize), 0.4301 * 0.96 / 1.10, 0.0005);
  // More milk, less substitution; a dry cow's substitution is capped at 1.
  EXPECT_LT(globalSubstitutionRate({true, 45, false}, maize), globalSubstitutionRate({true, 35, false}, maize));
  EXPECT_DOUBLE_EQ(globalSubstitutionRate({true, 0, false}, maize), 1.0);
  // The other kinds: rising with the share of concentrate, 0.20 + 0.50 x share.
  EXPECT_NEAR(globalSubstitutionRate({}, {1.4, 0.5, 0.0}), 0.20, 1e-9);
  EXPECT_NEAR(globalSubstitutionRate({}, {1.4, 0.5, 0.5}), 0.45, 1e-9);
  EXPECT_NEAR(globalSubstitutionRate({}, {1.4, 0.5, 1.0}), 0.70, 1e-9);
  // FVc = bFVc x Sg x FVf, a missing bFVc counting as 1.
  EXPECT_NEAR(concentrateFillValue(1.2, 0.5, 1.0), 0.6, 1e-12);
  EXPECT_NEAR(concentrateFillValue(0, 0.5, 1.0), 0.5, 1e-12);
}

TEST(ConcentrateFill, FeedKindByTheGroupOfItsCode) {
  struct Case {
    const char* code;
    double fill, energy;
    FeedFill kind;
  };
  const Case cases[] = {
      {"FE0010", 0.97, 0.93, FeedFill::Forage},      {"FF0001", 0, 0.7, FeedFill::Forage},
      {"CC0010", 0, 1.1, FeedFill::Concentrate},     {"CD0003", 0.8, 0.8, FeedFill::Forage},
      {"MN0001", 0, 0, FeedFill::None},              {"VT0001", 0, 0, FeedFill::None},
      {"OWN1", 1.1, 0.7, FeedFill::Forage},          {"OWN2", 0, 1.0, FeedFill::Concentrate},
      {"OWN3", 0, 0, FeedFill::None},
  };
  for (const Case& c : cases) EXPECT_EQ(feedFillKind(c.code, c.fill, c.energy), c.kind) << c.code;
}

DairyCowInput cowGiving(double milk) {
  DairyCowInput cow = test::multiparousCow();
  cow.milkYield = static_cast<float>(milk);
  cow.peakMilkYield = static_cast<float>(milk + 5);
  return cow;
}

class ConcentrateFillRation : public vexa::test::ProcessStateTest {
 protected:
  void SetUp() override { installConcentrateFillRounds(); }

  // The rows handed over as the nutrient window hands them (rows without a nutrient of the
  // problem are named in a notice, which the scripted prompter takes).
  static void handOver(const RequirementResult& result) {
    ASSERT_TRUE(result.decimalsChanged) << result.note;
    ASSERT_TRUE(entry::handOverRequirements(result.requirementTable, result.animalDescriptionLines, entry::inraTexts()));
  }
  static std::string cell(const std::string& nutrient, int c) {
    const problem::ActiveProblem& p = activeProblem();
    return rt::AllTrim(p.nutrientEntry[static_cast<std::size_t>(p.findNutrient(nutrient))][static_cast<std::size_t>(c)]);
  }
  static double solved(const std::string& nutrient) { return rt::Val(cell(nutrient, nutrientCell::SOLUTION)); }
  static double amount(const std::string& code) {
    const problem::ActiveProblem& p = activeProblem();
    return rt::Val(rt::AllTrim(p.feedEntry[static_cast<std::size_t>(p.findFeed(code))][feedCell::SOLUTION]));
  }
  // A feed's value in the matrix the last solve ran in (the fill the rounds computed for it,
  // which the problem's own matrix does not keep).
  static double matrixValue(const std::string& nutrient, const std::string& code) {
    const problem::ActiveProblem& p = activeProblem();
    const auto& matrix = optimizer::solvedMatrix().empty() ? p.activeMatrix : optimizer::solvedMatrix();
    return rt::Val(rt::AllTrim(matrix[static_cast<std::size_t>(p.findNutrient(nutrient))]
                                     [static_cast<std::size_t>(p.findFeed(code))]));
  }
  // The fill of the solved ration, each feed at its fill value in the capacity row.
  static double rationFill(const std::string& unit) {
    double fill = 0;
    for (const std::string& code : activeProblem().feedNames) fill += amount(code) * matrixValue(unit, code);
    return fill;
  }
  static double rationDm() {
    double dm = 0;
    for (const std::string& code : activeProblem().feedNames) dm += amount(code);
    return dm;
  }
  // A dairy cow's needs handed over as her transfer hands them (her substitution kept).
  static DairyCowResult handOverCow(const DairyCowInput& cow) {
    const InraOutcome<DairyCowResult> run = runDairyCow(cow);
    EXPECT_TRUE(run.ok());
    keepFillAnimal({true, run.result.MYPOT, cow.parityCode == 1}, dairyCowDescriptionLines(run.result));
    handOver(dairyCowRequirements(cow));
    return run.result;
  }

  ScriptedPrompter prompter_;
};

// A 650 kg cow giving 30 kg: within her capacity she eats 17-24 kg DM, at least 40 % forage,
// her energy and protein met; her DMI row bounds nothing, and the report's notes say how the
// concentrates' fill was counted.
TEST_F(ConcentrateFillRation, ACowGiving30KgEatsWhatACowEats) {
  activeProblem() = test::inraCowRation();
  const DairyCowResult cow = handOverCow(cowGiving(30));
  EXPECT_EQ(cell("DMI", nutrientCell::LOWER), "");
  EXPECT_EQ(cell("DMI", nutrientCell::UPPER), "");
  ASSERT_EQ(optimizer::runLeastCost(true), 1) << ::testing::PrintToString(prompter_.messages());
  ASSERT_EQ(activeProblem().optimumState, "E") << ::testing::PrintToString(prompter_.messages());

  const double dm = rationDm();
  EXPECT_GE(dm, 17.0);
  EXPECT_LE(dm, 24.0);
  const double forage = amount("FE0100") + amount("FF0100");
  EXPECT_GE(forage / dm, 0.40) << "forage " << forage << " of " << dm;
  EXPECT_GE(solved("UFL"), cow.UFL - 0.01);
  EXPECT_GE(solved("PDI"), cow.PDI - 0.5);
  // The concentrates fill her: their fill is in the capacity row, and the ration's fill is
  // within her capacity.
  EXPECT_GT(matrixValue("UEL", "CC0100"), 0.2);
  EXPECT_GT(matrixValue("UEL", "CX0100"), 0.2);
  EXPECT_EQ(matrixValue("UEL", "MN0100"), 0.0);
  EXPECT_LE(rationFill("UEL"), cow.IC + 0.01);
  EXPECT_NEAR(solved("UEL"), rationFill("UEL"), 0.01);
  // The fill of a kg of barley is Sg x FVf of the solved ration's forages.
  double forageFill = 0, forageEnergy = 0;
  for (const char* code : {"FE0100", "FF0100"}) {
    forageFill += amount(code) * matrixValue("UEL", code);
    forageEnergy += amount(code) * matrixValue("UFL", code);
  }
  const ForageBase base{forageFill / forage, forageEnergy / forageFill, 0};
  EXPECT_NEAR(matrixValue("UEL", "CC0100"),
              globalSubstitutionRate({true, cow.MYPOT, false}, base) * base.fillPerKg, 0.02);

  const std::vector<std::string>& notes = optimizer::solveNotes();
  ASSERT_FALSE(notes.empty());
  EXPECT_NE(notes[0].find("UEL"), std::string::npos) << notes[0];
  bool rounds = false;
  for (const std::string& l : notes) rounds = rounds || l.find("solve round") != std::string::npos;
  EXPECT_TRUE(rounds) << ::testing::PrintToString(notes);
}

// A cow giving 45 kg gets a ration within her capacity, or a message that names it.
TEST_F(ConcentrateFillRation, ACowGiving45KgGetsARationOrHearsOfHerCapacity) {
  activeProblem() = test::inraCowRation();
  const DairyCowResult cow = handOverCow(cowGiving(45));
  optimizer::runLeastCost(true);
  if (activeProblem().optimumState == "E") {
    EXPECT_GE(solved("UFL"), cow.UFL - 0.01);
    EXPECT_GE(solved("PDI"), cow.PDI - 0.5);
    EXPECT_LE(rationFill("UEL"), cow.IC + 0.01);
    EXPECT_GE(rationDm(), 17.0);
  } else {
    bool named = false;
    for (const std::string& m : prompter_.messages()) named = named || m.find("intake capacity (UEL") != std::string::npos;
    EXPECT_TRUE(named) << ::testing::PrintToString(prompter_.messages());
  }
}

// Without concentrates no ration meets a 30 kg cow's energy within her capacity: the message
// names the capacity, not the energy alone.
TEST_F(ConcentrateFillRation, NeedsBeyondTheCapacityAreNamed) {
  activeProblem() = test::inraCowRation();
  handOverCow(cowGiving(30));
  problem::ActiveProblem& p = activeProblem();
  for (const char* code : {"CC0100", "CX0100"}) p.feedInStock[static_cast<std::size_t>(p.findFeed(code))] = false;
  optimizer::runLeastCost(true);
  EXPECT_EQ(p.optimumState, "H");
  bool named = false;
  for (const std::string& m : prompter_.messages())
    named = named || (m.find("intake capacity (UEL") != std::string::npos && m.find("more fill") != std::string::npos);
  EXPECT_TRUE(named) << ::testing::PrintToString(prompter_.messages());
}

RequirementResult eweRequirements(const EweInput& in) {
  return makeEweModelRun([in] { return std::optional<EweInput>(in); })(1);
}
RequirementResult dairyGoatRequirements(const DairyGoatInput& in) {
  return makeDairyGoatModelRun([in] { return std::optional<DairyGoatInput>(in); })(1);
}

// A ewe, a dairy goat and a growing bull: the solved ration's fill, the concentrates' counted,
// stays within the capacity, which binds.
TEST_F(ConcentrateFillRation, SheepGoatAndBullStayWithinTheirCapacity) {
  struct Case {
    const char* animal;
    RequirementResult result;
    const char* unit;
    double capacity;
  };
  // The bull's energy is in UFV, which the sheep's problem lacks.
  const auto withUfv = [] {
    problem::ActiveProblem p = test::inraMatrixRation();
    optimizer::testing::addNutrient(p, "UFV", {}, {}, {});
    p.activeMatrix.back() = {rt::Str(0.70, 11, 4), rt::Str(1.10, 11, 4), rt::Str(1.12, 11, 4), rt::Str(0, 11, 4)};
    return p;
  };
  const Case cases[] = {
      {"ewe", eweRequirements(test::referenceEwe()), "UEM", eweIntakeCapacity(runEwe(test::referenceEwe()).result)},
      {"dairy goat", dairyGoatRequirements(test::lactatingGoat()), "UEM", runDairyGoat(test::lactatingGoat()).result.NUEM},
      {"growing bull", growFinishRequirements(test::growingBull()), "UEB", runGrowFinish(test::growingBull()).result.IC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animal);
    activeProblem() = std::string(c.unit) == "UEB" ? withUfv() : test::inraMatrixRation();
    handOver(c.result);
    ASSERT_EQ(optimizer::runLeastCost(true), 1) << ::testing::PrintToString(prompter_.messages());
    ASSERT_EQ(activeProblem().optimumState, "E") << ::testing::PrintToString(prompter_.messages());
    EXPECT_GT(matrixValue(c.unit, "CC0010"), 0.0);
    EXPECT_GT(matrixValue(c.unit, "CX0010"), 0.0);
    EXPECT_EQ(matrixValue(c.unit, "MV0010"), 0.0);
    EXPECT_LE(rationFill(c.unit), c.capacity + 0.01);
    EXPECT_NEAR(solved(c.unit), c.capacity, 0.01) << "the capacity binds";
    EXPECT_NEAR(solved(c.unit), rationFill(c.unit), 0.01);
  }
}

}  // namespace
}  // namespace vexa::inra
