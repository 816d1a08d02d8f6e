/*
 * Keeps the bitmap list's nodes in ascending id order, found by binary search, and a separate row
 * order of ids, searched linearly. Adding, removing and editing go through both lists, via the
 * active row's id. Also holds pure rules for drawing a row, splitting its text and moving with the
 * Up and Down keys.
 */
#include "controls/bitmap_list.h"

namespace vexa::controls {

std::size_t findNodePosition(const std::vector<BitmapNode>& nodes, std::int32_t id) {
  if (nodes.empty()) return 0;
  // Positions are 1-based so that 0 can mean not found. For ids {2,3,5} and id 5: middle 2 holds
  // 3, so low becomes 3; middle 3 holds 5, so it returns 3.
  long low = 1;
  long high = static_cast<long>(nodes.size());
  while (low <= high) {
    const long middle = low + ((high - low) >> 1);
    const std::int32_t at = nodes[static_cast<std::size_t>(middle - 1)].id;
    if (at == id) return static_cast<std::size_t>(middle);
    if (at < id) low = middle + 1;
    else high = middle - 1;
  }
  return 0;
}

std::int32_t BitmapNodeList::addNode(std::string text, std::any value, int kind, std::string file,
                                     std::optional<int> row) {
  // Pre-increment keeps ids unique and ascending, so pushing at the back keeps nodes_ sorted;
  // since lastId_ starts at 1, the first id is 2.
  const std::int32_t id = ++lastId_;
  nodes_.push_back({id, std::move(text), std::move(value), kind, std::move(file)});
  // A row outside 0..rowCount()-1, including rowCount itself, appends at the end.
  if (row && *row >= 0 && *row < rowCount()) {
    rows_.insert(rows_.begin() + *row, id);
  } else {
    rows_.push_back(id);
  }
  return id;
}

bool BitmapNodeList::removeNode(std::optional<std::int32_t> id) {
  // With no active row the target is kNoRow (-1), which no node carries, so nothing is removed.
  const std::int32_t target = id.value_or(activeId());
  if (nodes_.empty()) return false;
  if (vetoRemoval && vetoRemoval()) return false;
  const int row = rowOf(target);
  const std::size_t position = findNodePosition(nodes_, target);
  // Both the row and the node must exist before either is erased, which keeps rows_ and nodes_ in
  // step.
  if (row < 0 || position == 0) return false;
  rows_.erase(rows_.begin() + row);
  nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(position - 1));
  return true;
}

void BitmapNodeList::clearNodes() {
  nodes_.clear();
  rows_.clear();
}

std::int32_t BitmapNodeList::idAt(int row) const {
  return row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)] : kNoRow;
}

const BitmapNode* BitmapNodeList::nodeAt(int row) const {
  const std::size_t position = findNodePosition(nodes_, idAt(row));
  return position == 0 ? nullptr : &nodes_[position - 1];
}

int BitmapNodeList::rowOf(std::int32_t id) const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i] == id) return static_cast<int>(i);
  }
  return -1;
}

std::any BitmapNodeList::valueOf(std::int32_t id) const {
  const std::size_t position = findNodePosition(nodes_, id);
  // A missing node gives a std::any holding an empty std::string, not an empty std::any.
  return position == 0 ? std::any(std::string()) : nodes_[position - 1].value;
}

void BitmapNodeList::setActiveText(std::string text) {
  if (const std::size_t position = findNodePosition(nodes_, activeId())) {
    nodes_[position - 1].text = std::move(text);
  }
}

void BitmapNodeList::setActiveValue(std::any value) {
  if (const std::size_t position = findNodePosition(nodes_, activeId())) {
    nodes_[position - 1].value = std::move(value);
  }
}

RowLook rowLook(int itemAction, unsigned itemState, bool hasFocus, bool mouseDown, int itemId,
                int activeIndex) {
  RowLook look;
  // A focus request with state 0x11 draws a focus rectangle and makes the row active; other focus
  // states leave draw false.
  switch (itemAction) {
    case kDrawEntireAction:
      look.draw = true;
      look.highlight = !hasFocus && itemId == activeIndex;
      break;
    case kSelectAction:
      look.draw = itemState == 0 && mouseDown;
      break;
    case kFocusAction:
      if (itemState == 0) {
        look.draw = true;
        look.highlight = !hasFocus;
      } else if (itemState == kFocusState) {
        look.draw = true;
        look.highlight = true;
        look.focusRect = true;
      } else if (itemState == (kSelectedState | kFocusState)) {
        look.draw = true;
        look.focusRect = true;
        look.makeActive = true;
      }
      break;
    default:
      look.result = 1;
  }
  return look;
}

std::vector<std::string> textLines(const std::string& text) {
  // Starts with one empty line, so an empty text yields one empty line and "a;;b" yields "a", "",
  // "b".
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == ';') lines.emplace_back();
    else lines.back() += c;
  }
  return lines;
}

std::optional<int> rowAfter(int selected, int count) {
  // A negative selection goes to row 0; selected 4 with count 5 gives nothing.
  const int next = selected < 0 ? 0 : selected + 1;
  if (next < count) return next;
  return std::nullopt;
}

std::optional<int> rowBefore(int selected) {
  if (selected > 0) return selected - 1;
  return std::nullopt;
}

}  // namespace vexa::controls
