/*
 * Builds the lamb Growing/Fattening dialog: two combo lists for live weight and daily gain, filled
 * from a LambDescription at its current indices. A change in the weight list goes to the state and
 * the gain list is refilled from it. OK stores the gain index and always closes with the state's
 * result.
 */
#include "models/inra/ui/lamb_dialog.h"

#include <QComboBox>

#include "models/inra/ui/description_dialog.h"

namespace vexa::inra {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"LAMB_GFINISH_DLG", "Growing/Fattening", 260, 81};
constexpr ControlSpec kControls[] = {
    {100, "weightLabel", Kind::FixedText, "Live weight (kg):", 8, 7, 60, 15},
    {101, "averageGainLabel", Kind::FixedText, "Average weight gain (g/day):", 8, 25, 60, 23, kWordWrap},
    {104, "liveWeightCombo", Kind::ComboList, "", 72, 7, 55, 73},
    {105, "weightGainCombo", Kind::ComboList, "", 72, 25, 55, 48},
    {102, "okButton", Kind::DefaultButton, "&Ok", 196, 40, 48, 15},
    {103, "cancelButton", Kind::PushButton, "&Cancel", 196, 59, 48, 14},
};

}  // namespace

LambDialog::LambDialog(QWidget* owner, LambDescription& state) : Dialog(owner, kTemplate), state_(state) {
  setEnterNavigation(true);
  build(kControls);
  boldButtons(*this, "okButton", "cancelButton");
  setControlToolTip("okButton", "Okey");
  setControlToolTip("cancelButton", "Cancel");
  bind("okButton", &LambDialog::okClicked);
  bind("cancelButton", &LambDialog::cancelClicked);
  // finishSetup
  fillComboList(control<QComboBox>("liveWeightCombo"), state_.weightItems(), state_.weight);
  fillComboList(control<QComboBox>("weightGainCombo"), state_.gainItems(), state_.gain);
}

void LambDialog::listSelectionChanged(const ControlEvent& event) {
  if (event.name != "liveWeightCombo") return;
  // The weight index reaches the state before gainItems() and gain are read, so the refill shows
  // whatever the state makes of the new weight.
  state_.listSelectionChanged(control<QComboBox>("liveWeightCombo")->currentIndex());
  fillComboList(control<QComboBox>("weightGainCombo"), state_.gainItems(), state_.gain);
}

void LambDialog::okClicked() {
  // Only the gain index is copied here; the weight index reaches the state only through
  // listSelectionChanged.
  state_.gain = control<QComboBox>("weightGainCombo")->currentIndex();
  endDialog(state_.okClicked());
}

void LambDialog::cancelClicked() { endDialog(state_.cancelClicked()); }

}  // namespace vexa::inra
