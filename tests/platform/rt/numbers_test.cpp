/*
 * Tests of the numeric helpers, which round as the decimal text reads, half away from zero. Str
 * right-aligns a rounded value in a width and fills the whole width with asterisks when the value
 * does not fit or is not finite. Val reads only the leading number of a text. StrZero pads with
 * zeros instead of blanks, and Round rounds to a count of decimals, which may be negative.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rt/numbers.h"

using namespace vexa::rt;

TEST(RtNumbers, StrRoundsHalfAwayFromZeroAndRightAligns) {
  struct Case {
    double value;
    int width;
    int decimals;
    const char* want;
  } cases[] = {
      {12.5, 10, 0, "        13"},
      {-2.5, 10, 0, "        -3"},
      {1.005, 8, 2, "    1.01"},  // as a person reads 1.005, not its binary value
      {2.675, 8, 2, "    2.68"},
      {0.125, 6, 2, "  0.13"},
      {-0.125, 6, 2, " -0.13"},
      {999.95, 7, 1, " 1000.0"},
      {3, 6, 3, " 3.000"},
      {0.0004, 6, 2, "  0.00"},
      {-0.001, 6, 2, "  0.00"},  // no minus on a zero
      {1e15, 18, 1, "1000000000000000.0"},
      {1e15, 17, 1, "*****************"},  // does not fit
      {-1234.5, 5, 0, "-1235"},
      {-1234.5, 4, 0, "****"},
      {12.34, 0, 1, "12.3"},  // width 0: no padding
  };
  // The sign counts in the width: -1234.5 rounds to -1235, five characters, so width 5 fits and
  // width 4 gives four asterisks.
  for (const auto& c : cases) {
    EXPECT_EQ(Str(c.value, c.width, c.decimals), c.want) << c.value << " " << c.width;
  }
  // A NaN or an infinity fills the width with asterisks, as an overflow does.
  EXPECT_EQ(Str(std::numeric_limits<double>::quiet_NaN(), 4, 1), "****");
  EXPECT_EQ(Str(std::numeric_limits<double>::infinity(), 3, 0), "***");
  // With only a value, Str uses width 10 and no decimals, so 7 becomes nine blanks and the digit.
  EXPECT_EQ(Str(7.0), "         7");
}

TEST(RtNumbers, ValReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double want;
  } cases[] = {
      {"12abc", 12},   {"  -3.5", -3.5}, {" .5", 0.5},   {"-.25x", -0.25}, {"1,5", 1},
      {"abc", 0},      {"", 0},          {"-", 0},       {".", 0},         {"+7", 7},
      {"     12.50", 12.5}, {"1.2.3", 1.2}, {"1e5", 1},
  };
  // Val stops at the first character that cannot continue a number: "1,5" gives 1, "1e5" gives 1
  // because no exponent is read, and "1.2.3" gives 1.2. Leading blanks, a sign or a bare leading
  // point are accepted, and text with no digits gives 0.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.want) << c.text;
}

TEST(RtNumbers, StrZeroPadsWithZeros) {
  // The minus goes before the zeros and counts in the width: -5 in width 5 gives "-0005".
  EXPECT_EQ(StrZero(-5, 5), "-0005");
  // 3.14159 to two decimals is "3.14", four characters, zero-padded on the left to seven.
  EXPECT_EQ(StrZero(3.14159, 7, 2), "0003.14");
  EXPECT_EQ(StrZero(12345, 5), "12345");
  // Six digits cannot fit in width 5, so the result is asterisks, as with Str.
  EXPECT_EQ(StrZero(123456, 5), "*****");
  EXPECT_EQ(StrZero(7, 2), "07");
}

TEST(RtNumbers, RoundIsHalfAwayFromZeroOnBothSides) {
  const struct {
    double value;
    int decimals;
    double want;
  } cases[] = {
      {0.125, 2, 0.13}, {-0.125, 2, -0.13}, {2.5, 0, 3},        {-2.5, 0, -3},
      {1.005, 2, 1.01}, {2.675, 2, 2.68},   {1234.5, -1, 1230}, {-2.75, 1, -2.8},
      {0.0, 2, 0.0},    {-0.004, 2, 0.0},
  };
  for (const auto& c : cases) {
    // A negative decimal count rounds to tens, hundreds and so on: 1234.5 with -1 gives 1230.
    EXPECT_DOUBLE_EQ(Round(c.value, c.decimals), c.want) << c.value << " " << c.decimals;
  }
  // -0.004 rounds to zero and prints without a minus; width 0 adds no padding.
  EXPECT_EQ(Str(-0.004, 0, 2), "0.00");
}
