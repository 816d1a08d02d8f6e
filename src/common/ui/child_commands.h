#pragma once
// The commands every data window's menus share: closing the window, arranging the main
// window's child windows, the main window's help index, contents and about box, and the help
// window opened on the window's own topic.
#include <string_view>

#include "platform/gui/shell.h"

namespace vexa {

// Runs `symbol` when it is one of the shared commands ("CLOSE", "WINDOWCASCADE", "WINDOWTILE",
// "HELPINDEX", "HELPCONTENTS", "AboutIcon"); false when it is none of them. Commands that need
// the main window do nothing while the window has none.
bool runSharedChildCommand(gui::ChildWindow& window, std::string_view symbol);

// Context Help: the help window on `topic` (a topic of common/help_topics.h), owned by the main
// window.
void showWindowHelp(gui::ChildWindow& window, std::string_view topic);

}  // namespace vexa
