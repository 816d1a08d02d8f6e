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
class OwnerWindow : public QWidget, public VltTimerOwner {
 public:
  std::optional<bool> ONVLTTIMER(RepeatingTimerControl& control) override {
    calls.push_back(&control);
    runningDuringCall = control.RUNNING();
    if (answers.empty()) return std::nullopt;
    const auto a = answers.front();
    answers.pop_front();
    return a;
  }
  std::vector<RepeatingTimerControl*> calls;
  std::deque<std::optional<bool>> answers;
  bool runningDuringCall = true;
};

void tick(RepeatingTimerControl& control, std::uint16_t id) {
  VltTimerEvent e(id);
  QCoreApplication::sendEvent(&control, &e);
}

}  // namespace

TEST(VltTimerControl, TheOwnerDecidesWhetherTheTimerRunsOn) {
  OwnerWindow window;
  auto* surface = new QWidget(&window);  // the owner may sit further up
  auto* control = new RepeatingTimerControl(surface, "never shown");
  window.show();
  control->show();
  EXPECT_FALSE(control->isVisible());
  EXPECT_EQ(control->TIMER().INTERVAL(), 100);
  EXPECT_FALSE(control->RUNNING());
  control->START();
  EXPECT_TRUE(control->RUNNING());

  window.answers = {std::nullopt, true, false};
  tick(*control, control->TIMER().ID());
  EXPECT_FALSE(window.runningDuringCall);  // stopped while the owner works
  EXPECT_TRUE(control->RUNNING());         // no answer: runs on
  tick(*control, control->TIMER().ID());
  EXPECT_TRUE(control->RUNNING());
  tick(*control, control->TIMER().ID());
  EXPECT_FALSE(control->RUNNING());  // false stops it
  EXPECT_EQ(window.calls.size(), 3u);
  EXPECT_EQ(window.calls[0], control);
  tick(*control, static_cast<std::uint16_t>(control->TIMER().ID() + 100));  // not its timer
  EXPECT_EQ(window.calls.size(), 3u);
  control->START();
  EXPECT_TRUE(control->RUNNING());
}

TEST(VltTimerControl, WithoutAnOwnerTheTimerRunsOn) {
  QWidget plain;
  auto* control = new RepeatingTimerControl(&plain);
  control->START();
  tick(*control, control->TIMER().ID());
  EXPECT_TRUE(control->RUNNING());
  control->STOP();
  EXPECT_FALSE(control->RUNNING());
}
