// What the four entry windows (feed, nutrient, group, ratio) do alike through their shared
// frame, each reached as a user reaches it: the main-menu item opens the window, then a key or
// a button of the window runs. F3 opens the window's own help page; the state button runs a
// solution and shows its state.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QtTest/QTest>

#include <ostream>
#include <string>

#include "common/command_ids.h"
#include "common/ui/help_window.h"
#include "entry/ui/entry_frame.h"
#include "entry_window_fixture.h"
#include "platform/gui/commands.h"
#include "problem/active_problem.h"

namespace vexa::entry {
namespace {

using problem::activeProblem;

// One window: the main-menu item that opens it, its class name, its Context Help item and
// the page that item opens.
struct EntryRoad {
  const char* name;
  int item;
  const char* windowName;
  int contextHelp;
  const char* page;
};

const EntryRoad kRoads[] = {
    {"FeedWindow", cmd::ID_FEED_DATA, "BFEED_ENTRY_WIN", 9387, "feed_data.html"},
    {"NutrientWindow", cmd::ID_NUTRIENT_DATA, "BNUTRIENT_ENTRY_WIN", 9587, "nutrient_data.html"},
    {"GroupWindow", cmd::ID_FEED_GROUPS, "BFEEDGROUP_WIN", 11402, "feed_groups.html"},
    {"RatioWindow", cmd::ID_NUTRIENT_RATIOS, "BRATIO_ENTRY_WIN", 9517, "nutrient_ratios.html"},
};

void PrintTo(const EntryRoad& r, std::ostream* os) { *os << r.name; }

void settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

class EntryWindows : public test::EntryWindowTest,
                     public ::testing::WithParamInterface<EntryRoad> {
 protected:
  void TearDown() override {
    if (HelpWindow* help = openHelpWindow()) help->close();
    EntryWindowTest::TearDown();
    settle();
  }

  // The window of the row, opened through its main-menu item.
  gui::ChildWindow* open() {
    gui::ChildWindow* w = openWindow<gui::ChildWindow>(GetParam().item, GetParam().windowName);
    settle();
    return w;
  }
};

TEST_P(EntryWindows, F3OpensTheWindowsOwnHelpPage) {
  window->resize(1100, 700);
  window->show();
  gui::ChildWindow* w = open();
  ASSERT_NE(w, nullptr);
  auto* frame = dynamic_cast<EntryFrame*>(w);
  ASSERT_NE(frame, nullptr);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  settle();
  // The item shows its key, and the key pressed in the window opens the page.
  QAction* item = frame->menu()->action(GetParam().contextHelp);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->property("symbol").toString(), "CONTEXTHELP");
  EXPECT_TRUE(item->text().endsWith(QStringLiteral("\tF3"))) << item->text().toStdString();
  ASSERT_EQ(openHelpWindow(), nullptr);
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
  QTest::keyClick(target, Qt::Key_F3);
  settle();
  HelpWindow* help = openHelpWindow();
  ASSERT_NE(help, nullptr) << "F3 opened no help window";
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->currentPage(), GetParam().page);
}

TEST_P(EntryWindows, TheStateButtonSolvesAndShowsTheState) {
  gui::ChildWindow* w = open();
  ASSERT_NE(w, nullptr);
  auto* frame = dynamic_cast<EntryFrame*>(w);
  ASSERT_NE(frame, nullptr);
  auto* button = w->findChild<QPushButton*>(QStringLiteral("solutionStateButton"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(frame->stateButton().look(), "SPOROLOG");
  ASSERT_EQ(activeProblem().solutionCount, 0);
  QTest::mouseClick(button, Qt::LeftButton);
  settle();
  EXPECT_EQ(activeProblem().solutionCount, 1);
  EXPECT_EQ(activeProblem().optimumState, "E");
  EXPECT_EQ(frame->stateButton().look(), "OKCVAR");
  EXPECT_EQ(button->toolTip(), "Solution is optimum");
  // Every cost field has its tip, the available ration's change under the window's own name.
  for (const char* field : {"solutionCostEdit", "optimalSolutionCostEdit", "solutionDifferenceEdit",
                            "savedSolutionCostEdit", "savedSolutionDifferenceEdit", "manualSolutionCostEdit"}) {
    QWidget* c = w->control(QString::fromUtf8(field));
    ASSERT_NE(c, nullptr) << field;
    EXPECT_FALSE(c->toolTip().isEmpty()) << field;
  }
}

TEST_P(EntryWindows, WithoutEnoughDataTheStateButtonOnlySaysSo) {
  gui::ChildWindow* w = open();
  ASSERT_NE(w, nullptr);
  activeProblem().enoughData = false;
  QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("solutionStateButton")), Qt::LeftButton);
  settle();
  EXPECT_EQ(activeProblem().solutionCount, 0);
  EXPECT_FALSE(window->currentStatus().isEmpty());
  EXPECT_TRUE(prompter.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, EntryWindows, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<EntryRoad>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vexa::entry
