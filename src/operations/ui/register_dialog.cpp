/*
 * Runs the ration register dialog over a grid backed by an in-memory array server whose rows are
 * rebuilt from RationRegisterLogic's rows. The constructor asks the logic to start. Only on
 * success does it build the server, columns, colours and key bindings; otherwise execModal returns
 * 0 at once. In add mode, Enter, Space or a double click opens the details dialog for the current
 * row and completes that row in the logic; Delete removes a row; each change enables Save. Save
 * and Cancel both end with 1 when the logic reports it saved, else 0.
 */
#include "operations/ui/register_dialog.h"

#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/ui/help_window.h"
#include "operations/ui/ration_details_dialog.h"
#include "platform/gui/fonts.h"
#include "platform/prompt/prompter.h"
#include "platform/arrays/array_server.h"

namespace vexa::operations {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"RATIONCODENAME_ADD_DLG", "Add Missing Ration Information Dialog", 476,
                                 219};

constexpr ControlSpec kControls[] = {
    {100, "rationGrid", Kind::Custom, "", 4, 3, 468, 192},
    {101, "saveButton", Kind::PushButton, "&Save", 188, 199, 49, 15, kDisabled},
    {102, "cancelButton", Kind::PushButton, "&Cancel", 240, 199, 48, 15},
    {103, "deleteButton", Kind::PushButton, "Delete", 132, 199, 53, 15},
};

struct GridField {
  ArrayField field;
  const char* caption;
  const char* hint;
};

// Each entry pairs an array field with its column caption and hint. This order is both the column
// order and the value order of each row that fillServer builds, so the two must change together.
const std::vector<GridField>& gridFields() {
  static const std::vector<GridField> fields = {
      {{"KOD", 'N', 3, 0}, "No", "No"},
      {{"RAS_KODU", 'C', 18, 0}, "Ration Code", "Ration code"},
      {{"RAS_VTYPE", 'C', 10, 0}, "DBF Type", "Database type"},
      {{"RAS_ADI", 'C', 30, 0}, "Ration Name", "Ration name"},
      {{"BAS_TARIH", 'D', 8, 0}, "Start Date", "Start date"},
      {{"BIT_TARIH", 'D', 8, 0}, "Finish Date", "Finish date"},
      {{"RAS_FNAME", 'C', 50, 0}, "Data File", "Data file"},
  };
  return fields;
}

ArrayValue dateValue(rt::Date d) {
  // An empty date becomes a default ArrayDate rather than one built from its parts.
  if (d.isEmpty()) return ArrayDate{};
  return ArrayDate{d.year(), d.month(), d.day()};
}

}  // namespace

AddRationCodeDialog::AddRationCodeDialog(QWidget* owner, RationRegisterLogic::Mode mode)
    : Dialog(owner, kTemplate), logic_(mode) {
  build(kControls);
  const QFont bold = windowsFont("Microsoft Sans Serif", 8, true);
  for (const char* b : {"saveButton", "cancelButton", "deleteButton"}) setControlFont(b, bold);
  setControlToolTip("saveButton", "Save");
  setControlToolTip("cancelButton", "Cancel");
  setControlToolTip("deleteButton", "Delete selected record");
  installDialogHelp(*this, "Operations");
  bind("saveButton", &AddRationCodeDialog::saveClicked);
  bind("cancelButton", &AddRationCodeDialog::cancelClicked);
  bind("deleteButton", &AddRationCodeDialog::deleteClicked);
  setEnterNavigation(false);
  setWindowTitle(QString::fromUtf8(logic_.caption()));

  // The grid fills the place the layout keeps for it.
  QWidget* place = control("rationGrid");
  grid_ = new RationRegisterBrowser(this, place);
  // The browser is laid out in the placeholder control with zero margins, so it fills it exactly.
  auto* layout = new QVBoxLayout(place);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_);

  // finishSetup
  started_ = logic_.start();
  // If the logic cannot start, no server is made and the grid is left unconfigured.
  if (!started_) return;
  std::vector<ArrayField> structure;
  for (const GridField& f : gridFields()) structure.push_back(f.field);
  server_ = std::make_shared<ArrayServer>(structure);
  fillServer();
  grid_->use(server_);
  std::vector<grid::Column> columns;
  for (const GridField& f : gridFields()) {
    grid::Column c = grid::Column::data(f.field.name, f.caption);
    c.description = f.hint;
    columns.push_back(std::move(c));
  }
  grid_->setColumns(std::move(columns));
  // Rows with an odd record number are tinted, giving stripes that start with the first row.
  grid_->addRowColor({[](const grid::RowContext& r) { return r.recno % 2 > 0; }, std::nullopt,
                      QColor(236, 244, 252)});
  grid_->setGridLineColor(QColor(192, 192, 192));
  grid::CellStyle caption;
  caption.font = windowsFont("Arial", 8, true);
  grid_->setCaptionStyle(caption);
  // No column is edited in the grid: the Delete key has nothing to clear.
  grid_->bindKey(Qt::Key_Delete, Qt::NoModifier, [] {});
  // Return without modifiers and keypad Enter are bound separately, since the keypad key carries
  // KeypadModifier.
  grid_->bindKey(Qt::Key_Return, Qt::NoModifier, [this] { addToForm(); });
  grid_->bindKey(Qt::Key_Enter, Qt::KeypadModifier, [this] { addToForm(); });
  grid_->bindKey(Qt::Key_Space, Qt::NoModifier, [this] { addToForm(); });
  connect(grid_->view(), &QTableView::doubleClicked, this, [this] { addToForm(); });
  grid_->refresh();
  grid_->setFocus(Qt::OtherFocusReason);
}

