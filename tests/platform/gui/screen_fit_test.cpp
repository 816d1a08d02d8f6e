// The rectangle arithmetic of window placement: a saved outer rectangle given back whatever
// frame the window manager puts around the window, and a rectangle fitted inside a screen's
// available geometry.
#include "platform/gui/screen_fit.h"

#include <gtest/gtest.h>

namespace vexa::gui {
namespace {

// The saved outer rectangle comes back whatever frame the window manager gives the window:
// the placement made with the measured frame puts the frame where it was saved.
TEST(ScreenFit, ClientRectangleGivesBackTheSavedOuterRectangle) {
  const QRect saved(100, 50, 800, 600);
  const struct {
    const char* frame;
    QRect outer, client;  // as measured (anywhere on the screen)
  } cases[] = {
      {"no frame (before mapping, offscreen)", {0, 0, 640, 480}, {0, 0, 640, 480}},
      {"title bar and 1 px border", {10, 10, 802, 631}, {11, 39, 800, 601}},
      {"thick frame, measured after a first wrong placement", {100, 50, 808, 636}, {104, 78, 800, 600}},
  };
  for (const auto& c : cases) {
    const QRect client = clientRectForOuter(saved, c.outer, c.client);
    // The frame around that client rectangle: the same margins as measured.
    const QMargins frame(c.client.left() - c.outer.left(), c.client.top() - c.outer.top(),
                         c.outer.right() - c.client.right(), c.outer.bottom() - c.client.bottom());
    EXPECT_EQ(client.marginsAdded(frame), saved) << c.frame;
  }
  EXPECT_EQ(clientRectForOuter(saved, {0, 0, 300, 300}, {4, 30, 292, 266}), QRect(104, 80, 792, 566));
}

TEST(ScreenFit, ARectangleIsMovedInsideAndShrunkOnlyWhereItMust) {
  const QRect area(0, 0, 1600, 960);
  const struct {
    const char* why;
    QRect want, got;
  } cases[] = {
      {"inside: as it is", {100, 100, 780, 634}, {100, 100, 780, 634}},
      {"past the bottom: moved up", {400, 500, 780, 634}, {400, 326, 780, 634}},
      {"above and left: moved in", {-50, -20, 780, 634}, {0, 0, 780, 634}},
      {"past the right edge", {1200, 10, 780, 634}, {820, 10, 780, 634}},
      {"larger than the area: the area", {10, 10, 2000, 1200}, {0, 0, 1600, 960}},
  };
  for (const auto& c : cases) EXPECT_EQ(fitInside(c.want, area), c.got) << c.why;
  // An area that does not start at 0 (a second screen, a top panel).
  EXPECT_EQ(fitInside({0, 0, 800, 600}, {1920, 27, 1366, 741}), QRect(1920, 27, 800, 600));
}

}  // namespace
}  // namespace vexa::gui
