#include "app/later_commands.h"
#include "version.h"
#include "app/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QSignalBlocker>
#include <QToolBar>
#include <filesystem>

#include "app/menu_state.h"
#include "app/nrc_reports.h"
#include "common/program_folders.h"
#include "app/screen_position.h"
#include "app/shell_commands.h"
#include "app/ui/navbar.h"
#include "app/ui/navigation_pane.h"
#include "common/settings_store.h"
#include "common/help_topics.h"
#include "common/ui/about_folder.h"
#include "common/ui/help_window.h"
#include "common/ui/window_moves.h"
#include "common/ui/settings_dialog.h"
#include "matrices/matrix_backup.h"
#include "entry/active_matrix.h"
#include "entry/ui/entry_commands.h"
#include "entry/nutrient_estimates.h"
#include "entry/nutrient_rules.h"
#include "manual/ui/manual_commands.h"
#include "models/nasem/ui/nasem_commands.h"
#include "models/nrc2001/ui/evaluation_commands.h"
#include "update/ui/update_commands.h"
#include "matrices/ui/matrix_commands.h"
#include "reports/ui/report_commands.h"
#include "operations/operation_commands.h"
#include "common/operation_state.h"
#include "operations/ration_codes.h"
#include "operations/ration_register.h"
#include "operations/ui/operation_details_dialog.h"
#include "operations/ui/ration_details_dialog.h"
#include "operations/ui/register_dialog.h"
#include "operations/ui/user_dialog.h"
#include "optimizer/least_cost_run.h"
#include "platform/gui/commands.h"
#include "platform/gui/icons.h"
#include "platform/gui/screen_fit.h"
#include "platform/prompt/prompter.h"
#include "platform/win/external_programs.h"
#include "platform/win/places.h"
#include "platform/prompt/save_question.h"
#include "problem/active_problem.h"
#include "common/data_servers.h"
#include "problem/file_conversion.h"
#include "app/problem_commands.h"
#include "reports/current_report.h"
#include "reports/ui/report_editor_window.h"
#include "reports/ui/report_editors.h"

namespace vexa {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMainCaption = VEXA_PROGRAM_TITLE " - Optimal & Manual Ration Formulation Program";
constexpr int kPaneWidth = 158;
constexpr const char* kStartGroup = "ACTIVE_PROBLEM_ENTRIES";
constexpr const char* kNoRationCode = operations::kNoRationEntry;

// The menu tables of the shell in the window layer's form.
std::vector<gui::MenuItemSpec> menuSpecs() {
  std::vector<gui::MenuItemSpec> out;
  for (const app::MenuEntry& e : app::shellMenu()) {
    const gui::MenuKind kind = e.kind == app::EntryKind::Popup  ? gui::MenuKind::Popup
                               : e.kind == app::EntryKind::Item ? gui::MenuKind::Item
                                                                : gui::MenuKind::Separator;
    out.push_back({kind, e.depth, e.id, e.caption, e.shortcut, e.symbol, e.description, e.off});
  }
  return out;
}

std::vector<gui::ToolbarButtonSpec> toolbarSpecs() {
  std::vector<gui::ToolbarButtonSpec> out;
  for (const app::ToolButton& b : app::shellToolbar()) {
    out.push_back({b.commandId, b.picture, b.tooltip});
  }
  return out;
}

std::vector<gui::AcceleratorSpec> acceleratorSpecs() {
  std::vector<gui::AcceleratorSpec> out;
  for (const app::Accelerator& a : app::shellAccelerators()) out.push_back({a.key, a.commandId});
  return out;
}

app::ProblemShape shapeOf(const problem::ActiveProblem& p) {
  app::ProblemShape s;
  s.open = p.problemFileServer != nullptr;
  s.feeds = p.feedNames.size();
  s.nutrients = p.nutrientNames.size();
  s.matrixRows = p.activeMatrix.size();
  s.matrixCells = p.activeMatrix.empty() ? 0 : p.activeMatrix.front().size();
  return s;
}

// The problem file's name with its extension.
std::string openFileName() {
  const auto& srv = problem::activeProblem().problemFileServer;
  return srv ? srv->path().filename().string() : std::string();
}

// The operation details dialog owned by the main window.
operations::OperationDetailsAsker operationAsker(QWidget* owner) {
  return [owner](bool editBase) { return operations::askOperationDetails(owner, editBase); };
}

}  // namespace

