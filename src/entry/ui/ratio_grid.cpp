/*
 * Builds and runs the nutrient-ratio grid shared by the ratio window and panes. loadRows copies
 * the active problem's ratio rows into an ArrayServer that the RatioBrowser shows, and setUpGrid
 * defines the columns, colours and typing, edit and paste rules. Edits that go through end in
 * markChanged and resetState, which the concrete window or pane defines. Bulk changes (solution
 * columns, available-ration values, removing a nutrient's ratios) read every row out with rows(),
 * change the vectors and put them back. The open edit and the row buffer are flushed first. Until
 * loadRows has run the server is null, so most methods return early.
 */
#include "entry/ui/ratio_grid.h"

#include <QFont>
#include <QMenu>

#include <algorithm>
#include <array>

#include "common/message_boxes.h"
#include "common/turkish_text.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/choosers.h"
#include "entry/ui/limit_marker.h"
#include "optimizer/solution_tables.h"
#include "platform/arrays/array_server.h"
#include "platform/gui/commands.h"
#include "platform/gui/icons.h"
#include "platform/grid/gridmodel.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::entry {

namespace {

using problem::activeProblem;
using gui::MenuKind;

// One cell of problem::kNumberWidth spaces. It is written wherever a cell is blanked, used to pad
// rows, and stands in for any field value that is not a string.
const std::string kBlank(problem::kNumberWidth, ' ');
// Blue text marks editable columns, red marks cells whose text starts with '*', and green is the
// caption background.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

// The ratio grid's context menu (kContextMenu) in the window and both panes.
constexpr std::array kContextMenu = {
    gui::MenuItemSpec{MenuKind::Popup, 0, 21454, "&Edit", "", "", "Edit information"},
    gui::MenuItemSpec{MenuKind::Item, 1, 21455, "&Cut...", "", "CUT", "Copy to clipboard and delete"},
    gui::MenuItemSpec{MenuKind::Item, 1, 21456, "Co&py", "", "COPY", "Copy to clipboard"},
    gui::MenuItemSpec{MenuKind::Item, 1, 21457, "&Paste", "", "PASTE", "Paste from clipboard"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 21459, "&Add Ratio", "", "addButton", "Add new ratio"},
    gui::MenuItemSpec{MenuKind::Item, 1, 21460, "&Delete Ratio", "", "deleteButton", "Delete selected ratio"},
};

// The current row's fixed value and its lower and upper limits as text. These are handed to the
// paste and edit-end rules together with the new value.
FeedBounds boundsOf(const ArrayServer& server) {
  return {server.fieldText("BMOFIX"), server.fieldText("BMOLLIMIT"), server.fieldText("BMOULIMIT")};
}

// Reads record `recno` field by field, positions 1 to fieldCount. The row therefore always has
// exactly fieldCount cells, with kBlank for any non-string value.
problem::Row rowAt(const ArrayServer& server, long recno) {
  problem::Row row;
  for (int pos = 1; pos <= server.fieldCount(); ++pos) {
    const ArrayValue v = server.valueAt(recno, pos);
    const auto* s = std::get_if<std::string>(&v);
    row.push_back(s ? *s : kBlank);
  }
  return row;
}

}  // namespace

// The grid's place is given in dialog units and converted to pixels. The Delete key clears the
// current cell. A right click pops up the first menu of the command set (the Edit popup) at the
// click point, and does nothing when no menu was built.
RatioGridWindow::RatioGridWindow(RatioGrid kind, const gui::TemplateSpec& layout, QRect gridPlace,
                                 QWidget* parent)
    : gui::ChildWindow(layout, parent), kind_(kind) {
  grid_ = new RatioBrowser(this, surface());
  grid_->setObjectName(QStringLiteral("ratioGrid"));
  grid_->setGeometry(units().toPixels(gridPlace.x(), gridPlace.y(), gridPlace.width(),
                                      gridPlace.height()));
  grid_->bindKey(Qt::Key_Delete, Qt::NoModifier, [this] { clearCurrentCell(); });
  context_ = new gui::CommandSet(this, kContextMenu);
  context_->setDispatcher([this](const std::string& symbol) { runGridCommand(symbol); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (!context_->menus().empty()) context_->menus().front()->popup(grid_->mapToGlobal(at));
  });
}

