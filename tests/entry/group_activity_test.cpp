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
    problem::roughageCodes.clear();
  }
  ~GroupActivity() override {
    activeProblem().reset();
    problem::roughageCodes.clear();
  }
};

TEST_F(GroupActivity, InraRoughageByCodePrefix) {
  ASSERT_TRUE(problem::createInraMatrixTable());
  {
    EncipheredTableServer m(root() / "IFUSKUMAD.DBF", false, false);
    m->goTop();
    bool first = true;
    for (const char* code : {"FV0012", "CE0001", "CD0100"}) {
      if (!first) m.appendBlankRecord();
      first = false;
      m.writeField("INR_FKOD", code);
    }
  }
  auto& p = activeProblem();
  p.nutrientSystem = problem::kInraSystem;
  p.feedNames = {"CE0001", "FV0012", "CD0100"};
  const auto added = addActivityGroups(p);
  EXPECT_EQ(added, (std::vector<std::string>{"Roughage Act.", "Concentrate Act."}));
  EXPECT_EQ(p.groupMembership[0], (problem::Cells{kZero, kOne, kOne}));
  EXPECT_EQ(p.groupMembership[1], (problem::Cells{kOne, kZero, kZero}));
  EXPECT_EQ(p.groupEntry.size(), 2u);
}

TEST_F(GroupActivity, OnlyTheMissingOneAndNeverForOneFeed) {
  auto& p = activeProblem();
  problem::setRoughageList({"Hay"});
  p.feedNames = {"Hay"};
  EXPECT_TRUE(addActivityGroups(p).empty());
  EXPECT_TRUE(p.groupNames.empty());
  p.feedNames = {"Hay", "Corn"};
  // A longer name is another group: the roughage group still comes.
  p.groupNames = {"Roughage Act. 2", "CONCENTRATE ACT."};
  p.groupEntry = {problem::Row(13, ""), problem::Row(13, "")};
  p.groupMembership = {{kOne, kZero}, {kZero, kOne}};
  EXPECT_EQ(addActivityGroups(p), (std::vector<std::string>{"Roughage Act."}));
  EXPECT_EQ(p.groupMembership[2], (problem::Cells{kOne, kZero}));
  // The groups follow from the feeds: no edit to ask about when the problem closes.
  EXPECT_FALSE(p.groupChanged);
  EXPECT_TRUE(addActivityGroups(p).empty());
}

}  // namespace
}  // namespace vexa::entry
