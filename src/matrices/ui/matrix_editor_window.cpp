/*
 * Edits one reference matrix as a full grid in an MDI child window. open reads the nutrient
 * definitions and loads a MatrixStore, and returns null if either fails. The constructor builds
 * the edit-mode box, the search field, Save and Exit, an optional note and the grid, then sets up
 * the columns and the commands. Menu items, toolbar buttons, keys and the right-click menu all
 * send a symbol to dispatch, which runs the action and refreshes the grid. Cell edits pass through
 * EditRules, which refuse bad values and mark the store changed. Closing offers a save, then a
 * backup after any save, and shows the navigation pane again.
 */
#include "matrices/ui/matrix_editor_window.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPointer>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolBar>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

#include "common/turkish_text.h"
#include "common/ui/child_commands.h"
#include "common/ui/column_arithmetic_dialog.h"
#include "common/ui/value_dialogs.h"
#include "matrices/inra_feed_forms.h"
#include "matrices/matrix_tools.h"
#include "matrices/ui/find_replace_dialog.h"
#include "common/ui/grid_clipboard.h"
#include "matrices/feed_form.h"
#include "matrices/nutrient_save.h"
#include "platform/grid/grid.h"
#include "platform/gui/commands.h"
#include "platform/gui/shell_services.h"
#include "platform/prompt/prompter.h"
#include "platform/prompt/save_question.h"
#include "platform/rt/keys.h"
#include "platform/rt/strings.h"
#include "platform/win/external_programs.h"
#include "platform/gui/shell.h"
#include "common/command_ids.h"
#include "problem/openers.h"

