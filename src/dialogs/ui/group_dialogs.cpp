/*
 * Builds the two feed-group windows over their GroupSelection and GroupAssignment states and hands
 * each button, key and focus change to the state, which decides whether the dialog ends.
 * GroupNamingDialog copies the state's feed names and ticks into an ArrayServer of CHK, NUM and
 * AYMNAME rows that its grid shows. takeMarks copies the grid's ticks back, so it runs before
 * every decision the state makes. When the state refuses to end the dialog, applyFocus shows the
 * state's name text again and moves the focus where the state asks. GroupAssignmentDialog fills a
 * combo with the groups and passes the chosen 1-based position to the state.
 */
#include "dialogs/ui/group_dialogs.h"

#include <QComboBox>
#include <QLineEdit>

#include "dialogs/choosers.h"
#include "dialogs/ui/list_style.h"
#include "platform/arrays/array_server.h"
#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"

namespace vexa::dialogs {

using namespace gui;

namespace {

constexpr TemplateSpec kSelectTemplate{"GROUP_DEFINE_DLG", "Group Feed Ingredients Selection", 241, 193};
constexpr ControlSpec kSelectControls[] = {
    {100, "feedGrid", Kind::Custom, "", 4, 3, 172, 155},
    {101, "saveButton", Kind::PushButton, "&Save", 184, 76, 48, 18},
    {102, "cancelButton", Kind::PushButton, "&Cancel", 184, 98, 48, 18},
    {103, "descriptionLabel", Kind::FixedText, "Selection with single click and spacebar", 180, 129, 56, 29,
     kCentered | kWordWrap},
    {104, "groupNameEdit", Kind::Edit, "", 60, 166, 116, 12},
    {105, "groupNameLabel", Kind::FixedText, "Group name:", 4, 162, 52, 18, kVCentered},
};

constexpr TemplateSpec kAssignTemplate{"GROUP_ASSIGN_DLG", "Group Assignment Dialog", 205, 100};
constexpr ControlSpec kAssignControls[] = {
    {100, "feedNameLabel", Kind::FixedText, "Fixed Text", 8, 7, 188, 12},
    {101, "groupSelectCombo", Kind::ComboList, "", 8, 22, 128, 74},
    {102, "okButton", Kind::DefaultButton, "&Ok", 144, 22, 52, 18},
    {103, "skipButton", Kind::PushButton, "Skip...", 144, 44, 52, 18},
};

// A cell counts as ticked only when it holds a bool that is true. Any other alternative of the
// variant reads as unticked.
bool isChecked(const ArrayValue& v) { return std::holds_alternative<bool>(v) && std::get<bool>(v); }

}  // namespace

// ---- GroupNamingDialog --------------------------------------------------------------------------

GroupNamingDialog::GroupNamingDialog(QWidget* owner, GroupSelection& state)
    : Dialog(owner, kSelectTemplate), state_(state) {
  build(kSelectControls);
  const QFont bold = windowsFont("Microsoft Sans Serif", 8, true);
  for (const char* n : {"saveButton", "cancelButton", "groupNameLabel"}) setControlFont(n, bold);
  setControlToolTip("saveButton", "Save selected and exit");
  setControlToolTip("cancelButton", QStringLiteral("Cancel the selections and exit"));
  setWindowIcon(icon("HAVUCH"));
  bind("saveButton", &GroupNamingDialog::saveClicked);
  bind("cancelButton", &GroupNamingDialog::cancelClicked);
  grid_ = new GroupMemberBrowser(this, this);
  placeGrid(control("feedGrid"), grid_);

  // finishSetup
  auto* name = control<QLineEdit>("groupNameEdit");
  name->setMaxLength(20);
  std::vector<ArrayRow> rows;
  // Row i of the server mirrors state position i + 1 because the state numbers feeds from 1. The
  // first name pairs with checked(1) and positionText(1).
  for (std::size_t i = 0; i < state_.feedNames().size(); ++i) {
    rows.push_back({state_.checked(static_cast<int>(i) + 1), positionText(static_cast<int>(i) + 1),
                    state_.feedNames()[i]});
  }
  // The check field is logical ('L') and the number field is three characters wide. The name field
  // takes its width from the state's nameWidth.
  server_ = std::make_shared<ArrayServer>(
      std::vector<ArrayField>{{"CHK", 'L', 1, 0}, {"NUM", 'C', 3, 0}, {"AYMNAME", 'C', state_.nameWidth(), 0}},
      std::move(rows));
  grid_->use(server_);
  grid::Column chk = grid::Column::data("CHK", "Sel");
  chk.alignment = Qt::AlignCenter;
  chk.width = 3;
  grid::Column num = grid::Column::data("NUM", "No");
  num.alignment = Qt::AlignCenter;
  grid::Column feed = grid::Column::data("AYMNAME", "Feed Ingredient Name");
  feed.alignment = Qt::AlignLeft | Qt::AlignVCenter;
  feed.namesRow = true;  // a screen reader reads a row, and its tick, by the feed's name
  grid_->setColumns({chk, num, feed});
  // The tick and number columns stay in place when the grid scrolls sideways.
  grid_->setFrozenColumns(2);
  styleList(*grid_);
  // Space flips the current row's tick through toggleCurrentRow, the same path a click's
  // checksChanged flag leads to.
  grid_->bindKey(Qt::Key_Space, Qt::NoModifier, [this] { toggleCurrentRow(); });
  // For an existing group the name is shown but cannot be edited, so only its members change.
  if (!state_.newGroup()) {
    name->setText(QString::fromStdString(state_.nameText));
    name->setEnabled(false);
  }
  // Each keystroke copies the name into the state at once, so the state holds the typed text
  // between button presses.
  connect(name, &QLineEdit::textEdited, this,
          [this](const QString& t) { state_.nameText = t.toStdString(); });
  // The cursor starts on the third column, the feed name.
  grid_->setCurrentColumn(3);
  grid_->refresh();
  grid_->setFocus(Qt::OtherFocusReason);
}

// The grid lets go of the server while both still exist.
GroupNamingDialog::~GroupNamingDialog() {
  if (grid_) grid_->use(nullptr);
}

// The grid's data is committed first, so that a pending edit reaches data(). Toggle flips rather
// than sets, so only positions whose tick differs are toggled. For example, if row 2 is ticked in
// the grid and checked(3) is false, toggle(3) runs once and the two agree again.
void GroupNamingDialog::takeMarks() {
  server_->commit();
  const auto& rows = server_->data();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (isChecked(rows[i][0]) != state_.checked(static_cast<int>(i) + 1)) state_.toggle(static_cast<int>(i) + 1);
  }
}

