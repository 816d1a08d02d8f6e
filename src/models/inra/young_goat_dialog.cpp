/*
 * Holds the young goat description state: four numeric edits checked on OK, plus gender and breed
 * indices into two fixed arrays. okClicked keeps the accepted values as trimmed text and the
 * chosen item texts; youngGoatInput later turns that text into a YoungGoatInput for the model.
 */
#include "models/inra/young_goat_dialog.h"

#include "platform/rt/numbers.h"

namespace vexa::inra {

YoungGoatDescription::YoungGoatDescription()
    : ModalLogic("GROW_YGOAT_WIND"),
      edits({{"ageEdit", "Age (month)", 2, 0, 24},
             {"liveWeightEdit", "Weight (kg)", 2, 2, 80},
             {"weightGainEdit", "Weight gain (kg/day)", 3, 0, 0.4},
             {"adultWeightEdit", "Adult weight (kg)", 2, 30, 120}},
            true) {}

// The item order here is what gender and breed index into; the dialog fills its lists from these
// same arrays.
const std::array<const char*, 2>& YoungGoatDescription::genders() {
  static const std::array<const char*, 2> items = {kFemale, kMale};
  return items;
}

const std::array<const char*, 2>& YoungGoatDescription::breeds() {
  static const std::array<const char*, 2> items = {kAlpine, kSaanen};
  return items;
}

bool YoungGoatDescription::okClicked() {
  if (!edits.check({"ageEdit", "liveWeightEdit", "weightGainEdit", "adultWeightEdit"})) return false;
  ageMonths = edits.trimmed("ageEdit");
  liveWeight = edits.trimmed("liveWeightEdit");
  dailyGain = edits.trimmed("weightGainEdit");
  adultWeight = edits.trimmed("adultWeightEdit");
  // gender and breed are cast and used as indices directly, so they must be 0 or 1 when okClicked
  // runs; YoungGoatDialog sets them from its lists first.
  genderText = genders()[static_cast<std::size_t>(gender)];
  referenceBreed = breeds()[static_cast<std::size_t>(breed)];
  return true;
}

// Each kept text goes through rt::Val; gender and breed texts pass unchanged, for checkInput to
// verify.
YoungGoatInput youngGoatInput(const YoungGoatDescription& d) {
  YoungGoatInput in;
  in.ageMonths = static_cast<float>(rt::Val(d.ageMonths));
  in.liveWeight = static_cast<float>(rt::Val(d.liveWeight));
  in.dailyGain = static_cast<float>(rt::Val(d.dailyGain));
  in.adultWeight = static_cast<float>(rt::Val(d.adultWeight));
  in.genderText = d.genderText;
  in.referenceBreed = d.referenceBreed;
  return in;
}

}  // namespace vexa::inra
