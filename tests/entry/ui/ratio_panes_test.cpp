// The ratio panes inside a test owner that offers ratiosChanged and resetSolutionState: their columns, edits
// marking the owner, the write-backs (the reduced pane by position, keeping the solution cells
// with their ratio), the rows of a deleted nutrient and the solution columns after a run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QtTest/QAbstractItemModelTester>

#include "app/ui/shell_fixture.h"
#include "common/ui/grid_clipboard.h"
#include "entry/ui/ratio_panes.h"
#include "optimizer/least_cost_run.h"
#include "optimizer/small_ration.h"
#include "optimizer/solution_tables.h"
#include "platform/arrays/array_server.h"
#include "platform/grid/gridmodel.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::entry {
namespace {

using problem::activeProblem;
namespace ratioCell = problem::ratioCell;
using optimizer::testing::num;
// Eleven spaces: the value an empty ratio cell holds, and the filler used to pad each ratio row up
// to ratioCell::CELLS.
const std::string kBlank(11, ' ');

class TestOwner : public QWidget, public RatioPaneOwner {
 public:
  void setRatiosChanged(bool on) override { changed = on; }
  bool ratiosChanged() const override { return changed; }
  void resetSolutionState() override { ++resets; }
  bool changed = false;
  int resets = 0;
};

// Before each test, loads the small test ration as the active problem with enough data and empty
// published tables, so solution columns fill only after a run inside the test. Clears the grid
// clipboard afterwards so a copy cannot reach the next test.
class RatioPanes : public test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    activeProblem() = optimizer::testing::smallRation();
    activeProblem().parameterItems = {"1", "1", "TL", "Kg"};
    activeProblem().enoughData = true;
    optimizer::publishedTables() = {};
  }
  void TearDown() override {
    gridClipboard().clear();
    ShellTest::TearDown();
  }
  template <class Pane>
  std::unique_ptr<Pane> make() {
    // The owner is passed both as the RatioPaneOwner and as the Qt parent. Showing the pane and
    // processing events lets the grid build before any test reads it.
    auto pane = std::make_unique<Pane>(owner, &owner);
    pane->show();
    QApplication::processEvents();
    return pane;
  }
  // Records are numbered from 1, as the three-row checks use them. std::get throws if the field
  // does not hold a string.
  std::string cell(RatioGridWindow& w, long recno, const char* field) {
    ArrayServer& s = *w.grid()->server();
    return std::get<std::string>(s.valueAt(recno, s.fieldPos(field)));
  }
  // Sizes the widget to its hint, saves a screenshot under the artifact directory, and returns
  // whether the save worked.
  bool picture(QWidget& w, const char* name) {
    w.resize(w.sizeHint());
    QApplication::processEvents();
    const std::filesystem::path shot = test::artifactDir() / name;
    std::filesystem::create_directories(shot.parent_path());
    return w.grab().save(QString::fromStdString(shot.string()));
  }
  TestOwner owner;
};

