// Group cells of new feeds, the roughage list and the active-matrix column.
#include <gtest/gtest.h>

#include "operations/tables_fixture.h"
#include "platform/dbf/dbf.h"
#include "problem/active_problem.h"
#include "common/data_servers.h"
#include "problem/matrix_edits.h"
#include "problem/matrix_tables.h"

namespace vexa::test {
namespace {

using problem::activeProblem;

const std::string kOne = "     1.0000";
const std::string kZero = "     0.0000";

class MatrixEdits : public TablesTest {
 protected:
  MatrixEdits() {
    activeProblem().reset();
    activeProblem().G_BMSISTEM = problem::kStandardSystem;
    problem::G_KABAYEM.clear();
  }
  ~MatrixEdits() override {
    activeProblem().reset();
    problem::G_KABAYEM.clear();
  }
  // Groups with `oldFeeds` cells each, feeds "A", "B", ... of which those in `roughage` are
  // roughages in the program matrix.
  void problemWith(std::vector<std::string> groups, std::vector<std::string> feeds, std::size_t oldFeeds) {
    auto& p = activeProblem();
    p.G_GRPADLAR = groups;
    p.G_GRPMAT.assign(groups.size(), problem::Cells(oldFeeds, kZero));
    p.G_YMADLAR = feeds;
  }
  void programMatrix(const std::vector<std::pair<const char*, const char*>>& feeds) {
    ASSERT_TRUE(problem::RMAT_CREATE());
    CRYPTDBSERVER m(root() / "MATKUMAD7.DBF", false, false);
    m->goTop();
    bool first = true;
    for (const auto& [name, group] : feeds) {
      if (!first) m.APPEND();
      first = false;
      m.FIELDPUT("YM_ADI", name);
      m.FIELDPUT("GRUBU", group);
    }
  }
  std::vector<std::string> column(std::size_t feed) {
    std::vector<std::string> c;
    for (const auto& row : activeProblem().G_GRPMAT) c.push_back(row.at(feed));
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
  ASSERT_TRUE(problem::FGETKABAYEMLIST());
  EXPECT_EQ(problem::G_KABAYEM, (std::vector<std::string>{"Yonca", "Saman"}));
}

TEST(InraRoughage, ByCodePrefix) {
  for (const char* c : {"FV001", "FE2", "FF", "FP9", "FR1", "CD3"}) EXPECT_TRUE(problem::INKABAYEMMI(c)) << c;
  for (const char* c : {"CE001", "fv001", "F", ""}) EXPECT_FALSE(problem::INKABAYEMMI(c)) << c;
}

TEST_F(MatrixEdits, BothActivityGroupsAndOneRealGroup) {
  programMatrix({{"Yonca", "Roughage"}});
  problemWith({"Roughage Act.", "Concentrate Act.", "Ana"}, {"Old", "Yonca", "Arpa"}, 1);
  problem::ASKGRUPNAME(chooser({1, 0}));
  EXPECT_EQ(asked_, (std::vector<std::string>{"Yonca:1", "Arpa:1"}));
  EXPECT_EQ(column(1), (std::vector<std::string>{kOne, kZero, kOne}));
  EXPECT_EQ(column(2), (std::vector<std::string>{kZero, kOne, kZero}));
  EXPECT_TRUE(activeProblem().G_GRPDEG);
}

TEST_F(MatrixEdits, OnlyActivityGroupsNeedNoDialog) {
  programMatrix({{"Yonca", "Roughage"}});
  problemWith({"ROUGHAGE ACT.", "CONCENTRATE ACT."}, {"Yonca", "Arpa"}, 0);
  problem::ASKGRUPNAME(chooser({}));
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(column(0), (std::vector<std::string>{kOne, kZero}));
  EXPECT_EQ(column(1), (std::vector<std::string>{kZero, kOne}));
}

TEST_F(MatrixEdits, OneActivityGroupKeepsEveryFeedInOrder) {
  programMatrix({{"Yonca", "Roughage"}});
  problemWith({"Roughage Act.", "Ana", "Yan"}, {"Arpa", "Yonca", "Mısır"}, 0);
  problem::ASKGRUPNAME(chooser({2, 1, 0}));
  EXPECT_EQ(asked_, (std::vector<std::string>{"Arpa:2", "Yonca:2", "Mısır:2"}));
  for (const auto& row : activeProblem().G_GRPMAT) ASSERT_EQ(row.size(), 3u);
  EXPECT_EQ(column(0), (std::vector<std::string>{kZero, kZero, kOne}));  // concentrate, "Yan"
  EXPECT_EQ(column(1), (std::vector<std::string>{kOne, kOne, kZero}));   // roughage, "Ana"
  EXPECT_EQ(column(2), (std::vector<std::string>{kZero, kZero, kZero})); // concentrate, skipped
}

TEST_F(MatrixEdits, NoActivityGroupsEveryAnswerAppendsACell) {
  problemWith({"Ana", "Yan"}, {"Old", "Arpa", "Buğday"}, 1);
  problem::ASKGRUPNAME(chooser({2, 0}));
  EXPECT_EQ(asked_, (std::vector<std::string>{"Arpa:2", "Buğday:2"}));
  EXPECT_EQ(column(1), (std::vector<std::string>{kZero, kOne}));
  EXPECT_EQ(column(2), (std::vector<std::string>{kZero, kZero}));
  EXPECT_TRUE(prompter_.messages().empty()) << "no matrix is needed without activity groups";
}

TEST_F(MatrixEdits, MissingMatrixCountsEveryNewFeedAsConcentrate) {
  problemWith({"Roughage Act.", "Concentrate Act."}, {"Yonca"}, 0);
  EXPECT_TRUE(problem::ONLYKABKESGRPS(1).empty());
  EXPECT_EQ(column(0), (std::vector<std::string>{kZero, kOne}));
  EXPECT_EQ(prompter_.messages(), std::vector<std::string>{"There is no MATKUMAD7.DBF file..!"});
}

TEST_F(MatrixEdits, NewMatrixColumn) {
  auto& p = activeProblem();
  p.G_BMADLAR = {"DM", "CP"};
  problem::ADDMATCOL(1);
  ASSERT_EQ(p.G_AKTMAT.size(), 2u);
  EXPECT_EQ(p.G_AKTMAT[1], problem::Cells{std::string(11, ' ')});
  problem::ADDMATCOL(1);
  EXPECT_EQ(p.G_AKTMAT[0].size(), 1u) << "a column that exists is not added again";
  EXPECT_TRUE(p.G_MATDEG);
}

}  // namespace
}  // namespace vexa::test
