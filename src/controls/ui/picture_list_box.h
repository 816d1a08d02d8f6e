#pragma once
// PictureListBox: a list box whose rows stand for nodes (controls/bitmap_list.h) and are drawn
// by the box itself: a small image at the left edge of each row, in a box imageBoxWidth x
// imageBoxHeight (kind 1 a picture copied from its top-left corner, kind 2 an icon at 32 x 32
// centred on the box, kind 4 a picture file read each time the row is drawn), the text from
// imageBoxWidth + 2, one line centred vertically or, with multiLine, ";"-separated lines as a
// block centred vertically. Rows are imageBoxHeight high. The colours of a row follow the
// drawing rules of rowLook: without the focus the active row shows in selection colours;
// with the focus the caret row gets a focus rectangle. The box's own background is light grey.
//
// Keys: Down and Up move the selection one row, Delete removes the active node (unless
// vetoRemoval vetoes it). A double click hands the selected row's value to onDoubleClick.
#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <any>
#include <functional>
#include <map>
#include <variant>

#include "controls/bitmap_list.h"

namespace vexa::controls {

// The image of a node: none, a picture (kind 1) or an icon (kind 2).
using BitmapImage = std::variant<std::monostate, QPixmap, QIcon>;

class PictureListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit PictureListBox(QWidget* parent = nullptr);
  ~PictureListBox() override;

  std::int32_t addNode(const QString& text, std::any value, BitmapImage image = {}, int kind = 0,
                       const QString& file = {}, std::optional<int> row = std::nullopt);
  // Removes the row holding the id (the active row's when none is given) with its node.
  PictureListBox& removeNode(std::optional<std::int32_t> id = std::nullopt);
  void clearNodes();
  std::int32_t activeId() const { return nodes_.activeId(); }
  std::any activeValue() const { return nodes_.activeValue(); }
  std::int32_t droppedId() const { return nodes_.droppedId(); }
  std::any droppedValue() const { return nodes_.droppedValue(); }
  void setActiveText(const QString& text) { nodes_.setActiveText(text.toStdString()); }
  void setActiveValue(std::any value) { nodes_.setActiveValue(std::move(value)); }
  const std::vector<BitmapNode>& allNodes() const { return nodes_.allNodes(); }
  bool isEmpty() const { return nodes_.isEmpty(); }
  const BitmapNodeList& nodes() const { return nodes_; }

  int activeIndex() const { return nodes_.activeIndex; }
  void setActiveIndex(int row) { nodes_.activeIndex = row; }
  int dropIndex() const { return nodes_.dropIndex(); }
  void setDropIndex(int row) { nodes_.setDropIndex(row); }

  // True vetoes a removal.
  std::function<bool(PictureListBox&)> vetoRemoval;
  std::function<void(PictureListBox&, const std::any& value)> onDoubleClick;
  int imageBoxHeight = 16;
  int imageBoxWidth = 20;
  bool multiLine = false;

  bool focusHeld() const { return hasFocus_; }
  bool mouseIsDown() const { return mouseDown_; }

  // The image of a node (none when it has none).
  BitmapImage imageOf(std::int32_t id) const;
  // The selected row, -1 without a selection.
  int selectedRow() const;

  // Draws a row as the list does (for the delegate; public so a test can draw one row).
  void drawRow(QPainter& painter, const QRect& rowRect, int row, bool selected, bool caret) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void drawImage(QPainter& painter, const QRect& rowRect, const BitmapNode& node) const;

  BitmapNodeList nodes_;
  std::map<std::int32_t, BitmapImage> images_;
  bool hasFocus_ = false;
  bool mouseDown_ = false;
  bool changingRows_ = false;  // rows are being added or removed: the selection's moves are not
                               // the user's
};

// Draws a block of lines centred vertically in the rectangle, left-aligned, as the multi-line
// rows do. Returns true.
bool drawCentredLines(QPainter& painter, const QString& text, const QRect& rect, int flags = 0);

}  // namespace vexa::controls
