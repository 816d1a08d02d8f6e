#pragma once
// SplitShellWindow: the MDI shell window with a left pane beside the MDI area and a
// splitter bar between them. The pane's width is kept in pixels and in percent of the client
// width (SplitFrame); which of the two is in force follows paneSizeUnit. A drag of the bar that would
// make the pane 0 pixels or less, or wider than the client area, leaves it as it was.
#include <QToolBar>  // the shell keeps a guarded pointer to its toolbar

#include "app/split_frame.h"
#include "platform/gui/shell.h"

class QSplitter;

namespace vexa {

class SplitShellWindow : public gui::ShellWindow {
  Q_OBJECT

 public:
  explicit SplitShellWindow(QWidget* owner = nullptr, int leftPercent = 20);

  // The left pane (owned by the window once set); setting one shows it.
  void leftPaneWidget(QWidget* pane);
  QWidget* leftPaneWidget() const { return leftPane(); }
  // The navigation pane, when it is the left pane.
  QWidget* navigationPaneWidget() const { return leftPane(); }

  // Whether the left pane takes part in the layout; forced off while there is no pane.
  void leftPaneVisible(bool on);
  bool leftPaneVisible() const { return frame_.leftPaneVisible(); }

  void paneSizeUnit(app::PaneSizeUnit type);
  app::PaneSizeUnit paneSizeUnit() const { return frame_.paneSizeUnit(); }
  void leftPanePixels(int pixels);
  int leftPanePixels() const { return frame_.leftPanePixels; }
  void leftPanePercent(int percent);
  int leftPanePercent() const { return frame_.leftPanePercent; }
  void leftPaneResizable(bool on);
  bool leftPaneResizable() const { return frame_.leftPaneResizable; }
  // The width in force.
  int leftSize() const;

  // The end of a drag of the splitter bar (positive: to the right).
  void verticalSplitBarMoved(int displacement);
  // Lays the pane out again.
  void relayoutLeftPane();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int clientWidth() const;
  void splitterMoved(int pos);

  app::SplitFrame frame_;
  QSplitter* splitter_ = nullptr;
  bool applying_ = false;
};

}  // namespace vexa
