#pragma once
// The modeless progress window of long steps: a caption, one centred line that counts steps
// ("iteration: " and the number) and a Stop button. The work runs on the GUI thread; each
// step lets the pending events run once, so the window stays painted and a press of Stop
// reaches it. The window never closes itself; the caller closes it.
#include <QString>

#include "platform/gui/work_window.h"

namespace vexa::gui {

class ProgressWindow : public WorkWindow {
  Q_OBJECT

 public:
  // Caption and first line; empty ones keep "Process are being carried out. Please wait!"
  // and "Getting ready...".
  explicit ProgressWindow(QWidget* owner, const QString& caption = {}, const QString& line = {});

  // One more step: the count grows by one and is shown; pending events run.
  void step();
  // Shows the given count as the step count; pending events run.
  void showCount(long count);
  long count() const { return count_; }
  // True once Stop was pressed; never cleared.
  bool stopped() const { return stopped_; }
  // The Stop handler.
  void stopClicked();
  // Removes the Stop button: the work can no longer be stopped.
  void removeStop();
  // The Stop button's text ("Cancel" for a wait the user may end).
  void setStopText(const QString& text);
  // For a wait the user may end: the window gets a close box, and Escape, the close box and
  // the window manager's close press Stop (the window itself stays until the caller closes it).
  void closePressesStop();
  void reject() override;
  void setLine(const QString& text);
  QString line() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  long count_ = 0;
  bool stopped_ = false;
  bool closePressesStop_ = false;
};

}  // namespace vexa::gui
