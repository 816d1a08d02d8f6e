#pragma once
// Puts a top-level window at a saved outer rectangle (frame included) once its frame is known.
// Under a window manager the frame appears only after the window is shown; a placement made
// before then takes the outer size for the client size and the window grows at every start.
#include "app/split_frame.h"

class QWidget;

namespace vexa::app {

// Places `window` (already shown or about to be) so that its outer rectangle is `outer`, and
// places it again whenever the window manager reports the frame within the next two seconds
// or until the frame is known and the rectangle holds.
void keepOuterGeometry(QWidget* window, const Rect& outer);

}  // namespace vexa::app
