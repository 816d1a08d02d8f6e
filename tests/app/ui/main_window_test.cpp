/*
 * Tests the main window as a user reaches it. Every command name that menus, toolbar buttons,
 * accelerators and navigation items can send must be known to the window's router. The tests then
 * drive menu items, keys, the navigation pane, the ration-code box and the child-window area, and
 * judge the result by what the fixture's prompter recorded and how the shared active problem
 * changed. openProblem fills that active problem so that, once enableMenuCommands runs, commands
 * needing a problem become enabled. The ShellTest cases at the end run the whole start: login, the
 * single-instance lock and a problem file named on the command line.
 */
#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QComboBox>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "app/later_commands.h"
#include "common/command_router.h"
#include "app/menu_state.h"
#include "app/navbar/navigation_table.h"
#include "app/shell_commands.h"
#include "app/startup.h"
#include "app/ui/navbar.h"
#include "app/ui/navigation_pane.h"
#include "app/ui/startup_host.h"
#include "common/ui/help_window.h"
#include "operations/ration_codes.h"
#include "platform/dbf/dbf.h"
#include "platform/gui/commands.h"
#include "platform/win/instance_lock.h"
#include "common/data_servers.h"
#include "reports/ui/report_editor_menus.h"
#include "reports/ui/report_editors.h"
#include "shell_fixture.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;
using test::ShellTest;

// Every name a user can send to the main window: menu items, navigation items and the
// start-up openers.
std::set<std::string> reachableCommands() {
  // A set collapses names that several sources share, so each name is checked once.
  std::set<std::string> names;
  for (const std::string& s : app::menuCommandSymbols()) names.insert(s);
  for (const auto& group : navbar::navigationGroups()) {
    for (const auto& item : group.items) names.insert(item.name);
  }
  // Buttons whose commandId is zero carry no command and add no name.
  for (const app::ToolButton& b : app::shellToolbar()) {
    if (b.commandId) names.insert(app::symbolOf(b.commandId));
  }
  for (const app::Accelerator& a : app::shellAccelerators()) {
    names.insert(app::symbolOf(a.commandId));
  }
  return names;
}

// Opens a problem in the active problem: a table held by the problem server, with the given
// shape of tables.
void openProblem(std::size_t feeds, std::size_t nutrients, std::size_t rows, std::size_t cells) {
  // The file is created only when absent, with a single character field, so later tests reuse the
  // same table.
  const fs::path file = win::dataFolder() / "TEST.RVD";
  fs::create_directories(file.parent_path());
  if (!fs::exists(file)) dbf::Table::create(file, {{"YMADI", dbf::FieldType::Character, 30, 0}});
  problem::ActiveProblem& p = problem::activeProblem();
  p.problemFileServer = std::make_shared<TableServer>(file, true);
  // Names and cells are repeated placeholders; for example openProblem(2, 2, 2, 2) gives two
  // feeds, two nutrients and a 2 by 2 matrix of "1".
  p.feedNames.assign(feeds, "FEED");
  p.nutrientNames.assign(nutrients, "DM");
  p.activeMatrix.assign(rows, problem::Cells(cells, "1"));
}

class ShellWindow : public test::WindowTest {
 protected:
  // Searches each group's header for the item and returns the enabled state of the first match; an
  // item found under no header reads as false, the same as a disabled one.
  bool navEnabled(const std::string& name) {
    for (const auto& group : navbar::navigationGroups()) {
      auto* header = window->navigationBar()->bar().headerNamed(group.name);
      if (auto* item = header ? header->itemNamed(name) : nullptr) return item->isEnabled();
    }
    return false;
  }
};

TEST_F(ShellWindow, EveryCommandReachesAHandler) {
  for (const std::string& name : reachableCommands()) {
    EXPECT_TRUE(window->router().has(name)) << name;
  }
  // Commands not yet built must still be registered, so that sending them shows a notice rather
  // than nothing.
  for (const app::LaterCommand& c : app::laterCommands()) {
    EXPECT_TRUE(window->router().has(c.symbol)) << c.symbol;
  }
}

