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
  // Builds the fixture the layout test pins down. C is disabled so tests can try a disabled
  // header, A is opened, and the draws made during setup are cleared so each test's expected draw
  // list starts empty.
  void SetUp() override {
    bar.imageList(ImageListInfo{32, 32});
    bar.addHeader(makeHeader("A", {{"A1", "one"},
                                   {"A2", "two"},
                                   {"A3", "six"},
                                   {"A4", "Feed Ingredient + Feed Ing. Groups"},
                                   {"A5", "ten"},
                                   {"A6", "end"}}));
    bar.addHeader(makeHeader("B", {{"B1", "bee"}}));
    bar.addHeader(makeHeader("C", {{"C1", "sea"}}));
    bar.headerNamed("C")->disable();
    bar.activeHeaderName("A");
    host.draws.clear();
  }

  // Integer division rounds down. B's area (0,22,199,43) gives (99,32), a point well inside the
  // rectangle because its edges are inclusive.
  static Point centre(const PixelRect& r) { return {(r.leftX + r.rightX) / 2, (r.topY + r.bottomY) / 2}; }
  Point itemPoint(const char* name) { return centre(bar.findItem(name)->area()); }
  Point headerPoint(const char* name) { return centre(bar.headerNamed(name)->area()); }
  NavBarHeader& open() { return *bar.activeHeader(); }

  // Press and release with the left button and no flags. The two points may differ, so tests can
  // release over another element.
  void click(Point down, Point up) {
    bar.mouseButtonDown(down, MouseButton::Left);
    bar.mouseButtonUp(up, MouseButton::Left);
  }

  FakeHost host;
  // Declared after host, so it is built after host and destroyed before it, and the host pointer
  // stays valid for the bar's whole life.
  NavBarModel bar{&host};
};

TEST_F(MouseTest, LayoutOfTheFixture) {
  // The item area runs from under A's 22-pixel header down to 255, leaving 44 rows at the bottom
  // for B's and C's headers.
  EXPECT_EQ(bar.itemAreaRect(), PixelRect(0, 22, 199, 255));
  // Positions are 1-based, so A1..A4 show and A5 and A6 are hidden, which is why the down arrow
  // shows.
  EXPECT_EQ(open().lastVisibleItem(), 4);
  EXPECT_TRUE(open().downArrowShown());
  EXPECT_EQ(open().downArrow().area(), PixelRect(178, 234, 194, 250));
}

TEST_F(MouseTest, CompletedClickOnAnItemNotifiesClickAndChange) {
  bar.mouseButtonDown(itemPoint("A1"), MouseButton::Left);
  EXPECT_TRUE(host.captured);
  EXPECT_EQ(bar.pressedItem(), "A1");
  EXPECT_TRUE(bar.findItem("A1")->isPressed());
  bar.mouseButtonUp(itemPoint("A1"), MouseButton::Left);
  EXPECT_FALSE(host.captured);
  EXPECT_FALSE(bar.findItem("A1")->isPressed());
  // The trailing 0 is the hot-track flag, off because no mouseMove came first. Press and release
  // each draw A1 once.
  EXPECT_EQ(host.draws, (Events{"item:A1:0", "item:A1:0"}));  // pressed, then up
  EXPECT_EQ(host.events, (Events{"click:A1", "change:A1"}));
  EXPECT_EQ(bar.selectedItem(), "A1");

  host.events.clear();
  click(itemPoint("A1"), itemPoint("A1"));
  // A click on the already selected item sends click but no change.
  EXPECT_EQ(host.events, (Events{"click:A1"}));  // the same item again: no change
  host.events.clear();
  click(itemPoint("A2"), itemPoint("A2"));
  EXPECT_EQ(host.events, (Events{"click:A2", "change:A2"}));
}

TEST_F(MouseTest, ReleaseOverAnotherElementCancelsTheClick) {
  click(itemPoint("A1"), itemPoint("A2"));
  click(itemPoint("A1"), headerPoint("B"));
  // Releasing over another item, a header or empty space cancels the click, and each cancel leaves
  // nothing pressed and no event.
  click(itemPoint("A1"), Point{5, 40});  // empty space
  EXPECT_TRUE(host.events.empty());
  EXPECT_FALSE(bar.findItem("A1")->isPressed());
  EXPECT_EQ(bar.pressedItem(), "");
  EXPECT_EQ(bar.activeHeaderName(), "A");
}

TEST_F(MouseTest, DisabledItemCannotBePressedOrClicked) {
  bar.findItem("A2")->disable();
  bar.mouseButtonDown(itemPoint("A2"), MouseButton::Left);
  // A disabled item does not even take the mouse capture, so the later release has nothing to
  // finish.
  EXPECT_FALSE(host.captured);
  EXPECT_EQ(bar.pressedItem(), "");
  EXPECT_FALSE(bar.findItem("A2")->isPressed());
  bar.mouseButtonUp(itemPoint("A2"), MouseButton::Left);
  EXPECT_TRUE(host.events.empty());
}

