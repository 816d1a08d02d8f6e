#pragma once
// BeefCowDialog as plain state: breed, parity and activity lists, live weight, gain, condition
// score, milk yield, day of pregnancy, calf birth weight and calf birth date. The numeric
// edits keep digits, points and a minus as typed and read with two decimals (the gain with
// three) once left, right-aligned in 11 characters. OK stops at the first empty numeric edit
// (no message), refuses a value outside an edit's range (pregnancy at most 287 days, a cow's
// 41 weeks) naming the field and its range, and a calving date outside this year up to this
// month or last year, naming its window.
#include <array>
#include <string>

#include "dialogs/modal_logic.h"
#include "models/inra/beef_cow.h"
#include "models/inra/description_edits.h"

namespace vexa::inra {

class BeefCowDescription : public dialogs::ModalLogic {
 public:
  BeefCowDescription();

  static const std::array<const char*, 3>& breeds();      // breedCombo
  static const std::array<const char*, 2>& parities();    // parityCombo
  static const std::array<const char*, 2>& activities();  // activityCombo
  // The selected item of each list, from 0.
  int breed = 0, parity = 1, activity = 0;

  DescriptionEdits edits;  // liveWeightEdit, weightGainEdit, conditionScoreEdit, milkYieldEdit, pregnancyDaysEdit, calfBirthWeightEdit
  std::string calfBirthDateEdit;     // calf birth date, dd/mm/yy

  // OK: true when the dialog closes with result 1 and the exported fields filled.
  bool okClicked();
  int cancelClicked() { return 0; }

  // Exported by OK.
  std::string breedName, liveWeight, dailyGain, bodyConditionScore, milkYield, parityText, activityText, pregnancyDays, calfBirthWeight, calvingDateText;
};

BeefCowInput beefCowInput(const BeefCowDescription& d);

}  // namespace vexa::inra
