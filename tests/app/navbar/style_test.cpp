// Drawing styles: the colours and spacings each one sets, and re-applying after a theme change.
#include <gtest/gtest.h>

#include "app/navbar/nav_bar_model.h"
#include "fake_host.h"

namespace vexa::navbar {
namespace {

using test::FakeHost;
using test::makeHeader;

TEST(StyleTest, NewBarHasTheStandardStyleAndDefaults) {
  FakeHost host;
  // btnFace is set before the bar is built, so the highlight default read at construction can be
  // seen to come from it, while the background stays a fixed grey.
  host.btnFace = {200, 201, 202};
  NavBarModel bar(&host);
  EXPECT_EQ(bar.style(), Style::Standard);
  EXPECT_EQ(bar.backgroundColor(), (Rgb{127, 127, 127}));
  EXPECT_EQ(bar.highlightBackgroundColor(), (Rgb{200, 201, 202}));
  EXPECT_FALSE(bar.itemsBackgroundColor().has_value());
  EXPECT_EQ(bar.headerHeight(), 22);
  EXPECT_EQ(bar.itemTopSpace(), 5);
  EXPECT_EQ(bar.labelSpacing(), 3);
  EXPECT_EQ(bar.itemSpacing(), 6);
  EXPECT_FALSE(bar.itemsBoxed());
  EXPECT_EQ(bar.imageWidth(), 0);
  EXPECT_EQ(bar.verticalItemSpace(), 6);
}

TEST(StyleTest, NewStyleLightening) {
  struct Case {
    int in, out;
  };
  // Sample points: 0 goes to 20, 120 to 144, 10 to 12 and 4 stays 4. Values from 213 up clamp at
  // 255, while 212 gives 254.
  const Case cases[] = {{0, 20}, {120, 144}, {215, 255}, {212, 254}, {213, 255}, {10, 12}, {4, 4}, {255, 255}};
  for (const Case& c : cases) EXPECT_EQ(lightenChannel(c.in), c.out) << c.in;
  EXPECT_EQ(lightenForNewStyle({0, 120, 215}), (Rgb{20, 144, 255}));
}

TEST(StyleTest, ColourValueBytesAreRedGreenBlue) {
  // The low byte is red, then green, then blue. The top byte is ignored, as 0xFF010203 gives
  // {3,2,1}.
  EXPECT_EQ(rgbFromColorRef(0x00D77800), (Rgb{0, 120, 215}));
  EXPECT_EQ(rgbFromColorRef(0xFF010203), (Rgb{3, 2, 1}));
}

TEST(StyleTest, NewStyleSetsColoursSpacingAndBoxes) {
  FakeHost host;
  NavBarModel bar(&host);
  auto& header = bar.addHeader(makeHeader("A", {{"A1", "one"}}));
  header.gradientColor({1, 2, 3});
  header.itemAtPosition(1)->gradientColor({4, 5, 6});
  // The count is taken first, so the check shows that the style change itself invalidated the bar.
  const int before = host.invalidations;
  EXPECT_EQ(bar.style(Style::New), Style::New);
  EXPECT_GT(host.invalidations, before);
  EXPECT_EQ(bar.itemsBackgroundColor(), (Rgb{20, 144, 255}));
  EXPECT_EQ(bar.backgroundColor(), (Rgb{20, 144, 255}));
  EXPECT_EQ(bar.highlightBackgroundColor(), (Rgb{238, 149, 21}));
  // The New style overwrites gradient colours already set on existing headers and items.
  EXPECT_EQ(header.gradientColor(), (Rgb{247, 194, 95}));
  EXPECT_EQ(header.itemAtPosition(1)->gradientColor(), (Rgb{255, 255, 255}));
  EXPECT_EQ(bar.itemSpacing(), 0);
  EXPECT_TRUE(bar.itemsBoxed());

  // A header added afterwards keeps its own gradient colour.
  auto later = makeHeader("B", {});
  later->gradientColor({9, 9, 9});
  // Headers added after the style change are not restyled.
  EXPECT_EQ(bar.addHeader(std::move(later)).gradientColor(), (Rgb{9, 9, 9}));

  // Going back sets only what the standard style sets.
  bar.style(Style::Standard);
  EXPECT_EQ(bar.backgroundColor(), (Rgb{127, 127, 127}));
  EXPECT_EQ(bar.highlightBackgroundColor(), (Rgb{238, 149, 21}));
  EXPECT_EQ(bar.itemsBackgroundColor(), (Rgb{20, 144, 255}));
  EXPECT_EQ(bar.itemSpacing(), 0);
  EXPECT_TRUE(bar.itemsBoxed());
}

TEST(StyleTest, NewStyleWithoutThemes) {
  FakeHost host;
  host.themed = false;
  NavBarModel bar(&host);
  bar.style(Style::New);
  // Without themes the New style takes a different items background colour.
  EXPECT_EQ(bar.itemsBackgroundColor(), (Rgb{125, 165, 224}));
}

TEST(StyleTest, ThemeTimerReappliesTheStyleOverTheOwnersColours) {
  FakeHost host;
  NavBarModel bar(&host);
  bar.style(Style::Flat);
  bar.backgroundColor({127, 127, 127});
  bar.highlightBackgroundColor({127, 127, 127});
  host.btnFace = {50, 60, 70};  // the desktop changed its colours
  // Reapplying keeps the style and writes the desktop's btnFace over the colours the owner set,
  // for both background and highlight.
  bar.reapplyStyle();
  EXPECT_EQ(bar.style(), Style::Flat);
  EXPECT_EQ(bar.backgroundColor(), (Rgb{50, 60, 70}));
  EXPECT_EQ(bar.highlightBackgroundColor(), (Rgb{50, 60, 70}));
}

TEST(StyleTest, HiliteBackgroundAndOpenHeaderChangeWithoutRepaint) {
  FakeHost host;
  NavBarModel bar(&host);
  bar.addHeader(makeHeader("A", {}));
  const int before = host.invalidations;
  bar.highlightBackgroundColor({1, 1, 1});
  bar.activeHeaderName("A");
  // Neither the highlight colour nor switching the open header invalidates, but an item-spacing
  // change invalidates exactly once.
  EXPECT_EQ(host.invalidations, before);
  bar.itemSpacing(8);
  EXPECT_EQ(host.invalidations, before + 1);
}

TEST(StyleTest, HeaderColoursFollowTheDesktopUntilSet) {
  FakeHost host;
  NavBarModel bar(&host);
  auto& h = bar.addHeader(makeHeader("A", {}));
  EXPECT_EQ(h.textColor(), defaultSystemColor(SysColor::BtnText));
  EXPECT_EQ(h.highlightColor(), defaultSystemColor(SysColor::Highlight));
  h.textColor({1, 2, 3});
  EXPECT_EQ(h.textColor(), (Rgb{1, 2, 3}));
  // Setting the text colour does not touch the gradient, which keeps its default, the same value
  // the New style gives headers.
  EXPECT_EQ(h.gradientColor(), (Rgb{247, 194, 95}));
}

}  // namespace
}  // namespace vexa::navbar
