/*
 * Runs the "Matrix Writing" child window: a grid of nutrient rows by feed columns, backed by an
 * ArrayServer that holds a working copy of the active problem's matrix. finishSetup builds the
 * server, the per-nutrient decimals and the column and edit rules; every edit, paste, cut or
 * interpolation sets changed_. Menu, toolbar, keys and context menu all send command symbols to
 * runCommand, which serves the window's own commands and passes the rest on to the shared child
 * commands. writeBack commits the server and copies its data into the active problem, either on
 * request or once when the window closes.
 */
#include "entry/ui/active_matrix_window.h"

#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QResizeEvent>

#include <algorithm>
#include <array>

#include "common/command_router.h"
#include "common/turkish_text.h"
#include "common/ui/child_commands.h"
#include "common/ui/grid_clipboard.h"
#include "common/ui/value_dialogs.h"
#include "dialogs/choosers.h"
#include "entry/active_matrix.h"
#include "platform/arrays/array_server.h"
#include "platform/gui/icons.h"
#include "platform/grid/gridmodel.h"
#include "platform/rt/strings.h"
#include "platform/win/external_programs.h"
#include "problem/active_problem.h"

namespace vexa::entry {

namespace {

using problem::activeProblem;
using gui::MenuKind;

// Window name, caption and size in dialog units; the grid's geometry in the constructor uses the
// same units.
constexpr gui::TemplateSpec kLayout{kMatrixWindowName, "Matrix Writing", 511, 226};

// The window's menu (kMenu), its toolbar and keys, and the grid's context menu (kContextMenu).
constexpr std::array kMenu = {
    gui::MenuItemSpec{MenuKind::Popup, 0, 9436, "&Window", "", "", "Arrange the window"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9437, "&Cascade", "", "WINDOWCASCADE",
                      "Arrange window as cascade"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9438, "&Tiled...", "", "WINDOWTILE",
                      "Arrange window as tiled"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9440, "Clo&se...", "Ctrl+F4", "CLOSE", "Close window"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 9441, "&Edit", "", "", "Editing commands"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9442, "&Cut...", "", "CUT", "Copy to clipboard and delete"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9443, "Co&py", "", "COPY", "Copy to clipboard"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9444, "&Paste", "", "PASTE", "Paste from clipboard"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9446, "Go &Top", "Ctrl+Home", "GOTOP", "Go to the top"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9447, "Go &Previous", "", "GOPREVIOUS",
                      "Go to previous record"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9448, "Go &Next", "", "GONEXT", "Go to next record"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9449, "Go &Bottom", "Ctrl+End", "GOBOTTOM",
                      "Go to last record"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 9450, "&Tools", "", ""},
    gui::MenuItemSpec{MenuKind::Item, 1, 9451, "&Calculator", "", "WIN_CALCULATOR",
                      "Call windows calculater"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9453, "&Interpolate", "", "NUTRIENTLINK",
                      "Change nutrient content as to the one nutrient"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 9454, "&Help", "", "", "Help"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9455, "&Index", "F1", "HELPINDEX", "Help index"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9456, "&Help Contents", "F2", "HELPCONTENTS",
                      "Contents list"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9457, "&Context Help", "F3", "CONTEXTHELP",
                      "Related help"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9459, "&About...", "F4", "ABOUT",
                      "About Vexa_Qlv 2.7E"},
};
// Toolbar buttons carry menu ids, so a button runs the same symbol as its menu item; Close (9440)
// is routed through the shared commands.
constexpr std::array kToolbar = {
    gui::ToolbarButtonSpec{9440, "STD_CLOSE", "Close window"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{9442, "STD_CUT", "Cut"},
    gui::ToolbarButtonSpec{9443, "STD_COPY", "Copy to clipboard"},
    gui::ToolbarButtonSpec{9444, "STD_PASTE", "Paste from clipboard"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{9446, "STD_FIRST", "Go to first record"},
    gui::ToolbarButtonSpec{9447, "STD_PREVIOUS", "Go to previous record"},
    gui::ToolbarButtonSpec{9448, "STD_NEXT", "Go to next record"},
    gui::ToolbarButtonSpec{9449, "STD_LAST", "Go to last record"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{9451, "STD_CALC", "Calculator"},
    gui::ToolbarButtonSpec{9453, "STD_TOOLS", "Interpolate"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{9455, "STD_HELP", "Help index"},
};
// The keys point at menu ids as well: Ctrl+Home runs 9446, which is GOTOP.
constexpr std::array kKeys = {
    gui::AcceleratorSpec{"Ctrl+Home", 9446}, gui::AcceleratorSpec{"Ctrl+End", 9449},
    gui::AcceleratorSpec{"F1", 9455},        gui::AcceleratorSpec{"F2", 9456},
    gui::AcceleratorSpec{"F3", 9457},        gui::AcceleratorSpec{"F4", 9459},
};
// Context menu ids differ from the window menu's, but the symbols and the dispatcher are the same.
constexpr std::array kContextMenu = {
    gui::MenuItemSpec{MenuKind::Popup, 0, 21423, "&Edit", "", "",
                      "Active matrix writing operations"},
    gui::MenuItemSpec{MenuKind::Item, 1, 21424, "&Cut...", "", "CUT", "Copy to the clipboard and delete"},
    gui::MenuItemSpec{MenuKind::Item, 1, 21425, "Co&py", "", "COPY", "Copy to the clipboard"},
    gui::MenuItemSpec{MenuKind::Item, 1, 21426, "&Paste", "", "PASTE", "Paste from the clipboard"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 21428, "&Interpolate", "", "NUTRIENTLINK",
                      "Change other's content depending on a nutrient"},
};

}  // namespace

MacroValueEntry::MacroValueEntry(QWidget* owner, std::string prompt, std::string current)
    : typedValueText(std::move(current)), owner_(owner), prompt_(std::move(prompt)) {}

// The typed text is copied back whatever button closed the dialog; callers compare it with the old
// text to tell whether anything changed.
int MacroValueEntry::execModal() {
  MacroValueDialog dialog(owner_, prompt_, typedValueText);
  const int result = dialog.execModal();
  typedValueText = dialog.typedValueText;
  return result;
}

ActiveMatrixEntryWindow::ActiveMatrixEntryWindow(gui::ShellServices& shell, QWidget* parent)
    : gui::ChildWindow(kLayout, parent), shell_(shell) {
  setWindowIcon(gui::ActiveMatrixEntryIcon());
  grid_ = new ActiveMatrixBrowser(this, surface());
  grid_->setObjectName(QStringLiteral("matrixGrid"));
  grid_->setGeometry(units().toPixels(2, 1, 506, 221));
  // Delete clears the current cell through the same path as the Clear command, so it also marks
  // the window changed.
  grid_->bindKey(Qt::Key_Delete, Qt::NoModifier, [this] { clearCurrentCell(); });

  // The command set is handed over with setCommands; menu_ keeps a plain pointer to it for menu().
  auto menu = std::make_unique<gui::CommandSet>(this, kMenu, kToolbar, kKeys);
  menu->setDispatcher([this](const std::string& symbol) { runCommand(symbol); });
  menu_ = menu.get();
  setCommands(std::move(menu));
  context_ = new gui::CommandSet(this, kContextMenu);
  context_->setDispatcher([this](const std::string& symbol) { runCommand(symbol); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Pops up only the first context menu (the Edit popup), at the click point mapped to screen
  // coordinates.
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (!context_->menus().empty()) context_->menus().front()->popup(grid_->mapToGlobal(at));
  });
  finishSetup();
}

ActiveMatrixEntryWindow::~ActiveMatrixEntryWindow() = default;

void ActiveMatrixEntryWindow::finishSetup() {
  const problem::ActiveProblem& p = activeProblem();
  // The server works on a copy of the matrix rows; the active problem is only written by
  // writeBack.
  server_ = std::make_shared<ArrayServer>(matrixFields(p), matrixRows(p));
  // One decimals entry per nutrient row, in row order; rowDecimals looks them up by 1-based record
  // number.
  decimals_ = loadNutrientDecimals(p.nutrientNames, nutrientDefinitions());
  grid_->use(server_);

  std::vector<grid::Column> columns;
  grid::Column names = grid::Column::data(kNutrientUnitField, "\nNutrient + Unit");
  names.alignment = Qt::AlignLeft | Qt::AlignVCenter;
  names.selectable = false;
  columns.push_back(std::move(names));
  // Feed j becomes grid column j + 2, after the frozen name column, which is why feed column
  // checks elsewhere use 2 to feedNames.size() + 1.
  for (std::size_t j = 0; j < p.feedNames.size(); ++j) {
    grid::Column c = grid::Column::data(feedFieldName(j), feedColumnCaption(p, j));
    c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    c.editable = true;
    // A pasted text is formatted with the row's decimals; one that is not a number shows an error
    // and yields no value.
    c.paste = [this](const grid::CellContext& ctx,
                     const std::string& clip) -> std::optional<std::string> {
      std::optional<std::string> text = matrixCellPaste(clip, rowDecimals(ctx.recno));
      if (!text) errorBox(kPasteNotNumber, "Error...");
      return text;
    };
    columns.push_back(std::move(c));
  }
  grid_->setColumns(std::move(columns));

  grid::EditRules rules;
  rules.typing = [](const grid::CellContext&, const std::string& text) { return filterSignedNumber(text); };
  // Unchanged edits and the name column (column 1 or below) keep the typed text and do not mark
  // the window changed.
  rules.end = [this](const grid::CellContext& ctx, const std::string& typed, bool changed) {
    if (!changed || ctx.column <= 1) return typed;
    changed_ = true;
    return matrixCellEnd(typed, rowDecimals(ctx.recno));
  };
  // Each stored value is committed to the server at once and the grid model is told which record
  // changed, so the row repaints.
  rules.afterStore = [this](const grid::CellContext& ctx) {
    ctx.server.commit();
    grid_->model()->recordChanged(ctx.recno);
  };
  grid_->setEditRules(std::move(rules));

  // Odd records (1, 3, 5, ...) get a light blue background.
  grid_->addRowColor({[](const grid::RowContext& r) { return r.recno % 2 == 1; }, std::nullopt,
                      QColor(224, 236, 255)});
  // The name column stays in place while the feed columns scroll sideways.
  grid_->setFrozenColumns(1);
  grid_->setCaptionHeight(32);
  grid::CellStyle caption;
  caption.background = QColor(0, 128, 128);
  caption.foreground = Qt::black;
  caption.border = Qt::black;
  caption.font = QFont(QStringLiteral("Arial"), 8, QFont::Bold);
  caption.alignment = Qt::AlignCenter;
  grid_->setCaptionStyle(caption);
  grid_->setGridLineColor(QColor(190, 190, 190));
  // Starts on column 2, the first feed, since the name column cannot be selected.
  if (grid_->columnCount() > 1) grid_->setCurrentColumn(2);
  grid_->refresh();
  grid_->setFocus();
}

// Records outside the decimals list (below 1 or past the last nutrient) fall back to 4 decimals.
int ActiveMatrixEntryWindow::rowDecimals(long recno) const {
  if (recno < 1 || recno > static_cast<long>(decimals_.size())) return 4;
  return decimals_[static_cast<std::size_t>(recno - 1)];
}

// The window's own symbols are looked up in this table first; the first match runs and ends the
// search.
void ActiveMatrixEntryWindow::runCommand(const std::string& symbol) {
  using Method = void (ActiveMatrixEntryWindow::*)();
  static const std::pair<const char*, Method> own[] = {
      {"CUT", &ActiveMatrixEntryWindow::cutSelection},
      {"COPY", &ActiveMatrixEntryWindow::copySelection},
      {"PASTE", &ActiveMatrixEntryWindow::pasteClipboard},
      {"GOTOP", &ActiveMatrixEntryWindow::goToFirstRow},
      {"GOPREVIOUS", &ActiveMatrixEntryWindow::goToPreviousRow},
      {"GONEXT", &ActiveMatrixEntryWindow::goToNextRow},
      {"GOBOTTOM", &ActiveMatrixEntryWindow::goToLastRow},
      {"NUTRIENTLINK", &ActiveMatrixEntryWindow::nutrientLink},
      {"WIN_CALCULATOR", &ActiveMatrixEntryWindow::openCalculator},
      {"CONTEXTHELP", &ActiveMatrixEntryWindow::showContextHelp},
      {"ABOUT", &ActiveMatrixEntryWindow::AboutIcon},
  };
  for (const auto& [name, method] : own) {
    if (symbol == name) {
      (this->*method)();
      return;
    }
  }
  // Anything not in the table, such as CLOSE, window arrangement or help index, goes to the shared
  // child commands.
  runSharedChildCommand(*this, symbol);
}

// Only rowsChanged sets the flag; other grid flags are ignored here.
void ActiveMatrixEntryWindow::setGridFlag(GridFlag flag) {
  if (flag == GridFlag::rowsChanged) changed_ = true;
}

// ---- clipboard and Delete --------------------------------------------------------------------

void ActiveMatrixEntryWindow::copySelection() {
  if (server_) copyGridCell(*grid_);
}

void ActiveMatrixEntryWindow::cutSelection() {
  // The grid is refreshed and the window marked changed only when the cut actually happened.
  if (!server_ || !cutGridCell(*grid_)) return;
  changed_ = true;
  grid_->refresh();
}

void ActiveMatrixEntryWindow::pasteClipboard() {
  if (!server_ || !pasteGridCell(*grid_)) return;
  changed_ = true;
  grid_->refresh();
}

void ActiveMatrixEntryWindow::clearCurrentCell() {
  if (!server_ || !clearGridCell(*grid_)) return;
  changed_ = true;
  grid_->refresh();
}

// ---- navigation ------------------------------------------------------------------------------

void ActiveMatrixEntryWindow::goToFirstRow() {
  if (!server_) return;
  server_->goTop();
  grid_->refresh();
}

void ActiveMatrixEntryWindow::goToPreviousRow() {
  if (!server_) return;
  // Moves only when not already on record 1, so Previous at the top just refreshes.
  if (server_->recNo() > 1) server_->skip(-1);
  grid_->refresh();
}

void ActiveMatrixEntryWindow::goToNextRow() {
  if (!server_) return;
  // Moves only when not already on the last record.
  if (server_->recNo() < server_->lastRec()) server_->skip(1);
  grid_->refresh();
}

void ActiveMatrixEntryWindow::goToLastRow() {
  if (!server_) return;
  server_->goBottom();
  grid_->refresh();
}

// ---- Interpolate -----------------------------------------------------------------------------

void ActiveMatrixEntryWindow::nutrientLink() {
  if (!server_) return;
  // An edit still open is stored first, so the macro value read below is the one on screen.
  if (grid_->isEditing()) grid_->commitEdit();
  const problem::ActiveProblem& p = activeProblem();
  const int column = grid_->currentColumn();
  // Only a feed column (2 to the number of feeds + 1) can be interpolated.
  if (column < 2 || column > static_cast<int>(p.feedNames.size()) + 1) return;
  std::vector<std::string> names = interpolationCandidates(p);
  const int chosen = dialogs::chooseOne("Macro Nutrient Sel.", names);
  // chooseOne answers with a 1-based index; anything outside the list, including a cancel, ends
  // the command.
  if (chosen < 1 || chosen > static_cast<int>(names.size())) return;
  const std::string macro = names[static_cast<std::size_t>(chosen - 1)];
  // findNutrient's index plus 1 is the record number; a result outside the server's records ends
  // the command.
  const long macroRow = p.findNutrient(macro) + 1;
  if (macroRow < 1 || macroRow > server_->recCount()) return;
  // A cell that does not hold text is treated as empty text, which macroRefusal then handles.
  const ArrayValue oldValue = server_->valueAt(macroRow, column);
  const std::string oldText = std::holds_alternative<std::string>(oldValue)
                                  ? std::get<std::string>(oldValue)
                                  : std::string();
  // A blank or zero macro value gives no ratio to keep: say so before anything is asked.
  if (auto refusal = macroRefusal(oldText)) {
    warningBox(*refusal);
    return;
  }
  // The prompt names the feed of the current column (column - 2 is its index in feedNames).
  MacroValueEntry entry(this, macroPrompt(p.feedNames[static_cast<std::size_t>(column - 2)], macro),
                        oldText);
  prompter().runModal(entry);
  const std::string newText = entry.typedValueText;
  // A blank answer, or the unchanged old text, ends the command without asking for affiliated
  // nutrients.
  if (rt::AllTrim(newText).empty() || newText == oldText) return;
  // The macro nutrient is taken out of the list so it cannot be chosen as one of its own
  // affiliates; the ticked indexes refer to this shorter list.
  names.erase(names.begin() + (chosen - 1));
  const std::vector<int> ticked = dialogs::chooseMany("Selec Affiliated Nut.", names);
  if (ticked.empty()) return;

  Interpolation run;
  run.column = column;
  run.macroRow = macroRow;
  run.oldText = oldText;
  run.newText = newText;
  for (int t : ticked) {
    // Indexes outside the shortened list are skipped; each kept one becomes a 1-based record
    // number like macroRow.
    if (t < 1 || t > static_cast<int>(names.size())) continue;
    run.affiliatedRows.push_back(p.findNutrient(names[static_cast<std::size_t>(t - 1)]) + 1);
  }
  // Repaints are held off while interpolate writes the cells and turned back on before any warning
  // is shown.
  grid_->setUpdatesEnabled(false);
  const std::optional<std::string> refusal = interpolate(*server_, run);
  grid_->setUpdatesEnabled(true);
  if (refusal) {
    warningBox(*refusal);
    return;
  }
  grid_->refresh();
  // The active problem is flagged as changed at once, although its matrix is only written back
  // later by writeBack.
  activeProblem().matChanged = true;
  changed_ = true;
}

// ---- tools -----------------------------------------------------------------------------------

void ActiveMatrixEntryWindow::openCalculator() { win::startExternal(win::ExternalProgram::Calculator); }

void ActiveMatrixEntryWindow::showContextHelp() { showWindowHelp(*this, "Active Matrix Writing"); }

void ActiveMatrixEntryWindow::AboutIcon() {
  runSharedChildCommand(*this, "ABOUT");
}

// ---- write-back and closing ------------------------------------------------------------------

void ActiveMatrixEntryWindow::writeBack() {
  // An edit still open in the grid goes into the rows first.
  if (grid_->isEditing()) grid_->commitEdit();
  // The server is committed before its data is read, so writeBackMatrix sees every stored edit;
  // changed_ is then cleared.
  server_->commit();
  writeBackMatrix(activeProblem(), server_->data());
  changed_ = false;
}

void ActiveMatrixEntryWindow::writeRowsBack() {
  if (grid_->isEditing()) grid_->commitEdit();
  if (changed_ && server_) writeBack();
  gridClipboard().clear();
}

// Unlike writeRowsBack, this also closes the server after the last write-back.
void ActiveMatrixEntryWindow::writeRowsBackOnClose() {
  if (grid_->isEditing()) grid_->commitEdit();
  if (changed_ && server_) writeBack();
  if (server_) server_->close();
  gridClipboard().clear();
}

// closing_ makes the write-back and the server close happen once even if closing is asked for
// again; closing is never refused.
bool ActiveMatrixEntryWindow::confirmClose() {
  if (!closing_) {
    closing_ = true;
    writeRowsBackOnClose();
  }
  return true;
}

void ActiveMatrixEntryWindow::fitGridToWindow() {
  if (!grid_ || !surface()) return;
  // The grid keeps its place; 4 pixels stay free at the side and 120 below it.
  const QSize client = surface()->size();
  // max with 0 keeps the size from going negative when the window is smaller than the margins.
  grid_->resize(std::max(client.width() - 4, 0), std::max(client.height() - 120, 0));
  grid_->refresh();
}

void ActiveMatrixEntryWindow::surfaceResized() { fitGridToWindow(); }

// The shell is captured by reference in both lambdas, so it has to outlive the router;
// Opening::Single means one window of this name at a time.
void registerActiveMatrixCommand(CommandRouter& router, gui::ShellServices& shell) {
  router.add("ACTIVEMATRIX_ENTRY", [&shell] {
    shell.openDataWindow(kMatrixWindowName, gui::ShellServices::Opening::Single,
                         [&shell] { return new ActiveMatrixEntryWindow(shell); });
  });
}

}  // namespace vexa::entry
