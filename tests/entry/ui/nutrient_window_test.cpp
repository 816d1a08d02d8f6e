// The nutrient window reached through Active Problems Entries > Nutrient Data: typing under the
// nutrient rules, deleting, the write-back by position, a solution from the window, the
// requirement estimates with an installed model, the DMI margins and the enabling of its items.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QAbstractItemModelTester>

#include "app/later_commands.h"
#include "common/data_servers.h"
#include "common/requirement_models.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/nrc_model_choice.h"
#include "dialogs/safety_margin.h"
#include "entry/nutrient_rules.h"
#include "entry/ui/nutrient_window.h"
#include "entry_window_fixture.h"
#include "optimizer/least_cost_run.h"
#include "optimizer/small_ration.h"
#include "platform/grid/grid_helpers.h"
#include "entry/solution_columns.h"
#include "platform/gui/commands.h"
#include "platform/grid/gridmodel.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::entry {
namespace {

using problem::activeProblem;
namespace nutrientCell = problem::nutrientCell;

const std::string kB(11, ' ');
std::string n3(double v) { return rt::Str(v, 11, 3); }

class NutrientWindow : public test::EntryWindowTest {
 protected:
  void TearDown() override {
    setNutrientDefinitionSource({});
    for (auto kind : {RequirementModelKind::NrcDairy2001, RequirementModelKind::NrcBeef2000}) {
      installRequirementModel(kind, {});
    }
    EntryWindowTest::TearDown();
  }

