// The nutrient-ratio window reached through Active Problems Entries > Nutrient Ratios: typing
// and pasting limits, adding and deleting ratios, the write-back on Save and on closing, and
// solutions from the window with the solution, comparison and available-ration columns.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QAbstractItemModelTester>

#include "common/command_ids.h"
#include "common/data_servers.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/choosers.h"
#include "entry/ui/ratio_window.h"
#include "entry_window_fixture.h"
#include "optimizer/small_ration.h"
#include "optimizer/solution_tables.h"
#include "platform/arrays/array_server.h"
#include "platform/gui/commands.h"
#include "platform/grid/gridmodel.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::entry {
namespace {

using problem::activeProblem;
namespace ratioCell = problem::ratioCell;
using optimizer::testing::num;
const std::string kBlank(11, ' ');

class RatioWindow : public test::EntryWindowTest {
 protected:

  RatioEntryWindow* open() {
    return openWindow<RatioEntryWindow>(cmd::ID_NUTRIENT_RATIOS, kRatioWindowName);
  }
  std::string cell(RatioEntryWindow& w, long recno, const char* field) {
    ArrayServer& s = *w.grid()->server();
    return std::get<std::string>(s.valueAt(recno, s.fieldPos(field)));
  }
  int pos(RatioEntryWindow& w, const char* field) { return w.grid()->columnPos(field); }
  // Answers the two choosers of Add Ratio with these positions.
  void choose(int numerator, int denominator) {
    for (int pick : {numerator, denominator}) {
      prompter.modal([pick](ModalDialog& d) {
        auto& s = dynamic_cast<dialogs::SingleChoice&>(d);
        if (pick > 0) s.rowClicked(pick);
        return s.okClicked();
      });
    }
  }
};

TEST_F(RatioWindow, OpensFromTheMenuOverAPaddedCopyOfTheRatios) {
  RatioEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  QAbstractItemModelTester tester(w->grid()->model(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(w->windowTitle(), "Nutrient Ratio Data Entry");
  EXPECT_EQ(w->grid()->columnCount(), 14);
  EXPECT_EQ(w->grid()->column(6).name, "YMICON");
  EXPECT_EQ(w->grid()->column(1).caption, "Nutrient\r\nName-I");
  EXPECT_EQ(w->grid()->server()->recCount(), 3);
  EXPECT_EQ(cell(*w, 1, "BMOMCFARKI"), kBlank);  // rows read from a file had 11 cells
  EXPECT_EQ(w->stateButton().look(), "SPOROLOG");
  EXPECT_EQ(w->findChild<QLineEdit*>("solutionCostEdit")->toolTip(), "Solution Cost");
  EXPECT_EQ(open(), w);
  EXPECT_EQ(window->dataWindows().size(), 1u);
  // Closing without an edit leaves the table as it was.
  const auto before = activeProblem().ratioEntry;
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(activeProblem().ratioEntry, before);
}

TEST_F(RatioWindow, TypedLimitsFollowTheRulesAndGoBackOnSave) {
  RatioEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  // Row 1, CP/NEL, has no limits.
  ASSERT_TRUE(w->grid()->editCell(1, pos(*w, "BMOULIMIT"), "2"));
  EXPECT_EQ(cell(*w, 1, "BMOULIMIT"), num(2));
  w->grid()->editCell(1, pos(*w, "BMOLLIMIT"), "1-,5x");  // letters and minus vanish
  EXPECT_EQ(cell(*w, 1, "BMOLLIMIT"), num(1.5));
  w->grid()->editCell(1, pos(*w, "BMOLLIMIT"), "3");  // above the upper limit: old value kept
  EXPECT_EQ(cell(*w, 1, "BMOLLIMIT"), num(1.5));
  w->grid()->editCell(1, pos(*w, "BMOFIX"), "5");
  EXPECT_EQ(cell(*w, 1, "BMOFIX"), num(5));
  EXPECT_EQ(cell(*w, 1, "BMOLLIMIT"), kBlank);
  EXPECT_EQ(cell(*w, 1, "BMOULIMIT"), kBlank);
  w->grid()->editCell(1, pos(*w, "BMOULIMIT"), "7");
  EXPECT_EQ(prompter.messages().back(), "For Lower/Upper limit entry, first delete the fixed entry!");
  EXPECT_EQ(cell(*w, 1, "BMOULIMIT"), kBlank);
  EXPECT_TRUE(w->changed());
  EXPECT_EQ(w->stateButton().look(), "SPOROLOG");

  EXPECT_NE(activeProblem().ratioEntry[0][ratioCell::FIXED], num(5));
  window->commitChildWindows();
  ASSERT_EQ(activeProblem().ratioEntry[0].size(), static_cast<std::size_t>(ratioCell::CELLS));
  EXPECT_EQ(activeProblem().ratioEntry[0][ratioCell::FIXED], num(5));
  EXPECT_TRUE(activeProblem().ratioChanged);
  EXPECT_FALSE(w->changed());
}

TEST_F(RatioWindow, PasteIsCheckedAgainstTheRow) {
  RatioEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  // Row 2, ca/cp, has the upper limit 1.
  w->grid()->server()->goTo(2);
  w->grid()->setCurrentColumn(pos(*w, "BMOLLIMIT"));
  gridClipboard().set(num(1));
  w->pasteClipboard();
  EXPECT_EQ(prompter.messages().back(), "Incompatible data entry...");
  EXPECT_EQ(cell(*w, 2, "BMOLLIMIT"), kBlank);
  gridClipboard().set("abc");
  w->pasteClipboard();
  EXPECT_EQ(prompter.messages().back(), "The value to paste is not a number!");
  gridClipboard().set(num(0.5));
  w->pasteClipboard();
  EXPECT_EQ(cell(*w, 2, "BMOLLIMIT"), num(0.5));
  // Copy on a name column does nothing; Delete blanks a limit.
  w->grid()->setCurrentColumn(pos(*w, "BMONAME1"));
  gridClipboard().clear();
  w->copySelection();
  EXPECT_FALSE(gridClipboard().value());
  w->grid()->setCurrentColumn(pos(*w, "BMOULIMIT"));
  w->clearCurrentCell();
  EXPECT_EQ(rt::AllTrim(cell(*w, 2, "BMOULIMIT")), "");
}

TEST_F(RatioWindow, AddRatioRefusesDuplicatesAndDeleteRatioAsks) {
  RatioEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  // Nutrients: DM, DMI, CP, NEL, CA. CP over NEL exists; "cp" over "NEL" is the same ratio.
  choose(3, 3);  // CP, then NEL of the list without CP
  EXPECT_FALSE(w->addClicked());
  EXPECT_EQ(prompter.messages().back(), "The nutrient ratio entered is still available...");
  choose(4, 3);  // NEL over CP: the reversed ratio is another one
  ASSERT_TRUE(w->addClicked());
  ASSERT_EQ(w->grid()->server()->recCount(), 4);
  EXPECT_EQ(cell(*w, 4, "BMONAME1"), rt::PadR("NEL", 15));
  EXPECT_EQ(cell(*w, 4, "BMONAME2"), rt::PadR("CP", 15));
  EXPECT_EQ(cell(*w, 4, "BMOFIX"), kBlank);

  w->grid()->server()->goTo(2);
  prompter.answer(Answer::No);
  w->deleteClicked();
  EXPECT_EQ(w->grid()->server()->recCount(), 4);
  prompter.answer(Answer::Yes);
  w->deleteClicked();
  ASSERT_EQ(w->grid()->server()->recCount(), 3);
  EXPECT_EQ(rt::AllTrim(cell(*w, 2, "BMONAME1")), "ZN");
  // Closing writes the whole table back in grid order.
  w->close();
  QApplication::processEvents();
  const auto& t = activeProblem().ratioEntry;
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(rt::AllTrim(t[0][ratioCell::NUMERATOR]), "CP");
  EXPECT_EQ(rt::AllTrim(t[1][ratioCell::NUMERATOR]), "ZN");
  EXPECT_EQ(rt::AllTrim(t[2][ratioCell::NUMERATOR]), "NEL");
  EXPECT_FALSE(gridClipboard().value());
}

TEST_F(RatioWindow, SolutionsFillTheColumnsFromTheRun) {
  problem::ActiveProblem& p = activeProblem();
  // Hay and barley are in the available ration.
  p.feedEntry[0][problem::feedCell::AVAILABLE] = num(10);
  p.feedEntry[1][problem::feedCell::AVAILABLE] = num(5);
  p.manualSolutionExists = true;
  RatioEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  // An edit first: the solution commits it.
  w->grid()->editCell(1, pos(*w, "BMOLLIMIT"), "0,1");
  w->menu()->action(9511)->trigger();
  QApplication::processEvents();
  ASSERT_EQ(p.solutionCount, 1);
  EXPECT_EQ(p.ratioEntry[0][ratioCell::LOWER], num(0.1));
  EXPECT_EQ(w->stateButton().look(), "OKCVAR");
  const auto& table = optimizer::publishedTables().ratioResult;
  ASSERT_GE(table.size(), 2u);
  EXPECT_EQ(cell(*w, 1, "BMOACOZUM"), table[0][0]);
  EXPECT_EQ(cell(*w, 2, "BMOSPRICE"), table[1][1]);
  EXPECT_EQ(cell(*w, 1, "BMOOCOZUM"), kBlank);  // the first run has no previous value
  EXPECT_FALSE(w->findChild<QLineEdit*>("solutionCostEdit")->text().isEmpty());
  // Available ratio CP/NEL: (10 x 0.9 x 10 + 5 x 0.88 x 12) / (10 x 0.9 x 1.2 + 5 x 0.88 x 2).
  const double ratio = (90.0 + 52.8) / (10.8 + 8.8);
  EXPECT_EQ(cell(*w, 1, "BMOMCOZUM"), rt::Str(rt::Round(ratio, 3), 11, 4));
  EXPECT_FALSE(rt::IsBlank(cell(*w, 1, "BMOMCFARKI")));
  EXPECT_EQ(cell(*w, 3, "BMOMCOZUM"), kBlank);  // ZN is no nutrient of the problem
  const std::string first = cell(*w, 1, "BMOACOZUM");

  // The second run, clicking the state button: the previous column holds the first value.
  p.feedEntry[0][problem::feedCell::PRICE] = num(0.9);
  w->findChild<QPushButton*>("solutionStateButton")->click();
  QApplication::processEvents();
  ASSERT_EQ(p.solutionCount, 2);
  EXPECT_EQ(cell(*w, 1, "BMOOCOZUM"), first);
  EXPECT_EQ(cell(*w, 1, "BMOACOZUM"), optimizer::publishedTables().ratioResult[0][0]);
  EXPECT_TRUE(savePicture(*w, "ratio_window_solution.png"));
  // An edit sends the button back to "not solved"; the state itself stays.
  w->grid()->editCell(2, pos(*w, "BMOLLIMIT"), "0,2");
  EXPECT_EQ(w->stateButton().look(), "SPOROLOG");
  EXPECT_EQ(p.optimumState, "E");
}

TEST_F(RatioWindow, NotEnoughDataSolvesNothing) {
  RatioEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  activeProblem().enoughData = false;
  w->solveClicked();
  EXPECT_EQ(activeProblem().solutionCount, 0);
  EXPECT_EQ(window->currentStatus(), "Not enough data entry was made...");
}

}  // namespace
}  // namespace vexa::entry
