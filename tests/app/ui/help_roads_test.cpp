// Every help road of the windows opens the help window on the right page: Context Help (and its
// F3 key) of each window opens the window's own topic, the panes of the combined windows their
// pane's topic, Help > Index and Help Contents of a window the index and the contents. Each is
// reached as a user reaches it: the main menu opens the window, the window's own QAction runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "common/command_ids.h"
#include "common/help_topics.h"
#include "common/ui/help_window.h"
#include "entry/ui/composite_window.h"
#include "matrices/library/starting_data.h"
#include "operations/ui/login_dialog.h"
#include "platform/grid/grid.h"
#include "platform/gui/dialog.h"
#include "platform/gui/commands.h"
#include "platform/win/places.h"
#include "reports/ui/report_editor_window.h"
#include "reports/ui/report_editors.h"
#include "shell_fixture.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;

// One window: the main-menu items that open it (with the example problem open or not), the id
// of its Context Help item, whether F3 is bound to it, and the page it must open.
struct WindowRoad {
  const char* name;
  bool problem;
  std::vector<int> items;
  int contextHelp;
  bool f3;
  const char* page;
};

const WindowRoad kRoads[] = {
    {"FeedWindow", true, {cmd::ID_FEED_DATA}, 9387, true, "feed_data.html"},
    {"NutrientWindow", true, {cmd::ID_NUTRIENT_DATA}, 9587, true, "nutrient_data.html"},
    {"RatioWindow", true, {cmd::ID_NUTRIENT_RATIOS}, 9517, true, "nutrient_ratios.html"},
    {"GroupWindow", true, {cmd::ID_FEED_GROUPS}, 11402, true, "feed_groups.html"},
    {"MatrixWriting", true, {cmd::ID_MATRIX_WRITING}, 9457, true, "active_matrix.html"},
    {"ManualWindow", true, {cmd::ID_MANUAL}, 9985, true, "manual_formulation.html"},
    {"MatrixEditor", false, {cmd::ID_MATRIX_PROGRAM, cmd::ID_EDIT_MATRIX}, 10500, true,
     "reference_matrices.html"},
    {"NrcEvaluation", false, {cmd::ID_NRC2001}, 14477, true, "nrc2001_dairy.html"},
    {"NasemEvaluation", false, {cmd::ID_NASEM2021}, 27924, true, "nasem2021_dairy.html"},
};

void PrintTo(const WindowRoad& r, std::ostream* os) { *os << r.name; }

class HelpRoads : public FirstStartTest {
 protected:
  // Opens the example problem and triggers the main-menu items.
  void reach(bool problem, const std::vector<int>& items) {
    if (problem) {
      prompter.path((win::dataFolder() / "EXAMPLE MILK RATION.RVD").string());
      window->commands()->action(cmd::ID_OPEN)->trigger();
      settle();
      ASSERT_TRUE(problem::activeProblem().problemFileServer) << "the example did not open";
    }
    for (int id : items) {
      QAction* item = window->commands()->action(id);
      ASSERT_TRUE(item && item->isEnabled()) << "item " << id;
      item->trigger();
      settle();
    }
  }

  // The command set of the main window's windows that has the item.
  gui::CommandSet* setWith(int id) {
    for (gui::CommandSet* set : window->findChildren<gui::CommandSet*>()) {
      if (set != window->commands() && set->action(id)) return set;
    }
    return nullptr;
  }

  // Triggers the action and returns the page the help window shows then ("" with none): a
  // help window already open is closed first, so an action that shows nothing shows "".
  std::string pageAfter(QAction* action) {
    if (HelpWindow* open = openHelpWindow()) {
      open->close();
      open->showPage("using_help.html");
    }
    action->trigger();
    settle();
    HelpWindow* help = openHelpWindow();
    if (!help || !help->isVisible()) return {};
    return help->currentPage();
  }
};

class WindowHelpRoads : public HelpRoads, public ::testing::WithParamInterface<WindowRoad> {};

TEST_P(WindowHelpRoads, ContextHelpOpensTheWindowsPageAndIndexAndContentsTheirs) {
  const WindowRoad& r = GetParam();
  reach(r.problem, r.items);
  if (HasFatalFailure()) return;
  gui::CommandSet* set = setWith(r.contextHelp);
  ASSERT_NE(set, nullptr) << "no window with the Context Help item";
  ASSERT_TRUE(set->action(r.contextHelp)->isEnabled());
  const std::size_t before = prompter.shown().size();
  EXPECT_EQ(pageAfter(set->action(r.contextHelp)), r.page);
  if (r.f3) {
    EXPECT_EQ(set->commandForKey(QKeySequence(QStringLiteral("F3"))), r.contextHelp);
  }
  // The same window's Help > Index (F1) and, where it has one, Help Contents (F2).
  const int index = set->commandForKey(QKeySequence(QStringLiteral("F1")));
  ASSERT_NE(index, 0) << "F1 is bound to nothing";
  EXPECT_EQ(set->symbolOf(index), "HELPINDEX");
  EXPECT_EQ(pageAfter(set->action(index)), "index.html");
  if (const int contents = set->commandForKey(QKeySequence(QStringLiteral("F2")))) {
    EXPECT_EQ(set->symbolOf(contents), "HELPCONTENTS");
    EXPECT_EQ(pageAfter(set->action(contents)), "contents.html");
  }
  EXPECT_EQ(prompter.shown().size(), before) << "a help road showed a message";
  EXPECT_EQ(openHelpWindow()->window()->parentWidget(), window.get());
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowHelpRoads, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<WindowRoad>& info) {
                           return std::string(info.param.name);
                         });

