/*
 * Checks the number-text helpers. Typed text is normalised into an 11-wide right-aligned number,
 * with one variant that drops every minus and another that rounds a cut text. The tests also cover
 * what happens when a number is too long for 11 characters, rounding half away from zero with and
 * without a tolerance, division that gives zero for a zero divisor, comparison at a number of
 * decimals, and a real power that throws PowerDomainError where no finite real result exists.
 */
#include <gtest/gtest.h>

#include "common/number_text.h"
#include "platform/rt/strings.h"

using namespace vexa;

namespace {
// Every number text is 11 wide; the tables give them trimmed.
void expectNumText(const std::string& got, const std::string& trimmed, const std::string& what) {
  EXPECT_EQ(got.size(), 11u) << what;
  EXPECT_EQ(rt::AllTrim(got), trimmed) << what;
  // Comparing with the left-padded trimmed text proves all the padding sits on the left.
  EXPECT_EQ(got, rt::PadL(trimmed, 11)) << what;
}
}  // namespace

TEST(NumText, SdayaNormalisesTypedNumbers) {
  struct Case {
    const char* typed;
    unsigned decimals;
    const char* want;
  } cases[] = {
      {"", 2, ""},         {"   ", 2, ""},          {"abc", 2, ""},       {"0", 2, "0.00"},
      {"000", 2, "0.00"},  {".", 2, "0.00"},        {"-", 2, "-0.00"},    {",5", 2, "0.50"},
      {"-.5", 2, "-0.50"}, {"00012,5", 2, "12.50"}, {"1 234,5", 2, "1234.50"},
      {"1.234,5", 2, "1.23"}, {"1-2", 2, "12.00"},  {"-1-2", 2, "-12.00"}, {"-007", 2, "-007.00"},
      {"12.7", 0, "12"},   {"-3", 0, "-3"},         {"1.239", 2, "1.23"}, {" 12kg ", 3, "12.000"},
      {"0.5", 0, "0"},     {"5", 4, "5.0000"},
  };
  // Unreadable text gives a blank text. Decimals are cut, not rounded: "1.239" at 2 is 1.23 and
  // "0.5" at 0 is 0. Inner spaces and a later minus are dropped, so "1-2" is 12.00. A second
  // separator ends the number, so "1.234,5" reads as 1.234. Leading zeros go, except after a
  // minus, where "-007" keeps them.
  for (const auto& c : cases) {
    expectNumText(normalNumber(c.typed, c.decimals), c.want,
                  std::string("SDAYA(\"") + c.typed + "\", " + std::to_string(c.decimals) + ")");
  }
}

TEST(NumText, Sdaya2DropsEveryMinus) {
  // Unlike normalNumber, a lone "-" gives a blank text rather than "-0.00".
  expectNumText(normalQuantity("-4,25", 3), "4.250", "SDAYA2 -4,25");
  expectNumText(normalQuantity("-", 2), "", "SDAYA2 -");
  expectNumText(normalQuantity("-.5", 2), "0.50", "SDAYA2 -.5");
}

TEST(NumText, Sdaya3RoundsTheCutTextToTheMaximumDecimals) {
  // The text is cut at the given decimals, then rounded to four by default or to the third
  // argument. "1.239" cut at 2 shows as "1.2300", and "1.23456" rounds to "1.2346".
  expectNumText(roundedNumber("1.239", 2), "1.2300", "1.239/2");
  expectNumText(roundedNumber("1.23456", 6), "1.2346", "1.23456/6");
  expectNumText(roundedNumber("2,5", 2), "2.5000", "2,5/2");
  expectNumText(roundedNumber("-1.23456", 6, 3), "-1.235", "-1.23456/6/3");
  expectNumText(roundedNumber("", 2), "", "empty");
}

TEST(NumText, TooLongNumbersAreNeverCutAtTheFront) {
  // Overflow drops fraction digits first, then the point, then zeros after a minus. Only an
  // integer part wider than 11 becomes eleven asterisks.
  expectNumText(normalNumber("123456789.125", 3), "123456789.1", "fraction digits go first");
  expectNumText(normalNumber("1234567890.5", 2), "1234567890", "then the point");
  expectNumText(normalNumber("-0000000012.5", 2), "-12.50", "zeros after the minus go");
  EXPECT_EQ(normalNumber("123456789012", 2), std::string(11, '*'));
  EXPECT_EQ(roundedNumber("99999999.99", 2), "99999999.99");  // 8 + 1 + 2; four decimals do not fit
  EXPECT_EQ(roundedNumber("123456789012", 0), std::string(11, '*'));
}

