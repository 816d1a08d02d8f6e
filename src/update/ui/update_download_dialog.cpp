/*
 * Shows the start-up check's offer of the setup file; the caller sets the name, connection and
 * size before running it. Yes downloads through downloadSetupFile, with this dialog as the
 * progress view and its status line as the text sink. Yes then closes the connection and ends with
 * 1, and No ends with 0. While busy_ is set, Escape and close cancel the transfer through the
 * connection's wait window instead of ending the dialog.
 */
#include "update/ui/update_download_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProgressBar>

#include "platform/gui/fonts.h"
#include "update/update_check_connection.h"
#include "update/startup_check.h"
#include "update/update_app.h"

namespace vexa::update {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"CopyNewDLL", "Software Update Detected", 260, 93};

// The status line and the bar start hidden: downloadFile shows the status line, and progressRange
// shows the bar.
constexpr ControlSpec kControls[] = {
    {103, "downloadSiteLabel", Kind::FixedText, "", 5, 3, 250, 12, kCentered},
    {100, "setupFileLabel", Kind::FixedText, "", 24, 22, 212, 18, kCentered},
    {104, "statusLabel", Kind::FixedText, "", 24, 40, 212, 12, kCentered | kHidden},
    {105, "progressBar", Kind::ProgressBar, "", 20, 55, 216, 15, kHidden},
    {101, "yesButton", Kind::DefaultButton, "&Yes", 88, 73, 40, 15},
    {102, "noButton", Kind::PushButton, "&No", 132, 73, 40, 15},
};

}  // namespace

UpdateDownloadDialog::UpdateDownloadDialog(QWidget* owner) : Dialog(owner, kTemplate) {
  build(kControls);
  // No system menu and no close box: the dialog ends through its buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  const QFont bold = windowsFont(QStringLiteral("Microsoft Sans Serif"), 8, true);
  setControlFont("yesButton", bold);
  setControlFont("noButton", bold);
  bind("yesButton", &UpdateDownloadDialog::yesClicked);
  bind("noButton", &UpdateDownloadDialog::noClicked);
  // finishSetup: the address the file comes from.
  setText("downloadSiteLabel", QString::fromStdString(updateApp().updateUrl()));
}

void UpdateDownloadDialog::setSetupFileName(const std::string& name) {
  dll_ = name;
  setText("setupFileLabel", QString::fromStdString(name + " is not up to date.\n" +
                                          "Do you wish to get the latest version?"));
}

void UpdateDownloadDialog::showStatus(const std::string& text) {
  setText("statusLabel", QString::fromStdString(text));
}

void UpdateDownloadDialog::yesClicked() {
  // Events are processed during the transfer, so a second Yes arriving then is ignored.
  if (busy_) return;
  busy_ = true;
  control("yesButton")->setEnabled(false);
  control("noButton")->setEnabled(false);
  setText("setupFileLabel", QString::fromStdString("Copying " + dll_ + "...."));
  // Lets the disabled buttons and the new text paint before the download starts.
  runPendingEvents();
  downloadFile();
  busy_ = false;
  // The result of downloadFile is dropped: a received, failed or cancelled transfer all end with
  // 1.
  closeConnectionAndEnd(1);
}

bool UpdateDownloadDialog::downloadFile() {
  if (!http_) return false;
  control("statusLabel")->show();
  const bool received = downloadSetupFile(*http_, dll_, size_, *this,
                                          [this](const std::string& text) { showStatus(text); });
  control("progressBar")->hide();
  return received;
}

void UpdateDownloadDialog::closeConnectionAndEnd(int result) {
  if (http_) http_->closeConnection();
  endDialog(result);
}

void UpdateDownloadDialog::reject() {
  // Escape answers No; while the file comes in it cancels the transfer, and the dialog ends
  // when the transfer has stopped.
  if (busy_) cancelTransfer();
  else noClicked();
}

// The dialog must stay alive while the transfer uses it, so the close is refused; yesClicked ends
// the dialog once the transfer stops.
void UpdateDownloadDialog::closeEvent(QCloseEvent* event) {
  if (busy_) {
    cancelTransfer();
    event->ignore();
    return;
  }
  Dialog::closeEvent(event);
}

void UpdateDownloadDialog::cancelTransfer() {
  if (http_) http_->wait().cancel();
}

void UpdateDownloadDialog::progressRange(int maximum) {
  auto* bar = control<QProgressBar>("progressBar");
  bar->setRange(0, maximum);
  bar->setValue(0);
  bar->show();
}

void UpdateDownloadDialog::progressStep() {
  auto* bar = control<QProgressBar>("progressBar");
  // Steps past the maximum leave the bar full; with maximum 10, an eleventh step still shows 10.
  bar->setValue(std::min(bar->value() + 1, bar->maximum()));
}

void UpdateDownloadDialog::yield() { QApplication::processEvents(); }

// The dialog is only hidden here; yesClicked ends it after downloadFile returns.
void UpdateDownloadDialog::transferEnded() { hide(); }

}  // namespace vexa::update
