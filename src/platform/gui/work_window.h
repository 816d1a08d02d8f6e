#pragma once
// A modeless window shown while a long step runs on the GUI thread: it has a caption but no
// system menu or close box, Escape and the title bar do nothing, and only the code that showed
// it closes it. The work lets pending events run between its steps so the window stays painted.
#include "platform/gui/dialog.h"

namespace vexa::gui {

class WorkWindow : public Dialog {
  Q_OBJECT

 public:
  WorkWindow(QWidget* owner, const TemplateSpec& layout);

  // Shows the window and lets pending events run once, so that it is drawn before the work.
  void start();
  // Hides the window and drops it.
  void finish();
  // Runs every pending event, then returns.
  static void letEventsRun();

  void reject() override {}
  // A modeless window runs no modal loop.
  int execModal() override { return 0; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool finishing_ = false;
};

}  // namespace vexa::gui
