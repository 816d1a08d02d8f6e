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

void SplitShellWindow::leftPaneWidget(QWidget* pane) {
  frame_.setHasLeftPane(pane != nullptr);
  setLeftPane(pane, leftSize());
  frame_.leftPaneVisible(pane != nullptr);
  relayoutLeftPane();
}

void SplitShellWindow::leftPaneVisible(bool on) {
  frame_.leftPaneVisible(on);
  relayoutLeftPane();
}

void SplitShellWindow::paneSizeUnit(app::PaneSizeUnit type) { frame_.paneSizeUnit(type); }

void SplitShellWindow::leftPanePixels(int pixels) {
  frame_.leftPanePixels = pixels;
  relayoutLeftPane();
}

void SplitShellWindow::leftPanePercent(int percent) {
  frame_.leftPanePercent = percent;
  relayoutLeftPane();
}

void SplitShellWindow::leftPaneResizable(bool on) {
  frame_.leftPaneResizable = on;
  relayoutLeftPane();
}

void SplitShellWindow::verticalSplitBarMoved(int displacement) {
  frame_.verticalSplitBarMoved(displacement, clientWidth());
  relayoutLeftPane();
}

void SplitShellWindow::relayoutLeftPane() {
  QWidget* pane = leftPane();
  if (!splitter_ || !pane) return;
  applying_ = true;
  showLeftPane(frame_.leftPaneVisible());
  splitter_->setHandleWidth(frame_.leftPaneResizable ? app::SplitFrame::kBarThickness : 0);
  if (splitter_->count() > 1) {
    if (QSplitterHandle* h = splitter_->handle(1)) h->setEnabled(frame_.leftPaneResizable);
  }
  if (frame_.leftPaneVisible()) {
    const int left = leftSize();
    splitter_->setSizes({left, std::max(0, clientWidth() - left)});
  }
  applying_ = false;
}

void SplitShellWindow::splitterMoved(int pos) {
  if (applying_) return;
  // The splitter has moved the bar already; the frame decides whether the new width holds.
  verticalSplitBarMoved(pos - leftSize());
}

void SplitShellWindow::resizeEvent(QResizeEvent* event) {
  gui::ShellWindow::resizeEvent(event);
  // In pixels the pane keeps its width; in percent it follows the client width.
  relayoutLeftPane();
}

}  // namespace vexa
