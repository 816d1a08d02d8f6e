#pragma once
// MainWindow, the MDI main window: menu, toolbar with the ration-code box, status bar with
// the time of day, the navigation pane on the left and the child windows in the MDI area. It
// keeps the list of its child windows, runs every command of the menu, the toolbar, the
// accelerators and the navigation bar by name, keeps the menus in step with the active
// problem, remembers its position between runs and decides with the user whether the program
// may end.
#include <QComboBox>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/command_router.h"
#include "app/ui/split_shell_window.h"
#include "platform/gui/shell_services.h"

namespace vexa {

class NavigationBar;
class NavigationPane;

namespace reports {
class ReportEditors;
}

namespace app {
class ProblemCommands;
class ProblemShell;
class RationCodeBox;
}

class MainWindow : public SplitShellWindow, public gui::ShellServices {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* owner = nullptr);
  ~MainWindow() override;

  // Runs a command by its method name, as a menu item, button, key or navigation item does.
  CommandRouter::Outcome command(std::string_view symbol);
  CommandRouter& router() { return router_; }

  NavigationPane* navigationPane() const;
  NavigationBar* navigationBar() const;
  QComboBox* rationCodeCombo() const { return rationCodeCombo_; }

  // Menu state.
  void enableMenuCommands();
  void enableMenuItems();

  // Child windows.
  void addChildOnce(gui::ChildWindow* window);
  void removeChildWindow(gui::ChildWindow* window);
  std::vector<gui::ChildWindow*> dataWindows() const;
  gui::ChildWindow* dataWindowOfClass(std::string_view className) const;
  // Closes the data windows; a window that refuses (its save asked for did not happen) stays
  // open with its work. False when one stayed.
  bool closeDataChildWindows();
  // Closes the data windows, then the report editors, every window's question asked before
  // any closes; false when one of either stayed.
  bool closeAllWindows();
  void commitWindowChanges();
  // The report-editor windows, listed apart from the data windows.
  reports::ReportEditors& reportEditors() const { return *editors_; }
  // Ends every report-editor window, each with its own save question.
  void closeReportEditors();

  // What data windows and subsystem commands ask of the main window.
  gui::ChildWindow* openDataWindow(std::string_view className, Opening how,
                                   const std::function<gui::ChildWindow*()>& make) override;
  void closeChildWindows() override { closeAllWindows(); }
  void commitChildWindows() override { commitWindowChanges(); }
  void updateMenuState() override { enableMenuCommands(); }
  gui::CommandSet* mainCommands() override;
  void showNavigationPane(bool on) override { leftPaneVisible(on); }

  // Notices, panes and arrangement.
  void showOpenWindows();
  void openStartGroup();
  void addRationBoxToToolbar();
  void cascadeWindows();
  void arrangeIcons();
  void tileWindows();

  // Help.
  void showHelpIndex();
  void showHelpContents();

  // Position.
  void resetWindowPosition();
  void saveWindowPosition();
  // The outer rectangle of a first start, without a saved position (app/screen_position.h).
  app::Rect firstStartOuter() const;

  // Commands of this window.
  void exitProgram();
  // Solution > Optimal: the least-cost run of the open problem, its report shown in the viewer.
  void optimalSolution();
  void showCurrentReport();
  void openCalculator();
  void openProgramSettings();
  void AboutIcon();
  void addNewUser();
  void changeUserAndPassword();

  // The File commands on problem files: New, Open, Close (false when the problem stays open
  // because saving it failed), Save (false when the writer refused or failed) and Save As.
  void newProblemFile();
  void openFileFromDialog();
  bool closeFile();
  bool saveProblem();
  void saveAs();
  // The operation commands: New Operation and Base Operation Info.
  void openNewOperation();
  void baseOperationInfoChanged();
  // The ration register dialogs: Add Ration Information and Saved Rations.
  void addRationInformation();
  void showSavedRations();

  // The problem-file commands behind the File menu and the ration-code box they keep.
  app::ProblemCommands& problemCommands() const { return *files_; }
  app::RationCodeBox& rationCodeBox() const { return *rationBox_; }

  // Opens a problem file: from the command line (no mode), the ration-code box ("E") or an
  // entry window passing a pick on ("H": the box stays as it is).
  bool openFileAtPath(const std::string& path, std::string_view mode = {});
  // Openers of the sample files named on the command line.
  void openNrcSampleFile(const std::string& path);
  void openNasemSampleFile(const std::string& path);

  // The close query: true lets the window close. The exit question comes first; after its Yes
  // every changed window is asked about, then the problem, and only then does anything close.
  bool confirmClose();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void finishSetup();
  void registerCommands();
  // The main menu buildMainMenu with its toolbar and accelerators, dispatching to this window.
  std::unique_ptr<gui::CommandSet> buildMainMenu();
  void listSelectionChanged(int item);
  // The ration-register dialog in one of its modes; the box is refilled after a save.
  void showRegister(bool listMode);
  // The box lists the current register again and shows the open problem's entry (entry 1
  // with no problem open).
  void refillRationBox();
  // Shows the ration-code box's list and entry in rationCodeCombo.
  void showRationBox();
  // Opens the help window on a topic of the help book (common/help_topics.h).
  void showHelpTopic(const char* topic);
  void placeChild(gui::ChildWindow* window, Opening how);
  // The data windows and the report editors, in the order they are asked about and closed.
  std::vector<gui::ChildWindow*> windowsToClose() const;
  // Every window's question about unsaved work, each window on view while it is asked; false
  // after a Cancel (or a failed save), with every window kept and its answer forgotten.
  bool askEveryWindow();
  // Closes the windows asked about; false when one stayed, every answer then forgotten.
  bool closeAskedWindows();
  // Every window asked, then `askProblem`, and only then the windows closed (the exit and
  // File > Close): false after a Cancel, with every window and the problem kept.
  bool closeWindowsAsking(const std::function<bool()>& askProblem);
  // The problem's question about its changes: false keeps it (Escape, a save that failed).
  bool askAboutProblem();

  CommandRouter router_;
  // Lives in the main menu's toolbar: gone while the report editor's menu is in place.
  QPointer<QComboBox> rationCodeCombo_;
  reports::ReportEditors* editors_ = nullptr;
  // The problem-file commands, which reach this window through FileShell, and the list of the
  // ration-code box (rationCodeCb) they keep; rationCodeCombo shows it.
  class FileShell;
  std::unique_ptr<app::RationCodeBox> rationBox_;
  std::unique_ptr<FileShell> fileShell_;
  std::unique_ptr<app::ProblemCommands> files_;
};

}  // namespace vexa
