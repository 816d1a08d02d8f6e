// The mouse protocol: presses, drags and releases on headers, items and scroll arrows, and
// hot-tracking.
#include <gtest/gtest.h>

#include "app/navbar/nav_bar_model.h"
#include "fake_host.h"

namespace vexa::navbar {
namespace {

using test::FakeHost;
using test::makeHeader;
using Events = std::vector<std::string>;

// Groups A (open), B and C in a 200 x 300 bar; A's items A1..A6 do not all fit, so its down
// arrow shows; A4's two-line label reaches under the down arrow.
class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bar.IMAGELIST(ImageListInfo{32, 32});
    bar.ADDHEADER(makeHeader("A", {{"A1", "one"},
                                   {"A2", "two"},
                                   {"A3", "six"},
                                   {"A4", "Feed Ingredient + Feed Ing. Groups"},
                                   {"A5", "ten"},
                                   {"A6", "end"}}));
    bar.ADDHEADER(makeHeader("B", {{"B1", "bee"}}));
    bar.ADDHEADER(makeHeader("C", {{"C1", "sea"}}));
    bar.GETHEADERFROMSYMBOL("C")->DISABLE();
    bar.ACTIVEHEADER("A");
    host.draws.clear();
  }

  static Point centre(const PixelRect& r) { return {(r.LEFT + r.RIGHT) / 2, (r.TOP + r.BOTTOM) / 2}; }
  Point itemPoint(const char* name) { return centre(bar.findItem(name)->AREA()); }
  Point headerPoint(const char* name) { return centre(bar.GETHEADERFROMSYMBOL(name)->AREA()); }
  NavBarHeader& open() { return *bar.GETACTIVEHEADER(); }

  void click(Point down, Point up) {
    bar.MOUSEBUTTONDOWN(down, MouseButton::Left);
    bar.MOUSEBUTTONUP(up, MouseButton::Left);
  }

  FakeHost host;
  NavBarModel bar{&host};
};

TEST_F(MouseTest, LayoutOfTheFixture) {
  EXPECT_EQ(bar.GETINSIDERECT(), PixelRect(0, 22, 199, 255));
  EXPECT_EQ(open().LASTVISIBLEITEM(), 4);
  EXPECT_TRUE(open().ISDOWNARROW());
  EXPECT_EQ(open().DOWNARROW().AREA(), PixelRect(178, 234, 194, 250));
}

TEST_F(MouseTest, CompletedClickOnAnItemNotifiesClickAndChange) {
  bar.MOUSEBUTTONDOWN(itemPoint("A1"), MouseButton::Left);
  EXPECT_TRUE(host.captured);
  EXPECT_EQ(bar.pressedItem(), "A1");
  EXPECT_TRUE(bar.findItem("A1")->isPressed());
  bar.MOUSEBUTTONUP(itemPoint("A1"), MouseButton::Left);
  EXPECT_FALSE(host.captured);
  EXPECT_FALSE(bar.findItem("A1")->isPressed());
  EXPECT_EQ(host.draws, (Events{"item:A1:0", "item:A1:0"}));  // pressed, then up
  EXPECT_EQ(host.events, (Events{"click:A1", "change:A1"}));
  EXPECT_EQ(bar.selectedItem(), "A1");

  host.events.clear();
  click(itemPoint("A1"), itemPoint("A1"));
  EXPECT_EQ(host.events, (Events{"click:A1"}));  // the same item again: no change
  host.events.clear();
  click(itemPoint("A2"), itemPoint("A2"));
  EXPECT_EQ(host.events, (Events{"click:A2", "change:A2"}));
}

TEST_F(MouseTest, ReleaseOverAnotherElementCancelsTheClick) {
  click(itemPoint("A1"), itemPoint("A2"));
  click(itemPoint("A1"), headerPoint("B"));
  click(itemPoint("A1"), Point{5, 40});  // empty space
  EXPECT_TRUE(host.events.empty());
  EXPECT_FALSE(bar.findItem("A1")->isPressed());
  EXPECT_EQ(bar.pressedItem(), "");
  EXPECT_EQ(bar.ACTIVEHEADER(), "A");
}

TEST_F(MouseTest, DisabledItemCannotBePressedOrClicked) {
  bar.findItem("A2")->DISABLE();
  bar.MOUSEBUTTONDOWN(itemPoint("A2"), MouseButton::Left);
  EXPECT_FALSE(host.captured);
  EXPECT_EQ(bar.pressedItem(), "");
  EXPECT_FALSE(bar.findItem("A2")->isPressed());
  bar.MOUSEBUTTONUP(itemPoint("A2"), MouseButton::Left);
  EXPECT_TRUE(host.events.empty());
}

