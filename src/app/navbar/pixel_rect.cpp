/*
 * Mutating members of PixelRect; setEdges always returns true, and setEmpty is setEdges with four
 * zeros.
 */
#include "app/navbar/pixel_rect.h"

namespace vexa::navbar {

bool PixelRect::setEdges(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  leftX = left;
  topY = top;
  rightX = right;
  bottomY = bottom;
  return true;
}

bool PixelRect::setEmpty() { return setEdges(0, 0, 0, 0); }

Point PixelRect::origin(Point p) {
  leftX = p.x;
  topY = p.y;
  return p;
}

// A rectangle whose left exceeds its right, or top its bottom, contains no point.
bool PixelRect::containsPoint(Point p) const {
  if (p.x < leftX) return false;
  if (p.y < topY) return false;
  if (p.x > rightX) return false;
  if (p.y > bottomY) return false;
  return true;
}

BoundingBox PixelRect::boundingBox(const BoundingBox& box) {
  // The extent is taken as the right-bottom corner, not a size.
  setEdges(box.origin.x, box.origin.y, box.extent.x, box.extent.y);
  return box;
}

}  // namespace vexa::navbar