// In the combined windows Context Help opens the page of the pane that has the focus: each pane
// its own.
TEST_F(HelpRoads, EachPaneOfTheCombinedWindowsOpensItsOwnPage) {
  const std::pair<int, std::set<std::string>> windows[] = {
      {cmd::ID_FEED_NUTRIENT, {"feed_data.html", "nutrient_data.html"}},
      {cmd::ID_NUTRIENT_RATIO_PAIR, {"nutrient_data.html", "nutrient_ratios.html"}},
      {cmd::ID_FEED_GROUP_PAIR, {"feed_data.html", "feed_groups.html"}},
      {cmd::ID_QUADRUPLE,
       {"feed_data.html", "nutrient_data.html", "feed_groups.html", "nutrient_ratios.html"}},
  };
  reach(true, {});
  if (HasFatalFailure()) return;
  for (const auto& [item, pages] : windows) {
    SCOPED_TRACE(item);
    window->closeChildWindows();
    settle();
    reach(false, {item});
    if (HasFatalFailure()) return;
    entry::CompositeWindow* w = nullptr;
    for (QMdiSubWindow* sub : window->mdiArea()->subWindowList()) {
      if (auto* c = qobject_cast<entry::CompositeWindow*>(sub)) w = c;
    }
    ASSERT_NE(w, nullptr);
    QAction* help = setWith(entry::ymbm::kContextHelp)->action(entry::ymbm::kContextHelp);
    ASSERT_NE(help, nullptr);
    std::set<std::string> seen;
    for (grid::Grid* g : w->findChildren<grid::Grid*>()) {
      if (!g->isVisible()) continue;
      window->activateWindow();
      window->mdiArea()->setActiveSubWindow(w);
      settle();
      g->view()->setFocus(Qt::MouseFocusReason);
      settle();
      ASSERT_TRUE(g->isActive()) << "the grid did not take the focus";
      const std::string page = pageAfter(help);
      EXPECT_EQ(page, helpPageOf(w->lastHelpTopic()));
      seen.insert(page);
    }
    EXPECT_EQ(seen, pages);
  }
}

TEST_F(HelpRoads, TheReportEditorsContextHelpOpensItsPage) {
  window->reportEditors().showReportInEditor();
  settle();
  gui::CommandSet* set = nullptr;
  for (gui::CommandSet* s : window->findChildren<gui::CommandSet*>()) {
    if (s->symbolOf(9263) == "RE_CONTEXTHELP") set = s;
  }
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->commandForKey(QKeySequence(QStringLiteral("F3"))), 9263);
  EXPECT_EQ(pageAfter(set->action(9263)), "report_editor.html");
  for (reports::ReportEditorWindow* editor : window->reportEditors().editorWindows()) editor->setLCHANGE(false);
}

// F1 in the dialogs of the settings, the users, the operations and a new ration opens the
// dialog's own page, beside the dialog; when the dialog ends the help window stays open, now
// the main window's.
TEST_F(HelpRoads, F1InTheDialogsOpensTheirPage) {
  const struct {
    int item;
    const char* page;
  } dialogs[] = {
      {cmd::ID_DO_SETTINGS, "settings.html"},   {cmd::ID_ADD_USER, "users_login.html"},
      {cmd::ID_CHANGE_USER, "users_login.html"}, {cmd::ID_NEW_OPERATION, "operations.html"},
      {cmd::ID_BASE_OPERATION, "operations.html"}, {cmd::ID_NEW, "file_commands.html"},
  };
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.page);
    if (HelpWindow* open = openHelpWindow()) {
      open->close();
      delete open;
    }
    std::string page;
    QWidget* helpOwner = nullptr;
    prompter.modal([&](ModalDialog& m) {
      auto& dialog = dynamic_cast<gui::Dialog&>(m);
      dialog.show();
      QApplication::setActiveWindow(&dialog);
      EXPECT_EQ(QApplication::activeWindow(), &dialog);
      QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_F1);
      settle();
      if (HelpWindow* help = openHelpWindow()) {
        page = help->currentPage();
        helpOwner = help->parentWidget();
        EXPECT_TRUE(help->isVisible());
      }
      dialog.done(0);
      return 0;
    });
    window->commands()->action(d.item)->trigger();
    settle();
    EXPECT_EQ(page, d.page);
    EXPECT_NE(helpOwner, nullptr);
    EXPECT_NE(helpOwner, window.get()) << "the help belongs to the dialog while it is up";
    HelpWindow* help = openHelpWindow();
    ASSERT_NE(help, nullptr) << "the help window closed with the dialog";
    EXPECT_EQ(help->parentWidget(), window.get());
    EXPECT_TRUE(help->isVisible());
  }
}

// F1 in the login window opens the login page.
TEST_F(HelpRoads, F1InTheLoginOpensItsPage) {
  if (HelpWindow* open = openHelpWindow()) delete open;
  OperationEntryDialog login(nullptr);
  login.show();
  login.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&login));
  QTest::keyClick(login.focusWidget() ? login.focusWidget() : &login, Qt::Key_F1);
  settle();
  HelpWindow* help = openHelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->currentPage(), "users_login.html");
  login.done(0);
  settle();
  ASSERT_NE(openHelpWindow(), nullptr);
  delete openHelpWindow();
}

}  // namespace
}  // namespace vexa::test
