// The two group panes inside a test owner that keeps feedGroupsChanged and the solution-state button as
// the composite windows do: columns, the owner's flag, the activity groups, the write-back of
// each kind, a middle delete in the reduced pane and the columns after the owner's run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QtTest/QAbstractItemModelTester>

#include "app/ui/shell_fixture.h"
#include "common/ui/grid_clipboard.h"
#include "entry/ui/group_panes.h"
#include "optimizer/least_cost_run.h"
#include "optimizer/small_ration.h"
#include "platform/grid/gridmodel.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/matrix_edits.h"

namespace vexa::entry {
namespace {

using problem::activeProblem;
namespace grp = problem::grp;

std::string n3(double v) { return rt::Str(v, 11, 3); }

class TestOwner : public QWidget, public GroupPaneOwner {
 public:
  void setFeedGroupsChanged(bool on) override { changed = on; }
  bool feedGroupsChanged() const override { return changed; }
  void resetSolutionState() override { ++resets; }
  // The composite windows' commit: the pane refreshes and writes back when it has changes.
  void commitPane(GroupPaneWindow& pane) {
    if (!changed) return;
    pane.commitOpenEdit();
    pane.writeRowsBack();
    activeProblem().groupChanged = true;
    changed = false;
  }
  bool changed = false;
  int resets = 0;
};

class GroupPanes : public test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    activeProblem() = optimizer::testing::smallRation();
    activeProblem().parameterItems = {"1", "1", "TL", "Kg"};
    activeProblem().enoughData = true;
    problem::setRoughageList({"Hay", "Straw"});
  }
  void TearDown() override {
    gridClipboard().clear();
    problem::roughageCodes.clear();
    ShellTest::TearDown();
  }
  template <class Pane>
  std::unique_ptr<Pane> make() {
    auto pane = std::make_unique<Pane>(owner, &owner);
    pane->show();
    QApplication::processEvents();
    return pane;
  }
  std::string cell(GroupPaneWindow& w, long recno, const char* field) {
    ArrayServer& s = *w.grid()->server();
    return std::get<std::string>(s.valueAt(recno, s.fieldPos(field)));
  }
  bool picture(QWidget& w, const char* name) {
    w.resize(w.sizeHint());
    QApplication::processEvents();
    const std::filesystem::path shot = test::artifactDir() / name;
    std::filesystem::create_directories(shot.parent_path());
    return w.grab().save(QString::fromStdString(shot.string()));
  }
  // Three groups: the activity groups and "Minerals" (Soybean meal, Straw), each with a
  // solution text of its own.
  void threeGroups() {
    problem::ActiveProblem& p = activeProblem();
    optimizer::testing::addGroup(p, "Minerals", 4.0, {2, 3});
    for (std::size_t g = 0; g < p.groupEntry.size(); ++g) {
      p.groupEntry[g][grp::SOLUTION] = n3(static_cast<double>(g + 1));
    }
  }

  TestOwner owner;
};

