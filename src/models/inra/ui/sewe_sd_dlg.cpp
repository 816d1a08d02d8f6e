/*
 * Builds the Lactating / Suckling Sheep dialog over an EweDescription whose edits the
 * DescriptionDialog base reads. Controls sit under four painted group boxes (weight and reserve,
 * lactation, pregnancy and birth, grazing distance) plus a weaned check box. The grazing class
 * list decides, through the state's distancesEnabled, whether the vertical and horizontal distance
 * edits can be typed in. OK copies the check box into the state and closes with 1 only when the
 * state accepts; otherwise focusStateEdit is called and the dialog stays open.
 */
#include "models/inra/ui/sewe_sd_dlg.h"

#include <QCheckBox>

namespace vexa::inra {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"SEWE_SD_DLG", "Lactating / Suckling Sheep", 288, 217};
// SLE_VD and SLE_HD start disabled in this table; enableDistances sets their real state once the
// grazing list is filled.
constexpr ControlSpec kControls[] = {
    {100, "weightReserveGroup", Kind::GroupBox, "Weight/Reserve:", 8, 7, 132, 92},
    {101, "liveWeightLabel", Kind::FixedText, "Live weight (kg):", 16, 18, 56, 15},
    {102, "SLE_LW", Kind::Edit, "", 78, 20, 52, 12},
    {103, "FT_ADG", Kind::FixedText, "Average weight gain (g/day):", 16, 36, 60, 19, kWordWrap},
    {104, "SLE_ADG", Kind::Edit, "", 78, 39, 52, 10},
    {105, "lactationGroup", Kind::GroupBox, "Lactation:", 8, 107, 132, 99},
    {106, "FT_BWADU", Kind::FixedText, "Adult weight (kg):", 16, 55, 60, 15},
    {107, "SLE_BWADU", Kind::Edit, "", 78, 57, 52, 11},
    {108, "conditionScoreLabel", Kind::FixedText, "Body condition score (0-5):", 16, 73, 60, 23, kWordWrap},
    {109, "conditionScoreEdit", Kind::Edit, "", 78, 76, 53, 11},
    {110, "milkYieldLabel", Kind::FixedText, "Milk yield (lit/day):", 16, 118, 64, 13},
    {111, "SLE_MY", Kind::Edit, "", 80, 118, 52, 11},
    {112, "milkFatLabel", Kind::FixedText, "Milk fat (g/lit):", 16, 136, 60, 15},
    {113, "SLE_MFC", Kind::Edit, "", 80, 136, 52, 11},
    {114, "milkProteinLabel", Kind::FixedText, "Milk protein (g/lit):", 16, 155, 64, 13},
    {115, "SLE_MPC", Kind::Edit, "", 80, 155, 52, 11},
    {116, "lactationDaysLabel", Kind::FixedText, "Lactation period (day)", 16, 169, 60, 19, kWordWrap},
    {117, "SLE_DIM", Kind::Edit, "", 80, 173, 52, 11},
    {118, "pregnancyBirthGroup", Kind::GroupBox, "Pregnancy/Birth", 148, 7, 132, 103},
    {119, "timeToBirthLabel", Kind::FixedText, "Time until birth (weeks):", 156, 18, 56, 18, kWordWrap},
    {120, "SLE_WBL", Kind::Edit, "", 216, 22, 55, 11},
    {121, "litterGainLabel", Kind::FixedText, "Litter weight gain (kg/day):", 156, 62, 58, 19, kWordWrap},
    {122, "FT_BWLIT", Kind::FixedText, "Litter weight at birth (kg):", 156, 40, 56, 19, kWordWrap},
    {123, "SLE_BWLIT", Kind::Edit, "", 216, 44, 56, 11},
    {124, "SLE_ADGLIT", Kind::Edit, "", 216, 66, 55, 11},
    {125, "numberLambsBirthLabel", Kind::FixedText, "Number of lambs at birth (piece):", 156, 84, 58, 23, kWordWrap},
    {126, "litterSizeEdit", Kind::Edit, "", 216, 88, 55, 11},
    {127, "grazingDistanceBox", Kind::GroupBox, "Grazing distance:", 148, 118, 132, 74},
    {128, "shortDistanceCombo", Kind::ComboList, "", 212, 129, 56, 48},
    {129, "shortDistanceLabel", Kind::FixedText, "Short (km/day):", 156, 129, 52, 15},
    {130, "SLE_VD", Kind::Edit, "", 212, 151, 56, 11, kDisabled},
    {131, "SLE_HD", Kind::Edit, "", 212, 173, 56, 11, kDisabled},
    {132, "CB_WEAN", Kind::CheckBox, "Lambs are weaned:", 16, 188, 88, 15},
    {133, "okButton", Kind::DefaultButton, "&Ok", 180, 195, 48, 15},
    {134, "cancelButton", Kind::PushButton, "&Cancel", 232, 195, 48, 15},
    {135, "verticalDistanceLabel", Kind::FixedText, "Vertical distance (km):", 156, 147, 52, 19, kWordWrap},
    {136, "horizontalDistanceLabel", Kind::FixedText, "Horizontal distance (km):", 156, 169, 52, 19, kWordWrap},
};

}  // namespace

