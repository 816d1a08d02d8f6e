#pragma once
// What the navigation pane shows: five groups of sixteen items, each item named after the main
// window command it runs, with its image and whether it is enabled before a problem is open;
// and the nineteen pictures of the pane's image list.
#include <string>
#include <vector>

namespace vexa::navbar {

struct NavigationItem {
  const char* name;     // command of the main window
  const char* caption;
  int imageIndex;       // 1-based position in the pane's image list
  bool enabledAtStart;
};

struct NavigationGroup {
  const char* name;
  const char* caption;
  std::vector<NavigationItem> items;
};

// The groups in the order the pane adds them.
const std::vector<NavigationGroup>& navigationGroups();

// Names of the pictures of the pane's image list, in list order (index 1 first).
const std::vector<std::string>& navigationImageNames();

// The group the pane opens at start.
inline constexpr const char* kStartGroup = "ACTIVE_PROBLEM_ENTRIES";

// Settings the pane gives the bar after its style.
inline constexpr int kPaneItemSpacing = 8;

}  // namespace vexa::navbar
