/*
 * Checks how SplitFrame divides a client rectangle among an optional left pane, an optional bottom
 * pane, the split bars between them and the MDI client, and how dragging a bar resizes a pane.
 * Pane sizes are kept both in pixels and as a percent of the client, and paneSizeUnit chooses
 * which one layout uses. A drag updates both values or, when the result is out of range, neither.
 */
#include "app/split_frame.h"

#include <gtest/gtest.h>

namespace vexa::app {
namespace {

constexpr int kBar = SplitFrame::kBarThickness;

// Builds a frame whose left pane exists and is shown; setHasLeftPane must come first, since
// showing a frame without a pane leaves it hidden.
SplitFrame withLeftPane(PaneSizeUnit type) {
  SplitFrame f;
  f.setHasLeftPane(true);
  f.leftPaneVisible(true);
  f.paneSizeUnit(type);
  return f;
}

TEST(SplitFrame, HiddenLeftPaneTakesNoWidth) {
  SplitFrame f = withLeftPane(PaneSizeUnit::Pixel);
  f.leftPanePixels = 158;
  f.leftPaneVisible(false);
  const SplitLayout l = f.layout({0, 0, 800, 600});
  EXPECT_EQ(l.leftPane.width, 0);
  EXPECT_EQ(l.vertBar.width, 0);
  EXPECT_EQ(l.mdiClient.left, 0);
  EXPECT_EQ(l.mdiClient.width, 800);
}

TEST(SplitFrame, WithoutResizingTheBarHasNoWidth) {
  SplitFrame f = withLeftPane(PaneSizeUnit::Pixel);
  f.leftPanePixels = 158;
  f.leftPaneResizable = false;
  const SplitLayout l = f.layout({0, 0, 800, 600});
  EXPECT_EQ(l.vertBar.width, 0);
  EXPECT_EQ(l.mdiClient.left, 158);
}

TEST(SplitFrame, ShowingWithoutAPaneStaysOff) {
  SplitFrame f;
  f.leftPaneVisible(true);
  EXPECT_FALSE(f.leftPaneVisible());
}

TEST(SplitFrame, PercentTruncates) {
  SplitFrame f = withLeftPane(PaneSizeUnit::Percent);
  // With the default 20 percent, 1001 * 20 / 100 = 200.2 truncates to 200.
  EXPECT_EQ(f.leftSize(1001), 200);
  const SplitLayout l = f.layout({0, 0, 1001, 500});
  EXPECT_EQ(l.leftPane, (Rect{0, 0, 200, 500}));
  EXPECT_EQ(l.vertBar, (Rect{200, 0, kBar, 500}));
  // One pixel taller than the pane.
  EXPECT_EQ(l.mdiClient, (Rect{200 + kBar, 0, 1001 - 200 - kBar, 501}));
}

TEST(SplitFrame, PixelKeepsWidthPercentFollows) {
  SplitFrame pixel = withLeftPane(PaneSizeUnit::Pixel);
  pixel.leftPanePixels = 158;
  EXPECT_EQ(pixel.layout({0, 0, 800, 400}).leftPane.width, 158);
  EXPECT_EQ(pixel.layout({0, 0, 1600, 400}).leftPane.width, 158);
  SplitFrame percent = withLeftPane(PaneSizeUnit::Percent);
  // Percent width follows the client: 20 percent of 800 is 160 and of 1600 is 320.
  EXPECT_EQ(percent.layout({0, 0, 800, 400}).leftPane.width, 160);
  EXPECT_EQ(percent.layout({0, 0, 1600, 400}).leftPane.width, 320);
}

struct DragCase {
  int start;
  int displacement;
  int clientWidth;
  bool changes;
};

class VerticalDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(VerticalDrag, OutOfRangeIsIgnored) {
  const DragCase c = GetParam();
  SplitFrame f = withLeftPane(PaneSizeUnit::Pixel);
  f.leftPanePixels = c.start;
  f.leftPanePercent = 20;
  EXPECT_EQ(f.verticalSplitBarMoved(c.displacement, c.clientWidth), c.changes);
  if (c.changes) {
    EXPECT_EQ(f.leftPanePixels, c.start + c.displacement);
    EXPECT_EQ(f.leftPanePercent, (c.start + c.displacement) * 100 / c.clientWidth);
  } else {
    EXPECT_EQ(f.leftPanePixels, c.start);
    EXPECT_EQ(f.leftPanePercent, 20);
  }
}

// A drag must leave the pane wider than 0 and no wider than the client. 200 - 200 = 0 and 200 +
// 801 = 1001 > 1000 are refused, 200 + 800 = 1000 is accepted, and 200 + 50 = 250 gives 250 * 100
// / 1000 = 25 percent.
INSTANTIATE_TEST_SUITE_P(Drags, VerticalDrag,
                         ::testing::Values(DragCase{200, 50, 1000, true},    // 25 percent
                                           DragCase{200, -200, 1000, false},  // 0 pixels
                                           DragCase{200, -250, 1000, false},
                                           DragCase{200, 801, 1000, false},  // wider than client
                                           DragCase{200, 800, 1000, true}));

TEST(SplitFrame, ClickWithoutMoveCanShrinkAPercentPane) {
  SplitFrame f = withLeftPane(PaneSizeUnit::Percent);
  // A zero move still recomputes the percent from pixels: 200 * 100 / 1001 = 19.98 truncates to
  // 19, so the pane drawn by percent shrinks to 1001 * 19 / 100 = 190.
  ASSERT_TRUE(f.verticalSplitBarMoved(0, 1001));
  EXPECT_EQ(f.leftPanePixels, 200);
  EXPECT_EQ(f.leftPanePercent, 19);
  EXPECT_EQ(f.leftSize(1001), 190);
}

TEST(SplitFrame, DragDownShrinksTheBottomPane) {
  SplitFrame f;
  f.setHasBottomPane(true);
  f.bottomPaneVisible(true);
  f.paneSizeUnit(PaneSizeUnit::Pixel);
  f.bottomPanePixels = 100;
  // Moving the bar down 30 shrinks 100 to 70, which is 70 * 100 / 500 = 14 percent; a further 70
  // would leave 0 and is refused.
  EXPECT_TRUE(f.horizontalSplitBarMoved(30, 500));
  EXPECT_EQ(f.bottomPanePixels, 70);
  EXPECT_EQ(f.bottomPanePercent, 14);
  EXPECT_FALSE(f.horizontalSplitBarMoved(70, 500));
}

TEST(SplitFrame, BandsMoveAndShortenTheLayout) {
  SplitFrame f = withLeftPane(PaneSizeUnit::Pixel);
  f.leftPanePixels = 100;
  // The 30-pixel band with its flag set moves the panes' top to 30, and the two bands together
  // take 50 of the 600 rows, leaving 550.
  const SplitLayout l = f.layout({0, 0, 800, 600}, Band{20, false}, Band{30, true});
  EXPECT_EQ(l.leftPane, (Rect{0, 30, 100, 550}));
  EXPECT_EQ(l.mdiClient, (Rect{100 + kBar, 30, 700 - kBar, 551}));
}

TEST(SplitFrame, BottomPaneSpansTheWidth) {
  SplitFrame f = withLeftPane(PaneSizeUnit::Pixel);
  f.leftPanePixels = 100;
  f.setHasBottomPane(true);
  f.bottomPaneVisible(true);
  f.bottomPanePixels = 50;
  const SplitLayout l = f.layout({0, 0, 800, 600});
  // The bottom pane takes the last 50 rows across the full width, its bar sits directly above it,
  // and the left pane loses the height of both.
  EXPECT_EQ(l.bottomPane, (Rect{0, 550, 800, 50}));
  EXPECT_EQ(l.horzBar, (Rect{0, 550 - kBar, 800, kBar}));
  EXPECT_EQ(l.leftPane.height, 600 - 50 - kBar);
}

}  // namespace
}  // namespace vexa::app