  NutrientEntryWindow* open() {
    return openWindow<NutrientEntryWindow>(cmd::ID_NUTRIENT_DATA, kNutrientWindowName);
  }
  static std::string cell(NutrientEntryWindow& w, long recno, const char* field) {
    ArrayServer& s = *w.grid()->server();
    return std::get<std::string>(s.valueAt(recno, s.fieldPos(field)));
  }
  static int pos(NutrientEntryWindow& w, const char* field) { return w.grid()->columnPos(field); }
  // The NRC model choice answers Dairy Cattle-2001.
  void chooseDairy2001() {
    prompter.modal([](ModalDialog& d) {
      auto& c = dynamic_cast<dialogs::NrcModelChoice&>(d);
      c.buttonClicked("dairyCattle2001Check");
      return c.okClicked();
    });
  }
  static void select(NutrientEntryWindow& w, long recno, const char* field) {
    w.grid()->server()->goTo(recno);
    w.grid()->setCurrentColumn(pos(w, field));
  }
};

TEST_F(NutrientWindow, OpensFromTheMenuOverACopyOfTheNutrientRows) {
  EXPECT_FALSE(app::isLaterCommand("NUTRIENT_ENTRY"));
  NutrientEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  QAbstractItemModelTester tester(w->grid()->model(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(w->windowTitle(), "Nutrient Data Entry");
  EXPECT_EQ(w->grid()->columnCount(), 14);
  EXPECT_EQ(w->grid()->column(6).name, "BMICON");
  EXPECT_EQ(w->grid()->column(1).caption, "\r\nNutrient Name");
  EXPECT_EQ(w->grid()->column(14).caption, "\r\nDiff-III");
  EXPECT_EQ(w->findChild<QPushButton*>("solutionStateButton")->toolTip(), "No solution made");
  EXPECT_EQ(w->findChild<QLabel*>("descriptionLine1Label")->text(), "No animal description");
  EXPECT_EQ(w->grid()->server()->recCount(), 5);
  EXPECT_EQ(w->grid()->server()->data()[0].size(), 13u);
  // The problem keeps its rows of 11 cells until a write-back.
  EXPECT_EQ(activeProblem().nutrientEntry[0].size(), 11u);
  EXPECT_EQ(open(), w);
  EXPECT_EQ(window->dataWindows().size(), 1u);
}

TEST_F(NutrientWindow, TypedValuesFollowTheDecimalsAndTheReservedRows) {
  setNutrientDefinitionSource([] { return std::vector<NutrientDecimals>{{"CA", 2}, {"NEL", 0}}; });
  NutrientEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->nutrientDecimals(), (std::vector<int>{4, 4, 4, 0, 2}));
  ASSERT_TRUE(w->grid()->editCell(5, pos(*w, "BMLLIMIT"), "12,345"));
  EXPECT_EQ(cell(*w, 5, "BMLLIMIT"), n3(12.34));
  ASSERT_TRUE(w->grid()->editCell(3, pos(*w, "BMFIX"), "0.1235"));
  EXPECT_EQ(cell(*w, 3, "BMFIX"), n3(0.124));
  EXPECT_EQ(cell(*w, 3, "BMLLIMIT"), kB);
  // A refused limit keeps the cell's old value: NEL 32 to 40, a lower limit of 45 crosses.
  w->grid()->editCell(4, pos(*w, "BMLLIMIT"), "45");
  EXPECT_EQ(cell(*w, 4, "BMLLIMIT"), n3(32));
  // "DM" refuses typing with a warning; the cell stays blank.
  const std::size_t before = prompter.messages().size();
  EXPECT_FALSE(w->grid()->editCell(1, pos(*w, "BMFIX"), "5"));
  ASSERT_GT(prompter.messages().size(), before);
  EXPECT_EQ(prompter.messages().back(),
            "DM is for the calculation of air dry amounts. Do not try to give limits!");
  EXPECT_EQ(cell(*w, 1, "BMFIX"), kB);
  // Paste obeys the same refusal, and refuses text that is not a number.
  select(*w, 1, "BMFIX");
  gridClipboard().set(n3(3));
  w->pasteClipboard();
  EXPECT_EQ(cell(*w, 1, "BMFIX"), kB);
  select(*w, 5, "BMFIX");
  gridClipboard().set("abc");
  w->pasteClipboard();
  EXPECT_EQ(prompter.messages().back(), "The value to paste is not a number!");
  EXPECT_EQ(cell(*w, 5, "BMFIX"), kB);
  EXPECT_TRUE(w->changed());
}

// DCAD and balance nutrients have negative limits: "-150" typed into a limit keeps its minus (it
// was stored as +150.000), and a negative value pastes ("The value to paste is not a number!").
TEST_F(NutrientWindow, ANegativeLimitIsKeptTypedAndPasted) {
  problem::ActiveProblem& p = activeProblem();
  problem::Row dcad(nutrientCell::READ_CELLS, kB);
  dcad[nutrientCell::NAME] = rt::PadR("DCAD", 15);
  dcad[nutrientCell::UNIT] = rt::PadR("mEq", 11);
  p.nutrientEntry.push_back(dcad);
  p.nutrientNames.push_back("DCAD");
  p.nutrientUnits.push_back("mEq");
  p.activeMatrix.push_back(problem::Cells(p.activeMatrix.front().size(), "     0.0000"));
  window->show();  // a cell editor opens only in a window on the screen
  NutrientEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(rt::AllTrim(cell(*w, 6, "BMNAME")), "DCAD");
  ASSERT_TRUE(w->grid()->startEdit(6, pos(*w, "BMLLIMIT")));
  QLineEdit* editor = test::openEditor(*w->grid());
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  test::typeText(editor, "-150");
  EXPECT_EQ(editor->text(), "-150");
  w->grid()->commitEdit();
  EXPECT_EQ(cell(*w, 6, "BMLLIMIT"), n3(-150));
  select(*w, 6, "BMULIMIT");
  gridClipboard().set(n3(-100));
  w->pasteClipboard();
  EXPECT_EQ(cell(*w, 6, "BMULIMIT"), n3(-100));
  EXPECT_TRUE(prompter.messages().empty()) << prompter.messages().front();
  window->closeChildWindows();
  QApplication::processEvents();
  EXPECT_EQ(p.nutrientEntry[5][nutrientCell::LOWER], n3(-150));
  EXPECT_EQ(p.nutrientEntry[5][nutrientCell::UPPER], n3(-100));
}

TEST_F(NutrientWindow, WriteBackByPositionOnSaveAndClose) {
  NutrientEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  // An unchanged Save copies nothing but empties the clipboard.
  gridClipboard().set(n3(1));
  window->commitChildWindows();
  EXPECT_EQ(activeProblem().nutrientEntry[0].size(), 11u);
  EXPECT_FALSE(activeProblem().nutrientChanged);
  EXPECT_TRUE(gridClipboard().empty());
  // An edit, then Save: 13-cell rows, the flag set, the window stays open.
  ASSERT_TRUE(w->grid()->editCell(3, pos(*w, "BMLLIMIT"), "300"));
  window->commitChildWindows();
  EXPECT_EQ(activeProblem().nutrientEntry[2].size(), 13u);
  EXPECT_EQ(activeProblem().nutrientEntry[2][nutrientCell::LOWER], n3(300));
  EXPECT_TRUE(activeProblem().nutrientChanged);
  EXPECT_FALSE(w->changed());
  // A second Save copies nothing.
  activeProblem().nutrientChanged = false;
  window->commitChildWindows();
  EXPECT_FALSE(activeProblem().nutrientChanged);
  EXPECT_EQ(window->dataWindowOfClass(kNutrientWindowName), w);
}

TEST_F(NutrientWindow, UnchangedCloseLeavesTheRowsAsRead) {
  NutrientEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  window->closeChildWindows();
  QApplication::processEvents();
  EXPECT_EQ(activeProblem().nutrientEntry[0].size(), 11u);
  EXPECT_FALSE(activeProblem().nutrientChanged);
  EXPECT_EQ(window->dataWindowOfClass(kNutrientWindowName), nullptr);
}

TEST_F(NutrientWindow, DeletingANutrientTakesItsRatiosAndKeepsGridAndProblemInStep) {
  NutrientEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  // The reserved rows refuse.
  select(*w, 2, "BMNAME");
  w->deleteClicked();
  EXPECT_EQ(prompter.messages().back(), "DMI is reserved variable. Do not try to delete!");
  EXPECT_EQ(w->grid()->server()->recCount(), 5);
  // "CA" (the last row) with the ratio "ca"/"cp".
  select(*w, 5, "BMNAME");
  prompter.answer(Answer::Yes);
  w->deleteClicked();
  EXPECT_EQ(w->grid()->server()->recCount(), 4);
  EXPECT_EQ(activeProblem().nutrientNames.size(), 4u);
  EXPECT_EQ(activeProblem().activeMatrix.size(), 4u);
  EXPECT_EQ(activeProblem().ratioEntry.size(), 2u);
  EXPECT_TRUE(activeProblem().ratioChanged);
  EXPECT_EQ(w->grid()->currentRecord(), 4);
  // No keeps everything.
  prompter.answer(Answer::No);
  w->deleteClicked();
  EXPECT_EQ(w->grid()->server()->recCount(), 4);
  // Closing writes back by position: every row in its place.
  window->closeChildWindows();
  QApplication::processEvents();
  ASSERT_EQ(activeProblem().nutrientEntry.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(rt::AllTrim(activeProblem().nutrientEntry[i][nutrientCell::NAME]), activeProblem().nutrientNames[i]);
  }
}

TEST_F(NutrientWindow, OneRowLeftWritesBackAtOnceAndDisablesSolving) {
  problem::ActiveProblem& p = activeProblem();
  p.nutrientNames = {"CP", "NEL"};
  p.nutrientUnits = {"", ""};
  p.nutrientEntry = {p.nutrientEntry[2], p.nutrientEntry[3]};
  p.activeMatrix = {p.activeMatrix[2], p.activeMatrix[3]};
  window->enableMenuCommands();
  ASSERT_TRUE(p.enoughData);
  NutrientEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  select(*w, 1, "BMNAME");
  prompter.answer(Answer::Yes);
  w->deleteClicked();
  ASSERT_EQ(p.nutrientEntry.size(), 1u);
  EXPECT_EQ(p.nutrientEntry[0].size(), 13u);
  EXPECT_EQ(rt::AllTrim(p.nutrientEntry[0][nutrientCell::NAME]), "NEL");
  EXPECT_FALSE(p.enoughData);
}

TEST_F(NutrientWindow, ASolveFillsTheSolutionCellsAndTheDifferences) {
  problem::ActiveProblem& p = activeProblem();
  // A saved solution: CP 300.
  p.nutrientSavedSolutionExists = true;
  for (auto& r : p.nutrientEntry) r.resize(13, kB);
  p.nutrientEntry[2][nutrientCell::SAVED] = n3(300);
  NutrientEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  QAction* solve = w->menu()->action(9581);
  ASSERT_TRUE(solve && solve->isEnabled());
  solve->trigger();
  QApplication::processEvents();
  EXPECT_EQ(w->findChild<QPushButton*>("solutionStateButton")->toolTip(), "Solution is optimum");
  EXPECT_EQ(rt::Val(cell(*w, 2, "BMACOZUM")), 20);  // DMI fixed at 20
  EXPECT_FALSE(rt::AllTrim(cell(*w, 3, "BMSPRICE")).empty());
  EXPECT_EQ(rt::AllTrim(cell(*w, 3, "BMOCOZUM")), "");  // no previous run yet
  const double cp = solutionNumber(cell(*w, 3, "BMACOZUM"));
  EXPECT_EQ(cell(*w, 3, "BMKCFARKI"), n3(cp - 300));
  EXPECT_TRUE(w->menu()->isEnabled(9579));
  // The grid and the problem hold the same solution.
  EXPECT_EQ(cell(*w, 3, "BMACOZUM"), p.nutrientEntry[2][nutrientCell::SOLUTION]);
  // A second run with CP raised moves the first solution to "Previous".
  ASSERT_TRUE(w->grid()->editCell(3, pos(*w, "BMLLIMIT"), "320"));
  EXPECT_EQ(w->findChild<QPushButton*>("solutionStateButton")->toolTip(), kSolutionOutOfDateText);
  solve->trigger();
  QApplication::processEvents();
  EXPECT_EQ(solutionNumber(cell(*w, 3, "BMOCOZUM")), cp);
  const double cp2 = solutionNumber(cell(*w, 3, "BMACOZUM"));
  EXPECT_EQ(cell(*w, 3, "BMCFARKI"), n3(cp2 - cp));
  EXPECT_TRUE(savePicture(*w, "nutrient_window_solved.png"));
}

// No ration meets the limits: the window says so and names the limit that fails with what was
// asked and what the last basis reached; the solution column is blank, and the previous and
// difference columns stay as the last ration left them.
TEST_F(NutrientWindow, ASolveWithoutARationNamesTheFailingLimits) {
  NutrientEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  QAction* solve = w->menu()->action(9581);
  solve->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(w->grid()->editCell(3, pos(*w, "BMLLIMIT"), "320"));
  solve->trigger();
  QApplication::processEvents();
  std::vector<std::vector<std::string>> before;
  for (long r = 1; r <= 5; ++r)
    before.push_back({cell(*w, r, "BMOCOZUM"), cell(*w, r, "BMCFARKI"), cell(*w, r, "BMKCFARKI")});
  EXPECT_FALSE(rt::IsBlank(before[2][0]));  // CP has a previous solution

  // CP at least 1100 from 20 kg DM of feeds with at most 50 % of it: no ration.
  ASSERT_TRUE(w->grid()->editCell(3, pos(*w, "BMLLIMIT"), "1100"));
  const std::size_t seen = prompter.messages().size();
  solve->trigger();
  QApplication::processEvents();
  EXPECT_EQ(w->findChild<QPushButton*>("solutionStateButton")->toolTip(), "No solution");
  std::string box;
  for (std::size_t m = seen; m < prompter.messages().size(); ++m)
    if (prompter.messages()[m].find(optimizer::kNoRationText) == 0) box = prompter.messages()[m];
  ASSERT_FALSE(box.empty()) << "the window says nothing of the missing ration";
  EXPECT_NE(box.find("*CP"), std::string::npos) << box;
  EXPECT_NE(box.find("Lower  1100.000"), std::string::npos) << box;
  for (long r = 1; r <= 5; ++r) {
    SCOPED_TRACE(r);
    EXPECT_TRUE(rt::IsBlank(cell(*w, r, "BMACOZUM")));
    EXPECT_EQ(cell(*w, r, "BMOCOZUM"), before[static_cast<std::size_t>(r - 1)][0]);
    EXPECT_EQ(cell(*w, r, "BMCFARKI"), before[static_cast<std::size_t>(r - 1)][1]);
    EXPECT_EQ(cell(*w, r, "BMKCFARKI"), before[static_cast<std::size_t>(r - 1)][2]);
  }
  EXPECT_TRUE(savePicture(*w, "nutrient_window_no_ration.png"));
}

// A run refused at a check (a limit of a nutrient no feed holds) has no solution either: the
// window says "No solution" and empties its solution column as after a run that found no
// ration, rather than keep the last solution beside the changed limits.
TEST_F(NutrientWindow, ARunRefusedAtACheckEmptiesTheSolutionLikeOneWithoutARation) {
  problem::ActiveProblem& p = activeProblem();
  for (std::string& c : p.activeMatrix[4]) c = "     0.0000";  // no feed holds CA
  NutrientEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  auto* state = w->findChild<QPushButton*>("solutionStateButton");
  QAction* solve = w->menu()->action(9581);
  solve->trigger();
  QApplication::processEvents();
  ASSERT_EQ(state->toolTip(), "Solution is optimum");
  ASSERT_FALSE(rt::IsBlank(cell(*w, 3, "BMACOZUM")));
  ASSERT_TRUE(w->grid()->editCell(5, pos(*w, "BMLLIMIT"), "5"));
  EXPECT_EQ(state->toolTip(), kSolutionOutOfDateText);
  const std::size_t seen = prompter.messages().size();
  solve->trigger();
  QApplication::processEvents();
  ASSERT_GT(prompter.messages().size(), seen) << "the refusal says why";
  EXPECT_NE(prompter.messages()[seen].find("CA"), std::string::npos) << prompter.messages()[seen];
  EXPECT_EQ(state->toolTip(), "No solution");
  for (long r = 1; r <= 5; ++r) {
    EXPECT_TRUE(rt::IsBlank(cell(*w, r, "BMACOZUM"))) << r;
    EXPECT_TRUE(rt::IsBlank(cell(*w, r, "BMSPRICE"))) << r;
    EXPECT_EQ(cell(*w, r, "BMACOZUM"), p.nutrientEntry[static_cast<std::size_t>(r - 1)][nutrientCell::SOLUTION]) << r;
  }
  EXPECT_EQ(p.optimumState, "H");
  EXPECT_FALSE(problem::solutionStale(p));
}

RequirementResult fixtureModel() {
  RequirementResult r;
  r.decimalsChanged = true;
  r.requirementTable = {makeRequirementRow("DMI", "Kg/Day", n3(21), kB, kB),
               makeRequirementRow("CP", "g/Day", kB, n3(2800), kB),
               makeRequirementRow("NEL", "Mcal/Day", kB, n3(30), n3(38))};
  r.animalDescriptionLines = {"LIVE WEIGHT (Kg): 650", "MILK (Kg/Day): 30"};
  r.modelTag = problem::kTagNrc01;
  return r;
}

TEST_F(NutrientWindow, AnEstimateHandsRowsOverAndTheGridFollows) {
  installRequirementModel(RequirementModelKind::NrcDairy2001,
                          [](int) { return fixtureModel(); });
  NutrientEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  QAction* nrc = w->menu()->action(9573);
  ASSERT_TRUE(nrc && nrc->isEnabled());
  EXPECT_FALSE(w->menu()->isEnabled(9574));
  // Dairy Cattle-2001 is chosen; the problem has limits, so the question comes: Yes.
  chooseDairy2001();
  prompter.answer(Answer::Yes);
  nrc->trigger();
  QApplication::processEvents();
  EXPECT_EQ(cell(*w, 2, "BMFIX"), n3(21));
  EXPECT_EQ(cell(*w, 3, "BMLLIMIT"), n3(2800));
  EXPECT_EQ(cell(*w, 4, "BMULIMIT"), n3(38));
  EXPECT_EQ(cell(*w, 5, "BMLLIMIT"), kB);  // CA is not named by the model
  EXPECT_EQ(w->findChild<QLabel*>("descriptionLine1Label")->text(), "LIVE WEIGHT (Kg): 650");
  EXPECT_TRUE(w->menu()->isEnabled(9576));
  EXPECT_TRUE(w->contextMenu()->isEnabled(9598));
  EXPECT_TRUE(w->menu()->isEnabled(9571));
  EXPECT_TRUE(w->changed());
  // A model that is not installed says so and changes nothing.
  prompter.modal([](ModalDialog& d) {
    auto& c = dynamic_cast<dialogs::NrcModelChoice&>(d);
    EXPECT_TRUE(c.isChecked(1)) << "Dairy Cattle-1989 is checked at opening";
    return c.okClicked();
  });
  nrc->trigger();
  QApplication::processEvents();
  EXPECT_EQ(prompter.messages().back(), "This command is not available in this version.");
  EXPECT_EQ(cell(*w, 2, "BMFIX"), n3(21));
}

// A hand-over changes the problem like any edit: the optimum mark of the run before it goes,
// and the mark the window shows after it agrees with the problem's state.
TEST_F(NutrientWindow, AHandOverClearsTheOptimumMark) {
  installRequirementModel(RequirementModelKind::NrcDairy2001,
                          [](int) { return fixtureModel(); });
  NutrientEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  auto* state = w->findChild<QPushButton*>("solutionStateButton");
  w->menu()->action(9581)->trigger();
  QApplication::processEvents();
  ASSERT_EQ(state->toolTip(), "Solution is optimum");
  chooseDairy2001();
  prompter.answer(Answer::Yes);
  w->menu()->action(9573)->trigger();
  QApplication::processEvents();
  ASSERT_EQ(cell(*w, 3, "BMLLIMIT"), n3(2800));
  EXPECT_EQ(state->toolTip(), kSolutionOutOfDateText);
  EXPECT_TRUE(problem::solutionStale(activeProblem()));
}

// The notice of the rows not taken comes once the grid shows the new table: when it is on the
// screen, the grid already holds the model's values beside it, never the old ones.
TEST_F(NutrientWindow, TheNoticeOfRowsNotTakenComesAfterTheGridShowsTheResult) {
  RequirementResult model = fixtureModel();
  model.requirementTable.push_back(makeRequirementRow("UFL", "UFL/Day", kB, n3(17), kB));
  installRequirementModel(RequirementModelKind::NrcDairy2001, [model](int) { return model; });
  NutrientEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  chooseDairy2001();
  prompter.answer(Answer::Yes);
  std::vector<std::string> besideTheNotice;
  prompter.onMessage([&](const ScriptedPrompter::Shown& shown) {
    if (shown.text.find("were not taken over: UFL.") == std::string::npos) return;
    besideTheNotice = {cell(*w, 2, "BMFIX"), cell(*w, 3, "BMLLIMIT"), cell(*w, 4, "BMULIMIT")};
  });
  w->menu()->action(9573)->trigger();
  QApplication::processEvents();
  prompter.onMessage({});
  EXPECT_EQ(besideTheNotice, (std::vector<std::string>{n3(21), n3(2800), n3(38)}))
      << ::testing::PrintToString(prompter.messages());
}

// A limit typed since the last write-back counts: the hand-over asks before it replaces the
// needs, and No keeps the typed limit in the grid and the problem.
TEST_F(NutrientWindow, ATypedLimitSurvivesTheHandOversQuestion) {
  for (problem::Row& row : activeProblem().nutrientEntry) {
    for (int c : {nutrientCell::FIXED, nutrientCell::LOWER, nutrientCell::UPPER}) row[static_cast<std::size_t>(c)] = kB;
  }
  installRequirementModel(RequirementModelKind::NrcDairy2001,
                          [](int) { return fixtureModel(); });
  NutrientEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->grid()->editCell(5, pos(*w, "BMLLIMIT"), "5"));
  chooseDairy2001();
  prompter.answer(Answer::No);
  w->menu()->action(9573)->trigger();
  QApplication::processEvents();
  ASSERT_FALSE(prompter.messages().empty());
  EXPECT_NE(prompter.messages().back().find("Substitute for current needs?"), std::string::npos);
  EXPECT_TRUE(prompter.exhausted());
  EXPECT_EQ(cell(*w, 5, "BMLLIMIT"), n3(5));
  EXPECT_EQ(cell(*w, 2, "BMFIX"), kB) << "No hands nothing over";
  EXPECT_EQ(activeProblem().nutrientEntry[4][nutrientCell::LOWER], n3(5));
}

TEST_F(NutrientWindow, AReplacementRebuildsTheGridWithoutOldRecords) {
  problem::ActiveProblem& p = activeProblem();
  p.nutrientNames = {"DM", "DMI"};
  p.nutrientUnits = {"", ""};
  p.nutrientEntry = {p.nutrientEntry[0], p.nutrientEntry[1]};
  p.nutrientEntry[1].resize(13, kB);
  p.nutrientEntry[1][nutrientCell::SOLUTION] = n3(19);
  p.activeMatrix = {p.activeMatrix[0], p.activeMatrix[1]};
  installRequirementModel(RequirementModelKind::NrcDairy2001,
                          [](int) { return fixtureModel(); });
  NutrientEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  chooseDairy2001();
  const std::vector<std::string> feeds = p.feedNames;
  ASSERT_FALSE(feeds.empty());
  w->estimateNutrientRequirements();
  // The feeds stay. The notice naming the rows the matrix of the fixture has no column for, then
  // the one naming the needs no feed has a value of, which are not made limits.
  const std::vector<std::string> messages = prompter.messages();
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "Add the feed ingredients again..."), 0);
  EXPECT_EQ(messages[messages.size() - 2].rfind("The selected matrix has no column for CP, NEL, so", 0), 0u)
      << messages[messages.size() - 2];
  EXPECT_EQ(messages.back().rfind("No feed of the problem has a value of CP (2800.000 g/Day), NEL (30.000 Mcal/Day)", 0), 0u)
      << messages.back();
  ASSERT_EQ(w->grid()->server()->recCount(), 3);
  EXPECT_EQ(rt::AllTrim(cell(*w, 1, "BMNAME")), "DMI");
  EXPECT_EQ(cell(*w, 1, "BMACOZUM"), kB);
  window->closeChildWindows();
  QApplication::processEvents();
  EXPECT_EQ(p.nutrientEntry.size(), 3u);
  EXPECT_EQ(p.feedNames, feeds);
  ASSERT_EQ(p.activeMatrix.size(), 3u);
  for (const problem::Cells& values : p.activeMatrix) EXPECT_EQ(values.size(), feeds.size());
}