// Only checksChanged is acted on; every other flag is ignored.
void GroupNamingDialog::setGridFlag(GridFlag flag) {
  if (flag == GridFlag::checksChanged) takeMarks();
}

void GroupNamingDialog::toggleCurrentRow() {
  // Nothing happens when the grid is inactive or the server stands past its last row, for example
  // on an empty list.
  if (!grid_->isActive() || server_->eof()) return;
  // The current row's CHK value is flipped and committed, then carried to the state before the
  // grid redraws.
  server_->fieldPut("CHK", !isChecked(server_->fieldGet("CHK")));
  server_->commit();
  takeMarks();
  grid_->refresh();
}

// The state may have changed the name text, so it is shown again. The focus goes to the name or to
// the grid as the state's focus says; any other focus value leaves it where it is.
void GroupNamingDialog::applyFocus() {
  auto* name = control<QLineEdit>("groupNameEdit");
  name->setText(QString::fromStdString(state_.nameText));
  if (state_.focus() == GroupSelection::Focus::Name) name->setFocus(Qt::OtherFocusReason);
  if (state_.focus() == GroupSelection::Focus::Grid) grid_->setFocus(Qt::OtherFocusReason);
}

void GroupNamingDialog::editFocusChanged(const ControlEvent& event) {
  // Only the name edit losing focus counts. Its text reaches the state before nameFocusLost judges
  // it.
  if (event.name != "groupNameEdit" || event.gained) return;
  state_.nameText = text("groupNameEdit").toStdString();
  if (state_.nameFocusLost()) applyFocus();
}

void GroupNamingDialog::saveClicked() {
  // Marks and name are taken first so the state decides on what the screen shows. A true result
  // ends the dialog with the state's dialogResult; false keeps it open and reapplies the focus.
  takeMarks();
  state_.nameText = text("groupNameEdit").toStdString();
  if (state_.saveClicked())
    endDialog(state_.dialogResult);
  else
    applyFocus();
}

void GroupNamingDialog::cancelClicked() {
  // Ticks and name are handed over here too, so the state can weigh them before it agrees to
  // cancel.
  takeMarks();
  state_.nameText = text("groupNameEdit").toStdString();
  if (state_.cancelClicked())
    endDialog(state_.dialogResult);
  else
    applyFocus();
}

// ---- GroupAssignmentDialog --------------------------------------------------------------------------

GroupAssignmentDialog::GroupAssignmentDialog(QWidget* owner, GroupAssignment& state)
    : Dialog(owner, kAssignTemplate), state_(state) {
  build(kAssignControls);
  const QFont bold = windowsFont("Microsoft Sans Serif", 8, true);
  for (const char* n : {"okButton", "skipButton"}) setControlFont(n, bold);
  setControlToolTip("okButton", "Okey");
  setControlToolTip("skipButton", "Skip");
  bind("okButton", &GroupAssignmentDialog::okClicked);
  bind("skipButton", &GroupAssignmentDialog::skipClicked);
  // finishSetup
  setText("feedNameLabel", QString::fromStdString(state_.label()));
  auto* groups = control<QComboBox>("groupSelectCombo");
  for (const std::string& g : state_.groups()) groups->addItem(QString::fromStdString(g));
  // No group is preselected, so okClicked passes position 0 until the user picks one.
  groups->setCurrentIndex(-1);
  // The title bar offers no close command.
  setWindowFlag(Qt::WindowCloseButtonHint, false);
}

void GroupAssignmentDialog::okClicked() {
  auto* groups = control<QComboBox>("groupSelectCombo");
  // The combo's 0-based index becomes the state's 1-based position. The third group (index 2)
  // passes 3, and no choice (−1) passes 0. A refusal keeps the dialog open with the focus on the
  // combo.
  if (!state_.okClicked(groups->currentIndex() + 1)) {
    groups->setFocus(Qt::OtherFocusReason);
    return;
  }
  endDialog(1);
}

// The dialog's result is whatever skipClicked returns.
void GroupAssignmentDialog::skipClicked() { endDialog(state_.skipClicked()); }

}  // namespace vexa::dialogs
