#pragma once
// A help key pressed in a child window of the main window as a user presses it: the main
// window shown and active, the child the active one, the key sent to a widget of the child
// through the window system's shortcut road.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <string>

#include "common/ui/help_window.h"
#include "platform/gui/shell.h"

namespace vexa::test {

// The page the help window shows after `key` was pressed in `focus` of `child` ("" with no
// help window open); none may be open before.
inline std::string pageAfterKey(gui::ShellWindow& shell, QMdiSubWindow& child, QWidget* focus,
                                Qt::Key key) {
  shell.show();
  shell.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&shell));
  shell.mdiArea()->setActiveSubWindow(&child);
  QApplication::processEvents();
  EXPECT_EQ(openHelpWindow(), nullptr);
  QTest::keyClick(focus, key);
  QApplication::processEvents();
  HelpWindow* help = openHelpWindow();
  return help ? help->currentPage() : std::string();
}

}  // namespace vexa::test
