#include "update/startup_check.h"

#include <chrono>

#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "platform/win/external_programs.h"
#include "platform/win/file_attributes.h"
#include "platform/win/places.h"
#include "update/ftp_settings.h"
#include "update/update_check_connection.h"
#include "update/listing.h"
#include "update/transfer_wait.h"
#include "update/update_app.h"
#include "update/update_connection.h"
#include "update/update_texts.h"

namespace vexa::update {

namespace {

// The server of an address: what stands between the scheme and the first "/", in lower case.
std::string serverOf(const std::string& address) {
  std::string rest = address;
  if (const auto scheme = rest.find("://"); scheme != std::string::npos) rest.erase(0, scheme + 3);
  rest = rest.substr(0, rest.find('/'));
  return rt::Lower(rt::AllTrim(rest));
}

}  // namespace

bool sameServer(const std::string& a, const std::string& b) {
  const std::string server = serverOf(a);
  return !server.empty() && server == serverOf(b);
}

void runStartupUpdateCheck() {
  UpdateApp& app = updateApp();
  if (rt::Len(app.updateUrl()) <= 8 && updateUi().askUpdateUrl() == 0) return;
  const std::string address = app.updateUrl();
  // The whole check, connect and size together, has one time limit; the program then starts
  // as with the server down.
  net::ConnectionOptions options = netOptions();
  options.deadline = std::chrono::steady_clock::now() + startupCheckLimit();
  UpdateCheckConnection http(kCheckCaption, options);
  // The user and password saved in the update window go along, over https only, and only to
  // the server they were saved for.
  std::string user;
  std::string password;
  if (net::schemeOf(address) == "https") {
    const FtpSettings saved = readFtpSettings(ftpSettingsFile());
    if (saved.passwordState == PasswordState::Opened && sameServer(saved.server, address)) {
      user = saved.user;
      password = saved.password;
    }
  }
  http.openWait();
  if (!http.connectToServer(address, user, password)) {
    http.closeWait();
    if (!http.cancelled()) errorBox("Connection filed...");
    return;
  }
  offerNewerSetupFile(kSetupFile, http);
  http.closeConnection();
}

std::chrono::milliseconds& startupCheckLimit() {
  // Tests shorten it.
  static std::chrono::milliseconds limit = std::chrono::seconds(15);
  return limit;
}

void offerNewerSetupFile(const std::string& file, UpdateCheckConnection& http) {
  const auto local = listLocalFolder((win::setupFolder() / file).string());
  const std::uint64_t localSize = local.empty() ? 0 : local.front().bytes.value_or(0);
  const auto remote = http.remoteFileSize(file);
  if (!remote || *remote == 0) return;
  if (*remote > localSize || !win::fileExists(win::setupFolder() / file)) {
    // The download the user accepts is no longer the start-up check: its own time.
    http.connection().setDeadline(std::nullopt);
    updateUi().offerDownload(http, file, *remote);
    return;
  }
  prompter().notice("Setup file is Upto Date!", 800);
}

std::string downloadedNotice(const std::string& folder) {
  return "Current Setup File downloaded to " + folder + " directory.\n" +
         "Exit the program, reinstall it and then continue...\n\n" +
         "Note: Before the installation, Backup your data...";
}

bool downloadSetupFile(UpdateCheckConnection& http, const std::string& file, std::uint64_t size,
                       DownloadView& view, const std::function<void(const std::string&)>& status) {
  status("Receiving file ...");
  const std::string url = http.connection().urlOf(file);
  Received received;
  {
    // The wait window's Cancel, or the dialog's close, ends the transfer; the window goes with
    // the transfer, before anything is told.
    const TransferWait::Scope wait(http.wait(), kAlertCaption, "Receiving " + file + " ...");
    received = receiveFile(
        win::setupFolder(), file, size,
        [&](const net::Sink& sink, net::NetError& error) {
          const bool ok = http.connection().get(url, sink);
          error = http.connection().error();
          return ok;
        },
        view, 4);
  }
  if (!received.ok) {
    const bool cancelled = received.error.code == net::kCancelled;
    status(cancelled ? std::string("Cancelled") : "Could not receive file " + file);
    view.transferEnded();
    // A transfer the user cancelled needs no error box.
    if (!cancelled) prompter().message("ERROR", internetErrorText(received.error), MsgButtons::Ok, MsgIcon::Error);
    return false;
  }
  // The spare steps fill the bar.
  for (std::uint64_t step = size / kBlockSize; step < size / kBlockSize + 4; ++step) {
    view.progressStep();
    view.yield();
  }
  status("File received");
  view.transferEnded();
  const std::string folder = win::setupFolder().string();
  prompter().message("Warning...", downloadedNotice(folder), MsgButtons::Ok, MsgIcon::Information);
  win::startExternal(win::ExternalProgram::ShellOpen, {folder});
  return true;
}

}  // namespace vexa::update
