#pragma once
// The update check of the start: with the setting on, the start-up asks the update server
// whether its setup file is larger than the copy in the download folder and offers the
// download (the dialogs come through updateUi(), update_app.h).
#include <chrono>
#include <cstdint>
#include <string>

#include "update/setup_download.h"

namespace vexa::update {

class UpdateCheckConnection;

// The check (runStartupUpdateCheck of the application object): asks for the update address
// when it has 8 characters or fewer (Close ends the check), connects ("Connection filed..."
// when that fails) and compares the setup file with the local copy. The wait window stands
// from the connect to the end of the size check; its Cancel ends the check at once, and the
// whole exchange ends when startupCheckLimit() has passed, however slowly the server answers.
void runStartupUpdateCheck();

// The time limit of the whole check: 15 s (tests may shorten it).
std::chrono::milliseconds& startupCheckLimit();

// True when two addresses name the same server (host and port, letter case ignored; the
// scheme and path do not count).
bool sameServer(const std::string& a, const std::string& b);

// Compares the size of `file` on the server with the copy in the download folder: the download
// dialog when the server's is larger or there is no copy, else "Setup file is Upto Date!" for
// 800 ms; nothing more when the server has an empty file, and the failure notice of remoteFileSize
// when its size could not be had. The connection stays open.
void offerNewerSetupFile(const std::string& file, UpdateCheckConnection& http);

// The download of the download dialog (its downloadFile): fetches `file` over the connection
// into the download folder, `size` bytes announced, under the connection's wait window with
// Cancel. Its status line goes to `status`. The wait window closes when the transfer ends, and
// `view` is told (transferEnded) before the outcome is: on success "File received", the notice
// that names the folder, and the folder opened in the file manager; on failure "Could not
// receive file " + the name and the box "ERROR" with the reason (a server that trickles is
// ended by the connection's stall rule), or "Cancelled" and no box; the old copy is kept. True
// when the file was received.
bool downloadSetupFile(UpdateCheckConnection& http, const std::string& file, std::uint64_t size,
                       DownloadView& view, const std::function<void(const std::string&)>& status);

// The notice after a download by the start-up check, naming the folder.
std::string downloadedNotice(const std::string& folder);

}  // namespace vexa::update
