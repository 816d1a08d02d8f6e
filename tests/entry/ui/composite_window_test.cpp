// The combined entry windows reached through Active Problems Entries: opening, the header and
// the state button, Solution by the active pane, the write-back of changed panes on Save and on
// closing (pending edits included), the entry mode, the navigation pane of the four-pane
// window, and the ratio rows of a deleted nutrient.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "app/ui/small_ration_fixture.h"
#include "common/command_ids.h"
#include "common/help_topics.h"
#include "common/ui/help_window.h"
#include "common/ui/grid_clipboard.h"
#include "entry/ui/composite_window.h"
#include "platform/arrays/array_server.h"
#include "platform/grid/grid.h"
#include "platform/gui/commands.h"
#include "platform/grid/gridmodel.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "support/help_key.h"

namespace vexa::entry {
namespace {

using problem::activeProblem;

struct MemberCase {
  CompositeMember member;
  int command;
  const char* picture;
};
const MemberCase kMembers[] = {
    {CompositeMember::FeedNutrient, cmd::ID_FEED_NUTRIENT, "composite_feed_nutrient.png"},
    {CompositeMember::NutrientRatio, cmd::ID_NUTRIENT_RATIO_PAIR, "composite_nutrient_ratio.png"},
    {CompositeMember::FeedGroup, cmd::ID_FEED_GROUP_PAIR, "composite_feed_group.png"},
    {CompositeMember::FourPane, cmd::ID_QUADRUPLE, "composite_four_pane.png"},
};

class Composite : public test::SmallRationWindowTest {
 protected:
  void SetUp() override {
    SmallRationWindowTest::SetUp();
    activeProblem().parameterItems = {"1", "1", "TL", "Kg"};
    window->enableMenuCommands();
  }
  void TearDown() override {
    gridClipboard().clear();
    SmallRationWindowTest::TearDown();
  }

  // Opens a member as the user does: the menu item, then the queued command runs.
  CompositeWindow* open(int command) {
    QAction* item = menu().action(command);
    EXPECT_TRUE(item && item->isEnabled());
    if (item) item->trigger();
    QApplication::processEvents();
    for (gui::ChildWindow* w : window->dataWindows()) {
      if (auto* c = dynamic_cast<CompositeWindow*>(w)) return c;
    }
    return nullptr;
  }
  CompositeWindow* open(CompositeMember member) {
    for (const MemberCase& c : kMembers) {
      if (c.member == member) return open(c.command);
    }
    return nullptr;
  }
  void trigger(CompositeWindow& w, int id) {
    w.menu()->action(id)->trigger();
    QApplication::processEvents();
  }
  QString text(CompositeWindow& w, const char* name) {
    auto* edit = w.findChild<QLineEdit*>(QString::fromUtf8(name));
    return edit ? edit->text() : QStringLiteral("<none>");
  }
  static std::string cellOf(grid::Grid& g, long recno, const char* field) {
    ArrayServer& s = *g.server();
    return std::get<std::string>(s.valueAt(recno, s.fieldPos(field)));
  }
  // Types into a cell without leaving it: the editor stays open.
  static void typePending(grid::Grid& g, long recno, const char* field, const QString& typed) {
    ASSERT_TRUE(g.startEdit(recno, g.columnPos(field)));
    ASSERT_TRUE(g.isEditing());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor) {
      const auto editors = g.findChildren<QLineEdit*>();
      ASSERT_FALSE(editors.isEmpty());
      editor = editors.back();
    }
    editor->setText(typed);
  }
  bool savePicture(CompositeWindow& w, const char* name) {
    w.showNormal();
    // The size of the window's template, with room for the title bar.
    const QRect frame = w.units().toPixels(0, 0, w.spec().width, w.spec().height);
    w.resize(frame.width(), frame.height() + 40);
    QApplication::processEvents();
    const std::filesystem::path shot = test::artifactDir() / name;
    std::filesystem::create_directories(shot.parent_path());
    return w.grab().save(QString::fromStdString(shot.string()));
  }
};

TEST_F(Composite, EachCommandOpensItsWindowOnce) {
  for (const MemberCase& c : kMembers) {
    const CompositeSpec& spec = compositeSpec(c.member);
    SCOPED_TRACE(spec.className);
    CompositeWindow* w = open(c.command);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), spec.caption);
    EXPECT_EQ(w->spec().member, c.member);
    EXPECT_EQ(w->stateButton().look(), "SPOROLOG");
    EXPECT_FALSE(w->flags().feedsChanged || w->flags().nutrientsChanged || w->flags().ratiosChanged ||
                 w->flags().feedGroupsChanged);
    for (PaneTable t : spec.panes) {
      EXPECT_NE(w->findChild<QWidget*>(QString::fromUtf8(paneFlagName(t))), nullptr)
          << paneFlagName(t);
    }
    EXPECT_EQ(w->menu()->isEnabled(ymbm::kSolution), true);
    EXPECT_EQ(open(c.command), w);  // brought forward, not made twice
    EXPECT_EQ(window->dataWindows().size(), 1u);
    EXPECT_EQ(window->leftPaneVisible(), c.member != CompositeMember::FourPane);
    // Closed without an edit: nothing is written back, no section is marked.
    const problem::ActiveProblem before = activeProblem();
    w->close();
    QApplication::processEvents();
    EXPECT_TRUE(window->leftPaneVisible());
    EXPECT_EQ(activeProblem().feedEntry, before.feedEntry);
    EXPECT_FALSE(activeProblem().feedChanged || activeProblem().nutrientChanged ||
                 activeProblem().ratioChanged || activeProblem().groupChanged);
  }
}

