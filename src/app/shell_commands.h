#pragma once
// The command vocabulary of the main window: the menu bar EMPTYSHELLMENU with its popups and
// items, the toolbar that comes with it and the accelerators EMPTYSHELLMENU_ACCELERATOR. Every
// item carries the name of the main-window method it calls; a toolbar button and an
// accelerator name an item by its command id. Plain tables, so that the window layer builds
// its menu from them and a test can walk every command without a window.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::app {

// Command ids of the main menu.
enum CommandId : int {
  ID_FILE = 10500,
  ID_NEW = 10501,
  ID_OPEN = 10503,
  ID_CLOSE = 10504,
  ID_SAVE = 10506,
  ID_SAVE_AS = 10507,
  ID_NEW_OPERATION = 10509,
  ID_BASE_OPERATION = 10510,
  ID_EXIT = 10512,
  ID_ENTRIES = 10513,
  ID_FEED_DATA = 10514,
  ID_NUTRIENT_DATA = 10515,
  ID_MATRIX_WRITING = 10517,
  ID_NUTRIENT_RATIOS = 10519,
  ID_FEED_GROUPS = 10520,
  ID_FEED_NUTRIENT = 10522,
  ID_NUTRIENT_RATIO_PAIR = 10523,
  ID_FEED_GROUP_PAIR = 10524,
  ID_QUADRUPLE = 10526,
  ID_SOLUTION = 10527,
  ID_OPTIMAL = 10528,
  ID_MANUAL = 10530,
  ID_NRC2001 = 10532,
  ID_NASEM2021 = 10533,
  ID_REPORT = 10534,
  ID_PRICES = 10535,
  ID_MATRIX_REPORT = 10537,
  ID_REQUIREMENTS = 10539,
  ID_NRC_ESTIMATES = 10540,
  ID_INRA_ESTIMATES = 10542,
  ID_RESULTS = 10543,
  ID_VIEWER = 10544,
  ID_REFERENCE_MATRICES = 10545,
  ID_SELECT_MATRIX = 10546,
  ID_MATRIX_PROGRAM = 10547,
  ID_MATRIX_NRC = 10549,
  ID_MATRIX_NASEM = 10550,
  ID_MATRIX_INRA = 10552,
  ID_MATRIX_OPERATIONS = 10553,
  ID_ADD_DELETE_NUTRIENTS = 10554,
  ID_EDIT_MATRIX = 10555,
  ID_BACKUP = 10557,
  ID_FROM_BACKUP = 10558,
  ID_SETTINGS = 10559,
  ID_DO_SETTINGS = 10560,
  ID_RATIONS = 10561,
  ID_ADD_RATION = 10562,
  ID_SAVED_RATIONS = 10564,
  ID_HELP = 10565,
  ID_HELP_INDEX = 10566,
  ID_HELP_CONTENTS = 10567,
  ID_ADD_USER = 10569,
  ID_CHANGE_USER = 10570,
  ID_UPDATE = 10576,
  ID_ABOUT = 10579,
};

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
