// Group cells of new feeds, the roughage list and the active-matrix column.
#include <gtest/gtest.h>

#include "operations/tables_fixture.h"
#include "platform/dbf/dbf.h"
#include "problem/active_problem.h"
#include "common/data_servers.h"
#include "problem/matrix_edits.h"
#include "problem/matrix_tables.h"
#include "support/process_state.h"

namespace vexa::test {
namespace {

using problem::activeProblem;

const std::string kOne = "     1.0000";
const std::string kZero = "     0.0000";

class MatrixEdits : public TablesTest {
 protected:
  MatrixEdits() {
    resetProcessState();
    activeProblem().nutrientSystem = problem::kStandardSystem;
  }
  // The problem, its nutrient system and the roughage list go back as they were.
  ProcessState state_;
  // Groups with `oldFeeds` cells each, feeds "A", "B", ... of which those in `roughage` are
  // roughages in the program matrix.
  void problemWith(std::vector<std::string> groups, std::vector<std::string> feeds, std::size_t oldFeeds) {
    auto& p = activeProblem();
    p.groupNames = groups;
    p.groupMembership.assign(groups.size(), problem::Cells(oldFeeds, kZero));
    p.feedNames = feeds;
  }
  void programMatrix(const std::vector<std::pair<const char*, const char*>>& feeds) {
    ASSERT_TRUE(problem::createStandardMatrixTable());
    EncipheredTableServer m(root() / "MATKUMAD7.DBF", false, false);
    m->goTop();
    bool first = true;
    for (const auto& [name, group] : feeds) {
      if (!first) m.appendBlankRecord();
      first = false;
      m.writeField("YM_ADI", name);
      m.writeField("GRUBU", group);
    }
  }
  void inraMatrix(const std::vector<const char*>& codes) {
    ASSERT_TRUE(problem::createInraMatrixTable());
    EncipheredTableServer m(root() / "IFUSKUMAD.DBF", false, false);
    m->goTop();
    bool first = true;
    for (const char* code : codes) {
      if (!first) m.appendBlankRecord();
      first = false;
      m.writeField("INR_FKOD", code);
    }
  }
  std::vector<std::string> column(std::size_t feed) {
    std::vector<std::string> c;
    for (const auto& row : activeProblem().groupMembership) c.push_back(row.at(feed));
    return c;
  }
  // Records the lists the dialog was shown and answers from `answers` in order.
  problem::GroupChooser chooser(std::vector<int> answers) {
    return [this, answers, n = std::size_t{0}](const std::string& key, const std::vector<std::string>& groups) mutable {
      asked_.push_back(key + ":" + std::to_string(groups.size()));
      return answers.at(n++);
    };
  }
  std::vector<std::string> asked_;
};

TEST_F(MatrixEdits, RoughageListFromTheProgramMatrix) {
  programMatrix({{"Yonca", "Roughage"}, {"Arpa", "Energy"}, {"Saman", " Roughage "}});
  ASSERT_TRUE(problem::roughageFeedList());
  EXPECT_EQ(problem::roughageCodes, (std::vector<std::string>{"Yonca", "Saman"}));
}

// The list is the one of the nutrient system of the problem that comes in, in both orders and
// back again: a standard problem's feeds are named, an INRA problem's are coded.
TEST_F(MatrixEdits, RoughageListFollowsTheNutrientSystemOfEachProblem) {
  programMatrix({{"Kuru ot", "Roughage"}, {"Arpa", "Energy"}});
  inraMatrix({"FF0010", "CE0001"});
  const std::vector<std::string> standard{"Kuru ot"}, inra{"FF0010"};
  for (const std::vector<int>& order : {std::vector<int>{problem::kStandardSystem, problem::kInraSystem,
                                                         problem::kStandardSystem},
                                        std::vector<int>{problem::kInraSystem, problem::kStandardSystem,
                                                         problem::kInraSystem}}) {
    resetProcessState();
    for (int system : order) {
      activeProblem().nutrientSystem = system;
      EXPECT_EQ(problem::roughageList(), system == problem::kInraSystem ? inra : standard)
          << "system " << system << " after " << order.front();
    }
  }
  EXPECT_TRUE(prompter_.messages().empty());
}

// A feed added to an INRA problem after a standard problem built the list is still a roughage.
TEST_F(MatrixEdits, NewFeedOfAnInraProblemAfterAStandardOneIsARoughage) {
  programMatrix({{"Kuru ot", "Roughage"}});
  inraMatrix({"FF0010"});
  ASSERT_EQ(problem::roughageList(), std::vector<std::string>{"Kuru ot"});
  activeProblem().nutrientSystem = problem::kInraSystem;
  problemWith({"Roughage Act.", "Concentrate Act."}, {"FF0010", "CE0001"}, 0);
  problem::roughageAndConcentrateGroups(1);
  EXPECT_EQ(column(0), (std::vector<std::string>{kOne, kZero}));
  EXPECT_EQ(column(1), (std::vector<std::string>{kZero, kOne}));
}

// Another operation reads its own matrix, and a matrix written since the list was built is
// read again.
TEST_F(MatrixEdits, RoughageListIsBuiltAgainForAnotherOrAChangedMatrix) {
  programMatrix({{"Kuru ot", "Roughage"}});
  ASSERT_EQ(problem::roughageList(), std::vector<std::string>{"Kuru ot"});
  {
    EncipheredTableServer m(root() / "MATKUMAD7.DBF", false, false);
    m.appendBlankRecord();
    m.writeField("YM_ADI", "Saman");
    m.writeField("GRUBU", "Roughage");
  }
  EXPECT_EQ(problem::roughageList(), (std::vector<std::string>{"Kuru ot", "Saman"}));

  const std::filesystem::path other = root() / "Isletme" / "F2";
  std::filesystem::create_directories(other);
  operation().operationPath = other;
  ASSERT_TRUE(problem::createStandardMatrixTable());
  {
    EncipheredTableServer m(other / "MATKUMAD7.DBF", false, false);
    m->goTop();
    m.writeField("YM_ADI", "Mısır silajı");
    m.writeField("GRUBU", "Roughage");
  }
  EXPECT_EQ(problem::roughageList(), std::vector<std::string>{"Mısır silajı"});
}

// A problem saved while another system's list was in use holds its roughages in
// "Concentrate Act.": they are read as roughages. A feed the list does not name keeps the
// group it was given.
TEST_F(MatrixEdits, ActivityGroupsSavedWithAnotherSystemsListAreMended) {
  inraMatrix({"FF0010", "FV0020", "CE0001"});
  auto& p = activeProblem();
  p.nutrientSystem = problem::kInraSystem;
  problemWith({"Roughage Act.", "Ana", "Concentrate Act."}, {"FF0010", "CE0001", "FV0020", "XX0001"}, 0);
  p.groupMembership = {{kZero, kZero, kZero, kOne},  // the user counted XX0001 as a roughage
                {kOne, kZero, kZero, kZero},
                {kOne, kOne, kOne, kZero}};
  EXPECT_EQ(problem::mendActivityGroups(), 2);
  EXPECT_EQ(p.groupMembership[0], (problem::Cells{kOne, kZero, kOne, kOne}));
  EXPECT_EQ(p.groupMembership[1], (problem::Cells{kOne, kZero, kZero, kZero}));
  EXPECT_EQ(p.groupMembership[2], (problem::Cells{kZero, kOne, kZero, kZero}));
  EXPECT_TRUE(p.groupChanged) << "the next save writes the mended groups";
  p.groupChanged = false;
  EXPECT_EQ(problem::mendActivityGroups(), 0);
  EXPECT_FALSE(p.groupChanged);
}

// A problem whose groups were swapped by hand (a concentrate in "Roughage Act.", a roughage in
// "Concentrate Act.") is read as the user saved it.
TEST_F(MatrixEdits, ActivityGroupsSwappedByHandAreKept) {
  inraMatrix({"FF0010", "CC0010"});
  auto& p = activeProblem();
  p.nutrientSystem = problem::kInraSystem;
  problemWith({"Roughage Act.", "Concentrate Act."}, {"FF0010", "CC0010"}, 0);
  p.groupMembership = {{kZero, kOne}, {kOne, kZero}};
  const auto swapped = p.groupMembership;
  EXPECT_EQ(problem::mendActivityGroups(), 0);
  EXPECT_EQ(p.groupMembership, swapped);
  EXPECT_FALSE(p.groupChanged);
}

TEST_F(MatrixEdits, ProblemWhoseMatrixIsMissingIsReadAsSaved) {
  problemWith({"Roughage Act.", "Concentrate Act."}, {"Kuru ot", "Arpa"}, 2);
  activeProblem().groupMembership = {{kZero, kZero}, {kOne, kOne}};
  const auto before = activeProblem().groupMembership;
  EXPECT_EQ(problem::mendActivityGroups(), 0);
  EXPECT_EQ(activeProblem().groupMembership, before);
  EXPECT_TRUE(prompter_.messages().empty()) << "reading a problem says nothing of a missing matrix";
}

TEST(InraRoughage, ByCodePrefix) {
  for (const char* c : {"FV001", "FE2", "FF", "FP9", "FR1", "CD3"}) EXPECT_TRUE(problem::isInraRoughageCode(c)) << c;
  for (const char* c : {"CE001", "fv001", "F", ""}) EXPECT_FALSE(problem::isInraRoughageCode(c)) << c;
  for (const char* c : {"CC001", "CX2", "MN01", "VT01"}) EXPECT_TRUE(problem::isInraConcentrateCode(c)) << c;
  for (const char* c : {"CD3", "FF01", "XX01", "C", ""}) EXPECT_FALSE(problem::isInraConcentrateCode(c)) << c;
}

TEST_F(MatrixEdits, BothActivityGroupsAndOneRealGroup) {
  programMatrix({{"Yonca", "Roughage"}});
  problemWith({"Roughage Act.", "Concentrate Act.", "Ana"}, {"Old", "Yonca", "Arpa"}, 1);
  problem::askGroupName(chooser({1, 0}));
  EXPECT_EQ(asked_, (std::vector<std::string>{"Yonca:1", "Arpa:1"}));
  EXPECT_EQ(column(1), (std::vector<std::string>{kOne, kZero, kOne}));
  EXPECT_EQ(column(2), (std::vector<std::string>{kZero, kOne, kZero}));
  EXPECT_TRUE(activeProblem().groupChanged);
}

TEST_F(MatrixEdits, OnlyActivityGroupsNeedNoDialog) {
  programMatrix({{"Yonca", "Roughage"}});
  problemWith({"ROUGHAGE ACT.", "CONCENTRATE ACT."}, {"Yonca", "Arpa"}, 0);
  problem::askGroupName(chooser({}));
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(column(0), (std::vector<std::string>{kOne, kZero}));
  EXPECT_EQ(column(1), (std::vector<std::string>{kZero, kOne}));
}

TEST_F(MatrixEdits, OneActivityGroupKeepsEveryFeedInOrder) {
  programMatrix({{"Yonca", "Roughage"}});
  problemWith({"Roughage Act.", "Ana", "Yan"}, {"Arpa", "Yonca", "Mısır"}, 0);
  problem::askGroupName(chooser({2, 1, 0}));
  EXPECT_EQ(asked_, (std::vector<std::string>{"Arpa:2", "Yonca:2", "Mısır:2"}));
  for (const auto& row : activeProblem().groupMembership) ASSERT_EQ(row.size(), 3u);
  EXPECT_EQ(column(0), (std::vector<std::string>{kZero, kZero, kOne}));  // concentrate, "Yan"
  EXPECT_EQ(column(1), (std::vector<std::string>{kOne, kOne, kZero}));   // roughage, "Ana"
  EXPECT_EQ(column(2), (std::vector<std::string>{kZero, kZero, kZero})); // concentrate, skipped
}

TEST_F(MatrixEdits, NoActivityGroupsEveryAnswerAppendsACell) {
  problemWith({"Ana", "Yan"}, {"Old", "Arpa", "Buğday"}, 1);
  problem::askGroupName(chooser({2, 0}));
  EXPECT_EQ(asked_, (std::vector<std::string>{"Arpa:2", "Buğday:2"}));
  EXPECT_EQ(column(1), (std::vector<std::string>{kZero, kOne}));
  EXPECT_EQ(column(2), (std::vector<std::string>{kZero, kZero}));
  EXPECT_TRUE(prompter_.messages().empty()) << "no matrix is needed without activity groups";
}

TEST_F(MatrixEdits, MissingMatrixCountsEveryNewFeedAsConcentrate) {
  problemWith({"Roughage Act.", "Concentrate Act."}, {"Yonca"}, 0);
  EXPECT_TRUE(problem::roughageAndConcentrateGroups(1).empty());
  EXPECT_EQ(column(0), (std::vector<std::string>{kZero, kOne}));
  EXPECT_EQ(prompter_.messages(), std::vector<std::string>{"There is no MATKUMAD7.DBF file..!"});
}

TEST_F(MatrixEdits, NewMatrixColumn) {
  auto& p = activeProblem();
  p.nutrientNames = {"DM", "CP"};
  problem::addMatrixColumn(1);
  ASSERT_EQ(p.activeMatrix.size(), 2u);
  EXPECT_EQ(p.activeMatrix[1], problem::Cells{std::string(11, ' ')});
  problem::addMatrixColumn(1);
  EXPECT_EQ(p.activeMatrix[0].size(), 1u) << "a column that exists is not added again";
  EXPECT_TRUE(p.matChanged);
}

}  // namespace
}  // namespace vexa::test
