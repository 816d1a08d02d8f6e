/*
 * Drives TimerContainer by hand through processTick and checks when registered client methods are
 * called. Each registration has a frequency in ticks and a countdown that can be read and frozen,
 * method names match without regard to case, and registrations whose client lacks the method or is
 * gone are dropped. Recorder builds clients whose methods append "tag.method@tick", so the tests
 * compare exact call sequences. The last test installs a factory that gives each container its own
 * tick source.
 */
#include "util/timer_container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vexa;

namespace {

// A client that writes down each call of its methods with the tick it came on.
struct Recorder {
  std::vector<std::string> calls;
  // run raises this before each processTick, so the first tick run is numbered 1.
  int tick = 0;
  std::shared_ptr<TimerClient> client(const std::string& tag, std::vector<std::string> methods) {
    auto c = std::make_shared<TimerClient>();
    for (const auto& m : methods) {
      // tag and m are captured by value because the loop copies end with the loop; this is
      // captured, so the Recorder must outlive any call.
      c->addMethod(m, [this, tag, m] { calls.push_back(tag + "." + m + "@" + std::to_string(tick)); });
    }
    return c;
  }
  void run(TimerContainer& container, int ticks) {
    for (int i = 0; i < ticks; ++i) {
      ++tick;
      container.processTick();
    }
  }
};

}  // namespace

TEST(TimerContainer, DefaultsCallEverySecondTick) {
  Recorder rec;
  TimerContainer container;
  EXPECT_FALSE(container.ticking());  // no tick source installed: driven by hand
  auto a = rec.client("a", {"JsTimerEvent"});
  ASSERT_TRUE(container.registerClient(a));
  // With neither name nor frequency given, the registration calls JsTimerEvent every second tick:
  // ticks 2, 4 and 6.
  rec.run(container, 6);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"a.JsTimerEvent@2", "a.JsTimerEvent@4",
                                                 "a.JsTimerEvent@6"}));
  // A null client is refused and adds no registration.
  EXPECT_FALSE(container.registerClient(nullptr));
  EXPECT_EQ(container.registrations(), 1u);
}

TEST(TimerContainer, FrequencyAndCountdown) {
  Recorder rec;
  TimerContainer container;
  auto a = rec.client("a", {"Poll"});
  ASSERT_TRUE(container.registerClient(a, "POLL", 4));
  std::vector<double> countdowns;
  for (int i = 0; i < 10; ++i) {
    rec.run(container, 1);
    countdowns.push_back(container.clientTicksToWait(a, "poll"));
  }
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"a.Poll@5", "a.Poll@10"}));
  // Frequency 4 counts 3, 2, 1, 0 over ticks 1 to 4, calls on tick 5 and reloads to 4, so a call
  // comes every frequency plus one ticks. Reading with "poll" finds "POLL".
  EXPECT_EQ(countdowns, (std::vector<double>{3, 2, 1, 0, 4, 3, 2, 1, 0, 4}));
  // A name with no registration reads as 0.
  EXPECT_EQ(container.clientTicksToWait(a, "Other"), 0.0);

  // Frequency 0: every tick.
  auto b = rec.client("b", {"Each"});
  ASSERT_TRUE(container.registerClient(b, "Each", 0));
  rec.calls.clear();
  rec.run(container, 2);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"b.Each@11", "b.Each@12"}));
}

TEST(TimerContainer, SwitchingOffFreezesTheCount) {
  Recorder rec;
  TimerContainer container;
  auto a = rec.client("a", {"Poll"});
  ASSERT_TRUE(container.registerClient(a, "Poll", 4));
  rec.run(container, 2);
  // Two ticks take the countdown from 4 to 2.
  EXPECT_EQ(container.clientTicksToWait(a, "Poll"), 2.0);
  container.setClientMethodEnabled(a, "Poll", false);
  // Off reads as 0, yet the count is kept: back on it shows 2, ticks 13 and 14 bring it to 1 and
  // 0, and tick 15 calls.
  EXPECT_EQ(container.clientTicksToWait(a, "Poll"), 0.0);
  rec.run(container, 10);
  EXPECT_TRUE(rec.calls.empty());
  container.setClientMethodEnabled(a, "Poll", true);
  EXPECT_EQ(container.clientTicksToWait(a, "Poll"), 2.0);
  rec.run(container, 3);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"a.Poll@15"}));
  container.setClientMethodEnabled(a, "Missing", false);  // nothing to switch: no change
  // After the call on tick 15 the countdown has reloaded to 4, and the missing name left it so.
  EXPECT_EQ(container.clientTicksToWait(a, "Poll"), 4.0);
}

