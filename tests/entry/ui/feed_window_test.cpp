// The feed-ingredient window reached through Active Problems Entries > Feed Ingredient Data:
// typing into the grid, the write-back on Save, the entry mode and a solution from the window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QAbstractItemModelTester>

#include "app/shell_commands.h"
#include "common/data_servers.h"
#include "common/ui/grid_clipboard.h"
#include "entry/price_save.h"
#include "entry/solution_columns.h"
#include "entry/ui/feed_window.h"
#include "entry_window_fixture.h"
#include "optimizer/small_ration.h"
#include "platform/grid/gridmodel.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "common/settings_store.h"
#include "platform/gui/commands.h"

namespace vexa::entry {
namespace {

using problem::activeProblem;
namespace feedCell = problem::feedCell;

std::string n3(double v) { return rt::Str(v, 11, 3); }

class FeedWindow : public test::EntryWindowTest {
 protected:

  FeedEntryWindow* open() { return openWindow<FeedEntryWindow>(app::ID_FEED_DATA, kFeedWindowName); }

  long recordOf(FeedEntryWindow& w, const std::string& name) {
    ArrayServer& s = *w.grid()->server();
    for (long r = 1; r <= s.recCount(); ++r) {
      const auto* cell = std::get_if<std::string>(&s.data()[static_cast<std::size_t>(r - 1)][0]);
      if (cell && rt::AllTrim(*cell) == name) return r;
    }
    return 0;
  }
  std::string cell(FeedEntryWindow& w, long recno, const char* field) {
    ArrayServer& s = *w.grid()->server();
    const ArrayValue v = s.valueAt(recno, s.fieldPos(field));
    return std::get<std::string>(v);
  }
  int pos(FeedEntryWindow& w, const char* field) { return w.grid()->columnPos(field); }
};

TEST_F(FeedWindow, OpensFromTheMenuOverACopyOfTheFeedRows) {
  FeedEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  QAbstractItemModelTester tester(w->grid()->model(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(w->windowTitle(), "Feed Ingredient Data Entry");
  EXPECT_EQ(w->grid()->columnCount(), 16);
  EXPECT_EQ(w->grid()->column(6).name, "YMICON");
  EXPECT_EQ(w->grid()->column(2).caption, "Price,\r\nTL/Kg");
  EXPECT_EQ(w->grid()->footer(pos(*w, "YMACOZUM")), "");
  EXPECT_EQ(w->findChild<QComboBox*>("entryModeCombo")->currentText(), "DM Based");
  EXPECT_EQ(w->findChild<QPushButton*>("solutionStateButton")->toolTip(), "No solution made");
  // A second opening shows the same window.
  EXPECT_EQ(open(), w);
  EXPECT_EQ(window->dataWindows().size(), 1u);
}

TEST_F(FeedWindow, TypedValuesFollowTheRulesAndGoBackByKeyOnSave) {
  FeedEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  const long barley = recordOf(*w, "Barley");
  ASSERT_GT(barley, 0);
  // A price has no minus: refused with the tone, the cell keeps its price. Letters vanish.
  const std::string price = cell(*w, barley, "YMPRICE");
  const int beeps = prompter.beeps();
  w->grid()->editCell(barley, pos(*w, "YMPRICE"), "-12,5");
  EXPECT_EQ(cell(*w, barley, "YMPRICE"), price);
  EXPECT_EQ(prompter.beeps(), beeps + 1);
  ASSERT_TRUE(w->grid()->editCell(barley, pos(*w, "YMPRICE"), "12,5x"));
  EXPECT_EQ(cell(*w, barley, "YMPRICE"), "     12.500");
  EXPECT_TRUE(w->priceChanged());
  ASSERT_TRUE(w->grid()->editCell(barley, pos(*w, "YMULIMIT"), "10"));
  // A lower limit above the upper limit is refused and the cell keeps its value.
  w->grid()->editCell(barley, pos(*w, "YMLLIMIT"), "12");
  EXPECT_EQ(rt::AllTrim(cell(*w, barley, "YMLLIMIT")), "");
  // Equal: the upper limit goes.
  w->grid()->editCell(barley, pos(*w, "YMLLIMIT"), "10");
  EXPECT_EQ(cell(*w, barley, "YMLLIMIT"), n3(10));
  EXPECT_EQ(rt::AllTrim(cell(*w, barley, "YMULIMIT")), "");
  // A fixed amount clears the limit without a message.
  w->grid()->editCell(barley, pos(*w, "YMFIX"), "007");
  EXPECT_EQ(cell(*w, barley, "YMFIX"), n3(7));
  EXPECT_EQ(rt::AllTrim(cell(*w, barley, "YMLLIMIT")), "");
  EXPECT_TRUE(w->changed());

  // Nothing reached the problem yet; File > Save writes back by key and keeps the window open.
  const int k = activeProblem().findFeed("Barley");
  EXPECT_NE(activeProblem().feedEntry[static_cast<std::size_t>(k)][feedCell::FIXED], n3(7));
  window->commitChildWindows();
  EXPECT_EQ(activeProblem().feedEntry[static_cast<std::size_t>(k)][feedCell::FIXED], n3(7));
  EXPECT_EQ(activeProblem().feedEntry[static_cast<std::size_t>(k)][feedCell::PRICE], "     12.500");
  EXPECT_TRUE(activeProblem().feedChanged);
  EXPECT_FALSE(w->changed());
  EXPECT_EQ(window->dataWindowOfClass(kFeedWindowName), w);
}

TEST_F(FeedWindow, PasteIsCheckedAgainstTheRow) {
  FeedEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  const long hay = recordOf(*w, "Hay");
  w->grid()->editCell(hay, pos(*w, "YMULIMIT"), "5");
  w->grid()->server()->goTo(hay);
  w->grid()->setCurrentColumn(pos(*w, "YMLLIMIT"));
  gridClipboard().set(n3(5));
  w->pasteClipboard();
  EXPECT_EQ(prompter.messages().back(), "Incompatible data entry...");
  EXPECT_EQ(rt::AllTrim(cell(*w, hay, "YMLLIMIT")), "");
  gridClipboard().set("abc");
  w->pasteClipboard();
  EXPECT_EQ(prompter.messages().back(), "The value to paste is not a number!");
  gridClipboard().set("  2.5");
  w->pasteClipboard();
  EXPECT_EQ(cell(*w, hay, "YMLLIMIT"), "  2.5");
  // A feed amount or price has no minus: typed or pasted, it is refused with the tone and
  // the cell keeps its value (the minus used to vanish, or the paste said "not a number").
  const std::size_t messages = prompter.messages().size();
  const int beeps = prompter.beeps();
  const QModelIndex price =
      w->grid()->model()->index(static_cast<int>(hay - 1), pos(*w, "YMPRICE") - 1);
  EXPECT_EQ(w->grid()->model()->typing(price, "-5"), "5");
  EXPECT_EQ(prompter.beeps(), beeps + 1);
  gridClipboard().set(n3(-2));
  w->pasteClipboard();
  EXPECT_EQ(cell(*w, hay, "YMLLIMIT"), "  2.5");
  EXPECT_EQ(prompter.beeps(), beeps + 2);
  EXPECT_EQ(prompter.messages().size(), messages);
}

TEST_F(FeedWindow, WithoutTheDmNutrientTheModeStays) {
  activeProblem().nutrientNames[0] = "DRY";
  FeedEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  w->changeEntryMode();
  EXPECT_EQ(prompter.messages().back(), "DM rate is not on the list yet...");
  EXPECT_EQ(activeProblem().entryMode, problem::kDryMatter);
  EXPECT_EQ(w->findChild<QComboBox*>("entryModeCombo")->currentText(), "DM Based");
  EXPECT_FALSE(activeProblem().entryModeChanged);
}

TEST_F(FeedWindow, EntryModeMenuConvertsAndMovesTheCheckMark) {
  FeedEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  gui::CommandSet& m = *w->menu();
  EXPECT_TRUE(m.isChecked(9379));
  EXPECT_FALSE(m.isChecked(9377));
  const long hay = recordOf(*w, "Hay");  // 90 % dry matter
  w->grid()->editCell(hay, pos(*w, "YMFIX"), "9");
  m.action(9377)->trigger();
  QApplication::processEvents();
  EXPECT_EQ(activeProblem().entryMode, problem::kAirDry);
  EXPECT_TRUE(activeProblem().entryModeChanged);
  EXPECT_TRUE(m.isChecked(9377));
  EXPECT_FALSE(m.isChecked(9379));
  EXPECT_EQ(w->findChild<QComboBox*>("entryModeCombo")->currentText(), "Air Dry");
  EXPECT_EQ(cell(*w, hay, "YMFIX"), n3(10));
  EXPECT_EQ(w->grid()->column(pos(*w, "YMFIX")).caption, "Fix,\r\nKg");
}

// A value still held in the grid's row buffer (the row the pointer stands on) is converted with
// the others and is not written back unconverted over the new rows.
TEST_F(FeedWindow, EntryModeConvertsTheRowUnderThePointer) {
  FeedEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  const long hay = recordOf(*w, "Hay");  // 90 % dry matter
  ArrayServer& server = *w->grid()->server();
  server.goTo(hay);
  server.fieldPut(pos(*w, "YMFIX"), std::string(n3(9)));
  w->menu()->action(9377)->trigger();
  QApplication::processEvents();
  EXPECT_EQ(activeProblem().entryMode, problem::kAirDry);
  EXPECT_EQ(cell(*w, hay, "YMFIX"), n3(10));
  server.goTop();
  EXPECT_EQ(cell(*w, hay, "YMFIX"), n3(10));
}

TEST_F(FeedWindow, AnsweringNoToThePriceSaveGreysBothItems) {
  settings().useReadyMatrix = true;
  FeedEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->menu()->isEnabled(9373));
  EXPECT_FALSE(w->contextMenu()->isEnabled(21393));
  w->grid()->editCell(recordOf(*w, "Hay"), pos(*w, "YMPRICE"), "0,3");
  EXPECT_TRUE(w->menu()->isEnabled(9373));
  EXPECT_TRUE(w->contextMenu()->isEnabled(21393));
  prompter.answer(Answer::No);
  w->menu()->action(9373)->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(w->menu()->isEnabled(9373));
  EXPECT_FALSE(w->contextMenu()->isEnabled(21393));
  EXPECT_FALSE(w->priceChanged());
  // Closing asks nothing more; the rows still go back.
  const std::size_t shown = prompter.shown().size();
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(prompter.shown().size(), shown);
  EXPECT_EQ(window->dataWindowOfClass(kFeedWindowName), nullptr);
  EXPECT_EQ(activeProblem().feedEntry[0][feedCell::PRICE], n3(0.3));
}

TEST_F(FeedWindow, DeletingAFeedRemovesItFromEveryList) {
  FeedEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  const problem::ActiveProblem& p = activeProblem();
  ASSERT_TRUE(p.enoughData);
  const std::size_t groups = p.groupNames.size();
  // No answers Yes: nothing changes.
  w->grid()->server()->goTo(recordOf(*w, "Barley"));
  prompter.answer(Answer::No);
  w->deleteClicked();
  EXPECT_EQ(p.feedNames.size(), 4u);
  prompter.answer(Answer::Yes);
  w->deleteClicked();
  ASSERT_EQ(p.feedNames.size(), 3u);
  EXPECT_EQ(p.findFeed("Barley"), -1);
  EXPECT_EQ(w->grid()->server()->recCount(), 3);
  EXPECT_EQ(recordOf(*w, "Barley"), 0);
  for (const auto& m : p.activeMatrix) EXPECT_EQ(m.size(), 3u);
  for (const auto& g : p.groupMembership) EXPECT_EQ(g.size(), 3u);
  EXPECT_EQ(p.feedInStockByGridRow.size(), 3u);
  EXPECT_EQ(p.groupNames.size(), groups);  // the activity groups were there already
  // Down to one feed: the last row goes back at once and the solution commands go off.
  prompter.answer(Answer::Yes).answer(Answer::Yes);
  w->deleteClicked();
  w->deleteClicked();
  EXPECT_EQ(p.feedNames.size(), 1u);
  EXPECT_FALSE(p.enoughData);
}

TEST_F(FeedWindow, SolutionShowsTheRowsSortedBySolution) {
  FeedEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  w->solveClicked();
  const problem::ActiveProblem& p = activeProblem();
  ASSERT_EQ(p.solutionCount, 1);
  EXPECT_EQ(p.optimumState, "E");
  EXPECT_EQ(w->findChild<QPushButton*>("solutionStateButton")->toolTip(), "Solution is optimum");
  ArrayServer& s = *w->grid()->server();
  double last = 1e300;
  for (long r = 1; r <= s.recCount(); ++r) {
    const std::string t = rt::AllTrim(cell(*w, r, "YMACOZUM"));
    const double v = t.empty() || t[0] == '*' ? 0 : rt::Val(t);
    EXPECT_LE(v, last) << "row " << r;
    last = v;
  }
  EXPECT_NE(w->grid()->footer(pos(*w, "YMACOZUM")), "");
  EXPECT_FALSE(w->findChild<QLineEdit*>("solutionCostEdit")->text().isEmpty());
  // A second run fills the previous-solution column.
  w->solveClicked();
  EXPECT_EQ(p.solutionCount, 2);
  EXPECT_FALSE(rt::AllTrim(cell(*w, 1, "YMOCOZUM")).empty());
  EXPECT_TRUE(savePicture(*w, "feed_window_solution.png"));
}

// After a run that finds no ration the solution columns are blank and every total agrees with
// its rows: no total of a solution that is not there, and the change columns, which keep the
// rows of the ration before, total those rows.
TEST_F(FeedWindow, AfterARunWithoutARationTheTotalsAgreeWithTheRows) {
  FeedEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  QAction* solve = w->menu()->action(9381);
  ASSERT_TRUE(solve && solve->isEnabled());
  solve->trigger();
  QApplication::processEvents();
  // A second ration, cheaper feeds held out: the change column has values of both signs.
  activeProblem().nutrientEntry[2][problem::nutrientCell::LOWER] = n3(320);
  solve->trigger();
  QApplication::processEvents();
  ASSERT_EQ(w->findChild<QPushButton*>("solutionStateButton")->toolTip(), "Solution is optimum");
  // CP at least 1100 from 20 kg DM of feeds with at most 50 % of it: no ration.
  activeProblem().nutrientEntry[2][problem::nutrientCell::LOWER] = n3(1100);
  solve->trigger();
  QApplication::processEvents();
  EXPECT_EQ(w->findChild<QPushButton*>("solutionStateButton")->toolTip(), "No solution");
  ArrayServer& s = *w->grid()->server();
  double changes = 0;
  for (long r = 1; r <= s.recCount(); ++r) {
    EXPECT_TRUE(rt::IsBlank(cell(*w, r, "YMACOZUM"))) << r;
    changes += rt::Val(cell(*w, r, "YMCFARKI"));
  }
  for (const char* field : {"YMACOZUM", "YMYUZDEKM", "YMGVERMIK"}) {
    EXPECT_EQ(w->grid()->footer(pos(*w, field)), "") << field;
  }
  EXPECT_EQ(w->grid()->footer(pos(*w, "YMCFARKI")), "# " + rt::AllTrim(n3(changes)));
  EXPECT_TRUE(savePicture(*w, "feed_window_no_ration.png"));
}


// With the problems reading their data from their own files ("Data File"), Save Price Changes
// has no reference matrix to write to: the command says so (no question, no table touched),
// the price stays in the problem, and closing the window asks nothing.
TEST_F(FeedWindow, SavePriceChangesUnderDataFileSaysWhyItWritesNothing) {
  settings().useReadyMatrix = false;
  FeedEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  w->grid()->editCell(recordOf(*w, "Hay"), pos(*w, "YMPRICE"), "0,3");
  ASSERT_TRUE(w->menu()->isEnabled(9373));
  const std::size_t before = prompter.shown().size();
  w->menu()->action(9373)->trigger();
  QApplication::processEvents();
  ASSERT_EQ(prompter.shown().size(), before + 1);
  EXPECT_EQ(prompter.shown().back().text, kPricesKeptInProblemText);
  EXPECT_EQ(prompter.shown().back().buttons, MsgButtons::Ok) << "it tells, it asks nothing";
  EXPECT_EQ(prompter.unanswered(), 0);
  // The context menu's item says the same.
  w->contextMenu()->action(21393)->trigger();
  QApplication::processEvents();
  EXPECT_EQ(prompter.shown().back().text, kPricesKeptInProblemText);
  const std::size_t shown = prompter.shown().size();
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(prompter.shown().size(), shown) << "closing asks nothing";
  EXPECT_EQ(activeProblem().feedEntry[0][feedCell::PRICE], n3(0.3));
}

// Before a run an edit leaves "No solution made"; after one the solution and its cost stay on
// view, and an edit says they are out of date, in the button's tip and its accessible name.
TEST_F(FeedWindow, AnEditAfterARunSaysTheSolutionIsOutOfDate) {
  FeedEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  auto* state = w->findChild<QPushButton*>("solutionStateButton");
  const auto name = [state] { return QAccessible::queryAccessibleInterface(state)->text(QAccessible::Name); };
  w->grid()->editCell(recordOf(*w, "Hay"), pos(*w, "YMPRICE"), "0,3");
  EXPECT_EQ(state->toolTip(), "No solution made");
  QAction* solve = w->menu()->action(9381);  // Tools > Solution
  ASSERT_TRUE(solve && solve->isEnabled());
  solve->trigger();
  QApplication::processEvents();
  ASSERT_EQ(state->toolTip(), "Solution is optimum");
  w->grid()->editCell(recordOf(*w, "Hay"), pos(*w, "YMPRICE"), "0,4");
  EXPECT_EQ(state->toolTip(), kSolutionOutOfDateText);
  EXPECT_EQ(name(), kSolutionOutOfDateText);
  EXPECT_FALSE(w->findChild<QLineEdit*>("solutionCostEdit")->text().isEmpty()) << "the old cost stays on view";
}

}  // namespace
}  // namespace vexa::entry
