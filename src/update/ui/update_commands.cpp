/*
 * Registers the ZQVFTP command; each run builds a new update window, owned by the shell when it is
 * a QWidget, and shows it modally.
 */
#include "update/ui/update_commands.h"

#include <QWidget>

#include "common/command_router.h"
#include "platform/gui/shell_services.h"
#include "platform/prompt/prompter.h"
#include "update/ui/program_update_window.h"

namespace vexa::update {

void registerCommands(CommandRouter& router, gui::ShellServices& shell) {
  router.add("ZQVFTP", [&shell] {
    ProgramUpdateWindow window(dynamic_cast<QWidget*>(&shell));
    prompter().runModal(window);
  });
}

}  // namespace vexa::update