// The pane that holds the keyboard's focus (nullptr: none of the window's panes).
QWidget* focusedPane(CompositeWindow& w) {
  QWidget* focus = QApplication::focusWidget();
  for (QWidget* pane : std::initializer_list<QWidget*>{w.feedPane(), w.nutrientPane(), w.nutrientPaneBesideRatios(),
                                                       w.ratioPane(), w.groupPane()}) {
    if (pane && focus && pane->isAncestorOf(focus)) return pane;
  }
  return nullptr;
}

// F6 (Window > Next Pane) moves the keyboard to the next pane and Shift+F6 back, round the
// window; Tab leaves a pane's grid for the control after it. The four-pane window opens with
// the keyboard in its feed pane.
TEST_F(Composite, AKeyMovesBetweenPanesAndTheFourPaneWindowOpensInTheFeedPane) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  for (const MemberCase& c : kMembers) {
    SCOPED_TRACE(compositeSpec(c.member).className);
    CompositeWindow* w = open(c.command);
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QWidget* first = focusedPane(*w);
    ASSERT_NE(first, nullptr) << "the window opened with the keyboard in no pane";
    if (c.member == CompositeMember::FourPane) EXPECT_EQ(first, w->feedPane());

    const std::size_t panes = compositeSpec(c.member).panes.size();
    std::vector<QWidget*> visited{first};
    for (std::size_t i = 1; i < panes; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
      QApplication::processEvents();
      QWidget* now = focusedPane(*w);
      ASSERT_NE(now, nullptr);
      EXPECT_EQ(std::count(visited.begin(), visited.end(), now), 0) << "F6 came back too soon";
      visited.push_back(now);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QApplication::processEvents();
    EXPECT_EQ(focusedPane(*w), first) << "F6 goes round the panes";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(focusedPane(*w), visited.back()) << "Shift+F6 goes back";
    trigger(*w, ymbm::kNextPane);
    EXPECT_EQ(focusedPane(*w), first) << "the Window menu's item does what F6 does";
    EXPECT_TRUE(w->menu()->action(ymbm::kNextPane)->text().endsWith(QStringLiteral("F6")));

    // Tab leaves the grid, and the pane: the window's other controls come after it.
    QWidget* grid = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QTableView*>(grid));
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), grid) << "Tab stayed in the grid";
    EXPECT_NE(focusedPane(*w), first) << "Tab stayed in the pane";
    w->close();
    QApplication::processEvents();
  }
}

TEST_F(Composite, SolutionCommitsRefreshesTheHeaderAndLeavesAPicture) {
  problem::ActiveProblem& p = activeProblem();
  p.animalDescriptionLines = {"Holstein", "600 kg", "30 kg milk"};
  for (const MemberCase& c : kMembers) {
    SCOPED_TRACE(compositeSpec(c.member).className);
    CompositeWindow* w = open(c.command);
    ASSERT_NE(w, nullptr);
    const int runs = p.solutionCount;
    trigger(*w, ymbm::kSolution);
    ASSERT_EQ(p.solutionCount, runs + 1);
    EXPECT_EQ(w->stateButton().look(), "OKCVAR");
    EXPECT_EQ(text(*w, "solutionCostEdit").toStdString(), rt::Str(p.solveCost, 11, 3));
    if (c.member == CompositeMember::FeedNutrient || c.member == CompositeMember::FourPane) {
      EXPECT_EQ(text(*w, "roughageEdit").toStdString(),
                p.roughagePercent != 0 ? rt::PadC(rt::AllTrim(rt::Str(p.roughagePercent, 5, 2)), 11)
                                   : std::string());
      auto* line = w->findChild<QWidget*>(QStringLiteral("descriptionLine2Label"));
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->property("text").toString(), "600 kg");
    } else {
      EXPECT_EQ(text(*w, "roughageEdit"), "<none>");
    }
    if (NutrientPaneWindow* n = w->nutrientPane()) {
      EXPECT_FALSE(rt::IsBlank(cellOf(*n->grid(), 3, "BMACOZUM")));
    }
    EXPECT_TRUE(savePicture(*w, c.picture));
    // An edit sends the button back to "not solved"; the stored state stays.
    if (FeedPaneWindow* f = w->feedPane()) {
      ASSERT_TRUE(f->grid()->editCell(1, f->grid()->columnPos("YMULIMIT"), "40"));
      EXPECT_EQ(w->stateButton().look(), "SPOROLOG");
      EXPECT_TRUE(w->flags().feedsChanged);
    }
    EXPECT_EQ(p.optimumState, "E");
    w->close();
    QApplication::processEvents();
  }
}

