/*
 * Windows of the feed and nutrient pickers over their states. FeedPickerWindow holds what the
 * matrix and INRA feed pickers share: bold buttons, a check-list grid over state_.list(), Space to
 * tick, and a search line hidden until a letter is typed in the list. Each subclass builds its
 * controls, calls finishBuild, then fills the state's list and calls showList. Ticks go through
 * the state's toggle by record number, and the grid is only refreshed afterwards. Add and Cancel
 * end the dialog with the state's dialogResult after addClicked or askToAddTicked.
 */
#include "dialogs/ui/picker_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "dialogs/ui/list_style.h"
#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"
#include "platform/prompt/prompter.h"

namespace vexa::dialogs {

using namespace gui;

namespace {

constexpr TemplateSpec kFeedTemplate{"DataDlgSensitiveSearch", "Add Feed Ingredient", 285, 226};
constexpr ControlSpec kFeedControls[] = {
    {100, "groupCombo", Kind::ComboList, "", 4, 3, 96, 72},
    {101, "feedGrid", Kind::Custom, "", 4, 18, 216, 185},
    {109, "searchLabel", Kind::FixedText, "Feed Ing:", 104, 3, 36, 11},
    {102, "searchEdit", Kind::Edit, "", 144, 3, 76, 11},
    {103, "searchButton", Kind::PushButton, "", 224, 3, 24, 19},
    {104, "selectAllButton", Kind::PushButton, "Select All", 224, 64, 56, 19},
    {105, "deselectAllButton", Kind::PushButton, "Deselect All", 224, 90, 56, 18},
    {106, "addButton", Kind::PushButton, "Add... ", 224, 116, 56, 18},
    {107, "cancelButton", Kind::PushButton, "Cancel... ", 224, 140, 56, 18},
    {108, "descriptionLabel", Kind::FixedText, "One-click selection, letter + button/enter key search.", 4, 206, 216, 15,
     kCentered},
};

constexpr TemplateSpec kInraTemplate{"INRA_DDlgSensitiveSearch", "Add Feed Ingredient", 560, 226};
constexpr ControlSpec kInraControls[] = {
    {113, "typeLabel", Kind::FixedText, "Type:", 4, 7, 20, 11},
    {100, "feedTypeCombo", Kind::ComboList, "", 28, 7, 84, 72},
    {101, "groupLabel", Kind::FixedText, "Group:", 116, 7, 24, 11},
    {102, "groupCombo", Kind::ComboList, "", 144, 7, 96, 72, kDisabled},
    {104, "searchLabel", Kind::FixedText, "Searche:", 248, 7, 32, 18},
    {105, "searchEdit", Kind::Edit, "", 284, 11, 76, 11},
    {106, "searchButton", Kind::PushButton, "", 364, 3, 24, 19},
    {103, "feedGrid", Kind::Custom, "", 4, 25, 492, 178},
    {107, "selectAllButton", Kind::PushButton, "&Select All", 500, 70, 56, 18},
    {108, "deselectAllButton", Kind::PushButton, "Deselect All", 500, 92, 56, 18},
    {109, "addButton", Kind::PushButton, "&Add... ", 500, 114, 56, 18},
    {110, "cancelButton", Kind::PushButton, "&Cancel", 500, 136, 56, 19},
    {111, "descriptionLabel", Kind::FixedText, "One-click selection, letter + button/enter key search.", 144, 206, 216, 11,
     kCentered},
};

constexpr TemplateSpec kNutrientTemplate{"BAddNutrient_Dlg", "Add Nutrients  Dialog", 232, 186};
constexpr TemplateSpec kInraNutrientTemplate{"INRA_BAddNutrient_Dlg", "Add Nutrients  Dialog", 241, 186};
constexpr ControlSpec kNutrientControls[] = {
    {100, "nutrientGrid", Kind::Custom, "", 4, 3, 168, 163},
    {101, "selectAllButton", Kind::PushButton, "Select All", 176, 50, 52, 16},
    {102, "deselectAllButton", Kind::PushButton, "Deselect All", 176, 72, 52, 16},
    {103, "addButton", Kind::PushButton, "&Add", 176, 94, 52, 16},
    {104, "cancelButton", Kind::PushButton, "Cancel", 176, 116, 52, 16},
    {105, "descriptionLabel", Kind::FixedText, "Selection by single click or spacebar", 4, 169, 168, 11, kCentered},
};
constexpr ControlSpec kInraNutrientControls[] = {
    {100, "nutrientGrid", Kind::Custom, "", 4, 3, 168, 163},
    {101, "selectAllButton", Kind::PushButton, "Select All", 176, 51, 56, 16},
    {102, "deselectAllButton", Kind::PushButton, "Deselect All", 176, 72, 56, 16},
    {103, "addButton", Kind::PushButton, "&Add...", 176, 94, 56, 16},
    {104, "cancelButton", Kind::PushButton, "&Cancel", 176, 116, 56, 16},
    {105, "descriptionLabel", Kind::FixedText, "Selection by single click or spacebar", 4, 169, 168, 11, kCentered},
};

// Every picker column is read-only and cannot be resized, so ticks change only through the state,
// never by editing a cell.
grid::Column col(const char* field, const char* caption, Qt::Alignment align, int width = 0) {
  grid::Column c = grid::Column::data(field, caption);
  c.width = width;
  c.alignment = align;
  c.editable = false;
  c.resizable = false;
  return c;
}

// The name column of a picker: a screen reader reads a row, and its tick, by it.
grid::Column nameCol(const char* field, const char* caption, int width = 0) {
  grid::Column c = col(field, caption, Qt::AlignLeft, width);
  c.namesRow = true;
  return c;
}

// Sets the given buttons in bold 8-point Microsoft Sans Serif.
void boldButtons(Dialog& d, std::initializer_list<const char*> names) {
  const QFont bold = windowsFont("Microsoft Sans Serif", 8, true);
  for (const char* n : names) d.setControlFont(n, bold);
}

}  // namespace

// ---- FeedPickerWindow ------------------------------------------------------------------------

FeedPickerWindow::FeedPickerWindow(QWidget* owner, const TemplateSpec& layout, FeedPickerBase& state)
    : Dialog(owner, layout), state_(state) {}

// Runs after build() because it looks up controls by name; both feed templates use the same names
// for these controls.
void FeedPickerWindow::finishBuild() {
  boldButtons(*this, {"selectAllButton", "deselectAllButton", "addButton", "cancelButton"});
  setControlFont("descriptionLabel", windowsFont("Microsoft Sans Serif", 9, false));
  setControlToolTip("searchButton", "Searche");
  setControlToolTip("selectAllButton", "Select all");
  setControlToolTip("deselectAllButton", "Deselect all");
  setControlToolTip("cancelButton", "Cancel");
  if (auto* b = control<QPushButton>("searchButton")) b->setIcon(icon("RSEARCH"));
  setWindowIcon(icon("HAVUCH"));
  bind("selectAllButton", &FeedPickerWindow::selectAllClicked);
  bind("deselectAllButton", &FeedPickerWindow::deselectAllClicked);
  bind("addButton", &FeedPickerWindow::addClicked);
  bind("cancelButton", &FeedPickerWindow::cancelClicked);
  bind("searchButton", &FeedPickerWindow::searchClicked);
  grid_ = new FeedPickerBrowser(this, this);
  placeGrid(control("feedGrid"), grid_);
  grid_->bindKey(Qt::Key_Space, Qt::NoModifier, [this] { toggleCurrentRow(); });
  // Space with or without Ctrl ticks the current row.
  grid_->bindKey(Qt::Key_Space, Qt::ControlModifier, [this] { toggleCurrentRow(); });
  // Keystrokes and focus changes of the grid's view and the search edit pass through eventFilter.
  grid_->view()->installEventFilter(this);
  if (QWidget* field = control("searchEdit")) field->installEventFilter(this);
  // The search line starts hidden.
  closeSearchLine();
}

FeedPickerWindow::~FeedPickerWindow() {
  // The grid lets go of the state's list before the window goes.
  if (grid_) grid_->use(nullptr);
}

// Reattaches the grid to the state's current list and sets its columns anew, since the list
// changes with the chosen group or type, and the matrix columns change with the mode. Then it
// restyles the grid, puts the cursor in the given column and returns the focus to the grid.
void FeedPickerWindow::showList(int current) {
  grid_->use(state_.list());
  grid_->setColumns(columns());
  styleList(*grid_);
  grid_->setCurrentColumn(current);
  grid_->refresh();
  grid_->setFocus(Qt::OtherFocusReason);
}

void FeedPickerWindow::toggleCurrentRow() {
  // Does nothing with no server or past the last row. recNo is the current record the state flips.
  if (!grid_->server() || grid_->server()->eof()) return;
  state_.toggle(grid_->server()->recNo());
  grid_->refresh();
}

void FeedPickerWindow::selectAllClicked() {
  // The focus goes back to the grid so Space keeps ticking after a button press.
  state_.selectAllClicked();
  grid_->refresh();
  grid_->setFocus(Qt::OtherFocusReason);
}

void FeedPickerWindow::deselectAllClicked() {
  state_.deselectAllClicked();
  grid_->refresh();
  grid_->setFocus(Qt::OtherFocusReason);
}

void FeedPickerWindow::addClicked() {
  state_.addClicked();
  endDialog(state_.dialogResult());
}

void FeedPickerWindow::cancelClicked() {
  // Cancel passes through askToAddTicked, and the dialog ends with whatever result the state then
  // holds.
  state_.askToAddTicked();
  endDialog(state_.dialogResult());
}

// The line counts as open when the edit exists and is not hidden.
bool FeedPickerWindow::isSearchLineOpen() const { return control("searchEdit") && !control("searchEdit")->isHidden(); }

void FeedPickerWindow::openSearchLine() {
  // The state starts a new search before the field is cleared and shown.
  state_.openSearchLine();
  auto* field = control<QLineEdit>("searchEdit");
  field->clear();
  for (const char* n : {"searchLabel", "searchEdit", "searchButton"}) control(n)->show();
  field->setFocus(Qt::OtherFocusReason);
}

void FeedPickerWindow::closeSearchLine() {
  for (const char* n : {"searchLabel", "searchEdit", "searchButton"}) {
    if (QWidget* w = control(n)) w->hide();
  }
}

bool FeedPickerWindow::findTyped() {
  const int current = grid_->currentColumn();
  // The search uses the current column's field name, or an empty name when the current column is
  // 0.
  const std::string column = current > 0 ? grid_->column(current).name : std::string();
  // The search starts from the current record. A result of 0 or less means no match: the picker
  // beeps and the row stays. On success the server moves to the found record.
  const long found = state_.findRow(text("searchEdit").toStdString(), column, grid_->currentRecord());
  if (found <= 0) {
    prompter().beep();
    return false;
  }
  grid_->server()->goTo(found);
  return true;
}

// The search button finds the next row and leaves the focus in the search line, for a search
// on.
void FeedPickerWindow::searchClicked() {
  // The result is not used; the focus stays in the line whether or not a row was found.
  findTyped();
  if (auto* field = control("searchEdit")) field->setFocus(Qt::OtherFocusReason);
}

bool FeedPickerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Search keys are ignored when the list is empty.
    const bool listed = state_.rowCount() > 0;
    // A character above code 32 is printable and not a space, so Space still reaches the grid's
    // tick binding. A typed letter opens the search only when some column is current.
    if (watched == grid_->view() && listed && !key->text().isEmpty() && key->text().at(0).unicode() > 32 &&
        grid_->currentColumn() > 0) {
      // The first printable letter typed in the list opens the search line with it.
      openSearchLine();
      // The typed character becomes the search text; returning true keeps the key from the grid.
      control<QLineEdit>("searchEdit")->setText(key->text());
      return true;
    }
    if (watched == control("searchEdit") && listed) {
      switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
          // Enter goes to the row found, so that Space marks it (rather than being typed into
          // the search text); without a find the focus stays in the line.
          if (findTyped()) {
            grid_->setFocus(Qt::OtherFocusReason);
          } else if (auto* field = control("searchEdit")) {
            field->setFocus(Qt::OtherFocusReason);
          }
          return true;
        // Escape closes only the search line and sends the focus back to the grid; the dialog
        // stays open.
        case Qt::Key_Escape: closeSearchLine(); grid_->setFocus(Qt::OtherFocusReason); return true;
        // Up and Down move the grid's row while the focus stays in the search line.
        case Qt::Key_Up: grid_->server()->skip(-1); return true;
        case Qt::Key_Down: grid_->server()->skip(1); return true;
        default:
          if (!key->text().isEmpty()) state_.openSearchLine();  // typed on: the next search starts anew
      }
    }
  }
  // The line closes only when the focus moves to another widget of this dialog other than the edit
  // or the search button. Switching to another application leaves it open, and a click on the
  // search button keeps it open for searchClicked.
  if (event->type() == QEvent::FocusOut && watched == control("searchEdit")) {
    QWidget* next = QApplication::focusWidget();
    if (next && isAncestorOf(next) && next != control("searchEdit") && next != control("searchButton")) closeSearchLine();
  }
  // All other events take the Dialog's usual path.
  return Dialog::eventFilter(watched, event);
}

