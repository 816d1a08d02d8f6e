/*
 * Builds the same cull cow form under the class CULL_COW_FORM, with the adg, bcs, age and size
 * lists named CB_ADG, CB_BCS, CB_AGE and CB_SIZE. The state is held by reference and filled at
 * construction, weight, gain and age coming last through fillLists. LISTBOXSELECT reacts only to
 * the type list by passing its index to the state and refilling the three lists that follow it.
 * okButton writes five indices back before ending with the state's answer.
 */
#include "models/inra/ui/cull_cow_form.h"

#include <QComboBox>

#include "models/inra/ui/description_dialog.h"

namespace vexa::inra {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"CULL_COW_FORM", "Cull Cow", 233, 147};
constexpr ControlSpec kControls[] = {
    {100, "typeLabel", Kind::FixedText, "Type:", 8, 10, 76, 10},
    {101, "typeCombo", Kind::ComboList, "", 86, 8, 60, 40},
    {102, "liveWeightLabel", Kind::FixedText, "Live weight (kg):", 8, 30, 76, 10},
    {103, "liveWeightCombo", Kind::ComboList, "", 86, 28, 60, 80},
    {104, "FT_ADG", Kind::FixedText, "Weight gain (kg/day):", 8, 50, 76, 10},
    {105, "CB_ADG", Kind::ComboList, "", 86, 48, 60, 70},
    {106, "FT_BCS", Kind::FixedText, "Condition score (0-5):", 8, 70, 76, 10},
    {107, "CB_BCS", Kind::ComboList, "", 86, 68, 60, 80},
    {108, "ageLabel", Kind::FixedText, "Age (year):", 8, 90, 76, 10},
    {109, "CB_AGE", Kind::ComboList, "", 86, 88, 60, 70},
    {110, "FT_SIZE", Kind::FixedText, "Height (size)", 160, 10, 60, 10},
    {111, "CB_SIZE", Kind::ComboList, "", 160, 22, 64, 60},
    {112, "okButton", Kind::DefaultButton, "&Ok", 176, 104, 48, 15},
    {113, "cancelButton", Kind::PushButton, "&Cancel", 176, 123, 48, 15},
};

}  // namespace

CULL_COW_FORM::CULL_COW_FORM(QWidget* owner, CullCowDescription& state) : Dialog(owner, kTemplate), state_(state) {
  setEnterNavigation(true);
  build(kControls);
  boldButtons(*this, "okButton", "cancelButton");
  const std::pair<const char*, const char*> tips[] = {
      {"typeCombo", "Breed type selection"}, {"liveWeightCombo", "Live weight"}, {"CB_ADG", "Weight gain, kg/day"},
      {"CB_BCS", "Condition score"},       {"CB_AGE", "Age, year"},     {"CB_SIZE", "Height"},
      {"okButton", "Okey"},                {"cancelButton", "Cancel"},
  };
  for (const auto& [name, tip] : tips) setControlToolTip(name, tip);
  bind("okButton", &CULL_COW_FORM::okButton);
  bind("cancelButton", &CULL_COW_FORM::cancelButton);
  // POSTINIT
  fillComboList(control<QComboBox>("typeCombo"), CullCowDescription::types(), state_.type);
  fillComboList(control<QComboBox>("CB_SIZE"), CullCowDescription::sizes(), state_.size);
  fillComboList(control<QComboBox>("CB_BCS"), state_.scoreItems(), state_.score);
  fillLists();
}

// Each list is cleared and refilled with its signals blocked, then set to the index the state
// keeps for it.
void CULL_COW_FORM::fillLists() {
  fillComboList(control<QComboBox>("liveWeightCombo"), state_.weightItems(), state_.weight);
  fillComboList(control<QComboBox>("CB_ADG"), state_.gainItems(), state_.gain);
  fillComboList(control<QComboBox>("CB_AGE"), state_.ageItems(), state_.age);
}

void CULL_COW_FORM::LISTBOXSELECT(const ControlEvent& event) {
  if (event.name != "typeCombo") return;
  // The state must take the new type before fillLists, or the refilled lists would show items for
  // the old one.
  state_.LISTBOXSELECT(control<QComboBox>("typeCombo")->currentIndex());
  fillLists();
}

// The type is not copied here because LISTBOXSELECT already gave it to the state.
void CULL_COW_FORM::okButton() {
  state_.weight = control<QComboBox>("liveWeightCombo")->currentIndex();
  state_.gain = control<QComboBox>("CB_ADG")->currentIndex();
  state_.score = control<QComboBox>("CB_BCS")->currentIndex();
  state_.age = control<QComboBox>("CB_AGE")->currentIndex();
  state_.size = control<QComboBox>("CB_SIZE")->currentIndex();
  endDialog(state_.okButton());
}

// Cancel ends the dialog with the state's own cancel result.
void CULL_COW_FORM::cancelButton() { endDialog(state_.cancelButton()); }

}  // namespace vexa::inra
