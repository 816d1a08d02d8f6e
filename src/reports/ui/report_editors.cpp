/*
 * Implements ReportEditors. It swaps the main window's commands for the editor menu and opens
 * editor windows from the current report, new-document names, the open dialog or dropped files. It
 * keeps windows_ in step with the windows' signals. Menu clicks are queued, then passed to
 * dispatch, which offers each command to the active editor window first and to the main window's
 * hooks after. When the last editor window leaves the list, returnToMainMenu restores the main
 * menu and resets the list and the new-document count.
 */
#include "reports/ui/report_editors.h"
#include "version.h"

#include <QMdiArea>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <system_error>

#include "common/files.h"
#include "platform/gui/commands.h"
#include "platform/gui/shell.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "reports/current_report.h"
#include "reports/ui/report_editor_menus.h"
#include "reports/ui/report_editor_window.h"

namespace vexa::reports {

namespace fs = std::filesystem;

namespace {
// At most ten editor windows; a further open shows the memory warning instead.
constexpr std::size_t kMaxEditors = 10;
constexpr const char* kMemoryText = "You're pushing dynamic memory...";
}  // namespace

// A process-wide flag in a function-local static, read and set through the returned reference.
bool& nasemReport() {
  static bool flag = false;
  return flag;
}

ReportEditors::ReportEditors(gui::ShellWindow* shell, Hooks hooks)
    : QObject(shell), shell_(shell), hooks_(std::move(hooks)) {}

ReportEditors::~ReportEditors() = default;

fs::path ReportEditors::dataFolder() const {
  return hooks_.dataFolder ? hooks_.dataFolder() : win::dataFolder();
}

ReportEditorWindow* ReportEditors::activeEditor() const {
  // The shell's active child when it is an editor window, else the most recently added one, or
  // null when none is open.
  if (auto* w = qobject_cast<ReportEditorWindow*>(shell_->activeChild())) return w;
  return windows_.empty() ? nullptr : windows_.back();
}

void ReportEditors::enableSave(bool on) {
  gui::CommandSet* menu = shell_->commands();
  // Touches the command only while that number still carries RTFSAVE, so a menu using the number
  // for something else is left alone.
  if (menu && menu->symbolOf(kEditorSaveCommand) == "RTFSAVE") menu->setEnabled(kEditorSaveCommand, on);
}

void ReportEditors::showReportInEditor() {
  // Unless the NASEM flag is set, data windows and any open editors close first.
  if (!nasemReport()) {
    if (hooks_.closeDataWindows) hooks_.closeDataWindows();
    if (!windows_.empty()) closeReportEditors();
  }
  // The ration combo item is remembered before the menus change; 0 when no hook is given.
  rationItem_ = hooks_.rationItem ? hooks_.rationItem() : 0;
  auto menu = buildEditorMenu(shell_);
  // Commands run once the menu has finished with the click: a command may put the main menu
  // back, which drops this one.
  menu->setDispatcher([this](const std::string& symbol) {
    QTimer::singleShot(0, this, [this, symbol] { dispatch(symbol); });
  });
  shell_->setCommands(std::move(menu));
  editorMenu_ = true;
  const std::string& file = currentReport().reportFile;
  std::error_code ec;
  // An empty report file name, or a path that is not a regular file (a failed check counts as
  // not), starts a new untitled document instead.
  if (file.empty() || !fs::is_regular_file(file, ec)) {
    startNewEditorFile();
  } else {
    openEditorWindow(file);
  }
}

bool ReportEditors::openEditorWindow(const std::string& path, bool readOnly) {
  (void)readOnly;
  // The document is read first, so that a file that cannot be read leaves no window behind.
  const auto text = loadEditorText(path);
  if (!text) return false;
  auto* window = new ReportEditorWindow(path, dataFolder());
  window->setPrintSetup(&printSetup_);
  shell_->addChild(window);
  // An edit in any window enables Save.
  connect(window, &ReportEditorWindow::edited, this, [this] { enableSave(true); });
  // Removal may bring back the main menu when this was the last window.
  connect(window, &ReportEditorWindow::closing, this, [this](ReportEditorWindow* w) { removeEditorWindow(w); });
  // A window that goes without its closing step (the main window ends) leaves the list too.
  connect(window, &QObject::destroyed, this, [this, window] { std::erase(windows_, window); });
  // Queued so closeAll runs after the emitting command has returned.
  connect(window, &ReportEditorWindow::closeAllRequested, this,
          [this] { QTimer::singleShot(0, this, [this] { closeAll(); }); });
  addEditorWindow(window);
  window->setText(*text);
  // Unless the NASEM flag is set, the window fills the MDI viewport from the top left.
  if (!nasemReport()) {
    window->resize(shell_->mdiArea()->viewport()->size());
    window->move(0, 0);
  }
  window->show();
  // Cleared again after showing, with Save disabled, so a new window starts unchanged.
  window->setLCHANGE(false);
  enableSave(false);
  return true;
}

void ReportEditors::startNewEditorFile() {
  // The counter rises before the limit check, so a refused new document still uses up a number.
  ++newDocuments_;
  const std::string name = "Untitled" + rt::AllTrim(rt::Str(static_cast<double>(newDocuments_), 2));
  if (windows_.size() >= kMaxEditors) {
    infoBox(kMemoryText, "Warning..");
    return;
  }
  openEditorWindow(name);
}

bool ReportEditors::openEditorFileFromDialog() {
  const fs::path folder = dataFolder();
  FileRequest request;
  request.caption = "Open...";
  request.folder = folder.string();
  request.fileName = (folder / "*.TXT").string();
  request.filters = {{"Text File (*.TXT)", "*.TXT"},
                     {"Rich Text File (*.RTF)", "*.RTF"},
                     {"All Files (*.*)", "*.*"}};
  const auto chosen = prompter().openFile(request);
  if (!chosen || chosen->empty()) return false;
  // An already open file is matched only by the name after the last separator, so a same-named
  // file from another folder also counts as open.
  const std::string name = afterLastSeparator(*chosen);
  for (ReportEditorWindow* w : windows_) {
    if (w->shortFileName() == name) {
      infoBox("This file is currently open...", "Warning...");
      return false;
    }
  }
  return openEditorFile(*chosen, false);
}

bool ReportEditors::openEditorFile(const std::string& path, bool readOnly) {
  const std::string ending = rt::Upper(rt::Right(path, 4));
  // Only paths longer than 3 characters ending in .RTF or .TXT, in any letter case, are opened;
  // others get an error naming the file.
  if (rt::Len(path) > 3 && (ending == ".RTF" || ending == ".TXT")) {
    if (windows_.size() >= kMaxEditors) {
      infoBox(kMemoryText, "Warning...");
      return false;
    }
    return openEditorWindow(path, readOnly);
  }
  errorBox(afterLastSeparator(path) + " not an " VEXA_PROGRAM_NAME " report file...");
  return false;
}

void ReportEditors::openDroppedFiles(const std::vector<std::string>& files) {
  for (const auto& f : files) {
    std::error_code ec;
    // Files that do not exist, or whose check fails, are skipped without a message.
    if (fs::exists(f, ec)) openEditorFile(f, false);
  }
}

void ReportEditors::setUpPrinter() {
  // A cancelled dialog keeps the previous setup. Editor windows read printSetup_ through the
  // pointer given in openEditorWindow, so a change reaches all of them.
  if (auto setup = prompter().choosePrinter("Printer Settings", printSetup_)) printSetup_ = *setup;
}

void ReportEditors::showEditorHelp() {
  if (hooks_.showHelp) hooks_.showHelp("Report Editor");
}

void ReportEditors::addEditorWindow(ReportEditorWindow* window) {
  // A window already in the list is not added twice.
  if (std::find(windows_.begin(), windows_.end(), window) == windows_.end()) {
    windows_.push_back(window);
  }
}

void ReportEditors::removeEditorWindow(ReportEditorWindow* window) {
  const auto it = std::find(windows_.begin(), windows_.end(), window);
  if (it == windows_.end()) return;
  windows_.erase(it);
  // Removing the last window restores the main menu.
  if (windows_.empty()) returnToMainMenu();
}

void ReportEditors::closeReportEditors() {
  // Guarded pointers taken from a copy, because closing changes windows_; a window deleted during
  // the loops reads as null.
  const std::vector<QPointer<ReportEditorWindow>> ending(windows_.begin(), windows_.end());
  for (const auto& w : ending) {
    // All windows are hidden first, then each is closed with its own save question.
    if (w) w->hide();
  }
  for (const auto& w : ending) {
    if (w) w->close();
  }
  // A window whose question was answered Cancel stays open: it is shown again.
  for (const auto& w : ending) {
    if (w && std::find(windows_.begin(), windows_.end(), w.data()) != windows_.end()) w->show();
  }
}

void ReportEditors::closeAll() {
  // Each window runs its own closing step; the main menu comes back when the last has gone.
  closeReportEditors();
}

void ReportEditors::returnToMainMenu() {
  // Null commands when no mainMenu hook is given.
  shell_->setCommands(hooks_.mainMenu ? hooks_.mainMenu() : nullptr);
  editorMenu_ = false;
  if (hooks_.enableMenuCommands) hooks_.enableMenuCommands();
  if (hooks_.addRationBoxToToolbar) hooks_.addRationBoxToToolbar();
  newDocuments_ = 0;
  windows_.clear();
}

void ReportEditors::dispatch(const std::string& symbol) {
  // The active editor gets the first chance. WINDOWCASCADE and WINDOWTILE go to mainCommand first
  // and fall back to the shell's own arrangement only when the hook is missing or returns false.
  // Any other symbol goes to mainCommand when present.
  if (ReportEditorWindow* w = activeEditor(); w && w->runCommand(symbol)) return;
  if (symbol == "RE_FILENEW") {
    startNewEditorFile();
  } else if (symbol == "RE_FILEOPEN") {
    openEditorFileFromDialog();
  } else if (symbol == "FILEPRINTERSETUP") {
    setUpPrinter();
  } else if (symbol == "RE_CONTEXTHELP") {
    showEditorHelp();
  } else if (symbol == "WINDOWCASCADE" && !(hooks_.mainCommand && hooks_.mainCommand(symbol))) {
    shell_->cascadeChildren();
  } else if (symbol == "WINDOWTILE" && !(hooks_.mainCommand && hooks_.mainCommand(symbol))) {
    shell_->tileChildren();
  } else if (hooks_.mainCommand) {
    hooks_.mainCommand(symbol);
  }
}

}  // namespace vexa::reports
