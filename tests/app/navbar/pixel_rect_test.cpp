/*
 * Checks PixelRect's geometry: its edges count as inside, an empty rect holds only the origin, and
 * an inverted one holds nothing. It also checks that origin() moves only the top-left corner, that
 * clone() makes an independent copy, and that boundingBox() round-trips with its extent holding
 * the far corner rather than a size.
 */
#include "app/navbar/pixel_rect.h"

#include <gtest/gtest.h>

namespace vexa::navbar {
namespace {

TEST(WrectTest, EdgesBelongToTheRectangle) {
  const PixelRect r(10, 20, 30, 40);
  struct Case {
    Point p;
    bool inside;
  };
  const Case cases[] = {
      {{10, 20}, true},  {{30, 40}, true},  {{30, 20}, true},  {{10, 40}, true},  {{20, 30}, true},
      {{9, 30}, false},  {{31, 30}, false}, {{20, 19}, false}, {{20, 41}, false}, {{31, 41}, false},
  };
  // The streamed coordinates name the failing case, since the loop shares one assertion.
  for (const Case& c : cases) EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(WrectTest, EmptyRectangleHoldsOnlyTheOrigin) {
  PixelRect r(1, 2, 3, 4);
  // After setEmpty() only {0,0} tests inside, so the corners collapse onto the origin.
  r.setEmpty();
  EXPECT_TRUE(r.containsPoint({0, 0}));
  EXPECT_FALSE(r.containsPoint({1, 0}));
  EXPECT_FALSE(r.containsPoint({0, 1}));
  EXPECT_FALSE(r.containsPoint({-1, 0}));
}

TEST(WrectTest, SettingTheOriginKeepsTheFarCorner) {
  PixelRect r(0, 0, 100, 50);
  // Only the top-left moves. Width and height are right minus left and bottom minus top
  // (100-10=90, 50-20=30), with no +1, even though containsPoint counts both edges.
  r.origin(Point{10, 20});
  EXPECT_EQ(r, PixelRect(10, 20, 100, 50));
  EXPECT_EQ(r.width(), 90);
  EXPECT_EQ(r.height(), 30);
}

TEST(WrectTest, CloneIsIndependent) {
  PixelRect a(1, 2, 3, 4);
  PixelRect b = a.clone();
  b.setEdges(5, 6, 7, 8);
  EXPECT_EQ(a, PixelRect(1, 2, 3, 4));
  a.setEmpty();
  EXPECT_EQ(b, PixelRect(5, 6, 7, 8));
}

TEST(WrectTest, BoundingBoxRoundTrip) {
  PixelRect r(3, 4, 50, 60);
  // The extent is the far corner (50,60), not the size 47x56, so the round trip must hand it back
  // unchanged.
  const BoundingBox box = r.boundingBox();
  EXPECT_EQ(box.origin, (Point{3, 4}));
  EXPECT_EQ(box.extent, (Point{50, 60}));
  PixelRect s;
  s.boundingBox(box);
  EXPECT_EQ(s, r);
}

TEST(WrectTest, InvertedRectangleHasNegativeWidthAndHoldsNothing) {
  // With left 10 past right 5 the width is 5-10=-5, and no point in the scanned band counts as
  // inside.
  const PixelRect r(10, 0, 5, 10);
  EXPECT_EQ(r.width(), -5);
  for (int x = 0; x <= 15; ++x)
    for (int y = -1; y <= 11; ++y) EXPECT_FALSE(r.containsPoint({x, y}));
}

}  // namespace
}  // namespace vexa::navbar
