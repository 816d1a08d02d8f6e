#include "controls/ui/blinking.h"

#include <gtest/gtest.h>

#include <QWidget>

using namespace vexa::controls;

TEST(Blinking, TicksHideAndShow) {
  QWidget window;
  auto* text = new BlinkingLabel(&window, "Attention");
  auto* edit = new BlinkingLineEdit(&window);
  window.show();
  EXPECT_EQ(text->blinkInterval(), 333);
  EXPECT_TRUE(text->blinker().timer().isActive());  // blinking from the start
  EXPECT_EQ(text->blinker().timer().interval(), 333);
  EXPECT_TRUE(text->isVisible());

  text->blinker().tick();
  EXPECT_FALSE(text->isVisible());  // the first tick hides
  EXPECT_TRUE(text->blinkHidden());
  EXPECT_TRUE(edit->isVisible());   // the other control blinks on its own
  text->blinker().tick();
  EXPECT_TRUE(text->isVisible());

  text->setBlinking(true, 100);
  EXPECT_EQ(text->blinker().timer().interval(), 200);
  EXPECT_EQ(edit->blinker().timer().interval(), 333);
  text->setBlinking(false, 500);
  EXPECT_FALSE(text->blinker().timer().isActive());
  EXPECT_EQ(text->blinkInterval(), 500);
  text->setBlinking(true);
  EXPECT_EQ(text->blinker().timer().interval(), 500);

  edit->blinker().tick();
  edit->setBlinking(false);
  EXPECT_FALSE(edit->isVisible());  // stopped while hidden: stays hidden
  edit->blinker().tick();           // a late tick of a stopped control does nothing
  EXPECT_FALSE(edit->isVisible());
  edit->setBlinking(true);
  edit->blinker().tick();
  EXPECT_FALSE(edit->isVisible());  // hidden for two phases after a restart
  edit->blinker().tick();
  EXPECT_TRUE(edit->isVisible());
}
