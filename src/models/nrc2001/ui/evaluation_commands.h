#pragma once
// The commands of the NRC-2001 ration evaluation window: Solution > NRC-2001 Dairy
// (NRCSAMPLEFEED) opens it with the navigation pane hidden until it closes; a ".MAK" file named
// on the command line (openNrcSampleFile) opens it with that file, the child windows tiled.
#include <string>

namespace vexa {
class CommandRouter;
}
namespace vexa::gui {
class ShellServices;
class ChildWindow;
}  // namespace vexa::gui

namespace vexa::nrc2001 {

void registerEvaluationCommands(CommandRouter& router, gui::ShellServices& shell);

// Opens the window (or brings the open one forward); nullptr when none could be made.
gui::ChildWindow* openEvaluationWindow(gui::ShellServices& shell);
// openNrcSampleFile: the window with the file opened in it (shown whether or not the file opened).
void openNrcSampleFile(gui::ShellServices& shell, const std::string& path);

}  // namespace vexa::nrc2001