TEST_F(ShellWindow, LaterCommandsSayTheyAreNotAvailable) {
  // The viewer command shows the HTML export, which comes later.
  settings().viewAsHtml = true;
  // Each command must run and add exactly one message; the count is asserted so that back() never
  // reads an earlier message.
  for (const app::LaterCommand& c : app::laterCommands()) {
    const std::size_t before = prompter.shown().size();
    EXPECT_EQ(window->command(c.symbol), CommandRouter::Outcome::Ran) << c.symbol;
    ASSERT_EQ(prompter.shown().size(), before + 1) << c.symbol;
    EXPECT_EQ(prompter.shown().back().text, kNotAvailableText) << c.symbol;
    EXPECT_EQ(prompter.shown().back().caption, "Info...") << c.symbol;
  }
}

// Every key shown in the menu bar belongs to one command, and that key runs it: no two items
// of any menu, at any depth, show or carry the same key.
void collectMenuKeys(QMenu* menu, std::vector<std::pair<QString, QAction*>>& keys) {
  // Submenus are searched recursively; the action that opens a submenu adds no key of its own.
  for (QAction* action : menu->actions()) {
    if (action->menu()) {
      collectMenuKeys(action->menu(), keys);
      continue;
    }
    const QString text = action->text();
    // The text after a tab is the key the menu shows. Both the shown key and the real shortcut are
    // recorded, so a shown key that belongs to another item is caught too.
    if (const qsizetype tab = text.indexOf(QLatin1Char('\t')); tab >= 0) keys.emplace_back(text.mid(tab + 1), action);
    if (!action->shortcut().isEmpty()) keys.emplace_back(action->shortcut().toString(), action);
  }
}

TEST_F(ShellWindow, NoTwoMenuCommandsShareAKey) {
  std::vector<std::pair<QString, QAction*>> keys;
  for (QAction* top : window->menuBar()->actions()) {
    if (top->menu()) collectMenuKeys(top->menu(), keys);
  }
  // A floor on the count keeps an empty or unbuilt menu from passing the test with nothing
  // compared.
  ASSERT_GE(keys.size(), 10u);
  std::map<QString, QAction*> owner;
  for (const auto& [key, action] : keys) {
    // Keys are normalised through QKeySequence so that differently written forms compare equal.
    // emplace keeps the first owner, and the same action seen twice (its shown key and its
    // shortcut) is allowed.
    const auto [at, added] = owner.emplace(QKeySequence(key).toString(), action);
    EXPECT_TRUE(added || at->second == action)
        << key.toStdString() << " is the key of " << at->second->text().toStdString() << " and of "
        << action->text().toStdString();
  }
  // Each key runs the command of the item that shows it.
  for (const app::MenuEntry& e : app::shellMenu()) {
    // Entries with an empty shortcut string have no key to check.
    if (*e.shortcut == '\0') continue;
    QAction* item = menu().action(e.id);
    ASSERT_NE(item, nullptr) << e.symbol;
    // A key missing from owner inserts a null entry, which then fails against the item.
    EXPECT_EQ(owner[QKeySequence(QString::fromLatin1(e.shortcut)).toString()], item) << e.symbol;
    EXPECT_EQ(menu().commandForKey(QKeySequence(QString::fromLatin1(e.shortcut))), e.id) << e.symbol;
  }
  EXPECT_EQ(menu().commandForKey(QKeySequence(QStringLiteral("Ctrl+I"))), app::ID_FEED_DATA);
}

