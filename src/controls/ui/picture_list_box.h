#pragma once
// PictureListBox: a list box whose rows stand for nodes (controls/bitmap_list.h) and are drawn
// by the box itself: a small image at the left edge of each row, in a box NBITMAPWIDTH x
// NBITMAPHEIGHT (kind 1 a picture copied from its top-left corner, kind 2 an icon at 32 x 32
// centred on the box, kind 4 a picture file read each time the row is drawn), the text from
// NBITMAPWIDTH + 2, one line centred vertically or, with MULTILINE, ";"-separated lines as a
// block centred vertically. Rows are NBITMAPHEIGHT high. The colours of a row follow the
// drawing rules of rowLook: without the focus the active row shows in selection colours;
// with the focus the caret row gets a focus rectangle. The box's own background is light grey.
//
// Keys: Down and Up move the selection one row, Delete removes the active node (unless
// BONDELETE vetoes it). A double click hands the selected row's value to BONMOUSEDBLCLK.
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

  std::int32_t ADDNODE(const QString& text, std::any value, BitmapImage image = {}, int kind = 0,
                       const QString& file = {}, std::optional<int> row = std::nullopt);
  // Removes the row holding the id (the active row's when none is given) with its node.
  PictureListBox& REMOVENODE(std::optional<std::int32_t> id = std::nullopt);
  void LISTCLEAR();
  std::int32_t GETACTIVEID() const { return nodes_.GETACTIVEID(); }
  std::any GETACTIVEVALUE() const { return nodes_.GETACTIVEVALUE(); }
  std::int32_t GETDROPPEDID() const { return nodes_.GETDROPPEDID(); }
  std::any GETDROPPEDVALUE() const { return nodes_.GETDROPPEDVALUE(); }
  void SETACTIVETEXT(const QString& text) { nodes_.SETACTIVETEXT(text.toStdString()); }
  void SETACTIVEVALUE(std::any value) { nodes_.SETACTIVEVALUE(std::move(value)); }
  const std::vector<BitmapNode>& ALISTBOX() const { return nodes_.ALISTBOX(); }
  bool EMPTY() const { return nodes_.EMPTY(); }
  const BitmapNodeList& nodes() const { return nodes_; }

  int NACTIVEINDEX() const { return nodes_.NACTIVEINDEX; }
  void setActiveIndex(int row) { nodes_.NACTIVEINDEX = row; }
  int NDROPINDEX() const { return nodes_.dropIndex(); }
  void setDropIndex(int row) { nodes_.setDropIndex(row); }

  // True vetoes a removal.
  std::function<bool(PictureListBox&)> BONDELETE;
  std::function<void(PictureListBox&, const std::any& value)> BONMOUSEDBLCLK;
  int NBITMAPHEIGHT = 16;
  int NBITMAPWIDTH = 20;
  bool MULTILINE = false;

  bool LHASFOCUS() const { return hasFocus_; }
  bool LMOUSEDOWN() const { return mouseDown_; }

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
bool DRAWCENTERTEXT(QPainter& painter, const QString& text, const QRect& rect, int flags = 0);

}  // namespace vexa::controls
