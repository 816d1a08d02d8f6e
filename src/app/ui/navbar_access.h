#pragma once
// What a screen reader sees of the navigation bar: the bar as a list of tabs, one per group
// (named by its caption, selected while open), and under each group its items as list items
// (named by their captions, disabled as the bar shows them, invisible while their group is
// closed or they are scrolled away, focused where the keyboard stands). "Press" on a group
// opens it; on an item it runs the item's command as a click does.
#include <string>

class QAccessibleInterface;

namespace vexa {

class NavigationBar;

// Makes the bar's accessible interface the one above (once per program).
void installNavigationBarAccessibility();

// The accessible interface of an item of the bar's open group; nullptr when there is none.
QAccessibleInterface* navigationItemAccessible(NavigationBar* bar, const std::string& item);

}  // namespace vexa