TEST_F(MouseTest, OtherButtonsAndModifiersAreIgnored) {
  bar.mouseButtonDown(itemPoint("A1"), MouseButton::Right);
  bar.mouseButtonDown(itemPoint("A1"), MouseButton::Middle);
  // Setting either of the two extra flags stops a left press just as another button does.
  bar.mouseButtonDown(itemPoint("A1"), MouseButton::Left, true, false);
  bar.mouseButtonDown(itemPoint("A1"), MouseButton::Left, false, true);
  EXPECT_EQ(bar.pressedItem(), "");
  bar.mouseButtonDown(itemPoint("A1"), MouseButton::Left);
  // An up from another button is ignored and does not end the left press.
  bar.mouseButtonUp(itemPoint("A1"), MouseButton::Right);  // not the left button: still pressed
  EXPECT_EQ(bar.pressedItem(), "A1");
  bar.mouseButtonUp(itemPoint("A1"), MouseButton::Left);
  EXPECT_EQ(host.events, (Events{"click:A1", "change:A1"}));
}

TEST_F(MouseTest, ClickOnAnotherHeaderOpensIt) {
  const Point b = headerPoint("B");
  bar.mouseButtonDown(b, MouseButton::Left);
  EXPECT_EQ(bar.pressedHeader(), "B");
  EXPECT_TRUE(bar.headerNamed("B")->isPressed());
  bar.mouseButtonUp(b, MouseButton::Left);
  EXPECT_EQ(bar.activeHeaderName(), "B");
  EXPECT_EQ(host.events, (Events{"header:B"}));
  EXPECT_FALSE(bar.headerNamed("B")->isPressed());
  // The new layout: B now lies right under A.
  EXPECT_EQ(bar.headerNamed("B")->area(), PixelRect(0, 22, 199, 43));

  host.events.clear();
  click(headerPoint("B"), headerPoint("B"));  // the open header: nothing
  // A press on A released over B matches neither header, so nothing opens.
  click(headerPoint("A"), headerPoint("B"));  // released on another header: nothing
  EXPECT_TRUE(host.events.empty());
  EXPECT_EQ(bar.activeHeaderName(), "B");
}

TEST_F(MouseTest, EachGroupKeepsItsScrollPosition) {
  // scrollDown moves A's first visible item from 1 to 2, and that position survives switching to B
  // and back.
  bar.scrollDown();
  click(headerPoint("B"), headerPoint("B"));
  click(headerPoint("A"), headerPoint("A"));
  EXPECT_EQ(open().firstVisibleItem(), 2);
}

TEST_F(MouseTest, DisabledHeaderCannotBeOpened) {
  click(headerPoint("C"), headerPoint("C"));
  EXPECT_EQ(bar.activeHeaderName(), "A");
  EXPECT_TRUE(host.events.empty());
  EXPECT_FALSE(host.captured);
}

TEST_F(MouseTest, DisabledOpenHeaderBlocksItsItemsAndArrows) {
  open().disable();
  bar.mouseButtonDown(itemPoint("A1"), MouseButton::Left);
  EXPECT_EQ(bar.pressedItem(), "");
  // With the open header disabled, neither its items nor its arrows take a press.
  bar.mouseButtonDown(centre(open().downArrow().area()), MouseButton::Left);
  EXPECT_EQ(bar.pressedArrow(), "");
}

TEST_F(MouseTest, DownArrowScrollsOnlyWhenReleasedOnIt) {
  const Point on = centre(open().downArrow().area());
  const Point off{10, 100};
  bar.mouseButtonDown(on, MouseButton::Left);
  EXPECT_EQ(bar.pressedArrow(), "_DOWN");
  EXPECT_TRUE(open().downArrow().isPressed());
  bar.mouseDrag(off);
  EXPECT_FALSE(open().downArrow().isPressed());
  bar.mouseDrag(on);
  EXPECT_TRUE(open().downArrow().isPressed());
  bar.mouseDrag(off);
  // Released off the arrow, nothing scrolls and the first item stays 1. The four draws are press,
  // drag off, drag on and drag off; the release adds none because the arrow was already drawn
  // unpressed.
  bar.mouseButtonUp(off, MouseButton::Left);
  EXPECT_EQ(open().firstVisibleItem(), 1);
  EXPECT_EQ(host.draws, (Events{"arrow:_DOWN", "arrow:_DOWN", "arrow:_DOWN", "arrow:_DOWN"}));

  click(on, on);
  EXPECT_EQ(open().firstVisibleItem(), 2);
  EXPECT_FALSE(open().downArrow().isPressed());
  EXPECT_TRUE(open().upArrowShown());
  click(centre(open().upArrow().area()), centre(open().upArrow().area()));
  EXPECT_EQ(open().firstVisibleItem(), 1);
  EXPECT_TRUE(host.events.empty());
}

