// Layout of headers, items and scroll arrows; item hit tests; scrolling.
#include <gtest/gtest.h>

#include "app/navbar/nav_bar_model.h"
#include "fake_host.h"

namespace vexa::navbar {
namespace {

using test::FakeHost;
using test::makeHeader;

TEST(HeaderLayoutTest, HeadersAboveTheOpenOneStackFromTopOthersFromBottom) {
  FakeHost host;  // 200 x 300
  NavBarModel bar(&host);
  for (const char* name : {"A", "B", "C"}) bar.addHeader(makeHeader(name, {}));
  bar.activeHeaderName("B");
  EXPECT_EQ(bar.headerNamed("A")->area(), PixelRect(0, 0, 199, 21));
  EXPECT_EQ(bar.headerNamed("B")->area(), PixelRect(0, 22, 199, 43));
  EXPECT_EQ(bar.headerNamed("C")->area(), PixelRect(0, 278, 199, 299));
  EXPECT_EQ(bar.itemAreaRect(), PixelRect(0, 44, 199, 277));
  EXPECT_EQ(bar.itemsBottom(), 278);

  bar.activeHeaderName("C");
  EXPECT_EQ(bar.headerNamed("C")->area(), PixelRect(0, 44, 199, 65));
  EXPECT_EQ(bar.itemAreaRect(), PixelRect(0, 66, 199, 299));
}

TEST(HeaderLayoutTest, UnknownOpenHeaderStacksEverythingFromTheTop) {
  FakeHost host;
  NavBarModel bar(&host);
  for (const char* name : {"A", "B"}) bar.addHeader(makeHeader(name, {{"X", "x"}}));
  bar.activeHeaderName("NONE");
  EXPECT_EQ(bar.headerNamed("B")->area(), PixelRect(0, 22, 199, 43));
  EXPECT_EQ(bar.itemAreaRect(), PixelRect());
  EXPECT_EQ(bar.itemAtPoint({100, 100}), nullptr);
  EXPECT_EQ(bar.headerNamed("A")->lastVisibleItem(), -1);
}

TEST(HeaderLayoutTest, EmptyBarLaysOutNothing) {
  FakeHost host;
  NavBarModel bar(&host);
  bar.layOut();
  EXPECT_EQ(bar.headerAtPoint({0, 0}), nullptr);
  EXPECT_EQ(bar.itemAreaRect(), PixelRect());
}

TEST(HeaderLayoutTest, HeaderWithAnIconRaisesTheHeaderHeight) {
  struct Case {
    std::optional<ImageListInfo> large, small;
    int imageIndex;
    int height;
  };
  const Case cases[] = {
      {ImageListInfo{32, 32}, std::nullopt, 1, 36},       // large icons: 32 + 4
      {ImageListInfo{32, 32}, std::nullopt, 0, 22},       // no icon: unchanged
      {ImageListInfo{32, 32}, ImageListInfo{16, 16}, 3, 22},  // small icons fit already
      {ImageListInfo{32, 32}, ImageListInfo{24, 24}, 3, 28},  // small icons: 24 + 4
  };
  for (const Case& c : cases) {
    FakeHost host;
    NavBarModel bar(&host);
    bar.imageList(c.large);
    bar.smallImageList(c.small);
    bar.addHeader(std::make_unique<NavBarHeader>("H", "Header", std::any(), c.imageIndex));
    EXPECT_EQ(bar.headerHeight(), c.height) << c.imageIndex;
  }
}

TEST(HeaderLayoutTest, NegativeHeaderHeightIsIgnored) {
  NavBarModel bar;
  bar.headerHeight(-1);
  EXPECT_EQ(bar.headerHeight(), 22);
  bar.headerHeight(0);
  EXPECT_EQ(bar.headerHeight(), 0);
}

TEST(HeaderLayoutTest, InsertHeaderGoesBeforeTheNamedOneOrAtTheEnd) {
  NavBarModel bar;
  bar.addHeader(makeHeader("A", {}));
  bar.addHeader(makeHeader("C", {}));
  bar.insertHeader(makeHeader("B", {}), "C");
  bar.insertHeader(makeHeader("D", {}), "NOSUCH");
  std::string order;
  for (int i = 0; i < bar.headerCount(); ++i) order += bar.header(i).elementName();
  EXPECT_EQ(order, "ABCD");
  EXPECT_EQ(bar.header(1).owningBar(), &bar);
}

// One open group in a 200 x 300 bar: inside rectangle (0, 22, 199, 299), icons 32 x 32, item
// top space 5, label spacing 3, item spacing 6, captions 6 pixels a character, 13 a line.
class ItemLayoutTest : public ::testing::Test {
 protected:
  void build(int itemCount) {
    const std::vector<std::pair<std::string, std::string>> all = {
        {"A", "Nutrient Data"},      // 78 pixels, one line
        {"B", "Feed Ingredient + Feed Ing. Groups"},  // wraps after "Ing.": 162 pixels, two lines
        {"C", "   "},                // blanks only: no label
        {"D", "Optimal"},            // 42 pixels
        {"E", "Manual"},             // 36 pixels
        {"F", "X"}};
    bar.imageList(ImageListInfo{32, 32});
    bar.addHeader(makeHeader("G", {all.begin(), all.begin() + itemCount}));
    bar.activeHeaderName("G");
  }
  NavBarItem& item(const char* name) { return *bar.itemNamed(name); }
  NavBarHeader& group() { return *bar.headerNamed("G"); }

