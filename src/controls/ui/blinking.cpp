/*
 * Drives a control's blinking with a timer whose timeout calls tick. setBlinking lets the
 * BlinkState choose the phase, then starts the timer with that phase or stops it when no phase is
 * returned.
 */
#include "controls/ui/blinking.h"

namespace vexa::controls {

Blinker::Blinker(QWidget* control) : control_(control) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
  setBlinking(true, 0);
}

void Blinker::setBlinking(bool on, int interval) {
  if (const auto phase = state_.setBlinking(on, interval)) {
    timer_.start(*phase);
  } else {
    timer_.stop();
  }
}

void Blinker::tick() {
  if (!state_.running) return;
  // The control is shown whenever the state's tick returns false.
  control_->setVisible(!state_.tick());
}

BlinkingLabel::BlinkingLabel(QWidget* parent, const QString& text)
    : BlinkingControl<QLabel>(parent) {
  setText(text);
}

BlinkingLineEdit::BlinkingLineEdit(QWidget* parent) : BlinkingControl<QLineEdit>(parent) {}

}  // namespace vexa::controls