TEST(NumText, MroundRoundsHalfAwayFromZeroOnBothSides) {
  struct Case {
    double value;
    int decimals;
    double want;
  } cases[] = {
      {0.125, 2, 0.13},   {-0.125, 2, -0.13}, {2.5, 0, 3},        {-2.5, 0, -3},
      {-2.75, 1, -2.8},   {-2.76, 1, -2.8},   {-2.74, 1, -2.7},   {1234.5, -1, 1230},
      {1235, -1, 1240},   {-1235, -1, -1240}, {1.005, 2, 1.01},   {-1.005, 2, -1.01},
      {0, 3, 0},          {2.4999999999, 0, 2}, {7.123449999999, 4, 7.1234},
  };
  for (const auto& c : cases) {
    // 1.005 at 2 rounds to 1.01 even though its binary value lies just below the half, which shows
    // a tolerance is applied. 2.4999999999 and 7.123449999999 still round down, so that tolerance
    // is narrower than those gaps. Negative decimals round to tens.
    EXPECT_DOUBLE_EQ(roundDecimals(c.value, c.decimals), c.want) << c.value << " @" << c.decimals;
  }
}

TEST(NumText, Mround2HasNoTolerance) {
  EXPECT_DOUBLE_EQ(roundDecimalsNoTolerance(-0.125, 2), -0.13);
  EXPECT_DOUBLE_EQ(roundDecimalsNoTolerance(-2.5, 0), -3);
  // With no tolerance, the binary 1.005 rounds down to 1.0.
  EXPECT_DOUBLE_EQ(roundDecimalsNoTolerance(1.005, 2), 1.0);
  EXPECT_DOUBLE_EQ(roundDecimalsNoTolerance(-2.75, 1), -2.8);
  EXPECT_DOUBLE_EQ(roundDecimalsNoTolerance(1234.5, -1), 1230);
  EXPECT_DOUBLE_EQ(roundDecimalsNoTolerance(0, 2), 0);
}

TEST(NumText, RdivAndFloatequal) {
  EXPECT_DOUBLE_EQ(divideOrZero(1, 4), 0.25);
  // A zero divisor yields 0, even for 0/0.
  EXPECT_DOUBLE_EQ(divideOrZero(5, 0), 0);
  EXPECT_DOUBLE_EQ(divideOrZero(0, 0), 0);
  EXPECT_TRUE(equalAtDecimals(1.004, 1.0, 2));
  // 1.004 and 1.0 agree at two decimals while 1.005 does not, which is the same split
  // roundDecimals makes at 1.005.
  EXPECT_FALSE(equalAtDecimals(1.005, 1.0, 2));
  EXPECT_TRUE(equalAtDecimals(-3.0001, -3.0, 3));
}

TEST(NumText, PowerGivesRealValuesOrThrows) {
  // A negative base is accepted when the exponent is a fraction with an odd denominator, such as
  // 1/3 or 0.4 = 2/5. An even root such as 0.75 = 3/4, an exponent not read as such a fraction, 0
  // to a negative power, and a result past the double range (10^400, or (1e-300)^-2 = 1e600) all
  // throw. 0^0 is 1.
  EXPECT_DOUBLE_EQ(realPower(2, -2), 0.25);
  EXPECT_DOUBLE_EQ(realPower(0, 3), 0);
  EXPECT_DOUBLE_EQ(realPower(9, 0.5), 3);
  EXPECT_DOUBLE_EQ(realPower(-8, 1.0 / 3), -2);
  EXPECT_DOUBLE_EQ(realPower(-8, -1.0 / 3), -0.5);
  EXPECT_DOUBLE_EQ(realPower(-2, 3), -8);
  EXPECT_DOUBLE_EQ(realPower(-2, 2), 4);
  EXPECT_DOUBLE_EQ(realPower(-32, 0.4), 4);  // (-32)^(2/5): the square of the fifth root
  EXPECT_DOUBLE_EQ(realPower(5, 0), 1);
  EXPECT_DOUBLE_EQ(realPower(0, 0), 1);
  EXPECT_DOUBLE_EQ(realPower(-7, 1), -7);
  EXPECT_THROW(realPower(-4, 0.5), PowerDomainError);
  EXPECT_THROW(realPower(0, -1), PowerDomainError);
  EXPECT_THROW(realPower(-8, 0.75), PowerDomainError);  // fourth root of a negative number
  EXPECT_THROW(realPower(-2, -0.5), PowerDomainError);
  EXPECT_THROW(realPower(-2, 0.123456789123), PowerDomainError);
  EXPECT_THROW(realPower(10, 400), PowerDomainError);
  EXPECT_THROW(realPower(1e-300, -2), PowerDomainError);
}