TEST_F(ShellWindow, MenuToolbarKeysAndNavigationDispatchByName) {
  // A menu item, an accelerator (the first row of a shared key), a toolbar button and a
  // navigation item each end in the router.
  QAction* estimates = menu().action(app::ID_NRC_ESTIMATES);
  ASSERT_NE(estimates, nullptr);
  // The router is reached through queued events, so processEvents must run before the prompter is
  // read.
  estimates->trigger();
  QApplication::processEvents();
  ASSERT_FALSE(prompter.shown().empty());
  EXPECT_EQ(prompter.shown().back().caption, "NRC_REPORT_DLG") << "the NRC model choice";
  // A key shared by several accelerator rows resolves to the first row.
  EXPECT_EQ(menu().commandForKey(QKeySequence(QStringLiteral("Ctrl+Y"))), app::ID_NEW);
  EXPECT_EQ(menu().commandForKey(QKeySequence(QStringLiteral("F4"))), app::ID_ABOUT);
  QAction* nrc = menu().toolbarAction(app::ID_NRC2001);
  ASSERT_NE(nrc, nullptr);
  EXPECT_EQ(nrc->toolTip(), "NRC-2001 Ration evaluation system");
  // Counting from here separates the toolbar and navigation results from the earlier menu message.
  const std::size_t before = prompter.shown().size();
  // The toolbar command opens a window rather than a message; closing it leaves the navigation
  // click to add the single expected message.
  nrc->trigger();
  QApplication::processEvents();
  EXPECT_NE(window->dataWindowOfClass("SAMPLE_EVAL_WIND"), nullptr);  // the evaluation window
  window->closeChildWindows();
  window->navigationPane()->navigationItemClicked("NRC_NUT_REQ_REP");
  QApplication::processEvents();
  EXPECT_EQ(prompter.shown().size(), before + 1);
  // A disabled command does nothing, by any way.
  EXPECT_FALSE(menu().trigger(app::ID_MATRIX_WRITING));
  EXPECT_EQ(prompter.shown().size(), before + 1);
  // A name the window does not know does nothing.
  window->navigationPane()->navigationItemClicked("NO_SUCH_COMMAND");
  QApplication::processEvents();
  EXPECT_EQ(prompter.shown().size(), before + 1);
}

TEST_F(ShellWindow, HelpIndexAndContentsOpenTheHelpWindowOnTheirPages) {
  // The menu items, their keys (F1, F2) and the toolbar's "?" open the help window; nothing
  // says "not available".
  EXPECT_EQ(menu().commandForKey(QKeySequence(QStringLiteral("F1"))), app::ID_HELP_INDEX);
  EXPECT_EQ(menu().commandForKey(QKeySequence(QStringLiteral("F2"))), app::ID_HELP_CONTENTS);
  // The toolbar button shares the help-index id, so it must land on the index page as well.
  const std::pair<QAction*, const char*> roads[] = {
      {menu().action(app::ID_HELP_INDEX), "index.html"},
      {menu().action(app::ID_HELP_CONTENTS), "contents.html"},
      {menu().toolbarAction(app::ID_HELP_INDEX), "index.html"},
  };
  // The window is shown so that the help window's visibility can be checked.
  window->show();
  const std::size_t before = prompter.shown().size();
  for (const auto& [action, page] : roads) {
    ASSERT_NE(action, nullptr);
    action->trigger();
    QApplication::processEvents();
    HelpWindow* help = openHelpWindow();
    ASSERT_NE(help, nullptr) << page;
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->currentPage(), page);
    EXPECT_EQ(help->window()->parentWidget(), window.get()) << "the help closes with the program";
  }
  EXPECT_EQ(prompter.shown().size(), before) << "a help road showed a message";
  ASSERT_TRUE(test::saveWindowPicture(*openHelpWindow(), "help_index.png"));
  // Destroying the main window and then processing events must also remove the help window
  // parented to it.
  window.reset();
  QApplication::processEvents();
  EXPECT_EQ(openHelpWindow(), nullptr);
}

TEST_F(ShellWindow, StartStateOfMenuAndBar) {
  for (int id : {app::ID_CLOSE, app::ID_SAVE, app::ID_SAVE_AS, app::ID_FEED_DATA, app::ID_OPTIMAL,
                 app::ID_MANUAL, app::ID_MATRIX_REPORT, app::ID_EDIT_MATRIX}) {
    EXPECT_FALSE(menu().isEnabled(id)) << id;
  }
  for (int id : {app::ID_NEW, app::ID_OPEN, app::ID_NRC2001, app::ID_NASEM2021, app::ID_PRICES,
                 app::ID_NRC_ESTIMATES, app::ID_MATRIX_PROGRAM}) {
    EXPECT_TRUE(menu().isEnabled(id)) << id;
  }
  EXPECT_FALSE(menu().toolbarAction(app::ID_SAVE)->isEnabled());
  // The active-problem entries header is the one opened at start.
  EXPECT_EQ(window->navigationBar()->bar().activeHeaderName(), "ACTIVE_PROBLEM_ENTRIES");
  for (const char* on : {"NRCSAMPLEFEED", "NRC_NUT_REQ_REP", "INRA_NUT_REQ_REP", "ASFEDPRICELIST"}) {
    EXPECT_TRUE(navEnabled(on)) << on;
  }
  for (const char* off : {"FEED_ENTRY", "QUADRUPLEWINDOW", "OPTIMAL_SOLUTION", "ACTIVEMATRIXREPORT"}) {
    EXPECT_FALSE(navEnabled(off)) << off;
  }
  // With no problem open, the title is the closed caption built from the operation code.
  EXPECT_EQ(window->windowTitle().toStdString(), app::closedCaption("Base"));
  ASSERT_NE(window->rationCodeCombo(), nullptr);
  // Item 0 is a placeholder entry ahead of the real ration codes.
  EXPECT_EQ(window->rationCodeCombo()->itemText(0), "< Ration code >");
}

