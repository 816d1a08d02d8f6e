#pragma once
// The split frame of the main window (SplitShellWindow) as plain arithmetic: a left pane
// beside the MDI client and a bottom pane below both, each with a splitter bar, sized in pixels
// or in percent of the client area. The window layer feeds it the client rectangle and the
// bars' drags and places its widgets where the layout says.
#include <optional>

namespace vexa::app {

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

// A toolbar or status bar that takes part in the layout: its height and whether it sits at
// the top of the client area (else at the bottom).
struct Band {
  int height = 0;
  bool top = true;
};

struct SplitLayout {
  Rect leftPane;
  Rect bottomPane;
  Rect vertBar;
  Rect horzBar;
  Rect mdiClient;
};

// How the pane sizes are given: a percentage of the client area, or pixels.
enum class PaneSizeUnit { Percent, Pixel };

class SplitFrame {
 public:
  // Thickness of a splitter bar in pixels (the fixed frame metric plus 2).
  static constexpr int kBarThickness = 5;

  explicit SplitFrame(int leftPercent = 20, int bottomPercent = 20)
      : leftPanePercent(leftPercent), bottomPanePercent(bottomPercent) {}

  // Whether a pane window is set (the frame only knows that one exists).
  void setHasLeftPane(bool has);
  void setHasBottomPane(bool has);
  bool hasLeftPane() const { return hasLeft_; }
  bool hasBottomPane() const { return hasBottom_; }

  // Forced false while there is no pane.
  void leftPaneVisible(bool on) { showLeft_ = on && hasLeft_; }
  bool leftPaneVisible() const { return showLeft_; }
  void bottomPaneVisible(bool on) { showBottom_ = on && hasBottom_; }
  bool bottomPaneVisible() const { return showBottom_; }

  void paneSizeUnit(PaneSizeUnit t) { paneSizeUnit_ = t; }
  PaneSizeUnit paneSizeUnit() const { return paneSizeUnit_; }

  int leftPanePercent = 20;
  int bottomPanePercent = 20;
  int leftPanePixels = 0;
  int bottomPanePixels = 0;
  bool leftPaneResizable = true;
  bool bottomPaneResizable = true;

  // The sizes in force for a client area of that width and height.
  int leftSize(int clientWidth) const;
  int bottomSize(int clientHeight) const;

  // The client layout: `client` is the whole client rectangle; the toolbar and status bar,
  // when present, are taken off it first.
  SplitLayout layout(const Rect& client, std::optional<Band> statusBar = std::nullopt,
                     std::optional<Band> toolBar = std::nullopt) const;

  // A drag of the vertical bar ended with this displacement (positive to the right). The pane
  // keeps its size when the new one would be 0 or less or wider than the client area; else
  // both the pixel and the percent size take the new one. True when the size changed.
  bool verticalSplitBarMoved(int displacement, int clientWidth);
  // The same for the horizontal bar (positive downward, which makes the bottom pane smaller).
  bool horizontalSplitBarMoved(int displacement, int clientHeight);

 private:
  bool hasLeft_ = false;
  bool hasBottom_ = false;
  bool showLeft_ = false;
  bool showBottom_ = false;
  PaneSizeUnit paneSizeUnit_ = PaneSizeUnit::Percent;
};

}  // namespace vexa::app
