/*
 * Edits a GroupDmiEntry held by reference. Each control event is forwarded to that state, and
 * showState then copies the state's two labels, the OK enablement and the rate text back into the
 * controls. The three limit-type radios pass columns 2 to 4 to clickType, and a typed or picked
 * rate goes to rateTyped or rateChosen. Leaving the rate box calls rateLeft. OK and Cancel tell
 * the state first and then end the dialog with 1 or 0.
 */
#include "entry/ui/group_dmi_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"

namespace vexa::entry {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{kGroupDmiDialogName, "% Group Entry", 260, 114};
// Controls found by object name elsewhere in this file. The OK button starts disabled until
// showState reads okEnabled.
constexpr ControlSpec kControls[] = {
    {100, "dryMatterRequirementLabel", Kind::FixedText, "Dry Matter Requirement (kg): ", 8, 3, 244, 14},
    {101, "limitTypeGroup", Kind::RadioGroup, "Limit type:", 8, 22, 76, 62},
    {102, "fixedLimitRadio", Kind::RadioButton, "Fix", 16, 36, 60, 12},
    {103, "lowerLimitRadio", Kind::RadioButton, "Lower", 16, 51, 52, 11},
    {104, "upperLimitRadio", Kind::RadioButton, "Upper", 16, 66, 52, 11},
    {105, "selectEnterDesiredRateLabel", Kind::FixedText, "Select/enter desired rate (%):", 92, 22, 108, 14},
    {106, "calculatedValueLabel", Kind::FixedText, "Calculated value (kg/kg):", 8, 92, 162, 13},
    {107, "okButton", Kind::DefaultButton, "&Ok", 204, 59, 49, 14, kDisabled},
    {108, "cancelButton", Kind::PushButton, "&Cancel", 204, 79, 49, 15},
    {109, "percentCombo", Kind::ComboEdit, "", 92, 36, 55, 52},
};

// Radio order matters. Index i is bound to column i+2, so Fix is 2, Lower is 3 and Upper is 4, and
// preselection subtracts 2 again.
constexpr const char* kTypeButtons[] = {"fixedLimitRadio", "lowerLimitRadio", "upperLimitRadio"};

}  // namespace

GroupPercentEntry::GroupPercentEntry(QWidget* owner, GroupDmiEntry& state)
    : Dialog(owner, kTemplate), state_(state) {
  build(kControls);
  setWindowIcon(gui::ApplicationIcon());
  for (const char* b : {"okButton", "cancelButton"}) {
    setControlFont(b, windowsFont("Microsoft Sans Serif", 8, true));
  }
  setControlToolTip("okButton", "Okey");
  setControlToolTip("cancelButton", "Cancel");
  if (QWidget* group = control("limitTypeGroup")) {
    group->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 255);"));
  }
  bind("okButton", &GroupPercentEntry::okClicked);
  bind("cancelButton", &GroupPercentEntry::cancelClicked);
  for (int i = 0; i < 3; ++i) {
    // i is captured by value, so each radio keeps its own column.
    bind(kTypeButtons[i], [this, i] { chooseType(i + 2); });
  }
  auto* box = control<QComboBox>("percentCombo");
  for (const std::string& r : GroupDmiEntry::rates()) box->addItem(QString::fromStdString(r));
  // Leaves the box with no chosen rate before sorting.
  box->setCurrentIndex(-1);
  // The list is sorted as its texts are.
  box->model()->sort(0);
  // textEdited fires only on typing, not on the setEditText calls in showState, so refreshing the
  // box does not feed back into rateTyped.
  connect(box->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
    state_.rateTyped(t.toStdString());
    showState();
  });
  connect(box, &QComboBox::activated, this, [this, box](int index) {
    state_.rateChosen(box->itemText(index).toStdString());
    showState();
  });
  // A stored limit-type column (2 to 4) checks the matching radio.
  if (state_.limitTypeColumn()) {
    if (auto* b = control<QRadioButton>(kTypeButtons[*state_.limitTypeColumn() - 2])) b->setChecked(true);
  }
  showState();
  box->setFocus(Qt::OtherFocusReason);
}

// The edit text is replaced only when it differs from the state's rateText, so text the state kept
// unchanged is not rewritten.
void GroupPercentEntry::showState() {
  setText("dryMatterRequirementLabel", QString::fromStdString(state_.topLabel()));
  setText("calculatedValueLabel", QString::fromStdString(state_.bottomLabel()));
  if (auto* ok = control<QPushButton>("okButton")) ok->setEnabled(state_.okEnabled);
  auto* box = control<QComboBox>("percentCombo");
  if (box && box->currentText().toStdString() != state_.rateText) {
    box->setEditText(QString::fromStdString(state_.rateText));
  }
}

// Focus returns to the rate box so a rate can be entered right after the type is chosen.
void GroupPercentEntry::chooseType(int column) {
  state_.clickType(column);
  if (auto* box = control("percentCombo")) box->setFocus(Qt::OtherFocusReason);
}

// Reacts only to the rate box losing focus; gaining focus and all other controls are ignored.
void GroupPercentEntry::editFocusChanged(const ControlEvent& event) {
  if (event.name != "percentCombo" || event.gained) return;
  state_.rateLeft();
  showState();
}

void GroupPercentEntry::okClicked() {
  state_.okClicked();
  endDialog(1);
}

void GroupPercentEntry::cancelClicked() {
  state_.cancelClicked();
  endDialog(0);
}

}  // namespace vexa::entry
