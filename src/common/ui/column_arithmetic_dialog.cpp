/*
 * ColumnArithmeticDialog asks for the value to apply to the selected column: a number typed, or a
 * column picked from the combo, then +, -, * or /. Its choice_ object, made by arithmeticColumns
 * from the matrix name and field names, decides everything. The dialog only forwards list picks,
 * the edited text when focus leaves, and the pressed operation. choice_.operate returning true
 * ends the dialog with 1, while Cancel calls choice_.cancel and ends it with 0.
 */
#include "common/ui/column_arithmetic_dialog.h"

#include <QComboBox>

#include "common/ui/control_additions.h"
#include "platform/gui/fonts.h"

namespace vexa {

using namespace gui;

namespace {

constexpr TemplateSpec kLayout{"COLONMATHS", "Column Arithmetic", 165, 85};

// "operandCombo" is created through make<ColumnArithmeticComboBox>, so it is the QComboBox that
// the constructor fills with choice_.columns().
constexpr ControlSpec kControls[] = {
    {100, "operandLabel", Kind::FixedText, "The value to be applied to the selected column:", 8, 3,
     60, 26},
    {101, "operandCombo", Kind::ComboEdit, "", 76, 7, 80, 63, kNone, &make<ColumnArithmeticComboBox>},
    {102, "plusButton", Kind::PushButton, "+", 8, 33, 26, 15},
    {103, "minusButton", Kind::PushButton, "--", 44, 33, 26, 15},
    {104, "multiplyButton", Kind::PushButton, "*", 80, 33, 26, 15},
    {105, "divideButton", Kind::PushButton, "/", 116, 33, 26, 15},
    {106, "cancelButton", Kind::DefaultButton, "&Cancel", 52, 59, 48, 18},
    {107, "copyButton", Kind::PushButton, "K", 8, 55, 26, 14},
};

}  // namespace

ColumnArithmeticDialog::ColumnArithmeticDialog(QWidget* owner, const std::string& selectedMatrix,
                       const std::vector<std::string>& fieldNames)
    : Dialog(owner, kLayout), choice_(arithmeticColumns(selectedMatrix, fieldNames)) {
  build(kControls);
  const QFont ops = windowsFont("MS Sans Serif", 10);
  for (const char* name : {"plusButton", "minusButton", "multiplyButton", "divideButton"}) setControlFont(name, ops);
  setControlFont("cancelButton", windowsFont("Microsoft Sans Serif", 8, true));
  setControlToolTip("copyButton", "Copy");
  setStatusTip(QStringLiteral("Four operations are applied to the selected column."));
  setEnterNavigation(true);
  bind("plusButton", &ColumnArithmeticDialog::plusClicked);
  bind("minusButton", &ColumnArithmeticDialog::minusClicked);
  bind("multiplyButton", &ColumnArithmeticDialog::multiplyClicked);
  bind("divideButton", &ColumnArithmeticDialog::divideClicked);
  bind("copyButton", &ColumnArithmeticDialog::copyClicked);
  bind("cancelButton", &ColumnArithmeticDialog::cancelClicked);
  if (auto* box = control<QComboBox>("operandCombo")) {
    for (const std::string& c : choice_.columns()) box->addItem(QString::fromStdString(c));
    // Index -1 and an empty edit text mean no column is preselected; the user starts from a blank
    // operand.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    box->setFocus();
  }
}

void ColumnArithmeticDialog::listSelectionChanged(const ControlEvent& event) {
  // Only a selection in "operandCombo" is passed to choice_.pickFromList; other list events are
  // ignored.
  if (event.name == QLatin1String("operandCombo")) choice_.pickFromList();
}

void ColumnArithmeticDialog::editFocusChanged(const ControlEvent& event) {
  if (event.gained || event.name != QLatin1String("operandCombo")) return;
  // Nothing happens when focus is gained, when another control is involved, or when host() reports
  // the value unchanged.
  if (!host().valueChanged(event.control)) return;
  const std::string now = text("operandCombo").toStdString();
  const std::string shown = choice_.focusLost(now);
  // setText is called only when focusLost returned a different text, so an unchanged entry is left
  // alone.
  if (shown != now) setText("operandCombo", QString::fromStdString(shown));
}

void ColumnArithmeticDialog::operate(const char* button) {
  QWidget* box = control("operandCombo");
  const bool changed = host().valueChanged(box);
  const std::string before = text("operandCombo").toStdString();
  // A changed but not yet processed entry goes through focusLost before the operation, so
  // choice_.operate works on the same text a focus change would have produced.
  if (changed) {
    const std::string shown = choice_.focusLost(before);
    if (shown != before) setText("operandCombo", QString::fromStdString(shown));
  }
  // The combo text is read afresh since focusLost may have replaced it; on refusal, focus goes
  // back to the combo and the dialog stays open.
  if (choice_.operate(button, text("operandCombo").toStdString())) {
    endDialog(1);
  } else if (box) {
    box->setFocus();
  }
}

void ColumnArithmeticDialog::cancelClicked() {
  // The cancel is reported to choice_ before the dialog ends with 0.
  choice_.cancel();
  endDialog(0);
}

}  // namespace vexa
