// The example problems of a first start: each file opens, solves to an optimum, and GLPK's
// glpsol finds the same least cost for the same linear program; a file already there is kept.
#include <gtest/gtest.h>

#include <cmath>

#include "matrices/library/example_problems.h"
#include "matrices/library/starting_data.h"
#include "optimizer/least_cost_run.h"
#include "optimizer/glpk_solver.h"
#include "optimizer/problem_intake.h"
#include "operations/ration_register.h"
#include "operations/startup_checks.h"
#include "operations/tables_fixture.h"
#include "problem/problem_reader.h"
#include "common/record_image.h"
#include "platform/rt/numbers.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;

class Examples : public TablesTest {
 protected:
  void TearDown() override {
    operations::setStartingTableWriter({});
    operations::setExampleFilesWriter({});
    problem::activeProblem().reset();
  }
};

TEST_F(Examples, EachExampleOpensSolvesToAnOptimumAndGlpkAgreesOnTheCost) {
  if (!fs::exists(optimizer::testing::kGlpsol)) GTEST_SKIP() << "glpsol is not installed";
  matrices::library::installStartingData();
  operations::startupTableChecks();
  ASSERT_TRUE(prompter_.messages().empty()) << prompter_.messages().front();

  int id = 0;
  for (const char* name : {"EXAMPLE BEEF RATION.RVD", "EXAMPLE BULL RATION.RVD", "EXAMPLE HEIFER RATION.RVD",
                           "EXAMPLE MILK RATION.RVD"}) {
    SCOPED_TRACE(name);
    const fs::path file = win::dataFolder() / name;
    ASSERT_TRUE(fs::exists(file));
    problem::ActiveProblem& p = problem::activeProblem();
    p.reset();
    problem::ProblemReader reader(loadImage(file), p, false);
    ASSERT_EQ(reader.readStatus, 1) << reader.errorText;
    EXPECT_GE(p.feedNames.size(), 8u);
    EXPECT_EQ(p.nutrientSystem, problem::kStandardSystem);

    // The same program as the run builds it, solved by glpsol.
    optimizer::ProblemIntake intake =
        optimizer::buildProblemIntake(p, *optimizer::OptimizerProfile::standard().model.scaling);
    ASSERT_TRUE(optimizer::refuseOutOfStock(intake));
    ASSERT_TRUE(optimizer::unpricedFeed(intake, ""));
    ASSERT_TRUE(optimizer::refuseWithoutDryMatter(intake, ""));
    const optimizer::LeastCostModel model =
        optimizer::buildLeastCostModel(intake.input, optimizer::OptimizerProfile::standard().model);
    const optimizer::testing::GlpkOutcome glpk = optimizer::testing::runGlpsol(home_.path(), model.lp, id++);
    ASSERT_EQ(glpk.primal, 'f') << "glpsol finds no feasible ration";

    ASSERT_EQ(optimizer::runLeastCost(true), 1);
    EXPECT_EQ(p.optimumState, "E");
    EXPECT_GT(p.solveCost, 0.0);
    EXPECT_NEAR(p.solveCost, glpk.objective, 0.0005 + 1e-6 * glpk.objective)
        << "program " << p.solveCost << ", glpsol " << glpk.objective;
  }
}

// The example rations look like rations: each animal's forage share stays in its band and no
// feed comes in crumbs; the cow's ration has 40 to 60 % forage, at least 28 % NDF, a protein
// of 16.5 to 18 % and a Ca:P of 1.5 to 2.5, all of the dry matter.
TEST_F(Examples, EachExampleSolvesToAPlausibleRation) {
  matrices::library::installStartingData();
  operations::startupTableChecks();
  struct Case {
    const char* file;
    double forageMin, forageMax;  // % of DM
  };
  const Case cases[] = {{"EXAMPLE BEEF RATION.RVD", 10, 15},
                        {"EXAMPLE BULL RATION.RVD", 70, 100},
                        {"EXAMPLE HEIFER RATION.RVD", 60, 100},
                        {"EXAMPLE MILK RATION.RVD", 40, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    problem::ActiveProblem& p = problem::activeProblem();
    p.reset();
    problem::ProblemReader reader(loadImage(win::dataFolder() / c.file), p, false);
    ASSERT_EQ(reader.readStatus, 1) << reader.errorText;
    ASSERT_EQ(optimizer::runLeastCost(true), 1);
    ASSERT_EQ(p.optimumState, "E");
    ASSERT_EQ(p.groupNames.front(), "Roughage Act.");
    const double forage = rt::Val(p.groupEntry.front()[problem::grp::DMI_PERCENT]);
    EXPECT_GE(forage, c.forageMin - 0.01);
    EXPECT_LE(forage, c.forageMax + 0.01);
    for (std::size_t j = 0; j < p.feedEntry.size(); ++j) {
      const double kg = rt::Val(p.feedEntry[j][problem::feedCell::SOLUTION]);
      EXPECT_TRUE(kg == 0 || kg >= 0.05) << p.feedNames[j] << ": " << kg << " kg DM";
    }
    if (std::string(c.file) != "EXAMPLE MILK RATION.RVD") continue;
    const double dmi = p.activeSolutionTotal;
    ASSERT_NEAR(dmi, 22.0, 1e-6);
    const auto value = [&](const char* nutrient) {
      for (std::size_t i = 0; i < p.nutrientNames.size(); ++i)
        if (p.nutrientNames[i] == nutrient) return rt::Val(p.nutrientEntry[i][problem::nutrientCell::SOLUTION]);
      ADD_FAILURE() << "no nutrient " << nutrient;
      return 0.0;
    };
    EXPECT_GE(value("NDF") / dmi, 0.28 - 1e-6);                 // kg NDF per kg DM
    EXPECT_GE(value("CP") / 1000 / dmi, 0.165 - 1e-6);          // g CP per kg DM
    EXPECT_LE(value("CP") / 1000 / dmi, 0.18 + 1e-6);
    EXPECT_GE(value("CALCIUM") / value("PHOSPHORUS"), 1.5 - 1e-3);
    EXPECT_LE(value("CALCIUM") / value("PHOSPHORUS"), 2.5 + 1e-3);
    // No feed makes the ration (the cow was once fed 86 % wheat bran).
    for (std::size_t j = 0; j < p.feedEntry.size(); ++j)
      EXPECT_LE(rt::Val(p.feedEntry[j][problem::feedCell::DM_PERCENT]), 40.0) << p.feedNames[j];
  }
}

TEST_F(Examples, AnExampleFileThatIsThereIsKept) {
  fs::create_directories(win::dataFolder());
  writeFile(win::dataFolder() / "example milk ration.rvd", "the user's own");
  std::string error;
  const auto written = matrices::library::writeExampleProblems(win::dataFolder(), &error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(written.size(), 3u);
  EXPECT_EQ(readFile(win::dataFolder() / "example milk ration.rvd"), "the user's own");
  EXPECT_FALSE(fs::exists(win::dataFolder() / "EXAMPLE MILK RATION.RVD"));
}

}  // namespace
}  // namespace vexa::test
