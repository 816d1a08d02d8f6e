// The NASEM evaluation window on the main window of a small screen (1024x768), of a first start
// and of a large screen: it lies inside the working area, opened from the Solution menu and
// after Window > Cascade and Window > Tile, and every button and field is seen or reached
// through the window's own scroll bars, never by scrolling the working area.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>

#include <string>

#include "app/screen_position.h"
#include "nasem_window_fixture.h"
#include "platform/gui/screen_fit.h"
#include "support/screen_reach.h"

namespace vexa::nasem {
namespace {

using namespace ui_test;

struct ScreenCase {
  const char* name;
  QSize outer;  // the main window's outer size
};

constexpr ScreenCase kScreens[] = {
    {"screen_1024x768", {1024, 700}},
    {"first_start_size", {app::kFirstStartWidth, app::kFirstStartHeight}},
    {"screen_1600x1000", {1600, 960}},
};

// Every control a user works with in the window, buttons and entry fields alike.
constexpr const char* kControls[] = {
    "dmBasedRadio",      "airDryRadio",      "animalDefinitionButton",        "totalDmiEdit",
    "userSpecifiedCheck", "useAnimalIntakeCheck", "useAnimalFiberIntakeCheck", "hundredPercentButton",
    "dmiButton",        "animalInputsCheck",      "mineralContributionCheck", "selectAllButton",
    "reportButton",      "moduleWindowRadio",         "wordProcessorRadio",     "reportText",
    "transferNutrientNeedsButton",     "printerSettingsButton",        "printButton",        "exitButton",
};

class NasemSmallScreen : public NasemWindow, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  void SetUp() override {
    NasemWindow::SetUp();
    const QMargins frame = gui::assumedFrame();
    window->resize(GetParam().outer.width() - frame.left() - frame.right(),
                   GetParam().outer.height() - frame.top() - frame.bottom());
    window->show();
    QApplication::processEvents();
  }
  void picture(NasemSampleWindow& w, const std::string& what) {
    QApplication::processEvents();
    w.pane()->grid()->view()->scrollTo(w.pane()->grid()->model()->index(0, 0));
    const fs::path shot = vexa::test::artifactDir() / ("nasem_" + what + "_" + GetParam().name + ".png");
    fs::create_directories(shot.parent_path());
    EXPECT_TRUE(window->grab().save(QString::fromStdString(shot.string())));
  }
  // Every control whole in view once the window's own scroll bars are moved to it.
  static void everyControlReached(NasemSampleWindow& w) {
    for (const char* name : kControls) {
      QWidget* control = w.control(QString::fromLatin1(name));
      ASSERT_NE(control, nullptr) << name;
      EXPECT_TRUE(vexa::test::reachable(*control)) << name;
    }
    EXPECT_TRUE(vexa::test::reachable(*w.pane())) << "the ration grid";
  }
};

TEST_P(NasemSmallScreen, TheWindowOpensInsideTheWorkingAreaWithEveryControlInReach) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w);
  threeFeeds(*w);
  picture(*w, "opened");
  EXPECT_TRUE(vexa::test::insideWorkingArea(*window->mdiArea()));
  everyControlReached(*w);
  EXPECT_TRUE(vexa::test::insideWorkingArea(*window->mdiArea()));
}

TEST_P(NasemSmallScreen, CascadeAndTileKeepTheWindowInsideTheWorkingArea) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  for (int item : {kMenuTile, kMenuCascade, kMenuTile}) {
    SCOPED_TRACE(item == kMenuTile ? "Window > Tile" : "Window > Cascade");
    choose(w->menu(), item);
    QApplication::processEvents();
    EXPECT_TRUE(vexa::test::insideWorkingArea(*window->mdiArea()));
    everyControlReached(*w);
  }
  picture(*w, "tiled");
  // Tiled, it takes the working area it has (the navigation pane stays hidden).
  const QRect area = window->mdiArea()->viewport()->rect();
  EXPECT_GE(w->width(), area.width() - 2);
  EXPECT_GE(w->height(), area.height() - 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, NasemSmallScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexa::nasem
