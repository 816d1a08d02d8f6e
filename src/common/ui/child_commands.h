#pragma once
// The commands every data window's menus share: closing the window, arranging the main
// window's child windows, and the main window's help index, contents and about box.
#include <string_view>

#include "platform/gui/shell.h"

namespace vexa {

// Runs `symbol` when it is one of the shared commands ("CLOSE", "WINDOWCASCADE", "WINDOWTILE",
// "HELPINDEX", "HELPCONTENTS", "OHAKKINDA"); false when it is none of them. Commands that need
// the main window do nothing while the window has none.
bool runSharedChildCommand(gui::ChildWindow& window, std::string_view symbol);

}  // namespace vexa
