/*
 * Registers the commands of every entry window on one router: the feed window's own command here,
 * the nutrient, active-matrix, ratio, group and composite ones through their own registration
 * functions.
 */
#include "entry/ui/entry_commands.h"

#include "common/command_router.h"
#include "entry/ui/active_matrix_window.h"
#include "entry/ui/composite_window.h"
#include "entry/ui/feed_window.h"
#include "entry/ui/nutrient_window.h"
#include "entry/ui/ratio_window.h"
#include "entry/ui/group_window.h"
#include "platform/gui/shell_services.h"

namespace vexa::entry {

void registerCommands(CommandRouter& router, gui::ShellServices& shell) {
  // The lambdas capture `shell` by reference, so the ShellServices object must outlive the
  // router's commands.
  router.add("FEED_ENTRY", [&shell] {
    shell.openDataWindow(kFeedWindowName, gui::ShellServices::Opening::Single,
                         [&shell] { return new FeedEntryWindow(shell); });
  });
  registerNutrientCommands(router, shell);
  registerActiveMatrixCommand(router, shell);
  router.add("RATIO_ENTRY", [&shell] { openRatioWindow(shell); });
  registerGroupCommands(router, shell);
  registerCompositeCommands(router, shell);
}

}  // namespace vexa::entry
