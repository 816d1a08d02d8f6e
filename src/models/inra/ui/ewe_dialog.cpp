/*
 * Runs the "Lactating / Suckling Sheep" dialog over an EweDescription held by reference, its
 * numeric edits handed to DescriptionDialog through state.edits. The constructor fills the grazing
 * distance list and the weaned box from the state, then enables the vertical and horizontal
 * distance edits only when the state allows them. Each change of the grazing list goes to the
 * state and re-checks that. OK copies the weaned box into the state and closes with result 1 only
 * if the state accepts, otherwise focusing the edit the state names; Cancel ends with the state's
 * cancel result.
 */
#include "models/inra/ui/ewe_dialog.h"

#include <QCheckBox>

namespace vexa::inra {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"SEWE_SD_DLG", "Lactating / Suckling Sheep", 288, 217};
constexpr ControlSpec kControls[] = {
    {100, "weightReserveGroup", Kind::GroupBox, "Weight/Reserve:", 8, 7, 132, 92},
    {101, "liveWeightLabel", Kind::FixedText, "Live weight (kg):", 16, 18, 56, 15},
    {102, "liveWeightEdit", Kind::Edit, "", 78, 20, 52, 12},
    {103, "weightGainLabel", Kind::FixedText, "Average weight gain (g/day):", 16, 36, 60, 19, kWordWrap},
    {104, "weightGainEdit", Kind::Edit, "", 78, 39, 52, 10},
    {105, "lactationGroup", Kind::GroupBox, "Lactation:", 8, 107, 132, 99},
    {106, "adultWeightLabel", Kind::FixedText, "Adult weight (kg):", 16, 55, 60, 15},
    {107, "adultWeightEdit", Kind::Edit, "", 78, 57, 52, 11},
    {108, "conditionScoreLabel", Kind::FixedText, "Body condition score (0-5):", 16, 73, 60, 23, kWordWrap},
    {109, "conditionScoreEdit", Kind::Edit, "", 78, 76, 53, 11},
    {110, "milkYieldLabel", Kind::FixedText, "Milk yield (lit/day):", 16, 118, 64, 13},
    {111, "milkYieldEdit", Kind::Edit, "", 80, 118, 52, 11},
    {112, "milkFatLabel", Kind::FixedText, "Milk fat (g/lit):", 16, 136, 60, 15},
    {113, "milkFatEdit", Kind::Edit, "", 80, 136, 52, 11},
    {114, "milkProteinLabel", Kind::FixedText, "Milk protein (g/lit):", 16, 155, 64, 13},
    {115, "milkProteinEdit", Kind::Edit, "", 80, 155, 52, 11},
    {116, "lactationDaysLabel", Kind::FixedText, "Lactation period (day)", 16, 169, 60, 19, kWordWrap},
    {117, "lactationDaysEdit", Kind::Edit, "", 80, 173, 52, 11},
    {118, "pregnancyBirthGroup", Kind::GroupBox, "Pregnancy/Birth", 148, 7, 132, 103},
    {119, "timeToBirthLabel", Kind::FixedText, "Time until birth (weeks):", 156, 18, 56, 18, kWordWrap},
    {120, "timeToBirthEdit", Kind::Edit, "", 216, 22, 55, 11},
    {121, "litterGainLabel", Kind::FixedText, "Litter weight gain (kg/day):", 156, 62, 58, 19, kWordWrap},
    {122, "litterBirthWeightLabel", Kind::FixedText, "Litter weight at birth (kg):", 156, 40, 56, 19, kWordWrap},
    {123, "litterBirthWeightEdit", Kind::Edit, "", 216, 44, 56, 11},
    {124, "litterGainEdit", Kind::Edit, "", 216, 66, 55, 11},
    {125, "litterSizeLabel", Kind::FixedText, "Number of lambs at birth (piece):", 156, 84, 58, 23, kWordWrap},
    {126, "litterSizeEdit", Kind::Edit, "", 216, 88, 55, 11},
    {127, "grazingDistanceGroup", Kind::GroupBox, "Grazing distance:", 148, 118, 132, 74},
    {128, "shortDistanceCombo", Kind::ComboList, "", 212, 129, 56, 48},
    {129, "shortDistanceLabel", Kind::FixedText, "Short (km/day):", 156, 129, 52, 15},
    {130, "verticalDistanceEdit", Kind::Edit, "", 212, 151, 56, 11, kDisabled},
    {131, "horizontalDistanceEdit", Kind::Edit, "", 212, 173, 56, 11, kDisabled},
    {132, "lambsWeanedCheck", Kind::CheckBox, "Lambs are weaned:", 16, 188, 88, 15},
    {133, "okButton", Kind::DefaultButton, "&Ok", 180, 195, 48, 15},
    {134, "cancelButton", Kind::PushButton, "&Cancel", 232, 195, 48, 15},
    {135, "verticalDistanceLabel", Kind::FixedText, "Vertical distance (km):", 156, 147, 52, 19, kWordWrap},
    {136, "horizontalDistanceLabel", Kind::FixedText, "Horizontal distance (km):", 156, 169, 52, 19, kWordWrap},
};

}  // namespace

