#pragma once
// SEARCHSLE: a search field with a magnifier button (SEARCHPB) at its right end. A double click
// on the edit (also a read-only one), or a click on the button (not of a read-only edit), hands
// the edit and its text to the owner's invokable method named SYMMETHOD ("sleSearch", case
// ignored): the nearest enclosing object with a method of that name taking (QObject*, QString)
// or (QWidget*, QString). Without one nothing happens.
//
// TIMERSLE: a display edit that shows the time of day or the time elapsed since START, by its
// STYLE (controls/timer_display.h), refreshed by its own timer every INTERVAL ms. STOP keeps the
// elapsed time, so starts and stops add up; RESET clears it. Time comes from the program clock.
#include <QTimer>
#include <chrono>
#include <string>

#include "controls/ui/rightsle.h"
#include "controls/ui/wmbitmapbutton.h"
#include "platform/gui/control_host.h"

namespace vexa::controls {

class SEARCHSLE;

class SEARCHPB : public WMBITMAPBUTTON {
  Q_OBJECT

 public:
  SEARCHPB(QWidget* parent, SEARCHSLE* edit);
  SEARCHSLE* OSLE;
};

class SEARCHSLE : public RIGHTSLE, public gui::PlacedControl {
  Q_OBJECT

 public:
  explicit SEARCHSLE(QWidget* parent = nullptr);

  std::string SYMMETHOD = "sleSearch";
  // Hands the edit and its text to the owner's method; false when no owner has one.
  bool MOUSEBUTTONDOUBLECLICK();

  void attachButton();
  void afterPlacement() override { attachButton(); }
  SEARCHPB* button() const;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class TIMERSLE : public RIGHTSLE {
  Q_OBJECT

 public:
  explicit TIMERSLE(QWidget* parent = nullptr);

  int INTERVAL(int milliseconds) { return interval_ = milliseconds; }
  int STYLE(int style) { return style_ = style; }
  TIMERSLE& START();
  TIMERSLE& STOP();
  void RESET();
  // Writes the value of the style now.
  TIMERSLE& TIMER();
  bool running() const { return timer_.isActive(); }
  // Seconds elapsed over every run so far, the current one included.
  double elapsedSeconds() const;
  const QTimer& timer() const { return timer_; }

 private:
  QTimer timer_;
  int interval_ = 500;
  int style_ = 1;
  std::chrono::steady_clock::duration done_{};
  std::chrono::steady_clock::time_point startTime_{};
};

}  // namespace vexa::controls
