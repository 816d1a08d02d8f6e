/*
 * Constructors only. The dialog turns on its base class's hover tracking. The child window creates
 * a PointerTracker on its surface and enables it at once, before any controls are built.
 */
#include "controls/ui/hover_tracking.h"

namespace vexa::controls {

HoverTrackingDialog::HoverTrackingDialog(QWidget* owner, const gui::TemplateSpec& layout)
    : gui::Dialog(owner, layout) {
  setHoverTracking(true);
}

HoverTrackingChildWindow::HoverTrackingChildWindow(const gui::TemplateSpec& layout, QWidget* parent)
    : gui::ChildWindow(layout, parent), tracker_(new gui::PointerTracker(surface())) {
  tracker_->setEnabled(true);
}

}  // namespace vexa::controls
