/*
 * Opens the NRC-2001 evaluation window through the shell's data-window service and registers its
 * menu command. Opening a file named on the command line takes the same path, then opens the file
 * in the window and tiles the child windows.
 */
#include "models/nrc2001/ui/evaluation_commands.h"

#include "common/command_router.h"
#include "models/nrc2001/ui/sample_evaluation_window.h"
#include "platform/gui/shell.h"
#include "platform/gui/shell_services.h"

namespace vexa::nrc2001 {

gui::ChildWindow* openEvaluationWindow(gui::ShellServices& shell) {
  gui::ChildWindow* window = shell.openDataWindow(
      kEvaluationWindowName, gui::ShellServices::Opening::FullWidth,
      [&shell]() -> gui::ChildWindow* { return new SampleEvaluationWindow(shell); });
  // When no window could be made, the navigation pane is shown again.
  if (!window) shell.showNavigationPane(true);
  return window;
}

void openNrcSampleFile(gui::ShellServices& shell, const std::string& path) {
  // When the shell hands back a window of another type, the cast gives null and nothing is opened.
  auto* window = dynamic_cast<SampleEvaluationWindow*>(openEvaluationWindow(shell));
  if (!window) return;
  window->openFileAtPath(path);
  window->runCommand("WINDOWTILE");
}

void registerEvaluationCommands(CommandRouter& router, gui::ShellServices& shell) {
  router.add("NRCSAMPLEFEED", [&shell] { openEvaluationWindow(shell); });
}

}  // namespace vexa::nrc2001