// What the problem-file commands ask of the main window.
class MainWindow::FileShell final : public app::ProblemShell {
 public:
  explicit FileShell(MainWindow& window) : w_(window) {}
  void closeChildWindows() override { w_.closeAllWindows(); }
  bool closeChildWindowsAsking(const std::function<bool()>& askProblem) override {
    return w_.closeWindowsAsking(askProblem);
  }
  void commitChildWindows() override {
    if (!w_.dataWindows().empty()) w_.commitWindowChanges();
  }
  void updateMenuState() override { w_.enableMenuCommands(); }
  void setCaption(const std::string& caption) override {
    w_.setWindowTitle(QString::fromStdString(caption));
  }
  void openFirstEntryWindow(bool nutrients) override {
    const char* symbol = nutrients ? "NUTRIENT_ENTRY" : "FEED_ENTRY";
    // The entry window opens once the command that opened the problem has ended.
    if (!app::isLaterCommand(symbol)) {
      QMetaObject::invokeMethod(&w_, [this, symbol] { w_.command(symbol); }, Qt::QueuedConnection);
    }
    w_.openStartGroup();
  }

 private:
  MainWindow& w_;
};

MainWindow::MainWindow(QWidget* owner)
    : SplitShellWindow(owner),
      rationBox_(std::make_unique<app::RationCodeBox>()),
      fileShell_(std::make_unique<FileShell>(*this)),
      files_(std::make_unique<app::ProblemCommands>(*fileShell_, *rationBox_)) {
  rationBox_->changed = [this] { showRationBox(); };
  setObjectName(QStringLiteral("SSHELLWINDOW"));
  setWindowTitle(QString::fromUtf8(kMainCaption));
  setWindowIcon(gui::ApplicationIcon());
  // Default place (no saved one): the first-start rectangle on the screen's available geometry,
  // large enough for a solved problem's feed window; the frame, unknown until the window is
  // shown, is taken as the usual one.
  const app::Rect outer = firstStartOuter();
  const QMargins frame = gui::assumedFrame();
  resize(outer.width - frame.left() - frame.right(), outer.height - frame.top() - frame.bottom());
  move(outer.left, outer.top);
  registerCommands();
  // Every road to a command (menu, toolbar, keys, navigation bar, ration box, the
  // accessibility interface) waits while a modal box or dialog is open.
  setModalProbe([] { return QApplication::activeModalWidget() != nullptr; });
  finishSetup();
  // The nutrient definitions of the selected reference matrix (none is selected at start).
  files_->getNutrientDesc();
}

MainWindow::~MainWindow() { setModalProbe({}); }

void MainWindow::finishSetup() {
  paneSizeUnit(app::PaneSizeUnit::Pixel);
  leftPanePixels(kPaneWidth);
  leftPaneResizable(true);
  leftPaneWidget(new NavigationPane(this, [this](const std::string& name) { command(name); }));
  showClock(true);
  reports::ReportEditors::Hooks hooks;
  hooks.closeDataWindows = [this] {
    if (!dataWindows().empty()) closeDataChildWindows();
  };
  hooks.mainMenu = [this] { return buildMainMenu(); };
  hooks.enableMenuCommands = [this] { enableMenuCommands(); };
  hooks.addRationBoxToToolbar = [this] { addRationBoxToToolbar(); };
  hooks.rationItem = [this] { return rationCodeCombo_ ? rationCodeCombo_->currentIndex() + 1 : 0; };
  hooks.mainCommand = [this](const std::string& symbol) {
    return command(symbol) != CommandRouter::Outcome::Unknown;
  };
  hooks.showHelp = [this](const std::string& topic) { showHelpTopic(topic.c_str()); };
  hooks.dataFolder = [] { return currentDataFolder(); };
  editors_ = new reports::ReportEditors(this, std::move(hooks));
  setCommands(buildMainMenu());
  addRationBoxToToolbar();
  enableMenuCommands();
}

std::unique_ptr<gui::CommandSet> MainWindow::buildMainMenu() {
  auto menu =
      std::make_unique<gui::CommandSet>(this, menuSpecs(), toolbarSpecs(), acceleratorSpecs());
  menu->setDispatcher([this](const std::string& symbol) { command(symbol); });
  // A menu built anew (back from the report editor) shows the matrix chosen before.
  matrices::showMatrixSelection(*menu);
  return menu;
}

