// The concentrates' fill in an INRA ration: the substitution rate by its equations, which feeds
// are concentrates, and whole rations solved in rounds with the concentrates counted in the
// capacity row: a dairy cow eats what a cow eats, a ewe, a goat and a growing bull stay within
// their capacity, and a cow whose needs no ration meets within her capacity is told so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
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
      {"CC0010", 0, 1.1, FeedFill::Concentrate},
      // The dry roughages are a group of the concentrates: entered as such, they fill as such.
      {"CD0003", 0, 0.8, FeedFill::Concentrate},     {"CD0004", 0.8, 0.8, FeedFill::Concentrate},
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

RequirementResult eweRequirements(const EweInput& in) {
  return makeEweModelRun([in] { return std::optional<EweInput>(in); })(1);
}
RequirementResult dairyGoatRequirements(const DairyGoatInput& in) {
  return makeDairyGoatModelRun([in] { return std::optional<DairyGoatInput>(in); })(1);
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
  // What the animal eats of the solved ration, worked out from the feeds as `typed` holds them,
  // never from the cells the solve wrote: a roughage fills by its own fill value, a concentrate
  // (the dry roughages "CD" among them) by bFVc x Sg x FVf of the solved ration's roughages
  // (INRA 2018; bFVc 1, as these problems hold none), Sg by the animal's equation; the
  // minerals and the premix fill nothing.
  struct Eaten {
    double dm = 0, forageDm = 0, concentrateDm = 0, fill = 0, concentrateFill = 0;
  };
  static Eaten eaten(const problem::ActiveProblem& typed, const std::string& unit, const FillAnimal& animal) {
    const auto kindOf = [](const std::string& code) {
      const std::string prefix = code.substr(0, 2);
      if (prefix == "FE" || prefix == "FF") return FeedFill::Forage;
      if (prefix == "CC" || prefix == "CX" || prefix == "CD") return FeedFill::Concentrate;
      return FeedFill::None;
    };
    const auto typedValue = [&typed](const std::string& nutrient, const std::string& code) {
      return rt::Val(rt::AllTrim(typed.activeMatrix[static_cast<std::size_t>(typed.findNutrient(nutrient))]
                                                   [static_cast<std::size_t>(typed.findFeed(code))]));
    };
    Eaten e;
    double forageFill = 0, forageEnergy = 0;
    for (const std::string& code : typed.feedNames) {
      const double kg = amount(code);
      e.dm += kg;
      if (kindOf(code) == FeedFill::Forage) {
        e.forageDm += kg;
        forageFill += kg * typedValue(unit, code);
        forageEnergy += kg * typedValue("UFL", code);
      } else if (kindOf(code) == FeedFill::Concentrate) {
        e.concentrateDm += kg;
      }
    }
    if (e.forageDm <= 0) {
      // A ration without forage: its concentrates displace the forages on offer, each counted once.
      double forages = 0;
      for (const std::string& code : typed.feedNames) {
        if (kindOf(code) != FeedFill::Forage) continue;
        forageFill += typedValue(unit, code);
        forageEnergy += typedValue("UFL", code);
        ++forages;
      }
      if (forages == 0) return e;
      forageFill /= forages;
      forageEnergy /= forages;
    }
    const double FVf = e.forageDm > 0 ? forageFill / e.forageDm : forageFill;
    double Sg = 0;
    if (animal.dairyCow)
      Sg = (animal.firstLactation ? 0.96 : 1.10) * std::pow(std::max(animal.potentialMilk, 1.0), -0.62) *
           std::exp(1.32 * forageEnergy / forageFill);
    else
      Sg = 0.20 + 0.50 * e.concentrateDm / (e.forageDm + e.concentrateDm);
    Sg = std::clamp(Sg, 0.1, 1.0);
    e.concentrateFill = e.concentrateDm * Sg * FVf;
    e.fill = (e.forageDm > 0 ? forageFill : 0) + e.concentrateFill;
    return e;
  }
  // The fill of a solved ration as the animal eats it: within her capacity, and the fill the
  // solve counted (the concentrates' fill settled on the solved ration's forages).
  static void expectEatenWithin(const problem::ActiveProblem& typed, const std::string& unit, const FillAnimal& animal,
                                double capacity) {
    const Eaten e = eaten(typed, unit, animal);
    EXPECT_GT(e.concentrateFill, 0.0);
    EXPECT_LE(e.fill, capacity + 0.02) << "forage " << e.forageDm << " kg DM, concentrate " << e.concentrateDm;
    EXPECT_NEAR(e.fill, solved(unit), 0.01 + 0.006 * e.concentrateDm)
        << "the concentrates' fill counted is that of the solved ration";
  }
  static std::vector<double> ration() {
    std::vector<double> kg;
    for (const std::string& code : activeProblem().feedNames) kg.push_back(amount(code));
    return kg;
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
  // What she eats, the concentrates' fill worked out apart from the solve, is within her
  // capacity, and her dry matter is what a 650 kg cow eats (2.6 to 3.7 % of her weight).
  expectEatenWithin(test::inraCowRation(), "UEL", {true, cow.MYPOT, false}, cow.IC);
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

// Without concentrates no ration meets a 30 kg cow's energy within her capacity: one message,
// naming the capacity, not a box of the energy first. A ration that misses a need the capacity
// has no part in gets the box of the missed limits alone.
TEST_F(ConcentrateFillRation, NeedsBeyondTheCapacityAreNamed) {
  activeProblem() = test::inraCowRation();
  handOverCow(cowGiving(30));
  problem::ActiveProblem& p = activeProblem();
  for (const char* code : {"CC0100", "CX0100"}) p.feedInStock[static_cast<std::size_t>(p.findFeed(code))] = false;
  const std::size_t handedOver = prompter_.messages().size();
  optimizer::runLeastCost(true);
  EXPECT_EQ(p.optimumState, "H");
  ASSERT_EQ(prompter_.messages().size(), handedOver + 1) << ::testing::PrintToString(prompter_.messages());
  const std::string box = prompter_.messages().back();  // a copy: messages() returns a temporary
  EXPECT_NE(box.find("intake capacity (UEL"), std::string::npos) << box;
  EXPECT_NE(box.find("more fill"), std::string::npos) << box;

  activeProblem() = test::inraCowRation();
  handOverCow(cowGiving(30));
  activeProblem().nutrientEntry[static_cast<std::size_t>(activeProblem().findNutrient("P"))][nutrientCell::LOWER] =
      rt::Str(5000, 11, 3);
  const std::size_t before = prompter_.messages().size();
  optimizer::runLeastCost(true);
  EXPECT_EQ(activeProblem().optimumState, "H");
  ASSERT_EQ(prompter_.messages().size(), before + 1) << ::testing::PrintToString(prompter_.messages());
  EXPECT_EQ(prompter_.messages().back().rfind(optimizer::kNoRationText, 0), 0u) << prompter_.messages().back();
  EXPECT_EQ(prompter_.messages().back().find("intake capacity"), std::string::npos);
}

// The problem's matrix holds every value per kg DM in both entry modes, and so does every
// solution cell: a cow, a ewe and a goat get one ration whether their problem is kept "Air Dry"
// (as a new problem opens) or "DM Based", and a second solve of the same problem gives it again
// (the concentrates' fill the first solve wrote into the capacity row is no fill value of
// theirs, nor is it after a change of the problem). What each eats is within her capacity, the concentrates' fill counted apart.
TEST_F(ConcentrateFillRation, TheRationDoesNotDependOnTheEntryModeNorOnAnEarlierSolve) {
  EweInput ewe70 = test::referenceEwe();
  ewe70.liveWeight = 70;
  ewe70.adultWeight = 72;
  struct Case {
    const char* animal;
    std::function<problem::ActiveProblem()> problem;
    std::function<FillAnimal()> handOver;  // hands the needs over; the animal's substitution
    const char* unit;
    double capacity, liveWeight;
    double lowestDmShare, highestDmShare;  // of the live weight
    bool rationExpected;
  };
  const auto cow = [this](double milk) {
    return [this, milk] {
      const DairyCowResult r = handOverCow(cowGiving(milk));
      return FillAnimal{true, r.MYPOT, false};
    };
  };
  const Case cases[] = {
      {"cow giving 30 kg", test::inraCowRation, cow(30), "UEL", runDairyCow(cowGiving(30)).result.IC, 650, 0.026, 0.037, true},
      {"cow giving 45 kg", test::inraCowRation, cow(45), "UEL", runDairyCow(cowGiving(45)).result.IC, 650, 0.026, 0.040, false},
      {"70 kg ewe", test::inraMatrixRation,
       [&ewe70] {
         handOver(eweRequirements(ewe70));
         return FillAnimal{};
       },
       "UEM", eweIntakeCapacity(runEwe(ewe70).result), 70, 0.015, 0.043, true},
      {"dairy goat", test::inraMatrixRation,
       [] {
         handOver(dairyGoatRequirements(test::lactatingGoat()));
         return FillAnimal{};
       },
       "UEM", runDairyGoat(test::lactatingGoat()).result.NUEM, 60, 0.02, 0.05, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animal);
    std::vector<std::string> states;
    std::vector<std::vector<double>> rations;
    for (const int mode : {problem::kDryMatter, problem::kAirDry}) {
      SCOPED_TRACE(mode == problem::kAirDry ? "Air Dry" : "DM Based");
      activeProblem() = c.problem();
      activeProblem().entryMode = mode;
      const FillAnimal animal = c.handOver();
      for (const char* solve : {"first solve", "second solve"}) {
        SCOPED_TRACE(solve);
        ASSERT_EQ(optimizer::runLeastCost(true), 1) << ::testing::PrintToString(prompter_.messages());
        states.push_back(activeProblem().optimumState);
        rations.push_back(ration());
        if (activeProblem().optimumState != "E") continue;
        expectEatenWithin(c.problem(), c.unit, animal, c.capacity);
        const double dm = eaten(c.problem(), c.unit, animal).dm;
        EXPECT_GE(dm / c.liveWeight, c.lowestDmShare) << dm << " kg DM";
        EXPECT_LE(dm / c.liveWeight, c.highestDmShare) << dm << " kg DM";
      }
      // The first forage's fill value typed anew after a solve: the next solve counts the
      // concentrates' fill from the forages as they now stand, as a problem solved first with
      // that fill value does.
      const auto refilled = [&c] {
        problem::ActiveProblem& p = activeProblem();
        std::string& fill = p.activeMatrix[static_cast<std::size_t>(p.findNutrient(c.unit))][0];
        fill = rt::Str(rt::Val(rt::AllTrim(fill)) * 1.25, 11, 4);
      };
      refilled();
      ASSERT_EQ(optimizer::runLeastCost(true), 1);
      const std::string changedState = activeProblem().optimumState;
      const std::vector<double> changed = ration();
      activeProblem() = c.problem();
      activeProblem().entryMode = mode;
      c.handOver();
      refilled();
      ASSERT_EQ(optimizer::runLeastCost(true), 1);
      EXPECT_EQ(changedState, activeProblem().optimumState);
      for (std::size_t f = 0; f < changed.size(); ++f)
        EXPECT_NEAR(changed[f], ration()[f], 0.005) << "after the fill value's change, feed " << activeProblem().feedNames[f];
    }
    if (c.rationExpected) EXPECT_EQ(states[0], "E") << ::testing::PrintToString(prompter_.messages());
    for (std::size_t i = 1; i < states.size(); ++i) {
      EXPECT_EQ(states[i], states[0]) << "solve " << i;
      ASSERT_EQ(rations[i].size(), rations[0].size());
      for (std::size_t f = 0; f < rations[0].size(); ++f)
        EXPECT_NEAR(rations[i][f], rations[0][f], 0.005) << "solve " << i << ", feed " << activeProblem().feedNames[f];
    }
  }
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
    EXPECT_NEAR(solved(c.unit), c.capacity, 0.01) << "the capacity binds";
    // What the animal eats, the concentrates' fill worked out apart from the solve.
    expectEatenWithin(std::string(c.unit) == "UEB" ? withUfv() : test::inraMatrixRation(), c.unit, {}, c.capacity);
  }
}

// A feed entered as a concentrate of the group "Dry roughage" (its code "CD") has no fill value
// of its own, as INRA tabulates concentrates: it fills the ewe as the forage it displaces, and
// she eats what a ewe eats. A roughage without a fill value is named before anything is solved:
// the capacity would not bound what she eats of it.
TEST_F(ConcentrateFillRation, ADryRoughageEnteredAsAConcentrateFillsAndAFilllessRoughageIsNamed) {
  EweInput ewe70 = test::referenceEwe();
  ewe70.liveWeight = 70;
  ewe70.adultWeight = 72;
  const auto withDehydratedLucerne = [] {
    problem::ActiveProblem p = test::inraMatrixRation();
    //                                        DMI DM  UEM UEL UEB UFL   PDI  RPB Ca   Caabs P    Pabs Na   Cl   K   S    Mg   VitA VitD VitE EB   DCAD
    optimizer::testing::addInraFeed(p, "CD0010", "Dehydrated lucerne", 0.12,
                                    {1, 90, 0, 0, 0, 0.70, 100, 40, 15, 5.0, 2.5, 1.8, 0.5, 4.0, 25, 2.5, 2.0, 20000, 0, 20, 300, 300});
    return p;
  };
  activeProblem() = withDehydratedLucerne();
  handOver(eweRequirements(ewe70));
  ASSERT_EQ(optimizer::runLeastCost(true), 1) << ::testing::PrintToString(prompter_.messages());
  ASSERT_EQ(activeProblem().optimumState, "E") << ::testing::PrintToString(prompter_.messages());
  EXPECT_GT(amount("CD0010"), 0.1) << ::testing::PrintToString(ration());
  expectEatenWithin(withDehydratedLucerne(), "UEM", {}, eweIntakeCapacity(runEwe(ewe70).result));
  EXPECT_LT(rationDm() / 70, 0.043);
  EXPECT_TRUE(prompter_.messages().empty()) << ::testing::PrintToString(prompter_.messages());

  // A silage typed without its fill value.
  activeProblem() = test::inraMatrixRation();
  optimizer::testing::addInraFeed(activeProblem(), "FE0020", "Grass silage", 0.03,
                                  {1, 30, 0, 0, 0, 0.85, 70, 10, 6, 2, 3, 2, 0.5, 5, 25, 2, 1.5, 10000, 300, 20, 300, 250});
  handOver(eweRequirements(ewe70));
  EXPECT_EQ(optimizer::runLeastCost(true), 0);
  EXPECT_NE(activeProblem().optimumState, "E");
  ASSERT_EQ(prompter_.messages().size(), 1u) << ::testing::PrintToString(prompter_.messages());
  EXPECT_NE(prompter_.messages()[0].find("FE0020-Grass silage"), std::string::npos) << prompter_.messages()[0];
  EXPECT_NE(prompter_.messages()[0].find("no fill value (UEM)"), std::string::npos) << prompter_.messages()[0];
  EXPECT_EQ(prompter_.messages()[0].find("FE0010"), std::string::npos) << "the hay has its fill value";
  EXPECT_EQ(amount("FE0020"), 0.0) << "nothing was solved";
  // Out of stock, it is no part of the ration, and the ewe's ration is solved.
  activeProblem().feedInStock[static_cast<std::size_t>(activeProblem().findFeed("FE0020"))] = false;
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  EXPECT_EQ(activeProblem().optimumState, "E") << ::testing::PrintToString(prompter_.messages());
}

}  // namespace
}  // namespace vexa::inra
