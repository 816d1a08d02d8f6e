// Where headers and items paint: text rectangles, backgrounds, frames and line pixels.
#include <gtest/gtest.h>

#include <set>

#include "app/navbar/paint_geometry.h"
#include "fake_host.h"

namespace vexa::navbar {
namespace {

using test::FakeHost;
using test::makeHeader;

// Spreads inclusive pixel runs into single points, so overlapping runs count once and coverage can
// be checked pixel by pixel.
std::set<std::pair<int, int>> pixelsOf(const std::vector<PixelRect>& runs) {
  std::set<std::pair<int, int>> out;
  for (const PixelRect& r : runs)
    for (int x = r.leftX; x <= r.rightX; ++x)
      for (int y = r.topY; y <= r.bottomY; ++y) out.insert({x, y});
  return out;
}

TEST(GeometryTest, LinesLeaveOutTheirEndPoint) {
  // From (10, 0) to (0, 0) the run is x 10 down to 1: the end point is dropped, and a line of zero
  // length paints nothing.
  EXPECT_EQ(polylinePixels({{10, 0}, {0, 0}}), (std::vector<PixelRect>{{1, 0, 10, 0}}));
  EXPECT_EQ(polylinePixels({{0, 0}, {0, 5}}), (std::vector<PixelRect>{{0, 0, 0, 4}}));
  EXPECT_EQ(polylinePixels({{3, 3}, {3, 3}}), (std::vector<PixelRect>{}));
}

TEST(GeometryTest, HeaderFaceAndEdgesCoverTheAreaButTheLowerLeftCorner) {
  const PixelRect r(0, 0, 10, 5);
  const EdgeLines e = headerEdges(r);
  auto painted = pixelsOf(polylinePixels(e.upperLeft));
  auto lower = pixelsOf(polylinePixels(e.lowerRight));
  painted.insert(lower.begin(), lower.end());
  // The face fill covers left..right-1, top..bottom-1.
  for (int x = r.leftX; x < r.rightX; ++x)
    for (int y = r.topY; y < r.bottomY; ++y) painted.insert({x, y});
  // In the 11 x 6 area every pixel must be covered by the face or an edge, except the lower-left
  // corner (0, 5).
  for (int x = r.leftX; x <= r.rightX; ++x)
    for (int y = r.topY; y <= r.bottomY; ++y)
      EXPECT_EQ(painted.count({x, y}), (x == r.leftX && y == r.bottomY) ? 0u : 1u) << x << "," << y;
  // The light line holds the upper-right corner, the dark one the lower-right.
  EXPECT_EQ(pixelsOf(polylinePixels(e.upperLeft)).count({10, 0}), 1u);
  EXPECT_EQ(lower.count({10, 5}), 1u);
}

TEST(GeometryTest, ItemFrameIsClosedOnePixelOutsideTheImage) {
  NavBarItem item("I", "cap", 1);
  item.area(PixelRect(10, 10, 42, 42));
  const PixelRect f = itemFrameRect(item);
  EXPECT_EQ(f, PixelRect(9, 9, 43, 43));
  const EdgeLines e = itemFrameEdges(f);
  auto frame = pixelsOf(polylinePixels(e.upperLeft));
  auto lower = pixelsOf(polylinePixels(e.lowerRight));
  frame.insert(lower.begin(), lower.end());
  // A 35 x 35 border has 4 x 35 pixels minus the 4 corners counted twice, 136. The corners (9, 43)
  // and (43, 9), where the two lines meet, must be there for the frame to be closed.
  EXPECT_EQ(frame.size(), 4u * 34u);  // every border pixel of a 35 x 35 square, none twice
  EXPECT_EQ(frame.count({9, 43}), 1u);
  EXPECT_EQ(frame.count({43, 9}), 1u);
}

TEST(GeometryTest, HeaderTextRectangle) {
  FakeHost host;
  NavBarModel bar(&host);
  bar.imageList(ImageListInfo{32, 32});
  auto& plain = bar.addHeader(makeHeader("A", {}));
  auto& pictured = bar.addHeader(std::make_unique<NavBarHeader>("B", "B", std::any(), 2));
  // A header with an icon under the 32-pixel list can raise the height, so 22 is set back: A then
  // spans y 0 to 21 and its text sits 2 pixels inside, 2..197 by 2..19.
  bar.headerHeight(22);
  bar.activeHeaderName("A");
  EXPECT_EQ(headerTextRect(plain), PixelRect(2, 2, 197, 19));
  plain.setPressed(true);
  // Pressed moves the text one pixel right and one pixel down.
  EXPECT_EQ(headerTextRect(plain), PixelRect(3, 3, 198, 20));
  EXPECT_EQ(headerImagePos(plain), (Point{3, 3}));
  // The standard look ignores the icon; the others leave room for it.
  const PixelRect b = pictured.area();
  EXPECT_EQ(headerTextRect(pictured), PixelRect(b.leftX + 2, b.topY + 2, b.rightX - 2, b.bottomY - 2));
  bar.style(Style::Flat);
  // Flat leaves 2 + 32 pixels on the left for the large icon.
  EXPECT_EQ(headerTextRect(pictured), PixelRect(b.leftX + 34, b.topY + 2, b.rightX - 2, b.bottomY - 2));
  bar.smallImageList(ImageListInfo{16, 16});
  // Once a small list is set, its 16-pixel width counts instead: 2 + 16 = 18.
  EXPECT_EQ(headerTextRect(pictured).leftX, b.leftX + 18);
}

TEST(GeometryTest, NewLookGradientEnds) {
  FakeHost host;
  NavBarModel bar(&host);
  bar.style(Style::New);  // items (20, 144, 255), hilite (238, 149, 21)
  const Rgb white{255, 255, 255}, items{20, 144, 255}, hilite{238, 149, 21};
  struct Case {
    bool emphasised, pressed;
    Rgb from, to;
  };
  // Unpressed runs from white to the item colour, or to the hilite colour when emphasised; pressed
  // runs from hilite to white whatever the emphasis.
  const Case cases[] = {
      {false, false, white, items},
      {true, false, white, hilite},
      {false, true, hilite, white},
      {true, true, hilite, white},
  };
  for (const Case& c : cases) {
    const GradientEnds e = newLookGradient(bar, white, c.emphasised, c.pressed);
    EXPECT_EQ(e.from, c.from) << c.emphasised << c.pressed;
    EXPECT_EQ(e.to, c.to) << c.emphasised << c.pressed;
  }
}

// One open group of four items in the 200 x 300 fake window; C has an empty caption, so it goes
// through the caption-less paths.
class ItemGeometryTest : public ::testing::Test {
 protected:
  void build(Style style) {
    bar.style(style);
    bar.imageList(ImageListInfo{32, 32});
    bar.addHeader(makeHeader("G", {{"A", "Nutrient Data"}, {"B", "Optimal"}, {"C", ""}, {"D", "end"}}));
    bar.activeHeaderName("G");  // inside (0, 22, 199, 299)
  }
  NavBarItem& item(const char* n) { return *bar.findItem(n); }
  FakeHost host;
  NavBarModel bar{&host};
};

TEST_F(ItemGeometryTest, FlatBandCoversImageAndGapAcrossTheWidth) {
  build(Style::Flat);
  // A: image 27..59, label from 62: band from 26 to 63 (exclusive), across x -1..199.
  EXPECT_EQ(itemBackgroundRect(item("A"), Style::Flat), PixelRect(-1, 26, 199, 63));
  // Without a caption the band covers the image only.
  const PixelRect c = item("C").area();
  EXPECT_EQ(itemBackgroundRect(item("C"), Style::Flat), PixelRect(-1, c.topY - 1, 199, c.bottomY + 1));
  item("A").setPressed(true);
  // A's image box starts at (83, 27); when pressed, Flat draws the image one pixel lower while
  // Standard keeps it at the box's corner.
  EXPECT_EQ(itemImagePos(item("A"), Style::Flat), (Point{83, 28}));
  EXPECT_EQ(itemImagePos(item("A"), Style::Standard), (Point{83, 27}));
}

TEST_F(ItemGeometryTest, NewStyleBoxesOfNeighbouringItemsShareABorderRow) {
  build(Style::New);
  const NavBarHeader& g = *bar.activeHeader();
  // Rows of items with a caption are label spacing apart, which the boxes fill exactly.
  for (int i = 1; i < g.itemCount(); ++i) {
    // Items without a caption are skipped; i stops one short of the count, so item i + 1 always
    // exists.
    if (!g.itemAtPosition(i)->hasCaption()) continue;
    const auto upper = itemBoxOutline(itemBackgroundRect(*g.itemAtPosition(i), Style::New));
    const auto lower = itemBoxOutline(itemBackgroundRect(*g.itemAtPosition(i + 1), Style::New));
    EXPECT_EQ(upper[2].y, lower[0].y) << i;  // bottom line of one = top line of the next
  }
  // A's New-style row spans y 27 to 59, so its box is one pixel larger above and below: 26 to 60.
  EXPECT_EQ(itemBackgroundRect(item("A"), Style::New), PixelRect(-1, 26, 199, 60));
}

TEST_F(ItemGeometryTest, NewStyleDrawsEveryLaidOutItem) {
  bar.style(Style::New);
  bar.imageList(ImageListInfo{32, 32});
  std::vector<std::pair<std::string, std::string>> items;
  for (int i = 0; i < 12; ++i) items.push_back({"I" + std::to_string(i), "item"});
  bar.addHeader(makeHeader("G", items));
  bar.activeHeaderName("G");
  const NavBarHeader& g = *bar.activeHeader();
  // Rows of 35 pixels from y 27: eight rows start above the bottom 299.
  EXPECT_EQ(g.lastVisibleItem(), 8);
  // With nothing scrolled, the drawn range runs from the first item to the eighth, including the
  // row from 272 that crosses the bottom.
  const ItemRange range = drawnItems(g);
  EXPECT_EQ(range.first, 1);
  EXPECT_EQ(range.last, 8);
}

TEST_F(ItemGeometryTest, RedrawRectangleHoldsFrameBandAndLabel) {
  build(Style::Flat);
  const PixelRect r = itemRedrawRect(item("A"));
  // The redraw area must hold the frame's top row, the label's last row and the whole band width
  // from -1 to 199.
  EXPECT_LE(r.topY, itemFrameRect(item("A")).topY);
  EXPECT_GE(r.bottomY, item("A").labelArea().bottomY);
  EXPECT_LE(r.leftX, -1);
  EXPECT_GE(r.rightX, 199);
}

}  // namespace
}  // namespace vexa::navbar
