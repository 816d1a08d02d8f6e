/*
 * Holds the goat description dialog's state and turns it into model input. The constructor lays
 * out thirteen numeric edits and pre-fills the milk and ration defaults, and listSelectionChanged
 * records the grazing status that decides which distances OK asks for. okClicked checks the edits
 * through DescriptionEdits::check and, only when none is refused, copies their trimmed texts into
 * the exported string fields; dairyGoatInput parses those fields, so it is meant to run after a
 * successful OK.
 */
#include "models/inra/dairy_goat_dialog.h"

#include "platform/rt/numbers.h"

namespace vexa::inra {

// Each edit is name, label, decimals once left, lowest and highest value; ageEdit, for one, takes
// 6 to 180 months with two decimals. The final true makes a left edit drop the leading blanks of
// its rewritten text.
DairyGoatDescription::DairyGoatDescription()
    : ModalLogic("DAIRY_GOAT_DWIND"),
      edits({{"ageEdit", "Age (month)", 2, 6, 180},
             {"liveWeightEdit", "Live weight (kg)", 2, 20, 120},
             {"weightGainEdit", "Live weight gain (kg/day)", 3, 0, 0.3},
             {"milkYieldEdit", "Milk yield (kg/day)", 2, 0, 10},
             {"milkFatEdit", "Milk fat test (g/kg)", 2, 20, 80},
             {"milkProteinEdit", "Milk protein test (g/kg)", 2, 20, 60},
             {"lactationWeekEdit", "In lactation (week)", 2, 0, 52},
             {"pregnancyDaysEdit", "Gestation period (days)", 2, 0, 150},  // a goat's gestation
             {"verticalUpEdit", "Vertical distance up (km)", 2, 0, 3},
             {"verticalDownEdit", "Vertical distance, down (km)", 2, 0, 3},
             {"horizontalDistanceEdit", "Horizontal distance (km)", 2, 0, 30},
             {"concentrateEdit", "Concent. amount (kg DM/day)", 3, 0, 3},
             {"crudeProteinEdit", "CP (g/kg DM)", 2, 0, 300}},
            true) {
  // finishSetup's defaults, trimmed as the typing filter leaves them.
  edits.editChanged("milkFatEdit", " 38.00 ");
  edits.editChanged("milkProteinEdit", " 34.00 ");
  // OK requires gain, concentrate and crude protein, so starting them at zero lets a description
  // pass without anyone typing them.
  edits.editChanged("weightGainEdit", " 0.00 ");
  edits.editChanged("concentrateEdit", " 0.00 ");
  edits.editChanged("crudeProteinEdit", " 0.00 ");
}

// Function-local statics, built once; a combo's selected index is read against them.
const std::array<const char*, 2>& DairyGoatDescription::grazingItems() {
  static const std::array<const char*, 2> items = {kInsideNone, kPastureYes};
  return items;
}

const std::array<const char*, 2>& DairyGoatDescription::breeds() {
  static const std::array<const char*, 2> items = {kAlpine, kSaanen};
  return items;
}

const std::array<const char*, 4>& DairyGoatDescription::counts() {
  static const std::array<const char*, 4> items = {"0", "1", "2", "3"};
  return items;
}

// The index is used unchecked, so it must be 0 or 1. Until the first call lastGrazingStatus is
// empty and atPasture() reports the goat as inside.
void DairyGoatDescription::listSelectionChanged(int grazingItem) {
  grazing = grazingItem;
  lastGrazingStatus = grazingItems()[static_cast<std::size_t>(grazingItem)];
}

bool DairyGoatDescription::okClicked() {
  std::vector<const char*> required = {"ageEdit", "liveWeightEdit", "weightGainEdit", "milkYieldEdit", "milkFatEdit", "milkProteinEdit", "lactationWeekEdit"};
  if (atPasture()) required.insert(required.end(), {"verticalUpEdit", "verticalDownEdit", "horizontalDistanceEdit"});
  // A goat in milk that is not pregnant leaves the gestation empty (0 days); a goat without milk
  // is described by her pregnancy, which she then needs.
  if (edits.value("milkYieldEdit") <= 0) required.push_back("pregnancyDaysEdit");
  required.insert(required.end(), {"concentrateEdit", "crudeProteinEdit"});
  // Inside, the three distances are passed as ignored and are not required, so whatever they hold
  // is not checked at all.
  if (!edits.check(required, atPasture() ? std::vector<std::string>{}
                                          : std::vector<std::string>{"verticalUpEdit", "verticalDownEdit", "horizontalDistanceEdit"}))
    return false;
  ageMonths = edits.trimmed("ageEdit");
  liveWeight = edits.trimmed("liveWeightEdit");
  dailyGain = edits.trimmed("weightGainEdit");
  milkYield = edits.trimmed("milkYieldEdit");
  milkFat = edits.trimmed("milkFatEdit");
  milkProtein = edits.trimmed("milkProteinEdit");
  lactationWeek = edits.trimmed("lactationWeekEdit");
  isAtPasture = atPasture();
  verticalDistanceUp = isAtPasture ? edits.trimmed("verticalUpEdit") : "";
  verticalDistanceDown = isAtPasture ? edits.trimmed("verticalDownEdit") : "";
  horizontalDistance = isAtPasture ? edits.trimmed("horizontalDistanceEdit") : "";
  // Copied even when not required, so a milking goat that is not pregnant exports a blank
  // gestation.
  pregnancyDays = edits.trimmed("pregnancyDaysEdit");
  referenceBreed = breeds()[static_cast<std::size_t>(breed)];
  concentrate = edits.trimmed("concentrateEdit");
  crudeProtein = edits.trimmed("crudeProteinEdit");
  // The pregnancy count is exported as the selected item's text, "0" to "3"; the kid count stays
  // an index and is read by dairyGoatInput.
  pregnancyCount = counts()[static_cast<std::size_t>(pregnancies)];
  return true;
}

// Parses each exported text with rt::Val into a float. kidCount comes straight from the kids
// index, which equals the count because the items run "0" to "3": index 2 gives 2 kids.
DairyGoatInput dairyGoatInput(const DairyGoatDescription& d) {
  const auto number = [](const std::string& text) { return static_cast<float>(rt::Val(text)); };
  DairyGoatInput in;
  in.ageMonths = number(d.ageMonths);
  in.liveWeight = number(d.liveWeight);
  in.dailyGain = number(d.dailyGain);
  in.milkYield = number(d.milkYield);
  in.milkFat = number(d.milkFat);
  in.milkProtein = number(d.milkProtein);
  in.verticalDistanceUp = number(d.verticalDistanceUp);
  in.verticalDistanceDown = number(d.verticalDistanceDown);
  in.horizontalDistance = number(d.horizontalDistance);
  in.pregnancyDays = number(d.pregnancyDays);
  in.pregnancyCount = number(d.pregnancyCount);
  in.lactationWeek = number(d.lactationWeek);
  in.concentrate = number(d.concentrate);
  in.crudeProtein = number(d.crudeProtein);
  in.referenceBreed = d.referenceBreed;
  in.isAtPasture = d.isAtPasture;
  in.kidCount = d.kids;
  return in;
}

}  // namespace vexa::inra