// ---- MatrixFeedPickerWindow ------------------------------------------------------------------

MatrixFeedPickerWindow::MatrixFeedPickerWindow(QWidget* owner, FeedPicker& state)
    : FeedPickerWindow(owner, kFeedTemplate, state), picker_(state) {
  // The controls are built before finishBuild, which needs them.
  build(kFeedControls);
  setControlToolTip("groupCombo", "Feed material group selection");
  setControlToolTip("searchEdit", "Search letter entry");
  setControlToolTip("addButton", "Add");
  finishBuild();
  auto* groups = control<QComboBox>("groupCombo");
  for (const std::string& g : picker_.groups()) groups->addItem(QString::fromStdString(g));
  // The first group is chosen and its feeds listed at once.
  groups->setCurrentIndex(0);
  fillGroupFeedList();
}

std::vector<grid::Column> MatrixFeedPickerWindow::columns() const {
  std::vector<grid::Column> c = {col("CHK", "Sel", Qt::AlignCenter), col("KODU", "Cod", Qt::AlignCenter, 4),
                                 nameCol("YMNAME", "Feed Ingredient Name", 24)};
  // The price column is shown only in Standard mode.
  if (picker_.mode() == FeedPicker::Mode::Standard) c.push_back(col("YMFIAT", "Price", Qt::AlignRight));
  return c;
}