TEST_F(GroupPanes, EachPaneShowsItsColumns) {
  struct Case {
    bool compact;
    const char* grid;
    int columns, picturePos;
    const char* share;
    const char* file;
  };
  const Case cases[] = {{false, "feedGroupGrid", 14, 6, "%\r\nin DMI", "group_pane_beside_feeds.png"},
                        {true, "feedGroupGrid", 8, 5, "in DMI\r\n%", "compact_group_pane.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid);
    std::unique_ptr<GroupPaneWindow> pane;
    if (c.compact) pane = make<CompactGroupPane>(); else pane = make<GroupPaneBesideFeeds>();
    QAbstractItemModelTester tester(pane->grid()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(pane->grid()->objectName().toStdString(), c.grid);
    EXPECT_EQ(pane->grid()->columnCount(), c.columns);
    EXPECT_EQ(pane->grid()->column(c.picturePos).name, "YMICON");
    EXPECT_EQ(pane->grid()->column(pane->grid()->columnPos("YMGYZDKMT")).caption, c.share);
    EXPECT_FALSE(owner.changed);
    EXPECT_TRUE(pane->contextMenu()->isEnabled(21498));
    // An edit marks the owner and resets its button.
    ASSERT_TRUE(pane->grid()->editCell(1, 3, "2"));
    EXPECT_TRUE(owner.changed);
    EXPECT_EQ(owner.resets, 1);
    owner.changed = false;
    owner.resets = 0;
    EXPECT_TRUE(picture(*pane, c.file));
  }
}

TEST_F(GroupPanes, OpeningAddsTheMissingActivityGroupAndMarksTheOwner) {
  problem::ActiveProblem& p = activeProblem();
  p.groupNames.pop_back();
  p.groupEntry.pop_back();
  p.groupMembership.pop_back();
  auto pane = make<CompactGroupPane>();
  EXPECT_TRUE(owner.changed);
  ASSERT_EQ(pane->grid()->server()->recCount(), 2);
  EXPECT_EQ(rt::AllTrim(cell(*pane, 2, "YMGNAME")), "Concentrate Act.");
  owner.commitPane(*pane);
  ASSERT_EQ(p.groupEntry.size(), 2u);
  EXPECT_EQ(p.groupEntry[1].size(), 13u);
  EXPECT_EQ(p.groupNames.size(), 2u);
}

TEST_F(GroupPanes, TwoPanePaneWritesTheWholeTable) {
  threeGroups();
  auto pane = make<GroupPaneBesideFeeds>();
  ASSERT_TRUE(pane->grid()->editCell(3, 2, "1,5"));
  owner.commitPane(*pane);
  problem::ActiveProblem& p = activeProblem();
  ASSERT_EQ(p.groupEntry.size(), 3u);
  EXPECT_EQ(p.groupEntry[2][grp::FIXED], n3(1.5));
  EXPECT_TRUE(rt::IsBlank(p.groupEntry[2][grp::UPPER]));
  EXPECT_EQ(p.groupEntry[2].size(), 13u);
  EXPECT_TRUE(p.groupChanged);
  EXPECT_FALSE(owner.changed);
}

TEST_F(GroupPanes, ReducedPaneWritesCellsOneToFourAndKeepsSolutionsWithTheirGroup) {
  threeGroups();
  problem::ActiveProblem& p = activeProblem();
  auto pane = make<CompactGroupPane>();
  ASSERT_EQ(pane->grid()->server()->recCount(), 3);
  EXPECT_EQ(cell(*pane, 3, "YMGACOZUM"), n3(3));
  // Cells 1 to 5 of the table after an edit of a name and a limit of the first row.
  ASSERT_TRUE(pane->grid()->editCell(1, 4, "11"));
  // The middle group deleted in the pane.
  pane->grid()->server()->goTo(2);
  prompter.answer(Answer::Yes);
  pane->deleteClicked();
  EXPECT_EQ(pane->grid()->currentColumn(), 2);
  EXPECT_EQ(p.groupNames, (std::vector<std::string>{"Roughage Act.", "Minerals"}));
  owner.commitPane(*pane);
  // The commit adds the deleted activity group again, at the end.
  ASSERT_EQ(p.groupEntry.size(), 3u);
  EXPECT_EQ(p.groupEntry[0][grp::UPPER], n3(11));
  EXPECT_EQ(p.groupEntry[0][grp::SOLUTION], n3(1));
  EXPECT_EQ(rt::AllTrim(p.groupEntry[1][grp::NAME]), "Minerals");
  EXPECT_EQ(p.groupEntry[1][grp::SOLUTION], n3(3));
  EXPECT_EQ(rt::AllTrim(p.groupEntry[2][grp::NAME]), "Concentrate Act.");
  EXPECT_EQ(p.groupNames, (std::vector<std::string>{"Roughage Act.", "Minerals", "Concentrate Act."}));
  EXPECT_EQ(p.groupMembership.size(), 3u);
  // Deleting every group empties the table and the matrix; closing brings the activity
  // groups back.
  prompter.answer(Answer::Yes).answer(Answer::Yes).answer(Answer::Yes);
  pane->deleteClicked();
  pane->deleteClicked();
  pane->deleteClicked();
  EXPECT_EQ(pane->grid()->server()->recCount(), 0);
  EXPECT_TRUE(p.groupMembership.empty());
  pane->close();
  QApplication::processEvents();
  EXPECT_EQ(p.groupNames, (std::vector<std::string>{"Roughage Act.", "Concentrate Act."}));
  EXPECT_EQ(p.groupEntry.size(), 2u);
}

TEST_F(GroupPanes, ColumnsAfterTheOwnersRun) {
  auto full = make<GroupPaneBesideFeeds>();
  auto reduced = make<CompactGroupPane>();
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  full->showSolutionColumns(3);
  reduced->showSolutionColumns(3);
  EXPECT_EQ(cell(*full, 1, "YMGACOZUM"), n3(10));
  EXPECT_EQ(cell(*full, 1, "YMGYZDKMT"), rt::Str(50, 11, 2));
  EXPECT_EQ(cell(*reduced, 2, "YMGACOZUM"), n3(10));
  EXPECT_EQ(cell(*reduced, 2, "YMGYZDKMT"), rt::Str(50, 11, 2));
  EXPECT_TRUE(picture(*reduced, "compact_group_pane_solution.png"));
}

}  // namespace
}  // namespace vexa::entry