TEST_F(ShellWindow, MenuAndBarFollowTheProblem) {
  openProblem(2, 2, 2, 2);
  window->enableMenuCommands();
  EXPECT_TRUE(menu().isEnabled(app::ID_CLOSE));
  EXPECT_TRUE(menu().isEnabled(app::ID_OPTIMAL));
  EXPECT_TRUE(menu().toolbarAction(app::ID_OPTIMAL)->isEnabled());
  EXPECT_TRUE(navEnabled("QUADRUPLEWINDOW"));
  EXPECT_TRUE(navEnabled("OPTIMAL_SOLUTION"));
  EXPECT_TRUE(problem::activeProblem().enoughData);

  // Two rows of one cell each no longer fit two feeds and two nutrients, so enoughData drops to
  // false and the optimisation command is disabled.
  problem::activeProblem().activeMatrix.assign(2, problem::Cells(1, "1"));
  window->enableMenuCommands();
  EXPECT_FALSE(menu().isEnabled(app::ID_OPTIMAL));
  EXPECT_TRUE(menu().isEnabled(app::ID_MATRIX_REPORT));
  // The navigation item is not switched off when the data becomes too little.
  EXPECT_TRUE(navEnabled("OPTIMAL_SOLUTION"));  // the bar leaves it as it was
  EXPECT_FALSE(problem::activeProblem().enoughData);
}

TEST_F(ShellWindow, CloseAsksForAChangedProblemAndEmptiesIt) {
  openProblem(2, 2, 2, 2);
  window->enableMenuCommands();
  // Two flags are set so that the test can show one is cleared by the close and the other is kept.
  problem::activeProblem().nutrientChanged = true;
  problem::activeProblem().entryModeChanged = true;
  // Answering No closes without saving, so the problem is emptied.
  prompter.answer(Answer::No);
  EXPECT_EQ(window->command("FILECLOSE"), CommandRouter::Outcome::Ran);
  ASSERT_FALSE(prompter.shown().empty());
  EXPECT_EQ(prompter.shown().back().text,
            "The data in the TEST.RVD file has changed...\n\nDo you want to save?");
  const problem::ActiveProblem& p = problem::activeProblem();
  EXPECT_EQ(p.problemFileServer, nullptr);
  EXPECT_TRUE(p.feedNames.empty());
  EXPECT_TRUE(p.activeMatrix.empty());
  EXPECT_FALSE(p.nutrientChanged);
  EXPECT_TRUE(p.entryModeChanged);  // the entry mode outlives the problem
  EXPECT_FALSE(menu().isEnabled(app::ID_CLOSE));
  EXPECT_FALSE(navEnabled("FEED_ENTRY"));
  EXPECT_EQ(window->windowTitle().toStdString(), app::closedCaption("Base"));
}

TEST_F(ShellWindow, CloseAsksForAnUnsavedEntryModeChange) {
  // The entry mode is stored with the problem: a change of it alone is offered for saving.
  openProblem(2, 2, 2, 2);
  // enableMenuCommands is not called here, yet the close still runs and asks about the change.
  problem::activeProblem().entryModeChanged = true;
  prompter.answer(Answer::No);
  window->command("FILECLOSE");
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.messages()[0],
            "The data in the TEST.RVD file has changed...\n\nDo you want to save?");
  EXPECT_EQ(problem::activeProblem().problemFileServer, nullptr);
}

