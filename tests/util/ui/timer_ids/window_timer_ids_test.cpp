// In a program of its own: the first timers built in a run take the first ids.
#include <gtest/gtest.h>

#include <QObject>

#include "util/ui/window_timer.h"

using namespace vexa;

TEST(WindowTimerIds, TheFirstTimersOfARunHave2032And2033) {
  QObject owner;
  WindowTimer first(&owner);
  WindowTimer second(nullptr, 10);
  EXPECT_EQ(first.id(), 2032);
  EXPECT_EQ(second.id(), 2033);
  EXPECT_EQ(first.id(), 2032);  // an id stays the object's for its life
}
