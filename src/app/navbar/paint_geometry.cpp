#include "app/navbar/paint_geometry.h"

#include <algorithm>

namespace vexa::navbar {

HeaderImageSource headerImageSource(const NavBarHeader& h) {
  const NavBarModel* bar = h.CONTROL();
  if (h.IMAGEINDEX() <= 0 || !bar) return HeaderImageSource::None;
  if (bar->SMALLIMAGELIST()) return HeaderImageSource::Small;
  if (bar->IMAGELIST()) return HeaderImageSource::Large;
  return HeaderImageSource::None;
}

PixelRect headerTextRect(const NavBarHeader& h) {
  PixelRect r = h.AREA();
  if (h.STYLE() != Style::STDSTYLE) {
    const NavBarModel* bar = h.CONTROL();
    switch (headerImageSource(h)) {
      case HeaderImageSource::Small: r.LEFT += bar->SMALLIMAGEWIDTH(); break;
      case HeaderImageSource::Large: r.LEFT += bar->IMAGEWIDTH(); break;
      case HeaderImageSource::None: break;
    }
  }
  r = r.grown(-2);
  return h.isPressed() ? r.moved(1, 1) : r;
}

Point headerImagePos(const NavBarHeader& h) {
  const int d = h.isPressed() ? 1 : 0;
  return {h.AREA().LEFT + 2 + d, h.AREA().TOP + 2 + d};
}

EdgeLines headerEdges(const PixelRect& r) {
  return {{{r.RIGHT, r.TOP}, {r.LEFT, r.TOP}, {r.LEFT, r.BOTTOM}},
          {{r.LEFT + 1, r.BOTTOM}, {r.RIGHT, r.BOTTOM}, {r.RIGHT, r.TOP}}};
}

EdgeLines itemFrameEdges(const PixelRect& f) {
  return {{{f.RIGHT, f.TOP}, {f.LEFT, f.TOP}, {f.LEFT, f.BOTTOM}},
          {{f.LEFT, f.BOTTOM}, {f.RIGHT, f.BOTTOM}, {f.RIGHT, f.TOP}}};
}

PixelRect itemFrameRect(const NavBarItem& item) { return item.AREA().grown(1); }

PixelRect itemBackgroundRect(const NavBarItem& item, Style style) {
  const NavBarModel* bar = item.CONTROL();
  const PixelRect inside = bar ? bar->GETINSIDERECT() : PixelRect();
  PixelRect b(0, item.AREA().TOP, inside.RIGHT - inside.LEFT - 1, item.AREA().BOTTOM);
  if (style == Style::VLTSTYLE && item.hasCaption()) b.BOTTOM = item.LABELAREA().TOP;
  return b.grown(1);
}

std::vector<Point> itemBoxOutline(const PixelRect& b) {
  return {{b.RIGHT - 1, b.TOP - 1}, {b.LEFT + 1, b.TOP - 1}, {b.LEFT + 1, b.BOTTOM},
          {b.RIGHT - 1, b.BOTTOM}, {b.RIGHT - 1, b.TOP - 1}};
}

Point itemImagePos(const NavBarItem& item, Style style) {
  const int down = style == Style::VLTSTYLE && item.isPressed() ? 1 : 0;
  return {item.AREA().LEFT, item.AREA().TOP + down};
}

PixelRect itemRedrawRect(const NavBarItem& item) {
  const NavBarModel* bar = item.CONTROL();
  const PixelRect inside = bar ? bar->GETINSIDERECT() : item.AREA();
  int top = item.AREA().TOP;
  int bottom = item.AREA().BOTTOM;
  if (item.hasCaption()) {
    top = std::min(top, item.LABELAREA().TOP);
    bottom = std::max(bottom, item.LABELAREA().BOTTOM);
  }
  return PixelRect(inside.LEFT - 1, top - 2, inside.RIGHT + 1, bottom + 2);
}

ItemRange drawnItems(const NavBarHeader& open) {
  if (open.FIRSTVISIBLEITEM() < 1) return {};
  return {open.FIRSTVISIBLEITEM(), std::min(open.LASTVISIBLEITEM(), open.ITEMCOUNT())};
}

GradientEnds newLookGradient(const NavBarModel& bar, Rgb gradient, bool emphasised, bool pressed) {
  const Rgb base = emphasised || pressed ? bar.HILITEBACKGROUNDCOLOR()
                                         : bar.ITEMSBACKGROUNDCOLOR().value_or(bar.BACKGROUNDCOLOR());
  if (pressed) return {base, gradient};
  return {gradient, base};
}

std::vector<PixelRect> polylinePixels(const std::vector<Point>& points) {
  std::vector<PixelRect> runs;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Point a = points[i - 1];
    const Point b = points[i];
    if (a == b) continue;
    if (a.y == b.y) {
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
