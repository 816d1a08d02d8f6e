#pragma once
// BlinkingLabel and BlinkingLineEdit: a static text and a single-line edit that blink: a timer
// of each control's own hides and shows it in turn, each phase at least 200 ms (333 ms unless
// told otherwise). They start blinking when they are made; setBlinking(false) stops them as the
// phase left them (a control stopped while hidden stays hidden until the program shows it).
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "controls/blink.h"

namespace vexa::controls {

// The timer and the state that both controls share.
class Blinker {
 public:
  explicit Blinker(QWidget* control);
  void setBlinking(bool on, int interval);
  // One tick of the timer (the timer calls it; a test may too).
  void tick();
  const BlinkState& state() const { return state_; }
  const QTimer& timer() const { return timer_; }

 private:
  QWidget* control_;
  QTimer timer_;
  BlinkState state_;
};

// The part both controls share, on top of their base widget.
template <class Base>
class BlinkingControl : public Base {
 public:
  explicit BlinkingControl(QWidget* parent) : Base(parent), blinker_(this) {}
  BlinkingControl& setBlinking(bool on = false, int interval = 0) {
    blinker_.setBlinking(on, interval);
    return *this;
  }
  int blinkInterval() const { return blinker_.state().blinkInterval; }
  bool blinkHidden() const { return blinker_.state().blinkHidden; }
  Blinker& blinker() { return blinker_; }

 private:
  Blinker blinker_;
};

class BlinkingLabel : public BlinkingControl<QLabel> {
  Q_OBJECT

 public:
  explicit BlinkingLabel(QWidget* parent = nullptr, const QString& text = {});
};

class BlinkingLineEdit : public BlinkingControl<QLineEdit> {
  Q_OBJECT

 public:
  explicit BlinkingLineEdit(QWidget* parent = nullptr);
};

}  // namespace vexa::controls
