#include "app/navbar/pixel_rect.h"

namespace vexa::navbar {

bool PixelRect::SETRECT(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  LEFT = left;
  TOP = top;
  RIGHT = right;
  BOTTOM = bottom;
  return true;
}

bool PixelRect::SETEMPTY() { return SETRECT(0, 0, 0, 0); }

Point PixelRect::ORIGIN(Point p) {
  LEFT = p.x;
  TOP = p.y;
  return p;
}

bool PixelRect::POINTINSIDE(Point p) const {
  if (p.x < LEFT) return false;
  if (p.y < TOP) return false;
  if (p.x > RIGHT) return false;
  if (p.y > BOTTOM) return false;
  return true;
}

BoundingBox PixelRect::BOUNDINGBOX(const BoundingBox& box) {
  SETRECT(box.origin.x, box.origin.y, box.extent.x, box.extent.y);
  return box;
}

}  // namespace vexa::navbar
