// The feed-group window reached through Active Problems Entries > Feed Ingredient Groups:
// typing and naming in the grid, groups added, changed and deleted through the group dialog,
// the write-back on Save, "% Group Entry" and a solution from the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QAbstractItemModelTester>

#include "app/shell_commands.h"
#include "common/data_servers.h"
#include "common/record_image.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/group_dialogs.h"
#include "entry/group_dmi.h"
#include "entry/ui/group_dmi_dialog.h"
#include "entry/ui/group_window.h"
#include "entry_window_fixture.h"
#include "operations/ui/ration_details_dialog.h"
#include "optimizer/small_ration.h"
#include "platform/grid/gridmodel.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/matrix_edits.h"
#include "problem/problem_reader.h"

namespace vexa::entry {
namespace {

using problem::activeProblem;
namespace grp = problem::grp;

std::string n3(double v) { return rt::Str(v, 11, 3); }
const std::string kOne = "     1.0000";
const std::string kZero = "     0.0000";

// A group dialog answer: the feeds at `positions` checked, `name` typed (new group), saved.
ScriptedPrompter::ModalAction pickFeeds(std::vector<int> positions, std::string name = {}) {
  return [positions, name](ModalDialog& m) {
    auto& d = dynamic_cast<dialogs::GroupSelection&>(m);
    for (int p = 1; p <= static_cast<int>(d.feedNames().size()); ++p) {
      const bool want = std::find(positions.begin(), positions.end(), p) != positions.end();
      if (d.checked(p) != want) d.toggle(p);
    }
    if (d.newGroup()) {
      d.nameText = name;
      d.nameFocusLost();
    }
    d.saveClicked();
    return d.dialogResult;
  };
}

class GroupWindow : public test::EntryWindowTest {
 protected:
  void SetUp() override {
    EntryWindowTest::SetUp();
    problem::setRoughageList({"Hay", "Straw"});
  }
  void TearDown() override {
    problem::roughageCodes.clear();
    EntryWindowTest::TearDown();
  }

