// Windows that open whole on the screen: the main window at a first start (no saved placement)
// and the help window from F1 lie inside the screen's available geometry; at its first-start
// size the main window shows a solved problem's feed window with its Solution, %DM and Amount
// columns whole. On the main window of a 1024x768 screen, of a first start and of a large
// screen, the child windows lie inside the working area, the solved feed window shows those
// columns and the nutrient window its animal description, each reached without scrolling the
// working area.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include <filesystem>

#include "app/screen_position.h"
#include "app/ui/small_ration_fixture.h"
#include "common/settings_store.h"
#include "common/ui/help_window.h"
#include "common/ui/grid_subclasses.h"
#include "entry/ui/feed_window.h"
#include "platform/gui/screen_fit.h"
#include "platform/grid/grid.h"
#include "support/screen_reach.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

QRect availableGeometryOf(const QWidget& w) {
  QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
  return screen->availableGeometry();
}

// The window's outer rectangle lies whole inside its screen's available geometry.
::testing::AssertionResult wholeOnScreen(const QWidget& w) {
  const QRect area = availableGeometryOf(w);
  const QRect outer = w.frameGeometry();
  if (area.contains(outer)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << w.objectName().toStdString() << " at " << outer.x() << "," << outer.y() << " "
         << outer.width() << "x" << outer.height() << " is not inside " << area.x() << ","
         << area.y() << " " << area.width() << "x" << area.height();
}

TEST(FirstStartPlacement, TheMainWindowFitsEveryScreen) {
  using app::Rect;
  const struct {
    const char* screen;
    Rect area;
  } cases[] = {
      {"1600x1000 less a bottom panel", {0, 0, 1600, 960}},
      {"1920x1080 with a top bar", {0, 27, 1920, 1053}},
      {"1280x800", {0, 0, 1280, 800}},
      {"1024x768", {0, 0, 1024, 768}},
      {"800x600", {0, 0, 800, 600}},
      {"second screen right of the first", {1920, 0, 1366, 768}},
  };
  for (const auto& c : cases) {
    const Rect r = app::firstStartPlacement(c.area);
    SCOPED_TRACE(c.screen);
    EXPECT_GE(r.left, c.area.left);
    EXPECT_GE(r.top, c.area.top);
    EXPECT_LE(r.left + r.width, c.area.left + c.area.width);
    EXPECT_LE(r.top + r.height, c.area.top + c.area.height);
    // The whole first-start size where the screen has room for it, else all the screen has.
    EXPECT_EQ(r.width, std::min(app::kFirstStartWidth, c.area.width));
    EXPECT_EQ(r.height, std::min(app::kFirstStartHeight, c.area.height));
  }
  // Where there is room, 13 pixels from the left and 212 above the bottom, as always.
  EXPECT_EQ(app::firstStartPlacement({0, 0, 1600, 1200}),
            (Rect{13, 1200 - 212 - app::kFirstStartHeight, app::kFirstStartWidth,
                  app::kFirstStartHeight}));
}

using FirstStart = test::StartTest;

TEST_F(FirstStart, TheMainWindowOpensWholeInsideTheScreen) {
  MainWindow* w = start({"vexa"});
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(wholeOnScreen(*w));
  // As large as the screen lets the first-start size be.
  const QRect area = availableGeometryOf(*w);
  EXPECT_GE(w->frameGeometry().width(), std::min(app::kFirstStartWidth, area.width()) - 8);
  EXPECT_GE(w->frameGeometry().height(), std::min(app::kFirstStartHeight, area.height()) - 34);
}

using SolvedFeedWindow = test::SmallRationWindowTest;

TEST_F(SolvedFeedWindow, FirstStartSizeShowsTheSolutionColumnsWhole) {
  // The window as a first start on a screen with room for it makes it.
  const QMargins frame = gui::assumedFrame();
  window->resize(app::kFirstStartWidth - frame.left() - frame.right(),
                 app::kFirstStartHeight - frame.top() - frame.bottom());
  window->show();
  settings().viewInPad = true;
  ASSERT_EQ(window->command("OPTIMAL_SOLUTION"), CommandRouter::Outcome::Ran);
  ASSERT_GT(problem::activeProblem().solutionCount, 0);
  window->closeChildWindows();
  QApplication::processEvents();
  ASSERT_EQ(window->command("FEED_ENTRY"), CommandRouter::Outcome::Ran);
  QApplication::processEvents();
  auto* feeds = dynamic_cast<entry::FeedEntryWindow*>(window->dataWindowOfClass("BFEED_ENTRY_WIN"));
  ASSERT_NE(feeds, nullptr);
  QApplication::processEvents();
  const fs::path shot = test::artifactDir() / "first_start_solved_feeds.png";
  fs::create_directories(shot.parent_path());
  EXPECT_TRUE(window->grab().save(QString::fromStdString(shot.string())));
  grid::Grid* grid = feeds->grid();
  QTableView* view = grid->view();
  // Shown is what lies inside the grid's viewport and inside the main window's MDI area (the
  // feed window may be wider than the area, which then scrolls).
  QWidget* area = window->mdiArea()->viewport();
  const QRect gridShown(QPoint(), view->viewport()->size());
  const QRect areaShown(view->viewport()->mapFrom(area, QPoint()), area->size());
  const QRect shown = gridShown & areaShown;
  for (const char* field : {"YMACOZUM", "YMYUZDEKM", "YMGVERMIK"}) {
    const int pos = grid->columnPos(field);
    ASSERT_GT(pos, 0) << field;
    EXPECT_FALSE(view->isColumnHidden(pos - 1)) << field;
    const int left = view->columnViewportPosition(pos - 1);
    const QRect column(left, 0, view->columnWidth(pos - 1), 1);
    EXPECT_TRUE(shown.contains(column)) << field << " is cut: its right edge at "
                                        << column.right() << ", shown up to " << shown.right();
  }
}

// Main windows of small and large screens: the outer size, as a first start gives it.
struct ScreenCase {
  const char* name;
  QSize outer;
};

constexpr ScreenCase kScreens[] = {
    {"screen_1024x768", {1024, 700}},
    {"first_start_size", {app::kFirstStartWidth, app::kFirstStartHeight}},
    {"screen_1600x1000", {1600, 960}},
};

class SmallScreen : public test::SmallRationWindowTest,
                    public ::testing::WithParamInterface<ScreenCase> {
 protected:
  void SetUp() override {
    test::SmallRationWindowTest::SetUp();
    const QMargins frame = gui::assumedFrame();
    window->resize(GetParam().outer.width() - frame.left() - frame.right(),
                   GetParam().outer.height() - frame.top() - frame.bottom());
    window->show();
    QApplication::processEvents();
  }
  void solve() {
    settings().viewInPad = true;
    ASSERT_EQ(window->command("OPTIMAL_SOLUTION"), CommandRouter::Outcome::Ran);
    ASSERT_GT(problem::activeProblem().solutionCount, 0);
    window->closeChildWindows();
    QApplication::processEvents();
  }
  void shoot(const std::string& what) {
    QApplication::processEvents();
    const fs::path shot = test::artifactDir() / (what + "_" + GetParam().name + ".png");
    fs::create_directories(shot.parent_path());
    EXPECT_TRUE(window->grab().save(QString::fromStdString(shot.string())));
  }
  gui::ChildWindow* openFromMenu(const char* command, const char* className) {
    EXPECT_EQ(window->command(command), CommandRouter::Outcome::Ran);
    QApplication::processEvents();
    QApplication::processEvents();
    return window->dataWindowOfClass(className);
  }
};

TEST_P(SmallScreen, TheSolvedFeedWindowShowsItsSolutionColumns) {
  solve();
  auto* feeds = dynamic_cast<entry::FeedEntryWindow*>(openFromMenu("FEED_ENTRY", "BFEED_ENTRY_WIN"));
  ASSERT_NE(feeds, nullptr);
  shoot("solved_feeds");
  EXPECT_TRUE(test::insideWorkingArea(*window->mdiArea()));
  grid::Grid* grid = feeds->grid();
  for (const char* field : {"YMACOZUM", "YMYUZDEKM", "YMGVERMIK"}) {
    const int pos = grid->columnPos(field);
    ASSERT_GT(pos, 0) << field;
    EXPECT_TRUE(test::columnShown(*grid->view(), pos - 1)) << field;
  }
}

TEST_P(SmallScreen, TheNutrientWindowShowsItsAnimalDescription) {
  gui::ChildWindow* nutrients = openFromMenu("NUTRIENT_ENTRY", "BNUTRIENT_ENTRY_WIN");
  ASSERT_NE(nutrients, nullptr);
  shoot("nutrients");
  EXPECT_TRUE(test::insideWorkingArea(*window->mdiArea()));
  for (const char* name : {"animalDescriptionGroup", "animalDefinitionButton", "solutionStateButton"}) {
    QWidget* control = nutrients->control(QString::fromLatin1(name));
    ASSERT_NE(control, nullptr) << name;
    EXPECT_TRUE(test::reachable(*control)) << name;
  }
}

// Every entry window and evaluation window of the menu, opened as a user opens it: inside the
// working area, and each of its controls (those of its panes too) reached by its own scroll bars.
TEST_P(SmallScreen, EveryDataWindowLiesInsideTheWorkingAreaWithItsControlsInReach) {
  solve();
  const std::pair<const char*, const char*> windows[] = {
      {"FEED_ENTRY", "BFEED_ENTRY_WIN"},          {"NUTRIENT_ENTRY", "BNUTRIENT_ENTRY_WIN"},
      {"ACTIVEMATRIX_ENTRY", "BACTIVEMATRIX_ENTRY_WIN"},      {"RATIO_ENTRY", "BRATIO_ENTRY_WIN"},
      {"FEEDGROUP_ENTRY", "BFEEDGROUP_WIN"},       {"MANUAL_SOLUTION", "FENQ_MAN_DWINDOW"},
      {"NUTRIENT_RATIO_ENTRY", "BNUTRIENT_RATIO_WIN"},      {"FEED_FEEDGROUP_ENTRY", "BFEED_FEEDGROUP_WIN"},
      {"FEED_NUTRIENT_ENTRY", "MAIN_ALGEBRAIC_WINDOW"}, {"QUADRUPLEWINDOW", "FENQ_COMPACT_WIN"},
      {"NRCSAMPLEFEED", "SAMPLE_EVAL_WIND"},  {"NASEMSAMFEED", "NASEM_SAMPLE_DWINDOW"},
  };
  for (const auto& [command, className] : windows) {
    SCOPED_TRACE(className);
    gui::ChildWindow* w = openFromMenu(command, className);
    ASSERT_NE(w, nullptr);
    shoot(std::string("window_") + className);
    EXPECT_TRUE(test::insideWorkingArea(*window->mdiArea()));
    QList<gui::ChildWindow*> parts = w->findChildren<gui::ChildWindow*>();
    parts.push_back(w);
    for (gui::ChildWindow* part : parts) {
      if (!part->hasHost()) continue;
      for (const QPointer<QWidget>& control : part->host().controls()) {
        if (!control || !control->isVisibleTo(w)) continue;
        EXPECT_TRUE(test::reachable(*control)) << part->windowName();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

using HelpFromF1 = test::WindowTest;

// F1 in a main window that sits low on the screen: the help window opens over it, whole inside
// the screen.
TEST_F(HelpFromF1, TheHelpWindowOpensWholeInsideTheScreen) {
  window->show();
  const QRect area = availableGeometryOf(*window);
  window->setGeometry(area.left() + 20, area.bottom() - 300, 700, 280);
  QApplication::processEvents();
  QAction* f1 = menu().action(menu().commandForKey(QKeySequence(QStringLiteral("F1"))));
  ASSERT_NE(f1, nullptr);
  f1->trigger();
  QApplication::processEvents();
  HelpWindow* help = openHelpWindow();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->isVisible());
  // Placed again once its frame is known, as under a window manager.
  (void)QTest::qWaitFor([&] { return area.contains(help->frameGeometry()); }, 3000);
  EXPECT_TRUE(wholeOnScreen(*help));
  help->close();
}

}  // namespace
}  // namespace vexa
