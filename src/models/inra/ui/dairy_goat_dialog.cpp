/*
 * Runs the "Lactating/Pregnant Goat" dialog over a DairyGoatDescription held by reference. The
 * constructor hands state.edits to DescriptionDialog, so numeric edits are filtered and shown by
 * the base, then fills the grazing, kid count, breed and pregnancy count lists from the state. The
 * three distance edits are enabled only while the state reports the goat at pasture, checked at
 * construction and after each grazing change. OK stores the breed, kid and pregnancy indices in
 * the state before asking it to accept, and Cancel ends with the state's cancel result.
 */
#include "models/inra/ui/dairy_goat_dialog.h"

namespace vexa::inra {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"DAIRY_GOAT_DWIND", "Lactating/Pregnant Goat", 280, 285};
constexpr ControlSpec kControls[] = {
    {100, "ageLabel", Kind::FixedText, "Age (month):", 4, 7, 50, 15},
    {101, "ageEdit", Kind::Edit, "", 56, 7, 52, 11},
    {102, "liveWeightLabel", Kind::FixedText, "Live weight (kg):", 4, 21, 50, 18, kWordWrap},
    {103, "liveWeightEdit", Kind::Edit, "", 56, 25, 52, 11},
    {104, "weightGainLabel", Kind::FixedText, "Live weight gain (kg/day)", 4, 40, 50, 19, kWordWrap},
    {105, "weightGainEdit", Kind::Edit, "", 56, 44, 52, 11},
    {139, "referenceBreedLabel", Kind::FixedText, "Reference goat breed:", 4, 60, 50, 18, kWordWrap},
    {106, "referenceBreedCombo", Kind::ComboList, "", 56, 62, 52, 34},
    {107, "lactationGroup", Kind::GroupBox, "Lactation:", 8, 84, 120, 100},
    {108, "milkYieldLabel", Kind::FixedText, "Milk yield (kg/day)", 16, 96, 46, 18, kWordWrap},
    {109, "milkYieldEdit", Kind::Edit, "", 64, 99, 52, 11},
    {110, "milkFatLabel", Kind::FixedText, "Milk fat test (g/kg):", 16, 118, 46, 18, kWordWrap},
    {111, "milkFatEdit", Kind::Edit, "", 64, 121, 52, 11},
    {112, "milkProteinLabel", Kind::FixedText, "Milk protein test (g/kg):", 16, 140, 46, 18, kWordWrap},
    {113, "milkProteinEdit", Kind::Edit, "", 64, 144, 52, 11},
    {114, "lactationWeekLabel", Kind::FixedText, "In lactation (week):", 16, 160, 46, 18, kWordWrap},
    {115, "lactationWeekEdit", Kind::Edit, "", 64, 162, 53, 12},
    {116, "pregnancyBirthGroup", Kind::GroupBox, "Pregnancy/Birth:", 8, 192, 120, 84},
    {117, "gestationLabel", Kind::FixedText, "Gestation period (days):", 16, 206, 50, 19, kWordWrap},
    {118, "pregnancyDaysEdit", Kind::Edit, "", 68, 210, 48, 11},
    {119, "kidsBornLabel", Kind::FixedText, "Number of kids born (piece):", 16, 228, 50, 19, kWordWrap},
    {120, "kidCountCombo", Kind::ComboList, "", 68, 228, 28, 37},
    {121, "pregnancyCountLabel", Kind::FixedText, "Number of pregnancies:", 16, 251, 50, 18, kWordWrap},
    {122, "pregnancyCountCombo", Kind::ComboList, "", 68, 251, 28, 29},
    {123, "physicalActivityGroup", Kind::GroupBox, "Physical activity:", 136, 7, 136, 100},
    {124, "grazingStatusLabel", Kind::FixedText, "Grazing status:", 144, 18, 58, 15},
    {125, "grazingStatusCombo", Kind::ComboList, "", 204, 18, 62, 37},
    {126, "verticalUpLabel", Kind::FixedText, "Vertical distance up (km):", 144, 36, 60, 23, kWordWrap},
    {127, "verticalUpEdit", Kind::Edit, "", 208, 40, 53, 11, kDisabled},
    {128, "verticalDownLabel", Kind::FixedText, "Vertical distance, down (km):", 144, 60, 62, 19, kWordWrap},
    {129, "verticalDownEdit", Kind::Edit, "", 208, 62, 53, 11, kDisabled},
    {130, "horizontalDistanceLabel", Kind::FixedText, "Horizontal distance (km):", 144, 82, 60, 19, kWordWrap},
    {131, "horizontalDistanceEdit", Kind::Edit, "", 208, 84, 53, 12, kDisabled},
    {132, "rationGroup", Kind::GroupBox, "Ration:", 136, 114, 136, 55},
    {133, "concentrateLabel", Kind::FixedText, "Concent. amount (kg DM/day):", 144, 125, 62, 19, kWordWrap},
    {134, "concentrateEdit", Kind::Edit, "", 208, 129, 53, 11},
    {135, "crudeProteinLabel", Kind::FixedText, "CP (g/kg DM)", 144, 147, 52, 15},
    {136, "crudeProteinEdit", Kind::Edit, "", 208, 147, 53, 11},
    {137, "okButton", Kind::DefaultButton, "&Ok", 216, 221, 48, 15},
    {138, "cancelButton", Kind::PushButton, "&Cancel", 216, 240, 48, 14},
};

}  // namespace

