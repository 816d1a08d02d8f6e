// The activity groups that every group grid adds: roughage by the reference matrix.
#include <gtest/gtest.h>

#include "common/data_servers.h"
#include "entry/group_activity.h"
#include "operations/tables_fixture.h"
#include "problem/matrix_edits.h"
#include "problem/matrix_tables.h"
#include "support/process_state.h"

namespace vexa::entry {
namespace {

using problem::activeProblem;

const std::string kOne = "     1.0000";
const std::string kZero = "     0.0000";

class GroupActivity : public test::TablesTest {
 protected:
  // The INRA case sets the open problem's nutrient system, which a reset keeps.
  test::ProcessState state_;
  GroupActivity() {
    activeProblem().reset();
    problem::G_KABAYEM.clear();
  }
  ~GroupActivity() override {
    activeProblem().reset();
    problem::G_KABAYEM.clear();
  }
};

TEST_F(GroupActivity, InraRoughageByCodePrefix) {
  ASSERT_TRUE(problem::RMAT_CREATE_IN());
  {
    CRYPTDBSERVER m(root() / "IFUSKUMAD.DBF", false, false);
    m->goTop();
    bool first = true;
    for (const char* code : {"FV0012", "CE0001", "CD0100"}) {
      if (!first) m.APPEND();
      first = false;
      m.FIELDPUT("INR_FKOD", code);
    }
  }
  auto& p = activeProblem();
  p.G_BMSISTEM = problem::kInraSystem;
  p.G_YMADLAR = {"CE0001", "FV0012", "CD0100"};
  const auto added = addActivityGroups(p);
  EXPECT_EQ(added, (std::vector<std::string>{"Roughage Act.", "Concentrate Act."}));
  EXPECT_EQ(p.G_GRPMAT[0], (problem::Cells{kZero, kOne, kOne}));
  EXPECT_EQ(p.G_GRPMAT[1], (problem::Cells{kOne, kZero, kZero}));
  EXPECT_EQ(p.G_GRPGIR.size(), 2u);
}

TEST_F(GroupActivity, OnlyTheMissingOneAndNeverForOneFeed) {
  auto& p = activeProblem();
  problem::setRoughageList({"Hay"});
  p.G_YMADLAR = {"Hay"};
  EXPECT_TRUE(addActivityGroups(p).empty());
  EXPECT_TRUE(p.G_GRPADLAR.empty());
  p.G_YMADLAR = {"Hay", "Corn"};
  // A longer name is another group: the roughage group still comes.
  p.G_GRPADLAR = {"Roughage Act. 2", "CONCENTRATE ACT."};
  p.G_GRPGIR = {problem::Row(13, ""), problem::Row(13, "")};
  p.G_GRPMAT = {{kOne, kZero}, {kZero, kOne}};
  EXPECT_EQ(addActivityGroups(p), (std::vector<std::string>{"Roughage Act."}));
  EXPECT_EQ(p.G_GRPMAT[2], (problem::Cells{kOne, kZero}));
  EXPECT_TRUE(addActivityGroups(p).empty());
}

}  // namespace
}  // namespace vexa::entry