  FeedGroupWindow* open() { return openWindow<FeedGroupWindow>(app::ID_FEED_GROUPS, kGroupWindowName); }
  std::string cell(FeedGroupWindow& w, long recno, const char* field) {
    ArrayServer& s = *w.grid()->server();
    return std::get<std::string>(s.valueAt(recno, s.fieldPos(field)));
  }
  int pos(FeedGroupWindow& w, const char* field) { return w.grid()->columnPos(field); }
  void current(FeedGroupWindow& w, long recno, const char* field) {
    w.grid()->server()->goTo(recno);
    w.grid()->setCurrentColumn(pos(w, field));
  }
};

TEST_F(GroupWindow, OpensFromTheMenuOverACopyOfTheGroupRows) {
  FeedGroupWindow* w = open();
  ASSERT_NE(w, nullptr);
  QAbstractItemModelTester tester(w->grid()->model(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(w->windowTitle(), "Feed Ingredient Groups");
  EXPECT_EQ(w->grid()->columnCount(), 14);
  EXPECT_EQ(w->grid()->column(5).name, "YMICON");
  EXPECT_EQ(w->grid()->column(6).caption, "Solution,\r\nKg DM");
  EXPECT_EQ(w->grid()->server()->recCount(), 2);
  EXPECT_EQ(cell(*w, 1, "YMGULIMIT"), n3(12));
  // Rows read from a file are widened in the copy only.
  EXPECT_EQ(cell(*w, 1, "YMGMCFARKI"), std::string(11, ' '));
  EXPECT_EQ(activeProblem().groupEntry[0].size(), 11u);
  EXPECT_FALSE(w->changed());
  EXPECT_EQ(w->findChild<QPushButton*>("solutionStateButton")->toolTip(), "No solution made");
  EXPECT_TRUE(w->menu()->isEnabled(11396));
  EXPECT_EQ(open(), w);
  EXPECT_EQ(window->dataWindows().size(), 1u);
  // Closing unchanged leaves the rows as they were.
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(activeProblem().groupEntry[0].size(), 11u);
  EXPECT_FALSE(activeProblem().groupChanged);
}

TEST_F(GroupWindow, MissingActivityGroupsAreAddedAndWrittenOnClose) {
  problem::ActiveProblem& p = activeProblem();
  p.groupNames.clear();
  p.groupEntry.clear();
  p.groupMembership.clear();
  FeedGroupWindow* w = open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->grid()->server()->recCount(), 2);
  EXPECT_EQ(rt::AllTrim(cell(*w, 1, "YMGNAME")), "Roughage Act.");
  EXPECT_EQ(p.groupMembership[0], (problem::Cells{kOne, kZero, kZero, kOne}));
  EXPECT_TRUE(w->changed());
  p.groupChanged = false;
  w->close();
  QApplication::processEvents();
  ASSERT_EQ(p.groupEntry.size(), 2u);
  EXPECT_EQ(p.groupEntry[1].size(), 13u);
  EXPECT_TRUE(p.groupChanged);
}

TEST_F(GroupWindow, TypingNamingAndTheClipboard) {
  FeedGroupWindow* w = open();
  ASSERT_NE(w, nullptr);
  problem::ActiveProblem& p = activeProblem();
  // Upper limit 12: a lower limit of 13 is refused and the cell keeps its value.
  ASSERT_TRUE(w->grid()->editCell(1, pos(*w, "YMGLLIMIT"), "3"));
  EXPECT_EQ(cell(*w, 1, "YMGLLIMIT"), n3(3));
  w->grid()->editCell(1, pos(*w, "YMGLLIMIT"), "13");
  EXPECT_EQ(cell(*w, 1, "YMGLLIMIT"), n3(3));
  EXPECT_EQ(w->stateButton().look(), "SPOROLOG");
  // Letters vanish from amounts while typed; a fixed amount blanks both limits.
  w->grid()->editCell(1, pos(*w, "YMGFIX"), "x1,5");
  EXPECT_EQ(cell(*w, 1, "YMGFIX"), n3(1.5));
  EXPECT_TRUE(rt::IsBlank(cell(*w, 1, "YMGLLIMIT")) && rt::IsBlank(cell(*w, 1, "YMGULIMIT")));
  // A renamed group keeps its place in the name list.
  ASSERT_TRUE(w->grid()->editCell(2, 1, "Grains, all"));
  EXPECT_EQ(p.groupNames[1], "Grains, all");
  // Paste: a name is no amount; Delete blanks a name, which blanks the list entry too.
  current(*w, 2, "YMGNAME");
  w->copySelection();
  current(*w, 2, "YMGFIX");
  w->pasteClipboard();
  EXPECT_TRUE(rt::IsBlank(cell(*w, 2, "YMGFIX")));
  EXPECT_EQ(prompter.messages().back(), kNotNumberText);
  current(*w, 2, "YMGNAME");
  w->clearCurrentCell();
  EXPECT_EQ(p.groupNames, (std::vector<std::string>{"Roughage Act.", ""}));
  EXPECT_EQ(p.groupMembership.size(), 2u);
  EXPECT_TRUE(w->changed());
  window->commitChildWindows();
  EXPECT_EQ(p.groupEntry[0][grp::FIXED], n3(1.5));
  EXPECT_EQ(p.groupEntry.size(), 2u);
  EXPECT_TRUE(p.groupChanged);
  EXPECT_FALSE(w->changed());
}

TEST_F(GroupWindow, GroupsAddedChangedAndDeletedThroughTheDialog) {
  FeedGroupWindow* w = open();
  ASSERT_NE(w, nullptr);
  problem::ActiveProblem& p = activeProblem();
  // A new group of three of the four feeds.
  prompter.modal(pickFeeds({1, 2, 4}, "Mix"));
  ASSERT_TRUE(w->menu()->trigger(11390));
  QApplication::processEvents();
  ASSERT_EQ(w->grid()->server()->recCount(), 3);
  EXPECT_EQ(cell(*w, 3, "YMGNAME"), rt::PadR("Mix", 20));
  EXPECT_EQ(p.groupNames.back(), "Mix");
  EXPECT_EQ(p.groupMembership[2], (problem::Cells{kOne, kOne, kZero, kOne}));
  EXPECT_TRUE(p.groupChanged);
  // The members of group 2 change; its name and limits stay.
  current(*w, 2, "YMGFIX");
  prompter.modal(pickFeeds({2, 3, 4}));
  ASSERT_TRUE(w->menu()->trigger(11391));
  QApplication::processEvents();
  EXPECT_EQ(p.groupMembership[1], (problem::Cells{kZero, kOne, kOne, kOne}));
  EXPECT_EQ(p.groupNames[1], "Concentrate Act.");
  // Group 2 deleted: row, name and membership row together; the next group is current.
  prompter.answer(Answer::Yes);
  ASSERT_TRUE(w->menu()->trigger(11392));
  QApplication::processEvents();
  EXPECT_EQ(w->grid()->server()->recCount(), 2);
  EXPECT_EQ(w->grid()->currentRecord(), 2);
  EXPECT_EQ(p.groupNames, (std::vector<std::string>{"Roughage Act.", "Mix"}));
  EXPECT_EQ(p.groupMembership[1], (problem::Cells{kOne, kOne, kZero, kOne}));
  w->close();
  QApplication::processEvents();
  ASSERT_EQ(p.groupEntry.size(), 2u);
  EXPECT_EQ(rt::AllTrim(p.groupEntry[1][grp::NAME]), "Mix");
}

TEST_F(GroupWindow, SaveWithTheWindowOpenWritesTheGroups) {
  // A new problem file, filled with the small ration.
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<operations::DataFileDetail&>(m);
    d.setText("rationCodeEdit", "MILK1");
    d.setText("rationNameEdit", "Dairy cows");
    d.setText("dataFileNameEdit", "groups");
    d.okClicked();
    return d.result();
  });
  ASSERT_TRUE(menu().trigger(app::ID_NEW));
  problem::ActiveProblem& p = activeProblem();
  auto server = p.problemFileServer;
  ASSERT_NE(server, nullptr);
  const auto prms = p.parameterItems;
  p = optimizer::testing::smallRation();
  p.problemFileServer = server;
  p.parameterItems = prms;
  p.feedChanged = p.nutrientChanged = p.ratioChanged = p.matChanged = p.parametersChanged = p.groupChanged = true;
  ASSERT_TRUE(menu().trigger(app::ID_SAVE));
  window->enableMenuCommands();

