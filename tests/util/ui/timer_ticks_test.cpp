/*
 * Checks that installTimerContainerTicks gives each TimerContainer its own Qt timer, so clients of
 * two containers are both called repeatedly, and that destroyed containers tick no more. The
 * previous factory is cleared first and restored at the end.
 */
#include "util/ui/timer_ticks.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace vexa;

TEST(TimerContainerTicks, EachContainerTicksOnItsOwnQtTimer) {
  TickSourceFactory previous = setTimerContainerTicks(nullptr);
  installTimerContainerTicks();
  int calls = 0;
  int otherCalls = 0;
  {
    TimerContainer container;
    TimerContainer other;
    EXPECT_TRUE(container.ticking());
    EXPECT_TRUE(other.ticking());
    auto client = std::make_shared<TimerClient>();
    client->addMethod("JSTIMEREVENT", [&] { ++calls; });
    auto otherClient = std::make_shared<TimerClient>();
    otherClient->addMethod("Tick", [&] { ++otherCalls; });
    ASSERT_TRUE(container.registerClient(client, "JSTIMEREVENT", 0));
    ASSERT_TRUE(other.registerClient(otherClient, "Tick", 0));
    // qWaitFor runs the event loop up to 10000 ms; two calls each show repeating ticks, not one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls >= 2 && otherCalls >= 2; }, 10000));
  }
  // Destroyed containers tick no more.
  const int after = calls;
  // The event loop runs 250 ms more while no call may come.
  QTest::qWait(250);
  EXPECT_EQ(calls, after);
  setTimerContainerTicks(std::move(previous));
}
