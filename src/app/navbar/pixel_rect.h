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
  std::int32_t leftX = 0;
  std::int32_t topY = 0;
  std::int32_t rightX = 0;
  std::int32_t bottomY = 0;

  PixelRect() = default;
  PixelRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
      : leftX(left), topY(top), rightX(right), bottomY(bottom) {}

  bool setEdges(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  std::int32_t width() const { return rightX - leftX; }
  std::int32_t height() const { return bottomY - topY; }
  bool setEmpty();
  Point origin() const { return {leftX, topY}; }
  // Moves the upper-left corner only; right and bottom stay, so the size changes.
  Point origin(Point p);
  bool containsPoint(Point p) const;
  PixelRect clone() const { return *this; }
  BoundingBox boundingBox() const { return {{leftX, topY}, {rightX, bottomY}}; }
  BoundingBox boundingBox(const BoundingBox& box);

  // A copy grown by n pixels on every side (shrunk for negative n).
  PixelRect grown(int n) const { return {leftX - n, topY - n, rightX + n, bottomY + n}; }
  // A copy moved by dx, dy.
  PixelRect moved(int dx, int dy) const { return {leftX + dx, topY + dy, rightX + dx, bottomY + dy}; }

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace vexa::navbar
