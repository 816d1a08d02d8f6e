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
  host.btnFace = {200, 201, 202};
  NavBarModel bar(&host);
  EXPECT_EQ(bar.STYLE(), Style::STDSTYLE);
  EXPECT_EQ(bar.BACKGROUNDCOLOR(), (Rgb{127, 127, 127}));
  EXPECT_EQ(bar.HILITEBACKGROUNDCOLOR(), (Rgb{200, 201, 202}));
  EXPECT_FALSE(bar.ITEMSBACKGROUNDCOLOR().has_value());
  EXPECT_EQ(bar.HEADERHEIGHT(), 22);
  EXPECT_EQ(bar.ITEMTOPSPACE(), 5);
  EXPECT_EQ(bar.LABELSPACING(), 3);
  EXPECT_EQ(bar.ITEMSPACING(), 6);
  EXPECT_FALSE(bar.ISITEMSBOXED());
  EXPECT_EQ(bar.IMAGEWIDTH(), 0);
  EXPECT_EQ(bar.VERTICALITEMSPACE(), 6);
}

TEST(StyleTest, NewStyleLightening) {
  struct Case {
    int in, out;
  };
  const Case cases[] = {{0, 20}, {120, 144}, {215, 255}, {212, 254}, {213, 255}, {10, 12}, {4, 4}, {255, 255}};
  for (const Case& c : cases) EXPECT_EQ(lightenChannel(c.in), c.out) << c.in;
  EXPECT_EQ(lightenForNewStyle({0, 120, 215}), (Rgb{20, 144, 255}));
}

TEST(StyleTest, ColourValueBytesAreRedGreenBlue) {
  EXPECT_EQ(rgbFromColorRef(0x00D77800), (Rgb{0, 120, 215}));
  EXPECT_EQ(rgbFromColorRef(0xFF010203), (Rgb{3, 2, 1}));
}

TEST(StyleTest, NewStyleSetsColoursSpacingAndBoxes) {
  FakeHost host;
  NavBarModel bar(&host);
  auto& header = bar.ADDHEADER(makeHeader("A", {{"A1", "one"}}));
  header.GRADIENTCOLOR({1, 2, 3});
  header.GETITEM(1)->GRADIENTCOLOR({4, 5, 6});
  const int before = host.invalidations;
  EXPECT_EQ(bar.STYLE(Style::NEWSTYLE), Style::NEWSTYLE);
  EXPECT_GT(host.invalidations, before);
  EXPECT_EQ(bar.ITEMSBACKGROUNDCOLOR(), (Rgb{20, 144, 255}));
  EXPECT_EQ(bar.BACKGROUNDCOLOR(), (Rgb{20, 144, 255}));
  EXPECT_EQ(bar.HILITEBACKGROUNDCOLOR(), (Rgb{238, 149, 21}));
  EXPECT_EQ(header.GRADIENTCOLOR(), (Rgb{247, 194, 95}));
  EXPECT_EQ(header.GETITEM(1)->GRADIENTCOLOR(), (Rgb{255, 255, 255}));
  EXPECT_EQ(bar.ITEMSPACING(), 0);
  EXPECT_TRUE(bar.ISITEMSBOXED());

  // A header added afterwards keeps its own gradient colour.
  auto later = makeHeader("B", {});
  later->GRADIENTCOLOR({9, 9, 9});
  EXPECT_EQ(bar.ADDHEADER(std::move(later)).GRADIENTCOLOR(), (Rgb{9, 9, 9}));

  // Going back sets only what the standard style sets.
  bar.STYLE(Style::STDSTYLE);
  EXPECT_EQ(bar.BACKGROUNDCOLOR(), (Rgb{127, 127, 127}));
  EXPECT_EQ(bar.HILITEBACKGROUNDCOLOR(), (Rgb{238, 149, 21}));
  EXPECT_EQ(bar.ITEMSBACKGROUNDCOLOR(), (Rgb{20, 144, 255}));
  EXPECT_EQ(bar.ITEMSPACING(), 0);
  EXPECT_TRUE(bar.ISITEMSBOXED());
}

TEST(StyleTest, NewStyleWithoutThemes) {
  FakeHost host;
  host.themed = false;
  NavBarModel bar(&host);
  bar.STYLE(Style::NEWSTYLE);
  EXPECT_EQ(bar.ITEMSBACKGROUNDCOLOR(), (Rgb{125, 165, 224}));
}

TEST(StyleTest, ThemeTimerReappliesTheStyleOverTheOwnersColours) {
  FakeHost host;
  NavBarModel bar(&host);
  bar.STYLE(Style::VLTSTYLE);
  bar.BACKGROUNDCOLOR({127, 127, 127});
  bar.HILITEBACKGROUNDCOLOR({127, 127, 127});
  host.btnFace = {50, 60, 70};  // the desktop changed its colours
  bar.TIMER();
  EXPECT_EQ(bar.STYLE(), Style::VLTSTYLE);
  EXPECT_EQ(bar.BACKGROUNDCOLOR(), (Rgb{50, 60, 70}));
  EXPECT_EQ(bar.HILITEBACKGROUNDCOLOR(), (Rgb{50, 60, 70}));
}

TEST(StyleTest, HiliteBackgroundAndOpenHeaderChangeWithoutRepaint) {
  FakeHost host;
  NavBarModel bar(&host);
  bar.ADDHEADER(makeHeader("A", {}));
  const int before = host.invalidations;
  bar.HILITEBACKGROUNDCOLOR({1, 1, 1});
  bar.ACTIVEHEADER("A");
  EXPECT_EQ(host.invalidations, before);
  bar.ITEMSPACING(8);
  EXPECT_EQ(host.invalidations, before + 1);
}

TEST(StyleTest, HeaderColoursFollowTheDesktopUntilSet) {
  FakeHost host;
  NavBarModel bar(&host);
  auto& h = bar.ADDHEADER(makeHeader("A", {}));
  EXPECT_EQ(h.TEXTCOLOR(), defaultSystemColor(SysColor::BtnText));
  EXPECT_EQ(h.HILITECOLOR(), defaultSystemColor(SysColor::Highlight));
  h.TEXTCOLOR({1, 2, 3});
  EXPECT_EQ(h.TEXTCOLOR(), (Rgb{1, 2, 3}));
  EXPECT_EQ(h.GRADIENTCOLOR(), (Rgb{247, 194, 95}));
}

}  // namespace
}  // namespace vexa::navbar
