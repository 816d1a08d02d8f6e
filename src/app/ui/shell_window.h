#pragma once
// SSHELLWINDOW, the MDI main window: menu, toolbar with the ration-code box, status bar with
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

#include "app/command_router.h"
#include "app/ui/split_shell_window.h"

namespace vexa {

class NavigationBar;
class OKOLBARDLG;

namespace reports {
class ReportEditors;
}

// A child window that writes its grid rows back into the active problem when asked (before a
// save).
class RowCommitter {
 public:
  virtual ~RowCommitter() = default;
  virtual void SONKONT2() = 0;
};

class SSHELLWINDOW : public VLTSPLITSHELLWINDOW {
  Q_OBJECT

 public:
  explicit SSHELLWINDOW(QWidget* owner = nullptr);
  ~SSHELLWINDOW() override;

  // Runs a command by its method name, as a menu item, button, key or navigation item does.
  app::CommandRouter::Outcome command(std::string_view symbol);
  app::CommandRouter& router() { return router_; }

  OKOLBARDLG* navigationPane() const;
  NavigationBar* navigationBar() const;
  QComboBox* OCB() const { return ocb_; }

  // Menu state.
  void MI_ENADISABLE();
  void MI_ENADISABAR();

  // Child windows.
  void ADDCHILD(gui::ChildWindow* window);
  void DELETECHILD(gui::ChildWindow* window);
  std::vector<gui::ChildWindow*> GETDATAWINDOWS() const;
  gui::ChildWindow* GETDATAWINDOW(std::string_view className) const;
  void CLOSECHILDREN();
  void CLOSEWINDOWSEXIST();
  void WHOCHANGES();
  // The report-editor windows, listed apart from the data windows.
  reports::ReportEditors& reportEditors() const { return *editors_; }
  // Ends every report-editor window, each with its own save question.
  void CLOSINGCHILD2();

  // How a data window opened by a command is placed.
  enum class Opening { Single, TwoPane, Maximised, FullWidth };
  // The discipline of the window commands: a window of that class already open comes forward
  // with the notice "Allready open!"; otherwise every child window closes (committing its
  // rows) and `make` creates the new one, which is listed and placed as `how` says.
  gui::ChildWindow* openDataWindow(std::string_view className, Opening how,
                                   const std::function<gui::ChildWindow*()>& make);

  // Notices, panes and arrangement.
  void ACIK();
  void OBFIRST();
  void POSTMENUEXDUZENLE();
  void WINDOWCASCADE();
  void WINDOWICON();
  void WINDOWTILE();

  // Help.
  void HELPINDEX();
  void HELPCONTENTS();

  // Position.
  void RESETSHELLPOSITION();
  void SAVESCREENSIZEPOS();

  // Commands of this window.
  void FILEEXIT();
  void CURRENTVIEWER();
  void WIN_HESMAK();
  void DOSETTINGS();
  void OHAKKINDA();
  void ADDNEWUSER();
  void CHANGEUANDP();
  void KAYDET();
  void FILECLOSE();
  void CLOSEDATA();

  // Openers of a file named on the command line.
  void DOOPENFILE(const std::string& path);
  void NRCSAMPLEFEED2(const std::string& path);
  void NASEMSAMPLEFEED2(const std::string& path);

  // The close query: true lets the window close.
  bool QUERYCLOSE();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void POSTINIT();
  void registerCommands();
  // The main menu EMPTYSHELLMENU with its toolbar and accelerators, dispatching to this window.
  std::unique_ptr<gui::CommandSet> EMPTYSHELLMENU();
  void LISTBOXSELECT();
  void showHelpTopic(const char* topic);
  void placeChild(gui::ChildWindow* window, Opening how);

  app::CommandRouter router_;
  // Lives in the main menu's toolbar: gone while the report editor's menu is in place.
  QPointer<QComboBox> ocb_;
  bool resetCombo_ = true;
  reports::ReportEditors* editors_ = nullptr;
  // G_RASKODCB: the ration codes of the current operation, (text shown, problem file).
  std::vector<std::pair<std::string, std::string>> rationCodes_;
};

}  // namespace vexa
