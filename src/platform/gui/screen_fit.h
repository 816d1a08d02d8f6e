#pragma once
// Top-level windows that open whole on the screen. The available geometry of a screen is the
// screen less its panels and docks; a window's outer rectangle (its frame included) is kept
// inside it. Under a window manager the frame appears only after the window is shown; a
// placement made before then takes the outer size for the client size, so a window is placed
// again once it is framed.
#include <QMargins>
#include <QRect>

class QWidget;

namespace vexa::gui {

// The rectangle `want` moved into `area`, and shrunk to the area's size where it is larger, so
// that it lies whole inside; a rectangle already inside is returned as it is.
QRect fitInside(const QRect& want, const QRect& area);

// The frame a window manager usually puts around a window (title bar and borders), taken for a
// window not yet framed.
QMargins assumedFrame();

// The available geometry of the screen `window` is on (the primary screen when it has none).
QRect availableArea(const QWidget* window);

// The window's own (client) rectangle that gives it the outer rectangle `outer`, with its frame
// as last measured: `measuredOuter` and `measuredClient` are the window's outer and client
// rectangles at one moment. Under a window manager the frame is known only once the window is
// shown; a size set before then is taken as the client size and the window grows by its frame
// at every start unless the placement is made again with the measured frame.
QRect clientRectForOuter(const QRect& outer, const QRect& measuredOuter, const QRect& measuredClient);

// Places `window` (shown, or about to be) so that its outer rectangle is `outer` (with
// `insideScreen`, fitted inside the available geometry of its screen), and places it again
// whenever the window manager reports the frame within the next two seconds or until the frame
// is known and the rectangle holds. Before a window is shown its frame is taken as the usual
// one; a shown window without a frame has none.
void keepOuterGeometry(QWidget* window, const QRect& outer, bool insideScreen);

}  // namespace vexa::gui