void MainWindow::registerCommands() {
  const std::vector<std::pair<const char*, void (MainWindow::*)()>> own = {
      {"FILEEXIT", &MainWindow::exitProgram},     {"DOSETTINGS", &MainWindow::openProgramSettings},
      {"ABOUT", &MainWindow::AboutIcon},   {"ADDNEWUSER", &MainWindow::addNewUser},
      {"CHANGEUANDP", &MainWindow::changeUserAndPassword}, {"HELPINDEX", &MainWindow::showHelpIndex},
      {"HELPCONTENTS", &MainWindow::showHelpContents},
      {"OPTIMAL_SOLUTION", &MainWindow::optimalSolution},
      {"WINDOWCASCADE", &MainWindow::cascadeWindows}, {"WINDOWTILE", &MainWindow::tileWindows},
      {"WINDOWICON", &MainWindow::arrangeIcons}, {"WIN_CALCULATOR", &MainWindow::openCalculator},
      {"NEWFILE", &MainWindow::newProblemFile}, {"FILEOPEN", &MainWindow::openFileFromDialog},
      {"SAVEPROBLEMAS", &MainWindow::saveAs},       {"NEWOPERATION", &MainWindow::openNewOperation},
      {"BASEOPERATIONCHANGE", &MainWindow::baseOperationInfoChanged},
      {"ADDRATIONINFO", &MainWindow::addRationInformation}, {"SHOWSAVEDRATIONS", &MainWindow::showSavedRations},
  };
  for (const auto& [name, method] : own) router_.add(name, [this, m = method] { (this->*m)(); });
  router_.add("SAVEPROBLEM", [this] { saveProblem(); });
  router_.add("FILECLOSE", [this] { closeFile(); });
  matrices::registerCommands(router_, *this);
  reports::registerCommands(router_, *this);
  entry::registerCommands(router_, *this);
  entry::setNutrientDefinitionSource([] {
    std::vector<entry::NutrientDecimals> defs;
    for (const app::NutrientDefinition& d : app::nutrientDesc) defs.push_back({d.shortName, d.decimals});
    return defs;
  });
  manual::registerCommands(router_, *this);
  nasem::registerCommands(router_, *this);
  nrc2001::registerEvaluationCommands(router_, *this);
  // The NRC report commands; the navigation item closes every child window first.
  router_.add("NRCSIMULAT", [this] { app::runNrcRequirementReport(reports::viewerActions(*editors_)); });
  router_.add("NRC_NUT_REQ_REP", [this] {
    closeChildWindows();
    app::runNrcRequirementReport(reports::viewerActions(*editors_));
  });
  // Report > Nutrient Requirements > INRA-Estimates and the navigation bar's INRA-NRQ Estimates.
  router_.add("INRA_NUT_REQ_REP", [this] {
    if (const auto kind = entry::chooseInraModel()) entry::runRequirementReport(*kind, reports::viewerActions(reportEditors()));
  });
  update::registerCommands(router_, *this);
  for (const app::LaterCommand& c : app::laterCommands()) {
    if (!router_.has(c.symbol)) router_.add(c.symbol, &showNotAvailable);
  }
  // The NASEM animal dialog is a command of the window that no menu item sends.
  router_.add("NASEMSIMULAT", &showNotAvailable);
}

CommandRouter::Outcome MainWindow::command(std::string_view symbol) {
  return router_.dispatch(symbol);
}

NavigationPane* MainWindow::navigationPane() const { return qobject_cast<NavigationPane*>(navigationPaneWidget()); }

NavigationBar* MainWindow::navigationBar() const {
  NavigationPane* pane = navigationPane();
  return pane ? pane->navigationBar() : nullptr;
}

// --- menu state ------------------------------------------------------------------------------

