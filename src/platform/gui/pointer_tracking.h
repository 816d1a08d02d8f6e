#pragma once
// Pointer tracking: the controls of a window that implement HoverAware are told when the
// pointer enters them and when it leaves them, the one left first. Dialogs (gui::Dialog) and
// the data windows of the control library use the same tracker.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace vexa::gui {

// A control that wants to know when the pointer enters and leaves it.
class HoverAware {
 public:
  virtual ~HoverAware() = default;
  virtual void mouseEntered() = 0;
  virtual void mouseExited() = 0;
};

class PointerTracker : public QObject {
 public:
  // Tracks the controls on `root` (those its control host built); off until switched on.
  explicit PointerTracker(QWidget* root);

  // On: every pointer move over the root or one of its children (also those added later) is
  // tracked.
  void setEnabled(bool on);
  bool enabled() const { return enabled_; }
  // Tells the controls about a pointer at that screen position: the control found there (none
  // over a part that is no control) becomes the tracked one; the one tracked before gets
  // mouseExited, the new one mouseEntered. A handler that moves the pointer or changes the cursor
  // causes no nested tracking.
  void track(const QPoint& globalPos);
  QWidget* controlUnderPointer() const { return underPointer_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* root_;
  bool enabled_ = false;
  bool tracking_ = false;  // set while the tracking runs, so that it is not entered again
  QPointer<QWidget> underPointer_;
};

}  // namespace vexa::gui
