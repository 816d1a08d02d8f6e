#include "platform/prompt/print_fit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vexa {
namespace {

// A4 less the printing margins: about 470 points of text upright, 717 on its side. A
// 100-character report line in a fixed-pitch face is 60 points wide per point of letter size.
constexpr double kUpright = 470, kSide = 717;

struct FitCase {
  const char* fault;
  double widest, smallest;
  bool landscapeChosen;
  double scale;
  bool landscape;
};

const FitCase kCases[] = {
    {"a line that fits is printed as shown", 400, 10, false, 1.0, false},
    {"100 characters at 10.5 pt shrink upright, not below 7 pt", 630, 10.5, false, 470.0 / 630, false},
    {"a line that needs less than 7 pt upright turns the page", 1170, 13, false, 717.0 / 1170, true},
    {"a landscape page that the line fits keeps its size", 700, 10, true, 1.0, true},
    {"a landscape choice is kept and shrinks the letters", 900, 10, true, 717.0 / 900, true},
    {"a line too wide even on its side stops at 7 pt", 2000, 10, false, 0.7, true},
    {"a face already below 7 pt is never made smaller", 600, 6, false, 1.0, true},
};

TEST(PrintFit, TheWidestLineChoosesSizeAndOrientation) {
  for (const FitCase& c : kCases) {
    SCOPED_TRACE(c.fault);
    PrintWidths w;
    w.widestLine = c.widest;
    w.portraitText = kUpright;
    w.landscapeText = kSide;
    w.smallestFont = c.smallest;
    w.landscapeChosen = c.landscapeChosen;
    const PrintFit fit = choosePrintFit(w);
    EXPECT_NEAR(fit.scale, c.scale, 1e-9);
    EXPECT_EQ(fit.landscape, c.landscape);
    EXPECT_GE(c.smallest * fit.scale, std::min(c.smallest, kSmallestPrintPoints) - 1e-9);
  }
}

}  // namespace
}  // namespace vexa
