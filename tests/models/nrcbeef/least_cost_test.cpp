// The beef energy rows in a least-cost ration: the steer's limits go through the nutrient
// window's hand-over into the example beef ration, and the ration solved on them has the diet
// concentration the model asked for. Animals that must not be overfed, from a new problem: the
// estimate handed over into a problem as File > New makes it, the example's feeds added from the
// program's own matrix (or added first and kept by the hand-over), the ration solved: the energy
// they grow or fatten on stays within 10 % of the need, and the effective NDF the program's
// matrix carries for no feed is named at the hand-over instead of becoming a limit no ration meets.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "animals.h"
#include "common/record_image.h"
#include "common/requirement_models.h"
#include "dialogs/picked_feeds.h"
#include "entry/requirement_handover.h"
#include "matrices/library/starting_data.h"
#include "models/nrcbeef/requirement_estimate.h"
#include "operations/ration_register.h"
#include "operations/startup_checks.h"
#include "operations/tables_fixture.h"
#include "optimizer/energy_excess.h"
#include "optimizer/least_cost_run.h"
#include "optimizer/report_solution.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/openers.h"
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
    openExample();
  }
  // The example beef ration, read from its file.
  void openExample() {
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
  static double cell(const char* name, int c) { return rt::Val(nutrient(name)[static_cast<std::size_t>(c)]); }

  // A new problem: the standard system, no nutrients and no feeds, as File > New opens it; the
  // example's feed names are kept for addExampleFeeds.
  void startNewProblem() {
    if (exampleFeeds_.empty()) {
      exampleFeeds_ = activeProblem().feedNames;
      for (const problem::Row& feed : activeProblem().feedEntry) examplePrices_.push_back(feed[problem::feedCell::PRICE]);
    }
    activeProblem().reset();
    activeProblem().nutrientSystem = problem::kStandardSystem;
    activeProblem().entryMode = problem::kAirDry;
  }
  void handOver(const BeefPageValues& animal) {
    installRequirementModel(RequirementModelKind::NrcBeef2000,
                            makeRequirementModelRun([animal](int) { return std::optional(animal); }));
    ASSERT_EQ(entry::runRequirementEstimate(RequirementModelKind::NrcBeef2000, entry::nrcBeef2000Texts(false), true),
              entry::EstimateOutcome::HandedOver);
  }
  // The example's feeds added from the program's matrix as the add-feed picker adds them, with
  // `more` (name and price) after them; the user ticks them in stock and gives the example's
  // feeds the example's prices.
  void addExampleFeeds(const std::vector<std::pair<std::string, double>>& more = {}) {
    std::vector<std::string> names = exampleFeeds_;
    for (const auto& [name, price] : more) names.push_back(name);
    ASSERT_TRUE(problem::openStandardReferenceMatrix());
    ASSERT_TRUE(problem::openNutrientDefinitions());
    std::vector<long> records;
    dbf::Table& t = problem::referenceMatrixServer->table();
    for (t.goTop(); !t.eof(); t.skip()) {
      const std::string name = rt::AllTrim(problem::referenceMatrixServer->readField("YM_ADI").value_or(""));
      if (std::find(names.begin(), names.end(), name) != names.end()) records.push_back(t.recNo());
    }
    ASSERT_EQ(records.size(), names.size());
    ASSERT_TRUE(dialogs::addFeedsToActiveMatrix(dialogs::FeedProfile::Standard, records));
    problem::closeServer(problem::referenceMatrixServer);
    problem::closeServer(problem::nutrientDescSrv);
    activeProblem().feedInStock.assign(activeProblem().feedNames.size(), true);
    for (std::size_t f = 0; f < activeProblem().feedNames.size(); ++f) {
      const std::string& name = activeProblem().feedNames[f];
      const auto at = std::find(exampleFeeds_.begin(), exampleFeeds_.end(), name);
      const auto extra = std::find_if(more.begin(), more.end(), [&name](const auto& m) { return m.first == name; });
      setPrice(name, at != exampleFeeds_.end() ? rt::Val(examplePrices_[static_cast<std::size_t>(at - exampleFeeds_.begin())])
                                               : extra->second);
    }
  }
  static void setPrice(const std::string& feed, double price) {
    const auto& names = activeProblem().feedNames;
    const auto at = std::find(names.begin(), names.end(), feed);
    ASSERT_NE(at, names.end()) << feed;
    activeProblem().feedEntry[static_cast<std::size_t>(at - names.begin())][problem::feedCell::PRICE] =
        rt::Str(price, problem::kNumberWidth, 3);
  }
  // The messages shown since `from`, one of them naming `text`.
  bool shownSince(std::size_t from, const std::string& text) const {
    const std::vector<std::string> messages = prompter_.messages();
    for (std::size_t m = from; m < messages.size(); ++m)
      if (messages[m].find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> exampleFeeds_, examplePrices_;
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

BeefPageValues openHeifer() {
  BeefPageValues p = test::heifer("0");
  p.liveWeightEdit = "280.0";
  p.desiredGainEdit = "0.6";
  return p;
}

// The question that hands the needs of an animal that must not be overfed into a ration with
// limits says that its energy comes as a band, with the band's two limits as they are handed
// over; a steer's question has no such line.
TEST_F(BeefLeastCost, TheQuestionNamesTheEnergyBandOfAnAnimalThatMustNotBeOverfed) {
  const std::string band = "The energy is handed over as a band from the need to 10 % above it, as this animal "
                           "must not be overfed: ";
  struct Case {
    const char* what;
    BeefPageValues animal;
    const char* energy;  // none for an animal fed for gain
  };
  for (const Case& c : {Case{"open breeding heifer", openHeifer(), "NE_G"}, Case{"dry cow", test::cow(kDryCow, "150"), "NE_M"},
                        Case{"steer", test::steer(), nullptr}}) {
    SCOPED_TRACE(c.what);
    openExample();
    const std::size_t before = prompter_.shown().size();
    prompter_.answer(Answer::Yes);  // substitute for the example's limits
    handOver(c.animal);
    std::string question;
    for (std::size_t s = before; s < prompter_.shown().size(); ++s)
      if (prompter_.shown()[s].text.find("Substitute") != std::string::npos) question = prompter_.shown()[s].text;
    ASSERT_FALSE(question.empty()) << "the merge asks before it substitutes";
    if (!c.energy) {
      EXPECT_EQ(question.find("as a band"), std::string::npos) << question;
      continue;
    }
    const problem::Row& row = nutrient(c.energy);
    const std::string named = band + c.energy + " " + rt::AllTrim(row[nutrientCell::LOWER]) + " to " +
                              rt::AllTrim(row[nutrientCell::UPPER]) + " Mcal/Day.";
    EXPECT_NE(question.find(named), std::string::npos) << question;
  }
}

// Each animal that must not be overfed, from a new problem to a solved ration: its energy band
// holds in the solution, no report line flags its energy, and the effective NDF no feed of the
// program's matrix carries was named and left without a limit.
TEST_F(BeefLeastCost, AnimalsThatMustNotBeOverfedKeepTheirEnergyWithinTenPercent) {
  struct Case {
    const char* what;
    BeefPageValues animal;
    const char* energy;
  };
  for (const Case& c : {Case{"open breeding heifer, 280 kg, 0.6 kg/d", openHeifer(), "NE_G"},
                        Case{"pregnant heifer", test::heifer("150"), "NE_G"},
                        Case{"breeding bull", test::bull(), "NE_G"},
                        Case{"dry cow", test::cow(kDryCow, "150"), "NE_M"}}) {
    SCOPED_TRACE(c.what);
    startNewProblem();
    const std::size_t before = prompter_.messages().size();
    handOver(c.animal);
    const double need = cell(c.energy, nutrientCell::LOWER);
    const double cap = cell(c.energy, nutrientCell::UPPER);
    ASSERT_GT(need, 0);
    EXPECT_NEAR(cap / need, 1.10, 0.01) << "the band reaches 10 % above the need";
    EXPECT_TRUE(rt::IsBlank(nutrient("E_NDF")[nutrientCell::LOWER])) << "no feed of the matrix has effective NDF";
    EXPECT_TRUE(shownSince(before, "E_NDF (")) << "the hand-over names the need it left out";

    // The vitamins A and D stay limits: the hand-over into a problem without feeds keeps a need
    // some feed of the matrix carries. The example's feeds carry neither, so the user adds a
    // vitamin premix with them.
    addExampleFeeds({{"VitTM Premix, generic", 2.5}});
    EXPECT_GT(cell("VITA", nutrientCell::LOWER), 0);
    ASSERT_EQ(optimizer::runLeastCost(true), 1) << (prompter_.messages().empty() ? "" : prompter_.messages().back());
    ASSERT_EQ(activeProblem().optimumState, "E");
    const double supply = cell(c.energy, nutrientCell::SOLUTION);
    EXPECT_GE(supply, need - 0.005);
    EXPECT_LE(supply, need * 1.10 + 0.005) << c.energy << " " << supply << " for a need of " << need;
    EXPECT_TRUE(optimizer::energyExcessLines(activeProblem()).empty());
  }
}

// Feeds entered before the estimate stay: a new problem whose table holds only the intake and
// the dry matter the feeds brought takes the heifer's rows with the feeds, their values for the
// new nutrients read from the program's matrix, and the ration solves within the band. Without
// the band the cheapest ration carries far more NE_G than she needs, and the report says so.
TEST_F(BeefLeastCost, FeedsEnteredFirstStayAndAnOverfedRationIsFlagged) {
  startNewProblem();
  addExampleFeeds();
  // Cheap corn pulls the cheapest ration towards energy far above a heifer's need.
  setPrice("Corn grain dry, coarse grind", 0.02);
  ASSERT_EQ(activeProblem().nutrientNames, (std::vector<std::string>{"DMI", "DM"}));
  const std::size_t before = prompter_.messages().size();
  handOver(openHeifer());
  EXPECT_FALSE(shownSince(before, "Add the feed ingredients again")) << "no feed was removed";
  EXPECT_FALSE(shownSince(before, "no record in the selected matrix"));
  std::vector<std::string> kept = activeProblem().feedNames, example = exampleFeeds_;
  std::sort(kept.begin(), kept.end());
  std::sort(example.begin(), example.end());
  EXPECT_EQ(kept, example);
  const int neg = activeProblem().findNutrient("NE_G");
  ASSERT_GE(neg, 0);
  const problem::Cells& negValues = activeProblem().activeMatrix.at(static_cast<std::size_t>(neg));
  ASSERT_EQ(negValues.size(), exampleFeeds_.size());
  EXPECT_TRUE(std::any_of(negValues.begin(), negValues.end(), [](const std::string& v) { return rt::Val(v) > 0; }));

  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  ASSERT_EQ(activeProblem().optimumState, "E");
  const double need = cell("NE_G", nutrientCell::LOWER);
  EXPECT_LE(solution("NE_G"), need * 1.10 + 0.005);

  // The band taken away by hand: the cheapest ration overfeeds, and the report flags it.
  activeProblem().nutrientEntry[static_cast<std::size_t>(neg)][nutrientCell::UPPER] = std::string(problem::kNumberWidth, ' ');
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  ASSERT_GT(solution("NE_G"), need * 1.10) << "the fault the band mends";
  const std::vector<std::string> flagged = optimizer::energyExcessLines(activeProblem());
  const auto line = std::find_if(flagged.begin(), flagged.end(), [](const std::string& l) {
    return l.rfind("ENERGY ABOVE THE NEED: NE_G ", 0) == 0;
  });
  ASSERT_NE(line, flagged.end()) << flagged.size() << " lines";
  EXPECT_NE(line->find(" % above the need of " + rt::AllTrim(rt::Str(need, 10, 2)) + " Mcal/Day."), std::string::npos)
      << *line;
  const optimizer::ReportContext context = optimizer::makeReportContext({}, {}, optimizer::ReportStyle::standard());
  EXPECT_NE(std::find(context.animalDescriptionLines.begin(), context.animalDescriptionLines.end(), *line),
            context.animalDescriptionLines.end());
}

}  // namespace
}  // namespace vexa::nrcbeef
