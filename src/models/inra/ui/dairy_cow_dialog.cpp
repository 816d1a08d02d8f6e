/*
 * Edits a milking cow's description: two radio buttons for lactating or dry, parity and activity
 * lists, and numeric edits whose texts are kept in the state's edits. The constructor hands
 * state.edits to DescriptionDialog, builds the controls, shows the edit texts, then sets the
 * radios and lists from the state. Every typed change, left edit, list change and radio click is
 * forwarded to the DairyCowDescription. Save and Cancel close the dialog only when the state
 * agrees; otherwise the focus moves to the edit the state names.
 */
#include "models/inra/ui/dairy_cow_dialog.h"

#include <QRadioButton>

namespace vexa::inra {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"LACTATING_COW_DLG", "Milking Cow", 256, 232};
constexpr ControlSpec kControls[] = {
    {100, "lactatingRadio", Kind::RadioButton, "Lactating", 8, 6, 60, 12},
    {101, "dryCowRadio", Kind::RadioButton, "Dry Cow", 8, 20, 60, 12},
    {102, "parityLabel", Kind::FixedText, "Parity:", 120, 8, 36, 10},
    {103, "parityCombo", Kind::ComboList, "", 156, 6, 92, 40},
    {104, "activityLabel", Kind::FixedText, "Activity:", 120, 24, 36, 10},
    {105, "activityCombo", Kind::ComboList, "", 156, 22, 92, 70},
    {106, "ageLabel", Kind::FixedText, "Age (month):", 8, 42, 60, 10},
    {107, "ageEdit", Kind::Edit, "", 72, 40, 44, 12},
    {108, "weightLabel", Kind::FixedText, "Weight (kg)", 8, 58, 60, 10},
    {109, "weightEdit", Kind::Edit, "", 72, 56, 44, 12},
    {110, "conditionScoreLabel", Kind::FixedText, "Condition score (0-5):", 8, 72, 62, 18, kWordWrap},
    {111, "conditionScoreEdit", Kind::Edit, "", 72, 74, 44, 12},
    {112, "lactationGroup", Kind::GroupBox, "Lactation/yield:", 4, 94, 124, 108},
    {113, "milkYieldLabel", Kind::FixedText, "Milk yield (kg/day):", 10, 106, 58, 16, kWordWrap},
    {114, "milkYieldEdit", Kind::Edit, "", 72, 107, 48, 12},
    {115, "milkFatLabel", Kind::FixedText, "Milk fat (g/kg):", 10, 125, 58, 16, kWordWrap},
    {116, "milkFatEdit", Kind::Edit, "", 72, 126, 48, 12},
    {117, "milkProteinLabel", Kind::FixedText, "Milk protein (g/kg):", 10, 144, 58, 16, kWordWrap},
    {118, "milkProteinEdit", Kind::Edit, "", 72, 145, 48, 12},
    {119, "lactationWeekLabel", Kind::FixedText, "Lactation (week):", 10, 163, 58, 16, kWordWrap},
    {120, "lactationWeekEdit", Kind::Edit, "", 72, 164, 48, 12},
    {121, "peakMilkYieldLabel", Kind::FixedText, "PMY (kg/day):", 10, 183, 58, 12},
    {122, "peakMilkYieldEdit", Kind::Edit, "", 72, 182, 48, 12},
    {123, "pregnancyBirthGroup", Kind::GroupBox, "Pregnancy/birth:", 134, 94, 116, 64},
    {124, "inseminationEdit", Kind::Edit, "", 198, 107, 44, 12},
    {125, "calfBirthWeightLabel", Kind::FixedText, "Calf birth weight (kg):", 140, 128, 56, 18, kWordWrap},
    {126, "calfBirthWeightEdit", Kind::Edit, "", 198, 130, 44, 12},
    {127, "saveButton", Kind::DefaultButton, "&Save", 148, 208, 48, 15},
    {128, "cancelButton", Kind::PushButton, "Cancel", 200, 208, 48, 15},
    {129, "inseminationLabel", Kind::FixedText, "Insem./Graft. (Week):", 140, 104, 56, 18, kWordWrap},
};

}  // namespace