TEST(TimerContainer, DropsClientsWithoutTheMethodOrGoneAtTheirDueTick) {
  Recorder rec;
  TimerContainer container;
  auto lacking = rec.client("x", {"Other"});
  auto good = rec.client("g", {"Tick"});
  auto gone = rec.client("d", {"Tick"});
  ASSERT_TRUE(container.registerClient(lacking, "Tick", 0));
  ASSERT_TRUE(container.registerClient(gone, "Tick", 3));
  ASSERT_TRUE(container.registerClient(good, "Tick", 0));
  gone.reset();
  // On tick 1 "lacking" has no Tick method and is dropped, "gone" is not due, and "good" is still
  // called.
  rec.run(container, 1);
  // The first is removed and the one behind it is still called in the same tick.
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"g.Tick@1"}));
  EXPECT_EQ(container.registrations(), 2u);  // the destroyed client waits for its due tick
  // Ticks 2 to 4 run out "gone"'s frequency of 3; at its due tick the destroyed client is found
  // and its registration removed.
  rec.run(container, 3);
  EXPECT_EQ(container.registrations(), 1u);
  // Positions count from 1 and 0 means not found; "good" is now the only registration.
  EXPECT_EQ(container.findRegistration(good, "tick"), 1u);
}

TEST(TimerContainer, RegistrationsByPositionAndRemoval) {
  Recorder rec;
  TimerContainer container;
  auto a = rec.client("a", {"One", "Two"});
  EXPECT_EQ(container.findRegistration(a, "One"), 0u);
  ASSERT_TRUE(container.registerClient(a, "One"));
  ASSERT_TRUE(container.registerClient(a, "Two"));
  ASSERT_TRUE(container.registerClient(a, "One"));  // a duplicate is kept
  // The order is One at 1, Two at 2 and the duplicate One at 3.
  EXPECT_EQ(container.findRegistration(a, "two"), 2u);
  // Another client with the same method does not match, so clients are told apart by object, not
  // by their methods.
  EXPECT_EQ(container.findRegistration(rec.client("other", {"One"}), "One"), 0u);
  TimedMethod holder;
  holder.methodName("One");
  // Removal by a TimedMethod holder takes the first "One", moving the duplicate to position 2.
  EXPECT_TRUE(container.unregisterClient(a, holder));
  EXPECT_EQ(container.findRegistration(a, "One"), 2u);
  EXPECT_TRUE(container.unregisterClient(a, "One"));
  // The second removal by name finds nothing left to remove.
  EXPECT_FALSE(container.unregisterClient(a, "One"));
  EXPECT_EQ(container.registrations(), 1u);
}

TEST(TimerContainer, AMethodMayChangeTheRegistrationsWhileATickRuns) {
  Recorder rec;
  TimerContainer container;
  auto late = rec.client("late", {"Tick"});
  auto first = std::make_shared<TimerClient>();
  // During tick 1 the method removes its own registration and adds "late".
  first->addMethod("Tick", [&] {
    rec.calls.push_back("first");
    container.unregisterClient(first, "Tick");
    container.registerClient(late, "Tick", 0);
  });
  ASSERT_TRUE(container.registerClient(first, "Tick", 0));
  rec.run(container, 2);
  // "first" is not called on tick 2, and "late", added during tick 1, is first called on tick 2.
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"first", "late.Tick@2"}));
}

TEST(TimerContainer, TwoContainersEachServeTheirOwn) {
  Recorder rec;
  TimerContainer one;
  TimerContainer two;
  auto a = rec.client("a", {"Tick"});
  auto b = rec.client("b", {"Tick"});
  ASSERT_TRUE(one.registerClient(a, "Tick", 0));
  ASSERT_TRUE(two.registerClient(b, "Tick", 1));
  for (int i = 1; i <= 4; ++i) {
    rec.tick = i;
    one.processTick();
    // "two" ticks only at i = 2 and 4; frequency 1 counts to 0 on its first tick and calls on its
    // second, at i = 4.
    if (i % 2 == 0) two.processTick();  // the second ticks at half the rate
  }
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"a.Tick@1", "a.Tick@2", "a.Tick@3", "a.Tick@4",
                                                 "b.Tick@4"}));
}

TEST(TimerContainer, EachContainerStartsAndStopsItsOwnTicks) {
  struct Ticks : TickSource {
    explicit Ticks(int* alive) : alive(alive) { ++*alive; }
    ~Ticks() override { --*alive; }
    int* alive;
  };
  int alive = 0;
  std::vector<std::function<void()>> tickers;
  // The factory is asked for a source of period 100 by each container built, and gets that
  // container's tick callback; the returned previous factory is restored at the end.
  TickSourceFactory previous = setTimerContainerTicks([&](int period, std::function<void()> tick) {
    EXPECT_EQ(period, 100);
    tickers.push_back(std::move(tick));
    return std::make_unique<Ticks>(&alive);
  });
  {
    Recorder rec;
    TimerContainer one;
    TimerContainer two;
    EXPECT_TRUE(one.ticking());
    // One source per container, counted alive by Ticks.
    EXPECT_EQ(alive, 2);
    auto a = rec.client("a", {"Tick"});
    ASSERT_TRUE(two.registerClient(a, "Tick", 0));
    ASSERT_EQ(tickers.size(), 2u);
    // Callbacks are stored in construction order, so tickers[0] belongs to "one" and tickers[1] to
    // "two".
    tickers[0]();  // the first container's tick does not serve the second's registrations
    EXPECT_TRUE(rec.calls.empty());
    tickers[1]();
    EXPECT_EQ(rec.calls.size(), 1u);
  }
  // Leaving the scope destroys both containers and with them their sources.
  EXPECT_EQ(alive, 0);
  setTimerContainerTicks(std::move(previous));
}
