#pragma once
// The command of the update window: Help > Update Program (ZQVFTP) opens "Program Update
// Interface" modally, owned by the main window.
namespace vexa {
class CommandRouter;
}
namespace vexa::gui {
class ShellServices;
}

namespace vexa::update {

void registerCommands(CommandRouter& router, gui::ShellServices& shell);

}  // namespace vexa::update
