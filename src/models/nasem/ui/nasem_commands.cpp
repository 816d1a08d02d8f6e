/*
 * Opens the NASEM evaluation child window through the shell and registers the NASEMSAMFEED command
 * that opens it.
 */
#include "models/nasem/ui/nasem_commands.h"

#include <QMdiArea>

#include "common/command_router.h"
#include "models/nasem/ui/nasem_sample_window.h"
#include "platform/gui/shell.h"
#include "platform/gui/shell_services.h"

namespace vexa::nasem {

gui::ChildWindow* openNasemWindow(gui::ShellServices& shell) {
  gui::ChildWindow* window = shell.openDataWindow(
      kNasemWindowName, gui::ShellServices::Opening::FullWidth,
      [&shell]() -> gui::ChildWindow* { return new NasemSampleWindow(shell); });
  // The navigation pane is shown again when no window came back.
  if (!window) shell.showNavigationPane(true);
  return window;
}

void openNasemSampleFile(gui::ShellServices& shell, const std::string& path) {
  auto* window = dynamic_cast<NasemSampleWindow*>(openNasemWindow(shell));
  if (!window) return;
  window->openFileAtPath(path);
  // The file is loaded first, and then the child windows are tiled.
  window->runCommand("WINDOWTILE");
}

void registerCommands(CommandRouter& router, gui::ShellServices& shell) {
  router.add("NASEMSAMFEED", [&shell] { openNasemWindow(shell); });
}

}  // namespace vexa::nasem
