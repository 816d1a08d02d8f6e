/*
 * Checks that LockableTabWidget keeps mouse clicks off a locked tab, that tab-bar keys,
 * control-key shortcuts and the wheel change no tab, and that setCurrentIndex from the program
 * reaches locked tabs. The Tabs fixture appends three labelled tabs, shows the widget at 360 x 120
 * and clicks at the centre of a tab's rectangle in tab-bar coordinates.
 */
#include "controls/ui/lockable_tab_widget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTabBar>
#include <QWheelEvent>

#include "platform/gui/gui_test_util.h"
#include "support/test_support.h"

using namespace vexa;
using namespace vexa::controls;

namespace {

struct Tabs {
  Tabs() {
    for (const char* name : {"Animal", "Feeds", "Nutrients"}) tabs.appendTab(new QLabel(name), name);
    tabs.resize(360, 120);
    // The widget is shown so that tabRect gives real geometry for the clicks.
    tabs.show();
  }
  QPoint centreOf(int k) { return tabs.tabBar()->tabRect(k).center(); }
  void click(int k) { test::mouseClick(tabs.tabBar(), centreOf(k)); }
  LockableTabWidget tabs;
};

}  // namespace

TEST(XTabControl, AClickOnALockedTabIsSwallowed) {
  Tabs t;
  t.tabs.lockTab(2);
  t.click(2);
  // The first appended tab stays current because the click on locked tab 2 was swallowed.
  EXPECT_EQ(t.tabs.currentIndex(), 0);
  t.click(1);
  EXPECT_EQ(t.tabs.currentIndex(), 1);
  // The free part of the strip reaches the tab bar: no tab there, nothing changes.
  const QRect last = t.tabs.tabBar()->tabRect(2);
  // A point 20 pixels right of the last tab is on the strip but on no tab.
  test::mouseClick(t.tabs.tabBar(), QPoint(last.right() + 20, last.center().y()));
  EXPECT_EQ(t.tabs.currentIndex(), 1);
  t.tabs.unlockTab(2);
  t.click(2);
  EXPECT_EQ(t.tabs.currentIndex(), 2);
  // Index 7 is beyond the three tabs: it counts as selectable and lockTab(7) has no effect.
  EXPECT_TRUE(t.tabs.selectable(7));  // a tab of no appendTab counts as selectable
  t.tabs.lockTab(7);         // and changes nothing
  t.tabs.grab().save(QString::fromStdString((test::artifactDir() / "lockable_tab_widget.png").string()));
}

TEST(XTabControl, KeysAndTheWheelTurnNoTab) {
  Tabs t;  // no tab locked
  t.tabs.setCurrentIndex(1);
  // Arrow, Home and End keys, and the letters N and A, which begin the tab names Nutrients and
  // Animal, must all leave tab 1 current.
  for (int key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_N, Qt::Key_A}) {
    test::pressKey(t.tabs.tabBar(), key);
    EXPECT_EQ(t.tabs.currentIndex(), 1) << key;
  }
  test::pressKey(&t.tabs, Qt::Key_Tab, Qt::ControlModifier);
  test::pressKey(&t.tabs, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(t.tabs.currentIndex(), 1);
  for (int delta : {120, -120}) {
    // One wheel notch each way (delta 120, then -120) over the centre of tab 1.
    QWheelEvent wheel(QPointF(t.centreOf(1)), QPointF(t.tabs.tabBar()->mapToGlobal(t.centreOf(1))),
                      QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(t.tabs.tabBar(), &wheel);
    EXPECT_EQ(t.tabs.currentIndex(), 1) << delta;
  }
}

TEST(XTabControl, TheProgramsSelectionIsNeverLocked) {
  Tabs t;
  // lockTab returns the widget, so calls can be chained.
  t.tabs.lockTab(0).lockTab(2);
  t.tabs.setCurrentIndex(2);
  EXPECT_EQ(t.tabs.currentIndex(), 2);
  t.tabs.setCurrentIndex(0);
  EXPECT_EQ(t.tabs.currentIndex(), 0);
}
