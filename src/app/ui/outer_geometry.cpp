#include "app/ui/outer_geometry.h"

#include <QRect>

#include "platform/gui/screen_fit.h"

namespace vexa::app {

void keepOuterGeometry(QWidget* window, const Rect& outer) {
  // The saved rectangle stands as the user left it, on whichever screen that was.
  gui::keepOuterGeometry(window, QRect(outer.left, outer.top, outer.width, outer.height),
                         /*insideScreen=*/false);
}

}  // namespace vexa::app