void MatrixFeedPickerWindow::fillGroupFeedList() {
  // The state refills its list from the combo's text, then the grid shows it.
  picker_.fillGroupFeedList(text("groupCombo").toStdString());
  showList(3);
}

void MatrixFeedPickerWindow::listSelectionChanged(const ControlEvent& event) {
  // Selection changes of other controls are ignored.
  if (event.name == "groupCombo") fillGroupFeedList();
}

// ---- InraFeedPickerWindow -----------------------------------------------------------------

InraFeedPickerWindow::InraFeedPickerWindow(QWidget* owner, InraFeedPicker& state)
    : FeedPickerWindow(owner, kInraTemplate, state), picker_(state) {
  build(kInraControls);
  setControlToolTip("feedTypeCombo", "Feed material type selection");
  setControlToolTip("groupCombo", "Feedingredient group selection");
  setControlToolTip("searchEdit", "Search letter entry");
  setControlToolTip("addButton", "Add..");
  finishBuild();
  auto* types = control<QComboBox>("feedTypeCombo");
  for (const std::string& t : InraFeedPicker::types()) types->addItem(QString::fromStdString(t));
  types->setCurrentIndex(0);
  // The group combo is filled for the first type before the list is shown.
  showGroups();
  // The word of an empty list stands over the grid, where the feeds would be.
  if (QWidget* place = control("feedGrid")) {
    // The label is a child of the grid's placeholder, so it lies over the grid.
    notice_ = new QLabel(place);
    notice_->setObjectName(QStringLiteral("emptyListNoticeLabel"));
    notice_->setWordWrap(true);
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setFrameShape(QFrame::StyledPanel);
    notice_->setMargin(12);
    notice_->setAutoFillBackground(true);
    QPalette look = notice_->palette();
    look.setColor(QPalette::Window, QColor(255, 251, 230));
    notice_->setPalette(look);
    notice_->setFont(windowsFont("Microsoft Sans Serif", 9, false));
  }
  // The list is shown first so that the notice is raised above the freshly placed grid.
  showList(3);
  showNotice();
}