namespace vexa::matrices {

namespace {

using gui::MenuItemSpec;
using gui::MenuKind;
// Short names for the three kinds of entry, so each row of the tables below fits on one line.
constexpr MenuKind P = MenuKind::Popup, I = MenuKind::Item, S = MenuKind::Separator;

// STANDARDSHELLMENU of the editor.
constexpr std::array kMenu = {
    MenuItemSpec{P, 0, 10465, "&File"},
    MenuItemSpec{I, 1, 10466, "&Save", "", "saveButton", "Save changes"},
    MenuItemSpec{S, 1},
    MenuItemSpec{I, 1, 10468, "&Exit...", "", "CLOSE",
                 "Exit the reference matrix writing window and return to the main menu/window"},
    MenuItemSpec{P, 0, 10469, "&Edit", "", "", "Writing operations"},
    MenuItemSpec{I, 1, 10470, "&Cut...", "Ctrl+X", "CUT", "Copy to clipboard and delete"},
    MenuItemSpec{I, 1, 10471, "Co&py", "Ctrl+C", "COPY", "Copy to clipboard"},
    MenuItemSpec{I, 1, 10472, "&Paste", "Ctrl+V", "PASTE", "Paste from clipboard"},
    MenuItemSpec{S, 1},
    MenuItemSpec{I, 1, 10474, "Write Feed Ing. &Form", "", "RMEDIT", "Write the selected feed ingredient on the form"},
    MenuItemSpec{S, 1},
    MenuItemSpec{I, 1, 10476, "&Add Feed Ingredient", "", "FEED_ADD", "Add new feed item"},
    MenuItemSpec{I, 1, 10477, "&Insert Feed Ingredient", "", "FEED_INSERT", "Insert new feed material betwean"},
    MenuItemSpec{I, 1, 10478, "&Delete Feed Ingredient", "", "FEEDDELETE", "Delete selected feed item"},
    MenuItemSpec{S, 1},
    MenuItemSpec{I, 1, 10480, "&Select", "", "FEEDSELECT", "Select feed item to scroll"},
    MenuItemSpec{I, 1, 10481, "S&hift", "", "FEEDSHIFT", "Slide the selected item to the marked position", true},
    MenuItemSpec{S, 1},
    MenuItemSpec{I, 1, 10483, "Go &Top", "Ctrl+Home", "GOTOP", "Go to first feed item"},
    MenuItemSpec{I, 1, 10484, "Go &Previous", "", "GOPREVIOUS", "Go to previous feed item"},
    MenuItemSpec{I, 1, 10485, "Go &Next", "", "GONEXT", "Go to next feed item"},
    MenuItemSpec{I, 1, 10486, "Go &Bottom", "Ctrl+End", "GOBOTTOM", "Go to last feed  item"},
    MenuItemSpec{P, 0, 10487, "&Tools", "", "", "Various column and row operations"},
    MenuItemSpec{I, 1, 10488, "&Calculator", "", "WIN_CALCULATOR", "Call Windows calculator"},
    MenuItemSpec{S, 1},
    MenuItemSpec{I, 1, 10490, "Column &Arithmetic", "", "COLMATHNUTRIENT", "Apply four operations to the selected column"},
    MenuItemSpec{I, 1, 10491, "&Interpolate", "", "NUTRIENTLINK", "Change contents depending on a nutrient along a line"},
    MenuItemSpec{S, 1},
    MenuItemSpec{I, 1, 10493, "&DCAD Calculate", "", "DCAD_CALC", "Calculate Cation-Anion difference data", true},
    MenuItemSpec{P, 0, 10494, "&Window", "", "", "Arrange child window"},
    MenuItemSpec{I, 1, 10495, "&Cascade", "", "WINDOWCASCADE", "Arrange child window as cascade"},
    MenuItemSpec{I, 1, 10496, "&Tiled...", "", "WINDOWTILE", "Arrange child window as tiled"},
    MenuItemSpec{P, 0, 10497, "&Help", "", "", "Help"},
    MenuItemSpec{I, 1, 10498, "&Index", "F1", "HELPINDEX", "Help index"},
    MenuItemSpec{I, 1, 10499, "Help &Contents", "F2", "HELPCONTENTS", "Contents list"},
    MenuItemSpec{I, 1, 10500, "Con&text Help", "F3", "CONTEXTHELP", "Related help"},
    MenuItemSpec{S, 1},
    MenuItemSpec{I, 1, 10502, "&About...", "F4", "ABOUT", "About Vexa_Qlv 2.7E"},
};

// Each button carries the id of a kMenu item, so it runs that item's symbol: 10468 is Exit and
// 10490 is Column Arithmetic.
constexpr std::array kToolbar = {
    gui::ToolbarButtonSpec{10468, "STD_CLOSE", "Exit"},
    gui::ToolbarButtonSpec{10466, "STD_SAVE", "Save"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{10470, "STD_CUT", "Cut"},
    gui::ToolbarButtonSpec{10471, "STD_COPY", "Copy"},
    gui::ToolbarButtonSpec{10472, "STD_PASTE", "Paste"},
    gui::ToolbarButtonSpec{10476, "STD_ADD", "&Add new feed Ingredient"},
    gui::ToolbarButtonSpec{10478, "STD_DELETE", "Delete feed ingredient"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{10483, "STD_FIRST", "Go top"},
    gui::ToolbarButtonSpec{10484, "STD_PREVIOUS", "Go to previous feed item"},
    gui::ToolbarButtonSpec{10485, "STD_NEXT", "Go to next feed item"},
    gui::ToolbarButtonSpec{10486, "STD_LAST", "Go bottom"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{10488, "STD_CALC", "Calculator"},
    gui::ToolbarButtonSpec{10490, "STD_TOOLS", "Column arithmetic"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{10498, "STD_HELP", "Help index"},
};

// These repeat the shortcut text of the kMenu items with the same ids.
constexpr std::array kKeys = {
    gui::AcceleratorSpec{"Ctrl+X", 10470}, gui::AcceleratorSpec{"Ctrl+C", 10471},
    gui::AcceleratorSpec{"Ctrl+V", 10472}, gui::AcceleratorSpec{"Ctrl+Home", 10483},
    gui::AcceleratorSpec{"Ctrl+End", 10486}, gui::AcceleratorSpec{"F1", 10498},
    gui::AcceleratorSpec{"F2", 10499},     gui::AcceleratorSpec{"F3", 10500},
    gui::AcceleratorSpec{"F4", 10502},
};

// kContextMenu: the right-click menu over the window and its grid.
constexpr std::array kContextMenu = {
    MenuItemSpec{P, 0, 18029, "&Edit", "", "", "Writing the nutrient contents of feedstuffs"},
    MenuItemSpec{I, 1, 18030, "&Cut...", "", "CUT", "Copy to clipboard and delete"},
    MenuItemSpec{I, 1, 18031, "Co&py", "", "COPY", "Copy to clipboard"},
    MenuItemSpec{I, 1, 18032, "&Paste", "", "PASTE", "Paste from clipboard"},
    MenuItemSpec{S, 1},
    MenuItemSpec{I, 1, 18034, "Write Feed Ing. &Form", "", "RMEDIT", "Write the selected feed ingredient in the form"},
    MenuItemSpec{S, 1},
    MenuItemSpec{I, 1, 18036, "&Add Feed Ingredient", "", "FEED_ADD", "Add new feed item"},
    MenuItemSpec{I, 1, 18037, "&Insert Feed Ingredient", "", "FEED_INSERT", "Insert new feed ingredient betwean"},
    MenuItemSpec{I, 1, 18038, "&Delete Feed Ingredient", "", "FEEDDELETE", "Delete selected feed item"},
    MenuItemSpec{S, 1},
    MenuItemSpec{I, 1, 18040, "&Select", "", "FEEDSELECT", "Select feed item to scroll"},
    MenuItemSpec{I, 1, 18041, "S&hift", "", "FEEDSHIFT", "Scroll to select the selected feed item.", true},
    MenuItemSpec{S, 1},
    MenuItemSpec{I, 1, 18043, "&Interpolate", "", "NUTRIENTLINK", "Change ingredient content depending on a nutrient"},
    MenuItemSpec{I, 1, 18044, "Column &Arithmetic", "", "COLMATHNUTRIENT", "Apply four operations to the selected column"},
    MenuItemSpec{S, 1},
    MenuItemSpec{I, 1, 18046, "&Find And Replace", "", "FINDANDREPLACE", ""},
};

// One descriptive column of one matrix kind. A column takes these settings when its name and field
// match under rt::sameKey.
struct Heading {
  MatrixKind kind;
  const char* field;
  const char* caption;
  bool editable;
  char align;  // 'l' left, 'r' right, 'c' centred
};
// Used only for the descriptive columns that come before the nutrients. The code column of each
// kind is not editable, and every NRC heading is read only.
constexpr std::array kHeadings = {
    Heading{MatrixKind::Program, "KOD", "Cod", false, 'c'},
    Heading{MatrixKind::Program, "YM_ADI", "Feed Substance Name", true, 'l'},
    Heading{MatrixKind::Program, "FIATI", "Price", true, 'r'},
    Heading{MatrixKind::Program, "GRUBU", "Group", true, 'c'},
    Heading{MatrixKind::Inra, "KOD", "Cod", false, 'c'},
    Heading{MatrixKind::Inra, "INR_FKOD", "INRA Feed Code", true, 'c'},
    Heading{MatrixKind::Inra, "GRUBU", "Groub", true, 'c'},
    Heading{MatrixKind::Inra, "YM_ADI", "Feed Substance Name", true, 'l'},
    Heading{MatrixKind::Inra, "CUT_PRES", "Cut/Preserve", true, 'l'},
    Heading{MatrixKind::Inra, "GR_STAGE", "Growth Phase", true, 'l'},
    Heading{MatrixKind::Inra, "GS_DETAI", "Growth Phase Detail", true, 'l'},
    Heading{MatrixKind::Inra, "FIATI", "Price", true, 'r'},
    Heading{MatrixKind::Nasem, "UID", "|-->UID<--|", false, 'c'},
    Heading{MatrixKind::Nasem, "FD_INDEX", "Index", true, 'c'},
    Heading{MatrixKind::Nasem, "FD_NAME", "Feed Ingredient Name", true, 'l'},
    Heading{MatrixKind::Nasem, "FD_CATEGRY", "Feed Category", true, 'l'},
    Heading{MatrixKind::Nasem, "FD_TYPE", "Feed Type", true, 'l'},
    Heading{MatrixKind::Nasem, "FD_CONC", "Feed Con.", true, 'r'},
    Heading{MatrixKind::Nasem, "FD_PRICE", "Price", true, 'r'},
    Heading{MatrixKind::Nrc, "Code", "Cod", false, 'c'},
    Heading{MatrixKind::Nrc, "FeedName", "Feed Substance Name", false, 'l'},
    Heading{MatrixKind::Nrc, "Category", "Category", false, 'l'},
    Heading{MatrixKind::Nrc, "EnEqClass", "Energy Class", false, 'l'},
    Heading{MatrixKind::Nrc, "ForageDesc", "Roughage Def.", false, 'l'},
};

// Any letter other than 'c' or 'r' gives left alignment.
Qt::Alignment alignmentOf(char a) {
  switch (a) {
    case 'c': return Qt::AlignCenter;
    case 'r': return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// Commands switched on and off when the editor opens, per matrix: window menu, context menu.
struct CommandSwitches {
  // Ids to enable and disable in the window's command set, and ids to disable in the right-click
  // menu.
  std::vector<int> on, off, contextOff;
};
// For example, INRA enables DCAD Calculate (10493) and disables Insert, Select and Shift (10477,
// 10480, 10481) along with their right-click twins (18037, 18040, 18041). NRC loses cut, copy,
// paste, delete, insert, interpolate and column arithmetic.
CommandSwitches commandSwitches(MatrixKind kind) {
  switch (kind) {
    case MatrixKind::Program: return {{10493}, {}, {}};
    case MatrixKind::Inra: return {{10493}, {10477, 10480, 10481}, {18037, 18040, 18041}};
    case MatrixKind::Nasem: return {{}, {10493, 10477, 10480, 10481}, {18037, 18040, 18041}};
    case MatrixKind::Nrc:
      return {{},
              {10470, 10471, 10472, 10478, 10477, 10491, 10490},
              {18030, 18031, 18032, 18036, 18038, 18037, 18043, 18044}};
  }
  // A kind outside the switch changes nothing.
  return {};
}

// The grid's edit modes offered by the edit-mode box: when typing opens a cell's editor.
QAbstractItemView::EditTriggers editTriggers(int mode) {
  using V = QAbstractItemView;
  // A double click belongs to the feed form in every mode.
  switch (mode) {
    // Typing starts an edit only after a click on a cell that is already selected, or on the edit
    // key.
    case 1: return V::EditKeyPressed | V::SelectedClicked;  // "Sensitive"
    // Moving onto a cell opens its editor at once.
    case 2: return V::CurrentChanged | V::EditKeyPressed | V::AnyKeyPressed;  // "Permanent"
    // Index 0 and any other value: any key starts an edit, overwriting the cell.
    default: return V::EditKeyPressed | V::AnyKeyPressed;  // "Excel"
  }
}

// Shown when the feed form is not available for the open matrix kind.
constexpr const char* kNotAvailable = "This command is not available in this version.";

// The Column Arithmetic button: the four operations drawn as text.
QIcon arithmeticPicture() {
  // A 24 by 24 picture split into four 12 by 12 quadrants: plus and minus on top, times and divide
  // below.
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QFont font = painter.font();
  font.setPixelSize(11);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(30, 60, 140));
  painter.drawText(QRect(0, 0, 12, 12), Qt::AlignCenter, QStringLiteral("+"));
  painter.drawText(QRect(12, 0, 12, 12), Qt::AlignCenter, QString(QChar(0x2212)));
  painter.drawText(QRect(0, 12, 12, 12), Qt::AlignCenter, QString(QChar(0x00D7)));
  painter.drawText(QRect(12, 12, 12, 12), Qt::AlignCenter, QString(QChar(0x00F7)));
  return QIcon(pixmap);
}

}  // namespace

// Definitions are read first, because the store is given them before the window exists. A null
// return lets RM_WRITING show the navigation pane again.
MatrixEditorWindow* MatrixEditorWindow::open(MatrixKind kind, const char* caption, gui::ShellServices& shell) {
  std::optional<std::vector<NutrientDefinition>> defs = readDefinitions(kind);
  if (!defs) return nullptr;
  std::unique_ptr<MatrixStore> store = MatrixStore::load(kind);
  if (!store) return nullptr;
  store->setDefinitions(*defs);
  return new MatrixEditorWindow(std::move(store), std::move(*defs), caption, shell);
}

// The window keeps its own definitions for headings, units and names, and shell_ to show the
// navigation pane again on close.
MatrixEditorWindow::MatrixEditorWindow(std::unique_ptr<MatrixStore> store, std::vector<NutrientDefinition> defs,
                               const char* caption, gui::ShellServices& shell)
    : gui::ChildWindow(QStringLiteral("RM_EDIT_WINDOW")), store_(std::move(store)), defs_(std::move(defs)),
      shell_(shell) {
  setWindowTitle(QString::fromUtf8(caption));
  auto* surface = new QWidget;
  auto* top = new QHBoxLayout;
  auto* label = new QLabel(tr("Edit mode:"));
  label->setObjectName(QStringLiteral("editModeLabel"));
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  mode_ = new QComboBox;
  mode_->setObjectName(QStringLiteral("editModeCombo"));
  mode_->addItems({QStringLiteral("Excel"), QStringLiteral("Sensitive"), QStringLiteral("Permanent")});
  mode_->setToolTip(QStringLiteral("Change the movement mode of the loop"));
  search_ = new QLineEdit;
  search_->setObjectName(QStringLiteral("searchEdit"));
  search_->setToolTip(QStringLiteral("Feed ingredient name entry to be searched"));
  search_->setAccessibleName(search_->toolTip());
  label->setBuddy(mode_);
  auto* find = new QPushButton(QStringLiteral("Find"));
  find->setObjectName(QStringLiteral("searchButton"));
  find->setToolTip(QStringLiteral("Do search"));
  auto* saveButtonWidget = new QPushButton(QStringLiteral("&Save"));
  saveButtonWidget->setObjectName(QStringLiteral("saveButton"));
  saveButtonWidget->setFont(bold);
  auto* exitButtonWidget = new QPushButton(QStringLiteral("&Exit..."));
  exitButtonWidget->setObjectName(QStringLiteral("exitButton"));
  exitButtonWidget->setFont(bold);
  top->addWidget(label);
  top->addWidget(mode_);
  top->addWidget(search_, 1);
  top->addWidget(find);
  top->addWidget(saveButtonWidget);
  top->addWidget(exitButtonWidget);
  // Room for a feed name of some length. The note has a line of its own under the buttons,
  // wrapping rather than widening the window past the work area.
  search_->setMinimumWidth(search_->fontMetrics().horizontalAdvance(QString(20, QLatin1Char('W'))));
  QLabel* note = nullptr;
  // The note label is built only when the layout's note text is not empty.
  if (*store_->layout().note) {
    note = new QLabel(QString::fromUtf8(store_->layout().note));
    note->setObjectName(QStringLiteral("dryMatterNoteLabel"));
    note->setWordWrap(true);
    // An ignored horizontal size hint lets a long note wrap instead of setting the window's
    // minimum width.
    note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  }
  grid_ = new grid::Grid;
  grid_->setObjectName(QStringLiteral("matrixGrid"));
  auto* box = new QVBoxLayout(surface);
  box->addLayout(top);
  if (note) box->addWidget(note);
  box->addWidget(grid_, 1);
  setWidget(surface);
  // A read-only matrix keeps the mode box fixed at Excel.
  mode_->setEnabled(store_->layout().editable);

  // The search runs on every keystroke as well as on Find.
  connect(search_, &QLineEdit::textChanged, this, [this] { searchClicked(); });
  connect(mode_, &QComboBox::currentIndexChanged, this, [this](int mode) { listSelectionChanged(mode); });
  // Header sections count from 0 and grid columns from 1, so section 5 is column 6.
  connect(grid_->view()->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int section) { columnHeadingClicked(section + 1); });
  connect(find, &QPushButton::clicked, this, [this] { searchClicked(); });
  connect(saveButtonWidget, &QPushButton::clicked, this, [this] { saveClicked(); });
  connect(exitButtonWidget, &QPushButton::clicked, this, [this] { close(); });
  // buildGrid runs first: it sets the frozen columns that create the second view, which
  // applyEditMode and the event filter loop below must reach, and the grid it sets up is what
  // buildCommands hooks the right-click menu onto.
  buildGrid();
  buildCommands();
  applyEditMode(0);
  // A double click on a cell opens the feed form of its row (once the click has returned).
  for (QAbstractItemView* view : grid_->findChildren<QAbstractItemView*>()) view->viewport()->installEventFilter(this);
  // The keyboard starts in the grid: End or an arrow moves among the feeds, never the edit mode.
  grid_->setFocus();
}

// Columns 1 to descriptiveFields are descriptive; each later column is a nutrient indexed into
// defs_. With 4 descriptive fields, column 5 takes defs_[0], column 6 takes defs_[1], and so on. A
// column with no matching heading keeps the grid's default selectable flag.
void MatrixEditorWindow::buildGrid() {
  grid_->use(store_->sharedServer());
  const bool editable = store_->layout().editable;
  const int descriptive = store_->descriptiveFields();
  for (int pos = 1; pos <= grid_->columnCount(); ++pos) {
    grid::Column& c = grid_->column(pos);
    c.editable = editable;
    if (pos <= descriptive) {
      c.description = c.name;
      for (const Heading& h : kHeadings) {
        if (h.kind == store_->kind() && rt::sameKey(h.field, c.name)) {
          // The leading line break puts a single-word caption on the second of the two heading
          // lines, level with the nutrient captions "name,<newline>unit" under a 32-pixel caption
          // height.
          c.caption = std::string("\r\n") + h.caption;
          c.editable = editable && h.editable;
          // Only a code column in first position can't be selected; other read-only headings
          // further right still can.
          c.selectable = h.editable || pos > 1;
          c.description = h.caption;
          c.alignment = alignmentOf(h.align);
        }
      }
    } else {
      const std::size_t k = static_cast<std::size_t>(pos - descriptive - 1);
      // A nutrient column beyond the definitions gets an empty unit and keeps its default
      // description.
      c.caption = c.name + ",\r\n" + (k < defs_.size() ? defs_[k].unit : std::string());
      c.alignment = Qt::AlignRight | Qt::AlignVCenter;
      if (k < defs_.size()) c.description = defs_[k].name.empty() ? "Nutrient names were not written..." : defs_[k].name;
    }
    grid_->columnChanged(pos);
  }
  grid::EditRules rules;
  // Text left unchanged passes through as typed. A typed value is checked first by typedValue; the
  // width check runs only if that check found nothing. A refusal warns, sets refusedEdit_ and
  // returns the field's stored text, so the cell keeps its old value.
  rules.end = [this](const grid::CellContext& cell, const std::string& typed, bool changed) {
    if (!changed) return typed;
    MatrixStore::Typed value = store_->typedValue(cell.column, typed);
    // A nutrient value that would lose digits or that no feed can have, and a number wider
    // than its field (an INRA-2018 price in FIATI C(8)), are refused, never cut: the cell
    // keeps what it held.
    if (!value.refusal) value.refusal = store_->widthRefusal(cell.column, value.text);
    if (auto refusal = value.refusal) {
      warningBox(*refusal);
      refusedEdit_ = true;
      return cell.server.fieldText(cell.column);
    }
    return value.text;
  };
  // Columns the store marks for filtering accept only what filterSignedNumber lets through while
  // the user types.
  rules.typing = [this](const grid::CellContext& cell, const std::string& text) {
    return store_->filtersTyping(cell.column) ? filterSignedNumber(text) : text;
  };
  // std::exchange clears the flag, so the next stored value counts as a change again.
  rules.afterStore = [this](const grid::CellContext& cell) {
    // A refused value put the cell's own text back: nothing changed.
    if (std::exchange(refusedEdit_, false)) return;
    store_->setChanged(true);
    // An INRA feed typed with its group gets the group's next code, its key in a problem.
    if (store_->kind() == MatrixKind::Inra && giveTypedFeedItsCode(*store_, cell.recno)) grid_->refresh();
  };
  grid_->setEditRules(rules);
  // Rows with an odd record number are drawn light yellow.
  grid_->addRowColor({[](const grid::RowContext& row) { return row.recno % 2 > 0; }, std::nullopt,
                      QColor(255, 255, 204)});
  // The frozen columns first: the heading style then reaches both views.
  grid_->setFrozenColumns(store_->layout().frozenColumns);
  // Two-line headings in bold on green over black lines; light grey lines between the cells.
  grid::CellStyle caption;
  caption.foreground = Qt::black;
  caption.background = QColor(0, 128, 0);
  caption.border = Qt::black;
  caption.font = QFont(QStringLiteral("Arial"), 8, QFont::Bold);
  caption.alignment = Qt::AlignCenter;
  grid_->setCaptionStyle(caption);
  grid_->setCaptionHeight(32);
  grid_->setGridLineColor(QColor(190, 190, 190));
  // NRC matrices bind no Delete key, just as their Delete command is switched off.
  if (store_->kind() != MatrixKind::Nrc) grid_->bindKey(Qt::Key_Delete, Qt::NoModifier, [this] { deleteFeed(); });
  // Start on column 2, past the code column that the headings make read only.
  if (grid_->columnCount() >= 2) grid_->setCurrentColumn(2);
}

void MatrixEditorWindow::buildCommands() {
  // Builds the window's menu, toolbar and keys, and the right-click menu. Both send their symbols
  // to dispatch; the per-matrix switches are then applied.
  auto set = std::make_unique<gui::CommandSet>(this, kMenu, kToolbar, kKeys);
  set->setDispatcher([this](const std::string& symbol) { dispatch(symbol); });
  setCommands(std::move(set));
  // The Window popup lists the open child windows after its own items.
  if (QAction* cascade = commands()->action(10495); cascade && !cascade->associatedObjects().isEmpty()) {
    if (auto* windowMenu = qobject_cast<QMenu*>(cascade->associatedObjects().first())) {
      connect(windowMenu, &QMenu::aboutToShow, this, [this, windowMenu] {
        for (QAction* a : windowMenu->actions()) {
          if (a->property("childWindowEntry").toBool()) {
            windowMenu->removeAction(a);
            a->deleteLater();
          }
        }
        QMdiArea* area = mdiArea();
        if (!area) return;
        QAction* line = windowMenu->addSeparator();
        line->setProperty("childWindowEntry", true);
        int n = 0;
        for (QMdiSubWindow* w : area->subWindowList()) {
          QAction* a = windowMenu->addAction(QStringLiteral("&%1 %2").arg(++n).arg(w->windowTitle()));
          a->setProperty("childWindowEntry", true);
          a->setCheckable(true);
          a->setChecked(w == area->activeSubWindow());
          // QPointer skips a window that closed between the menu opening and the click.
          connect(a, &QAction::triggered, area, [area, w = QPointer<QMdiSubWindow>(w)] {
            if (w) area->setActiveSubWindow(w);
          });
        }
      });
    }
  }
  // The buttons without a stock picture of their own.
  auto picture = [this](int id, QIcon icon) {
    if (QAction* a = commands()->toolbarAction(id)) a->setIcon(icon);
  };
  picture(10483, style()->standardIcon(QStyle::SP_MediaSkipBackward));
  picture(10484, style()->standardIcon(QStyle::SP_ArrowUp));
  picture(10485, style()->standardIcon(QStyle::SP_ArrowDown));
  picture(10486, style()->standardIcon(QStyle::SP_MediaSkipForward));
  picture(10490, arithmeticPicture());
  context_ = new gui::CommandSet(this, kContextMenu);
  context_->setDispatcher([this](const std::string& symbol) { dispatch(symbol); });
  const CommandSwitches switches = commandSwitches(store_->kind());
  for (int id : switches.on) setEnabled(id, true);
  for (int id : switches.off) setEnabled(id, false);
  for (int id : switches.contextOff) context_->setEnabled(id, false);
  // The right-click menu over the grid and over the rest of the window.
  auto popup = [this](QWidget* over, const QPoint& at) {
    // The first menu of kContextMenu is its Edit popup, shown where the click happened.
    if (!context_->menus().empty()) context_->menus().front()->popup(over->mapToGlobal(at));
  };
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this, popup](const QPoint& at) { popup(grid_, at); });
  widget()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(widget(), &QWidget::customContextMenuRequested, this,
          [this, popup](const QPoint& at) { popup(widget(), at); });
}

// Does nothing before buildCommands has set the command set.
void MatrixEditorWindow::setEnabled(int id, bool on) {
  if (commands()) commands()->setEnabled(id, on);
}

// Unknown symbols fall through every branch. The grid is refreshed after every symbol, so
// navigation that only moves the server's record also shows on screen.
void MatrixEditorWindow::dispatch(const std::string& s) {
  ArrayServer& srv = store_->server();
  if (s == "saveButton") saveClicked();
  else if (s == "CLOSE") close();
  else if (s == "CUT") cutSelection();
  else if (s == "COPY") copySelection();
  else if (s == "PASTE") pasteClipboard();
  else if (s == "RMEDIT") editFeed(false);
  else if (s == "FEED_ADD" || s == "FEED_INSERT") editFeed(true);
  else if (s == "FEEDDELETE") deleteFeed();
  else if (s == "FEEDSELECT") markFeedRow();
  else if (s == "FEEDSHIFT") shiftFeedRow();
  else if (s == "NUTRIENTLINK") nutrientLink();
  else if (s == "COLMATHNUTRIENT") columnMathsOnNutrient();
  else if (s == "DCAD_CALC") fillDcadValues();
  else if (s == "FINDANDREPLACE") openFindAndReplace();
  else if (s == "GOTOP") srv.goTop();
  else if (s == "GOPREVIOUS") srv.skip(-1);
  else if (s == "GONEXT") srv.skip(1);
  else if (s == "GOBOTTOM") srv.goBottom();
  else if (s == "WIN_CALCULATOR") win::startExternal(win::ExternalProgram::Calculator);
  else if (s == "WINDOWCASCADE" || s == "WINDOWTILE" || s == "HELPINDEX" || s == "HELPCONTENTS" ||
           s == "CONTEXTHELP" || s == "ABOUT")
    runOnMainWindow(s);
  grid_->refresh();
}

// Window arrangement and help belong to the main window.
void MatrixEditorWindow::runOnMainWindow(const std::string& s) {
  // Window arrangement and context help act directly. Help Contents and About trigger the main
  // window's own commands; any other symbol triggers Help Index.
  gui::ShellWindow* main = shell();
  if (!main) return;
  if (s == "WINDOWCASCADE") {
    main->cascadeChildren();
  } else if (s == "WINDOWTILE") {
    main->tileChildren();
  } else if (s == "CONTEXTHELP") {
    showWindowHelp(*this, "Reference Matrices");
  } else if (main->commands()) {
    const int id = s == "HELPCONTENTS" ? cmd::ID_HELP_CONTENTS : s == "ABOUT" ? cmd::ID_ABOUT : cmd::ID_HELP_INDEX;
    main->commands()->trigger(id);
  }
}

// Focus goes back to the grid so the arrow keys move among feeds again.
void MatrixEditorWindow::listSelectionChanged(int mode) {
  applyEditMode(mode);
  grid_->setFocus();
}

void MatrixEditorWindow::applyEditMode(int mode) {
  // The frozen columns are a second view of the same grid: both follow the mode.
  for (QAbstractItemView* view : grid_->findChildren<QAbstractItemView*>()) view->setEditTriggers(editTriggers(mode));
}

// 0 Excel, 1 Sensitive, 2 Permanent, in the order the box lists them.
int MatrixEditorWindow::editMode() const { return mode_->currentIndex(); }

// With 4 descriptive fields, column 6 gives k = 2 and shows the name in defs_[1]. Descriptive
// columns give k < 1 and show nothing.
void MatrixEditorWindow::columnHeadingClicked(int pos) {
  const int k = pos - store_->descriptiveFields();
  if (k < 1 || k > static_cast<int>(defs_.size())) return;
  infoBox(defs_[static_cast<std::size_t>(k - 1)].name, "Nutrient...");
}

// A cell still being edited is committed first, so its value counts before the change check.
void MatrixEditorWindow::saveClicked() {
  if (grid_->isEditing()) grid_->commitEdit();
  if (!store_->changed()) {
    if (shell()) shell()->statusMessage(QStringLiteral("There has been no change yet..."));
    return;
  }
  save();
}

// saved_ records that at least one save succeeded in this session. confirmClose uses it to offer a
// backup.
bool MatrixEditorWindow::save() {
  const SaveOutcome out = saveMatrix(*store_);
  if (!out.saved) {
    if (!out.error.empty()) errorBox(out.error);
    return false;
  }
  infoBox("Changes saved to the Reference Matrix...");
  store_->setChanged(false);
  saved_ = true;
  return true;
}

// A double click on a valid cell is consumed, so the view starts no editor of its own. editFeed is
// queued to run after the click handling returns. Double clicks on empty viewport space pass on.
bool MatrixEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    auto* viewport = qobject_cast<QWidget*>(watched);
    auto* view = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (view && view->indexAt(mouse->position().toPoint()).isValid()) {
      QMetaObject::invokeMethod(this, [this] { editFeed(false); }, Qt::QueuedConnection);
      return true;
    }
  }
  return gui::ChildWindow::eventFilter(watched, event);
}

// Making the window active puts its own menu in place of the main window's.
void MatrixEditorWindow::showEvent(QShowEvent* event) {
  gui::ChildWindow::showEvent(event);
  // The editor's own menu takes the place of the main window's as soon as it is shown, also
  // while the main window is not the active window of the desktop.
  if (QMdiArea* area = mdiArea(); area && area->activeSubWindow() != this) area->setActiveSubWindow(this);
}

// Returns true when nothing changed, or when askToSaveBeforeLeaving lets the window go.
bool MatrixEditorWindow::askAboutWork() {
  if (grid_->isEditing()) grid_->commitEdit();
  // A save that fails, or Escape, keeps the window open with its edits.
  return !store_->changed() || askToSaveBeforeLeaving("Referance matrix changed.\n\nDo you want to save?",
                                                      [this] { return save(); });
}

// The backup question comes only after a successful save. The navigation pane, hidden while the
// editor filled the work area, is shown again and nutrientDefinitionOffset is reset to 4 on every
// close.
bool MatrixEditorWindow::confirmClose() {
  if (!workMayGo()) return false;
  if (saved_ && askYesNo("Backup RM and nutrient control database files?")) backUpReferenceMatrices(store_->kind());
  shell_.showNavigationPane(true);
  problem::nutrientDefinitionOffset = 4;
  return true;
}

// findByName returns 0 when no feed matches. Otherwise the server moves to that record and the
// cursor lands on column 2.
void MatrixEditorWindow::searchClicked() {
  const std::string text = rt::AllTrim(search_->text().toStdString());
  if (text.empty()) return;
  const long row = store_->findByName(text);
  if (!row) {
    infoBox("No feed ingredient found...");
    return;
  }
  store_->server().goTo(row);
  grid_->setCurrentColumn(2);
  grid_->refresh();
}

// Removes the current row only after the user confirms.
void MatrixEditorWindow::deleteFeed() {
  if (!askYesNo("The selected feed item is being deleted!")) return;
  store_->deleteCurrentRow();
  grid_->refresh();
}

// Shift is enabled only after a row has been selected. shiftFeedRow disables it again, so every
// shift needs a fresh Select.
void MatrixEditorWindow::markFeedRow() {
  store_->markFeedRow();
  setEnabled(10481, true);
  context_->setEnabled(18041, true);
}

void MatrixEditorWindow::shiftFeedRow() {
  store_->shiftFeedRow();
  setEnabled(10481, false);
  context_->setEnabled(18041, false);
  grid_->refresh();
}

// The current column is saved and restored around the form, so the cursor stays on the same column
// after the form closes.
void MatrixEditorWindow::editFeed(bool newFeed) {
  if (!feedFormsAvailable(store_->kind())) {
    infoBox(kNotAvailable);
    return;
  }
  const int column = grid_->currentColumn();
  if (auto refusal = matrices::editFeedInForm(*store_, newFeed)) errorBox(*refusal);
  grid_->setCurrentColumn(column);
  grid_->refresh();
}

// copiedColumn_ remembers the source column, which pasteValue receives alongside the copied text.
void MatrixEditorWindow::copySelection() {
  const int pos = grid_->currentColumn();
  if (!store_->layout().editable || pos < 1 || !grid_->column(pos).editable) return;
  gridClipboard().set(store_->server().fieldText(pos));
  copiedColumn_ = pos;
}

// Cutting copies the field, then fills it with spaces to its full length and commits.
void MatrixEditorWindow::cutSelection() {
  const int pos = grid_->currentColumn();
  if (!store_->layout().editable || pos < 1 || !grid_->column(pos).editable) return;
  copySelection();
  store_->server().fieldPut(pos, rt::Space(store_->server().fieldLen(pos)));
  store_->server().commit();
  store_->setChanged(true);
  grid_->refresh();
}

// The column's editable flag is already false for every column of a read-only matrix, as buildGrid
// set it, so no separate layout check is needed. The pasted text goes through pasteValue and the
// width check before it is stored.
void MatrixEditorWindow::pasteClipboard() {
  const int pos = grid_->currentColumn();
  if (pos < 1 || !grid_->column(pos).editable || gridClipboard().empty()) return;
  std::optional<MatrixStore::Typed> v = store_->pasteValue(pos, *gridClipboard().value(), copiedColumn_);
  if (!v) return;
  if (!v->refusal) v->refusal = store_->widthRefusal(pos, v->text);
  if (v->refusal) {
    warningBox(*v->refusal);
    return;
  }
  store_->server().fieldPut(pos, v->text);
  store_->server().commit();
  store_->setChanged(true);
  grid_->refresh();
}

// ---- matrix tools -----------------------------------------------------------------------------

void MatrixEditorWindow::nutrientLink() {
  if (grid_->isEditing()) grid_->commitEdit();
  // Without both chooser functions, nothing happens.
  if (!chooseOne || !chooseMany) return;
  std::vector<std::string> fields = nutrientFields(*store_);
  const int m = chooseOne("Macro Nut. Election", fields);
  if (m < 1 || m > static_cast<int>(fields.size())) return;
  const std::string macro = fields[static_cast<std::size_t>(m - 1)];
  if (auto refusal = macroRefusal(*store_, macro)) {
    warningBox(*refusal);
    return;
  }
  // The new value for the macro nutrient is checked by typedValue before it is normalised. An
  // empty normalised value stops the action.
  MacroValueDialog entry(this, macroPrompt(*store_, macro), currentText(*store_, macro));
  entry.execModal();
  if (auto refusal = store_->typedValue(store_->server().fieldPos(macro), entry.typedValueText).refusal) {
    warningBox(*refusal);
    return;
  }
  const std::string newMacro = normalisedMacro(*store_, macro, entry.typedValueText);
  if (newMacro.empty()) return;
  // The macro is removed from the list so it can't be picked as its own affiliate: with m = 3, the
  // third field goes, and the later indexes from chooseMany refer to the shortened list.
  fields.erase(fields.begin() + (m - 1));
  const std::vector<int> ticked = chooseMany("Select Affiliated Nut.", fields);
  if (ticked.empty()) return;
  if (!askYesNo("You are about to change the Reference Matrix along one row...\n\n"
                "Are you sure about the action you will take?"))
    return;
  std::vector<std::string> affiliated;
  for (int t : ticked) {
    if (t >= 1 && t <= static_cast<int>(fields.size())) affiliated.push_back(fields[static_cast<std::size_t>(t - 1)]);
  }
  if (auto refusal = interpolateRow(*store_, macro, newMacro, affiliated)) warningBox(*refusal);
  grid_->refresh();
}

// The current column must pass arithmeticRefusal before the dialog opens. An operand of kind "N"
// is a value; kind "A" names a field, which must not be the column itself.
void MatrixEditorWindow::columnMathsOnNutrient() {
  if (grid_->isEditing()) grid_->commitEdit();
  const int pos = grid_->currentColumn();
  if (auto refusal = arithmeticRefusal(*store_, pos)) {
    warningBox(*refusal);
    return;
  }
  std::vector<std::string> names;
  for (int p = 1; p <= store_->server().fieldCount(); ++p) names.push_back(store_->server().fieldName(p));
  ColumnArithmeticDialog dialog(this, problem::matrixInfo(store_->kind()).tag, names);
  dialog.execModal();
  const std::string op = dialog.columnOperation(), kind = dialog.operandKind(), value = rt::AllTrim(dialog.operandValue());
  // A cancelled dialog leaves the operation empty or the kind outside "N" and "A".
  if (op.empty() || (kind != "N" && kind != "A")) return;
  const std::string field = store_->server().fieldName(pos);
  if (kind == "A" && rt::sameKey(value, field)) {
    infoBox(kSameField);
    return;
  }
  if (!askYesNo(arithmeticQuestion(field, op, kind, value), arithmeticCaption(op, kind))) return;
  if (auto refusal = applyColumnArithmetic(*store_, pos, op, kind, value)) infoBox(*refusal);
  grid_->refresh();
  grid_->setFocus();
}

// Units are passed in definition order, paired with the nutrients by calculateDcad.
void MatrixEditorWindow::fillDcadValues() {
  if (grid_->isEditing()) grid_->commitEdit();
  if (!askYesNo("Anion-Cation Difference (DCAD) data will be calculated!")) return;
  std::vector<std::string> units;
  for (const auto& d : defs_) units.push_back(d.unit);
  if (auto refusal = calculateDcad(*store_, units, dcadDecimals(store_->kind()))) warningBox(*refusal);
  grid_->refresh();
}

// The caption of a descriptive field in the open matrix kind; any other field keeps its own name.
std::string MatrixEditorWindow::columnHeading(const std::string& field) const {
  for (const Heading& h : kHeadings) {
    if (h.kind == store_->kind() && rt::sameKey(h.field, field)) return h.caption;
  }
  return field;
}

void MatrixEditorWindow::openFindAndReplace() {
  if (grid_->isEditing()) grid_->commitEdit();
  FindReplaceDialog dialog(this, *store_, [this](const std::string& field) { return columnHeading(field); });
  // Only a result of 1 from the dialog goes on to the replace step. A refused replacement changes
  // nothing; otherwise the notice reports how many values changed.
  if (prompter().runModal(dialog) != 1) return;
  if (auto refusal = replaceRefusal(*store_, dialog.fieldName, dialog.textToFind, dialog.replacementText)) {
    warningBox(*refusal);
    return;
  }
  const int changed = findAndReplace(*store_, dialog.fieldName, dialog.textToFind, dialog.replacementText);
  grid_->refresh();
  infoBox(replaceNotice(columnHeading(dialog.fieldName), dialog.textToFind, dialog.replacementText, changed), "Message...");
  grid_->setFocus();
}

}  // namespace vexa::matrices
