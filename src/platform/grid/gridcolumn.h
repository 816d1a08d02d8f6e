#pragma once
// Columns of the data grid and the rules that go with them. A rule is a plain function: the
// grid calls it at a fixed moment of a cell edit; the owner window writes its checks there.
#include <QColor>
#include <QPixmap>
#include <Qt>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/arrays/array_server.h"

namespace vexa::grid {

// The cell a rule is asked about. While a rule runs, the server stands on `recno`, so the rule
// may read and write other fields of the row through `server`.
struct CellContext {
  ArrayServer& server;
  long recno = 0;
  int column = 0;          // position of the column in the grid, from 1
  std::string field;       // field name of a data column; empty for other columns
  std::string original;    // the cell's text before the edit, trimmed of blanks
};

// The row a colour condition or a computed column is asked about.
struct RowContext {
  const ArrayServer& server;
  long recno = 0;
  std::string text;  // for a column's own condition: the cell's text, trimmed; else empty
};

// The three stages of a cell edit, and the filter of what is typed.
struct EditRules {
  // Before an editor opens: false refuses the edit (the editor does not open).
  std::function<bool(const CellContext&)> start;
  // When an edit ends, before the value is stored: receives the typed text and whether it
  // differs from the cell's text, and returns the text that the cell stores. An edit that
  // changed nothing is not stored.
  std::function<std::string(const CellContext&, const std::string& typed, bool changed)> end;
  // Once the value is in the server (the row is committed).
  std::function<void(const CellContext&)> afterStore;
  // While typing: rewrites the editor's text (for instance keeps only digits and points).
  std::function<std::string(const CellContext&, const std::string& text)> typing;
};

// Colours for a row or a cell when `test` holds; the first condition that gives a colour for
// the foreground (or background) wins.
struct ColorCondition {
  std::function<bool(const RowContext&)> test;
  std::optional<QColor> foreground;
  std::optional<QColor> background;
};

enum class ColumnKind {
  Data,      // shows a field of the server (a logical field as a check box)
  Computed,  // shows a text computed from the row
  Picture,   // shows a picture computed from the row
  Check,     // a check box per row, the marks kept by the column itself
};

struct Column {
  ColumnKind kind = ColumnKind::Data;
  std::string name;     // the field name of a data column; the column's own name otherwise
  std::string caption;  // "\r\n" or "\n" breaks it into lines
  QPixmap captionPicture;  // shown in the caption beside (or instead of) its text
  int width = 0;        // in characters; 0: the field's length
  std::optional<Qt::Alignment> alignment;  // default: numbers right, other values left
  int decimals = -1;    // numbers ("N" fields) are shown with these decimals; -1: the field's
  bool editable = false;
  bool selectable = true;
  // The column whose text names a row to a screen reader, in a list whose rows are ticked (a
  // picker): the row's check box reads by that name, and every cell of the row tells the tick.
  bool namesRow = false;
  bool resizable = true;
  std::optional<QColor> textColor;
  std::string description;  // tooltip of the caption
  std::vector<ColorCondition> colors;
  std::vector<std::string> footers;  // one text per footer row
  EditRules rules;
  // Paste from the grid clipboard: returns the text to store, or nothing to refuse. When it
  // is not set, a paste goes through the `end` rule as typed text would.
  std::function<std::optional<std::string>(const CellContext&, const std::string& clip)> paste;
  std::function<std::string(const RowContext&)> compute;  // Computed columns
  std::function<QPixmap(const RowContext&)> picture;      // Picture columns
  // Picture columns: what the row's picture says, in words, to a screen reader.
  std::function<std::string(const RowContext&)> pictureText;
  std::set<long> marks;                                   // Check columns: checked records

  static Column data(std::string field, std::string caption = {}) {
    Column c;
    c.name = std::move(field);
    c.caption = std::move(caption);
    return c;
  }
};

}  // namespace vexa::grid
