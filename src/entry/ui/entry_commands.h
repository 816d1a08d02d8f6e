#pragma once
// The commands of the entry windows: Active Problems Entries > Feed Ingredient Data opens the
// feed-ingredient window.
namespace vexa {
class CommandRouter;
}
namespace vexa::gui {
class ShellServices;
}

namespace vexa::entry {

void registerCommands(CommandRouter& router, gui::ShellServices& shell);

}  // namespace vexa::entry