void MainWindow::enableMenuCommands() {
  problem::ActiveProblem& p = problem::activeProblem();
  const app::MenuStep step = app::menuStep(shapeOf(p));
  // While the report editor's menu is in place the main menu is set when it comes back.
  gui::CommandSet* set = commands();
  if (set && !editors_->editorMenuShown()) {
    for (const auto& [id, on] : step.switches) set->setEnabled(id, on);
  }
  p.enoughData = step.enoughData;
  if (step.resetProblem) {
    setWindowTitle(QString::fromStdString(app::closedCaption(operation().currentOperationCode)));
    // The entry mode, its changed flag and the nutrient system outlive the problem.
    const bool modeChanged = p.entryModeChanged;
    p.reset();
    p.entryModeChanged = modeChanged;
    rationBox_->select(1);
  }
  enableMenuItems();
}

void MainWindow::enableMenuItems() {
  NavigationBar* bar = navigationBar();
  if (!bar) return;
  for (const auto& [name, on] : app::navigationStep(shapeOf(problem::activeProblem()))) {
    bar->setItemEnabled(name, on);
  }
  navigationPane()->fitBarToPane();
}

// --- child windows ---------------------------------------------------------------------------

void MainWindow::addChildOnce(gui::ChildWindow* window) {
  if (!window) return;
  const auto list = childWindows();
  if (std::find(list.begin(), list.end(), window) == list.end()) addChild(window);
}

void MainWindow::removeChildWindow(gui::ChildWindow* window) {
  const auto list = dataWindows();
  if (std::find(list.begin(), list.end(), window) == list.end()) return;
  window->hide();
  mdiArea()->removeSubWindow(window);
}

std::vector<gui::ChildWindow*> MainWindow::dataWindows() const {
  // A window that has closed has left the MDI area, though it may not be destroyed yet; the
  // report editors are listed apart.
  const QList<QMdiSubWindow*> inArea = mdiArea()->subWindowList();
  const auto& editors = editors_->editorWindows();
  std::vector<gui::ChildWindow*> out;
  for (gui::ChildWindow* w : childWindows()) {
    const bool editor = std::find(editors.begin(), editors.end(), w) != editors.end();
    if (inArea.contains(w) && !editor) out.push_back(w);
  }
  return out;
}

gui::ChildWindow* MainWindow::dataWindowOfClass(std::string_view className) const {
  for (gui::ChildWindow* w : dataWindows()) {
    if (w->windowName() == className) return w;
  }
  return nullptr;
}

bool MainWindow::closeDataChildWindows() {
  std::vector<QPointer<gui::ChildWindow>> list;
  for (gui::ChildWindow* w : dataWindows()) {
    w->hide();
    list.emplace_back(w);
  }
  // Each window commits its rows as it closes and leaves the list; one that refuses comes back
  // as it was.
  bool all = true;
  for (const auto& w : list) {
    if (!w) continue;
    if (w->close()) {
      if (w) removeChildWindow(w);
    } else {
      all = false;
      w->show();
    }
  }
  return all;
}

std::vector<gui::ChildWindow*> MainWindow::windowsToClose() const {
  std::vector<gui::ChildWindow*> all = dataWindows();
  const auto& editors = editors_->editorWindows();
  all.insert(all.end(), editors.begin(), editors.end());
  return all;
}

bool MainWindow::askEveryWindow() {
  // Each window is asked while it is the one on view, so that the user sees the work a
  // question is about; a Cancel in any of them keeps every window with its work.
  std::vector<QPointer<gui::ChildWindow>> asked;
  for (gui::ChildWindow* w : windowsToClose()) {
    if (w->isMinimized()) w->showNormal();
    mdiArea()->setActiveSubWindow(w);
    asked.emplace_back(w);
    if (!w->askBeforeClose()) {
      for (const auto& a : asked) {
        if (a) a->forgetCloseAnswer();
      }
      return false;
    }
  }
  return true;
}

bool MainWindow::closeAskedWindows() {
  const bool all = dataWindows().empty() || closeDataChildWindows();
  closeReportEditors();
  // A window that still stayed keeps its work and asks again when it is next closed.
  if (all && editors_->editorWindows().empty()) return true;
  for (gui::ChildWindow* w : windowsToClose()) w->forgetCloseAnswer();
  return false;
}

bool MainWindow::closeAllWindows() {
  // Every question comes before any window closes: a Cancel in the last keeps the windows
  // answered before it, with their work.
  return askEveryWindow() && closeAskedWindows();
}

void MainWindow::commitWindowChanges() {
  for (gui::ChildWindow* w : dataWindows()) {
    if (auto* committer = dynamic_cast<gui::RowCommitter*>(w)) committer->writeRowsBack();
  }
}