TEST_F(ShellWindow, CloseKeepsTheProblemWhenTheSaveFails) {
  // The open table is no problem file: the writer refuses it, and Close must not throw the
  // changes away.
  openProblem(2, 2, 2, 2);
  window->enableMenuCommands();
  problem::activeProblem().feedChanged = true;
  // Yes asks for a save, which fails on this table, so the problem and the Close command must
  // remain.
  prompter.answer(Answer::Yes);
  window->command("FILECLOSE");
  EXPECT_NE(problem::activeProblem().problemFileServer, nullptr);
  EXPECT_EQ(problem::activeProblem().feedNames.size(), 2u);
  EXPECT_TRUE(menu().isEnabled(app::ID_CLOSE));
}

TEST_F(ShellWindow, BusyGuardKeepsTheProblemWhileAStepRuns) {
  openProblem(2, 2, 2, 2);
  window->enableMenuCommands();
  {
    // While the scope lives, commands that would replace the problem answer Busy and leave it in
    // place.
    BusyScope solving;
    EXPECT_EQ(window->command("FILECLOSE"), CommandRouter::Outcome::Busy);
    EXPECT_EQ(window->command("FILEOPEN"), CommandRouter::Outcome::Busy);
    EXPECT_FALSE(window->confirmClose());
    // Picking a ration code opens a problem: refused too.
    window->rationCodeCombo()->addItem(QStringLiteral("   1.- X"), QStringLiteral("X.RVD"));
    window->rationCodeCombo()->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, so the signal is sent directly to act as a
    // user's pick.
    emit window->rationCodeCombo()->activated(1);
  }
  EXPECT_NE(problem::activeProblem().problemFileServer, nullptr);
  EXPECT_EQ(problem::activeProblem().feedNames.size(), 2u);
  for (const auto& shown : prompter.shown()) {
    EXPECT_EQ(shown.kind, "status");
    EXPECT_EQ(shown.text, kBusyText);
  }
  // Four refusals give four busy status messages: close, open, confirmClose and the ration-code
  // pick.
  EXPECT_EQ(prompter.shown().size(), 4u);
}

TEST_F(ShellWindow, ExitAsksAndNoKeepsTheWindow) {
  window->show();
  // The first exit is answered No and the window must stay visible; the second, answered Yes,
  // hides it.
  prompter.answer(Answer::No);
  window->command("FILEEXIT");
  QApplication::processEvents();
  EXPECT_TRUE(window->isVisible());
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.shown().back().caption, "Exit...");
  EXPECT_EQ(prompter.messages()[0], "Are you sure you want to exit Vexa_Qlv 2.7E?");
  prompter.answer(Answer::Yes);
  window->command("FILEEXIT");
  QApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
}

TEST_F(ShellWindow, ExitOffersToSaveAChangedProblem) {
  openProblem(2, 2, 2, 2);
  problem::activeProblem().entryModeChanged = true;
  // Answers are given in order: Yes to the exit question, then No to the offer to save, so the
  // problem is closed unsaved.
  prompter.answer(Answer::Yes).answer(Answer::No);
  EXPECT_TRUE(window->confirmClose());
  ASSERT_EQ(prompter.messages().size(), 2u);
  EXPECT_EQ(prompter.messages()[1],
            "The data in TEST.RVD file has changed!\n\nDo you want to save the changes?");
  EXPECT_EQ(problem::activeProblem().problemFileServer, nullptr);
}

TEST_F(ShellWindow, ExitStaysWhenTheSaveFails) {
  // The open table is no problem file: the writer refuses it, and the program must not end
  // with the changes unsaved.
  openProblem(2, 2, 2, 2);
  problem::activeProblem().feedChanged = true;
  // Yes to exit, then Yes to save; the save fails, so confirmClose refuses and the problem stays.
  prompter.answer(Answer::Yes).answer(Answer::Yes);
  EXPECT_FALSE(window->confirmClose());
  EXPECT_NE(problem::activeProblem().problemFileServer, nullptr);
  // The exit question and the save offer come first, and the failed save adds at least one more
  // message.
  EXPECT_GE(prompter.messages().size(), 3u);
}