TEST_F(MouseTest, OtherButtonsAndModifiersAreIgnored) {
  bar.MOUSEBUTTONDOWN(itemPoint("A1"), MouseButton::Right);
  bar.MOUSEBUTTONDOWN(itemPoint("A1"), MouseButton::Middle);
  bar.MOUSEBUTTONDOWN(itemPoint("A1"), MouseButton::Left, true, false);
  bar.MOUSEBUTTONDOWN(itemPoint("A1"), MouseButton::Left, false, true);
  EXPECT_EQ(bar.pressedItem(), "");
  bar.MOUSEBUTTONDOWN(itemPoint("A1"), MouseButton::Left);
  bar.MOUSEBUTTONUP(itemPoint("A1"), MouseButton::Right);  // not the left button: still pressed
  EXPECT_EQ(bar.pressedItem(), "A1");
  bar.MOUSEBUTTONUP(itemPoint("A1"), MouseButton::Left);
  EXPECT_EQ(host.events, (Events{"click:A1", "change:A1"}));
}

TEST_F(MouseTest, ClickOnAnotherHeaderOpensIt) {
  const Point b = headerPoint("B");
  bar.MOUSEBUTTONDOWN(b, MouseButton::Left);
  EXPECT_EQ(bar.pressedHeader(), "B");
  EXPECT_TRUE(bar.GETHEADERFROMSYMBOL("B")->isPressed());
  bar.MOUSEBUTTONUP(b, MouseButton::Left);
  EXPECT_EQ(bar.ACTIVEHEADER(), "B");
  EXPECT_EQ(host.events, (Events{"header:B"}));
  EXPECT_FALSE(bar.GETHEADERFROMSYMBOL("B")->isPressed());
  // The new layout: B now lies right under A.
  EXPECT_EQ(bar.GETHEADERFROMSYMBOL("B")->AREA(), PixelRect(0, 22, 199, 43));

  host.events.clear();
  click(headerPoint("B"), headerPoint("B"));  // the open header: nothing
  click(headerPoint("A"), headerPoint("B"));  // released on another header: nothing
  EXPECT_TRUE(host.events.empty());
  EXPECT_EQ(bar.ACTIVEHEADER(), "B");
}

TEST_F(MouseTest, EachGroupKeepsItsScrollPosition) {
  bar.SCROLLDOWN();
  click(headerPoint("B"), headerPoint("B"));
  click(headerPoint("A"), headerPoint("A"));
  EXPECT_EQ(open().FIRSTVISIBLEITEM(), 2);
}

TEST_F(MouseTest, DisabledHeaderCannotBeOpened) {
  click(headerPoint("C"), headerPoint("C"));
  EXPECT_EQ(bar.ACTIVEHEADER(), "A");
  EXPECT_TRUE(host.events.empty());
  EXPECT_FALSE(host.captured);
}

TEST_F(MouseTest, DisabledOpenHeaderBlocksItsItemsAndArrows) {
  open().DISABLE();
  bar.MOUSEBUTTONDOWN(itemPoint("A1"), MouseButton::Left);
  EXPECT_EQ(bar.pressedItem(), "");
  bar.MOUSEBUTTONDOWN(centre(open().DOWNARROW().AREA()), MouseButton::Left);
  EXPECT_EQ(bar.pressedArrow(), "");
}

TEST_F(MouseTest, DownArrowScrollsOnlyWhenReleasedOnIt) {
  const Point on = centre(open().DOWNARROW().AREA());
  const Point off{10, 100};
  bar.MOUSEBUTTONDOWN(on, MouseButton::Left);
  EXPECT_EQ(bar.pressedArrow(), "_DOWN");
  EXPECT_TRUE(open().DOWNARROW().isPressed());
  bar.MOUSEDRAG(off);
  EXPECT_FALSE(open().DOWNARROW().isPressed());
  bar.MOUSEDRAG(on);
  EXPECT_TRUE(open().DOWNARROW().isPressed());
  bar.MOUSEDRAG(off);
  bar.MOUSEBUTTONUP(off, MouseButton::Left);
  EXPECT_EQ(open().FIRSTVISIBLEITEM(), 1);
  EXPECT_EQ(host.draws, (Events{"arrow:_DOWN", "arrow:_DOWN", "arrow:_DOWN", "arrow:_DOWN"}));

  click(on, on);
  EXPECT_EQ(open().FIRSTVISIBLEITEM(), 2);
  EXPECT_FALSE(open().DOWNARROW().isPressed());
  EXPECT_TRUE(open().ISUPARROW());
  click(centre(open().UPARROW().AREA()), centre(open().UPARROW().AREA()));
  EXPECT_EQ(open().FIRSTVISIBLEITEM(), 1);
  EXPECT_TRUE(host.events.empty());
}

