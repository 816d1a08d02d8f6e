/*
 * Tests of the runtime date helpers. They cover the two text forms (eight compact year-month-day
 * digits, and day/month/year with slashes) and reading them back, with two-digit years placed in a
 * century window. Bad text gives the empty date, and the tests check how that date prints, adds
 * and compares. They also cover arithmetic in whole days, weekday and month names, and the shape
 * of the clock readings.
 */
#include <gtest/gtest.h>

#include <regex>

#include "platform/rt/dates.h"

using namespace vexa::rt;

TEST(RtDates, TextFormsRoundTrip) {
  const Date d = Date::fromYmd(2024, 2, 29);
  EXPECT_EQ(DToS(d), "20240229");
  EXPECT_EQ(DToC(d), "29/02/2024");
  EXPECT_EQ(SToD("20240229"), d);
  EXPECT_EQ(CToD("29/02/2024"), d);
  // CToD also takes dots or dashes between the parts and one-digit days or months, so "1.3.2024"
  // reads as 1 March 2024.
  EXPECT_EQ(CToD("1.3.2024"), Date::fromYmd(2024, 3, 1));
  EXPECT_EQ(CToD("05-06-99"), Date::fromYmd(1999, 6, 5));
  EXPECT_EQ(Year(d), 2024);
  EXPECT_EQ(Month(d), 2);
  EXPECT_EQ(Day(d), 29);
}

// Two digits 00 to 49 land in the 2000s and 50 to 99 in the 1900s, so 49 gives 2049 and 50 gives
// 1950; four-digit years are taken as written.
TEST(RtDates, TwoDigitYearsFallIn1950To2049) {
  const struct {
    const char* text;
    int year;
  } cases[] = {{"25/05/15", 2015}, {"05/05/98", 1998}, {"01/01/49", 2049}, {"01/01/50", 1950},
               {"01/01/00", 2000}, {"01/01/99", 1999}, {"01/01/1915", 1915}, {"01/01/2098", 2098}};
  for (const auto& c : cases) EXPECT_EQ(Year(CToD(c.text)), c.year) << c.text;
}

TEST(RtDates, BadTextGivesTheEmptyDate) {
  for (const char* t : {"", "  /  /    ", "31/02/2023", "29/02/2023", "1/13/2020", "abc",
                        "01/02/2020x", "00/01/2020"}) {
    EXPECT_TRUE(CToD(t).isEmpty()) << t;
  }
  for (const char* t : {"", "2023023", "20230231", "2023-1-1", "        "}) {
    EXPECT_TRUE(SToD(t).isEmpty()) << t;
  }
  const Date empty;
  // The empty date prints as blanks of the same width as each form: eight blanks for DToS, and the
  // slashes kept for DToC.
  EXPECT_EQ(DToS(empty), "        ");
  EXPECT_EQ(DToC(empty), "  /  /    ");
  EXPECT_EQ(Year(empty), 0);
  // Adding days to the empty date leaves it empty, and it sorts before the earliest real date.
  EXPECT_TRUE((empty + 5).isEmpty());
  EXPECT_LT(empty, Date::fromYmd(1, 1, 1));
}

TEST(RtDates, ArithmeticInDays) {
  const Date d = Date::fromYmd(2023, 12, 31);
  EXPECT_EQ(d + 1, Date::fromYmd(2024, 1, 1));
  EXPECT_EQ(d - 365, Date::fromYmd(2022, 12, 31));
  EXPECT_EQ(Date::fromYmd(2024, 3, 1) - Date::fromYmd(2024, 2, 1), 29);
  // DoW numbers Sunday as 1.
  EXPECT_EQ(DoW(Date::fromYmd(2024, 1, 7)), 1);  // a Sunday
  EXPECT_EQ(CDoW(Date::fromYmd(1996, 10, 20)), "Sunday");
  EXPECT_EQ(CMonth(Date::fromYmd(1996, 10, 20)), "October");
  EXPECT_EQ(NToCMonth(13), "");
  EXPECT_EQ(CDoW(Date()), "");
  Date e = d;
  // 31 December 2023 plus 60 days: 31 days reach 31 January, and the 29 left land on the leap day
  // of 2024.
  e += 60;
  EXPECT_EQ(DToC(e), "29/02/2024");
}

TEST(RtDates, TodayAndTimeHaveTheirForms) {
  EXPECT_FALSE(Today().isEmpty());
  EXPECT_GE(Seconds(), 0.0);
  EXPECT_LT(Seconds(), 86401.0);
  // The pattern checks only the HH:MM:SS shape; it also lets through hours up to 29 and seconds up
  // to 69.
  EXPECT_TRUE(std::regex_match(Time(), std::regex("[0-2][0-9]:[0-5][0-9]:[0-6][0-9]")));
}
