// Needs handed over by the NASEM model, a least-cost solve of a problem of the program's matrix
// feeds (the example milk ration's), and the model's evaluation of the solved ration again: for
// three cows of 650 kg (early, mid and late lactation) the MP, NE_L and absorbed Ca and P
// balances of the solved ration are not below 0; the LP's RUP of the ration is the model's,
// where the program matrix's own RUP is not.
#include "models/nasem/nasem_needs_solve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <optional>
#include <string>
#include <vector>

#include "models/nasem/nasem_fixture.h"
#include "models/nasem/nasem_model.h"
#include "models/nasem/nasem_requirement_rows.h"
#include "optimizer/least_cost_run.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/numbers.h"
#include "common/number_text.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "support/program_matrix_problem.h"

namespace vexa::nasem {
namespace {

namespace nutrientCell = problem::nutrientCell;
namespace feedCell = problem::feedCell;
using test::nasemFeedLibrary;

struct Cow {
  const char* stage;
  double daysInMilk, daysPregnant, milk, intake;
};

const Cow kCows[] = {
    {"early lactation", 40, 0, 40, 24.0},
    {"mid lactation", 120, 40, 35, 22.0},
    {"late lactation", 250, 170, 20, 18.0},
};

NasemAnimal animalOf(const Cow& cow) {
  NasemAnimal a = test::loadRation("lactating_cow.txt").animal;
  a.An_BW = 650;
  a.An_LactDay = cow.daysInMilk;
  a.An_GestDay = cow.daysPregnant;
  a.Trg_MilkProd = cow.milk;
  a.Trg_MilkFatp = 3.5;
  return a;
}

// The feeds of the problem: the example milk ration's, each with its price and the most of it
// a day (kg DM).
using Feed = vexa::test::ProgramFeed;
const std::vector<Feed> kFeeds = {
    {"Corn silage, typical", 0.05, {}},          {"Legume hay, mid-maturity", 0.20, 8.0},
    {"Corn grain dry, coarse grind", 0.22, {}},  {"Barley grain, dry, ground", 0.20, {}},
    {"Soybean meal, solvent 48CP", 0.45, {}},    {"Wheat bran", 0.18, 3.0},
    {"Limestone", 0.08, 0.3},                    {"Calcium phosphate (di)", 0.80, 0.3},
};

// The nutrients of the problem: name, unit.
const std::vector<std::pair<std::string, std::string>> kNutrients = {
    {"DM", "%"},          {"DMI", "kg/day"}, {"NE_L", "Mcal/day"}, {"CP", "g/day"},
    {"RDP", "g/day"},     {"RUP", "g/day"},  {"NDF", "kg/day"},    {"NFC", "kg/day"},
    {"CALCIUM", "g/day"}, {"PHOSPHORUS", "g/day"},
};
enum Nutrient { kDM, kDMI, kNEL, kCP, kRDP, kRUP, kNDF, kNFC, kCa, kP };

std::string cell(double v) { return rt::Str(v, 11, 3); }

// The program matrix's values of the feeds (their starting records), in the problem's units,
// with the nutrients above and no limits but the DMI's.
problem::ActiveProblem programProblem(double intake, const std::vector<Feed>& feeds = kFeeds,
                                      int entryMode = problem::kDryMatter) {
  problem::ActiveProblem p = vexa::test::programMatrixProblem(kNutrients, feeds, entryMode);
  p.nutrientEntry[1][nutrientCell::FIXED] = cell(intake);
  return p;
}

// The example's own limits per kg of intake: NE_L 1.57 to 1.73 Mcal, CP 16.5 to 18 %, NDF 28
// to 40 %, NFC at most 42 %, Ca 0.60 to 0.90 %, P 0.35 to 0.45 %.
void exampleLimits(double intake) {
  auto& rows = problem::activeProblem().nutrientEntry;
  auto limit = [&](Nutrient n, std::optional<double> lower, std::optional<double> upper) {
    rows[n][nutrientCell::LOWER] = lower ? cell(*lower * intake) : std::string(11, ' ');
    rows[n][nutrientCell::UPPER] = upper ? cell(*upper * intake) : std::string(11, ' ');
  };
  limit(kNEL, 1.57, 1.73);
  limit(kCP, 165, 180);
  limit(kNDF, 0.28, 0.40);
  limit(kNFC, {}, 0.42);
  limit(kCa, 6.0, 9.0);
  limit(kP, 3.5, 4.5);
}

// The hand-over: the rows go to the nutrients of their names; NDF and NFC keep the problem's
// limits (the model sets no need for them).
void handOver(const std::vector<RequirementRow>& rows) {
  problem::ActiveProblem& p = problem::activeProblem();
  for (const RequirementRow& r : rows) {
    for (std::size_t i = 0; i < p.nutrientNames.size(); ++i) {
      if (p.nutrientNames[i] != rt::AllTrim(r[0]) || p.nutrientNames[i] == "DMI") continue;
      p.nutrientEntry[i][nutrientCell::FIXED] = r[2];
      p.nutrientEntry[i][nutrientCell::LOWER] = r[3];
      p.nutrientEntry[i][nutrientCell::UPPER] = r[4];
    }
  }
}

NeedsModel needsModel(const NasemAnimal& animal, const std::vector<Feed>& feeds = kFeeds) {
  NeedsModel m;
  m.animal = animal;
  m.shortNames = nasemFeedLibrary().shortNames;
  for (const Feed& f : feeds) m.feeds.push_back(nasemFeedLibrary().byName.at(f.name));
  return m;
}

// The model's evaluation of the ration the problem holds as solved.
NasemRun evaluateSolved(const NasemAnimal& animal, const std::vector<Feed>& feeds = kFeeds) {
  const problem::ActiveProblem& p = problem::activeProblem();
  NasemInput in;
  in.animal = animal;
  in.Fd_ShortNames = nasemFeedLibrary().shortNames;
  for (std::size_t i = 0; i < p.feedEntry.size(); ++i) {
    const double kg = rt::Val(p.feedEntry[i][feedCell::SOLUTION]);
    if (kg <= 0) continue;
    in.Fd_LibRows.push_back(nasemFeedLibrary().byName.at(feeds[i].name));
    in.Dt_FdShare.push_back(kg);
    in.Fd_Price.push_back(0);
    in.Trg_DMIn += kg;
  }
  return runNasem(in);
}

// The window's road to the hand-over: the example solved to its own limits, that ration
// evaluated by the model for the cow, and the rows of the evaluation handed over.
void handOverFromExample(const NasemAnimal& animal, double intake, int entryMode = problem::kDryMatter,
                         const std::vector<Feed>& feeds = kFeeds) {
  problem::activeProblem() = programProblem(intake, feeds, entryMode);
  exampleLimits(intake);
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  ASSERT_EQ(problem::activeProblem().optimumState, "E");
  const NasemRun run = evaluateSolved(animal, feeds);
  ASSERT_TRUE(run.ok());
  handOver(nasemRequirementRows("Lactating Cow", run.result.tables, intake));
}

class NasemNeedsSolve : public ::testing::TestWithParam<std::tuple<Cow, int>> {
 protected:
  void SetUp() override {
    const Cow& cow = std::get<0>(GetParam());
    animal_ = animalOf(cow);
    // The cow evaluated on the starting ration of the fixture at her intake, as the window
    // evaluates it before the transfer, into a problem kept on dry matter or as fed.
    ASSERT_NO_FATAL_FAILURE(handOverFromExample(animal_, cow.intake, std::get<1>(GetParam())));
  }
  void TearDown() override { problem::activeProblem() = problem::ActiveProblem{}; }

