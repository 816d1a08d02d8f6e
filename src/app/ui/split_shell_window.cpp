#include "app/ui/split_shell_window.h"

#include <QMdiArea>
#include <QResizeEvent>
#include <QSplitter>

namespace vexa {

SplitShellWindow::SplitShellWindow(QWidget* owner, int leftPercent)
    : gui::ShellWindow(owner), frame_(leftPercent) {
  // The shell lays its left pane and MDI area out in a splitter; its bar is the splitter bar.
  splitter_ = qobject_cast<QSplitter*>(centralWidget());
  if (splitter_) {
    splitter_->setHandleWidth(app::SplitFrame::kBarThickness);
    connect(splitter_, &QSplitter::splitterMoved, this,
            [this](int pos, int) { splitterMoved(pos); });
  }
}

int SplitShellWindow::clientWidth() const {
  return splitter_ ? splitter_->width() : width();
}

int SplitShellWindow::leftSize() const { return frame_.leftSize(clientWidth()); }

void SplitShellWindow::LEFTPANE(QWidget* pane) {
  frame_.setHasLeftPane(pane != nullptr);
  setLeftPane(pane, leftSize());
  frame_.SHOWLEFTPANE(pane != nullptr);
  REFRESH();
}

void SplitShellWindow::SHOWLEFTPANE(bool on) {
  frame_.SHOWLEFTPANE(on);
  REFRESH();
}

void SplitShellWindow::POSTYPE(app::PosType type) { frame_.POSTYPE(type); }

void SplitShellWindow::LEFTSIZEPIXEL(int pixels) {
  frame_.LEFTSIZEPIXEL = pixels;
  REFRESH();
}

void SplitShellWindow::LEFTSIZEPERCENT(int percent) {
  frame_.LEFTSIZEPERCENT = percent;
  REFRESH();
}

void SplitShellWindow::CANRESIZELEFTPANE(bool on) {
  frame_.CANRESIZELEFTPANE = on;
  REFRESH();
}

void SplitShellWindow::ONVERTSPLITBARMOVE(int displacement) {
  frame_.ONVERTSPLITBARMOVE(displacement, clientWidth());
  REFRESH();
}

void SplitShellWindow::REFRESH() {
  QWidget* pane = leftPane();
  if (!splitter_ || !pane) return;
  applying_ = true;
  showLeftPane(frame_.SHOWLEFTPANE());
  splitter_->setHandleWidth(frame_.CANRESIZELEFTPANE ? app::SplitFrame::kBarThickness : 0);
  if (splitter_->count() > 1) {
    if (QSplitterHandle* h = splitter_->handle(1)) h->setEnabled(frame_.CANRESIZELEFTPANE);
  }
  if (frame_.SHOWLEFTPANE()) {
    const int left = leftSize();
    splitter_->setSizes({left, std::max(0, clientWidth() - left)});
  }
  applying_ = false;
}

void SplitShellWindow::splitterMoved(int pos) {
  if (applying_) return;
  // The splitter has moved the bar already; the frame decides whether the new width holds.
  ONVERTSPLITBARMOVE(pos - leftSize());
}

void SplitShellWindow::resizeEvent(QResizeEvent* event) {
  gui::ShellWindow::resizeEvent(event);
  // In pixels the pane keeps its width; in percent it follows the client width.
  REFRESH();
}

}  // namespace vexa
