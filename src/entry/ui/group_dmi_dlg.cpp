/*
 * Runs the "% Group Entry" dialog over a GroupDmiEntry held by reference. Every control event goes
 * to that state, and showState then writes its top and bottom labels, OK enablement and rate text
 * back to the controls. RB_FIX, RB_LLIMIT and RB_ULIMIT pass columns 2, 3 and 4 to clickType.
 * Typed or picked rates go to rateTyped or rateChosen, and leaving CB_OYZDE calls rateLeft.
 * PBTAMAM and PBIPTAL notify the state first and then close with 1 or 0.
 */
#include "entry/ui/group_dmi_dlg.h"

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
// Controls are found by object name in this file. PBTAMAM, the OK button, starts disabled until
// showState applies okEnabled.
constexpr ControlSpec kControls[] = {
    {100, "FT_KM_IHT", Kind::FixedText, "Dry Matter Requirement (kg): ", 8, 3, 244, 14},
    {101, "RBG_STIPI", Kind::RadioGroup, "Limit type:", 8, 22, 76, 62},
    {102, "RB_FIX", Kind::RadioButton, "Fix", 16, 36, 60, 12},
    {103, "RB_LLIMIT", Kind::RadioButton, "Lower", 16, 51, 52, 11},
    {104, "RB_ULIMIT", Kind::RadioButton, "Upper", 16, 66, 52, 11},
    {105, "FT_ISTYORAN", Kind::FixedText, "Select/enter desired rate (%):", 92, 22, 108, 14},
    {106, "FT_HSP_KMM", Kind::FixedText, "Calculated value (kg/kg):", 8, 92, 162, 13},
    {107, "PBTAMAM", Kind::DefaultButton, "&Ok", 204, 59, 49, 14, kDisabled},
    {108, "PBIPTAL", Kind::PushButton, "&Cancel", 204, 79, 49, 15},
    {109, "CB_OYZDE", Kind::ComboEdit, "", 92, 36, 55, 52},
};

// Index i maps to limit column i+2 (RB_FIX is 2, RB_LLIMIT 3, RB_ULIMIT 4), and preselection
// subtracts 2.
constexpr const char* kTypeButtons[] = {"RB_FIX", "RB_LLIMIT", "RB_ULIMIT"};

}  // namespace

GroupPercentEntry::GroupPercentEntry(QWidget* owner, GroupDmiEntry& state)
    : Dialog(owner, kTemplate), state_(state) {
  build(kControls);
  setWindowIcon(gui::ZQVTOD());
  for (const char* b : {"PBTAMAM", "PBIPTAL"}) {
    setControlFont(b, windowsFont("Microsoft Sans Serif", 8, true));
  }
  setControlToolTip("PBTAMAM", "Okey");
  setControlToolTip("PBIPTAL", "Cancel");
  if (QWidget* group = control("RBG_STIPI")) {
    group->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 255);"));
  }
  bind("PBTAMAM", &GroupPercentEntry::PBTAMAM);
  bind("PBIPTAL", &GroupPercentEntry::PBIPTAL);
  for (int i = 0; i < 3; ++i) {
    // i is captured by value, so each radio keeps its own column.
    bind(kTypeButtons[i], [this, i] { chooseType(i + 2); });
  }
  auto* box = control<QComboBox>("CB_OYZDE");
  for (const std::string& r : GroupDmiEntry::rates()) box->addItem(QString::fromStdString(r));
  // Starts with no rate chosen.
  box->setCurrentIndex(-1);
  // The list is sorted as its texts are.
  box->model()->sort(0);
  // textEdited fires on typing only, not on setEditText in showState, so a refresh does not call
  // rateTyped again.
  connect(box->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
    state_.rateTyped(t.toStdString());
    showState();
  });
  connect(box, &QComboBox::activated, this, [this, box](int index) {
    state_.rateChosen(box->itemText(index).toStdString());
    showState();
  });
  // A stored column in SINTYPE() (2 to 4) checks the matching radio.
  if (state_.SINTYPE()) {
    if (auto* b = control<QRadioButton>(kTypeButtons[*state_.SINTYPE() - 2])) b->setChecked(true);
  }
  showState();
  box->setFocus(Qt::OtherFocusReason);
}

// CB_OYZDE's text is replaced only when it differs from rateText, so text the state kept unchanged
// is not rewritten.
void GroupPercentEntry::showState() {
  setText("FT_KM_IHT", QString::fromStdString(state_.topLabel()));
  setText("FT_HSP_KMM", QString::fromStdString(state_.bottomLabel()));
  if (auto* ok = control<QPushButton>("PBTAMAM")) ok->setEnabled(state_.okEnabled);
  auto* box = control<QComboBox>("CB_OYZDE");
  if (box && box->currentText().toStdString() != state_.rateText) {
    box->setEditText(QString::fromStdString(state_.rateText));
  }
}

// Focus moves to the rate box after the type is chosen.
void GroupPercentEntry::chooseType(int column) {
  state_.clickType(column);
  if (auto* box = control("CB_OYZDE")) box->setFocus(Qt::OtherFocusReason);
}

// Only CB_OYZDE losing focus triggers rateLeft.
void GroupPercentEntry::EDITFOCUSCHANGE(const ControlEvent& event) {
  if (event.name != "CB_OYZDE" || event.gained) return;
  state_.rateLeft();
  showState();
}

void GroupPercentEntry::PBTAMAM() {
  state_.PBTAMAM();
  endDialog(1);
}

void GroupPercentEntry::PBIPTAL() {
  state_.PBIPTAL();
  endDialog(0);
}

}  // namespace vexa::entry
