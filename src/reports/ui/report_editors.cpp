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
#include "reports/ui/pad_menus.h"
#include "reports/ui/report_editor_window.h"

namespace vexa::reports {

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kMaxEditors = 10;
constexpr const char* kMemoryText = "You're pushing dynamic memory...";
}  // namespace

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
  if (auto* w = qobject_cast<ReportEditorWindow*>(shell_->activeChild())) return w;
  return windows_.empty() ? nullptr : windows_.back();
}

void ReportEditors::enableSave(bool on) {
  gui::CommandSet* menu = shell_->commands();
  if (menu && menu->symbolOf(kPadSave) == "RTFSAVE") menu->setEnabled(kPadSave, on);
}

void ReportEditors::REPORTPAD() {
  if (!nasemReport()) {
    if (hooks_.closeDataWindows) hooks_.closeDataWindows();
    if (!windows_.empty()) CLOSINGCHILD2();
  }
  rationItem_ = hooks_.rationItem ? hooks_.rationItem() : 0;
  auto menu = STANDARDPADMENU(shell_);
  // Commands run once the menu has finished with the click: a command may put the main menu
  // back, which drops this one.
  menu->setDispatcher([this](const std::string& symbol) {
    QTimer::singleShot(0, this, [this, symbol] { dispatch(symbol); });
  });
  shell_->setCommands(std::move(menu));
  editorMenu_ = true;
  const std::string& file = currentReport().reportFile;
  std::error_code ec;
  if (file.empty() || !fs::is_regular_file(file, ec)) {
    RE_FILENEW();
  } else {
    RE_NEWEDITWINDOW(file);
  }
}

bool ReportEditors::RE_NEWEDITWINDOW(const std::string& path, bool readOnly) {
  (void)readOnly;
  // The document is read first, so that a file that cannot be read leaves no window behind.
  const auto text = loadEditorText(path);
  if (!text) return false;
  auto* window = new ReportEditorWindow(path, dataFolder());
  window->setPrintSetup(&printSetup_);
  shell_->addChild(window);
  connect(window, &ReportEditorWindow::edited, this, [this] { enableSave(true); });
  connect(window, &ReportEditorWindow::closing, this, [this](ReportEditorWindow* w) { RE_REMOVECHILD(w); });
  // A window that goes without its closing step (the main window ends) leaves the list too.
  connect(window, &QObject::destroyed, this, [this, window] { std::erase(windows_, window); });
  connect(window, &ReportEditorWindow::closeAllRequested, this,
          [this] { QTimer::singleShot(0, this, [this] { closeAll(); }); });
  RE_ADDCHILD(window);
  window->setText(*text);
  if (!nasemReport()) {
    window->resize(shell_->mdiArea()->viewport()->size());
    window->move(0, 0);
  }
  window->show();
  window->setLCHANGE(false);
  enableSave(false);
  return true;
}

void ReportEditors::RE_FILENEW() {
  ++newDocuments_;
  const std::string name = "Untitled" + rt::AllTrim(rt::Str(static_cast<double>(newDocuments_), 2));
  if (windows_.size() >= kMaxEditors) {
    infoBox(kMemoryText, "Warning..");
    return;
  }
  RE_NEWEDITWINDOW(name);
}

bool ReportEditors::RE_FILEOPEN() {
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
  const std::string name = GETFILENAME(*chosen);
  for (ReportEditorWindow* w : windows_) {
    if (w->CFNAME() == name) {
      infoBox("This file is currently open...", "Warning...");
      return false;
    }
  }
  return RE_DOOPENFILE(*chosen, false);
}

bool ReportEditors::RE_DOOPENFILE(const std::string& path, bool readOnly) {
  const std::string ending = rt::Upper(rt::Right(path, 4));
  if (rt::Len(path) > 3 && (ending == ".RTF" || ending == ".TXT")) {
    if (windows_.size() >= kMaxEditors) {
      infoBox(kMemoryText, "Warning...");
      return false;
    }
    return RE_NEWEDITWINDOW(path, readOnly);
  }
  errorBox(GETFILENAME(path) + " not an " VEXA_PROGRAM_NAME " report file...");
  return false;
}

void ReportEditors::DROP(const std::vector<std::string>& files) {
  for (const auto& f : files) {
    std::error_code ec;
    if (fs::exists(f, ec)) RE_DOOPENFILE(f, false);
  }
}

void ReportEditors::FILEPRINTERSETUP() {
  if (auto setup = prompter().choosePrinter("Printer Settings", printSetup_)) printSetup_ = *setup;
}

void ReportEditors::RE_CONTEXTHELP() {
  if (hooks_.showHelp) hooks_.showHelp("Report Editor");
}

void ReportEditors::RE_ADDCHILD(ReportEditorWindow* window) {
  if (std::find(windows_.begin(), windows_.end(), window) == windows_.end()) {
    windows_.push_back(window);
  }
}

void ReportEditors::RE_REMOVECHILD(ReportEditorWindow* window) {
  const auto it = std::find(windows_.begin(), windows_.end(), window);
  if (it == windows_.end()) return;
  windows_.erase(it);
  if (windows_.empty()) RETURNTOMAIN();
}

void ReportEditors::CLOSINGCHILD2() {
  const std::vector<QPointer<ReportEditorWindow>> ending(windows_.begin(), windows_.end());
  for (const auto& w : ending) {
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
  CLOSINGCHILD2();
}

void ReportEditors::RETURNTOMAIN() {
  shell_->setCommands(hooks_.mainMenu ? hooks_.mainMenu() : nullptr);
  editorMenu_ = false;
  if (hooks_.MI_ENADISABLE) hooks_.MI_ENADISABLE();
  if (hooks_.postMenuExEdit) hooks_.postMenuExEdit();
  newDocuments_ = 0;
  windows_.clear();
}

void ReportEditors::dispatch(const std::string& symbol) {
  if (ReportEditorWindow* w = activeEditor(); w && w->runCommand(symbol)) return;
  if (symbol == "RE_FILENEW") {
    RE_FILENEW();
  } else if (symbol == "RE_FILEOPEN") {
    RE_FILEOPEN();
  } else if (symbol == "FILEPRINTERSETUP") {
    FILEPRINTERSETUP();
  } else if (symbol == "RE_CONTEXTHELP") {
    RE_CONTEXTHELP();
  } else if (symbol == "WINDOWCASCADE" && !(hooks_.mainCommand && hooks_.mainCommand(symbol))) {
    shell_->cascadeChildren();
  } else if (symbol == "WINDOWTILE" && !(hooks_.mainCommand && hooks_.mainCommand(symbol))) {
    shell_->tileChildren();
  } else if (hooks_.mainCommand) {
    hooks_.mainCommand(symbol);
  }
}

}  // namespace vexa::reports