void MainWindow::closeReportEditors() {
  if (!editors_->editorWindows().empty()) editors_->closeReportEditors();
}

void MainWindow::placeChild(gui::ChildWindow* window, Opening how) {
  QMdiArea* area = mdiArea();
  switch (how) {
    case Opening::Single:
      window->resize(area->viewport()->size());
      moveWindowInsideOwner(window, 1);
      window->showNormal();
      tileWindows();
      break;
    case Opening::TwoPane:
      window->resize(area->viewport()->size());
      moveWindowInsideOwner(window, 1);
      window->showMaximized();
      break;
    case Opening::Maximised:
    case Opening::FullWidth:
      window->showMaximized();
      break;
  }
}

gui::ChildWindow* MainWindow::openDataWindow(std::string_view className, Opening how,
                                               const std::function<gui::ChildWindow*()>& make) {
  if (gui::ChildWindow* open = dataWindowOfClass(className)) {
    if (how == Opening::FullWidth)
      open->showMaximized();
    else
      open->showNormal();
    showOpenWindows();
    return open;
  }
  closeAllWindows();
  // The four-pane window needs the full width; it switches the pane on again as it closes.
  if (how == Opening::FullWidth) leftPaneVisible(false);
  gui::ChildWindow* window = make();
  if (!window) return nullptr;
  addChildOnce(window);
  placeChild(window, how);
  return window;
}

// --- notices, panes and arrangement ------------------------------------------------------------

void MainWindow::showOpenWindows() { prompter().notice("Allready open!", 500); }

void MainWindow::openStartGroup() {
  NavigationBar* bar = navigationBar();
  if (!bar || bar->bar().activeHeaderName() == kStartGroup) return;
  bar->bar().activeHeaderName(kStartGroup);
  navigationPane()->fitBarToPane();
}

void MainWindow::addRationBoxToToolbar() {
  gui::CommandSet* set = commands();
  QToolBar* toolbar = set ? set->toolBar() : nullptr;
  if (!toolbar) return;
  operations::checkCurrentRationRegister();
  rationCodeCombo_ = new QComboBox(this);
  rationCodeCombo_->setObjectName(QStringLiteral("rationCodeCombo"));
  rationCodeCombo_->setToolTip(QStringLiteral("Quick access to the data file with ration codes"));
  // A screen reader reads the box by the caption beside it; the tip tells what it is for.
  rationCodeCombo_->setAccessibleName(QStringLiteral("Registered Rations"));
  rationCodeCombo_->setAccessibleDescription(rationCodeCombo_->toolTip());
  rationCodeCombo_->setMinimumWidth(200);
  rationBox_->refillRationCodes();
  // Back from the report editor the box shows the entry it showed before.
  const int remembered = editors_->rememberedRationItem();
  if (remembered > 0) rationBox_->select(remembered);
  showRationBox();
  connect(rationCodeCombo_, &QComboBox::activated, this, [this](int index) { listSelectionChanged(index + 1); });
  auto* band = new QWidget(toolbar);
  band->setObjectName(QStringLiteral("rationCodeBand"));
  auto* layout = new QHBoxLayout(band);
  layout->setContentsMargins(6, 0, 0, 0);
  auto* caption = new QLabel(QStringLiteral("Registered Rations:"), band);
  caption->setBuddy(rationCodeCombo_);
  layout->addWidget(caption);
  layout->addWidget(rationCodeCombo_);
  band->setMinimumHeight(22);
  toolbar->addSeparator();
  toolbar->addWidget(band);
}

void MainWindow::showRationBox() {
  if (!rationCodeCombo_) return;
  const auto& list = rationBox_->rationCodeCb();
  const QSignalBlocker quiet(rationCodeCombo_);
  rationCodeCombo_->clear();
  for (const auto& [shown, file] : list) {
    rationCodeCombo_->addItem(QString::fromStdString(shown), QString::fromStdString(file));
  }
  // A register that cannot be read still leaves the header entry to show.
  if (list.empty()) {
    rationCodeCombo_->addItem(QString::fromUtf8(kNoRationCode), QString::fromUtf8(kNoRationCode));
  }
  rationCodeCombo_->setCurrentIndex(std::max(0, rationBox_->current() - 1));
  rationCodeCombo_->update();
}

