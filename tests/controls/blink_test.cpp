#include "controls/blink.h"

#include <gtest/gtest.h>

using vexa::controls::BlinkState;

TEST(Blink, PhasesAndStarts) {
  BlinkState b;
  EXPECT_EQ(b.setBlinking(true), 333);
  EXPECT_TRUE(b.tick());   // the first tick hides
  EXPECT_FALSE(b.tick());  // the second shows
  EXPECT_EQ(b.setBlinking(true, 100), 200);  // never shorter than 200
  EXPECT_EQ(b.blinkInterval, 200);
  EXPECT_EQ(b.setBlinking(false, 500), std::nullopt);  // stops, keeps 500 for the next start
  EXPECT_EQ(b.blinkInterval, 500);
  EXPECT_EQ(b.setBlinking(true), 500);
  EXPECT_TRUE(b.tick());
  EXPECT_EQ(b.setBlinking(false), std::nullopt);
  EXPECT_TRUE(b.blinkHidden);  // stopped while hidden: stays so
  EXPECT_EQ(b.setBlinking(true, -5), 200);
  EXPECT_FALSE(b.blinkHidden);  // a start begins shown
}
