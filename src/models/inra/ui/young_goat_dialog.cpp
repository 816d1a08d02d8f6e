/*
 * Builds the young goat dialog: four edits that the DescriptionDialog base reads through the
 * state's edit set, and gender and reference breed lists filled from YoungGoatDescription's fixed
 * arrays at the state's current indices. OK writes both list indices into the state before asking
 * it to accept, and closes with 1 only on success; Cancel closes with the state's own result.
 */
#include "models/inra/ui/young_goat_dialog.h"

namespace vexa::inra {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"GROW_YGOAT_WIND", "Crowing/Young", 212, 125};
constexpr ControlSpec kControls[] = {
    {100, "ageLabel", Kind::FixedText, "Age (month):", 4, 7, 46, 13},
    {101, "ageEdit", Kind::Edit, "", 52, 7, 48, 11},
    {102, "weightLabel", Kind::FixedText, "Weight (kg):", 4, 25, 46, 14},
    {103, "liveWeightEdit", Kind::Edit, "", 52, 25, 48, 11},
    {104, "weightGainLabel", Kind::FixedText, "Weight gain (kg/day)", 4, 40, 46, 19, kWordWrap},
    {105, "weightGainEdit", Kind::Edit, "", 52, 44, 48, 11},
    {113, "adultWeightLabel", Kind::FixedText, "Adult weight (kg):", 4, 60, 46, 19, kWordWrap},
    {106, "adultWeightEdit", Kind::Edit, "", 52, 62, 48, 11},
    {107, "sexLabel", Kind::FixedText, "Gender:", 112, 7, 32, 15},
    {108, "sexCombo", Kind::ComboList, "", 148, 7, 56, 37},
    {109, "referenceBreedLabel", Kind::FixedText, "Reference breed:", 106, 23, 40, 19, kWordWrap},
    {110, "referenceBreedCombo", Kind::ComboList, "", 148, 25, 56, 41},
    {111, "okButton", Kind::DefaultButton, "&Ok", 156, 84, 48, 15},
    {112, "cancelButton", Kind::PushButton, "&Cancel", 156, 103, 48, 15},
};

}  // namespace

YoungGoatDialog::YoungGoatDialog(QWidget* owner, YoungGoatDescription& state)
    : DescriptionDialog(owner, kTemplate, state.edits), state_(state) {
  build(kControls);
  finishControls("okButton", "cancelButton");
  setControlToolTip("ageEdit", "Age");
  setControlToolTip("okButton", "Okey");
  setControlToolTip("cancelButton", "Calncel");
  bind("okButton", &YoungGoatDialog::okClicked);
  bind("cancelButton", &YoungGoatDialog::cancelClicked);
  // finishSetup
  fillList("sexCombo", YoungGoatDescription::genders(), state_.gender);
  fillList("referenceBreedCombo", YoungGoatDescription::breeds(), state_.breed);
}

void YoungGoatDialog::okClicked() {
  // The indices must reach the state before okClicked, which turns them into gender and breed text
  // by indexing genders() and breeds().
  state_.gender = listIndex("sexCombo");
  state_.breed = listIndex("referenceBreedCombo");
  // On refusal the dialog stays open and focusStateEdit moves focus back to an edit.
  if (state_.okClicked()) {
    endDialog(1);
    return;
  }
  focusStateEdit();
}

// Cancel reads no control; the close code is whatever the state's cancelClicked returns.
void YoungGoatDialog::cancelClicked() { endDialog(state_.cancelClicked()); }

}  // namespace vexa::inra