void InraFeedPickerWindow::showNotice() {
  if (!notice_) return;
  const std::string text = picker_.notice();
  notice_->setText(QString::fromStdString(text));
  const QRect area = notice_->parentWidget()->rect();
  // The label is inset by an eighth of the width on each side and a quarter of the height at top
  // and bottom. A 400×200 area gives a centred 300×100 label.
  notice_->setGeometry(area.adjusted(area.width() / 8, area.height() / 4, -area.width() / 8, -area.height() / 4));
  // An empty notice hides the label.
  notice_->setVisible(!text.empty());
  notice_->raise();
}

std::vector<grid::Column> InraFeedPickerWindow::columns() const {
  return {col("CHK", "Sel", Qt::AlignCenter),          col("KODU", "No", Qt::AlignCenter, 4),
          col("INRKODU", "Feed Ing. Code", Qt::AlignCenter), nameCol("YMNAME", "Feed Ingredient Name"),
          col("CUTPRES", "Cut-Preservation", Qt::AlignCenter, 30), col("YMFIAT", "Price", Qt::AlignRight)};
}

void InraFeedPickerWindow::showGroups() {
  auto* groups = control<QComboBox>("groupCombo");
  groups->clear();
  for (const std::string& g : picker_.groupList()) groups->addItem(QString::fromStdString(g));
  // With no groups nothing is chosen; otherwise the first group is.
  groups->setCurrentIndex(picker_.groupList().empty() ? -1 : 0);
  // The state decides whether groups can be chosen; the template starts the combo disabled.
  groups->setEnabled(picker_.groupEnabled());
}

