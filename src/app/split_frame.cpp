/*
 * Works out the split frame's pane rectangles from the client area and updates the stored pane
 * sizes after a splitter drag. Visibility depends on the has-pane flags, the size getters feed
 * both the layout and the drag handlers, and a drag writes pixels and percent together so either
 * unit keeps the new size.
 */
#include "app/split_frame.h"

namespace vexa::app {

// Clearing the pane also hides it, so a pane can't stay shown without a window.
void SplitFrame::setHasLeftPane(bool has) {
  hasLeft_ = has;
  if (!has) showLeft_ = false;
}

void SplitFrame::setHasBottomPane(bool has) {
  hasBottom_ = has;
  if (!has) showBottom_ = false;
}

int SplitFrame::leftSize(int clientWidth) const {
  // Percent mode truncates: 20 percent of 799 gives 159. Pixel mode ignores the width.
  return paneSizeUnit_ == PaneSizeUnit::Percent ? leftPanePercent * clientWidth / 100 : leftPanePixels;
}

int SplitFrame::bottomSize(int clientHeight) const {
  return paneSizeUnit_ == PaneSizeUnit::Percent ? bottomPanePercent * clientHeight / 100
                                      : bottomPanePixels;
}

SplitLayout SplitFrame::layout(const Rect& client, std::optional<Band> statusBar,
                               std::optional<Band> toolBar) const {
  const int l = showLeft_ ? leftSize(client.width) : 0;
  const int v = showLeft_ && leftPaneResizable ? kBarThickness : 0;
  const int b = showBottom_ ? bottomSize(client.height) : 0;
  const int hb = showBottom_ && bottomPaneResizable ? kBarThickness : 0;

  int top = client.top;
  int bottom = client.top + client.height;
  // Each band that is present takes its height off the top or the bottom edge before the panes are
  // placed.
  for (const auto& band : {statusBar, toolBar}) {
    if (!band) continue;
    if (band->top)
      top += band->height;
    else
      bottom -= band->height;
  }
  const int w = client.width;
  const int h = bottom - top;
  const int x = client.left;

  SplitLayout out;
  // Example: for an 800x600 client with a 20 percent left pane and no bottom pane, the left pane
  // is 160 wide, the bar sits at x 160, and the MDI client starts at x 165 and is 635 wide.
  out.leftPane = {x, top, l, h - b - hb};
  out.bottomPane = {x, bottom - b, w, b};
  out.vertBar = {x + l, top, v, h - b - hb};
  out.horzBar = {x, bottom - b - hb, w, hb};
  // The MDI client is one pixel taller than the left pane.
  out.mdiClient = {x + l + v, top, w - l - v, h - b - hb + 1};
  return out;
}

bool SplitFrame::verticalSplitBarMoved(int displacement, int clientWidth) {
  const int n = leftSize(clientWidth) + displacement;
  // A client width of 0 or less rejects every n, so the division below never divides by zero.
  // Example: 160 + 40 = 200 pixels on 800 gives 25 percent.
  if (n <= 0 || n > clientWidth) return false;
  leftPanePixels = n;
  leftPanePercent = n * 100 / clientWidth;
  return true;
}

bool SplitFrame::horizontalSplitBarMoved(int displacement, int clientHeight) {
  // The displacement is subtracted because a drag downward makes the bottom pane smaller.
  const int n = bottomSize(clientHeight) - displacement;
  if (n <= 0 || n > clientHeight) return false;
  bottomPanePixels = n;
  bottomPanePercent = n * 100 / clientHeight;
  return true;
}

}  // namespace vexa::app
