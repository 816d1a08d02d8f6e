#pragma once
// Fills a navigation bar with what the main window's navigation pane shows: the nineteen
// pictures, the five groups with their sixteen commands (most disabled until a problem is
// open), the first group open, the VLT look with the pane's spacing and grey background.
#include <QIcon>
#include <QList>

namespace vexa {

class NavigationBar;

// Size of the pane's pictures.
inline constexpr int kNavigationIconSize = 32;

// Picture n (1-based) of the pane's image list: the desktop theme's icon when it has one,
// else a drawn stand-in.
QIcon navigationIcon(int index);
QList<QIcon> navigationImageList();

void fillNavigationBar(NavigationBar& bar);

}  // namespace vexa
