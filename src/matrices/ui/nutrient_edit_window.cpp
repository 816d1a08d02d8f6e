/*
 * Shows a matrix's nutrient definitions in a read-only five-column table, with buttons and a
 * context menu that call into the NutrientDefinitionList member list_. The list holds the rows,
 * the current row and the change flags. Every change goes through list_ and is followed by
 * refresh(), which rebuilds the table from the list. Cell edits happen only in NutrientAddDialog,
 * opened by double click, Return, Enter, F2 or the menu. Save, and the close path through
 * askAboutWork, drop added rows that lack a short name before writing both tables through
 * saveProblem.
 */
#include "matrices/ui/nutrient_edit_window.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "matrices/nutrient_save.h"
#include "matrices/ui/nutrient_add_dialog.h"
#include "platform/gui/shell_services.h"
#include "platform/prompt/prompter.h"
#include "platform/prompt/save_question.h"
#include "problem/matrix_tables.h"
#include "problem/nutrient_definitions.h"

namespace vexa::matrices {

// A single function object shared by every window. Assigning to the returned reference changes how
// all later dialogs are run. By default it runs them through prompter().runModal.
std::function<int(NutrientAddDialog&)>& NutrientEditWindow::dialogRunner() {
  static std::function<int(NutrientAddDialog&)> run = [](NutrientAddDialog& d) { return prompter().runModal(d); };
  return run;
}

// Returns nullptr if the definitions still cannot be read. For the NRC-2001 matrix, no table is
// created, so a missing table means no window.
NutrientEditWindow* NutrientEditWindow::open(MatrixKind kind, const char* caption, gui::ShellServices& shell) {
  std::optional<std::vector<NutrientDefinition>> rows = readDefinitions(kind);
  if (!rows && kind != MatrixKind::Nrc) {
    // A missing table of the program, INRA-2018 or NASEM-2021 matrix is created first.
    if (!problem::createNutrientDefinitionTable(kind)) return nullptr;
    rows = readDefinitions(kind);
  }
  if (!rows) return nullptr;
  return new NutrientEditWindow(kind, std::move(*rows), caption, shell);
}

NutrientEditWindow::NutrientEditWindow(MatrixKind kind, std::vector<NutrientDefinition> rows, const char* caption,
                         gui::ShellServices& shell)
    : gui::ChildWindow(QStringLiteral("NutrientEditWindow")), list_(kind, std::move(rows)), shell_(shell) {
  setWindowTitle(QString::fromUtf8(caption));
  auto* surface = new QWidget;
  // Starts with no rows; refresh() sets the row count from the list.
  grid_ = new QTableWidget(0, 5);
  grid_->setObjectName(QStringLiteral("nutrientGrid"));
  grid_->setHorizontalHeaderLabels({QStringLiteral("No"), QStringLiteral("Nutrient Name"),
                                    QStringLiteral("Short Name"), QStringLiteral("Unit"), QStringLiteral("Decimal")});
  // Cells cannot be edited in place, so every change to a definition passes through the dialog and
  // list_.applyEdit.
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setAlternatingRowColors(true);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setSectionsMovable(false);
  QFont headFont(QStringLiteral("Arial"), 8);
  headFont.setBold(true);
  grid_->horizontalHeader()->setFont(headFont);
  grid_->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: rgb(190,190,190); }"));
  // Lets eventFilter turn Return, Enter and F2 into opening the dialog.
  grid_->installEventFilter(this);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { editNutrient(); });
  // Keeps the list's current row in step with the table. Row -1, sent when the table loses its
  // current cell, is ignored.
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) { if (row >= 0) list_.go(row); });

  // One button's object name, text, tooltip and the member it calls. The member pointer is also
  // compared to choose the buttons to disable and where to put the stretch.
  struct Button {
    const char* name;
    const char* caption;
    const char* tip;
    void (NutrientEditWindow::*run)();
  };
  const Button buttons[] = {{"addButton", "&Add...", "Add", &NutrientEditWindow::addClicked},
                            {"entryButton", "&Insert", "Insert", &NutrientEditWindow::entryClicked},
                            {"deleteButton", "&Delete", "Delete", &NutrientEditWindow::deleteClicked},
                            {"saveButton", "&Save", "Save", &NutrientEditWindow::saveClicked},
                            {"exitButton", "&Exit...", "Exit", &NutrientEditWindow::exitClicked}};
  auto* row = new QHBoxLayout;
  for (const Button& b : buttons) {
    auto* pb = new QPushButton(QString::fromLatin1(b.caption));
    pb->setObjectName(QString::fromLatin1(b.name));
    pb->setToolTip(QString::fromLatin1(b.tip));
    QFont bold(QStringLiteral("Microsoft Sans Serif"), 8);
    bold.setBold(true);
    pb->setFont(bold);
    // The NRC-2001 list is only described: its buttons that add or remove rows are off.
    if (kind == MatrixKind::Nrc && (b.run == &NutrientEditWindow::addClicked || b.run == &NutrientEditWindow::entryClicked ||
                                    b.run == &NutrientEditWindow::deleteClicked))
      pb->setEnabled(false);
    // The member pointer is captured by value, since `b` is a loop-local reference.
    connect(pb, &QPushButton::clicked, this, [this, run = b.run] { (this->*run)(); });
    // The stretch before Save pushes Save and Exit to the right, away from Add, Insert and Delete.
    if (b.run == &NutrientEditWindow::saveClicked) row->addStretch();
    row->addWidget(pb);
  }
  auto* box = new QVBoxLayout(surface);
  box->addWidget(grid_, 1);
  box->addLayout(row);
  setWidget(surface);

  menu_ = new QMenu(QStringLiteral("&Edit"), this);
  menu_->setObjectName(QStringLiteral("nutrientContextMenu"));
  // Returns the QAction so the Shift entry can be kept and enabled later.
  auto add = [this](const char* text, const char* tip, void (NutrientEditWindow::*run)()) {
    QAction* a = menu_->addAction(QString::fromLatin1(text));
    a->setStatusTip(QString::fromLatin1(tip));
    connect(a, &QAction::triggered, this, [this, run] { (this->*run)(); });
    return a;
  };
  add("Nutrient Feature &Writing", "Write selected nutrient properties in the dialog", &NutrientEditWindow::editNutrient);
  menu_->addSeparator();
  add("&Add New Nutrient", "Add new nutrients", &NutrientEditWindow::addClicked);
  add("&Enter New Nutrient Betwean", "Enter new nutrient betwean", &NutrientEditWindow::entryClicked);
  add("&Delete Nutrient ", "Delete selected nutrient properties", &NutrientEditWindow::deleteClicked);
  menu_->addSeparator();
  add("&Select...", "Select the feed item to shift", &NutrientEditWindow::selectNutrientRow);
  shift_ = add("S&hift", "Scroll the selected feed item", &NutrientEditWindow::shiftNutrientRow);
  // Shift stays disabled until selectNutrientRow has marked a row to move.
  shift_->setEnabled(false);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { menu_->popup(grid_->viewport()->mapToGlobal(p)); });
  refresh();
  setMinimumSize(480, 380);
  resize(560, 420);
}