// The symbols are the command names of kContextMenu's items; the separator and the popup have
// none.
bool RatioGridWindow::runGridCommand(const std::string& symbol) {
  if (symbol == "CUT") {
    cutSelection();
  } else if (symbol == "COPY") {
    copySelection();
  } else if (symbol == "PASTE") {
    pasteClipboard();
  } else if (symbol == "addButton") {
    addClicked();
  } else if (symbol == "deleteButton") {
    deleteClicked();
  } else {
    return false;
  }
  return true;
}

// The server is rebuilt from the problem on every call, so unsaved grid edits are lost if it runs
// again (refill).
void RatioGridWindow::loadRows() {
  const problem::ActiveProblem& p = activeProblem();
  // A deep copy: the grid never edits the active problem directly.
  server_ = std::make_shared<ArrayServer>(ratioGroupStructure(kind_),
                                           toRatioArrayRows(ratioGridRows(p, kind_), kind_));
  server_->setDeleted(true);
  grid_->use(server_);
  setUpGrid();
}

// Columns follow kRatioFields up to ratioFieldCount. The first two are left-aligned and frozen
// further down; the rest are right-aligned numbers.
void RatioGridWindow::setUpGrid() {
  std::vector<grid::Column> columns;
  for (int i = 0; i < ratioFieldCount(kind_); ++i) {
    const std::string field = kRatioFields[i];
    grid::Column c = grid::Column::data(field, ratioCaption(kind_, field));
    c.editable = ratioEditable(field);
    if (c.editable) c.textColor = kBlue;
    c.alignment = i < 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter;
    if (ratioMarkable(field)) {
      c.colors.push_back(
          {[](const grid::RowContext& r) { return !r.text.empty() && r.text[0] == '*'; }, kRed,
           std::nullopt});
    }
    if (c.editable) {
      // Only editable columns paste. A refused paste returns nullopt after the tone and error box,
      // so the cell keeps its text. An accepted paste may blank the clipboard or the row's lower
      // or upper limit before the new text is stored.
      c.paste = [this](const grid::CellContext& ctx,
                       const std::string& clip) -> std::optional<std::string> {
        const FeedCellChange out = ratioPaste(ctx.field, clip, boundsOf(ctx.server));
        if (out.refused) {
          if (out.tone) playErrorTone();
          if (!out.message.empty()) errorBox(out.message, out.caption);
          return std::nullopt;
        }
        if (out.tone) playErrorTone();
        if (!out.message.empty()) infoBox(out.message, fixedWarningCaption(kind_));
        if (out.blankClipboard) gridClipboard().set(kBlank);
        if (out.blankLower) ctx.server.fieldPut("BMOLLIMIT", kBlank);
        if (out.blankUpper) ctx.server.fieldPut("BMOULIMIT", kBlank);
        markChanged();
        return out.text;
      };
    }
    columns.push_back(std::move(c));
  }
  // The marker picture is recomputed per row from the record and the active problem, and the icon
  // set differs for the stand-alone window. It becomes the sixth column (index 5), after the first
  // five data columns.
  grid::Column picture =
      limitMarkerColumn(kind_ == RatioGrid::Window ? "YMICON" : "BMICON", [](const grid::RowContext& r) {
        return ratioPicture(rowAt(r.server, r.recno), activeProblem());
      });
  columns.insert(columns.begin() + 5, std::move(picture));
  grid_->setColumns(std::move(columns));

  grid::EditRules rules;
  // Text that was not changed comes back as typed, with no box, tone or change flag. A changed
  // value can come back altered by ratioEditEnd and may blank a limit field.
  rules.end = [this](const grid::CellContext& ctx, const std::string& typed, bool changed) {
    if (!changed) return typed;
    const std::string before = ctx.server.fieldText(ctx.field);
    const FeedCellChange out = ratioEditEnd(ctx.field, typed, before, boundsOf(ctx.server));
    if (out.tone) playErrorTone();
    if (!out.message.empty()) infoBox(out.message, fixedWarningCaption(kind_));
    if (out.blankLower) ctx.server.fieldPut("BMOLLIMIT", kBlank);
    if (out.blankUpper) ctx.server.fieldPut("BMOULIMIT", kBlank);
    markChanged();
    return out.text;
  };
  // After a value is stored, the solution state is reset and the model is told which record
  // changed, so that row is redrawn.
  rules.afterStore = [this](const grid::CellContext& ctx) {
    resetState();
    grid_->model()->recordChanged(ctx.recno);
  };
  rules.typing = [](const grid::CellContext&, const std::string& text) { return typedNumber(text, true); };
  grid_->setEditRules(std::move(rules));

  // Odd record numbers (1, 3, 5, …) get the gray colour, which gives alternate row shading.
  grid_->addRowColor({[](const grid::RowContext& r) { return r.recno % 2 == 1; }, std::nullopt,
                      QColor(128, 128, 128)});
  grid_->setFrozenColumns(2);
  grid_->setCaptionHeight(32);
  grid::CellStyle caption;
  caption.background = kGreen;
  caption.border = Qt::black;
  caption.font = QFont(QStringLiteral("Arial"), 8, QFont::Bold);
  caption.alignment = Qt::AlignCenter;
  grid_->setCaptionStyle(caption);
  grid_->setGridLineColor(QColor(190, 190, 190));
  grid_->setCurrentColumn(1);
  grid_->refresh();
  grid_->setFocus();
}