TEST_F(ShellWindow, SavedPositionIsAppliedAndSaved) {
  {
    SettingsFile store(win::programFolder(), "Vexa_Qlv27E");
    ASSERT_TRUE(store.opened());
    // The stored value reads as x, y, width and height of the frame.
    store.writeSetting("ORScrPos", "100,50,800,600");
    store.closeStore();
  }
  window->resetWindowPosition();
  EXPECT_EQ(window->frameGeometry(), QRect(100, 50, 800, 600));
  // A negative x is stored as zero: the frame moved to (-20, 30) is written as "0,30,800,600".
  window->move(-20, 30);
  window->saveWindowPosition();
  SettingsFile store(win::programFolder(), "Vexa_Qlv27E");
  EXPECT_EQ(store.readSetting("ORScrPos"), "0,30,800,600");
  store.closeStore();
  EXPECT_EQ(prompter.shown().back().text, "Window sizes saved...");
}

TEST_F(ShellWindow, ExitSavesThePositionWhenTheSettingSaysSo) {
  settings().savePositionOnExit = true;
  window->setGeometry(40, 60, 700, 500);
  // The answer No keeps the program running, yet the position is written because the setting asks
  // for it on exit.
  prompter.answer(Answer::No);
  EXPECT_FALSE(window->confirmClose());
  SettingsFile store(win::programFolder(), "Vexa_Qlv27E");
  EXPECT_EQ(store.readSetting("ORScrPos"), "40,60,700,500");
  store.closeStore();
}

// A data window of the kind the window commands open.
class FakeEntryWindow : public gui::ChildWindow, public gui::RowCommitter {
 public:
  // commits points to a counter owned by the test; the window does not own it.
  FakeEntryWindow(const QString& name, int* commits) : gui::ChildWindow(name), commits_(commits) {
    setWidget(new QWidget);
  }
  void writeRowsBack() override { ++*commits_; }

 protected:
  // Closing always commits the rows first and then allows the close, so each close adds one to the
  // counter.
  bool confirmClose() override {
    writeRowsBack();
    return true;
  }

 private:
  int* commits_;
};

TEST_F(ShellWindow, WindowCommandsBringAnOpenWindowForwardOrCloseTheOthers) {
  window->show();
  int commits = 0;
  // The outer lambda returns a factory that keeps its own copy of the name and shares the counter
  // by reference.
  auto make = [&](const char* name) {
    return [&, name] { return new FakeEntryWindow(QString::fromUtf8(name), &commits); };
  };
  gui::ChildWindow* feeds =
      window->openDataWindow("BFEED_ENTRY_WIN", MainWindow::Opening::Single, make("BFEED_ENTRY_WIN"));
  ASSERT_NE(feeds, nullptr);
  EXPECT_EQ(window->dataWindowOfClass("BFEED_ENTRY_WIN"), feeds);
  EXPECT_EQ(window->dataWindowOfClass("BNUTRIENT_ENTRY_WIN"), nullptr);
  // The same class again: no second window, the notice instead.
  EXPECT_EQ(window->openDataWindow("BFEED_ENTRY_WIN", MainWindow::Opening::Single, make("X")), feeds);
  EXPECT_EQ(prompter.shown().back().kind, "notice");
  EXPECT_EQ(prompter.shown().back().text, "Allready open!");
  EXPECT_EQ(window->dataWindows().size(), 1u);
  // Saving asks the window for its rows.
  window->commitWindowChanges();
  EXPECT_EQ(commits, 1);
  // Another class: the open one commits and closes first.
  window->openDataWindow("FENQ_COMPACT_WIN", MainWindow::Opening::FullWidth,
                         make("FENQ_COMPACT_WIN"));
  QApplication::processEvents();
  EXPECT_EQ(commits, 2);
  EXPECT_EQ(window->dataWindowOfClass("BFEED_ENTRY_WIN"), nullptr);
  ASSERT_NE(window->dataWindowOfClass("FENQ_COMPACT_WIN"), nullptr);
  // The four-pane window needs the full width.
  EXPECT_FALSE(window->leftPaneVisible());
  EXPECT_TRUE(window->navigationPane()->isHidden());
  window->closeAllWindows();
  QApplication::processEvents();
  EXPECT_TRUE(window->dataWindows().empty());
}

