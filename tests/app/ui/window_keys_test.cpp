// The keys of the entry windows, from a problem made by File > New: every popup of a window's
// menus gives each item a letter of its own, and Ctrl+F4 closes the active child window (the
// groups window shows it at its Close item, not Alt+F4, which closes the program's window).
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
#include "shell_fixture.h"

namespace vexa::test {
namespace {

class WindowKeys : public FirstStartTest {
 protected:
  void newProblem() {
    prompter.modal(newRationOn("KEYS", "keys", "NRC"));
    trigger(menu(), cmd::ID_NEW);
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

TEST_F(WindowKeys, EveryPopupOfTheEntryWindowsGivesEachItemItsOwnLetter) {
  newProblem();
  std::vector<std::string> clashes;
  for (const int id : {cmd::ID_FEED_DATA, cmd::ID_NUTRIENT_DATA, cmd::ID_NUTRIENT_RATIOS, cmd::ID_FEED_GROUPS,
                       cmd::ID_FEED_NUTRIENT, cmd::ID_NUTRIENT_RATIO_PAIR, cmd::ID_FEED_GROUP_PAIR,
                       cmd::ID_QUADRUPLE}) {
    trigger(menu(), id);
    gui::ChildWindow* child = window->activeChild();
    ASSERT_NE(child, nullptr) << id;
    ASSERT_NE(child->commands(), nullptr) << id;
    for (QMenu* popup : child->commands()->menus()) {
      collectClashes(*popup, child->windowTitle().toStdString() + " " + popup->title().toStdString(), clashes);
    }
    window->closeChildWindows();
    settle();
  }
  EXPECT_TRUE(clashes.empty()) << ::testing::PrintToString(clashes);
}

TEST_F(WindowKeys, CtrlF4ClosesTheActiveChildWindow) {
  newProblem();
  QApplication::setActiveWindow(window.get());
  trigger(menu(), cmd::ID_FEED_GROUPS);
  gui::ChildWindow* groups = window->activeChild();
  ASSERT_NE(groups, nullptr);
  ASSERT_EQ(window->dataWindowOfClass(entry::kGroupWindowName), groups);
  // The groups window's Close shows the key that closes it.
  QAction* close = groups->commands()->action(11384);
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(close->text().endsWith(QStringLiteral("\tCtrl+F4"))) << close->text().toStdString();
  pressCtrlF4();
  EXPECT_EQ(window->dataWindowOfClass(entry::kGroupWindowName), nullptr);
  // A window whose menus have no key of their own for it closes by Ctrl+F4 too; with no child
  // window left the key does nothing.
  trigger(menu(), cmd::ID_FEED_DATA);
  ASSERT_NE(window->activeChild(), nullptr);
  pressCtrlF4();
  EXPECT_EQ(window->activeChild(), nullptr);
  EXPECT_TRUE(window->childWindows().empty());
  pressCtrlF4();
  EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace vexa::test
