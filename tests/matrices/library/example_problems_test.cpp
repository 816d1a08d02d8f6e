// The example problems of a first start: each file opens, solves to an optimum, and GLPK's
// glpsol finds the same least cost for the same linear program; a file already there is kept.
#include <gtest/gtest.h>

#include <cmath>

#include "matrices/library/example_problems.h"
#include "matrices/library/starting_data.h"
#include "optimizer/fenq_optimizer.h"
#include "optimizer/glpk_solver.h"
#include "optimizer/problem_intake.h"
#include "operations/ration_register.h"
#include "operations/startup_checks.h"
#include "operations/tables_fixture.h"
#include "problem/problem_reader.h"
#include "common/record_image.h"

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
    problem::APRODIZOLUSTUR reader(loadImage(file), p, false);
    ASSERT_EQ(reader.IRET, 1) << reader.ERRORTEXT;
    EXPECT_GE(p.G_YMADLAR.size(), 8u);
    EXPECT_EQ(p.G_BMSISTEM, problem::kStandardSystem);

    // The same program as the run builds it, solved by glpsol.
    optimizer::ProblemIntake intake =
        optimizer::SINDIZOLUSUMU(p, *optimizer::OptimizerProfile::standard().model.scaling);
    ASSERT_TRUE(optimizer::STKKONTROL(intake));
    ASSERT_TRUE(optimizer::FIATSIZYEM(intake, ""));
    ASSERT_TRUE(optimizer::KMOKONTROL(intake, ""));
    const optimizer::LeastCostModel model =
        optimizer::buildLeastCostModel(intake.input, optimizer::OptimizerProfile::standard().model);
    const optimizer::testing::GlpkOutcome glpk = optimizer::testing::runGlpsol(home_.path(), model.lp, id++);
    ASSERT_EQ(glpk.primal, 'f') << "glpsol finds no feasible ration";

    ASSERT_EQ(optimizer::runLeastCost(true), 1);
    EXPECT_EQ(p.G_OPTDURUM, "E");
    EXPECT_GT(p.G_COZMAL, 0.0);
    EXPECT_NEAR(p.G_COZMAL, glpk.objective, 0.0005 + 1e-6 * glpk.objective)
        << "program " << p.G_COZMAL << ", glpsol " << glpk.objective;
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
