#pragma once
// What a data window and the commands of a subsystem need of the main window, without knowing
// the main window. Each subsystem registers its commands with
// `<subsystem>::registerCommands(CommandRouter&, gui::ShellServices&)`; its windows derive from
// ChildWindow and, when they hold rows of the active problem, from RowCommitter.
#include <functional>
#include <string_view>

namespace vexa::gui {

class ChildWindow;
class CommandSet;

// A child window that writes its grid rows back into the active problem when asked: before a
// save, a solve or a report, and as it closes.
class RowCommitter {
 public:
  virtual ~RowCommitter() = default;
  virtual void writeRowsBack() = 0;
};

class ShellServices {
 public:
  // How a data window opened by a command is placed: tiled, filling the area as one of two
  // panes, maximised, or maximised with the navigation pane hidden until it closes.
  enum class Opening { Single, TwoPane, Maximised, FullWidth };

  virtual ~ShellServices() = default;

  // The discipline of the window commands: a window of that class already open comes forward
  // with the notice "Allready open!"; otherwise every child window closes (committing its
  // rows) and `make` creates the new one, which is listed and placed as `how` says. Returns the
  // window shown, nullptr when `make` made none.
  virtual ChildWindow* openDataWindow(std::string_view className, Opening how,
                                      const std::function<ChildWindow*()>& make) = 0;
  // Every child window closes, the data windows writing their rows back, the report editors
  // each with its own save question.
  virtual void closeChildWindows() = 0;
  // Every open data window writes its rows back into the active problem.
  virtual void commitChildWindows() = 0;
  // The menus and the navigation bar follow the state of the active problem.
  virtual void updateMenuState() = 0;
  // The main window's own menu, toolbar and accelerators (check marks and switches of its
  // items); nullptr while another window's menu is in place.
  virtual CommandSet* mainCommands() = 0;
  // Hides or shows the navigation pane beside the MDI area.
  virtual void showNavigationPane(bool on) = 0;
};

}  // namespace vexa::gui
