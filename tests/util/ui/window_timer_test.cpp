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
  bool event(QEvent* e) override {
    if (e->type() == VltTimerEvent::eventType()) {
      ticks.push_back(static_cast<VltTimerEvent*>(e)->ID());
      return true;
    }
    return QObject::event(e);
  }
};

}  // namespace

TEST(VltTimer, StartsOnceAndOnlyWithAnOwner) {
  Owner owner;
  WindowTimer timer(&owner);
  EXPECT_EQ(timer.INTERVAL(), 1000);
  EXPECT_FALSE(timer.RUNNING());
  EXPECT_TRUE(timer.START());
  EXPECT_TRUE(timer.RUNNING());
  EXPECT_FALSE(timer.START());  // running already: nothing changes
  EXPECT_TRUE(timer.RUNNING());
  timer.STOP();
  EXPECT_FALSE(timer.RUNNING());
  timer.STOP();  // stopping a stopped timer does nothing
  EXPECT_FALSE(timer.qtimer().isActive());

  WindowTimer ownerless(nullptr);
  EXPECT_FALSE(ownerless.START());
  EXPECT_FALSE(ownerless.RUNNING());
}

TEST(VltTimer, WritingTheIntervalRestartsARunningTimer) {
  Owner owner;
  WindowTimer timer(&owner, 500);
  EXPECT_EQ(timer.INTERVAL(250), 250);  // stopped: only stored
  EXPECT_FALSE(timer.RUNNING());
  ASSERT_TRUE(timer.START());
  EXPECT_EQ(timer.qtimer().interval(), 250);
  EXPECT_EQ(timer.INTERVAL(40), 40);
  EXPECT_TRUE(timer.RUNNING());
  EXPECT_TRUE(timer.qtimer().isActive());
  EXPECT_EQ(timer.qtimer().interval(), 40);
  // Out of range: refused, never wrapped.
  for (int bad : {-1, 65536, 70000}) {
    EXPECT_EQ(timer.INTERVAL(bad), 40) << bad;
    EXPECT_EQ(timer.qtimer().interval(), 40) << bad;
  }
  EXPECT_EQ(timer.INTERVAL(65535), 65535);
  EXPECT_EQ(timer.INTERVAL(0), 0);
  WindowTimer wide(&owner, 70000);
  EXPECT_EQ(wide.INTERVAL(), 1000);
}

TEST(VltTimer, WritingTheOwnerMovesTheTicks) {
  Owner first;
  Owner second;
  WindowTimer timer(&first, 1);
  ASSERT_TRUE(timer.START());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !first.ticks.empty(); }, 5000));
  EXPECT_EQ(first.ticks.front(), timer.ID());
  EXPECT_EQ(timer.OWNER(nullptr), &first);  // no owner: nothing changes
  EXPECT_TRUE(timer.RUNNING());
  EXPECT_EQ(timer.OWNER(&second), &second);
  EXPECT_TRUE(timer.RUNNING());
  const std::size_t before = first.ticks.size();
  ASSERT_TRUE(QTest::qWaitFor([&] { return second.ticks.size() >= 2; }, 5000));
  EXPECT_EQ(first.ticks.size(), before);
  timer.STOP();
  timer.OWNER(&first);
  EXPECT_FALSE(timer.RUNNING());  // a stopped timer stays stopped
}

TEST(VltTimer, StopsWhenItsOwnerIsGone) {
  auto* owner = new Owner;
  WindowTimer timer(owner, 1);
  ASSERT_TRUE(timer.START());
  delete owner;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !timer.RUNNING(); }, 5000));
  EXPECT_EQ(timer.OWNER(), nullptr);
  EXPECT_FALSE(timer.START());
}
