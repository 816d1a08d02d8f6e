#pragma once
// A rectangle in pixel coordinates (y grows downwards), as the navigation bar keeps the area of
// every header, item, label and scroll arrow. Nothing normalises it: left may exceed right.
// The point test treats all four edges as inside.
#include <cstdint>

namespace vexa::navbar {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Two corner points: origin (left, top) and extent (right, bottom).
struct BoundingBox {
  Point origin;
  Point extent;
  friend bool operator==(const BoundingBox&, const BoundingBox&) = default;
};

class PixelRect {
 public:
  std::int32_t LEFT = 0;
  std::int32_t TOP = 0;
  std::int32_t RIGHT = 0;
  std::int32_t BOTTOM = 0;

  PixelRect() = default;
  PixelRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
      : LEFT(left), TOP(top), RIGHT(right), BOTTOM(bottom) {}

  bool SETRECT(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  std::int32_t WIDTH() const { return RIGHT - LEFT; }
  std::int32_t HEIGHT() const { return BOTTOM - TOP; }
  bool SETEMPTY();
  Point ORIGIN() const { return {LEFT, TOP}; }
  // Moves the upper-left corner only; right and bottom stay, so the size changes.
  Point ORIGIN(Point p);
  bool POINTINSIDE(Point p) const;
  PixelRect CLONE() const { return *this; }
  BoundingBox BOUNDINGBOX() const { return {{LEFT, TOP}, {RIGHT, BOTTOM}}; }
  BoundingBox BOUNDINGBOX(const BoundingBox& box);

  // A copy grown by n pixels on every side (shrunk for negative n).
  PixelRect grown(int n) const { return {LEFT - n, TOP - n, RIGHT + n, BOTTOM + n}; }
  // A copy moved by dx, dy.
  PixelRect moved(int dx, int dy) const { return {LEFT + dx, TOP + dy, RIGHT + dx, BOTTOM + dy}; }

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace vexa::navbar
