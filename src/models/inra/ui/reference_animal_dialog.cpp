/*
 * Shows the fattening/growing cattle type choice as fourteen radio buttons inside one group box,
 * with fixed-text headings splitting beef cattle from growing cattle. The choice lives in
 * ReferenceAnimalSelection::checked. The table from referenceAnimalButtons() pairs each radio's
 * control name with its reference animal type and is walked twice: to check the current button on
 * open and to read the chosen one on OK. Cancel leaves the radios unread.
 */
#include "models/inra/ui/reference_animal_dialog.h"

#include <QRadioButton>

#include "models/inra/ui/description_dialog.h"

namespace vexa::inra {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"INRA_TS_FORM", "Selecting Fattening/Growing Cattle Type", 296, 280};
// The group box comes first so that every radio button inside it joins its one group.
constexpr ControlSpec kControls[] = {
    {119, "referenceCattleTypeGroup", Kind::RadioGroup, "Reference Cattle Types:", 4, 0, 236, 273},
    {100, "beefCattleLabel", Kind::FixedText, "Beef Cattle (UFV system)", 12, 11, 106, 12},
    {101, "youngBullsLabel", Kind::FixedText, "Young Bulls (8-20 Months)", 28, 25, 84, 14},
    {102, "largeLateMaturingRadio", Kind::RadioButton, "High Size-Late Maturing (e.g. Charolais)", 48, 36, 156, 15},
    {103, "lateMaturingRadio", Kind::RadioButton, "Late Maturing (e.g. Limousin)", 48, 51, 128, 15},
    {104, "mediumMaturingRadio", Kind::RadioButton, "Medium Maturing (e.g. Salers, Aubracs)", 48, 70, 140, 11},
    {105, "dairyBreedRadio", Kind::RadioButton, "Dairy Breeds", 48, 84, 82, 13},
    {106, "lateMaturingSteerRadio", Kind::RadioButton, "Late Maturing-Castrated Male (20-33 months)", 28, 99, 168, 15},
    {107, "earlyMaturingSteerRadio", Kind::RadioButton, "Early Maturing Male (24-28 months)", 28, 114, 156, 15},
    {108, "lateMaturingHeiferRadio", Kind::RadioButton, "Late Maturing Heifer (15-30 months)", 28, 129, 132, 15},
    {109, "britishDairyCrossSteerRadio", Kind::RadioButton, "British Breed x Dairy Breed Cross-Steer (20-24 months)", 28, 144,
     212, 14},
    {110, "britishDairyCrossHeiferRadio", Kind::RadioButton, "English Breed x Dairy Breed Cross-Heifer (20-24 months)", 28, 158, 204,
     15},
    {111, "growingCattleLabel", Kind::FixedText, "Growing Cattle (UFL system)", 12, 177, 120, 12},
    {112, "lateMaturingGrowingMaleRadio", Kind::RadioButton, "Late Maturing-Male (8-24 months)", 28, 188, 128, 15},
    {113, "earlyMaturingGrowingMaleRadio", Kind::RadioButton, "Early Maturing-Male (6-24 months)", 28, 203, 140, 14},
    {114, "growingHeiferRadio", Kind::RadioButton, "Late Maturing Heifer (8-28 months)", 28, 221, 148, 11},
    {115, "dairyGrowingHeiferRadio", Kind::RadioButton, "Dairy Heifer (6-24 months)", 28, 236, 124, 15},
    {116, "britishDairyCrossGrowingHeiferRadio", Kind::RadioButton, "English Breed x Dairy Breed Cross-Heifer (6-12 months)", 28, 251,
     208, 14},
    {117, "okButton", Kind::DefaultButton, "&Ok", 244, 121, 48, 16},
    {118, "cancelButton", Kind::PushButton, "&Cancel", 244, 143, 48, 17},
};

}  // namespace

// Builds the controls, then sets each listed radio to whether its type equals state_.checked; if
// no listed type equals it, every radio starts unchecked, and a name with no control is skipped.
ReferenceAnimalDialog::ReferenceAnimalDialog(QWidget* owner, ReferenceAnimalSelection& state) : Dialog(owner, kTemplate), state_(state) {
  build(kControls);
  boldButtons(*this, "okButton", "cancelButton");
  setControlToolTip("okButton", "Okey");
  setControlToolTip("cancelButton", "Cancel");
  bind("okButton", &ReferenceAnimalDialog::okClicked);
  bind("cancelButton", &ReferenceAnimalDialog::cancelClicked);
  // finishSetup
  for (const ReferenceAnimalButton& b : referenceAnimalButtons())
    if (auto* radio = control<QRadioButton>(b.name)) radio->setChecked(b.referenceAnimalType == state_.checked);
}

// Takes the first checked radio in table order; since all radios share one group, at most one is
// checked. If none is, state_.checked keeps its earlier value.
void ReferenceAnimalDialog::okClicked() {
  for (const ReferenceAnimalButton& b : referenceAnimalButtons()) {
    if (auto* radio = control<QRadioButton>(b.name); radio && radio->isChecked()) {
      state_.checked = b.referenceAnimalType;
      break;
    }
  }
  // OK always ends the dialog, with the state's okClicked result as its code; no input is checked
  // here.
  endDialog(state_.okClicked());
}

// Cancel also ends with the state's result and does not touch checked.
void ReferenceAnimalDialog::cancelClicked() { endDialog(state_.cancelClicked()); }

}  // namespace vexa::inra