DairyGoatDialog::DairyGoatDialog(QWidget* owner, DairyGoatDescription& state)
    : DescriptionDialog(owner, kTemplate, state.edits), state_(state) {
  // build comes before finishControls, since the bold buttons and numeric texts need the created
  // controls.
  build(kControls);
  finishControls("okButton", "cancelButton");
  const std::pair<const char*, const char*> tips[] = {
      {"ageEdit", "Average age of animal or group"},
      {"liveWeightEdit", "Live weight"},
      {"weightGainEdit", "Live weight gain"},
      {"referenceBreedCombo", "Reference goat breed"},
      {"milkYieldEdit", "Milk yield"},
      {"milkFatEdit", "Milk fat test"},
      {"milkProteinEdit", "Milk protein test"},
      {"lactationWeekEdit", "Lactation phase (week)"},
      {"pregnancyDaysEdit", "Gestation period"},
      {"kidCountCombo", "Number of kids in the litter"},
      {"pregnancyCountCombo", "Actual number of pregnancies (>= 3 same)"},
      {"grazingStatusCombo", "Grazing status"},
      {"verticalUpEdit", "Vertical distance, up"},
      {"verticalDownEdit", "Vertical distance, down"},
      {"horizontalDistanceEdit", "Horizontal distance"},
      {"concentrateEdit", "Amount of concentrate in the ration"},
      {"crudeProteinEdit", "Ration protein"},
      {"okButton", "Okey"},
      {"cancelButton", "Cancel"},
  };
  for (const auto& [name, tip] : tips) setControlToolTip(name, tip);
  paintGroup("lactationGroup", QColor(0xe6, 0xee, 0xf8));
  paintGroup("pregnancyBirthGroup", QColor(0xf6, 0xee, 0xdc));
  paintGroup("physicalActivityGroup", QColor(0xe8, 0xf0, 0xe0));
  paintGroup("rationGroup", QColor(0xf0, 0xe6, 0xf0));
  bind("okButton", &DairyGoatDialog::okClicked);
  bind("cancelButton", &DairyGoatDialog::cancelClicked);
  // finishSetup
  fillList("grazingStatusCombo", DairyGoatDescription::grazingItems(), state_.grazing);
  // Kid and pregnancy lists share the counts() items but each shows its own stored index.
  fillList("kidCountCombo", DairyGoatDescription::counts(), state_.kids);
  fillList("referenceBreedCombo", DairyGoatDescription::breeds(), state_.breed);
  fillList("pregnancyCountCombo", DairyGoatDescription::counts(), state_.pregnancies);
  // The distance edits start disabled in the layout; this aligns them with the grazing status the
  // state already holds.
  enableDistances();
}

// Enables all three distance edits together when atPasture() is true and disables them otherwise;
// a control that cannot be found is skipped.
void DairyGoatDialog::enableDistances() {
  for (const char* name : {"verticalUpEdit", "verticalDownEdit", "horizontalDistanceEdit"})
    if (QWidget* edit = control(name)) edit->setEnabled(state_.atPasture());
}

void DairyGoatDialog::listSelectionChanged(const ControlEvent& event) {
  // Only the grazing list enables or disables other controls; the other lists are read back on OK.
  if (event.name != "grazingStatusCombo") return;
  // The state takes the new grazing index before enableDistances asks it atPasture().
  state_.listSelectionChanged(listIndex("grazingStatusCombo"));
  enableDistances();
}

// Grazing is not read here because listSelectionChanged already passed it; these three indices
// must be stored before okClicked checks the description.
void DairyGoatDialog::okClicked() {
  state_.breed = listIndex("referenceBreedCombo");
  state_.kids = listIndex("kidCountCombo");
  state_.pregnancies = listIndex("pregnancyCountCombo");
  // Closes with result 1 only when the state accepts; otherwise the focus goes to the edit the
  // state names.
  if (state_.okClicked()) {
    endDialog(1);
    return;
  }
  focusStateEdit();
}

// Unlike OK, Cancel never keeps the dialog open; it ends with whatever the state returns.
void DairyGoatDialog::cancelClicked() { endDialog(state_.cancelClicked()); }

}  // namespace vexa::inra
