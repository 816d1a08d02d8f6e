/*
 * Checks the text timerText produces for each display style from a number of seconds, with the
 * clock string passed through for style 0 and nullopt for an unknown style.
 */
#include "controls/timer_display.h"

#include <gtest/gtest.h>

using vexa::controls::timerText;

TEST(TimerDisplay, Styles) {
  struct Case {
    int style;
    double seconds;
    std::optional<std::string> text;
  };
  // Style 1 truncates seconds (119.9 gives 119), style 2 whole minutes (119 gives 1), style 3
  // decimal minutes (100 gives 1.67).
  const Case cases[] = {
      {0, 5, "10:30:00"},        {1, 119.9, "119"},   {2, 119, "1"},  {2, 120, "2"},
      {3, 90, "1.50"},           {3, 100, "1.67"},    {1, 72000, "72000"},  // 20 hours
      {2, 72000, "1200"},        {7, 90, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(timerText(c.style, c.seconds, "10:30:00"), c.text) << c.style;
}
