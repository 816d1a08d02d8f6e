/*
 * Checks that a RepeatingTimerControl, on each WindowTimerEvent carrying its own timer id, stops
 * itself and asks a TimerTickOwner among its ancestors whether to go on. Here the owner is the
 * grandparent window. No answer or true keeps it running, false leaves it stopped, and an event
 * with another id never reaches the owner. A control with no owner above it simply runs on.
 */
#include "controls/ui/repeating_timer_control.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <deque>

using namespace vexa;
using namespace vexa::controls;

namespace {

// A window that answers its timer controls from a script.
class OwnerWindow : public QWidget, public TimerTickOwner {
 public:
  // Records which control asked and whether it was still running at that moment, then hands out
  // the next scripted answer; once the script is used up it answers std::nullopt.
  std::optional<bool> timerTicked(RepeatingTimerControl& control) override {
    calls.push_back(&control);
    runningDuringCall = control.running();
    if (answers.empty()) return std::nullopt;
    const auto a = answers.front();
    answers.pop_front();
    return a;
  }
  std::vector<RepeatingTimerControl*> calls;
  std::deque<std::optional<bool>> answers;
  // Starts true so that the check after the first tick can only pass if the control really stopped
  // itself before calling the owner.
  bool runningDuringCall = true;
};

// sendEvent delivers synchronously, so the assertions right after each tick already see the
// owner's decision.
void tick(RepeatingTimerControl& control, std::uint16_t id) {
  WindowTimerEvent e(id);
  QCoreApplication::sendEvent(&control, &e);
}

}  // namespace

TEST(RepeatingTimerControl, TheOwnerDecidesWhetherTheTimerRunsOn) {
  OwnerWindow window;
  auto* surface = new QWidget(&window);  // the owner may sit further up
  auto* control = new RepeatingTimerControl(surface, "never shown");
  window.show();
  control->show();
  EXPECT_FALSE(control->isVisible());
  EXPECT_EQ(control->timer().interval(), 100);
  EXPECT_FALSE(control->running());
  control->start();
  EXPECT_TRUE(control->running());

  // Consumed one per tick in order: nullopt (runs on), true (runs on), false (stops).
  window.answers = {std::nullopt, true, false};
  tick(*control, control->timer().id());
  EXPECT_FALSE(window.runningDuringCall);  // stopped while the owner works
  EXPECT_TRUE(control->running());         // no answer: runs on
  tick(*control, control->timer().id());
  EXPECT_TRUE(control->running());
  tick(*control, control->timer().id());
  EXPECT_FALSE(control->running());  // false stops it
  EXPECT_EQ(window.calls.size(), 3u);
  EXPECT_EQ(window.calls[0], control);
  // An id 100 past the control's own is ignored before the owner is asked, so the call count stays
  // at three.
  tick(*control, static_cast<std::uint16_t>(control->timer().id() + 100));  // not its timer
  EXPECT_EQ(window.calls.size(), 3u);
  // A timer stopped by the owner's false can be started again.
  control->start();
  EXPECT_TRUE(control->running());
}

// The plain QWidget parent is no TimerTickOwner, so nothing is asked and the tick leaves the timer
// running.
TEST(RepeatingTimerControl, WithoutAnOwnerTheTimerRunsOn) {
  QWidget plain;
  auto* control = new RepeatingTimerControl(&plain);
  control->start();
  tick(*control, control->timer().id());
  EXPECT_TRUE(control->running());
  control->stop();
  EXPECT_FALSE(control->running());
}