// The optimum mark belongs to the problem it was found for: a change made in another window
// (a limit in the nutrient window, a matrix value, the feed list) takes it away from the
// four-pane window that opens afterwards; with no change it stays.
TEST_F(Composite, TheOptimumMarkGoesWhenTheProblemChangedElsewhere) {
  problem::ActiveProblem& p = activeProblem();
  const auto solvedAndClosed = [&] {
    CompositeWindow* w = open(CompositeMember::FourPane);
    ASSERT_NE(w, nullptr);
    // The label beside the three cost fields says what they are.
    auto* costs = w->findChild<QWidget*>(QStringLiteral("costsLabel"));
    ASSERT_NE(costs, nullptr);
    EXPECT_EQ(costs->property("text").toString(), "Costs:");
    trigger(*w, ymbm::kSolution);
    ASSERT_EQ(w->stateButton().look(), "OKCVAR");
    w->close();
    QApplication::processEvents();
  };
  const auto reopenedLook = [&] {
    CompositeWindow* w = open(CompositeMember::FourPane);
    EXPECT_NE(w, nullptr);
    if (!w) return QString();
    const QString look = w->stateButton().look();
    w->close();
    QApplication::processEvents();
    return look;
  };
  solvedAndClosed();
  EXPECT_EQ(reopenedLook(), "OKCVAR");  // nothing changed: the outcome still stands

  // A limit typed in the nutrient window, which writes it back as it closes.
  solvedAndClosed();
  QAction* nutrients = menu().action(cmd::ID_NUTRIENT_DATA);
  ASSERT_TRUE(nutrients && nutrients->isEnabled());
  nutrients->trigger();
  QApplication::processEvents();
  auto* other = window->dataWindowOfClass("BNUTRIENT_ENTRY_WIN");
  ASSERT_NE(other, nullptr);
  auto* grid = other->findChild<grid::Grid*>();
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(grid->editCell(3, grid->columnPos("BMLLIMIT"), "300"));
  other->close();
  QApplication::processEvents();
  EXPECT_EQ(reopenedLook(), "SPOROLOG");
  EXPECT_EQ(p.optimumState, "");

  const struct {
    const char* what;
    std::function<void(problem::ActiveProblem&)> change;
  } elsewhere[] = {
      {"a matrix value", [](problem::ActiveProblem& q) { q.activeMatrix[3][0] = rt::Str(1.5, 11, 4); }},
      {"the feed list", [](problem::ActiveProblem& q) { q.removeFeedAt(3); }},
  };
  for (const auto& c : elsewhere) {
    SCOPED_TRACE(c.what);
    solvedAndClosed();
    c.change(p);
    EXPECT_EQ(reopenedLook(), "SPOROLOG");
    EXPECT_EQ(p.optimumState, "");
  }
}

TEST_F(Composite, APendingEditGoesBackOnSaveAndOnClose) {
  problem::ActiveProblem& p = activeProblem();
  CompositeWindow* w = open(CompositeMember::NutrientRatio);
  ASSERT_NE(w, nullptr);
  // Typed into the ratio grid, the editor still open: the flag is not yet set.
  typePending(*w->ratioPane()->grid(), 1, "BMOULIMIT", QStringLiteral("2"));
  EXPECT_FALSE(w->ratiosChanged());
  window->commitChildWindows();  // File > Save's write-back
  EXPECT_EQ(rt::Val(p.ratioEntry[0][problem::ratioCell::UPPER]), 2);
  EXPECT_TRUE(p.ratioChanged);
  EXPECT_FALSE(p.nutrientChanged);
  EXPECT_FALSE(w->ratiosChanged());

  // On closing, a value typed in the nutrient pane of the four-pane window is kept too.
  p.ratioChanged = false;
  w->close();
  QApplication::processEvents();
  w = open(CompositeMember::FourPane);
  ASSERT_NE(w, nullptr);
  typePending(*w->nutrientPane()->grid(), 3, "BMLLIMIT", QStringLiteral("300"));
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(rt::Val(p.nutrientEntry[2][problem::nutrientCell::LOWER]), 300);
  EXPECT_TRUE(p.nutrientChanged);
  EXPECT_FALSE(p.ratioChanged);
  EXPECT_TRUE(window->leftPaneVisible());
}

