#pragma once
// The windows shown while a long step runs:
//   CountingProgressWindow  the progress window: counts steps ("iteration: " and the count) and offers Stop,
//             which sets stopPressed; the caller reads it before each further step.
//   WaitMessageWindow     the wait window: one line of text, no button.
// Both are modeless and never close themselves: the caller shows them (start), works, and
// closes them (finish).
#include <QString>

#include "platform/gui/progress_window.h"
#include "platform/gui/work_window.h"

namespace vexa {

class CountingProgressWindow : public gui::ProgressWindow {
  Q_OBJECT

 public:
  explicit CountingProgressWindow(QWidget* owner);

  // One more step: shows the count and lets pending events run (a waiting press of Stop is
  // seen before it returns).
  void countStep() { step(); }
  // Runs every pending event, then returns.
  static bool runPendingEvents() {
    letEventsRun();
    return true;
  }
  // For reading a file: caption "Process message...", line "File data is being read. Please
  // wait!"; the count and the Stop button stay.
  void showFileReadingMessage();
  // Removes the Stop button: the work can no longer be stopped.
  void removeStopButton() { removeStop(); }
  // True once Stop was pressed.
  bool stopPressed() const { return stopped(); }
};

class WaitMessageWindow : public gui::WorkWindow {
  Q_OBJECT

 public:
  explicit WaitMessageWindow(QWidget* owner);
  // Puts the text into the message line; returns it.
  QString setMessageLine(const QString& text);
  QString message() const;
};

}  // namespace vexa