// Setup order matters: controls are built before tooltips, colours and bindings use them by name,
// and the grazing list is filled before enableDistances reads the state.
SEWE_SD_DLG::SEWE_SD_DLG(QWidget* owner, EweDescription& state)
    : DescriptionDialog(owner, kTemplate, state.edits), state_(state) {
  build(kControls);
  finishControls("okButton", "cancelButton");
  // Control name and tooltip text pairs, set in one loop below.
  const std::pair<const char*, const char*> tips[] = {
      {"SLE_LW", "Live weight"},
      {"SLE_ADG", "Average weight gain during first pregnancy (100-day period)"},
      {"SLE_BWADU", "It is used to calculate Ca, P and Mg needs."},
      {"conditionScoreEdit", "Body reserve status"},
      {"SLE_MY", "Milk yield"},
      {"SLE_MFC", "Milk fat test"},
      {"SLE_MPC", "Milk protein (g/lit):"},
      {"SLE_DIM", "Number of days in lactation (how many days have you been milking)"},
      {"SLE_WBL", "Time left until birth"},
      {"SLE_BWLIT", "Litter weight is calculated from the average lamb birth weight of the breed."},
      {"SLE_ADGLIT", "Average litter weight gain between 10-30 days after lambing."},
      {"litterSizeEdit", "Number of lambs in a litter (twin/multiple)"},
      {"shortDistanceCombo", "Grazing distance selection"},
      {"SLE_VD", "Vertical distance"},
      {"SLE_HD", "Horizontal distance"},
      {"CB_WEAN", "Weaned"},
      {"okButton", "Okey"},
      {"cancelButton", "Cancel"},
  };
  for (const auto& [name, tip] : tips) setControlToolTip(name, tip);
  // Right-to-left layout puts the check mark after the text "Lambs are weaned:" instead of before
  // it.
  if (auto* weaned = control<QCheckBox>("CB_WEAN")) weaned->setLayoutDirection(Qt::RightToLeft);
  // Each of the four group boxes gets its own light background so the sections stand apart.
  paintGroup("weightReserveGroup", QColor(0xe8, 0xf0, 0xe0));
  paintGroup("lactationGroup", QColor(0xe6, 0xee, 0xf8));
  paintGroup("pregnancyBirthGroup", QColor(0xf6, 0xee, 0xdc));
  paintGroup("grazingDistanceBox", QColor(0xf0, 0xe6, 0xf0));
  bind("okButton", &SEWE_SD_DLG::okButton);
  bind("cancelButton", &SEWE_SD_DLG::cancelButton);
  // POSTINIT
  fillList("shortDistanceCombo", EweDescription::grazingClasses(), state_.grazing);
  // The check box starts from state_.weaned and is read back only on OK.
  if (auto* weaned = control<QCheckBox>("CB_WEAN")) weaned->setChecked(state_.weaned);
  // Runs after the list is filled so the distance edits match the grazing class the state already
  // holds.
  enableDistances();
}

// Both distance edits follow the one flag from the state; a name with no control is skipped.
void SEWE_SD_DLG::enableDistances() {
  for (const char* name : {"SLE_VD", "SLE_HD"})
    if (QWidget* edit = control(name)) edit->setEnabled(state_.distancesEnabled());
}

// Only the grazing list matters; its index goes to the state first so distancesEnabled() reflects
// the new class when enableDistances runs.
void SEWE_SD_DLG::LISTBOXSELECT(const ControlEvent& event) {
  if (event.name != "shortDistanceCombo") return;
  state_.LISTBOXSELECT(listIndex("shortDistanceCombo"));
  enableDistances();
}

void SEWE_SD_DLG::okButton() {
  // The check box has no handler of its own, so its value is copied into the state just before the
  // state's okButton checks and stores the input.
  if (auto* weaned = control<QCheckBox>("CB_WEAN")) state_.weaned = weaned->isChecked();
  if (state_.okButton()) {
    endDialog(1);
    return;
  }
  focusStateEdit();
}

// Cancel closes with the state's cancelButton result and reads no control.
void SEWE_SD_DLG::cancelButton() { endDialog(state_.cancelButton()); }

}  // namespace vexa::inra