TEST_F(MouseTest, ArrowOverAnItemTakesThePressButHoverHilitesTheItem) {
  // A point of the down arrow that also lies in A4's label.
  const Point p{179, 240};
  ASSERT_TRUE(open().DOWNARROW().AREA().POINTINSIDE(p));
  ASSERT_EQ(bar.GETITEMFROMPOINT(p), bar.findItem("A4"));
  bar.MOUSEMOVE(p);
  EXPECT_EQ(bar.hotItem(), "A4");
  bar.MOUSEBUTTONDOWN(p, MouseButton::Left);
  EXPECT_EQ(bar.pressedArrow(), "_DOWN");
  EXPECT_EQ(bar.pressedItem(), "");
  bar.MOUSEBUTTONUP(p, MouseButton::Left);
  EXPECT_EQ(open().FIRSTVISIBLEITEM(), 2);
  EXPECT_TRUE(host.events.empty());
}

TEST_F(MouseTest, DraggingOffAnItemAndBackShowsThePressOnlyOverIt) {
  bar.MOUSEBUTTONDOWN(itemPoint("A1"), MouseButton::Left);
  bar.MOUSEDRAG(itemPoint("A2"));
  EXPECT_FALSE(bar.findItem("A1")->isPressed());
  EXPECT_FALSE(bar.findItem("A2")->isPressed());
  bar.MOUSEDRAG(itemPoint("A1"));
  EXPECT_TRUE(bar.findItem("A1")->isPressed());
  bar.MOUSEBUTTONUP(itemPoint("A1"), MouseButton::Left);
  EXPECT_EQ(host.events, (Events{"click:A1", "change:A1"}));
}

TEST_F(MouseTest, DraggingOffAHeaderAndBack) {
  bar.MOUSEBUTTONDOWN(headerPoint("B"), MouseButton::Left);
  bar.MOUSEDRAG(headerPoint("A"));
  EXPECT_FALSE(bar.GETHEADERFROMSYMBOL("B")->isPressed());
  bar.MOUSEDRAG(headerPoint("B"));
  EXPECT_TRUE(bar.GETHEADERFROMSYMBOL("B")->isPressed());
  EXPECT_EQ(host.draws, (Events{"header:B", "header:B", "header:B"}));
}

TEST_F(MouseTest, HotTrackingHilitesTheItemUnderThePointer) {
  bar.MOUSEMOVE(itemPoint("A1"));
  EXPECT_EQ(bar.hotItem(), "A1");
  bar.MOUSEMOVE(Point{itemPoint("A1").x + 1, itemPoint("A1").y});  // still on A1: nothing
  bar.MOUSEMOVE(itemPoint("A2"));
  bar.MOUSEMOVE(headerPoint("B"));  // headers are not tracked
  EXPECT_EQ(bar.hotItem(), "");
  bar.MOUSEMOVE(itemPoint("A3"));
  bar.MOUSEMOVE(Point{5, 40});  // empty space
  EXPECT_EQ(host.draws,
            (Events{"item:A1:1", "item:A1:0", "item:A2:1", "item:A2:0", "item:A3:1", "item:A3:0"}));
  EXPECT_EQ(bar.hotItem(), "");
}

TEST_F(MouseTest, DisabledItemIsHilitedLikeAnyOther) {
  bar.findItem("A2")->DISABLE();
  host.draws.clear();
  bar.MOUSEMOVE(itemPoint("A2"));
  EXPECT_EQ(bar.hotItem(), "A2");
  EXPECT_EQ(host.draws, (Events{"item:A2:1"}));
}

TEST_F(MouseTest, LeavingTheBarClearsTheHighlight) {
  bar.MOUSEMOVE(itemPoint("A1"));
  bar.mouseLeave();
  EXPECT_EQ(bar.hotItem(), "");
  EXPECT_EQ(host.draws, (Events{"item:A1:1", "item:A1:0"}));
}

TEST_F(MouseTest, PressDrawsOnlyOnAChange) {
  NavBarItem& item = *bar.findItem("A1");
  NavBarHeader& header = *bar.GETHEADERFROMSYMBOL("B");
  NavBarArrow& arrow = open().UPARROW();
  for (int i = 0; i < 2; ++i) {
    item.PRESS(true);
    header.PRESS(true);
    arrow.PRESS(true);
  }
  EXPECT_EQ(host.draws, (Events{"item:A1:0", "header:B", "arrow:_UP"}));
  host.draws.clear();
  for (int i = 0; i < 2; ++i) {
    item.PRESS(false);
    header.PRESS(false);
    arrow.PRESS(false);
  }
  EXPECT_EQ(host.draws, (Events{"item:A1:0", "header:B", "arrow:_UP"}));
  host.draws.clear();
  bar.findItem("A2")->PRESS(false);  // never pressed
  EXPECT_TRUE(host.draws.empty());
}

}  // namespace
}  // namespace vexa::navbar
