#pragma once
// The main window's side of the report editor: it opens editor windows for the current
// report, for new documents and for chosen or dropped files, keeps the list of open editor
// windows, closes them all on request, and switches the main window between its main menu and
// the editor menu buildEditorMenu. The main window owns one ReportEditors and tells it, through
// Hooks, how to do the few things that belong to the main window itself.
#include <QObject>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/prompt/prompter.h"

namespace vexa::gui {
class CommandSet;
class ShellWindow;
}  // namespace vexa::gui

namespace vexa::reports {

class ReportEditorWindow;

// True only while the NASEM evaluation window has its requirement report shown: that window
// stays open and the editor keeps its default size.
bool& nasemReport();

class ReportEditors : public QObject {
  Q_OBJECT

 public:
  struct Hooks {
    // Closes the main window's data windows (each writes its rows back).
    std::function<void()> closeDataWindows;
    // The main menu buildMainMenu, made new each time it comes back.
    std::function<std::unique_ptr<gui::CommandSet>()> mainMenu;
    std::function<void()> enableMenuCommands;
    std::function<void()> addRationBoxToToolbar;
    // Current item number of the ration-code combo box of the main toolbar.
    std::function<int()> rationItem;
    // Runs a command of the main window (window arrangement, help, About); false when unknown.
    std::function<bool(const std::string& symbol)> mainCommand;
    // Shows a help topic.
    std::function<void(const std::string& topic)> showHelp;
    // The data-file folder (problemFolder); the base operation's "Data" folder when not given.
    std::function<std::filesystem::path()> dataFolder;
  };

  ReportEditors(gui::ShellWindow* shell, Hooks hooks = {});
  ~ReportEditors() override;

  // Shows the current report in a new editor window under the editor menu (a new empty
  // document when there is no report file); other child windows close first.
  void showReportInEditor();
  // Opens an editor window for the file; false (and no window) when it cannot be read.
  bool openEditorWindow(const std::string& path, bool readOnly = false);
  void startNewEditorFile();
  bool openEditorFileFromDialog();
  bool openEditorFile(const std::string& path, bool readOnly);
  // Files dropped on the main window, in order.
  void openDroppedFiles(const std::vector<std::string>& files);
  void setUpPrinter();
  void showEditorHelp();

  // The open editor windows in opening order.
  const std::vector<ReportEditorWindow*>& editorWindows() const { return windows_; }
  void addEditorWindow(ReportEditorWindow* window);
  void removeEditorWindow(ReportEditorWindow* window);
  // Ends every editor window, each with its own save question.
  void closeReportEditors();
  void returnToMainMenu();

  // True while the editor menu is the main window's menu.
  bool editorMenuShown() const { return editorMenu_; }
  long newDocumentCount() const { return newDocuments_; }
  int rememberedRationItem() const { return rationItem_; }
  const PrintSetup& printSetup() const { return printSetup_; }

  // Runs a command of the editor menu: the active editor window's operation of that name when
  // it has one, else the main window's.
  void dispatch(const std::string& symbol);

 private:
  ReportEditorWindow* activeEditor() const;
  std::filesystem::path dataFolder() const;
  void enableSave(bool on);
  void closeAll();

  gui::ShellWindow* shell_;
  Hooks hooks_;
  std::vector<ReportEditorWindow*> windows_;
  bool editorMenu_ = false;
  long newDocuments_ = 0;
  int rationItem_ = 0;
  PrintSetup printSetup_;
};

}  // namespace vexa::reports