// Record numbers are 1-based. With no server the result is empty.
std::vector<problem::Row> RatioGridWindow::rows() const {
  std::vector<problem::Row> out;
  if (!server_) return out;
  for (long r = 1; r <= server_->recCount(); ++r) out.push_back(rowAt(*server_, r));
  return out;
}

// If the old record number no longer exists, for example record 7 when only 5 rows come back, the
// server stays where the data swap left it. The column is restored either way.
void RatioGridWindow::replaceRows(const std::vector<problem::Row>& rows) {
  if (!server_) return;
  const long recno = server_->recNo();
  const int column = grid_->currentColumn();
  // The row buffer goes into the rows first, so that no copy of an old row is written over
  // the new ones by the next move.
  server_->commit();
  server_->suspendNotification();
  server_->data() = toRatioArrayRows(rows, kind_);
  server_->resetNotification();
  if (recno >= 1 && recno <= server_->recCount()) server_->goTo(recno);
  grid_->setCurrentColumn(column);
  grid_->refresh();
}

// The open cell edit is committed before the server's row buffer, so the typed value reaches the
// rows.
void RatioGridWindow::flush() {
  if (grid_->isEditing()) grid_->commitEdit();
  if (server_) server_->commit();
}

// Each row is resized to exactly ratioCell::CELLS cells, padded with kBlank or cut. This lets
// fillRatioSolution write the solution cells by position.
void RatioGridWindow::fillSolution(SolutionColumns columns) {
  if (!server_) return;
  flush();
  std::vector<problem::Row> all = rows();
  for (auto& r : all) r.resize(static_cast<std::size_t>(problem::ratioCell::CELLS), kBlank);
  fillRatioSolution(all, optimizer::publishedTables().ratioResult, ratioSolutionState(activeProblem()),
                    columns);
  replaceRows(all);
}

// Empty grids are skipped. Unlike fillSolution, this counts as a change of the rows and calls
// markChanged.
void RatioGridWindow::takeAvailable(int decimals) {
  if (!server_ || server_->recCount() == 0) return;
  flush();
  std::vector<problem::Row> all = rows();
  takeAvailableRatios(all, activeProblem().ratioEntry, decimals);
  replaceRows(all);
  markChanged();
}

// The FileChange notification makes every row redraw. The open edit is committed first, so the
// redraw shows it.
void RatioGridWindow::commitOpenEdit() {
  if (grid_->isEditing()) grid_->commitEdit();
  if (server_) {
    server_->skip(0);
    server_->notify(ArrayNotify::FileChange);
  }
}

bool RatioGridWindow::gridIsActive() const { return grid_->isActive(); }

