/*
 * Dispatches the menu commands shared by child windows. Closing and arranging act directly on the
 * window or its shell. Help and About are forwarded as command ids to the shell's command table.
 * Context help opens with the shell as owner, or with the window itself when it has no shell.
 */
#include "common/ui/child_commands.h"

#include "common/command_ids.h"
#include "common/ui/help_window.h"
#include "platform/gui/commands.h"

namespace vexa {

bool runSharedChildCommand(gui::ChildWindow& window, std::string_view symbol) {
  gui::ShellWindow* main = window.shell();
  const auto trigger = [main](int id) {
    // Both the shell and its command table are checked, so a window without them ignores these
    // commands but still reports them as handled.
    if (main && main->commands()) main->commands()->trigger(id);
  };
  if (symbol == "CLOSE") {
    window.close();
  } else if (symbol == "WINDOWCASCADE") {
    if (main) main->cascadeChildren();
  } else if (symbol == "WINDOWTILE") {
    if (main) main->tileChildren();
  } else if (symbol == "HELPINDEX") {
    trigger(cmd::ID_HELP_INDEX);
  } else if (symbol == "HELPCONTENTS") {
    trigger(cmd::ID_HELP_CONTENTS);
  } else if (symbol == "ABOUT") {
    trigger(cmd::ID_ABOUT);
  } else {
    // An unknown symbol returns false so the caller can go on to its own commands.
    return false;
  }
  return true;
}

void showWindowHelp(gui::ChildWindow& window, std::string_view topic) {
  QWidget* owner = window.shell();
  // The shell is preferred as owner; the window itself is used only when there is no shell.
  openHelpOnTopic(topic, owner ? owner : static_cast<QWidget*>(&window));
}

}  // namespace vexa