  FakeHost host;
  NavBarModel bar{&host};
};

TEST_F(ItemLayoutTest, IconsCentredCaptionsWrappedAndCentredBelow) {
  build(6);
  EXPECT_EQ(bar.itemAreaRect(), PixelRect(0, 22, 199, 299));
  struct Case {
    const char* name;
    PixelRect area;
    PixelRect label;
  };
  const Case cases[] = {
      {"A", {83, 27, 115, 59}, {60, 62, 138, 75}},
      {"B", {83, 81, 115, 113}, {18, 116, 180, 142}},
      {"C", {83, 148, 115, 180}, {}},  // no caption: label left as it was
      {"D", {83, 186, 115, 218}, {78, 221, 120, 234}},
      {"E", {83, 240, 115, 272}, {81, 275, 117, 288}},
      {"F", {83, 294, 115, 326}, {96, 329, 102, 342}},  // cut off at the bottom
  };
  for (const Case& c : cases) {
    EXPECT_EQ(item(c.name).area(), c.area) << c.name;
    EXPECT_EQ(item(c.name).labelArea(), c.label) << c.name;
  }
  EXPECT_EQ(group().lastVisibleItem(), 6);
  EXPECT_TRUE(group().downArrowShown());
  EXPECT_FALSE(group().upArrowShown());
  EXPECT_EQ(group().downArrow().area(), PixelRect(178, 278, 194, 294));
  EXPECT_EQ(group().upArrow().area(), PixelRect());
  EXPECT_EQ(item("A").totalHeight(), 32 + 3 + 13);
  EXPECT_EQ(item("C").totalHeight(), 32);
}

TEST_F(ItemLayoutTest, ItemsThatFitShowNoArrow) {
  build(5);  // the last label ends at 288, above the bottom 299
  EXPECT_EQ(group().lastVisibleItem(), 5);
  EXPECT_FALSE(group().downArrowShown());
  EXPECT_FALSE(group().upArrowShown());
}

TEST_F(ItemLayoutTest, LayoutStopsAtTheFirstItemCrossingTheBottom) {
  build(6);
  host.client = {200, 250};  // inside bottom 249: E (240..288) crosses it
  bar.layOut();
  EXPECT_EQ(group().lastVisibleItem(), 5);
  EXPECT_TRUE(group().downArrowShown());
}

TEST_F(ItemLayoutTest, ScrollingDownMovesTheListByOneItem) {
  build(6);
  ASSERT_TRUE(bar.scrollDown());
  EXPECT_EQ(group().firstVisibleItem(), 2);
  EXPECT_EQ(item("B").area(), PixelRect(83, 27, 115, 59));
  EXPECT_TRUE(group().upArrowShown());
  EXPECT_EQ(group().upArrow().area(), PixelRect(178, 27, 194, 43));
  EXPECT_GT(host.invalidations, 0);
  // From B on everything fits: the down arrow goes and a further step is refused.
  EXPECT_FALSE(group().downArrowShown());
  EXPECT_FALSE(bar.scrollDown());
  EXPECT_EQ(group().firstVisibleItem(), 2);
  ASSERT_TRUE(bar.scrollUp());
  EXPECT_EQ(group().firstVisibleItem(), 1);
  EXPECT_FALSE(group().upArrowShown());
  EXPECT_FALSE(bar.scrollUp());  // the first item is the top
  EXPECT_EQ(group().firstVisibleItem(), 1);
}

TEST_F(ItemLayoutTest, LastItemCutOffByOnePixelStillScrolls) {
  build(5);
  // E's label ends at 288: with the inside bottom at 287 it is cut off by one pixel.
  host.client = {200, 288};
  bar.layOut();
  EXPECT_EQ(group().lastVisibleItem(), 5);
  EXPECT_TRUE(group().downArrowShown());
  EXPECT_TRUE(group().scrollDown());
  EXPECT_EQ(group().firstVisibleItem(), 2);

  host.client = {200, 289};  // fully inside now
  group().firstVisibleItem(1);
  bar.layOut();
  EXPECT_FALSE(group().downArrowShown());
  EXPECT_FALSE(group().scrollDown());
  EXPECT_EQ(group().firstVisibleItem(), 1);
}

TEST_F(ItemLayoutTest, NoScrollWithoutAnOpenHeader) {
  build(6);
  bar.activeHeaderName("NONE");
  EXPECT_FALSE(bar.scrollDown());
  EXPECT_FALSE(bar.scrollUp());
}

TEST_F(ItemLayoutTest, NewStyleLaysItemsOutInFullWidthRows) {
  bar.style(Style::New);  // item spacing 0
  build(3);
  EXPECT_EQ(item("A").area(), PixelRect(5, 27, 194, 59));
  EXPECT_EQ(item("A").labelArea(), PixelRect(47, 27, 194, 59));
  EXPECT_EQ(item("B").area(), PixelRect(5, 62, 194, 94));
  EXPECT_EQ(item("C").area(), PixelRect(5, 97, 194, 129));
}

TEST_F(ItemLayoutTest, ItemHitTest) {
  build(6);
  struct Case {
    const char* name;
    Point p;
    bool hit;
  };
  const Case cases[] = {
      {"A", {83, 27}, true},    // corner of the image
      {"A", {115, 59}, true},   // other corner
      {"A", {100, 61}, true},   // gap between image and label
      {"A", {70, 70}, true},    // in the label, beside the image column
      {"A", {138, 75}, true},   // label corner
      {"A", {70, 40}, false},   // beside the image, above the label
      {"A", {100, 76}, false},  // below the label
      {"A", {139, 70}, false},  // right of the label
      {"C", {100, 180}, true},  // no caption: the image box alone
      {"C", {100, 181}, false},
      {"F", {100, 299}, true},   // cut-off item, inside the item area
      {"F", {100, 300}, false},  // in its image box but below the item area
  };
  for (const Case& c : cases) EXPECT_EQ(item(c.name).hitTest(c.p), c.hit) << c.name << " " << c.p.x << "," << c.p.y;
  EXPECT_EQ(bar.itemAtPoint({100, 61}), &item("A"));
  EXPECT_EQ(bar.itemAtPoint({10, 40}), nullptr);
}

TEST_F(ItemLayoutTest, HiddenItemsAreNotHit) {
  build(6);
  bar.scrollDown();
  // A kept its old rectangles but lies above the first visible item now.
  EXPECT_EQ(bar.itemAtPoint({100, 30}), &item("B"));
  EXPECT_EQ(bar.itemNamed("A")->area(), PixelRect(83, 27, 115, 59));
}

TEST(HeaderItemsTest, ItemListBasics) {
  NavBarHeader h("H", "Header");
  EXPECT_EQ(h.itemCount(), 0);
  EXPECT_EQ(h.firstVisibleItem(), -1);
  EXPECT_EQ(h.itemAtPosition(1), nullptr);
  auto& first = h.addItem(std::make_unique<NavBarItem>("X", "one", 1));
  EXPECT_EQ(h.firstVisibleItem(), 1);
  h.firstVisibleItem(1);
  h.addItem(std::make_unique<NavBarItem>("X", "two", 1));
  EXPECT_EQ(h.firstVisibleItem(), 1);
  EXPECT_EQ(h.itemNamed("X"), &first);  // the first of two with one name
  EXPECT_EQ(h.itemAtPosition(0), nullptr);
  EXPECT_EQ(h.itemAtPosition(3), nullptr);
  EXPECT_EQ(h.itemAtPosition(2)->caption(), "two");
  EXPECT_EQ(first.header(), &h);
}

TEST(HeaderItemsTest, ScrollUpStepsByOneAndStopsAtTheTop) {
  NavBarHeader h("H");
  for (const char* n : {"a", "b", "c"}) h.addItem(std::make_unique<NavBarItem>(n, n));
  h.firstVisibleItem(3);
  EXPECT_TRUE(h.scrollUp());
  EXPECT_EQ(h.firstVisibleItem(), 2);
  EXPECT_TRUE(h.scrollUp());
  EXPECT_FALSE(h.scrollUp());
  EXPECT_EQ(h.firstVisibleItem(), 1);
}

TEST(HeaderItemsTest, ItemCaptionsAndEnablingReachAnyGroup) {
  FakeHost host;
  NavBarModel bar(&host);
  bar.addHeader(makeHeader("A", {{"A1", "one"}}));
  bar.addHeader(makeHeader("B", {{"B1", "two"}}));
  bar.activeHeaderName("A");
  const int before = host.invalidations;
  bar.setItemCaption("B1", "new");
  EXPECT_EQ(bar.findItem("B1")->caption(), "new");
  EXPECT_GT(host.invalidations, before);
  EXPECT_EQ(bar.itemNamed("B1"), nullptr);  // only the open group
  EXPECT_TRUE(bar.setItemEnabled("B1", false));
  EXPECT_FALSE(bar.findItem("B1")->isEnabled());
  EXPECT_FALSE(bar.setItemEnabled("NOSUCH", false));
  // Disabling an item repaints the bar at once.
  const int beforeDisable = host.invalidations;
  bar.findItem("A1")->disable();
  EXPECT_EQ(host.invalidations, beforeDisable + 1);
}

}  // namespace
}  // namespace vexa::navbar