TEST_F(Composite, NotEnoughDataWritesBackOnlyInTheFourPaneWindow) {
  problem::ActiveProblem& p = activeProblem();
  for (CompositeMember m : {CompositeMember::NutrientRatio, CompositeMember::FourPane}) {
    SCOPED_TRACE(compositeSpec(m).className);
    p.ratioChanged = false;
    CompositeWindow* w = open(m);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->ratioPane()->grid()->editCell(1, w->ratioPane()->grid()->columnPos("BMOULIMIT"),
                                                 "3"));
    p.enoughData = false;
    w->solveClicked();
    EXPECT_EQ(p.solutionCount, 0);
    EXPECT_EQ(window->currentStatus(), "There is not enough data input for the solution...");
    EXPECT_EQ(p.ratioChanged, m == CompositeMember::FourPane);
    EXPECT_EQ(w->ratiosChanged(), m != CompositeMember::FourPane);
    p.enoughData = true;
    w->close();
    QApplication::processEvents();
  }
}

TEST_F(Composite, EntryModeSwitchesTheFeedPaneAndIsIdleWithoutOne) {
  problem::ActiveProblem& p = activeProblem();
  p.entryMode = problem::kAirDry;
  CompositeWindow* w = open(CompositeMember::NutrientRatio);
  ASSERT_NE(w, nullptr);
  trigger(*w, ymbm::kDmBased);
  EXPECT_EQ(p.entryMode, problem::kAirDry);
  EXPECT_TRUE(w->menu()->isChecked(ymbm::kAirDry));
  w->close();
  QApplication::processEvents();

  w = open(CompositeMember::FeedNutrient);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->menu()->isChecked(ymbm::kAirDry));
  // Choosing the checked item switches all the same.
  trigger(*w, ymbm::kAirDry);
  EXPECT_EQ(p.entryMode, problem::kDryMatter);
  EXPECT_TRUE(p.entryModeChanged);
  EXPECT_TRUE(w->feedsChanged());
  EXPECT_TRUE(w->menu()->isChecked(ymbm::kDmBased));
  EXPECT_FALSE(w->menu()->isChecked(ymbm::kAirDry));
  // The mode already in force, chosen in the box, changes nothing.
  p.entryModeChanged = false;
  w->selectMode(problem::kDryMatter);
  EXPECT_EQ(p.entryMode, problem::kDryMatter);
  EXPECT_FALSE(p.entryModeChanged);
  // Closing writes the converted feed rows back.
  w->close();
  QApplication::processEvents();
  EXPECT_TRUE(p.feedChanged);
}

TEST_F(Composite, ContextHelpFollowsTheActivePane) {
  CompositeWindow* w = open(CompositeMember::NutrientRatio);
  ASSERT_NE(w, nullptr);
  w->activateWindow();
  trigger(*w, ymbm::kContextHelp);
  const std::string none = w->lastHelpTopic();
  EXPECT_TRUE(none == "Dual Data Entry Window" || none == "Nutrient Data" ||
              none == "Nutrient Ratios");
}

