/*
 * Computes, without drawing, the rectangles, points and polylines the navigation bar paints, each
 * from a header's or item's stored area and its owning bar's settings. A missing owning bar is
 * tolerated: a header then has no icon source, and item geometry falls back to an empty rectangle
 * or the item's own area.
 */
#include "app/navbar/paint_geometry.h"

#include <algorithm>

namespace vexa::navbar {

HeaderImageSource headerImageSource(const NavBarHeader& h) {
  const NavBarModel* bar = h.owningBar();
  // A non-positive image index means no icon; when both lists exist the small one wins.
  if (h.imageIndex() <= 0 || !bar) return HeaderImageSource::None;
  if (bar->smallImageList()) return HeaderImageSource::Small;
  if (bar->imageList()) return HeaderImageSource::Large;
  return HeaderImageSource::None;
}

PixelRect headerTextRect(const NavBarHeader& h) {
  PixelRect r = h.area();
  // Only non-standard styles move the caption past the icon: left 10 with a small image width of
  // 16 gives 26, and the 2-pixel shrink below makes it 28.
  if (h.style() != Style::Standard) {
    const NavBarModel* bar = h.owningBar();
    switch (headerImageSource(h)) {
      case HeaderImageSource::Small: r.leftX += bar->smallImageWidth(); break;
      case HeaderImageSource::Large: r.leftX += bar->imageWidth(); break;
      case HeaderImageSource::None: break;
    }
  }
  r = r.grown(-2);
  return h.isPressed() ? r.moved(1, 1) : r;
}

Point headerImagePos(const NavBarHeader& h) {
  // The 2-pixel inset and 1-pixel press shift match those of headerTextRect, so icon and caption
  // move together.
  const int d = h.isPressed() ? 1 : 0;
  return {h.area().leftX + 2 + d, h.area().topY + 2 + d};
}

EdgeLines headerEdges(const PixelRect& r) {
  return {{{r.rightX, r.topY}, {r.leftX, r.topY}, {r.leftX, r.bottomY}},
          {{r.leftX + 1, r.bottomY}, {r.rightX, r.bottomY}, {r.rightX, r.topY}}};
}

EdgeLines itemFrameEdges(const PixelRect& f) {
  return {{{f.rightX, f.topY}, {f.leftX, f.topY}, {f.leftX, f.bottomY}},
          {{f.leftX, f.bottomY}, {f.rightX, f.bottomY}, {f.rightX, f.topY}}};
}

PixelRect itemFrameRect(const NavBarItem& item) { return item.area().grown(1); }

PixelRect itemBackgroundRect(const NavBarItem& item, Style style) {
  const NavBarModel* bar = item.owningBar();
  const PixelRect inside = bar ? bar->itemAreaRect() : PixelRect();
  // The row starts at x 0 and ends at the item area's width minus one: an area from 5 to 105 gives
  // 0 to 99, grown to -1 to 100.
  PixelRect b(0, item.area().topY, inside.rightX - inside.leftX - 1, item.area().bottomY);
  // The flat style stops a captioned item's band at the label's top, so the label is not filled.
  if (style == Style::Flat && item.hasCaption()) b.bottomY = item.labelArea().topY;
  return b.grown(1);
}

std::vector<Point> itemBoxOutline(const PixelRect& b) {
  // Closed polyline ending on its start, so with end points left out every corner is still set.
  return {{b.rightX - 1, b.topY - 1}, {b.leftX + 1, b.topY - 1}, {b.leftX + 1, b.bottomY},
          {b.rightX - 1, b.bottomY}, {b.rightX - 1, b.topY - 1}};
}

Point itemImagePos(const NavBarItem& item, Style style) {
  const int down = style == Style::Flat && item.isPressed() ? 1 : 0;
  return {item.area().leftX, item.area().topY + down};
}

PixelRect itemRedrawRect(const NavBarItem& item) {
  const NavBarModel* bar = item.owningBar();
  const PixelRect inside = bar ? bar->itemAreaRect() : item.area();
  int top = item.area().topY;
  int bottom = item.area().bottomY;
  if (item.hasCaption()) {
    top = std::min(top, item.labelArea().topY);
    bottom = std::max(bottom, item.labelArea().bottomY);
  }
  // One pixel beyond the item area on each side and two above and below image or label, whichever
  // reaches further.
  return PixelRect(inside.leftX - 1, top - 2, inside.rightX + 1, bottom + 2);
}

ItemRange drawnItems(const NavBarHeader& open) {
  // A first position below 1 means nothing is visible; the default range 1 to 0 is empty.
  if (open.firstVisibleItem() < 1) return {};
  // The last position is capped at the item count: visible 3 to 9 with 7 items draws 3 to 7.
  return {open.firstVisibleItem(), std::min(open.lastVisibleItem(), open.itemCount())};
}

GradientEnds newLookGradient(const NavBarModel& bar, Rgb gradient, bool emphasised, bool pressed) {
  // An unset items background falls back to the bar's background colour.
  const Rgb base = emphasised || pressed ? bar.highlightBackgroundColor()
                                         : bar.itemsBackgroundColor().value_or(bar.backgroundColor());
  if (pressed) return {base, gradient};
  return {gradient, base};
}

std::vector<PixelRect> polylinePixels(const std::vector<Point>& points) {
  std::vector<PixelRect> runs;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Point a = points[i - 1];
    const Point b = points[i];
    // A zero-length segment adds no run.
    if (a == b) continue;
    if (a.y == b.y) {
      // From (10,5) to (4,5) the end becomes 5, giving the run x 5 to 10.
      const int end = b.x > a.x ? b.x - 1 : b.x + 1;  // the end point is left out
      runs.emplace_back(std::min(a.x, end), a.y, std::max(a.x, end), a.y);
    } else {
      const int end = b.y > a.y ? b.y - 1 : b.y + 1;
      runs.emplace_back(a.x, std::min(a.y, end), a.x, std::max(a.y, end));
    }
  }
  return runs;
}

}  // namespace vexa::navbar