// Rebuilds every row from the list on each call. The signal blocker keeps setRowCount and
// setCurrentCell from reporting cell changes, which would otherwise move the list's current row
// during the rebuild.
void NutrientEditWindow::refresh() {
  const auto& rows = list_.rows();
  const QSignalBlocker block(grid_);
  grid_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const NutrientDefinition& d = rows[r];
    const QString cells[] = {QString::number(d.number), QString::fromStdString(d.name), QString::fromStdString(d.abrre),
                             QString::fromStdString(d.unit), QString::number(d.decimals)};
    for (int c = 0; c < 5; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      if (c == 0 || c == 4) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // With only ItemIsEnabled, the number cell can be neither selected nor edited.
      if (c == 0) item->setFlags(Qt::ItemIsEnabled);
      grid_->setItem(r, c, item);
    }
  }
  grid_->resizeColumnsToContents();
  // Restores the selection to the list's current row, in the name column. With signals blocked,
  // list_.go is not called again.
  if (list_.current() >= 0) grid_->setCurrentCell(list_.current(), 1);
  grid_->setFocus();
}

bool NutrientEditWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool opens = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_F2;
    // Only the keypad modifier may accompany the key, so the keypad Enter opens the dialog but
    // Shift+Return does not. Nothing opens without a current row.
    if (opens && !(key->modifiers() & ~Qt::KeypadModifier) && list_.current() >= 0) {
      // The dialog is modal: it opens once the key press has been handled.
      QMetaObject::invokeMethod(this, [this] { editNutrient(); }, Qt::QueuedConnection);
      // Consuming the key keeps the table from acting on it as well.
      return true;
    }
  }
  return gui::ChildWindow::eventFilter(watched, event);
}