void settle() {
  // Three rounds of events and deferred deletes let the closed window's deletion finish and the
  // focus move before it is checked.
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The keyboard always has a place: once the last child window has closed, the navigation pane
// holds the focus; with another child window left, that window does.
TEST_F(ShellWindow, AfterAChildWindowClosesTheKeyboardHasAPlace) {
  window->show();
  window->activateWindow();
  // The window must be active, or no widget can hold the focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  int commits = 0;
  gui::ChildWindow* feeds = window->openDataWindow(
      "BFEED_ENTRY_WIN", MainWindow::Opening::Single, [&] { return new FakeEntryWindow("BFEED_ENTRY_WIN", &commits); });
  ASSERT_NE(feeds, nullptr);
  QApplication::processEvents();
  feeds->close();
  settle();
  // With no child window left, focus goes to the navigation bar.
  EXPECT_EQ(QApplication::focusWidget(), window->navigationBar());

  // With the left pane hidden, focus must still land somewhere inside the main window.
  window->leftPaneVisible(false);
  gui::ChildWindow* again = window->openDataWindow(
      "BFEED_ENTRY_WIN", MainWindow::Opening::Single, [&] { return new FakeEntryWindow("BFEED_ENTRY_WIN", &commits); });
  QApplication::processEvents();
  again->close();
  settle();
  ASSERT_NE(QApplication::focusWidget(), nullptr) << "nothing has the focus";
  EXPECT_TRUE(window->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(ShellWindow, ReportEditorTakesTheMenuAndGivesItBack) {
  window->show();
  settings().viewInPad = true;
  window->rationCodeCombo()->addItem(QStringLiteral("   1.- A"), QStringLiteral("A.RVD"));
  // The chosen entry is one the register lacks, so the viewer opens without a matching problem
  // file.
  window->rationCodeCombo()->setCurrentIndex(window->rationCodeCombo()->count() - 1);  // an entry the register lacks
  // Because the setting asks for a pad, the viewer opens a report editor, which brings its own
  // menu.
  window->command("CURRENTVIEWER");
  ASSERT_EQ(window->reportEditors().editorWindows().size(), 1u);
  EXPECT_TRUE(window->reportEditors().editorMenuShown());
  EXPECT_EQ(window->commands()->symbolOf(reports::kEditorSaveCommand), "RTFSAVE");
  // The editor is no data window: data-window commands leave it alone.
  EXPECT_TRUE(window->dataWindows().empty());
  // The menu state waits for the main menu.
  window->enableMenuCommands();
  EXPECT_EQ(window->commands()->symbolOf(reports::kEditorSaveCommand), "RTFSAVE");
  // Closing all windows closes the editor too, restores the main menu's commands and resets the
  // box to its placeholder.
  window->closeAllWindows();
  QApplication::processEvents();
  EXPECT_TRUE(window->reportEditors().editorWindows().empty());
  EXPECT_FALSE(window->reportEditors().editorMenuShown());
  EXPECT_EQ(window->commands()->symbolOf(app::ID_NEW), "NEWFILE");
  EXPECT_FALSE(menu().isEnabled(app::ID_CLOSE));
  ASSERT_NE(window->rationCodeCombo(), nullptr);
  EXPECT_EQ(window->rationCodeCombo()->currentIndex(), 0);
}

TEST_F(ShellWindow, NavigationPaneSitsLeftAndFitsTheBar) {
  window->resize(950, 520);
  window->show();
  QApplication::processEvents();
  NavigationPane* pane = window->navigationPane();
  // The pane keeps a fixed 158 pixels, and it stays at that width when the window grows to 1200.
  EXPECT_EQ(pane->width(), 158);
  EXPECT_EQ(window->paneSizeUnit(), app::PaneSizeUnit::Pixel);
  // The bar is inset two pixels on each side: a pane 158 pixels wide holds a bar at x 2 that is
  // 154 pixels wide.
  EXPECT_EQ(window->navigationBar()->geometry(), QRect(2, 2, pane->width() - 4, pane->height() - 4));
  window->resize(1200, 600);
  QApplication::processEvents();
  EXPECT_EQ(pane->width(), 158);
  window->leftPaneVisible(false);
  EXPECT_TRUE(pane->isHidden());
  window->leftPaneVisible(true);
  EXPECT_FALSE(pane->isHidden());
  // A drag past the client area is ignored; one within it sets both sizes.
  window->verticalSplitBarMoved(-500);
  EXPECT_EQ(window->leftSize(), 158);
  // A drag of 42 from 158 sets the pane to 200 pixels.
  window->verticalSplitBarMoved(42);
  EXPECT_EQ(window->leftPanePixels(), 200);
  EXPECT_EQ(pane->width(), 200);
}

// --- the whole start ---------------------------------------------------------------------------

TEST_F(ShellTest, StartOnAnEmptyHomeLogsInAndShowsTheMainWindow) {
  // The scripted dialog handler types the queued password into the login.
  prompter.modal(test::typePasswords({"mv57"}));
  QtStartupHost host;
  app::ProgramStartup application;
  ASSERT_EQ(application.start(host, {"vexa"}), app::ProgramStartup::Result::Started);
  MainWindow* w = host.window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  // An empty home has no reference matrices to encipher; the login says so for each and
  // nothing else goes wrong.
  for (const std::string& m : prompter.messages()) EXPECT_EQ(m.rfind("There is no ", 0), 0u) << m;
  EXPECT_EQ(operation().currentUserId, "KWOB");
  EXPECT_EQ(operation().currentOperationCode, "Base");
  EXPECT_EQ(w->windowTitle().toStdString(), app::closedCaption("Base"));
  // The example rations of the register come with their problem files, so the box lists them
  // after its first entry.
  ASSERT_EQ(w->rationCodeCombo()->count(), 5);
  EXPECT_EQ(w->rationCodeCombo()->itemText(4).toStdString(), operations::rationEntryText(4, "EXAMPLE MILK"));
  EXPECT_EQ(w->rationCodeCombo()->itemData(4).toString().toStdString(), "EXAMPLE MILK RATION.RVD");
  EXPECT_TRUE(test::saveWindowPicture(*w, "main_window.png"));
}

TEST_F(ShellTest, StartWithASavedPositionPlacesTheWindow) {
  makeTables();
  {
    SettingsFile store(win::programFolder(), "Vexa_Qlv27E");
    store.writeSetting("ORScrPos", "100,50,800,600");
    store.closeStore();
  }
  prompter.modal(test::typePasswords({"MV57"}));
  QtStartupHost host;
  app::ProgramStartup application;
  // The quoted path reaches the opener without its quotes, and the failure message names only the
  // file.
  ASSERT_EQ(application.start(host, {"vexa", "\"/nowhere/Milk.rvd\""}),
            app::ProgramStartup::Result::Started);
  EXPECT_EQ(host.window()->frameGeometry(), QRect(100, 50, 800, 600));
  // The problem file of the command line reached its opener, which did not find it.
  EXPECT_EQ(prompter.messages().back(), "Milk.rvd file could not be found...");
  EXPECT_EQ(problem::activeProblem().problemFileServer, nullptr);
}

TEST_F(ShellTest, CancelledLoginEndsTheStart) {
  // The handler presses Cancel, so the start ends before any window is made.
  prompter.modal([](ModalDialog& d) {
    auto& dialog = dynamic_cast<OperationEntryDialog&>(d);
    dialog.cancelButton();
    return dialog.result();
  });
  QtStartupHost host;
  app::ProgramStartup application;
  EXPECT_EQ(application.start(host, {"vexa"}), app::ProgramStartup::Result::LoginCancelled);
  EXPECT_EQ(host.window(), nullptr);
}

TEST_F(ShellTest, FourthWrongPasswordEndsTheStart) {
  // The fifth, correct password is never used: after three messages, the fourth wrong password
  // ends the start with no message of its own.
  prompter.modal(test::typePasswords({"a", "b", "c", "d", "MV57"}));
  QtStartupHost host;
  app::ProgramStartup application;
  EXPECT_EQ(application.start(host, {"vexa"}), app::ProgramStartup::Result::LoginCancelled);
  EXPECT_EQ(host.window(), nullptr);
  EXPECT_EQ(prompter.messages(), std::vector<std::string>(3, "Invalid password!"));
}

TEST_F(ShellTest, SecondStartWarnsAndEnds) {
  // The test holds the instance lock itself, so the start sees another copy running, shows one
  // message and makes no window.
  win::InstanceLock first = win::InstanceLock::acquire();
  ASSERT_TRUE(first.acquired());
  QtStartupHost host;
  app::ProgramStartup application;
  EXPECT_EQ(application.start(host, {"vexa"}), app::ProgramStartup::Result::SecondCopy);
  EXPECT_EQ(host.window(), nullptr);
  EXPECT_EQ(prompter.messages().size(), 1u);
}

}  // namespace
}  // namespace vexa
