/*
 * Builds the Growing/Fattening dialog from a fixed control table and ties it to a
 * GrowFinishDescription, whose edits the DescriptionDialog base reads. The reference animal is
 * shown read-only, taken from the state's text. OK closes with 1 only when the state accepts the
 * input; otherwise focusStateEdit is called and the dialog stays open.
 */
#include "models/inra/ui/grow_finish_dialog.h"

namespace vexa::inra {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"GF_ANIDESC_DLG", "Growing/Fattening", 329, 144};
constexpr ControlSpec kControls[] = {
    {100, "referenceAnimalLabel", Kind::FixedText, "Reference animal:", 8, 7, 60, 18},
    {101, "referenceAnimalEdit", Kind::Edit, "", 72, 11, 164, 11, kReadOnly},
    {102, "ageLabel", Kind::FixedText, "Age (month):", 4, 33, 44, 18},
    {103, "ageEdit", Kind::Edit, "", 52, 36, 55, 12},
    {104, "weightLabel", Kind::FixedText, "Weight (kg):", 120, 33, 44, 18},
    {105, "weightEdit", Kind::Edit, "", 168, 36, 53, 12},
    {106, "weightGainLabel", Kind::FixedText, "Weight gain (kg/day):", 104, 55, 48, 18, kWordWrap},
    {107, "weightGainEdit", Kind::Edit, "", 156, 59, 53, 11},
    {108, "okButton", Kind::DefaultButton, "&Ok", 272, 65, 48, 15},
    {109, "cancelButton", Kind::PushButton, "&Cancel", 272, 83, 48, 15},
};

}  // namespace

GrowFinishDialog::GrowFinishDialog(QWidget* owner, GrowFinishDescription& state)
    : DescriptionDialog(owner, kTemplate, state.edits), state_(state) {
  build(kControls);
  finishControls("okButton", "cancelButton");
  setControlToolTip("ageEdit", "Age");
  setControlToolTip("okButton", "Okey");
  setControlToolTip("cancelButton", "Cancel");
  bind("okButton", &GrowFinishDialog::okClicked);
  bind("cancelButton", &GrowFinishDialog::cancelClicked);
  // finishSetup
  setText("referenceAnimalEdit", QString::fromStdString(state_.referenceAnimalEdit));
  focusStateEdit();
}

void GrowFinishDialog::okClicked() {
  // state_.okClicked checks and stores the edits; on false the user stays in the dialog to correct
  // a value.
  if (state_.okClicked()) {
    endDialog(1);
    return;
  }
  focusStateEdit();
}

// Cancel closes with whatever the state's cancelClicked returns and reads no control.
void GrowFinishDialog::cancelClicked() { endDialog(state_.cancelClicked()); }

}  // namespace vexa::inra
