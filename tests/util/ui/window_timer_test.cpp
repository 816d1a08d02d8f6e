/*
 * Tests that a WindowTimer sends WindowTimerEvent ticks, each carrying the timer's id, to an owner
 * QObject. They check that it starts only when it has an owner and is not already running, that it
 * accepts intervals only from 0 to 65535, and that a new interval restarts it if it is running.
 * They also check that a new owner receives the ticks from then on, and that the timer stops by
 * itself once its owner is deleted. The Owner helper records the id of each tick it receives.
 */
#include "util/ui/window_timer.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QTest>
#include <vector>

using namespace vexa;

namespace {

// An owner that writes down the ids of the ticks it receives.
class Owner : public QObject {
 public:
  std::vector<std::uint16_t> ticks;
  // Only the timer's own event type is recorded, and returning true marks it as handled. Every
  // other event goes to QObject as usual.
  bool event(QEvent* e) override {
    if (e->type() == WindowTimerEvent::eventType()) {
      ticks.push_back(static_cast<WindowTimerEvent*>(e)->id());
      return true;
    }
    return QObject::event(e);
  }
};

}  // namespace

TEST(WindowTimer, StartsOnceAndOnlyWithAnOwner) {
  Owner owner;
  WindowTimer timer(&owner);
  // With no interval given, the timer defaults to 1000.
  EXPECT_EQ(timer.interval(), 1000);
  EXPECT_FALSE(timer.running());
  EXPECT_TRUE(timer.start());
  EXPECT_TRUE(timer.running());
  EXPECT_FALSE(timer.start());  // running already: nothing changes
  EXPECT_TRUE(timer.running());
  timer.stop();
  EXPECT_FALSE(timer.running());
  timer.stop();  // stopping a stopped timer does nothing
  EXPECT_FALSE(timer.qtimer().isActive());

  // Without an owner nothing can receive the ticks, so start refuses.
  WindowTimer ownerless(nullptr);
  EXPECT_FALSE(ownerless.start());
  EXPECT_FALSE(ownerless.running());
}

TEST(WindowTimer, WritingTheIntervalRestartsARunningTimer) {
  Owner owner;
  WindowTimer timer(&owner, 500);
  EXPECT_EQ(timer.interval(250), 250);  // stopped: only stored
  EXPECT_FALSE(timer.running());
  ASSERT_TRUE(timer.start());
  // An interval written while the timer was stopped is handed to the QTimer when it starts.
  EXPECT_EQ(timer.qtimer().interval(), 250);
  EXPECT_EQ(timer.interval(40), 40);
  EXPECT_TRUE(timer.running());
  EXPECT_TRUE(timer.qtimer().isActive());
  EXPECT_EQ(timer.qtimer().interval(), 40);
  // Out of range: refused, never wrapped.
  for (int bad : {-1, 65536, 70000}) {
    EXPECT_EQ(timer.interval(bad), 40) << bad;
    EXPECT_EQ(timer.qtimer().interval(), 40) << bad;
  }
  EXPECT_EQ(timer.interval(65535), 65535);
  EXPECT_EQ(timer.interval(0), 0);
  // An out-of-range interval passed to the constructor falls back to the default of 1000 instead
  // of being kept.
  WindowTimer wide(&owner, 70000);
  EXPECT_EQ(wide.interval(), 1000);
}

TEST(WindowTimer, WritingTheOwnerMovesTheTicks) {
  Owner first;
  Owner second;
  WindowTimer timer(&first, 1);
  ASSERT_TRUE(timer.start());
  // qWaitFor spins the event loop so the 1 ms timer can post its ticks, and gives up after 5000
  // ms.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !first.ticks.empty(); }, 5000));
  EXPECT_EQ(first.ticks.front(), timer.id());
  EXPECT_EQ(timer.owner(nullptr), &first);  // no owner: nothing changes
  EXPECT_TRUE(timer.running());
  EXPECT_EQ(timer.owner(&second), &second);
  EXPECT_TRUE(timer.running());
  // After the owner change the first owner's count must stay frozen while the second owner
  // collects at least two ticks.
  const std::size_t before = first.ticks.size();
  ASSERT_TRUE(QTest::qWaitFor([&] { return second.ticks.size() >= 2; }, 5000));
  EXPECT_EQ(first.ticks.size(), before);
  timer.stop();
  timer.owner(&first);
  EXPECT_FALSE(timer.running());  // a stopped timer stays stopped
}

TEST(WindowTimer, StopsWhenItsOwnerIsGone) {
  auto* owner = new Owner;
  WindowTimer timer(owner, 1);
  ASSERT_TRUE(timer.start());
  delete owner;
  // The deletion is noticed only later in the event loop, so the test waits rather than checking
  // right after delete.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !timer.running(); }, 5000));
  EXPECT_EQ(timer.owner(), nullptr);
  EXPECT_FALSE(timer.start());
}
