#pragma once
// The command vocabulary of the main window: the menu bar buildMainMenu with its popups and
// items, the toolbar that comes with it and the accelerators EMPTYSHELLMENU_ACCELERATOR. Every
// item carries the name of the main-window method it calls; a toolbar button and an
// accelerator name an item by its command id. Plain tables, so that the window layer builds
// its menu from them and a test can walk every command without a window.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/command_ids.h"

namespace vexa::app {

// The command ids (ID_NEW ...) are the program's one list, in common/command_ids.h.
using namespace vexa::cmd;

enum class EntryKind { Popup, Item, Separator };

// One row of the menu table. Depth 0 is a popup of the bar, 1 an entry of that popup, 2 an
// entry of a sub-popup.
struct MenuEntry {
  EntryKind kind = EntryKind::Item;
  int depth = 0;
  int id = 0;
  const char* caption = "";      // with & before the mnemonic letter
  const char* shortcut = "";     // shown at the right of the item
  const char* symbol = "";       // the main-window method the item calls
  const char* description = "";  // the status-bar text while the item is highlighted
  bool off = false;              // disabled when the menu is built
};

struct ToolButton {
  int commandId = 0;  // 0: a separator
  const char* picture = "";
  const char* tooltip = "";
};

struct Accelerator {
  const char* key = "";  // "Ctrl+Y", "F1", "Alt+G"
  int commandId = 0;
};

// The tables, in the order the menu is built.
std::span<const MenuEntry> shellMenu();
std::span<const ToolButton> shellToolbar();
std::span<const Accelerator> shellAccelerators();

// The menu row of a command id (popups included); nullptr for an unknown id.
const MenuEntry* findMenuEntry(int commandId);
// The method name of a command id; "" for an unknown id or a separator.
std::string symbolOf(int commandId);
// The command id the accelerators give a key: the first row whose key matches, or 0.
int commandForKey(std::string_view key);

// The ids of the items disabled when the menu is built, in the order the menu disables them.
std::vector<int> itemsOffAtBuild();

// The method names of every command item of the menu (popups not included), in menu order.
std::vector<std::string> menuCommandSymbols();

}  // namespace vexa::app