void MainWindow::listSelectionChanged(int item) {
  // Opening a problem from the box replaces the active problem: not while a step runs.
  if (shellBusy()) {
    prompter().status(kBusyText);
    showRationBox();
    return;
  }
  BusyScope busy;
  files_->listSelectionChanged(item);
  // Whatever the pick led to, the box shows the entry of the problem that is open now (the
  // pick itself when it could not be opened and nothing else is open).
  showRationBox();
}

void MainWindow::refillRationBox() {
  rationBox_->refillRationCodes();
  rationBox_->select(1);
  if (problem::activeProblem().problemFileServer) {
    rationBox_->showRationOfFile(app::ProblemCommands::openFile());
  }
}

void MainWindow::cascadeWindows() { cascadeChildren(); }

void MainWindow::arrangeIcons() {
  // Minimised children line up at the bottom of the MDI area.
  for (QMdiSubWindow* w : mdiArea()->subWindowList()) {
    if (w->isMinimized()) w->showMinimized();
  }
}

void MainWindow::tileWindows() { tileChildren(); }

// --- help --------------------------------------------------------------------------------------

void MainWindow::showHelpTopic(const char* topic) { openHelpOnTopic(topic, this); }

void MainWindow::showHelpIndex() { showHelpTopic(kHelpIndexTopic); }
void MainWindow::showHelpContents() { showHelpTopic(kHelpContentsTopic); }

// --- position ------------------------------------------------------------------------------------

void MainWindow::resetWindowPosition() {
  SettingsFile store(programFolders().programFolderPath, kProgramId);
  if (!store.opened()) return;
  const std::string text = store.readSetting("ORScrPos");
  store.closeStore();
  const auto pos = app::parseScreenPosition(text);
  if (!pos) return;
  // The saved size is the outer size; the frame's share (known once the window is shown) is
  // taken off for the client area.
  showNormal();
  const QSize frame = frameGeometry().size() - geometry().size();
  move(pos->left, pos->top);
  resize(std::max(1, pos->width - frame.width()), std::max(1, pos->height - frame.height()));
  raise();
}

app::Rect MainWindow::firstStartOuter() const {
  const QRect area = gui::availableArea(this);
  return app::firstStartPlacement({area.left(), area.top(), area.width(), area.height()});
}

void MainWindow::saveWindowPosition() {
  SettingsFile store(programFolders().programFolderPath, kProgramId);
  if (!store.opened()) return;
  const QRect outer = frameGeometry();
  store.writeSetting("ORScrPos", app::formatScreenPosition(
                               {outer.left(), outer.top(), outer.width(), outer.height()}));
  store.closeStore();
  prompter().status("Window sizes saved...");
}

// --- commands ------------------------------------------------------------------------------------

