#pragma once
// SearchEdit: a search field with a magnifier button (SearchButton) at its right end. A double click
// on the edit (also a read-only one), or a click on the button (not of a read-only edit), hands
// the edit and its text to the owner's invokable method named searchMethodName ("sleSearch", case
// ignored): the nearest enclosing object with a method of that name taking (QObject*, QString)
// or (QWidget*, QString). Without one nothing happens.
//
// TimerDisplayEdit: a display edit that shows the time of day or the time elapsed since start, by its
// displayStyle (controls/timer_display.h), refreshed by its own timer every interval ms. stop keeps the
// elapsed time, so starts and stops add up; resetElapsed clears it. Time comes from the program clock.
#include <QTimer>
#include <chrono>
#include <string>

#include "controls/ui/formatted_edit.h"
#include "controls/ui/picture_button.h"
#include "platform/gui/control_host.h"

namespace vexa::controls {

class SearchEdit;

class SearchButton : public PictureButton {
  Q_OBJECT

 public:
  SearchButton(QWidget* parent, SearchEdit* edit);
  SearchEdit* ownerEdit;
};

class SearchEdit : public FormattedEdit, public gui::PlacedControl {
  Q_OBJECT

 public:
  explicit SearchEdit(QWidget* parent = nullptr);

  std::string searchMethodName = "sleSearch";
  // Hands the edit and its text to the owner's method; false when no owner has one.
  bool runDoubleClickAction();

  void attachButton();
  void afterPlacement() override { attachButton(); }
  SearchButton* button() const;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class TimerDisplayEdit : public FormattedEdit {
  Q_OBJECT

 public:
  explicit TimerDisplayEdit(QWidget* parent = nullptr);

  int interval(int milliseconds) { return interval_ = milliseconds; }
  int displayStyle(int style) { return style_ = style; }
  TimerDisplayEdit& start();
  TimerDisplayEdit& stop();
  void resetElapsed();
  // Writes the value of the style now.
  TimerDisplayEdit& showTime();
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
