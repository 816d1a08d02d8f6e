/*
 * Constructs NEWDATADIALOG and NEWDATAWINDOW from a template spec with pointer tracking on: hover
 * tracking on the dialog, and an enabled PointerTracker on the window's surface.
 */
#include "controls/ui/newdatawindow.h"

namespace vexa::controls {

NEWDATADIALOG::NEWDATADIALOG(QWidget* owner, const gui::TemplateSpec& layout)
    : gui::Dialog(owner, layout) {
  setHoverTracking(true);
}

NEWDATAWINDOW::NEWDATAWINDOW(const gui::TemplateSpec& layout, QWidget* parent)
    : gui::ChildWindow(layout, parent), tracker_(new gui::PointerTracker(surface())) {
  tracker_->setEnabled(true);
}

}  // namespace vexa::controls
