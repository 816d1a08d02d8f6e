#pragma once
// The animal-description block of the nutrient window and the combined windows: every line of
// the problem's description (descriptionLine1Label, descriptionLine2Label ...), whole, in columns of three lines inside
// the window's description frame. When the columns are wider than the frame the block scrolls
// sideways, so a long description (a beef cow has 13 lines) is never cut.
//
// The window's frames take no clicks (a frame is mouse-transparent, and so is everything inside
// it), so the block is not a child of its frame: it lies on the frame's parent, just above the
// frame, over the frame's inside, and follows the frame when it moves, changes size or hides.
// Its scroll bar and the wheel then answer the mouse.
#include <QPointer>
#include <QScrollArea>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;

namespace vexa::entry {

class AnimalDescriptionPanel : public QScrollArea {
  Q_OBJECT

 public:
  // Fills the frame `box` below its title; the lines are shown in `font`.
  AnimalDescriptionPanel(QWidget* box, const QFont& font, int rows = 3);

  // Shows these lines, or the one text `empty` when there are none.
  void setLines(const std::vector<std::string>& lines, const QString& empty = {});
  // The line labels, in order.
  const std::vector<QLabel*>& labels() const { return labels_; }
  // The frame the block fills.
  QWidget* frame() const { return box_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The block scrolls sideways: a wheel turned up or down moves it left or right unless the
  // lines also need the vertical scroll bar.
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Places the block over the frame's inside and shows it when the frame is shown.
  void followFrame();

  QPointer<QWidget> box_;
  QWidget* sheet_;
  QGridLayout* grid_;
  QFont font_;
  int rows_;
  std::vector<QLabel*> labels_;
};

}  // namespace vexa::entry
