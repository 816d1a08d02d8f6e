/*
 * Builds the update window from its control table and runs its work. Connect makes an HTTP or FTP
 * connection from the fields, connects and lists the remote folder; both lists show the rows
 * keptRows returns for kSetupFile and sort by the clicked heading. A download goes through
 * receiveFile with the window itself as the DownloadView. busy_ marks a running transfer: setBusy
 * disables fields, lists and buttons, and a close asked meanwhile only cancels the wait, the
 * window ending in endIfCloseAsked once the transfer has stopped. Errors raised while the wait
 * window stands are held in heldErrors_ and told after it closes.
 */
#include "update/ui/program_update_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTreeWidget>
#include <algorithm>
#include <system_error>

#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "platform/win/external_programs.h"
#include "platform/win/file_attributes.h"
#include "platform/win/folders.h"
#include "platform/win/places.h"
#include "update/ftp_settings.h"
#include "update/transfer_wait.h"
#include "update/update_app.h"
#include "update/update_connection.h"
#include "update/update_texts.h"

namespace fs = std::filesystem;

namespace vexa::update {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"FTPWIN", "Program Update Interface", 420, 277};

// Controls are found later by their object name (control("serverEdit")), so renaming one here
// breaks every lookup of it by that name.
constexpr ControlSpec kControls[] = {
    {101, "serverLabel", Kind::FixedText, "Server:", 12, 11, 36, 11},
    {104, "serverEdit", Kind::Edit, "", 56, 11, 212, 11},
    {108, "connectButton", Kind::PushButton, "Connect to Server", 328, 11, 80, 14},
    {120, "proxyLabel", Kind::FixedText, "Proxy:", 12, 29, 36, 11},
    {119, "proxyEdit", Kind::Edit, "", 56, 29, 212, 11},
    {122, "getUpdatesButton", Kind::PushButton, "Get Updates", 328, 29, 80, 15},
    {102, "userLabel", Kind::FixedText, "User:", 12, 48, 36, 12},
    {105, "userEdit", Kind::Edit, "", 56, 48, 72, 11},
    {103, "passwordLabel", Kind::FixedText, "Password:", 136, 48, 36, 12},
    {106, "passwordEdit", Kind::Edit, "", 180, 48, 73, 11, kPassword},
    {121, "useHttpCheck", Kind::CheckBox, "HTTP use", 268, 48, 54, 11},
    {114, "statusCaptionLabel", Kind::FixedText, "Status:", 12, 66, 36, 12},
    {116, "statusLabel", Kind::FixedText, "No connection", 56, 66, 268, 12},
    {115, "progressBar", Kind::ProgressBar, "", 12, 88, 396, 11},
    {112, "localFilesLabel", Kind::FixedText, "Local Files:", 12, 107, 62, 11},
    {113, "remoteFilesLabel", Kind::FixedText, "Remote Files:", 216, 107, 72, 11},
    {111, "localFolderEdit", Kind::Edit, "", 12, 121, 191, 11, kDisabled},
    {107, "remoteFolderEdit", Kind::Edit, "", 216, 121, 191, 11, kDisabled},
    {117, "localFileList", Kind::ListView, "", 12, 136, 190, 115},
    {118, "remoteFileList", Kind::ListView, "", 216, 136, 191, 115},
    {110, "saveSettingsButton", Kind::PushButton, "Save Settings", 12, 254, 64, 15},
    {109, "disconnectButton", Kind::PushButton, "Disconnect", 296, 254, 64, 15},
    {100, "exitButton", Kind::PushButton, "&Exit...", 364, 254, 44, 15},
};

// The text limit of the two folder fields.
constexpr int kFolderLimit = 40;
// The widest text each column is made for: the setup file's name and type, a size, a date with
// century, a time with seconds, the attributes.
const char* const kColumnSamples[] = {"Fenq27E-setup", "exe", "9999999", "28/12/2026",
                                      "12:15:00", "A"};

QString q(const std::string& s) { return QString::fromStdString(s); }

