// The three feed panes inside a test owner that keeps feedsChanged and the solution-state button as
// the composite windows do: rows, footers, the owner's flags, the write-back of each kind and
// the rebuild after a solution; a picture of each pane.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QtTest/QAbstractItemModelTester>

#include "app/ui/shell_fixture.h"
#include "common/ui/grid_clipboard.h"
#include "entry/ui/feed_panes.h"
#include "optimizer/least_cost_run.h"
#include "optimizer/small_ration.h"
#include "platform/grid/gridmodel.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::entry {
namespace {

using problem::activeProblem;
namespace feedCell = problem::feedCell;

// Formats a number as the feed cells hold it: width 11 with three decimals, so 0.5 gives "
// 0.500".
std::string n3(double v) { return rt::Str(v, 11, 3); }

// Stands in for a composite window: it keeps the changed flag and counts solution-state resets and
// menu updates, so a test reads the counters before and after an edit.
class TestOwner : public QWidget, public FeedPaneOwner {
 public:
  void setFeedsChanged(bool on) override { changed = on; }
  bool feedsChanged() const override { return changed; }
  void resetSolutionState() override { ++resets; }
  void enableMenuCommands() override { ++menuUpdates; }
  bool changed = false;
  int resets = 0;
  int menuUpdates = 0;
};

class FeedPanes : public test::ShellTest {
 protected:
  // Each test starts from the small ration with enoughData set, whatever an earlier test left in
  // the active problem.
  void SetUp() override {
    ShellTest::SetUp();
    activeProblem() = optimizer::testing::smallRation();
    activeProblem().parameterItems = {"1", "1", "TL", "Kg"};
    activeProblem().enoughData = true;
  }
  void TearDown() override {
    // Cleared so a value put on the grid clipboard cannot reach the next test.
    gridClipboard().clear();
    ShellTest::TearDown();
  }

  template <class Pane>
  std::unique_ptr<Pane> make() {
    // The owner is both the pane's FeedPaneOwner and its parent widget; as a fixture member it
    // outlives the pane the test holds.
    auto pane = std::make_unique<Pane>(owner, &owner);
    pane->show();
    QApplication::processEvents();
    return pane;
  }
  // Record numbers start at 1 and row r sits at data()[r - 1]; the first column is matched after
  // trimming, and 0 means no row has that name.
  long recordOf(FeedPaneWindow& w, const std::string& name) {
    ArrayServer& s = *w.grid()->server();
    for (long r = 1; r <= s.recCount(); ++r) {
      const auto* cell = std::get_if<std::string>(&s.data()[static_cast<std::size_t>(r - 1)][0]);
      if (cell && rt::AllTrim(*cell) == name) return r;
    }
    return 0;
  }
  bool picture(FeedPaneWindow& w, const char* name) {
    w.resize(w.sizeHint());
    QApplication::processEvents();
    const std::filesystem::path shot = test::artifactDir() / name;
    std::filesystem::create_directories(shot.parent_path());
    return w.grab().save(QString::fromStdString(shot.string()));
  }

  TestOwner owner;
};

TEST_F(FeedPanes, EachPaneShowsItsColumnsAndMarksItsOwner) {
  struct Case {
    const char* picture;
    int columns;
  };
  auto sub = make<FeedPaneBesideNutrients>();
  auto sub2 = make<FeedPaneBesideGroups>();
  auto compact = make<CompactFeedPane>();
  const std::pair<FeedPaneWindow*, Case> panes[] = {
      {sub.get(), {"feed_pane_beside_nutrients.png", 16}},
      {sub2.get(), {"feed_pane_beside_groups.png", 16}},
      {compact.get(), {"compact_feed_pane.png", 9}},
  };
  for (const auto& [pane, c] : panes) {
    SCOPED_TRACE(c.picture);
    // The model is checked for the whole loop pass; a broken model fails the test at once.
    QAbstractItemModelTester tester(pane->grid()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(pane->grid()->columnCount(), c.columns);
    EXPECT_EQ(pane->grid()->column(6).name, "YMICON");
    EXPECT_EQ(pane->grid()->server()->recCount(), 4);
    // Flag and reset count are taken fresh so only this pane's Fix edit is measured: it must mark
    // the owner and reset the solution state exactly once, leaving the price flag off.
    owner.changed = false;
    const int resets = owner.resets;
    const long hay = recordOf(*pane, "Hay");
    ASSERT_TRUE(pane->grid()->editCell(hay, pane->grid()->columnPos("YMFIX"), "3"));
    EXPECT_TRUE(owner.changed);
    EXPECT_EQ(owner.resets, resets + 1);
    EXPECT_TRUE(pane->priceChanged() == false);
    EXPECT_TRUE(picture(*pane, c.picture));
  }
}

TEST_F(FeedPanes, FourPanePaneGivesBackOnlyItsCells) {
  auto pane = make<CompactFeedPane>();
  const long hay = recordOf(*pane, "Hay");
  pane->grid()->editCell(hay, pane->grid()->columnPos("YMPRICE"), "0,5");
  // Only the price may change: every cell from DM_PERCENT up to CELLS must match its value before
  // the write-back.
  const problem::Row before = activeProblem().feedEntry[0];
  pane->writeRowsBack();
  const problem::Row& after = activeProblem().feedEntry[0];
  EXPECT_EQ(after[feedCell::PRICE], n3(0.5));
  for (int c = feedCell::DM_PERCENT; c < feedCell::CELLS; ++c) EXPECT_EQ(after[c], before[c]) << c;
  EXPECT_FALSE(activeProblem().feedChanged);  // the owner sets it
}

TEST_F(FeedPanes, RebuiltAfterASolutionWithItsFooters) {
  auto pane = make<FeedPaneBesideNutrients>();
  const int footerPos = pane->grid()->columnPos("YMACOZUM");
  EXPECT_EQ(pane->grid()->footer(footerPos), "");
  // The rows go back before the run so the run sees the pane's values; then the pane copies the
  // rows, sorts them and rebuilds, in that order, and the solution footer is filled.
  pane->writeRowsBack();
  ASSERT_NE(optimizer::runLeastCost(true), 0);
  pane->copyFeedRows();
  pane->sortFeedEntry();
  pane->finishSetup(true);
  EXPECT_NE(pane->grid()->footer(footerPos), "");
  // The diff-II footer waits for a saved solution and a run; none is saved here.
  EXPECT_EQ(pane->grid()->footer(pane->grid()->columnPos("YMKCFARKI")), "");
  EXPECT_TRUE(picture(*pane, "feed_pane_after_solution.png"));
}

}  // namespace
}  // namespace vexa::entry