EweDialog::EweDialog(QWidget* owner, EweDescription& state)
    : DescriptionDialog(owner, kTemplate, state.edits), state_(state) {
  build(kControls);
  // Needs the controls that build creates, so it cannot come before it.
  finishControls("okButton", "cancelButton");
  const std::pair<const char*, const char*> tips[] = {
      {"liveWeightEdit", "Live weight"},
      {"weightGainEdit", "Average weight gain during first pregnancy (100-day period)"},
      {"adultWeightEdit", "It is used to calculate Ca, P and Mg needs."},
      {"conditionScoreEdit", "Body reserve status"},
      {"milkYieldEdit", "Milk yield"},
      {"milkFatEdit", "Milk fat test"},
      {"milkProteinEdit", "Milk protein (g/lit):"},
      {"lactationDaysEdit", "Number of days in lactation (how many days have you been milking)"},
      {"timeToBirthEdit", "Time left until birth"},
      {"litterBirthWeightEdit", "Litter weight is calculated from the average lamb birth weight of the breed."},
      {"litterGainEdit", "Average litter weight gain between 10-30 days after lambing."},
      {"litterSizeEdit", "Number of lambs in a litter (twin/multiple)"},
      {"shortDistanceCombo", "Grazing distance selection"},
      {"verticalDistanceEdit", "Vertical distance"},
      {"horizontalDistanceEdit", "Horizontal distance"},
      {"lambsWeanedCheck", "Weaned"},
      {"okButton", "Okey"},
      {"cancelButton", "Cancel"},
  };
  for (const auto& [name, tip] : tips) setControlToolTip(name, tip);
  // Right-to-left puts the box after its "Lambs are weaned:" text.
  if (auto* weaned = control<QCheckBox>("lambsWeanedCheck")) weaned->setLayoutDirection(Qt::RightToLeft);
  paintGroup("weightReserveGroup", QColor(0xe8, 0xf0, 0xe0));
  paintGroup("lactationGroup", QColor(0xe6, 0xee, 0xf8));
  paintGroup("pregnancyBirthGroup", QColor(0xf6, 0xee, 0xdc));
  paintGroup("grazingDistanceGroup", QColor(0xf0, 0xe6, 0xf0));
  bind("okButton", &EweDialog::okClicked);
  bind("cancelButton", &EweDialog::cancelClicked);
  // finishSetup
  fillList("shortDistanceCombo", EweDescription::grazingClasses(), state_.grazing);
  // A missing check box leaves the state's weaned flag unshown rather than failing.
  if (auto* weaned = control<QCheckBox>("lambsWeanedCheck")) weaned->setChecked(state_.weaned);
  // Both distance edits start disabled in the layout; this sets them from the grazing class the
  // state already holds.
  enableDistances();
}

// Enables both distance edits together when distancesEnabled() is true and disables them
// otherwise; a missing control is skipped.
void EweDialog::enableDistances() {
  for (const char* name : {"verticalDistanceEdit", "horizontalDistanceEdit"})
    if (QWidget* edit = control(name)) edit->setEnabled(state_.distancesEnabled());
}

void EweDialog::listSelectionChanged(const ControlEvent& event) {
  // Only the grazing distance list affects other controls.
  if (event.name != "shortDistanceCombo") return;
  // The state must take the new class before enableDistances asks distancesEnabled().
  state_.listSelectionChanged(listIndex("shortDistanceCombo"));
  enableDistances();
}

void EweDialog::okClicked() {
  // The weaned flag is stored only here, so the state sees it before okClicked checks the
  // description; grazing already came through listSelectionChanged.
  if (auto* weaned = control<QCheckBox>("lambsWeanedCheck")) state_.weaned = weaned->isChecked();
  // Result 1 closes the dialog only when the state accepts.
  if (state_.okClicked()) {
    endDialog(1);
    return;
  }
  // After a refusal the dialog stays open and the focus goes to the edit the state names, if any.
  focusStateEdit();
}

// Cancel always closes, passing the state's cancel result as the dialog's result.
void EweDialog::cancelClicked() { endDialog(state_.cancelClicked()); }

}  // namespace vexa::inra
