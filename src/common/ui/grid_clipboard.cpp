/*
 * Implements the clipboard commands on the grid's current cell through one shared GridClipboard.
 * Each command first resolves the cell with editableCell, which fixes the record, the 0-based
 * model column and the server field; stores go through the grid model so its rules run.
 */
#include "common/ui/grid_clipboard.h"

#include "platform/grid/grid.h"
#include "platform/grid/gridmodel.h"

namespace vexa {

namespace {

// The current cell when it lies in an editable data column of a grid with a server.
struct EditableCell {
  long recno = 0;
  int index = 0;  // 0-based column index in the model
  int fieldPos = 0;
};

// Grid column positions are 1-based and model indexes 0-based, so current column 3 becomes index
// 2. No server, record 0, no current column, a read-only or non-data column, or a name the server
// lacks (fieldPos 0) all give no cell.
std::optional<EditableCell> editableCell(grid::Grid& g) {
  ArrayServer* server = g.server();
  const long recno = g.currentRecord();
  const int pos = g.currentColumn();
  if (!server || !recno || pos < 1) return std::nullopt;
  const grid::Column& c = g.column(pos);
  if (!c.editable || c.kind != grid::ColumnKind::Data) return std::nullopt;
  const int field = server->fieldPos(c.name);
  if (!field) return std::nullopt;
  return EditableCell{recno, pos - 1, field};
}

std::string blankOf(const ArrayServer& server, int fieldPos) {
  // A negative field length is clamped to 0, which gives an empty string.
  return std::string(static_cast<std::size_t>(std::max(server.fieldLen(fieldPos), 0)), ' ');
}

bool blankCell(grid::Grid& g, const EditableCell& cell) {
  return g.model()->storeText(cell.recno, cell.index, blankOf(*g.server(), cell.fieldPos));
}

}  // namespace

bool GridClipboard::empty() const {
  // A value of only spaces, such as three blanks, counts as empty, so Paste ignores it.
  return !value_ || value_->find_first_not_of(' ') == std::string::npos;
}

GridClipboard& gridClipboard() {
  static GridClipboard clipboard;
  return clipboard;
}

bool copyGridCell(grid::Grid& g) {
  auto cell = editableCell(g);
  if (!cell) return false;
  // The value as the cell holds it.
  gridClipboard().set(g.server()->fieldText(cell->fieldPos));
  return true;
}

bool cutGridCell(grid::Grid& g) {
  auto cell = editableCell(g);
  if (!cell || !copyGridCell(g)) return false;
  return blankCell(g, *cell);
}

bool clearGridCell(grid::Grid& g) {
  auto cell = editableCell(g);
  return cell && blankCell(g, *cell);
}

bool pasteGridCell(grid::Grid& g) {
  auto cell = editableCell(g);
  if (!cell || gridClipboard().empty()) return false;
  grid::GridModel& model = *g.model();
  const grid::CellContext ctx = model.context(cell->recno, cell->index);
  const std::string clip = *gridClipboard().value();
  const grid::Column& column = model.column(cell->index);
  std::string text;
  // The column's own paste check can refuse the value (no result), and then nothing is stored.
  // Otherwise the end rules get the value and whether it differs from the cell's original.
  if (column.paste) {
    std::optional<std::string> accepted = column.paste(ctx, clip);
    if (!accepted) return false;
    text = *accepted;
  } else {
    text = model.runEndRules(ctx, clip, clip != ctx.original);
  }
  if (!model.storeText(cell->recno, cell->index, text)) return false;
  // After-store rules run only once the store has succeeded.
  model.runAfterStoreRules(ctx);
  return true;
}

}  // namespace vexa
