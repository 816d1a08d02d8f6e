#pragma once
// ProgramUpdateWindow, "Program Update Interface": the user's own way to fetch the setup file. The window
// holds the connection settings (server, user, password, proxy, "HTTP use"; kept in
// ZQVFTP.INI), a status line and a progress bar, the local list (the download folder) and
// the remote list (a folder on the server), and the buttons Connect, Disconnect, Save
// Settings, Get Updates and Exit. Both lists show only the setup file. The rules of the lists,
// the settings and the up-to-date test are plain functions in update/ (file_list.h,
// ftp_settings.h); the connections are update_connection.h. Connect with its listing, and a
// download, run under the connection's wait window: its Cancel, or the window's close, ends
// them, and a server that trickles is ended by the stall rule; a connect or listing that did
// not finish leaves the window disconnected, as with the server down.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/dialog.h"
#include "update/file_list.h"
#include "update/listing.h"
#include "update/setup_download.h"

class QAction;
class QMenu;
class QTreeWidget;

namespace vexa::update {

class UpdateConnection;

class ProgramUpdateWindow : public gui::Dialog, private DownloadView {
  Q_OBJECT

 public:
  explicit ProgramUpdateWindow(QWidget* owner);
  ~ProgramUpdateWindow() override;

  // The buttons' handlers.
  void exitClicked();
  void connectClicked();
  void disconnectClicked();
  void saveSettingsClicked();
  void getUpdatesClicked();

  // The settings file's values into the fields.
  void loadSettings();
  // Get Updated: the selected remote file, when the program is not up to date, downloaded.
  void downloadSelectedFile();
  // The download of `name` (`size` bytes) into the listed local folder; true when received.
  bool downloadFile(const std::string& name, std::uint64_t size);
  // Delete Setup File: the selected local file erased.
  void deleteSelectedFile();
  // The selected entry of a list: a folder ("[name]") only when folders are wanted, else a
  // file with its size.
  std::string selectedLocalFile(bool folders = false, std::uint64_t* size = nullptr) const;
  std::string selectedRemoteFile(bool folders = false, std::uint64_t* size = nullptr) const;
  // Shows the connection's last error, captioned by the protocol in use ("FTP error " or
  // "HTTP error " + number), and answers its number. A cancelled transfer is told nothing; an
  // error met while a transfer's wait window stands is told once that window has closed, so
  // that no message stands behind it.
  int showConnectionError();
  // The up-to-date test of the selected remote entry.
  bool isUpToDate(std::string& message) const;
  // A state of the FTP connection, told in the status line.
  void showInternetStatus(int status);

  void fillRemoteList(const std::string& folder, bool selectFirst = true);
  void fillLocalList(const std::string& folder = {}, bool selectFirst = true);

  const std::string& localFolder() const { return localPath_; }
  void showLocalFolder(const std::string& folder);
  const std::string& remoteFolder() const { return remoteDir_; }
  void showRemoteFolder(const std::string& folder);
  std::string statusText() const;
  void showStatus(const std::string& text);

  bool isConnected() const { return connected_; }
  bool busy() const { return busy_; }
  const Listing& localListing() const { return localList_; }
  const Listing& remoteListing() const { return remoteList_; }
  // The file of the program whose date the up-to-date test reads (the running program).
  std::filesystem::path programFile() const;
  void setProgramFile(std::filesystem::path file) { programFile_ = std::move(file); }

  QTreeWidget* localFileList() const;
  QTreeWidget* remoteFileList() const;
  // The context menus' items (remote files: "&Get Updated...", local files: "&Delete Setup File...").
  QAction* getUpdatedAction() const { return getUpdated_; }
  QAction* deleteSetupAction() const { return deleteSetup_; }

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void progressRange(int maximum) override;
  void progressStep() override;
  void yield() override;

  struct ListState {
    std::vector<ListEntry> entries;
    SortState sort;
  };
  void fill(QTreeWidget* box, ListState& state, const Listing& rows, int current);
  void refill(QTreeWidget* box, ListState& state, int current);
  void headerClicked(QTreeWidget* box, ListState& state, int column);
  static int currentItemNo(const QTreeWidget* box);
  void showConnectedState();
  void setBusy(bool on);
  // The window's close while a transfer runs: the transfer is cancelled and the window closes
  // when it has stopped (endIfCloseAsked at the end of the command that ran it).
  void askClose();
  void endIfCloseAsked();
  // The errors a transfer met while its wait window stood, each told once after it closed.
  void tellHeldErrors();

  struct Told {
    std::string caption;
    std::string text;
    bool operator==(const Told&) const = default;
  };
  std::vector<Told> heldErrors_;

  std::unique_ptr<UpdateConnection> conn_;
  std::filesystem::path iniFile_;
  Listing localList_;
  Listing remoteList_;
  ListState local_;
  ListState remote_;
  std::string remoteDir_;
  std::string localPath_;
  bool connected_ = false;
  bool busy_ = false;
  bool closeAsked_ = false;
  std::filesystem::path programFile_;
  QMenu* remoteFileMenu_ = nullptr;
  QMenu* localFileMenu_ = nullptr;
  QAction* getUpdated_ = nullptr;
  QAction* deleteSetup_ = nullptr;
};

}  // namespace vexa::update