  FeedGroupWindow* w = open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->grid()->editCell(2, pos(*w, "YMGULIMIT"), "9"));
  prompter.modal(pickFeeds({1, 3}, "Hay+Soy"));
  w->addClicked();
  ASSERT_TRUE(menu().trigger(app::ID_SAVE));
  EXPECT_EQ(window->dataWindowOfClass(kGroupWindowName), w);

  problem::ActiveProblem saved;
  problem::ProblemReader reader(loadImage(server->path()), saved, false);
  ASSERT_EQ(reader.readStatus, 1) << reader.errorText;
  EXPECT_EQ(saved.groupNames,
            (std::vector<std::string>{"Roughage Act.", "Concentrate Act.", "Hay+Soy"}));
  ASSERT_EQ(saved.groupEntry.size(), 3u);
  EXPECT_EQ(saved.groupEntry[1][grp::UPPER], n3(9));
  ASSERT_EQ(saved.groupMembership.size(), 3u);
  EXPECT_EQ(rt::Val(saved.groupMembership[2][0]), 1.0);
  EXPECT_EQ(rt::Val(saved.groupMembership[2][1]), 0.0);
  EXPECT_EQ(rt::Val(saved.groupMembership[2][2]), 1.0);
}

TEST_F(GroupWindow, GroupShareOfTheIntakeIsWrittenUnderTheTypingRules) {
  FeedGroupWindow* w = open();
  ASSERT_NE(w, nullptr);
  // DMI fixed at 20: 25 % on the name column goes into the fixed amount and blanks the limit.
  current(*w, 1, "YMGNAME");
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<GroupDmiEntry&>(m);
    EXPECT_EQ(d.limitTypeColumn(), 2);
    d.rateChosen("25.00");
    d.okClicked();
    return d.dialogResult;
  });
  ASSERT_TRUE(w->menu()->trigger(11394));
  QApplication::processEvents();
  EXPECT_EQ(cell(*w, 1, "YMGFIX"), n3(5));
  EXPECT_TRUE(rt::IsBlank(cell(*w, 1, "YMGULIMIT")));
  EXPECT_EQ(w->grid()->currentColumn(), pos(*w, "YMGFIX"));
  EXPECT_TRUE(w->changed());
  // A lower limit into the row with a fixed amount is refused as typed.
  current(*w, 1, "YMGLLIMIT");
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<GroupDmiEntry&>(m);
    d.rateTyped("12,5");
    d.okClicked();
    return d.dialogResult;
  });
  w->percentGroupEntry();
  EXPECT_TRUE(rt::IsBlank(cell(*w, 1, "YMGLLIMIT")));
  EXPECT_EQ(prompter.messages().back(), kFixedFirstText);
  current(*w, 2, "YMGLLIMIT");
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<GroupDmiEntry&>(m);
    d.rateTyped("12,5");
    d.okClicked();
    return d.dialogResult;
  });
  w->percentGroupEntry();
  EXPECT_EQ(cell(*w, 2, "YMGLLIMIT"), n3(2.5));
}

