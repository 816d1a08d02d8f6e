#pragma once
// The commands of the NASEM evaluation window: Solution > NASEM-2021 Dairy (NASEMSAMFEED)
// opens it with the navigation pane hidden until it closes; a ".NSM" file named on the command
// line (openNasemSampleFile) opens it with that file, the child windows tiled.
#include <string>

namespace vexa {
class CommandRouter;
}
namespace vexa::gui {
class ShellServices;
class ChildWindow;
}  // namespace vexa::gui

namespace vexa::nasem {

void registerCommands(CommandRouter& router, gui::ShellServices& shell);

// Opens the window (or brings the open one forward); nullptr when none could be made.
gui::ChildWindow* openNasemWindow(gui::ShellServices& shell);
// openNasemSampleFile: the window with the file opened in it.
void openNasemSampleFile(gui::ShellServices& shell, const std::string& path);

}  // namespace vexa::nasem
