/*
 * Checks how an icon button lays itself out from its size and state: the frame rectangle, whether
 * an outline and a pushed frame are drawn, where the caption goes, and which icon shows where.
 * Pressing or focus shrinks the frame by one pixel for the outline, pressing also shifts the
 * caption, and an icon takes room on the caption's left.
 */
#include "controls/icon_button_layout.h"

#include <gtest/gtest.h>

using namespace vexa::controls;

TEST(IconButtonLayout, RectanglesByState) {
  struct Case {
    const char* name;
    IconButtonState state;
    Rect frame;
    bool outline;
    bool pushed;
    Rect text;
  };
  // s = 23 - 4 = 19 with an icon.
  const Case cases[] = {
      {"released", {80, 23, false, false, false, true}, {0, 0, 81, 24}, false, false, {23, 2, 77, 21}},
      {"released, focused", {80, 23, false, true, false, true}, {1, 1, 80, 23}, true, false,
       {24, 3, 76, 20}},
      {"pressed", {80, 23, true, false, false, true}, {1, 1, 80, 23}, true, true, {25, 4, 76, 20}},
      {"pressed, focused", {80, 23, true, true, false, true}, {1, 1, 80, 23}, true, true,
       {25, 4, 76, 20}},
      {"pressed, disabled", {80, 23, true, false, true, true}, {1, 1, 80, 23}, true, true,
       {24, 3, 76, 20}},
      {"disabled", {80, 23, false, false, true, true}, {0, 0, 81, 24}, false, false, {23, 2, 77, 21}},
      {"no icon", {80, 23, false, false, false, false}, {0, 0, 81, 24}, false, false, {4, 2, 77, 21}},
      {"no icon, focused", {80, 23, false, true, false, false}, {1, 1, 80, 23}, true, false,
       {5, 3, 76, 20}},
  };
  for (const auto& c : cases) {
    const IconButtonLayout l = iconButtonLayout(c.state);
    EXPECT_EQ(l.frame, c.frame) << c.name;
    EXPECT_EQ(l.outline, c.outline) << c.name;
    EXPECT_EQ(l.framePushed, c.pushed) << c.name;
    EXPECT_EQ(l.text, c.text) << c.name;
    EXPECT_EQ(l.embossed, c.state.disabled) << c.name;
  }
}

TEST(IconButtonLayout, Icons) {
  IconButtonState s{80, 23};
  s.hasUpIcon = true;
  IconButtonLayout l = iconButtonLayout(s);
  // The icon side is the height less 4, 23 − 4 = 19, placed at x = 4 and y = 2.
  EXPECT_EQ(l.iconSize, 19);  // 23 high: a 19 x 19 icon at (4, 2)
  EXPECT_EQ(l.iconX, 4);
  EXPECT_EQ(l.iconY, 2);
  EXPECT_EQ(l.icon, ButtonIcon::Up);

  // The caption's left edge stays at 19 + 4 = 23 however far leftIconBorder moves the icon.
  s.leftIconBorder = 10;  // moves the icon, not the caption
  l = iconButtonLayout(s);
  EXPECT_EQ(l.iconX, 10);
  EXPECT_EQ(l.text.left, 19 + 4);

  s.pressed = true;  // the icon stays in place
  l = iconButtonLayout(s);
  EXPECT_EQ(l.icon, ButtonIcon::Down);
  EXPECT_EQ(l.iconX, 10);
  EXPECT_EQ(l.iconY, 2);

  s.pressed = false;
  s.disabled = true;
  EXPECT_EQ(iconButtonLayout(s).icon, ButtonIcon::Up);  // no disabled icon: the up icon
  s.hasDisabledIcon = true;
  EXPECT_EQ(iconButtonLayout(s).icon, ButtonIcon::Disabled);

  // The disabled icon alone is not enough: with no up icon the layout chooses no icon and reserves
  // no room.
  s.hasUpIcon = false;  // without an up icon no icon at all
  l = iconButtonLayout(s);
  EXPECT_EQ(l.icon, ButtonIcon::None);
  EXPECT_EQ(l.iconSize, 0);
}

// A colour of 0 means the system colour and is replaced by the second argument; any other colour
// is used as given.
TEST(IconButtonLayout, CaptionColour) {
  EXPECT_EQ(captionColour(0, 0x123456), 0x123456u);  // 0, pure black, is the system colour
  EXPECT_EQ(captionColour(0x0000FF, 0x123456), 0x0000FFu);
}
