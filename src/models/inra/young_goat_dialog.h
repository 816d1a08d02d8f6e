#pragma once
// YoungGoatDialog ("Crowing/Young") as plain state: age, live weight, gain and adult weight,
// gender and reference breed. The numeric edits keep digits and points as typed and read,
// trimmed, with two decimals (the gain with three) once left. OK stops at the first empty edit
// (no message) and refuses a live weight of 0, or an edit holding no digit, naming the field.
#include <array>
#include <string>

#include "dialogs/modal_logic.h"
#include "models/inra/description_edits.h"
#include "models/inra/young_goat.h"

namespace vexa::inra {

class YoungGoatDescription : public dialogs::ModalLogic {
 public:
  YoungGoatDescription();

  static const std::array<const char*, 2>& genders();  // sexCombo, sorted
  static const std::array<const char*, 2>& breeds();   // referenceBreedCombo, sorted
  int gender = 0, breed = 0;  // the selected items, from 0
  DescriptionEdits edits;     // ageEdit, liveWeightEdit, weightGainEdit, adultWeightEdit

  bool okClicked();
  int cancelClicked() { return 0; }

  std::string ageMonths, liveWeight, dailyGain, adultWeight, genderText, referenceBreed;
};

YoungGoatInput youngGoatInput(const YoungGoatDescription& d);

}  // namespace vexa::inra
