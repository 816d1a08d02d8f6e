#pragma once
// HyperlinkLabel: a static text that acts as a hyperlink: blue on white, a hand cursor
// while the pointer is over it (on a window that tracks the pointer: HoverTrackingDialog,
// HoverTrackingChildWindow, gui::Dialog with tracking on), and a press of the left button opens linkAddress, or
// the caption when linkAddress is blank, with the desktop's "open" (xdg-open). The press still
// reaches the text afterwards. A target that cannot be opened is said in a message: when the
// opener is missing or cannot start, and when it ends with a failure.
#include <QLabel>
#include <string>

#include "platform/gui/pointer_tracking.h"

namespace vexa::controls {

class HyperlinkLabel : public QLabel, public gui::HoverAware {
  Q_OBJECT

 public:
  explicit HyperlinkLabel(QWidget* parent = nullptr, const QString& caption = {});

  std::string linkAddress;
  // What a press opens: linkAddress, or the caption when linkAddress is blank.
  std::string target() const;

  // The hand cursor is this control's only, and goes when the pointer leaves.
  void mouseEntered() override;
  void mouseExited() override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void open();
};

}  // namespace vexa::controls