// Without autoFillBackground a child widget does not paint its Window colour, so the tint would
// not show; a name that finds no control is ignored.
void tint(QWidget* w, const QColor& colour) {
  if (!w) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

ProgramUpdateWindow::ProgramUpdateWindow(QWidget* owner) : Dialog(owner, kTemplate) {
  build(kControls);
  // The title bar offers minimize and close but no maximize button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(UpdateIcon());
  // The labels and the check box get the window's colour so they do not stand out as grey boxes on
  // it.
  const QColor background(179, 179, 255);
  tint(this, background);
  for (const char* name : {"serverLabel", "userLabel", "passwordLabel", "proxyLabel", "localFilesLabel",
                           "remoteFilesLabel", "statusCaptionLabel", "useHttpCheck"}) {
    tint(control(name), background);
  }
  const QFont exitFont = windowsFont(QStringLiteral("Microsoft Sans Serif"), 10, true);
  const QFont captionFont = windowsFont(QStringLiteral("MS Sans Serif"), 8, true);
  const QFont buttonFont = windowsFont(QStringLiteral("Microsoft Sans Serif"), 8, true);
  setControlFont("exitButton", exitFont);
  for (const char* name : {"remoteFolderEdit", "localFolderEdit", "localFilesLabel", "remoteFilesLabel", "statusLabel"})
    setControlFont(name, captionFont);
  for (const char* name : {"connectButton", "disconnectButton", "saveSettingsButton", "getUpdatesButton"})
    setControlFont(name, buttonFont);
  setControlToolTip("exitButton", "Exit...");
  setControlToolTip("connectButton", "Connect to service provider");
  setControlToolTip("saveSettingsButton", "Keep Settings");
  setControlToolTip("getUpdatesButton", "Download the current program if available.");
  // Only the filled part of the bar is recoloured.
  control<QProgressBar>("progressBar")->setStyleSheet(
      QStringLiteral("QProgressBar::chunk { background: rgb(30, 179, 13); }"));

  // The two lists: six columns, sorted by the heading clicked.
  for (QTreeWidget* box : {localFileList(), remoteFileList()}) {
    QStringList headings;
    for (const char* h : kColumnHeadings) headings << QString::fromUtf8(h);
    box->setHeaderLabels(headings);
    box->setSelectionMode(QAbstractItemView::SingleSelection);
    box->setSelectionBehavior(QAbstractItemView::SelectRows);
    box->setAllColumnsShowFocus(true);
    // Grid lines between the cells; a style sheet that draws the item's border draws its
    // selection too, so the selected row is given the palette's highlight colours.
    box->setStyleSheet(QStringLiteral(
        "QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }"
        "QTreeView::item:selected { background: palette(highlight); "
        "color: palette(highlighted-text); }"));
    box->header()->setSectionsClickable(true);
    box->header()->setSortIndicatorShown(false);
    box->header()->setStretchLastSection(false);
    const QFontMetrics metrics(box->font());
    const int padding = 2 * metrics.averageCharWidth();
    // Each column starts as wide as the wider of its sample text and its heading, plus two average
    // characters of padding.
    for (int c = 0; c < 6; ++c) {
      const int text = std::max(metrics.horizontalAdvance(QString::fromUtf8(kColumnSamples[c])),
                                metrics.horizontalAdvance(QString::fromUtf8(kColumnHeadings[c])));
      box->setColumnWidth(c, text + padding);
    }
    // The size heading is right aligned like the size cells that refill sets.
    box->headerItem()->setTextAlignment(2, Qt::AlignRight);
    // Right clicks raise customContextMenuRequested, which pops up the list's File menu below.
    box->setContextMenuPolicy(Qt::CustomContextMenu);
  }
  // Each list's heading click is passed its own ListState, so the two lists sort independently.
  connect(localFileList()->header(), &QHeaderView::sectionClicked, this,
          [this](int c) { headerClicked(localFileList(), local_, c); });
  connect(remoteFileList()->header(), &QHeaderView::sectionClicked, this,
          [this](int c) { headerClicked(remoteFileList(), remote_, c); });
  remoteFileMenu_ = new QMenu(QStringLiteral("File"), this);
  remoteFileMenu_->setObjectName(QStringLiteral("remoteFileMenu"));
  getUpdated_ = remoteFileMenu_->addAction(QStringLiteral("&Get Updated..."));
  getUpdated_->setObjectName(QStringLiteral("FTPGETFILE"));
  // While a transfer runs the menu command does nothing, as the buttons are disabled then.
  connect(getUpdated_, &QAction::triggered, this, [this] {
    if (!busy_) downloadSelectedFile();
  });
  localFileMenu_ = new QMenu(QStringLiteral("File"), this);
  localFileMenu_->setObjectName(QStringLiteral("localFileMenu"));
  deleteSetup_ = localFileMenu_->addAction(QStringLiteral("&Delete Setup File..."));
  deleteSetup_->setObjectName(QStringLiteral("DELETEFILE"));
  connect(deleteSetup_, &QAction::triggered, this, [this] {
    if (!busy_) deleteSelectedFile();
  });
  // The request's point is in viewport coordinates, hence the mapping from the viewport.
  connect(remoteFileList(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { remoteFileMenu_->popup(remoteFileList()->viewport()->mapToGlobal(at)); });
  connect(localFileList(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { localFileMenu_->popup(localFileList()->viewport()->mapToGlobal(at)); });

  bind("exitButton", &ProgramUpdateWindow::exitClicked);
  bind("connectButton", &ProgramUpdateWindow::connectClicked);
  bind("disconnectButton", &ProgramUpdateWindow::disconnectClicked);
  bind("saveSettingsButton", &ProgramUpdateWindow::saveSettingsClicked);
  bind("getUpdatesButton", &ProgramUpdateWindow::getUpdatesClicked);

  // The window's defaults: no server, user or password is built in.
  showRemoteFolder(kDefaultRemoteFolder);
  // connected_ and busy_ both start false here, so only Connect, Exit and Save Settings are
  // enabled.
  showConnectedState();
  iniFile_ = ftpSettingsFile();
  // Saved settings are read after the default folder is shown, so a saved folder replaces it.
  if (win::fileExists(iniFile_)) loadSettings();
  const fs::path setup = win::setupFolder();
  // The setup folder is made when missing, so the local list has a folder to show; the first row
  // is selected.
  if (!win::folderExists(setup)) win::createFolderTree(setup);
  fillLocalList(setup.string(), true);
}

ProgramUpdateWindow::~ProgramUpdateWindow() {
  // A window destroyed while connected still closes its connection.
  if (connected_ && conn_) conn_->closeConnection();
}

QTreeWidget* ProgramUpdateWindow::localFileList() const { return control<QTreeWidget>("localFileList"); }
QTreeWidget* ProgramUpdateWindow::remoteFileList() const { return control<QTreeWidget>("remoteFileList"); }

// A set programFile_ wins; otherwise the running executable's link is read, and on failure the
// error overload yields an empty path.
fs::path ProgramUpdateWindow::programFile() const {
  if (!programFile_.empty()) return programFile_;
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec);
}

// --- settings ---------------------------------------------------------------------------------

void ProgramUpdateWindow::loadSettings() {
  const FtpSettings s = readFtpSettings(iniFile_);
  setText("userEdit", q(s.user));
  setText("passwordEdit", q(s.password));
  showRemoteFolder(s.directory);
  setText("serverEdit", q(s.server));
  setText("proxyEdit", q(s.proxy));
  control<QCheckBox>("useHttpCheck")->setChecked(s.useHttp);
  // A password that does not open for the saved server is never filled in: it is asked again.
  if (const std::string notice = passwordNotice(s.passwordState); !notice.empty()) warningBox(notice);
}

// The folder is taken from remoteDir_, the full path, not from the field, which may show it
// shortened.
void ProgramUpdateWindow::saveSettingsClicked() {
  FtpSettings s;
  s.user = text("userEdit").toStdString();
  s.password = text("passwordEdit").toStdString();
  s.directory = remoteDir_;
  s.server = text("serverEdit").toStdString();
  s.proxy = text("proxyEdit").toStdString();
  s.useHttp = control<QCheckBox>("useHttpCheck")->isChecked();
  if (!saveFtpSettings(iniFile_, s)) {
    errorBox("The settings could not be written to " + iniFile_.string() +
             ".");
  }
}

// --- connect ----------------------------------------------------------------------------------

void ProgramUpdateWindow::showConnectedState() {
  // Disconnect and Get Updates need a connection, Connect needs none, and nothing but the fields'
  // state changes while busy.
  control("disconnectButton")->setEnabled(connected_ && !busy_);
  control("getUpdatesButton")->setEnabled(connected_ && !busy_);
  control("connectButton")->setEnabled(!connected_ && !busy_);
  for (const char* name : {"exitButton", "saveSettingsButton"}) control(name)->setEnabled(!busy_);
}

void ProgramUpdateWindow::connectClicked() {
  if (connected_ || busy_) return;
  const bool http = control<QCheckBox>("useHttpCheck")->isChecked();
  // A new connection object is made on every connect; only the FTP one reports its internet status
  // to the status line.
  conn_ = http ? makeMYHTTP() : makeMYFTP([this](int status) { showInternetStatus(status); });
  // Only trailing blanks are trimmed from the fields.
  const std::string user = rt::RTrim(text("userEdit").toStdString());
  const std::string password = rt::RTrim(text("passwordEdit").toStdString());
  const std::string server = rt::RTrim(text("serverEdit").toStdString());
  // An empty user logs in anonymously; without a server there is nothing to reach.
  if (server.empty()) return;
  // A password is refused unless the chosen connection says the server would be reached encrypted;
  // the check runs before any network traffic.
  if (!password.empty() && !conn_->encrypted(server)) {
    warningBox("The password is sent only over an encrypted connection.\n"
               "Use an https:// server with \"HTTP use\", or an ftps:// server, or leave the "
               "password empty.");
    return;
  }
  showStatus("Connecting to server...");
  conn_->setProxy(rt::RTrim(text("proxyEdit").toStdString()));
  // From here every return runs endIfCloseAsked, so a close asked during the connect ends the
  // window once connectClicked finishes.
  const auto closeAfter = qScopeGuard([this] { endIfCloseAsked(); });
  // Connect and listing run under the wait window: its Cancel, or the window's close, ends
  // them; a server that trickles is ended by the stall rule.
  const std::string folder = remoteDir_;
  setBusy(true);
  {
    // The scope ends before setBusy(false), so the wait window has closed when held errors are
    // told.
    const TransferWait::Scope wait(conn_->wait(), kAlertCaption,
                                   "Connecting to " + server + " ...");
    connected_ = conn_->connectToServer(server, user, password);
    if (connected_) fillRemoteList(folder);
  }
  setBusy(false);
  tellHeldErrors();
  if (!connected_) showConnectionError();
  const int code = conn_->errorCode();
  // A connection that stood but was interrupted during the listing is dropped as well.
  // disconnectClicked runs its full path because busy_ is false again.
  if (!connected_ || net::isInterruption(code)) {
    // As with the server down: no connection.
    disconnectClicked();
    // Overrides the "Disconnected" status that disconnectClicked just set.
    if (code == net::kCancelled) showStatus("Cancelled");
    return;
  }
  // With no folder saved the server's current folder is shown.
  if (folder.empty()) showRemoteFolder(conn_->currentRemoteFolder());
  showStatus("Connected");
}

void ProgramUpdateWindow::disconnectClicked() {
  if (busy_) return;
  if (connected_) conn_->closeConnection();
  connected_ = false;
  showConnectedState();
  showStatus("Disconnected");
  // connected_ is false here, so fillRemoteList empties the remote list.
  fillRemoteList({});
}

// Events are processed so the text is painted while a blocking FTP call runs.
void ProgramUpdateWindow::showInternetStatus(int status) {
  if (const auto text = internetStatusText(status)) {
    showStatus(*text);
    QApplication::processEvents();
  }
}

// Only positive codes other than kCancelled are told; the code is returned either way, 0 without a
// connection.
int ProgramUpdateWindow::showConnectionError() {
  const int code = conn_ ? conn_->errorCode() : 0;
  // A transfer the user cancelled needs no error box.
  if (code > 0 && code != net::kCancelled) {
    // The connection's text, or the number's own when it gave none.
    const Told told{std::string(conn_->isHttp() ? "HTTP" : "FTP") + " error " + std::to_string(code),
                    updateWindowErrorText(conn_->error())};
    if (conn_->wait().isOpen()) {
      // The transfer's wait window still stands: told once it has closed, and once only.
      if (std::find(heldErrors_.begin(), heldErrors_.end(), told) == heldErrors_.end())
        heldErrors_.push_back(told);
    } else {
      prompter().message(told.caption, told.text, MsgButtons::Ok, MsgIcon::None);
    }
  }
  return code;
}

void ProgramUpdateWindow::tellHeldErrors() {
  // The list is cleared explicitly since a moved-from vector is not guaranteed empty.
  const std::vector<Told> held = std::move(heldErrors_);
  heldErrors_.clear();
  for (const Told& told : held) prompter().message(told.caption, told.text, MsgButtons::Ok, MsgIcon::None);
}

// --- transfer ---------------------------------------------------------------------------------

void ProgramUpdateWindow::downloadSelectedFile() {
  if (!connected_) {
    prompter().message("Error...", "Connection could not be established...", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  const auto closeAfter = qScopeGuard([this] { endIfCloseAsked(); });
  // The entry is taken first: with none selected nothing happens.
  std::uint64_t size = 0;
  // Only a file entry gives a name; its size comes from the raw remote listing.
  const std::string name = selectedRemoteFile(false, &size);
  if (name.empty()) return;
  std::string message;
  if (isUpToDate(message)) {
    prompter().message("Warning...", message.empty() ? "Your program is up to date..." : message,
                       MsgButtons::Ok, MsgIcon::None);
    return;
  }
  // downloadFile has stored the error in the connection, and showConnectionError tells it, with no
  // box after Cancel.
  if (!downloadFile(name, size)) {
    showConnectionError();
    return;
  }
  // The empty folder means localPath_ is listed again, keeping the selection where it can.
  fillLocalList();
  const std::string folder = win::setupFolder().string();
  infoBox("After exiting the program, go to the <" + folder + "> directory and\n" +
              "run the downloaded <Setup> program to reinstall the program...",
          "Status...");
  win::startExternal(win::ExternalProgram::ShellOpen, {folder});
}

// The file goes to localPath_, the folder the local list shows. Example: 10,000 bytes with 2 spare
// steps gives a range of 4 + 2 = 6; the blocks move the bar to 4, and it is reset to 0 afterwards.
bool ProgramUpdateWindow::downloadFile(const std::string& name, std::uint64_t size) {
  showStatus("Retrieving file...");
  setBusy(true);
  Received received;
  {
    // The wait window's Cancel, or the window's close, ends the transfer.
    const TransferWait::Scope wait(conn_->wait(), kAlertCaption, "Receiving " + name + " ...");
    received = receiveFile(
        localPath_, name, size,
        [this, &name](const net::Sink& sink, net::NetError& error) {
          const bool ok = conn_->download(name, sink);
          error = conn_->error();
          return ok;
        },
        *this, 2);
  }
  control<QProgressBar>("progressBar")->setValue(0);
  setBusy(false);
  if (!received.ok) {
    // The caller's error report tells why, once (nothing after Cancel).
    conn_->setError(received.error);
    showStatus(received.error.code == net::kCancelled ? std::string("Cancelled")
                                                     : name + " File cannot be received");
    return false;
  }
  showStatus("File received");
  return true;
}

void ProgramUpdateWindow::deleteSelectedFile() {
  const std::string name = selectedLocalFile();
  if (name.empty()) return;
  std::error_code ec;
  // remove returns false both for a missing file (ec clear, text ends in ".") and on an error
  // (ec's message appended).
  if (fs::remove(fs::path(localPath_) / name, ec)) {
    fillLocalList();
    return;
  }
  errorBox("The file " + (fs::path(localPath_) / name).string() + " could not be deleted" +
           (ec ? ": " + ec.message() : std::string(".")));
}

// While busy the fields and lists are disabled as well as the buttons, so nothing can change
// mid-transfer.
void ProgramUpdateWindow::setBusy(bool on) {
  busy_ = on;
  for (const char* name : {"serverEdit", "proxyEdit", "userEdit", "passwordEdit", "useHttpCheck"})
    control(name)->setEnabled(!on);
  localFileList()->setEnabled(!on);
  remoteFileList()->setEnabled(!on);
  showConnectedState();
}

void ProgramUpdateWindow::progressRange(int maximum) {
  auto* bar = control<QProgressBar>("progressBar");
  bar->setRange(0, maximum);
  bar->setValue(0);
  bar->show();
}

// Clamped at the maximum, so extra steps leave a full bar.
void ProgramUpdateWindow::progressStep() {
  auto* bar = control<QProgressBar>("progressBar");
  bar->setValue(std::min(bar->value() + 1, bar->maximum()));
}

// The events processed here include Cancel and close, which is why the handlers check busy_.
void ProgramUpdateWindow::yield() { QApplication::processEvents(); }

// --- lists ------------------------------------------------------------------------------------

int ProgramUpdateWindow::currentItemNo(const QTreeWidget* box) {
  const QTreeWidgetItem* item = box->currentItem();
  // indexOfTopLevelItem takes a non-const pointer; the item is not changed.
  return item && item->isSelected() ? box->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) + 1 : 0;
}

// Rows are rebuilt from the entries' six shown texts, and the selection is restored by position; a
// position beyond the list clears it.
void ProgramUpdateWindow::refill(QTreeWidget* box, ListState& state, int current) {
  box->clear();
  for (const ListEntry& e : state.entries) {
    auto* item = new QTreeWidgetItem(box);
    for (int c = 0; c < 6; ++c) item->setText(c, q(e.shown[static_cast<std::size_t>(c)]));
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  }
  // A column too narrow for what it now shows grows to it; none shrinks.
  for (int c = 0; c < 6; ++c) {
    const int before = box->columnWidth(c);
    box->resizeColumnToContents(c);
    box->setColumnWidth(c, std::max(before, box->columnWidth(c)));
  }
  if (current > 0 && current <= box->topLevelItemCount()) {
    QTreeWidgetItem* item = box->topLevelItem(current - 1);
    box->setCurrentItem(item);
    item->setSelected(true);
  } else {
    box->setCurrentItem(nullptr);
    box->clearSelection();
  }
}

void ProgramUpdateWindow::fill(QTreeWidget* box, ListState& state, const Listing& rows, int current) {
  state.entries.clear();
  for (const ListingRow& row : rows) state.entries.push_back(makeEntry(row));
  refill(box, state, current);
}

// The selected entry is found again by its sortName after sorting. Example: the 3rd row "X" sorted
// to the top gives now = 1; with equal names the last match wins.
void ProgramUpdateWindow::headerClicked(QTreeWidget* box, ListState& state, int column) {
  const int current = currentItemNo(box);
  const std::string selected = current > 0 ? state.entries[static_cast<std::size_t>(current - 1)].sortName : "";
  chooseColumn(state.sort, static_cast<Column>(column));
  sortEntries(state.entries, state.sort);
  int now = 0;
  for (std::size_t i = 0; i < state.entries.size() && !selected.empty(); ++i) {
    if (state.entries[i].sortName == selected) now = static_cast<int>(i) + 1;
  }
  refill(box, state, now);
}

// The selection position is kept, clamped to the new list. Example: row 5 selected with 3 rows
// kept selects row 3, and an empty list selects none. Without a connection the list is emptied.
void ProgramUpdateWindow::fillRemoteList(const std::string& folder, bool selectFirst) {
  Listing kept;
  int n = 0;
  if (connected_) {
    n = currentItemNo(remoteFileList());
    bool interrupted = false;
    // The folder is changed only when one is given; otherwise the current folder is listed.
    if (!folder.empty() && !conn_->changeRemoteFolder(folder)) {
      showConnectionError();
      // Cancelled or stalled: the listing is not asked for.
      interrupted = net::isInterruption(conn_->errorCode());
    }
    showRemoteFolder(conn_->currentRemoteFolder());
    remoteList_.clear();
    if (!interrupted) {
      // An empty current folder tells the connection's error but the listing is still tried.
      if (remoteDir_.empty()) showConnectionError();
      remoteList_ = conn_->listFolder("*.*");
      // A listing that failed is told, not shown as an empty folder.
      if (remoteList_.empty()) showConnectionError();
    }
    kept = keptRows(remoteList_, kSetupFile);
    if (selectFirst) n = 1;
    n = std::min<int>(n, static_cast<int>(kept.size()));
  }
  fill(remoteFileList(), remote_, kept, n);
  remoteFileList()->setFocus();
}

void ProgramUpdateWindow::fillLocalList(const std::string& folder, bool selectFirst) {
  int n = currentItemNo(localFileList());
  // A folder that cannot be listed leaves the one listed before.
  std::string path = folder.empty() ? localPath_ : folder;
  if (!win::folderExists(path)) path = localPath_;
  showLocalFolder(path);
  localList_ = listLocalFolder((fs::path(path) / "*.*").string());
  const Listing kept = keptRows(localList_, kSetupFile);
  if (selectFirst) n = 1;
  n = std::min<int>(n, static_cast<int>(kept.size()));
  fill(localFileList(), local_, kept, n);
}

std::string ProgramUpdateWindow::selectedLocalFile(bool folders, std::uint64_t* size) const {
  const int n = currentItemNo(localFileList());
  if (n <= 0) return {};
  const std::string name = local_.entries[static_cast<std::size_t>(n - 1)].sortName;
  // An entry whose sortName holds '[' counts as a folder, as arrangeListing puts folders in
  // brackets; a name of the wrong kind gives "".
  const bool folder = name.find('[') != std::string::npos;
  if (folder != folders) return {};
  // The size is looked up only for files, in the raw listing, not the shown rows.
  if (!folder && size) *size = sizeOfEntry(localList_, name);
  return name;
}

std::string ProgramUpdateWindow::selectedRemoteFile(bool folders, std::uint64_t* size) const {
  const int n = currentItemNo(remoteFileList());
  if (n <= 0) return {};
  const std::string name = remote_.entries[static_cast<std::size_t>(n - 1)].sortName;
  const bool folder = name.find('[') != std::string::npos;
  if (folder != folders) return {};
  if (!folder && size) *size = sizeOfEntry(remoteList_, name);
  return name;
}

// Gathers the facts for update::isUpToDate. The program's date counts only when listing its path
// returns a row of the same name. The remote facts come from the selected remote entry. The setup
// file's date comes from the *.EXE listing, with the last row named exactly kSetupFile winning.
bool ProgramUpdateWindow::isUpToDate(std::string& message) const {
  UpToDateFacts facts;
  facts.localListHasEntry = localFileList()->topLevelItemCount() > 0;
  const fs::path program = programFile();
  if (const auto rows = listLocalFolder(program.string()); !rows.empty() && rows.front().name == program.filename().string())
    facts.programDate = rows.front().date;
  const int n = currentItemNo(remoteFileList());
  if (n > 0) {
    facts.remoteName = remote_.entries[static_cast<std::size_t>(n - 1)].sortName;
    facts.remoteDate = remote_.entries[static_cast<std::size_t>(n - 1)].sortDate;
  }
  const fs::path setup = win::setupFolder() / kSetupFile;
  for (const ListingRow& row : listLocalFolder((win::setupFolder() / "*.EXE").string())) {
    if (row.name == kSetupFile) facts.setupFileDate = row.date;
  }
  facts.setupFilePath = setup.string();
  return update::isUpToDate(facts, kSetupFile, message);
}

// localPath_ keeps the full path while the disabled field shows it shortened to kFolderLimit
// characters.
void ProgramUpdateWindow::showLocalFolder(const std::string& folder) {
  localPath_ = folder;
  setText("localFolderEdit", q(shortenFromStart(folder, kFolderLimit)));
}

void ProgramUpdateWindow::showRemoteFolder(const std::string& folder) {
  remoteDir_ = folder;
  setText("remoteFolderEdit", q(shortenFromStart(folder, kFolderLimit)));
}

std::string ProgramUpdateWindow::statusText() const { return text("statusLabel").toStdString(); }

void ProgramUpdateWindow::showStatus(const std::string& text) { setText("statusLabel", q(text)); }

// --- closing ----------------------------------------------------------------------------------

void ProgramUpdateWindow::exitClicked() {
  // Exit is ignored while a transfer runs; the close box and Escape cancel it instead.
  if (busy_) return;
  if (connected_) disconnectClicked();
  endDialog(0);
}

void ProgramUpdateWindow::getUpdatesClicked() {
  if (connected_ && !busy_) downloadSelectedFile();
}

void ProgramUpdateWindow::reject() {
  // Escape closes the window as its close box does; while a transfer runs it cancels it, and
  // the window closes when the transfer has stopped.
  if (busy_) {
    // The transfer is cancelled, and the window ends later in endIfCloseAsked when the running
    // handler returns.
    askClose();
    return;
  }
  if (connected_) {
    conn_->closeConnection();
    connected_ = false;
  }
  endDialog(0);
}

void ProgramUpdateWindow::closeEvent(QCloseEvent* event) {
  if (busy_) {
    askClose();
    // The close is ignored now; endIfCloseAsked ends the window once the transfer has stopped.
    event->ignore();
    return;
  }
  if (connected_) {
    conn_->closeConnection();
    connected_ = false;
  }
  Dialog::closeEvent(event);
}

}  // namespace vexa::update

namespace vexa::update {

// closeAsked_ is set even without a connection; the wait is cancelled only when one exists.
void ProgramUpdateWindow::askClose() {
  closeAsked_ = true;
  if (conn_) conn_->wait().cancel();
}

void ProgramUpdateWindow::endIfCloseAsked() {
  // Does nothing while still busy; the flag is cleared so the window is ended once.
  if (!closeAsked_ || busy_) return;
  closeAsked_ = false;
  if (connected_) {
    conn_->closeConnection();
    connected_ = false;
  }
  endDialog(0);
}

}  // namespace vexa::update
