/*
 * Runs a "Cull Cow" dialog of six drop-down lists over a CullCowDescription held by reference, so
 * every choice lands in the caller's object. The constructor fills the type, height and score
 * lists from the state, then the weight, gain and age lists, whose items the state supplies.
 * Choosing a breed type passes the new index to the state first and then refills those three
 * lists. OK copies the five other indices back and ends the dialog with the state's result; Cancel
 * ends it with the state's cancel result.
 */
#include "models/inra/ui/cull_cow_dialog.h"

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
    {104, "weightGainLabel", Kind::FixedText, "Weight gain (kg/day):", 8, 50, 76, 10},
    {105, "weightGainCombo", Kind::ComboList, "", 86, 48, 60, 70},
    {106, "conditionScoreLabel", Kind::FixedText, "Condition score (0-5):", 8, 70, 76, 10},
    {107, "conditionScoreCombo", Kind::ComboList, "", 86, 68, 60, 80},
    {108, "ageLabel", Kind::FixedText, "Age (year):", 8, 90, 76, 10},
    {109, "ageCombo", Kind::ComboList, "", 86, 88, 60, 70},
    {110, "heightLabel", Kind::FixedText, "Height (size)", 160, 10, 60, 10},
    {111, "heightCombo", Kind::ComboList, "", 160, 22, 64, 60},
    {112, "okButton", Kind::DefaultButton, "&Ok", 176, 104, 48, 15},
    {113, "cancelButton", Kind::PushButton, "&Cancel", 176, 123, 48, 15},
};

}  // namespace

CullCowDialog::CullCowDialog(QWidget* owner, CullCowDescription& state) : Dialog(owner, kTemplate), state_(state) {
  setEnterNavigation(true);
  build(kControls);
  boldButtons(*this, "okButton", "cancelButton");
  const std::pair<const char*, const char*> tips[] = {
      {"typeCombo", "Breed type selection"}, {"liveWeightCombo", "Live weight"}, {"weightGainCombo", "Weight gain, kg/day"},
      {"conditionScoreCombo", "Condition score"},       {"ageCombo", "Age, year"},     {"heightCombo", "Height"},
      {"okButton", "Okey"},                {"cancelButton", "Cancel"},
  };
  for (const auto& [name, tip] : tips) setControlToolTip(name, tip);
  bind("okButton", &CullCowDialog::okClicked);
  bind("cancelButton", &CullCowDialog::cancelClicked);
  // finishSetup
  fillComboList(control<QComboBox>("typeCombo"), CullCowDescription::types(), state_.type);
  fillComboList(control<QComboBox>("heightCombo"), CullCowDescription::sizes(), state_.size);
  fillComboList(control<QComboBox>("conditionScoreCombo"), state_.scoreItems(), state_.score);
  fillLists();
}

// Refills weight, gain and age from the items the state now gives, each with the state's stored
// index selected.
void CullCowDialog::fillLists() {
  fillComboList(control<QComboBox>("liveWeightCombo"), state_.weightItems(), state_.weight);
  fillComboList(control<QComboBox>("weightGainCombo"), state_.gainItems(), state_.gain);
  fillComboList(control<QComboBox>("ageCombo"), state_.ageItems(), state_.age);
}

void CullCowDialog::listSelectionChanged(const ControlEvent& event) {
  // Only the type list changes other lists; the other lists are read back in okClicked.
  if (event.name != "typeCombo") return;
  // The state hears about the new type before fillLists asks it for items, so the refilled lists
  // follow the chosen type.
  state_.listSelectionChanged(control<QComboBox>("typeCombo")->currentIndex());
  fillLists();
}

// The type list is not read here; its index already reached the state through
// listSelectionChanged.
void CullCowDialog::okClicked() {
  state_.weight = control<QComboBox>("liveWeightCombo")->currentIndex();
  state_.gain = control<QComboBox>("weightGainCombo")->currentIndex();
  state_.score = control<QComboBox>("conditionScoreCombo")->currentIndex();
  state_.age = control<QComboBox>("ageCombo")->currentIndex();
  state_.size = control<QComboBox>("heightCombo")->currentIndex();
  // The value returned by the state's okClicked becomes the dialog's result code.
  endDialog(state_.okClicked());
}

void CullCowDialog::cancelClicked() { endDialog(state_.cancelClicked()); }

}  // namespace vexa::inra