TEST_F(NutrientWindow, SafetyMarginsWidenTheDmiRow) {
  NutrientEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  QAction* margins = w->menu()->action(9571);
  ASSERT_TRUE(margins && margins->isEnabled());
  auto chooseTen = [](ModalDialog& d) {
    auto& m = dynamic_cast<dialogs::SafetyMargin&>(d);
    m.boxText = "10";
    return m.okClicked() ? 1 : 0;
  };
  prompter.modal(chooseTen);
  margins->trigger();
  QApplication::processEvents();
  EXPECT_EQ(cell(*w, 2, "BMULIMIT"), n3(22));
  EXPECT_EQ(cell(*w, 2, "BMLLIMIT"), n3(18.182));
  EXPECT_EQ(cell(*w, 2, "BMFIX"), kB);
  EXPECT_EQ(w->grid()->currentRecord(), 2);
  prompter.modal(chooseTen);
  w->dmiSafetyMargin();
  EXPECT_EQ(cell(*w, 2, "BMULIMIT"), n3(22.1));
  EXPECT_EQ(cell(*w, 2, "BMLLIMIT"), n3(18.265));
  // A margin below 0 is refused by the dialog at Ok (it would cross the limits: -10 % on 20
  // gives a lower 22.222 above an upper 18.000); Cancel then leaves everything as it was.
  for (const char* refused : {"-10", "-100"}) {
    prompter.modal([refused](ModalDialog& d) {
      auto& m = dynamic_cast<dialogs::SafetyMargin&>(d);
      m.boxText = refused;
      EXPECT_FALSE(m.okClicked());
      EXPECT_EQ(m.marginText(), "") << "the old margin is kept";
      return m.cancelClicked();
    });
    w->dmiSafetyMargin();
    EXPECT_EQ(prompter.messages().back(), dialogs::kMarginRefused);
    EXPECT_EQ(cell(*w, 2, "BMULIMIT"), n3(22.1));
    EXPECT_EQ(cell(*w, 2, "BMLLIMIT"), n3(18.265));
  }
}