TEST_F(MouseTest, ArrowOverAnItemTakesThePressButHoverHilitesTheItem) {
  // A point of the down arrow that also lies in A4's label.
  const Point p{179, 240};
  // A4's two-line label overlaps the arrow, so both hit tests claim this point.
  ASSERT_TRUE(open().downArrow().area().containsPoint(p));
  ASSERT_EQ(bar.itemAtPoint(p), bar.findItem("A4"));
  bar.mouseMove(p);
  EXPECT_EQ(bar.hotItem(), "A4");
  // The press goes to the arrow even though hover chose A4, so the release scrolls instead of
  // clicking A4.
  bar.mouseButtonDown(p, MouseButton::Left);
  EXPECT_EQ(bar.pressedArrow(), "_DOWN");
  EXPECT_EQ(bar.pressedItem(), "");
  bar.mouseButtonUp(p, MouseButton::Left);
  EXPECT_EQ(open().firstVisibleItem(), 2);
  EXPECT_TRUE(host.events.empty());
}

TEST_F(MouseTest, DraggingOffAnItemAndBackShowsThePressOnlyOverIt) {
  bar.mouseButtonDown(itemPoint("A1"), MouseButton::Left);
  // Dragging onto another item does not pass the press on; only A1 can show it again.
  bar.mouseDrag(itemPoint("A2"));
  EXPECT_FALSE(bar.findItem("A1")->isPressed());
  EXPECT_FALSE(bar.findItem("A2")->isPressed());
  bar.mouseDrag(itemPoint("A1"));
  EXPECT_TRUE(bar.findItem("A1")->isPressed());
  bar.mouseButtonUp(itemPoint("A1"), MouseButton::Left);
  EXPECT_EQ(host.events, (Events{"click:A1", "change:A1"}));
}

TEST_F(MouseTest, DraggingOffAHeaderAndBack) {
  bar.mouseButtonDown(headerPoint("B"), MouseButton::Left);
  bar.mouseDrag(headerPoint("A"));
  EXPECT_FALSE(bar.headerNamed("B")->isPressed());
  bar.mouseDrag(headerPoint("B"));
  EXPECT_TRUE(bar.headerNamed("B")->isPressed());
  // One draw each for the press, the drag off and the drag back.
  EXPECT_EQ(host.draws, (Events{"header:B", "header:B", "header:B"}));
}

TEST_F(MouseTest, HotTrackingHilitesTheItemUnderThePointer) {
  bar.mouseMove(itemPoint("A1"));
  EXPECT_EQ(bar.hotItem(), "A1");
  // Moving inside the same item changes no hot state and draws nothing.
  bar.mouseMove(Point{itemPoint("A1").x + 1, itemPoint("A1").y});  // still on A1: nothing
  bar.mouseMove(itemPoint("A2"));
  // Headers take no hot tracking, so moving onto one only un-hilites A2.
  bar.mouseMove(headerPoint("B"));  // headers are not tracked
  EXPECT_EQ(bar.hotItem(), "");
  bar.mouseMove(itemPoint("A3"));
  bar.mouseMove(Point{5, 40});  // empty space
  EXPECT_EQ(host.draws,
            (Events{"item:A1:1", "item:A1:0", "item:A2:1", "item:A2:0", "item:A3:1", "item:A3:0"}));
  EXPECT_EQ(bar.hotItem(), "");
}

TEST_F(MouseTest, DisabledItemIsHilitedLikeAnyOther) {
  bar.findItem("A2")->disable();
  host.draws.clear();
  bar.mouseMove(itemPoint("A2"));
  // Hot tracking ignores the disabled state.
  EXPECT_EQ(bar.hotItem(), "A2");
  EXPECT_EQ(host.draws, (Events{"item:A2:1"}));
}

TEST_F(MouseTest, LeavingTheBarClearsTheHighlight) {
  bar.mouseMove(itemPoint("A1"));
  bar.mouseLeave();
  EXPECT_EQ(bar.hotItem(), "");
  EXPECT_EQ(host.draws, (Events{"item:A1:1", "item:A1:0"}));
}

TEST_F(MouseTest, PressDrawsOnlyOnAChange) {
  NavBarItem& item = *bar.findItem("A1");
  NavBarHeader& header = *bar.headerNamed("B");
  NavBarArrow& arrow = open().upArrow();
  // Each setter runs twice. Only the first call changes state and draws, so each element appears
  // once in the expected list.
  for (int i = 0; i < 2; ++i) {
    item.setPressed(true);
    header.setPressed(true);
    arrow.setPressed(true);
  }
  EXPECT_EQ(host.draws, (Events{"item:A1:0", "header:B", "arrow:_UP"}));
  host.draws.clear();
  for (int i = 0; i < 2; ++i) {
    item.setPressed(false);
    header.setPressed(false);
    arrow.setPressed(false);
  }
  EXPECT_EQ(host.draws, (Events{"item:A1:0", "header:B", "arrow:_UP"}));
  host.draws.clear();
  // Setting a never-pressed item unpressed changes nothing and draws nothing.
  bar.findItem("A2")->setPressed(false);  // never pressed
  EXPECT_TRUE(host.draws.empty());
}

}  // namespace
}  // namespace vexa::navbar
