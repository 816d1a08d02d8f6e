#pragma once
// DairyGoatDialog ("Lactating/Pregnant Goat") as plain state: age, weight and gain, breed,
// milk, lactation week, gestation, kids, pregnancies, grazing with its three distances, and the
// ration. The numeric edits keep digits and points as typed and read, trimmed, with two
// decimals (gain and concentrate with three) once left. OK stops at the first empty required
// edit (the distances only at pasture, the gestation only for a goat without milk: an empty
// gestation is a goat that is not pregnant) and refuses a value outside its edit's range,
// naming the field.
#include <array>
#include <string>

#include "dialogs/modal_logic.h"
#include "models/inra/dairy_goat.h"
#include "models/inra/description_edits.h"

namespace vexa::inra {

inline constexpr const char* kInsideNone = "Inside (no)";
inline constexpr const char* kPastureYes = "Pasture (yes)";

class DairyGoatDescription : public dialogs::ModalLogic {
 public:
  DairyGoatDescription();

  static const std::array<const char*, 2>& grazingItems();  // grazingStatusCombo
  static const std::array<const char*, 2>& breeds();        // referenceBreedCombo
  static const std::array<const char*, 4>& counts();        // kidCountCombo and pregnancyCountCombo: 0 to 3

  // The selected item of each list, from 0.
  int grazing = 0, breed = 0, kids = 0, pregnancies = 0;
  std::string lastGrazingStatus;  // the grazing status last chosen by the user
  DescriptionEdits edits;

  // A grazing status chosen: the distances are enabled only at pasture.
  void listSelectionChanged(int grazingItem);
  bool atPasture() const { return lastGrazingStatus == kPastureYes; }

  // OK: true when the dialog closes with result 1 and the exported fields filled.
  bool okClicked();
  int cancelClicked() { return 0; }

  std::string ageMonths, liveWeight, dailyGain, milkYield, milkFat, milkProtein, lactationWeek, verticalDistanceUp, verticalDistanceDown, horizontalDistance, pregnancyDays, referenceBreed,
      concentrate, crudeProtein, pregnancyCount;
  bool isAtPasture = false;
};

DairyGoatInput dairyGoatInput(const DairyGoatDescription& d);

}  // namespace vexa::inra