TEST_F(NutrientWindow, AdjustmentDataIsForTheNrcSystemOnly) {
  activeProblem().nutrientSystem = problem::kInraSystem;
  NutrientEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->menu()->isEnabled(9574));
  EXPECT_FALSE(w->menu()->isEnabled(9573));
  w->showAdjustmentData();
  EXPECT_EQ(prompter.messages().back(), "This function is valid in NRC system...");
}

TEST_F(NutrientWindow, WithoutAProblemFileNoEstimateItemIsEnabled) {
  // The main menu offers the window only with a problem file open; its own command opens it
  // over whatever problem is active. Without a file neither estimate item is on, in the window
  // menu or the grid's; with one the item of the problem's nutrient system is.
  struct Case {
    bool file;
    int system;
    bool nrc;
    bool inra;
  };
  const Case cases[] = {
      {false, problem::kStandardSystem, false, false},
      {false, problem::kInraSystem, false, false},
      {true, problem::kStandardSystem, true, false},
      {true, problem::kInraSystem, false, true},
  };
  const auto file = activeProblem().problemFileServer;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "file " << c.file << ", system " << c.system);
    activeProblem().problemFileServer = c.file ? file : nullptr;
    activeProblem().nutrientSystem = c.system;
    window->command("NUTRIENT_ENTRY");
    QApplication::processEvents();
    auto* w = dynamic_cast<NutrientEntryWindow*>(window->dataWindowOfClass(kNutrientWindowName));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->menu()->isEnabled(9573), c.nrc);
    EXPECT_EQ(w->menu()->isEnabled(9574), c.inra);
    EXPECT_EQ(w->contextMenu()->isEnabled(9603), c.nrc);
    EXPECT_EQ(w->contextMenu()->isEnabled(9604), c.inra);
    window->closeChildWindows();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(window->dataWindowOfClass(kNutrientWindowName), nullptr);
  }
}

}  // namespace
}  // namespace vexa::entry
