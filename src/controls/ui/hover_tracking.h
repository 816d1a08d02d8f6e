#pragma once
// HoverTrackingDialog and HoverTrackingChildWindow: a dialog and an MDI child window that track the control
// under the pointer and tell it when the pointer arrives (mouseEntered) and leaves (mouseExited),
// for controls that implement gui::HoverAware (the hyperlink text does). Both use the
// dialog base's pointer tracker (platform/gui/pointer_tracking.h); tracking is on from the
// start and covers the controls built afterwards.
#include <QPoint>

#include "platform/gui/dialog.h"
#include "platform/gui/shell.h"

namespace vexa::controls {

class HoverTrackingDialog : public gui::Dialog {
  Q_OBJECT

 public:
  HoverTrackingDialog(QWidget* owner, const gui::TemplateSpec& layout);
};

class HoverTrackingChildWindow : public gui::ChildWindow {
  Q_OBJECT

 public:
  explicit HoverTrackingChildWindow(const gui::TemplateSpec& layout, QWidget* parent = nullptr);

  void trackPointer(const QPoint& globalPos) { tracker_->track(globalPos); }
  QWidget* controlUnderPointer() const { return tracker_->controlUnderPointer(); }

 private:
  gui::PointerTracker* tracker_;
};

}  // namespace vexa::controls
