#pragma once
// The commands of the "Reference Matrices" menu: selecting one of the four matrices (its check
// mark and the items that act on the selected matrix follow), Backup and Get From Backup.
namespace vexa {
class CommandRouter;
}
namespace vexa::gui {
class CommandSet;
class ShellServices;
}

namespace vexa::matrices {

void registerCommands(CommandRouter& router, gui::ShellServices& shell);

// Check marks and switches of the menu as the selection stands (a menu built anew).
void showMatrixSelection(gui::CommandSet& menu);

}  // namespace vexa::matrices
