// The keys of the entry windows, opened from their menu items on a problem of File > New or File >
// Open: every Window popup gives each item a letter of its own (Cascade and Close apart), and
// Ctrl+F4 closes the active child window (the groups window shows it at its Close item, not
// Alt+F4, which closes the program's window).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <map>
#include <string>

#include "common/command_ids.h"
#include "entry/ui/group_window.h"
#include "platform/gui/commands.h"
#include "platform/gui/mnemonics.h"
#include "platform/win/places.h"
#include "problem/active_problem.h"
#include "shell_fixture.h"

namespace vexa::test {
namespace {

// Every entry window of the Entries menu; a new problem opens the first two, the others wait for
// a problem with rows.
constexpr int kEntryWindows[] = {cmd::ID_FEED_DATA,          cmd::ID_NUTRIENT_DATA,   cmd::ID_NUTRIENT_RATIOS,
                                 cmd::ID_FEED_GROUPS,        cmd::ID_MATRIX_WRITING,  cmd::ID_FEED_NUTRIENT,
                                 cmd::ID_NUTRIENT_RATIO_PAIR, cmd::ID_FEED_GROUP_PAIR, cmd::ID_QUADRUPLE};
constexpr std::size_t kWindowsOfANewProblem = 2;

class WindowKeys : public FirstStartTest {
 protected:
  void newProblem() {
    prompter.modal(newRationOn("KEYS", "keys", "NRC"));
    trigger(menu(), cmd::ID_NEW);
  }
  // The example problem of the first start, opened by File > Open, with no window left open.
  void openExample() {
    prompter.path((win::dataFolder() / "EXAMPLE MILK RATION.RVD").string());
    trigger(menu(), cmd::ID_OPEN);
    ASSERT_TRUE(problem::activeProblem().problemFileServer) << "the example did not open";
    window->closeChildWindows();
    settle();
  }
  // The entry windows in turn, as the Entries menu opens them: those of a new problem, then the
  // others on the example problem. Each is the active child window while `check` runs on it.
  template <typename Check>
  void forEveryEntryWindow(Check check) {
    newProblem();
    for (std::size_t i = 0; i < std::size(kEntryWindows); ++i) {
      if (i == kWindowsOfANewProblem) openExample();
      trigger(menu(), kEntryWindows[i]);
      gui::ChildWindow* child = window->activeChild();
      ASSERT_NE(child, nullptr) << kEntryWindows[i];
      check(*child);
      window->closeChildWindows();
      settle();
    }
  }
  // The items of a popup (and of its sub-popups) that share an access letter.
  static void collectClashes(QMenu& popup, const std::string& where, std::vector<std::string>& out) {
    std::map<QChar, std::string> seen;
    for (QAction* a : popup.actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      if (a->menu()) collectClashes(*a->menu(), where + " > " + a->text().toStdString(), out);
      const QChar letter = gui::mnemonicOf(a->text());
      if (letter.isNull()) continue;
      const auto [it, fresh] = seen.emplace(letter, a->text().toStdString());
      if (!fresh) out.push_back(where + ": \"" + it->second + "\" and \"" + a->text().toStdString() + "\"");
    }
  }
  void pressCtrlF4() {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    QTest::keyClick(target, Qt::Key_F4, Qt::ControlModifier);
    settle();
  }
};

TEST_F(WindowKeys, EveryWindowMenuOfTheEntryWindowsGivesEachItemItsOwnLetter) {
  std::vector<std::string> clashes;
  std::size_t windowMenus = 0;
  forEveryEntryWindow([&](gui::ChildWindow& child) {
    ASSERT_NE(child.commands(), nullptr) << child.windowTitle().toStdString();
    for (QMenu* popup : child.commands()->menus()) {
      if (popup->title() != QStringLiteral("&Window")) continue;
      ++windowMenus;
      collectClashes(*popup, child.windowTitle().toStdString() + " " + popup->title().toStdString(), clashes);
    }
  });
  EXPECT_EQ(windowMenus, std::size(kEntryWindows));
  EXPECT_TRUE(clashes.empty()) << ::testing::PrintToString(clashes);
}

// Ctrl+F4 closes the active child window of every kind, from the control that has the focus in
// it: one action owns the key, so that the key never has two targets and does nothing. The groups
// window shows the key at its Close item and runs its own Close with it.
TEST_F(WindowKeys, CtrlF4ClosesTheActiveChildWindowOfEveryKind) {
  QApplication::setActiveWindow(window.get());
  std::vector<std::string> closed;
  forEveryEntryWindow([&](gui::ChildWindow& child) {
    const std::string title = child.windowTitle().toStdString();
    if (child.windowName() == entry::kGroupWindowName) {
      QAction* close = child.commands()->action(11384);
      ASSERT_NE(close, nullptr);
      EXPECT_TRUE(close->text().endsWith(QStringLiteral("\tCtrl+F4"))) << close->text().toStdString();
    }
    ASSERT_TRUE(child.isAncestorOf(QApplication::focusWidget())) << title;
    pressCtrlF4();
    if (window->childWindows().empty()) closed.push_back(title);
    EXPECT_TRUE(window->isVisible()) << title;
  });
  EXPECT_EQ(closed.size(), std::size(kEntryWindows)) << ::testing::PrintToString(closed);
}

// The key closes the active child also while the focus is outside it (in the main window's
// pane); with no child window left it does nothing.
TEST_F(WindowKeys, CtrlF4ClosesTheActiveChildWindowFromAnywhereInTheMainWindow) {
  newProblem();
  QApplication::setActiveWindow(window.get());
  trigger(menu(), cmd::ID_FEED_DATA);
  gui::ChildWindow* feeds = window->activeChild();
  ASSERT_NE(feeds, nullptr);
  ASSERT_NE(window->leftPane(), nullptr);
  window->leftPane()->setFocus(Qt::OtherFocusReason);
  settle();
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  ASSERT_FALSE(feeds->isAncestorOf(QApplication::focusWidget()));
  ASSERT_EQ(window->activeChild(), feeds);
  pressCtrlF4();
  EXPECT_TRUE(window->childWindows().empty());
  pressCtrlF4();
  EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace vexa::test