void InraFeedPickerWindow::listSelectionChanged(const ControlEvent& event) {
  if (event.name == "feedTypeCombo") {
    // A new type refills the group combo from the state.
    picker_.chooseType(text("feedTypeCombo").toStdString());
    showGroups();
  } else if (event.name == "groupCombo") {
    picker_.chooseGroup(text("groupCombo").toStdString());
  } else {
    // Changes of other controls leave the list as it is.
    return;
  }
  // Any new list closes the search line, is shown anew and updates the notice.
  closeSearchLine();
  showList(3);
  showNotice();
}

// ---- AddNutrientDialog -------------------------------------------------------------------------

AddNutrientDialog::AddNutrientDialog(QWidget* owner, NutrientPicker& state)
    : Dialog(owner, state.profile() == FeedProfile::Inra ? kInraNutrientTemplate : kNutrientTemplate),
      state_(state) {
  // The template and the controls both follow the state's profile.
  if (state.profile() == FeedProfile::Inra) {
    build(kInraNutrientControls);
  } else {
    build(kNutrientControls);
  }
  boldButtons(*this, {"selectAllButton", "deselectAllButton", "addButton", "cancelButton"});
  setControlToolTip("selectAllButton", "Select all");
  setControlToolTip("deselectAllButton", "Deselect all");
  setControlToolTip("addButton", "Add selected nutrients");
  setControlToolTip("cancelButton", "Cancel");
  setWindowTitle(QString::fromStdString(state_.caption()));
  setWindowIcon(icon("ZQVTOD"));
  bind("selectAllButton", &AddNutrientDialog::selectAllClicked);
  bind("deselectAllButton", &AddNutrientDialog::deselectAllClicked);
  bind("addButton", &AddNutrientDialog::addClicked);
  bind("cancelButton", &AddNutrientDialog::cancelClicked);
  grid_ = new NutrientPickerBrowser(this, this);
  placeGrid(control("nutrientGrid"), grid_);
  grid_->use(state_.list());
  grid_->setColumns({col("CHK", "Sel", Qt::AlignCenter), col("NUM", "No", Qt::AlignCenter),
                     nameCol("BMNAME", "Nutrient Name"), col("BIRIM", "Unit", Qt::AlignLeft)});
  // The tick and number columns stay in place when the grid scrolls sideways.
  grid_->setFrozenColumns(2);
  styleList(*grid_);
  grid_->bindKey(Qt::Key_Space, Qt::NoModifier, [this] { toggleCurrentRow(); });
  grid_->bindKey(Qt::Key_Space, Qt::ControlModifier, [this] { toggleCurrentRow(); });
  grid_->setCurrentColumn(3);
  grid_->refresh();
  grid_->setFocus(Qt::OtherFocusReason);
}

AddNutrientDialog::~AddNutrientDialog() {
  if (grid_) grid_->use(nullptr);
}

void AddNutrientDialog::toggleCurrentRow() {
  // Does nothing with no server or past the last row. The tick is kept by the state, and the focus
  // returns to the grid.
  if (!grid_->server() || grid_->server()->eof()) return;
  state_.toggle(grid_->server()->recNo());
  grid_->refresh();
  grid_->setFocus(Qt::OtherFocusReason);
}

void AddNutrientDialog::selectAllClicked() {
  // The state ticks every row; the grid only redraws.
  state_.selectAllClicked();
  grid_->refresh();
}

void AddNutrientDialog::deselectAllClicked() {
  state_.deselectAllClicked();
  grid_->refresh();
}

void AddNutrientDialog::addClicked() {
  state_.addClicked();
  endDialog(state_.dialogResult);
}

void AddNutrientDialog::cancelClicked() {
  // Cancel asks the state first and ends with its dialogResult.
  state_.askToAddTicked();
  endDialog(state_.dialogResult);
}

}  // namespace vexa::dialogs