void NutrientEditWindow::addClicked() {
  list_.goToBlankRow();
  refresh();
}

void NutrientEditWindow::entryClicked() {
  // The table is rebuilt only when the list reports that a row was inserted.
  if (list_.insertBlankRow()) refresh();
}

// Checks happen in order: the list's own refusal, then a general confirmation, then a second
// warning when the row has a short name, because its matrix column goes with it.
void NutrientEditWindow::deleteClicked() {
  if (list_.current() < 0) return;
  const std::string refusal = list_.deleteRefusal();
  if (!refusal.empty()) {
    errorBox(refusal, "Error...");
    return;
  }
  if (!askYesNo("The selected feed item is being deleted!", "Warning...")) return;
  if (list_.currentHasShortName() &&
      !askYesNo("If the selected nutrient is Deleted, this field\r\nwill also be removed from the Reference "
                "Matrix!\r\n\r\nAre you sure about what you are doing?",
                "Warning..."))
    return;
  list_.deleteCurrentRow();
  refresh();
}

void NutrientEditWindow::editNutrient() {
  if (list_.current() < 0) return;
  // The dialog is filled from the current row and lives only for this call.
  NutrientAddDialog dialog(this, dialogInput(list_.rows()[list_.current()]));
  // Only a result of 1, meaning OK with something changed, applies the edit.
  if (dialogRunner()(dialog) != 1) return;
  const std::string warning = list_.applyEdit(dialog.edit());
  // A warning from applyEdit is shown, but the table is still refreshed with whatever the list
  // kept.
  if (!warning.empty()) infoBox(warning, "Warning...");
  refresh();
}

// When no row is current, the call fails silently. When a current row is refused, the user is told
// why.
void NutrientEditWindow::selectNutrientRow() {
  if (list_.selectNutrientRow()) shift_->setEnabled(true);
  else if (list_.current() >= 0)
    infoBox("The reserved nutrient cannot be shifted!", "Warning...");
}

// After a shift, Shift is disabled again until another row is selected.
void NutrientEditWindow::shiftNutrientRow() {
  list_.shiftNutrientRow();
  shift_->setEnabled(false);
  refresh();
}

// The change flags are cleared only when saveProblem succeeds, so a failed save still counts as
// unsaved work.
bool NutrientEditWindow::save() {
  // saveProblem writes both tables as one change, says what happened and offers the backup.
  const DefinitionSaveOutcome out = saveProblem(list_.kind(), list_.rows(), list_.definitionsChanged(), list_.definitionStructureChanged());
  if (!out.ok) return false;
  list_.definitionsChanged(false);
  list_.definitionStructureChanged(false);
  return true;
}

void NutrientEditWindow::saveClicked() {
  // Added rows without a short name are dropped before saving, and the table shows the result even
  // if the save then fails.
  if (list_.rowsAdded()) list_.deleteRowsWithoutShortName();
  refresh();
  // A save that fails keeps the window open with its rows, so nothing typed is lost.
  if (!save()) return;
  // Setting closing_ makes confirmClose let the window go without asking about work again.
  closing_ = true;
  close();
}

// Closing goes through confirmClose, so unsaved changes are offered for saving.
void NutrientEditWindow::exitClicked() { close(); }

bool NutrientEditWindow::confirmClose() { return closing_ || workMayGo(); }

// Returning false keeps the window open. Blank added rows are removed first, whatever the answer.
// When definitionsChanged is false, nothing is asked.
bool NutrientEditWindow::askAboutWork() {
  if (list_.rowsAdded()) {
    list_.deleteRowsWithoutShortName();
    refresh();
  }
  if (list_.definitionsChanged() &&
      !askToSaveBeforeLeaving("Nutrient definitions have changed.\n\nDo you want to save it?",
                              [this] { return save(); })) {
    return false;
  }
  return true;
}

}  // namespace vexa::matrices
