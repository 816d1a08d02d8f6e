#pragma once
// Where the navigation bar paints each part, as plain rectangle arithmetic: text and image
// positions of headers and items in the three styles, item backgrounds and frames, and the
// pixels a line touches (a line never sets its end point). The window layer only fills and
// draws what these functions place.
#include <vector>

#include "app/navbar/nav_bar_model.h"

namespace vexa::navbar {

// Which image list a header draws its icon from.
enum class HeaderImageSource { None, Small, Large };
HeaderImageSource headerImageSource(const NavBarHeader& h);

// Caption rectangle of a header in its bar's style (moved 1, 1 while pressed).
PixelRect headerTextRect(const NavBarHeader& h);
// Upper-left corner of a header's icon in the new and VLT looks.
Point headerImagePos(const NavBarHeader& h);

// Two polylines around a rectangle: upper-left (right,top)->(left,top)->(left,bottom) and
// lower-right (from, bottom)->(right,bottom)->(right,top). Headers start the lower-right line at
// left + 1, item frames at left.
struct EdgeLines {
  std::vector<Point> upperLeft;
  std::vector<Point> lowerRight;
};
EdgeLines headerEdges(const PixelRect& r);
EdgeLines itemFrameEdges(const PixelRect& f);

// Frame of the standard look: the item's image box grown by one pixel.
PixelRect itemFrameRect(const NavBarItem& item);
// Background of an item: in the new look a row across the whole item area; in the VLT look a
// band over image and the gap down to the label. Both grown by one pixel.
PixelRect itemBackgroundRect(const NavBarItem& item, Style style);
// The black box of the new look around a background rectangle.
std::vector<Point> itemBoxOutline(const PixelRect& background);
// Upper-left corner of an item's icon (one pixel lower while pressed in the VLT look).
Point itemImagePos(const NavBarItem& item, Style style);
// Everything an item may paint in any look, for a partial repaint.
PixelRect itemRedrawRect(const NavBarItem& item);
// Range of item positions a paint draws for the open header: first to last visible of the last
// layout; empty (first > last) when there is nothing to draw.
struct ItemRange {
  int first = 1;
  int last = 0;
};
ItemRange drawnItems(const NavBarHeader& open);

// End colours of the new look's gradient (left to right on headers, top to bottom on items):
// from the element's gradient colour to the items background, or to the hilite background for
// the open header or a hilited item and for a pressed element; pressing swaps the two ends.
struct GradientEnds {
  Rgb from;
  Rgb to;
};
GradientEnds newLookGradient(const NavBarModel& bar, Rgb gradient, bool emphasised, bool pressed);

// Pixels that a polyline sets, as inclusive one-pixel-wide runs: every vertex but the last is
// drawn, the end point is not. Only horizontal and vertical segments occur.
std::vector<PixelRect> polylinePixels(const std::vector<Point>& points);

}  // namespace vexa::navbar
