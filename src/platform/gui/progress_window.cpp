/*
 * ProgressWindow lays itself out from the template and control table through WorkWindow, then
 * binds Stop to stopClicked, which only sets a flag the caller polls. showCount writes the line
 * and lets events run, which is how a Stop press reaches the window during the work.
 * closePressesStop routes Escape and close requests into that same flag.
 */
#include "platform/gui/progress_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/gui/fonts.h"

namespace vexa::gui {

namespace {

constexpr TemplateSpec kLayout{"ACTALERT", "Process are being carried out. Please wait!", 234, 44,
                               "MS Shell Dlg", 8};

constexpr ControlSpec kControls[] = {
    {100, "progressLineLabel", Kind::FixedText, "Getting ready...", 24, 7, 189, 15,
     kCentered | kVCentered},
    {101, "stopButton", Kind::PushButton, "Stop", 92, 25, 44, 15},
};

}  // namespace

ProgressWindow::ProgressWindow(QWidget* owner, const QString& caption, const QString& line)
    : WorkWindow(owner, kLayout) {
  build(kControls);
  setControlFont("progressLineLabel", windowsFont("Microsoft Sans Serif", 11));
  setControlFont("stopButton", windowsFont("Microsoft Sans Serif", 8, true));
  if (!caption.isEmpty()) setWindowTitle(caption);
  if (!line.isEmpty()) setLine(line);
  bind("stopButton", &ProgressWindow::stopClicked);
  setHoverTracking(true);
}

void ProgressWindow::step() { showCount(count_ + 1); }

void ProgressWindow::showCount(long count) {
  count_ = count;
  // The line's text comes from the count alone, so a count of 5 shows "iteration: 5".
  setLine(QStringLiteral("iteration: %1").arg(count));
  letEventsRun();
}

void ProgressWindow::stopClicked() {
  // After removeStop the control is gone, so a close no longer sets stopped_.
  if (control("stopButton")) stopped_ = true;
}

void ProgressWindow::removeStop() {
  if (QWidget* stop = control("stopButton")) {
    stop->hide();
    delete stop;
  }
}

void ProgressWindow::setStopText(const QString& text) { setText("stopButton", text); }

void ProgressWindow::closePressesStop() {
  closePressesStop_ = true;
  const bool shown = isVisible();
  // Changing the flags hides a shown window, so it is shown again.
  setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  if (shown) show();
}

void ProgressWindow::reject() {
  // The base is not called, so Escape never closes the window.
  if (closePressesStop_) stopClicked();
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
  if (closePressesStop_) stopClicked();
  WorkWindow::closeEvent(event);
}

void ProgressWindow::setLine(const QString& text) { setText("progressLineLabel", text); }

QString ProgressWindow::line() const { return text("progressLineLabel"); }

}  // namespace vexa::gui