AddRationCodeDialog::~AddRationCodeDialog() {
  // The grid is detached from the shared server before the dialog's members are destroyed.
  if (grid_) grid_->use(nullptr);
}

int AddRationCodeDialog::execModal() { return started_ ? Dialog::execModal() : 0; }

void AddRationCodeDialog::fillServer() {
  // The row buffer goes back first, so that no copy of an old row is written over the new rows.
  server_->commit();
  // Row numbers count from 1: for three logic rows the first column shows 1, 2, 3, matching the
  // 1-based currentRow used by addToForm and deleteClicked.
  std::vector<ArrayRow>& data = server_->data();
  data.clear();
  long rowNumber = 0;
  for (const RegisterRow& r : logic_.rows()) {
    data.push_back({static_cast<double>(++rowNumber), r.rationCode, r.rationDatabase, r.rationName,
                    dateValue(r.startDate), dateValue(r.finishDate), r.rationFileName});
  }
  server_->refresh();
}

long AddRationCodeDialog::currentRow() const {
  // 0 means no row when the grid or the server is missing; callers reject anything below 1.
  return grid_ && server_ ? grid_->currentRecord() : 0;
}

void AddRationCodeDialog::changedNow() {
  if (QWidget* save = control("saveButton")) save->setEnabled(true);
}

void AddRationCodeDialog::setGridFlag(GridFlag flag) {
  // Only registerChanged marks the logic changed and enables Save; other flags are ignored.
  if (flag != GridFlag::registerChanged) return;
  logic_.setChanged(true);
  changedNow();
}

void AddRationCodeDialog::addToForm() {
  if (logic_.mode() != RationRegisterLogic::Mode::Add) return;
  const long row = currentRow();
  // The grid's record is 1-based, so row 2 is the logic's index 1; anything outside 1 to the row
  // count is ignored.
  if (row < 1 || row > static_cast<long>(logic_.rows().size())) return;
  DataFileDetail details(this, "Ration Information Intro");
  details.setDetails(logic_.detailsOf(static_cast<std::size_t>(row - 1)));
  details.showRegisterMode();
  // Any result other than 1 leaves the row as it was.
  if (prompter().runModal(details) != 1) return;
  logic_.complete(static_cast<std::size_t>(row - 1), details.details());
  fillServer();
  grid_->refresh();
  // After the rebuild the cursor returns to the same row number.
  server_->goTo(row);
  changedNow();
}

void AddRationCodeDialog::deleteClicked() {
  // With no server or no rows, the button disables itself and does nothing.
  if (!server_ || logic_.rows().empty()) {
    if (QWidget* del = control("deleteButton")) del->setEnabled(false);
    return;
  }
  const long row = currentRow();
  if (row < 1 || !logic_.deleteRow(static_cast<std::size_t>(row - 1))) return;
  fillServer();
  grid_->refresh();
  const long count = static_cast<long>(logic_.rows().size());
  // The cursor stays at the same position or moves to the new last row: deleting row 5 of 5 leaves
  // 4 rows and goes to row 4.
  if (count > 0) server_->goTo(std::min(row, count));
  changedNow();
  grid_->setFocus(Qt::OtherFocusReason);
}

void AddRationCodeDialog::saveClicked() {
  // With nothing changed, Save keeps the dialog open.
  if (logic_.save() == RationRegisterLogic::SaveOutcome::NoChanges) {
    grid_->setFocus(Qt::OtherFocusReason);
    return;
  }
  endDialog(logic_.saved ? 1 : 0);
}

void AddRationCodeDialog::cancelClicked() {
  // Whatever the logic saves here decides the result code.
  logic_.askToSave();
  endDialog(logic_.saved ? 1 : 0);
}

bool showRationRegister(QWidget* owner, RationRegisterLogic::Mode mode) {
  AddRationCodeDialog dialog(owner, mode);
  if (!dialog.started()) return false;
  prompter().runModal(dialog);
  return dialog.saved();
}

}  // namespace vexa::operations