DairyCowDialog::DairyCowDialog(QWidget* owner, DairyCowDescription& state)
    : DescriptionDialog(owner, kTemplate, state.edits), state_(state) {
  build(kControls);
  // Must follow build, because the bold fonts and the edits' texts are applied to controls that
  // build creates.
  finishControls("saveButton", "cancelButton");
  const std::pair<const char*, const char*> tips[] = {
      {"lactatingRadio", "Lactating cow"},
      {"dryCowRadio", "Dry cow"},
      {"parityCombo", "First or multiple births"},
      {"activityCombo", "Choice of physical activity"},
      {"ageEdit", "Calving age"},
      {"weightEdit", "Actual live weight of the cow"},
      {"conditionScoreEdit", "Body condition score at calving"},
      {"milkYieldEdit", "Milk yield"},
      {"milkFatEdit", "Milk fat"},
      {"milkProteinEdit", "Milk protein"},
      {"lactationWeekEdit", "Time spent in lactation, on 305 days"},
      {"peakMilkYieldEdit", "Peak milk yield"},
      {"inseminationEdit", "Pregnancy onset time after birth"},
      {"calfBirthWeightEdit", "Calf birth weight"},
      {"saveButton", "Save"},
      {"cancelButton", "Cancel"},
  };
  for (const auto& [name, tip] : tips) setControlToolTip(name, tip);
  paintGroup("lactationGroup", QColor(0xe6, 0xee, 0xf8));
  paintGroup("pregnancyBirthGroup", QColor(0xf6, 0xee, 0xdc));
  bind("saveButton", &DairyCowDialog::saveClicked);
  bind("cancelButton", &DairyCowDialog::cancelClicked);
  // Each radio passes its own meaning to the state, rather than the state reading which button is
  // checked.
  bind("lactatingRadio", [this] { buttonClicked(true); });
  bind("dryCowRadio", [this] { buttonClicked(false); });
  // finishSetup
  control<QRadioButton>("lactatingRadio")->setChecked(state_.lactating);
  control<QRadioButton>("dryCowRadio")->setChecked(!state_.lactating);
  // parityCombo and activityCombo are filled without selection events, so the state is not told
  // about its own stored choices.
  fillList("parityCombo", DairyCowDescription::parities(), state_.parity);
  fillList("activityCombo", DairyCowDescription::activities(), state_.activity);
}

// Typed text goes to the cow's description rather than straight to the shared edits; the text it
// returns is what the base writes back into the edit.
std::string DairyCowDialog::typed(const std::string& name, const std::string& text) {
  return state_.editChanged(name, text);
}

// Runs when a numeric edit loses focus; the base then redisplays the state's text for that edit.
void DairyCowDialog::left(const std::string& name) { state_.leave(name); }

void DairyCowDialog::listSelectionChanged(const ControlEvent& event) {
  // A change in either list sends both current indices, so the state always receives parity and
  // activity together.
  if (event.name == "parityCombo" || event.name == "activityCombo")
    state_.listSelectionChanged(listIndex("parityCombo"), listIndex("activityCombo"));
}

void DairyCowDialog::buttonClicked(bool lactating) { state_.buttonClicked(lactating); }

void DairyCowDialog::saveClicked() {
  // Save closes with result 1 only when the state accepts the description.
  if (state_.saveClicked()) {
    endDialog(1);
    return;
  }
  // On refusal the dialog stays open and the focus goes to the edit named in the state's edits, if
  // any.
  focusStateEdit();
}

void DairyCowDialog::cancelClicked() {
  // The state may also refuse a cancel, in which case the dialog stays open just as after a
  // refused save.
  if (state_.cancelClicked()) {
    endDialog(0);
    return;
  }
  focusStateEdit();
}

}  // namespace vexa::inra
