#pragma once
// What the update subsystem needs of the application object and of the window layer.
//
// updateApp() is the application object as the update Parts see it: it holds the update
// address (updateUrl), which the start-up check, the address dialog and the download dialog
// read and set. The dialogs themselves live in update/ui; the start-up check (core) reaches
// them through the UpdateUi that the window layer installs (installUpdateDialogs), so that
// the check runs without Qt in a test that installs a UpdateUi of its own.
#include <cstdint>
#include <string>
#include <string_view>

namespace vexa::update {

class UpdateCheckConnection;

// The setup file the update server holds.
inline constexpr const char* kSetupFile = "Fenq27E-setup.exe";
// The profile file of the update address, its section and key.
inline constexpr const char* kUpdateIni = "VEXA.INI";
inline constexpr const char* kUpdateSection = "FenqE_Update";
inline constexpr const char* kUpdateKey = "UpdateURL";
// Caption of the start-up check's connection, and of its message windows.
inline constexpr const char* kCheckCaption = "Vexa_Qlv 2.7E Update Interface";
inline constexpr const char* kAlertCaption = "Transaction Message...";

class UpdateApp {
 public:
  // The update address as stored (normalised by withoutTrailingSlash).
  const std::string& updateUrl() const { return url_; }
  // Stores withoutTrailingSlash of the text and writes it to VEXA.INI [FenqE_Update] UpdateURL.
  // The address is kept in any case; false when the file could not be written.
  bool updateUrl(std::string_view address);

 private:
  std::string url_;
};

// The application object of the running program.
UpdateApp& updateApp();

// The dialogs of the start-up check, given by the window layer.
class UpdateUi {
 public:
  virtual ~UpdateUi() = default;
  // UpdateAddressDialog: asks for the update address and stores it through updateUrl. 1 after
  // Save, 0 after Close.
  virtual int askUpdateUrl() = 0;
  // UpdateDownloadDialog: offers the download of `file` (`size` bytes on the server) over the open
  // connection, and downloads it when the user agrees. The connection is closed afterwards.
  virtual void offerDownload(UpdateCheckConnection& http, const std::string& file, std::uint64_t size) = 0;
  // Lets the window layer handle its waiting events (painting), between steps of a transfer.
  virtual void yield() {}
};

// The UpdateUi in use; until one is installed, one that asks nothing (no address is given, no
// download is offered).
UpdateUi& updateUi();
// Installs an UpdateUi (not owned) and returns the previous one; nullptr restores the silent
// one.
UpdateUi* setUpdateUi(UpdateUi* ui);

// Lets waiting window events run, then answers true.
bool runPendingEvents();

}  // namespace vexa::update
