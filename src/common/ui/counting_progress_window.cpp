/*
 * Sets up the two wait windows: the counting progress window gets its file-reading caption, and
 * the wait window is built from a one-label template whose label gets its own font and blue text.
 */
#include "common/ui/counting_progress_window.h"

#include <QLabel>

#include "platform/gui/fonts.h"

namespace vexa {

using namespace gui;

CountingProgressWindow::CountingProgressWindow(QWidget* owner) : ProgressWindow(owner) {}

void CountingProgressWindow::showFileReadingMessage() {
  setWindowTitle(QStringLiteral("Process message..."));
  setLine(QStringLiteral("File data is being read. Please wait!"));
}

namespace {

constexpr TemplateSpec kAlert{"ALERT", "Transaction Message...", 213, 29, "MS Shell Dlg", 8};

constexpr ControlSpec kAlertControls[] = {
    {100, "waitMessageLabel", Kind::FixedText, "Process are being carried out. Please wait!.", 4, 0, 204,
     18, kCentered | kVCentered},
};

}  // namespace

WaitMessageWindow::WaitMessageWindow(QWidget* owner) : WorkWindow(owner, kAlert) {
  build(kAlertControls);
  // If the label is not found, the window still works with the template's default look.
  if (auto* label = control<QLabel>("waitMessageLabel")) {
    label->setFont(windowsFont("Microsoft Sans Serif", 9, true));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(p);
  }
}

// The text comes back unchanged so the caller can pass it on.
QString WaitMessageWindow::setMessageLine(const QString& text) {
  setText("waitMessageLabel", text);
  return text;
}

QString WaitMessageWindow::message() const { return text("waitMessageLabel"); }

}  // namespace vexa
