/*
 * Runs a hidden label's WindowTimer and hands each of its timer events to the nearest enclosing
 * TimerTickOwner, restarting the timer only after that owner answers.
 */
#include "controls/ui/repeating_timer_control.h"

namespace vexa::controls {

RepeatingTimerControl::RepeatingTimerControl(QWidget* parent, const QString& text)
    : QLabel(text, parent), timer_(this, kInterval) {
  QLabel::setVisible(false);
}

RepeatingTimerControl::~RepeatingTimerControl() { timer_.stop(); }

void RepeatingTimerControl::setVisible(bool) { QLabel::setVisible(false); }

bool RepeatingTimerControl::event(QEvent* e) {
  // Events of other timers, and every other event, go on to QLabel unchanged.
  if (e->type() == WindowTimerEvent::eventType() &&
      static_cast<WindowTimerEvent*>(e)->id() == timer_.id()) {
    tick();
    return true;
  }
  return QLabel::event(e);
}

void RepeatingTimerControl::tick() {
  TimerTickOwner* owner = nullptr;
  for (QWidget* w = parentWidget(); w && !owner; w = w->parentWidget()) {
    owner = dynamic_cast<TimerTickOwner*>(w);
  }
  if (!owner) return;
  // The timer stays stopped while timerTicked runs, and an empty answer counts as true.
  timer_.stop();
  if (owner->timerTicked(*this).value_or(true)) timer_.start();
}

}  // namespace vexa::controls