// In each combined window the Help menu shows each item's key once, and F3 pressed in a pane's
// grid opens the page of that pane.
TEST_F(Composite, F3OpensThePanesPageAndTheHelpMenuShowsEachKeyOnce) {
  window->resize(1100, 700);
  window->show();
  const std::pair<int, const char*> kHelpItems[] = {{ymbm::kIndex, "&Index\tF1"},
                                                    {ymbm::kContents, "&Help Contents"},
                                                    {ymbm::kContextHelp, "&Context Help\tF3"}};
  for (const MemberCase& c : kMembers) {
    SCOPED_TRACE(compositeSpec(c.member).className);
    CompositeWindow* w = open(c.command);
    ASSERT_NE(w, nullptr);
    for (const auto& [id, text] : kHelpItems) {
      ASSERT_NE(w->menu()->action(id), nullptr);
      EXPECT_EQ(w->menu()->action(id)->text().toStdString(), text);
    }
    // The last grid of the window: in the four-pane window not the pane it opens in.
    grid::Grid* g = nullptr;
    for (grid::Grid* each : w->findChildren<grid::Grid*>()) {
      if (each->isVisible()) g = each;
    }
    ASSERT_NE(g, nullptr);
    const std::string page = test::pageAfterKey(*window, *w, g->view(), Qt::Key_F3);
    EXPECT_FALSE(page.empty()) << "F3 opened no help window";
    EXPECT_EQ(page, helpPageOf(w->lastHelpTopic()));
    // The page of a pane of the window, not the window's own.
    const CompositeSpec& spec = compositeSpec(c.member);
    EXPECT_TRUE(std::any_of(spec.panes.begin(), spec.panes.end(),
                            [&](PaneTable t) { return w->lastHelpTopic() == paneHelpTopic(t); }))
        << w->lastHelpTopic();
    delete openHelpWindow();
    w->close();
    QApplication::processEvents();
  }
}

TEST_F(Composite, DeletingANutrientDropsItsRatiosFromTheRatioPane) {
  // The ratio "ca"/"cp" names the nutrient CA in other letters: the problem drops it, so the
  // ratio pane must too, or its next write-back would bring it back.
  for (CompositeMember m : {CompositeMember::NutrientRatio, CompositeMember::FourPane}) {
    SCOPED_TRACE(compositeSpec(m).className);
    problem::ActiveProblem& p = activeProblem();
    CompositeWindow* w = open(m);
    ASSERT_NE(w, nullptr);
    const long before = w->ratioPane()->grid()->server()->recCount();
    grid::Grid& g = w->nutrientPaneBesideRatios() ? static_cast<grid::Grid&>(*w->nutrientPaneBesideRatios()->grid())
                                       : static_cast<grid::Grid&>(*w->nutrientPane()->grid());
    long ca = 0;
    for (long r = 1; r <= g.server()->recCount(); ++r) {
      if (rt::AllTrim(cellOf(g, r, "BMNAME")) == "CA") ca = r;
    }
    ASSERT_GT(ca, 0);
    g.server()->goTo(ca);
    prompter.answer(Answer::Yes);
    if (w->nutrientPaneBesideRatios()) w->nutrientPaneBesideRatios()->deleteClicked();
    else w->nutrientPane()->deleteClicked();
    EXPECT_EQ(w->ratioPane()->grid()->server()->recCount(), before - 1);
    EXPECT_TRUE(w->ratiosChanged());
    EXPECT_TRUE(p.ratioChanged);
    w->close();
    QApplication::processEvents();
    for (const problem::Row& r : p.ratioEntry) {
      EXPECT_FALSE(rt::sameKey(r[0], "CA") || rt::sameKey(r[1], "CA"));
    }
    p = optimizer::testing::smallRation();
    p.parameterItems = {"1", "1", "TL", "Kg"};
    p.problemFileServer = std::make_shared<TableServer>(file_, true);
    window->enableMenuCommands();
  }
}

TEST_F(Composite, OtherPanesFollowWhenANutrientPaneChangesTheTables) {
  // Adding nutrients can drop a feed (Skip in the name matching); handing requirements over can
  // replace tables. The other panes write back first and then show the problem again.
  problem::ActiveProblem& p = activeProblem();
  CompositeWindow* w = open(CompositeMember::FeedNutrient);
  ASSERT_NE(w, nullptr);
  grid::Grid& feeds = *w->feedPane()->grid();
  const long rows = feeds.server()->recCount();
  ASSERT_GE(rows, 2);
  const std::string kept = rt::AllTrim(cellOf(feeds, 1, "YMNAME"));
  const std::string dropped = rt::AllTrim(cellOf(feeds, 2, "YMNAME"));
  typePending(feeds, 1, "YMULIMIT", QStringLiteral("41"));
  w->beforeTablesChange();
  EXPECT_EQ(rt::Val(p.feedEntry[static_cast<std::size_t>(p.findFeed(kept))][problem::feedCell::UPPER]), 41);
  EXPECT_TRUE(p.feedChanged);
  p.removeFeedAt(p.findFeed(dropped));
  w->afterTablesChange();
  EXPECT_EQ(feeds.server()->recCount(), rows - 1);
  for (long r = 1; r <= feeds.server()->recCount(); ++r) {
    EXPECT_NE(rt::AllTrim(cellOf(feeds, r, "YMNAME")), dropped);
  }
  EXPECT_FALSE(w->feedsChanged());
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(p.findFeed(dropped), -1);
}

}  // namespace
}  // namespace vexa::entry
