#pragma once
// The bitmap list box's plain parts: its nodes and rows, the look of a row by the drawing
// request, the layout of a row and the moves of the Up and Down keys.
//
// A node carries an id (unique in the list, the first 2, never reused, not even after
// clearNodes), a text, the owner's value and the description of its image (kind 1 a bitmap, 2 an
// icon, 4 a picture file; the pictures themselves stay with the widget). Each row holds the id
// of its node; rows may stand in another order than the nodes (a node can be inserted at a
// row), while the node list is always in ascending id order, which findNodePosition relies on.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vexa::controls {

struct BitmapNode {
  std::int32_t id = 0;
  std::string text;
  std::any value;
  int kind = 0;  // 1 bitmap, 2 icon, 4 picture file; any other: no image
  std::string file;
};

// 1-based position of the node with that id in an id-ordered node list; 0 when none.
std::size_t findNodePosition(const std::vector<BitmapNode>& nodes, std::int32_t id);

class BitmapNodeList {
 public:
  // The error value of a row that does not exist.
  static constexpr std::int32_t kNoRow = -1;

  // Appends a node and its row (at `row` when given, else at the end); returns the new id.
  std::int32_t addNode(std::string text, std::any value, int kind = 0, std::string file = {},
                       std::optional<int> row = std::nullopt);
  // Removes the row that holds the id (the active row's id when none is given) together with
  // its node. Nothing happens on an empty list, for an id no row holds, or when the veto
  // answers true. True when a node was removed.
  bool removeNode(std::optional<std::int32_t> id = std::nullopt);
  void clearNodes();

  // The id in the active / dropped row; kNoRow when there is no such row.
  std::int32_t activeId() const { return idAt(activeIndex); }
  std::int32_t droppedId() const { return idAt(dropIndex_); }
  // The value of that row's node; an empty text when there is none.
  std::any activeValue() const { return valueOf(activeId()); }
  std::any droppedValue() const { return valueOf(droppedId()); }
  void setActiveText(std::string text);
  void setActiveValue(std::any value);

  const std::vector<BitmapNode>& allNodes() const { return nodes_; }
  bool isEmpty() const { return nodes_.empty(); }
  const std::vector<std::int32_t>& rows() const { return rows_; }
  int rowCount() const { return static_cast<int>(rows_.size()); }
  std::int32_t idAt(int row) const;
  // The node of a row; null when the row holds no node.
  const BitmapNode* nodeAt(int row) const;
  // The row that holds the id; -1 when none.
  int rowOf(std::int32_t id) const;
  std::int32_t lastId() const { return lastId_; }

  int activeIndex = 0;
  // Never negative: a negative row is refused.
  int dropIndex() const { return dropIndex_; }
  void setDropIndex(int row) {
    if (row >= 0) dropIndex_ = row;
  }

  // Asked before a removal; true vetoes it.
  std::function<bool()> vetoRemoval;

 private:
  std::any valueOf(std::int32_t id) const;

  std::vector<BitmapNode> nodes_;
  std::vector<std::int32_t> rows_;
  std::int32_t lastId_ = 1;
  int dropIndex_ = 0;
};

// ---- drawing

// What the list box is asked to draw, as the owner-draw requests name it.
inline constexpr int kDrawEntireAction = 1;
inline constexpr int kSelectAction = 2;
inline constexpr int kFocusAction = 4;
inline constexpr unsigned kSelectedState = 0x01;
inline constexpr unsigned kFocusState = 0x10;

struct RowLook {
  bool draw = false;       // false: the row is left as it is
  bool highlight = false;  // selection colours, else window colours
  bool focusRect = false;  // a focus rectangle round the whole row
  bool makeActive = false; // the row becomes the active row
  int result = 0;          // 1 for a request of no known kind
};

// The look of row `itemId` for a drawing request.
RowLook rowLook(int itemAction, unsigned itemState, bool hasFocus, bool mouseDown, int itemId,
                int activeIndex);

// Where the parts of a row lie, from the row's top-left corner (x, y) and height.
struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};
// Left edge of the text: the image box's width and 2 pixels right of the row's left edge.
inline int textLeft(int rowX, int bitmapWidth) { return rowX + bitmapWidth + 2; }
// Top-left corner of a 32 x 32 icon centred on the image box (halving by arithmetic shift).
inline Point iconOrigin(int rowX, int rowY, int bitmapWidth, int bitmapHeight) {
  return {rowX + ((bitmapWidth - 32) >> 1), rowY + ((bitmapHeight - 32) >> 1)};
}
// Top of a block of text `blockHeight` high centred in the row (above the row when taller).
inline int centredBlockTop(int rowY, int rowHeight, int blockHeight) {
  return rowY + ((rowHeight - blockHeight) >> 1);
}
// A multi-line text's lines: ";" separates them.
std::vector<std::string> textLines(const std::string& text);

// ---- keys

// The row the Down key selects (row 0 without a selection), or nothing on the last row.
std::optional<int> rowAfter(int selected, int count);
// The row the Up key selects, or nothing on row 0 and without a selection.
std::optional<int> rowBefore(int selected);

}  // namespace vexa::controls
