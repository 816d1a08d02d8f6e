/*
 * Builds the windows of the single-choice and multi-choice check lists. Each window lays out its
 * controls from a fixed template and loads the state's names into an in-memory array server of
 * numbered rows shown in a grid. The single-choice window keeps its ticks in a check column of the
 * grid and copies them into the state only on Ok. The multi-choice window keeps its ticks in the
 * server's CHK field and copies them to the state before Select All, Deselect All and Ok, and back
 * onto the screen after the first two.
 */
#include "dialogs/ui/chooser_dialogs.h"

#include <QPushButton>

#include "dialogs/ui/list_style.h"
#include "platform/arrays/array_server.h"
#include "platform/gui/fonts.h"

namespace vexa::dialogs {

using namespace gui;

namespace {

// Sizes and positions are in dialog units; the choiceGrid control only marks the place where
// placeGrid puts the browser.
constexpr TemplateSpec kChoiceTemplate{"BCHOICE", "DataDialog Caption", 225, 175};
constexpr ControlSpec kChoiceControls[] = {
    {100, "choiceGrid", Kind::Custom, "", 4, 3, 164, 148},
    {101, "okButton", Kind::DefaultButton, "&Ok ", 172, 70, 48, 14},
    {102, "cancelButton", Kind::PushButton, "&Cancel", 172, 88, 48, 15},
    {103, "descriptionLabel", Kind::FixedText, "Selection with single click and spacebar.", 4, 155, 164, 11,
     kCentered},
};

constexpr TemplateSpec kMarkTemplate{"BMARKTOPBOT", "DataDialog Caption", 232, 182};
constexpr ControlSpec kMarkControls[] = {
    {100, "choiceGrid", Kind::Custom, "", 4, 3, 164, 155},
    {101, "selectAllButton", Kind::PushButton, "Select All", 172, 56, 56, 14},
    {102, "deselectAllButton", Kind::PushButton, "Deselect All", 172, 74, 56, 15},
    {103, "okButton", Kind::DefaultButton, "&Ok", 172, 92, 56, 15},
    {104, "cancelButton", Kind::PushButton, "&Cancel", 172, 111, 56, 15},
    {105, "descriptionLabel", Kind::FixedText, "Selection with single click and spacebar.", 4, 162, 164, 11,
     kCentered},
};

// Rows are numbered from 1 as text; withCheck puts a false tick first, so the row order must match
// the server layout, CHK, NUM, NAME, or NUM, NAME without it.
std::vector<ArrayRow> rowsOf(const std::vector<std::string>& names, bool withCheck) {
  std::vector<ArrayRow> rows;
  for (std::size_t i = 0; i < names.size(); ++i) {
    ArrayRow row;
    if (withCheck) row.push_back(false);
    row.push_back(positionText(static_cast<int>(i) + 1));
    row.push_back(names[i]);
    rows.push_back(std::move(row));
  }
  return rows;
}

void boldButtons(ControlAccess& d, std::initializer_list<const char*> names) {
  const QFont bold = windowsFont("Microsoft Sans Serif", 8, true);
  for (const char* n : names) d.setControlFont(n, bold);
}

grid::Column textColumn(const char* field, const char* caption, Qt::Alignment align) {
  grid::Column c = grid::Column::data(field, caption);
  c.alignment = align;
  c.editable = false;
  return c;
}

// The name column of a list of ticked rows: a screen reader reads a row, and its tick, by it.
grid::Column nameColumn() {
  grid::Column c = textColumn("NAME", "Name", Qt::AlignLeft);
  c.namesRow = true;
  return c;
}

}  // namespace

// ---- SingleChoiceDialog ---------------------------------------------------------------------------------

SingleChoiceDialog::SingleChoiceDialog(QWidget* owner, SingleChoice& state) : Dialog(owner, kChoiceTemplate), state_(state) {
  build(kChoiceControls);
  boldButtons(*this, {"okButton", "cancelButton"});
  setControlToolTip("okButton", "Okey");
  setControlToolTip("cancelButton", "Cancel");
  bind("okButton", &SingleChoiceDialog::okClicked);
  bind("cancelButton", &SingleChoiceDialog::cancelClicked);
  grid_ = new SingleChoiceBrowser(this, this);
  placeGrid(control("choiceGrid"), grid_);

  // finishSetup
  setWindowTitle(QString::fromStdString(state_.caption()));
  // This layout has no CHK field: the tick lives only in the grid's check column opened below, so
  // takeMarks reads it from the grid.
  server_ = std::make_shared<ArrayServer>(
      std::vector<ArrayField>{{"NUM", 'C', 3, 0}, {"NAME", 'C', 28, 0}}, rowsOf(state_.names(), false));
  grid_->use(server_);
  grid_->setColumns({textColumn("NUM", "No", Qt::AlignCenter), nameColumn()});
  styleList(*grid_);
  grid::Column check;
  check.kind = grid::ColumnKind::Check;
  check.name = "CHK";
  check.caption = "Sel";
  check.alignment = Qt::AlignCenter;
  check.width = 3;
  // The check column is inserted at position 1 and frozen, and column 1 is then made current so
  // the user starts on the ticks.
  grid_->openColumn(check, 1);
  grid_->setFrozenColumns(1);
  // Space goes through the grid's own cell click, so the key and a mouse click take the same path.
  grid_->bindKey(Qt::Key_Space, Qt::NoModifier, [this] { toggleCurrentRow(); });
  grid_->setCurrentColumn(1);
  grid_->refresh();
  grid_->setFocus(Qt::OtherFocusReason);
}

// Detaches the grid from the shared server before the window is destroyed.
SingleChoiceDialog::~SingleChoiceDialog() {
  if (grid_) grid_->use(nullptr);
}

void SingleChoiceDialog::takeMarks() {
  // The state follows the grid's check column: the first checked row is the choice.
  const int pos = grid_->columnPos("CHK");
  for (long r = 1; r <= server_->recCount(); ++r) {
    // rowClicked runs only where the state and the grid differ, so the state applies its
    // single-choice rule as for a user click and leaves agreeing rows alone.
    if (state_.checked(static_cast<int>(r)) != grid_->checked(pos, r)) state_.rowClicked(static_cast<int>(r));
  }
}

void SingleChoiceDialog::toggleCurrentRow() {
  // Only while the grid is active, so a space typed elsewhere changes nothing.
  if (grid_->isActive()) grid_->cellClicked();
}

void SingleChoiceDialog::okClicked() {
  takeMarks();
  // The ticks are taken first so that okClicked sees the grid's last state; Cancel takes none and
  // leaves the state as it was.
  endDialog(state_.okClicked());
}

void SingleChoiceDialog::cancelClicked() { endDialog(state_.cancelClicked()); }

// ---- MultiChoiceDialog -----------------------------------------------------------------------------

MultiChoiceDialog::MultiChoiceDialog(QWidget* owner, MultiChoice& state) : Dialog(owner, kMarkTemplate), state_(state) {
  build(kMarkControls);
  boldButtons(*this, {"selectAllButton", "deselectAllButton", "okButton", "cancelButton"});
  setControlToolTip("selectAllButton", "Select all");
  setControlToolTip("deselectAllButton", "Deselect all");
  setControlToolTip("okButton", "Okey");
  setControlToolTip("cancelButton", "Cancel");
  bind("selectAllButton", &MultiChoiceDialog::selectAllClicked);
  bind("deselectAllButton", &MultiChoiceDialog::deselectAllClicked);
  bind("okButton", &MultiChoiceDialog::okClicked);
  bind("cancelButton", &MultiChoiceDialog::cancelClicked);
  grid_ = new MultiChoiceBrowser(this, this);
  placeGrid(control("choiceGrid"), grid_);

  setWindowTitle(QString::fromStdString(state_.caption()));
  server_ = std::make_shared<ArrayServer>(
      std::vector<ArrayField>{{"CHK", 'L', 1, 0}, {"NUM", 'C', 3, 0}, {"NAME", 'C', 28, 0}},
      rowsOf(state_.names(), true));
  grid_->use(server_);
  // The tick is shown as a non-editable text column; this window changes it through
  // toggleCurrentRow.
  grid::Column chk = textColumn("CHK", "Sel", Qt::AlignCenter);
  chk.width = 3;
  grid_->setColumns({chk, textColumn("NUM", "No", Qt::AlignCenter), nameColumn()});
  grid_->setFrozenColumns(2);
  styleList(*grid_);
  grid_->setCaptionHeight(24);
  grid_->bindKey(Qt::Key_Space, Qt::NoModifier, [this] { toggleCurrentRow(); });
  // Column 3 is the name column, after CHK and NUM.
  grid_->setCurrentColumn(3);
  grid_->refresh();
  grid_->setFocus(Qt::OtherFocusReason);
}

MultiChoiceDialog::~MultiChoiceDialog() {
  if (grid_) grid_->use(nullptr);
}

void MultiChoiceDialog::takeMarks() {
  // Committing first brings a pending edit of the current record into data(); a value that is not
  // a bool counts as unticked.
  server_->commit();
  const auto& rows = server_->data();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool on = std::holds_alternative<bool>(rows[i][0]) && std::get<bool>(rows[i][0]);
    state_.setChecked(static_cast<int>(i) + 1, on);
  }
}

