#pragma once
// Where moveWindowInsideOwner puts a window inside an area (its owner's client area, or the screen):
//   mode 1 top-left, 2 top-right, 4 bottom-right, 5 bottom-left: from that corner, moved
//          inwards by the offsets, never past the opposite side;
//   mode 3 centred (offsets ignored);
//   any other mode or none: centred horizontally (plus the horizontal offset), with about a
//          seventh of the free height above it; a negative vertical offset moves it down.
// Offsets count by their size (the sign is ignored); an absent offset counts as 0. A window
// larger than the area starts at the area's left or top edge.
#include <optional>

namespace vexa {

struct WindowOrigin {
  int x = 0;  // left edge from the area's left edge
  int y = 0;  // top edge from the area's top edge
};

WindowOrigin placeWindow(int areaWidth, int areaHeight, int windowWidth, int windowHeight,
                         std::optional<int> mode = std::nullopt,
                         std::optional<double> horizontalOffset = std::nullopt,
                         std::optional<double> verticalOffset = std::nullopt);

}  // namespace vexa