TEST_F(GroupWindow, DmiDialogPicture) {
  activeProblem().nutrientEntry[1][problem::nutrientCell::FIXED] = n3(18.5);
  GroupDmiEntry state(3);
  ASSERT_TRUE(state.finishSetup());
  state.rateTyped("12,5");
  state.rateLeft();
  GroupPercentEntry dialog(nullptr, state);
  EXPECT_EQ(dialog.windowTitle(), "% Group Entry");
  EXPECT_TRUE(dialog.findChild<QPushButton*>("okButton")->isEnabled());
  EXPECT_TRUE(savePicture(dialog, "group_dmi_dialog.png"));
}

TEST_F(GroupWindow, SolutionFillsTheGroupColumns) {
  FeedGroupWindow* w = open();
  ASSERT_NE(w, nullptr);
  const problem::ActiveProblem& p = activeProblem();
  w->solveClicked();
  ASSERT_EQ(p.solutionCount, 1);
  EXPECT_EQ(p.optimumState, "E");
  EXPECT_EQ(w->findChild<QPushButton*>("solutionStateButton")->toolTip(), "Solution is optimum");
  // Hay 10 and Straw 0 in the roughage group, Barley 8 and Soybean meal 2 in the concentrate.
  EXPECT_DOUBLE_EQ(rt::Val(cell(*w, 1, "YMGACOZUM")), 10.0);
  EXPECT_DOUBLE_EQ(rt::Val(cell(*w, 2, "YMGACOZUM")), 10.0);
  EXPECT_EQ(cell(*w, 1, "YMGYZDKMT"), rt::Str(50, 11, 2));
  EXPECT_FALSE(w->findChild<QLineEdit*>("solutionCostEdit")->text().isEmpty());
  EXPECT_TRUE(rt::IsBlank(cell(*w, 1, "YMGOCOZUM")));
  // A second run after a tighter roughage limit: the previous column and the change.
  ASSERT_TRUE(w->grid()->editCell(1, pos(*w, "YMGULIMIT"), "9"));
  EXPECT_EQ(w->stateButton().look(), "SPOROLOG");
  w->solveClicked();
  EXPECT_EQ(p.solutionCount, 2);
  EXPECT_DOUBLE_EQ(rt::Val(cell(*w, 1, "YMGOCOZUM")), 10.0);
  EXPECT_DOUBLE_EQ(rt::Val(cell(*w, 1, "YMGACOZUM")), 9.0);
  EXPECT_EQ(cell(*w, 1, "YMGCFARKI"), n3(-1));
  EXPECT_EQ(p.groupEntry[0][grp::UPPER], n3(9));
  EXPECT_EQ(w->stateButton().look(), "OKCVAR");
  EXPECT_TRUE(savePicture(*w, "group_window_solution.png"));
}

TEST_F(GroupWindow, AvailableRationTotalsAreOnTheDryMatterBasis) {
  problem::ActiveProblem& p = activeProblem();
  // 10 kg of hay as fed (90 % DM) and 4 kg of barley (88 %) are fed today.
  p.feedEntry[0][problem::feedCell::AVAILABLE] = n3(10);
  p.feedEntry[1][problem::feedCell::AVAILABLE] = n3(4);
  p.manualSolutionExists = true;
  FeedGroupWindow* w = open();
  ASSERT_NE(w, nullptr);
  w->solveClicked();
  ASSERT_EQ(p.solutionCount, 1);
  EXPECT_EQ(cell(*w, 1, "YMGMCOZUM"), n3(9));
  EXPECT_EQ(cell(*w, 1, "YMGMCFARKI"), n3(1));
  EXPECT_EQ(cell(*w, 2, "YMGMCOZUM"), n3(3.52));
  EXPECT_EQ(cell(*w, 2, "YMGMCFARKI"), n3(6.48));
  EXPECT_FALSE(w->findChild<QLineEdit*>("manualSolutionCostEdit")->text().isEmpty());
  EXPECT_FALSE(w->findChild<QLineEdit*>("manualSolutionDifferenceEdit")->text().isEmpty());
  // The grid is marked changed: closing carries the values into the problem.
  EXPECT_TRUE(w->changed());
}

TEST_F(GroupWindow, SolutionRefusedWhileARowHasNoGroup) {
  FeedGroupWindow* w = open();
  ASSERT_NE(w, nullptr);
  activeProblem().groupNames.pop_back();
  w->solveClicked();
  EXPECT_EQ(activeProblem().solutionCount, 0);
  EXPECT_EQ(window->currentStatus().toStdString(), kGroupNotDeterminedText);
}

}  // namespace
}  // namespace vexa::entry
