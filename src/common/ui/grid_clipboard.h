#pragma once
// The grid clipboard (G_PANO): one cell value shared by every grid of the program. Copy and
// Cut take the current cell of an editable column; Paste writes the value into the current
// cell of an editable column after the column's paste check (or, when the column has none,
// the check that a typed value gets: its end rule). An entry window clears it when it closes.
#include <optional>
#include <string>

namespace vexa::grid {
class Grid;
}

namespace vexa {

class GridClipboard {
 public:
  // True when it holds nothing, or only blanks.
  bool empty() const;
  const std::optional<std::string>& value() const { return value_; }
  void set(std::string text) { value_ = std::move(text); }
  void clear() { value_.reset(); }

 private:
  std::optional<std::string> value_;
};

// The program's one grid clipboard.
GridClipboard& gridClipboard();

// The clipboard commands on the grid's current cell. Copy answers whether the clipboard was
// filled; Cut, Paste and Clear whether a value was stored. A column that is not editable, a
// grid without a server or a row, and Paste with an empty clipboard do nothing.
bool copyGridCell(grid::Grid& grid);
// Copy, then the cell is blanked (a text field to blanks of its length).
bool cutGridCell(grid::Grid& grid);
bool pasteGridCell(grid::Grid& grid);
// Blanks the cell; the clipboard is not touched.
bool clearGridCell(grid::Grid& grid);

}  // namespace vexa