  NasemAnimal animal_;
  ScriptedPrompter prompter_;
};

TEST_P(NasemNeedsSolve, TheSolvedRationMeetsTheHandedOverNeedsAsTheModelEvaluatesIt) {
  const NeedsSolve solve = solveToModelNeeds(needsModel(animal_));
  EXPECT_TRUE(solve.optimum) << solve.why;
  EXPECT_TRUE(solve.met) << needsSolveText(solve);
  EXPECT_LE(solve.rounds, kNeedsSolveRounds);
  // The ration the problem holds, evaluated again from its amounts.
  const NasemRun again = evaluateSolved(animal_);
  ASSERT_TRUE(again.ok());
  const NasemResult& m = again.result;
  EXPECT_GE(m.An_MPBal_User_g, 0) << needsSolveText(solve);
  EXPECT_GE(m.An_NELBal, 0) << needsSolveText(solve);
  EXPECT_GE(m.An_Ca_Bal, 0);
  EXPECT_GE(m.An_P_Bal, 0);
  // The problem's own figures of the solved ration are the model's: its RUP and RDP, and its
  // NE_L within the share the rounds let the energy move.
  const problem::ActiveProblem& p = problem::activeProblem();
  EXPECT_NEAR(rt::Val(p.nutrientEntry[kRUP][nutrientCell::SOLUTION]), m.Dt_RUPIn * 1000, 1.0);
  EXPECT_NEAR(rt::Val(p.nutrientEntry[kRDP][nutrientCell::SOLUTION]), m.Dt_RDPIn * 1000, 1.0);
  EXPECT_NEAR(rt::Val(p.nutrientEntry[kNEL][nutrientCell::SOLUTION]) / m.An_NELIn, 1.0, kEnergySettle + 0.005);
  ASSERT_GE(solve.modelValues.size(), 2u);
  EXPECT_EQ(solve.modelValues[0], "RUP");
  EXPECT_EQ(solve.modelValues[1], "RDP");
}

TEST_P(NasemNeedsSolve, TheRupOfAnyMixIsTheModels) {
  const NeedsModel model = needsModel(animal_);
  ASSERT_TRUE(writeModelProtein(model));
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  const NasemRun again = evaluateSolved(animal_);
  ASSERT_TRUE(again.ok());
  const problem::ActiveProblem& p = problem::activeProblem();
  const double lpRup = rt::Val(p.nutrientEntry[5][nutrientCell::SOLUTION]);
  const double lpRdp = rt::Val(p.nutrientEntry[4][nutrientCell::SOLUTION]);
  EXPECT_NEAR(lpRup, again.result.Dt_RUPIn * 1000, 1.0);
  EXPECT_NEAR(lpRdp, again.result.Dt_RDPIn * 1000, 1.0);
}

INSTANTIATE_TEST_SUITE_P(ThreeCows, NasemNeedsSolve,
                         ::testing::Combine(::testing::ValuesIn(kCows),
                                            ::testing::Values(problem::kDryMatter, problem::kAirDry)),
                         [](const ::testing::TestParamInfo<std::tuple<Cow, int>>& info) {
                           const std::string stage = std::get<0>(info.param).stage;
                           const std::string name = stage.substr(0, 4) == "earl" ? "Early"
                                                    : stage.substr(0, 3) == "mid" ? "Mid"
                                                                                  : "Late";
                           return name + (std::get<1>(info.param) == problem::kAirDry ? "AsFed" : "DryMatter");
                         });

// A floor below the model's need: the first solve is short of that need as the model evaluates
// its ration, and the rounds raise the floor until the need is met; the raise is named with the
// floor the user set. The NE_L and the phosphorus branches, each on its own.
struct ShortFloor {
  const char* name;
  Nutrient row;
  double share;  // of the handed-over floor that the user leaves
  double NeedBalances::*balance;
  bool withoutBran;  // the wheat bran, rich in phosphorus, left out, and beet pulp, poor in it, in
  double milk;       // kg/d
  double pregnant;   // days
};
class NasemNeedsSolveShort : public ::testing::TestWithParam<ShortFloor> {
 protected:
  void TearDown() override { problem::activeProblem() = problem::ActiveProblem{}; }
  ScriptedPrompter prompter_;
};

// The example's feeds and a cheap straw, poor in energy and phosphorus, which the LP takes as far
// as the limits let it.
std::vector<Feed> feedsWithStraw(bool withoutBran = false) {
  std::vector<Feed> feeds;
  for (const Feed& f : kFeeds) {
    if (!withoutBran || f.name != "Wheat bran") feeds.push_back(f);
  }
  feeds.push_back({"Wheat straw", 0.01, {}});
  if (withoutBran) feeds.push_back({"Beet pulp, dry", 0.02, {}});
  return feeds;
}

TEST_P(NasemNeedsSolveShort, TheRoundsRaiseTheFloorUntilTheNeedIsMet) {
  const ShortFloor& c = GetParam();
  const Cow& cow = kCows[0];
  NasemAnimal animal = animalOf(cow);
  animal.Trg_MilkProd = c.milk;
  animal.An_GestDay = c.pregnant;
  const std::vector<Feed> feeds = feedsWithStraw(c.withoutBran);
  ASSERT_NO_FATAL_FAILURE(handOverFromExample(animal, cow.intake, problem::kDryMatter, feeds));
  auto& row = problem::activeProblem().nutrientEntry[c.row];
  const double floor = roundDecimals(rt::Val(row[nutrientCell::LOWER]) * c.share, 3);
  row[nutrientCell::LOWER] = cell(floor);
  const NeedsSolve solve = solveToModelNeeds(needsModel(animal, feeds));
  ASSERT_TRUE(solve.evaluated) << solve.why;
  EXPECT_LT(solve.first.*c.balance, 0) << "the first solve meets the need: the case tests nothing";
  EXPECT_TRUE(solve.met) << needsSolveText(solve);
  EXPECT_GE(solve.last.*c.balance, 0);
  EXPECT_GT(solve.rounds, 1);
  const auto raised = std::find_if(solve.raised.begin(), solve.raised.end(),
                                   [&](const RaisedFloor& r) { return r.nutrient == c.name; });
  ASSERT_NE(raised, solve.raised.end()) << needsSolveText(solve);
  EXPECT_NEAR(raised->from, floor, 0.0005);
  EXPECT_NEAR(raised->to, rt::Val(row[nutrientCell::LOWER]), 0.0005);
  EXPECT_GT(raised->to, floor);
  // The report's part names it, from and to, and why.
  std::string part;
  for (const std::string& line : needsSolveReportPart(solve)) part += line + "\n";
  EXPECT_NE(part.find(std::string(c.name) + " raised from " + rt::AllTrim(rt::Str(floor, 12, 3)) + " to "),
            std::string::npos)
      << part;
  EXPECT_NE(part.find("as the model evaluates the ration"), std::string::npos) << part;
  EXPECT_NE(part.find("The model's balances of this ration"), std::string::npos) << part;
}

INSTANTIATE_TEST_SUITE_P(
    Needs, NasemNeedsSolveShort,
    ::testing::Values(ShortFloor{"NE_L", kNEL, 0.85, &NeedBalances::NEL_Mcal, false, 40, 0},
                      ShortFloor{"PHOSPHORUS", kP, 0.2, &NeedBalances::P_g, true, 40, 0}),
    [](const ::testing::TestParamInfo<ShortFloor>& info) { return std::string(info.param.row == kNEL ? "NEL" : "P"); });

// A dry cow asked for more NE_L than the cheapest ration of her intake holds: solved in the
// model's energies of the feeds, her ration meets that floor within a few percent as the model
// evaluates it (not far above it, as a problem solved in other energies than the model's does).
TEST(NasemNeedsSolveDryCow, TheRationMeetsHerNelWithinAFewPercent) {
  ScriptedPrompter prompter;
  const std::vector<Feed> feeds = {
      {"Cool season grass hay, mid-mtr", 0.12, {}}, {"Corn silage, typical", 0.05, {}},
      {"Wheat straw", 0.03, {}},                    {"Corn grain dry, coarse grind", 0.22, {}},
      {"Soybean meal, solvent 48CP", 0.45, {}},     {"Limestone", 0.08, 0.3},
      {"Calcium phosphate (di)", 0.80, 0.3},
  };
  const NasemInput fixture = test::loadRation("dry_cow.txt");
  const double intake = fixture.Trg_DMIn;
  // Her needs as the window hands them over from a dry cow's ration of silage and hay with a
  // little soybean meal and grain.
  NasemInput sample = fixture;
  sample.Dt_FdShare = {40, 47, 6, 6, 1};
  const NasemRun evaluated = runNasem(sample);
  ASSERT_TRUE(evaluated.ok());
  problem::activeProblem() = programProblem(intake, feeds);
  handOver(nasemRequirementRows("Dry Cow", evaluated.result.tables, intake));
  auto& nel = problem::activeProblem().nutrientEntry[kNEL];
  const double floor = roundDecimals(rt::Val(nel[nutrientCell::LOWER]) * 1.25, 3);
  nel[nutrientCell::LOWER] = cell(floor);
  const NeedsSolve solve = solveToModelNeeds(needsModel(fixture.animal, feeds));
  EXPECT_TRUE(solve.met) << needsSolveText(solve);
  const NasemRun again = evaluateSolved(fixture.animal, feeds);
  ASSERT_TRUE(again.ok());
  EXPECT_GE(again.result.An_NELIn, floor * 0.995) << needsSolveText(solve);
  EXPECT_LE(again.result.An_NELIn, floor * 1.04) << needsSolveText(solve);
  problem::activeProblem() = problem::ActiveProblem{};
}

// The rounds as a least-cost run of the problem makes them: one solve to the user. Previous
// and Diff-I compare with the solution the user saw before, not with a round of the same
// solve; the user's limits are the problem's again afterwards, and a second solve starts from
// them and raises the same floors again.
TEST(NasemNeedsSolveRun, PreviousIsTheUsersLastSolveAndTheUsersLimitsStay) {
  ScriptedPrompter prompter;
  const Cow& cow = kCows[0];
  const NasemAnimal animal = animalOf(cow);
  const std::vector<Feed> feeds = feedsWithStraw();
  ASSERT_NO_FATAL_FAILURE(handOverFromExample(animal, cow.intake, problem::kDryMatter, feeds));
  problem::ActiveProblem& p = problem::activeProblem();
  // The user's last solve: the handed-over limits solved once, plainly.
  p.nutrientEntry[kNEL][nutrientCell::LOWER] = cell(rt::Val(p.nutrientEntry[kNEL][nutrientCell::LOWER]) * 0.85);
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  const std::vector<problem::Row> userNutrients = p.nutrientEntry;
  const std::vector<problem::Row> userFeeds = p.feedEntry;
  const int count = p.solutionCount;
  NeedsSolve solve;
  struct RoundsCleared {
    ~RoundsCleared() { optimizer::setSolveRounds({}); }
  } cleared;
  optimizer::setSolveRounds([&] {
    solve = solveToModelNeeds(needsModel(animal, feeds));
    return optimizer::RoundsEnd{{solve.result, solve.refusedAtCheck}, needsSolveReportPart(solve)};
  });
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  ASSERT_TRUE(solve.met) << needsSolveText(solve);
  ASSERT_GT(solve.rounds, 1);
  ASSERT_FALSE(solve.raised.empty());
  EXPECT_EQ(p.solutionCount, count + 1);
  EXPECT_EQ(p.optimumState, "E");
  EXPECT_FALSE(problem::solutionStale(p));
  for (std::size_t i = 0; i < p.nutrientEntry.size(); ++i) {
    SCOPED_TRACE(p.nutrientNames[i]);
    const problem::Row& row = p.nutrientEntry[i];
    for (int k : {nutrientCell::FIXED, nutrientCell::LOWER, nutrientCell::UPPER}) EXPECT_EQ(row[k], userNutrients[i][k]);
    EXPECT_EQ(row[nutrientCell::PREVIOUS], userNutrients[i][nutrientCell::SOLUTION]);
    if (!rt::IsBlank(row[nutrientCell::PREVIOUS_CHANGE])) {
      EXPECT_NEAR(rt::Val(row[nutrientCell::PREVIOUS_CHANGE]),
                  rt::Val(row[nutrientCell::SOLUTION]) - rt::Val(row[nutrientCell::PREVIOUS]), 0.0015);
    }
  }
  for (std::size_t i = 0; i < p.feedEntry.size(); ++i) {
    SCOPED_TRACE(p.feedNames[i]);
    EXPECT_EQ(p.feedEntry[i][feedCell::PREVIOUS], userFeeds[i][feedCell::SOLUTION]);
  }
  // The ration solved stays the one that meets the need.
  EXPECT_GE(evaluateSolved(animal, feeds).result.An_NELBal, -0.01);

  // A second solve: the same floors raised again from the user's limits, Previous the first.
  const std::vector<problem::Row> first = p.nutrientEntry;
  const std::vector<RaisedFloor> raisedFirst = solve.raised;
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  EXPECT_EQ(solve.raised.size(), raisedFirst.size());
  for (std::size_t i = 0; i < solve.raised.size() && i < raisedFirst.size(); ++i) {
    EXPECT_EQ(solve.raised[i].nutrient, raisedFirst[i].nutrient);
    EXPECT_EQ(solve.raised[i].from, raisedFirst[i].from);
  }
  for (std::size_t i = 0; i < p.nutrientEntry.size(); ++i) {
    EXPECT_EQ(p.nutrientEntry[i][nutrientCell::LOWER], userNutrients[i][nutrientCell::LOWER]);
    EXPECT_EQ(p.nutrientEntry[i][nutrientCell::PREVIOUS], first[i][nutrientCell::SOLUTION]);
  }
  optimizer::setSolveRounds({});
  problem::activeProblem() = problem::ActiveProblem{};
}

// Without the model's values the problem solved once counts another RUP than the model: the
// program matrix's RUP (the library's base share of the CP) of the ration solved to the needs
// stands well above the model's RUP of it, for each of the three cows.
TEST(NasemNeedsSolvePlain, TheProgramsRupOfASolvedRationIsNotTheModels) {
  ScriptedPrompter prompter;
  for (const Cow& cow : kCows) {
    SCOPED_TRACE(cow.stage);
    const NasemAnimal animal = animalOf(cow);
    ASSERT_NO_FATAL_FAILURE(handOverFromExample(animal, cow.intake));
    ASSERT_EQ(optimizer::runLeastCost(true), 1);
    const NasemRun again = evaluateSolved(animal);
    ASSERT_TRUE(again.ok());
    const double programRup = rt::Val(problem::activeProblem().nutrientEntry[kRUP][nutrientCell::SOLUTION]);
    EXPECT_GT(programRup - again.result.Dt_RUPIn * 1000, 50);
  }
  problem::activeProblem() = problem::ActiveProblem{};
}

// Cows of 650 kg giving 20, 35 and 40 kg of milk, their needs handed over from a ration of the
// window at her intake, solved on feeds that hold urea (whose RUP the model computes below 0)
// and a cheap straw. The rounds settle: the model, evaluating the ration the problem holds at
// their end, finds MP, NE_L and absorbed Ca and P met, and those are the balances the rounds
// give (the ration the report lists is the one they evaluated). No floor the rounds raised
// leaves a wide surplus of its need; urea's RUP goes to the solve as 0, and the report says so.
struct HighYield {
  double milk, intake;
};
class NasemNeedsSolveYield : public ::testing::TestWithParam<HighYield> {
 protected:
  void TearDown() override { problem::activeProblem() = problem::ActiveProblem{}; }
  ScriptedPrompter prompter_;
};

const std::vector<Feed> kFeedsWithUrea = {
    {"Corn silage, typical", 0.05, {}},       {"Legume hay, mid-maturity", 0.20, 8.0},
    {"Corn grain dry, fine grind", 0.22, {}}, {"Soybean meal, solvent 48CP", 0.45, {}},
    {"Limestone", 0.08, 0.3},                 {"Calcium phosphate (di)", 0.80, 0.3},
    {"Urea", 0.50, {}},                       {"Wheat straw", 0.01, {}}};

TEST_P(NasemNeedsSolveYield, TheRoundsSettleOnARationThatMeetsTheNeeds) {
  const HighYield& c = GetParam();
  NasemAnimal animal = animalOf(kCows[1]);
  animal.Trg_MilkProd = c.milk;
  // The window's ration at her intake: silage, hay, grain, soybean meal and the two minerals.
  NasemInput sample;
  sample.animal = animal;
  sample.Fd_ShortNames = nasemFeedLibrary().shortNames;
  const double share[] = {10, 4, 6, 2.7, 0.15, 0.15};
  for (std::size_t i = 0; i < std::size(share); ++i) {
    sample.Fd_LibRows.push_back(nasemFeedLibrary().byName.at(kFeedsWithUrea[i].name));
    sample.Dt_FdShare.push_back(share[i] * c.intake / 23);
    sample.Fd_Price.push_back(0);
    sample.Trg_DMIn += share[i] * c.intake / 23;
  }
  const NasemRun evaluated = runNasem(sample);
  ASSERT_TRUE(evaluated.ok());
  problem::activeProblem() = programProblem(c.intake, kFeedsWithUrea, problem::kAirDry);
  auto& rows = problem::activeProblem().nutrientEntry;
  rows[kNDF][nutrientCell::LOWER] = cell(0.28 * c.intake);
  rows[kNFC][nutrientCell::UPPER] = cell(0.42 * c.intake);
  handOver(nasemRequirementRows("Lactating Cow", evaluated.result.tables, c.intake));

  const NeedsSolve solve = solveToModelNeeds(needsModel(animal, kFeedsWithUrea));
  ASSERT_TRUE(solve.optimum) << solve.why;
  EXPECT_TRUE(solve.met) << needsSolveText(solve);
  EXPECT_LE(solve.rounds, kNeedsSolveRounds + 1);
  const NasemRun again = evaluateSolved(animal, kFeedsWithUrea);
  ASSERT_TRUE(again.ok());
  const NasemResult& m = again.result;
  // Met as the model evaluates the ration, within the decimals the balances are printed with.
  EXPECT_GE(m.An_MPBal_User_g, -0.05) << needsSolveText(solve);
  EXPECT_GE(m.An_NELBal, -0.005) << needsSolveText(solve);
  EXPECT_GE(m.An_Ca_Bal, -0.05) << needsSolveText(solve);
  EXPECT_GE(m.An_P_Bal, -0.05) << needsSolveText(solve);
  // The rounds' balances are those of the ration the problem holds.
  EXPECT_NEAR(solve.last.MP_g, m.An_MPBal_User_g, 1e-6);
  EXPECT_NEAR(solve.last.NEL_Mcal, m.An_NELBal, 1e-6);
  EXPECT_NEAR(solve.last.Ca_g, m.An_Ca_Bal, 1e-6);
  EXPECT_NEAR(solve.last.P_g, m.An_P_Bal, 1e-6);
  // A raised floor that binds leaves no wide surplus (it came down again where it did).
  for (const RaisedFloor& r : solve.raised) {
    if (r.nutrient == "RUP") EXPECT_LT(m.An_MPBal_User_g, 60) << needsSolveText(solve);
  }
  // Urea's RUP as the model computes it is below 0: the solve took it as 0.
  const auto urea = std::find_if(solve.belowZero.begin(), solve.belowZero.end(),
                                 [](const ValueBelowZero& v) { return v.feed == "Urea" && v.nutrient == "RUP"; });
  ASSERT_NE(urea, solve.belowZero.end());
  EXPECT_LT(urea->value, 0);
  EXPECT_EQ(rt::Val(problem::activeProblem().activeMatrix[kRUP][6]), 0);
  std::string part;
  for (const std::string& line : needsSolveReportPart(solve)) part += line + "\n";
  EXPECT_NE(part.find("Urea: the model's RUP of -"), std::string::npos) << part;
  EXPECT_NE(part.find("g/kg DM is below 0; the solve took it as 0."), std::string::npos) << part;
}

INSTANTIATE_TEST_SUITE_P(Milk, NasemNeedsSolveYield,
                         ::testing::Values(HighYield{20, 23}, HighYield{35, 23}, HighYield{40, 23},
                                           HighYield{35, 25}, HighYield{40, 25}, HighYield{45, 25},
                                           HighYield{35, 21}, HighYield{45, 21}),
                         [](const ::testing::TestParamInfo<HighYield>& info) {
                           return "Milk" + std::to_string(static_cast<int>(info.param.milk)) + "Intake" +
                                  std::to_string(static_cast<int>(info.param.intake));
                         });

// The same problem solved twice through a least-cost run gives one ration: the model's values
// of the feeds serve each solve only, and the matrix the user sees and saves keeps the values
// the feeds had.
TEST(NasemNeedsSolveRun, TheSameProblemSolvedTwiceGivesOneRation) {
  ScriptedPrompter prompter;
  const NasemAnimal animal = animalOf(kCows[0]);
  ASSERT_NO_FATAL_FAILURE(handOverFromExample(animal, kCows[0].intake, problem::kAirDry, kFeedsWithUrea));
  problem::ActiveProblem& p = problem::activeProblem();
  p.matChanged = false;
  const std::vector<problem::Cells> typed = p.activeMatrix;
  struct RoundsCleared {
    ~RoundsCleared() { optimizer::setSolveRounds({}); }
  } cleared;
  optimizer::setSolveRounds([&] {
    const NeedsSolve solve = solveToModelNeeds(needsModel(animal, kFeedsWithUrea));
    return optimizer::RoundsEnd{{solve.result, solve.refusedAtCheck}, needsSolveReportPart(solve)};
  });
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  ASSERT_EQ(p.optimumState, "E");
  const std::vector<problem::Row> first = p.feedEntry;
  const double cost = p.solveCost;
  EXPECT_EQ(p.activeMatrix, typed);
  EXPECT_FALSE(p.matChanged);
  EXPECT_FALSE(problem::solutionStale(p));
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  EXPECT_EQ(p.activeMatrix, typed);
  EXPECT_DOUBLE_EQ(p.solveCost, cost);
  for (std::size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(p.feedNames[i]);
    EXPECT_EQ(p.feedEntry[i][feedCell::SOLUTION], first[i][feedCell::SOLUTION]);
  }
}

}  // namespace
}  // namespace vexa::nasem

