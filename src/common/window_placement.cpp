/*
 * Computes a window's origin inside an area from the mode and offsets, without touching any
 * widget.
 */
#include "common/window_placement.h"

#include <algorithm>
#include <cmath>

namespace vexa {

WindowOrigin placeWindow(int areaWidth, int areaHeight, int windowWidth, int windowHeight,
                         std::optional<int> mode, std::optional<double> horizontalOffset,
                         std::optional<double> verticalOffset) {
  // Free room on each axis is clamped at 0, so a window larger than the area lands at the left or
  // top edge; the lambda also counts a non-finite offset as 0.
  const int fw = std::max(0, areaWidth - windowWidth);
  const int fh = std::max(0, areaHeight - windowHeight);
  auto offset = [](std::optional<double> o, int limit) {
    if (!o || !std::isfinite(*o)) return 0;
    return static_cast<int>(std::min<double>(std::fabs(*o), limit));
  };
  const int ox = offset(horizontalOffset, fw);
  const int oy = offset(verticalOffset, fh);
  switch (mode.value_or(0)) {
    case 1: return {ox, oy};
    case 2: return {fw - ox, oy};
    case 3: return {fw / 2, fh - fh / 2};
    case 4: return {fw - ox, fh - oy};
    case 5: return {ox, fh - oy};
    default: break;
  }
  // In the default mode, fh = 70 gives y = 70 - 60 = 10, about a seventh above. A negative
  // vertical offset adds oy, and the result is capped at fh.
  int y = fh - (6 * fh) / 7;
  if (verticalOffset && *verticalOffset < 0) y += oy;
  return {std::min(fw, fw / 2 + ox), std::min(fh, y)};
}

}  // namespace vexa
