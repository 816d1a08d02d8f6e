/*
 * Shows a NameMatch state as a window: its caption, request and hint, and an editable combo of the
 * state's listed names, each carrying its position as item data. Ok passes the state the 1-based
 * place of the combo text in the list, or 0, together with the typed text. Skip and Cancel end
 * with whatever result the state returns.
 */
#include "dialogs/ui/name_match_dialog.h"

#include <QComboBox>

#include "platform/gui/fonts.h"

namespace vexa::dialogs {

using namespace gui;

namespace {
constexpr TemplateSpec kTemplate{"NameMatchDialog", "Matching Dialog", 288, 101};
constexpr ControlSpec kControls[] = {
    {100, "nameCombo", Kind::ComboEdit, "", 120, 7, 128, 92},
    {101, "okButton", Kind::DefaultButton, "&Ok", 236, 40, 44, 15},
    {104, "skipButton", Kind::PushButton, "Skip...", 236, 59, 44, 14},
    {102, "cancelButton", Kind::PushButton, "&Cancel", 236, 77, 44, 15},
    {103, "requestLabel", Kind::FixedText, "", 8, 7, 108, 26},
    {105, "unsuitableLabel", Kind::FixedText, "", 8, 40, 220, 52},
};
}  // namespace

NameMatchDialog::NameMatchDialog(QWidget* owner, NameMatch& state) : Dialog(owner, kTemplate), state_(state) {
  build(kControls);
  const QFont bold = windowsFont("Microsoft Sans Serif", 8, true);
  for (const char* n : {"okButton", "skipButton", "cancelButton"}) setControlFont(n, bold);
  setControlToolTip("skipButton", "Skip");
  setControlToolTip("cancelButton", "Cancel");
  bind("okButton", &NameMatchDialog::okClicked);
  bind("skipButton", &NameMatchDialog::skipClicked);
  bind("cancelButton", &NameMatchDialog::cancelClicked);
  setWindowTitle(QString::fromStdString(state_.caption()));
  // finishSetup. The lone carriage return of the request starts the second line on screen.
  setText("unsuitableLabel", QString::fromStdString(NameMatch::hint()));
  QString request = QString::fromStdString(state_.request());
  request.replace('\r', '\n');
  setText("requestLabel", request);
  auto* box = control<QComboBox>("nameCombo");
  // Typed text never becomes a new entry, so the list stays exactly the state's.
  box->setInsertPolicy(QComboBox::NoInsert);
  for (const auto& [pos, name] : state_.listed()) box->addItem(QString::fromStdString(name), pos);
  // The box starts with no entry chosen.
  box->setCurrentIndex(-1);
}

void NameMatchDialog::okClicked() {
  auto* box = control<QComboBox>("nameCombo");
  // Only an entry of the list counts (also typed in whole); typed text that names none is no
  // choice, and the refusal says so.
  const int index = box->findText(box->currentText(), Qt::MatchExactly);
  // An exact match of the second entry's text gives index 1 and passes 2. Text that matches no
  // entry passes 0.
  const int shown = index >= 0 ? index + 1 : 0;
  // On refusal the dialog stays open with the focus on the combo; on acceptance it ends with 1.
  if (!state_.okClicked(shown, box->currentText().toStdString())) {
    box->setFocus(Qt::OtherFocusReason);
    return;
  }
  endDialog(1);
}

void NameMatchDialog::skipClicked() { endDialog(state_.skipClicked()); }

void NameMatchDialog::cancelClicked() { endDialog(state_.cancelClicked()); }

}  // namespace vexa::dialogs