// The same checks run on both pane kinds: they differ in column count, the name-column caption and
// the warning caption, but share column 6 and three rows.
TEST_F(RatioPanes, EachPaneShowsItsColumnsAndMarksItsOwner) {
  auto sub = make<RatioPaneBesideNutrients>();
  auto compact = make<CompactRatioPane>();
  struct Case {
    RatioPaneWindow* pane;
    int columns;
    const char* caption;
    const char* warningCaption;
  } cases[] = {{sub.get(), 14, "Nutrien Name\r\nNumerator", "Warnig..."},
               {compact.get(), 8, "Nutrient Name\r\nNumerator", "Warning..."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    QAbstractItemModelTester tester(c.pane->grid()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_FALSE(owner.changed);
    EXPECT_EQ(c.pane->grid()->columnCount(), c.columns);
    EXPECT_EQ(c.pane->grid()->column(6).name, "BMICON");
    EXPECT_EQ(c.pane->grid()->column(1).caption, c.caption);
    EXPECT_EQ(c.pane->grid()->server()->recCount(), 3);
    // Both panes share one owner, so the reset count is taken per case rather than assumed to
    // start at zero.
    const int resets = owner.resets;
    // The comma decimal "1,5" is stored as 1.5, and this one edit both marks the owner and resets
    // its solution once.
    ASSERT_TRUE(c.pane->grid()->editCell(1, c.pane->grid()->columnPos("BMOFIX"), "1,5"));
    EXPECT_EQ(cell(*c.pane, 1, "BMOFIX"), num(1.5));
    EXPECT_TRUE(owner.changed);
    EXPECT_EQ(owner.resets, resets + 1);
    // Row 1 now holds a fixed value, so a lower-limit edit brings up a prompt whose caption is
    // checked.
    c.pane->grid()->editCell(1, c.pane->grid()->columnPos("BMOLLIMIT"), "1");
    EXPECT_EQ(prompter.shown().back().caption, c.warningCaption);
    owner.changed = false;
  }
  EXPECT_TRUE(picture(*sub, "ratio_pane_beside_nutrients.png"));
  EXPECT_TRUE(picture(*compact, "compact_ratio_pane.png"));
}

TEST_F(RatioPanes, ReducedPaneWritesBackByPositionAndCutsTheTable) {
  problem::ActiveProblem& p = activeProblem();
  // Row i gets solution i+1 and available 10+i. After the delete, ZN's values 3 and 12 then show
  // whether solution cells follow their ratio or the row position.
  for (std::size_t i = 0; i < p.ratioEntry.size(); ++i) {
    p.ratioEntry[i].resize(ratioCell::CELLS, kBlank);
    p.ratioEntry[i][ratioCell::SOLUTION] = num(static_cast<double>(i + 1));
    p.ratioEntry[i][ratioCell::AVAILABLE] = num(10.0 + static_cast<double>(i));
  }
  auto pane = make<CompactRatioPane>();
  ASSERT_EQ(pane->grid()->server()->fieldCount(), 7);
  // Cells 1 to 5 are typed; the middle ratio is deleted.
  pane->grid()->editCell(3, pane->grid()->columnPos("BMOLLIMIT"), "0,5");
  pane->grid()->server()->goTo(2);
  // The queued Yes answers the confirmation that deleteClicked asks.
  prompter.answer(Answer::Yes);
  pane->deleteClicked();
  ASSERT_EQ(pane->grid()->server()->recCount(), 2);
  pane->writeRowsBack();
  ASSERT_EQ(p.ratioEntry.size(), 2u);
  EXPECT_EQ(rt::AllTrim(p.ratioEntry[1][ratioCell::NUMERATOR]), "ZN");
  EXPECT_EQ(p.ratioEntry[1][ratioCell::LOWER], num(0.5));
  EXPECT_EQ(p.ratioEntry[1][ratioCell::UPPER], num(2));
  // The solution cells stay with their own ratio, not with the row position.
  EXPECT_EQ(p.ratioEntry[1][ratioCell::SOLUTION], num(3));
  EXPECT_EQ(p.ratioEntry[1][ratioCell::AVAILABLE], num(12));
  EXPECT_EQ(p.ratioEntry[0][ratioCell::SOLUTION], num(1));
}

TEST_F(RatioPanes, DeletedNutrientRemovesItsRatiosCaseSensitively) {
  auto pane = make<RatioPaneBesideNutrients>();
  // Only the second of the three rows, ca/cp, is kept.
  pane->delRatio("CP");  // CP/NEL and ZN/CP go; ca/cp stays
  ASSERT_EQ(pane->grid()->server()->recCount(), 1);
  EXPECT_EQ(rt::AllTrim(cell(*pane, 1, "BMONAME1")), "ca");
  EXPECT_TRUE(owner.changed);
  pane->writeRowsBack();
  EXPECT_EQ(activeProblem().ratioEntry.size(), 1u);
  // The one remaining row is written back padded to the full ratio width.
  EXPECT_EQ(activeProblem().ratioEntry[0].size(), static_cast<std::size_t>(ratioCell::CELLS));
}

TEST_F(RatioPanes, SolutionColumnsAfterTheOwnersRun) {
  problem::ActiveProblem& p = activeProblem();
  // Hay and straw get available amounts so the run has an available ration to compute ratios from.
  p.feedEntry[0][problem::feedCell::AVAILABLE] = num(10);  // hay
  p.feedEntry[3][problem::feedCell::AVAILABLE] = num(5);   // straw
  auto sub = make<RatioPaneBesideNutrients>();
  auto compact = make<CompactRatioPane>();
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  sub->showSolutionColumns(2);
  compact->showSolutionColumns(2);
  const auto& table = optimizer::publishedTables().ratioResult;
  // Both panes read the same published table, where table row r-1 feeds grid record r.
  for (RatioPaneWindow* pane : {static_cast<RatioPaneWindow*>(sub.get()),
                                static_cast<RatioPaneWindow*>(compact.get())}) {
    EXPECT_EQ(cell(*pane, 1, "BMOACOZUM"), table[0][0]);
    EXPECT_EQ(cell(*pane, 2, "BMOSPRICE"), table[1][1]);
  }
  // The two-pane pane shows the available ratio with 3 decimals, on dry matter:
  // CP/NEL (9 x 10 + 4.5 x 4) / (9 x 1.2 + 4.5 x 0.8) = 108 / 14.4.
  ASSERT_TRUE(p.manualSolutionExists);
  // 108 / 14.4 = 7.5.
  EXPECT_EQ(cell(*sub, 1, "BMOMCOZUM"), num(7.5));
  EXPECT_EQ(cell(*compact, 1, "BMOACOZUM"), table[0][0]);
  EXPECT_TRUE(picture(*sub, "ratio_pane_beside_nutrients_solution.png"));
  EXPECT_TRUE(picture(*compact, "compact_ratio_pane_solution.png"));
}

}  // namespace
}  // namespace vexa::entry