// Only rowsChanged is acted on; any other flag is ignored.
void RatioGridWindow::setGridFlag(GridFlag flag) {
  if (flag == GridFlag::rowsChanged) markChanged();
}

void RatioGridWindow::afterEdit() {
  markChanged();
  grid_->refresh();
  resetState();
}

void RatioGridWindow::copySelection() { copyGridCell(*grid_); }

void RatioGridWindow::cutSelection() {
  if (cutGridCell(*grid_)) afterEdit();
}

void RatioGridWindow::pasteClipboard() {
  if (pasteGridCell(*grid_)) afterEdit();
}

void RatioGridWindow::clearCurrentCell() {
  if (clearGridCell(*grid_)) afterEdit();
}

// Fails without touching the server when the current record is outside 1..lastRec or cannot be
// reached. pack runs after each successful delete.
bool RatioGridWindow::deleteCurrentRow() {
  if (!server_) return false;
  const long recno = grid_->currentRecord();
  if (recno < 1 || recno > server_->lastRec() || !server_->goTo(recno)) return false;
  if (!server_->deleteRow()) return false;
  server_->pack();
  return true;
}

// Does nothing on an empty grid or when the user answers No. After deleting record 5 of 5, the
// cursor goes to record 4, the new last one; otherwise it stays at the same record number. The
// current column is kept.
void RatioGridWindow::deleteClicked() {
  if (!server_ || server_->lastRec() == 0) return;
  if (!askYesNo("Selected Nutrient Ratio is Deleted!", "Warning...")) return;
  if (grid_->isEditing()) grid_->commitEdit();
  const long recno = grid_->currentRecord();
  const int column = grid_->currentColumn();
  if (deleteCurrentRow()) {
    resetState();
    markChanged();
    if (server_->lastRec() > 0) server_->goTo(std::min(recno, server_->lastRec()));
  }
  grid_->setCurrentColumn(column);
  grid_->refresh();
  grid_->setFocus();
}

bool RatioGridWindow::addClicked() {
  if (!server_) return false;
  // Flushed first so the chooser's duplicate check sees the rows as they are on screen. A missing
  // choice or a duplicate pair adds nothing and returns false.
  flush();
  const std::optional<RatioChoice> choice =
      chooseRatio(activeProblem().nutrientNames, rows(), kind_,
                  [](const std::string& caption, const std::vector<std::string>& names) {
                    return dialogs::chooseOne(caption, names);
                  });
  if (!choice) return false;
  if (choice->duplicate) {
    const RatioTexts texts = ratioTexts(kind_);
    infoBox(texts.duplicateText, texts.duplicateCaption);
    return false;
  }
  const problem::Row row = newRatioRow(choice->numerator, choice->denominator);
  bool appended = false;
  // Up to three append attempts are made before the failure box.
  for (int attempt = 0; attempt < 3 && !appended; ++attempt) appended = server_->append();
  if (!appended) {
    infoBox("Adding record failed...\n\nThen try again!", "Warning...");
    grid_->refresh();
    return false;
  }
  // Only as many fields are filled as both the server and the new row have.
  for (int f = 1; f <= server_->fieldCount() && f <= static_cast<int>(row.size()); ++f) {
    server_->fieldPut(f, row[static_cast<std::size_t>(f - 1)]);
  }
  server_->commit();
  markChanged();
  resetState();
  grid_->refresh();
  grid_->setFocus();
  return true;
}

// Unlike replaceRows, the row count changes here, so the data is swapped directly and the cursor
// goes to the top.
void RatioGridWindow::delRatio(const std::string& nutrient) {
  if (!server_) return;
  flush();
  const std::vector<std::size_t> doomed = ratiosNaming(rows(), nutrient);
  if (doomed.empty()) return;
  std::vector<problem::Row> kept = rows();
  // Erasing from the last listed index backwards keeps the earlier indices pointing at their rows,
  // provided the list is ascending.
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
    kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(*it));
  }
  server_->commit();
  server_->suspendNotification();
  server_->data() = toRatioArrayRows(kept, kind_);
  server_->resetNotification();
  if (server_->recCount() > 0) server_->goTop();
  markChanged();
  grid_->refresh();
  grid_->setFocus();
}

}  // namespace vexa::entry
