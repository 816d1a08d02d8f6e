#pragma once
// UpdateDownloadDialog, "Software Update Detected": the start-up check found a larger setup file on the
// server (or no local copy). Yes downloads it over the open connection into the download
// folder with a progress bar (update/startup_check.h: downloadSetupFile); No does nothing.
// Either way the dialog closes the connection as it ends. While the file comes in, the buttons
// are disabled and the wait window's Cancel ends the transfer; closing the dialog (Escape, the
// window manager's close) cancels it too, and the dialog then ends as after a failed transfer.
// The dialog and the wait window go as soon as the transfer ends, before its outcome is told.
#include <cstdint>
#include <string>

#include "platform/gui/dialog.h"
#include "update/setup_download.h"

namespace vexa::update {

class UpdateCheckConnection;

class UpdateDownloadDialog : public gui::Dialog, private DownloadView {
  Q_OBJECT

 public:
  explicit UpdateDownloadDialog(QWidget* owner);

  // The setup file's name; the question names it.
  void setSetupFileName(const std::string& name);
  void setConnection(UpdateCheckConnection& http) { http_ = &http; }
  void setFileSize(std::uint64_t size) { size_ = size; }
  void showStatus(const std::string& text);

  void yesClicked();
  void noClicked() { closeConnectionAndEnd(0); }
  // The download; true when the file was received.
  bool downloadFile();
  // Closes the connection and ends the dialog.
  void closeConnectionAndEnd(int result);

  bool busy() const { return busy_; }
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void progressRange(int maximum) override;
  void progressStep() override;
  void yield() override;
  // The transfer has ended: the dialog goes before its outcome is told.
  void transferEnded() override;
  // Ends the running transfer (Cancel of its wait window).
  void cancelTransfer();

  std::string dll_;
  UpdateCheckConnection* http_ = nullptr;
  std::uint64_t size_ = 0;
  bool busy_ = false;
};

}  // namespace vexa::update
