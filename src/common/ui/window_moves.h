#pragma once
// Window placement and frame helpers.
// moveWindowInsideOwner: moves a window inside its owner (an MDI child inside the MDI area, a dialog
// inside its owner window, a window without owner on the screen) by the rules of
// common/window_placement.h, and returns its new origin in the area.
#include <QPoint>
#include <QSize>
#include <optional>

class QWidget;

namespace vexa {

QPoint moveWindowInsideOwner(QWidget* window, std::optional<int> mode = std::nullopt,
                    std::optional<double> horizontalOffset = std::nullopt,
                    std::optional<double> verticalOffset = std::nullopt);

// Takes the minimize and maximize boxes off the window's frame; with `removeClose` also the
// close box, and the minimize box comes back.
void removeFrameBoxes(QWidget* window, bool removeClose = false);

// The size of the (primary) screen.
QSize screenSize();

}  // namespace vexa