void MainWindow::exitProgram() {
  // The close query runs after the command has ended, so that it does not find the program
  // busy with this very command.
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void MainWindow::optimalSolution() {
  closeAllWindows();
  // The run takes the optimizer of the problem's nutrient system (INRA or standard).
  if (optimizer::runLeastCost(false) == 0) return;
  reports::CurrentReport& report = reports::currentReport();
  report.newSolutionReport = true;
  showCurrentReport();
  report.newSolutionReport = false;
  QCoreApplication::processEvents();
}

void MainWindow::showCurrentReport() { reports::showCurrentReport(reports::viewerActions(*editors_)); }

void MainWindow::openCalculator() { win::startExternal(win::ExternalProgram::Calculator); }

void MainWindow::openProgramSettings() {
  ProgramSettingsDialog dialog(this);
  prompter().runModal(dialog);
}

void MainWindow::AboutIcon() {
  AboutDialog dialog(this);
  prompter().runModal(dialog);
}

void MainWindow::addNewUser() {
  UserAccountDialog dialog(this, "Add New User", true);
  prompter().runModal(dialog);
}

void MainWindow::changeUserAndPassword() {
  UserAccountDialog dialog(this, "Change Name-Password", false);
  prompter().runModal(dialog);
}

void MainWindow::newProblemFile() {
  files_->newProblemFile([this] { return operations::askNewRationDetails(this); });
}

void MainWindow::openFileFromDialog() { files_->openFileFromDialog(); }

bool MainWindow::closeFile() { return files_->closeFile(); }

bool MainWindow::saveProblem() { return files_->saveProblem(); }

void MainWindow::saveAs() { files_->saveAs(); }

bool MainWindow::openFileAtPath(const std::string& path, std::string_view mode) {
  return files_->openFileAtPath(path, mode);
}

void MainWindow::openNewOperation() {
  if (!operations::openNewOperation(operationAsker(this))) return;
  // The new operation is current with its own register and problem-file folder: the box
  // lists its rations, and an open problem, which stays where it was, is named by its path.
  refillRationBox();
  if (problem::activeProblem().problemFileServer) {
    setWindowTitle(QString::fromStdString(
        app::openCaption(app::ProblemCommands::openFile())));
  }
  enableMenuCommands();
}

void MainWindow::baseOperationInfoChanged() {
  operations::baseOperationInfoChanged(operationAsker(this));
}

void MainWindow::showRegister(bool listMode) {
  using Mode = operations::RationRegisterLogic::Mode;
  if (!operations::showRationRegister(this, listMode ? Mode::List : Mode::Add)) return;
  std::error_code ec;
  if (problem::activeProblem().problemFileServer &&
      !fs::exists(app::ProblemCommands::openFile(), ec)) {
    // Saved Rations deleted the open problem's file with its ration: the problem has no file
    // left to be saved into, so it is closed rather than kept as if it could still be saved.
    const std::string name = openFileName();
    closeAllWindows();
    files_->closeProblemData();
    infoBox("The " + name + " file of the open problem was deleted with its ration record.\n\n"
            "The problem has been closed.",
            "Warning...");
  }
  refillRationBox();
}

void MainWindow::addRationInformation() { showRegister(false); }

void MainWindow::showSavedRations() { showRegister(true); }

gui::CommandSet* MainWindow::mainCommands() {
  return editors_ && editors_->editorMenuShown() ? nullptr : commands();
}

void MainWindow::openNrcSampleFile(const std::string& path) {
  nrc2001::openNrcSampleFile(*this, path);
}

void MainWindow::openNasemSampleFile(const std::string& path) {
  nasem::openNasemSampleFile(*this, path);
}

// --- closing -------------------------------------------------------------------------------------

bool MainWindow::confirmClose() {
  // A solve or a modal step still runs: ending the program now would pull the problem away
  // from under it.
  if (shellBusy()) {
    prompter().status(kBusyText);
    return false;
  }
  BusyScope busy;
  if (settings().savePositionOnExit) saveWindowPosition();
  // The exit is asked before anything closes: a No leaves every window as it was, with its
  // edits. Once the exit goes ahead, every question comes before anything closes: each changed
  // window in turn, on view while it is asked about (the data and evaluation windows, then the
  // report editors), then the problem, into which the entry windows have committed their rows.
  // A Cancel in any of them, or a save that failed, keeps every window and the problem.
  if (prompter().message("Exit...", "Are you sure you want to exit " VEXA_PROGRAM_TITLE "?",
                         MsgButtons::YesNo, MsgIcon::Question) != Answer::Yes) {
    return false;
  }
  if (!closeWindowsAsking([this] { return askAboutProblem(); })) return false;
  problem::closeProblemFile();
  return true;
}

bool MainWindow::closeWindowsAsking(const std::function<bool()>& askProblem) {
  if (!askEveryWindow()) return false;
  commitWindowChanges();
  if (!askProblem()) {
    for (gui::ChildWindow* w : windowsToClose()) w->forgetCloseAnswer();
    return false;
  }
  // Still changed after the question: its changes were let go (No).
  const problem::ActiveProblem& p = problem::activeProblem();
  const bool letGo = p.problemFileServer && p.anyChanged();
  if (!closeAskedWindows()) return false;
  // A window whose close changed the problem after all has it asked about now.
  return letGo || askProblem();
}

bool MainWindow::askAboutProblem() {
  problem::ActiveProblem& p = problem::activeProblem();
  if (!p.problemFileServer || !p.anyChanged()) return true;
  // A save that failed has told why; it, Cancel and Escape keep the program, so that the data
  // is not lost.
  return askToSaveBeforeLeaving(
      "The data in " + openFileName() + " file has changed!\n\nDo you want to save the changes?",
      [this, &p] { return saveProblem() && !p.anyChanged(); }, SaveButtons::WithCancel);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (confirmClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace vexa