void MultiChoiceDialog::showMarks() {
  server_->commit();
  auto& rows = server_->data();
  // The state's ticks are written into every row; rewinding and the file-change notice make the
  // grid redraw all rows.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i][0] = state_.checked(static_cast<int>(i) + 1);
  server_->goTop();
  server_->notify(ArrayNotify::FileChange);
  grid_->refresh();
  grid_->setFocus(Qt::OtherFocusReason);
}

void MultiChoiceDialog::toggleCurrentRow() {
  // At end of file there is no current record to toggle.
  if (!grid_->isActive() || server_->eof()) return;
  const ArrayValue v = server_->fieldGet("CHK");
  server_->fieldPut("CHK", !(std::holds_alternative<bool>(v) && std::get<bool>(v)));
  server_->commit();
  grid_->refresh();
}

void MultiChoiceDialog::selectAllClicked() {
  // The grid's ticks go to the state first, so Select All starts from what the user sees, and
  // showMarks puts the result back on screen.
  takeMarks();
  state_.selectAllClicked();
  showMarks();
}

void MultiChoiceDialog::deselectAllClicked() {
  // As for Select All: take the ticks, let the state clear them, then show the result.
  takeMarks();
  state_.deselectAllClicked();
  showMarks();
}

void MultiChoiceDialog::okClicked() {
  takeMarks();
  endDialog(state_.okClicked());
}

// Cancel takes no ticks from the grid before ending.
void MultiChoiceDialog::cancelClicked() { endDialog(state_.cancelClicked()); }

}  // namespace vexa::dialogs
