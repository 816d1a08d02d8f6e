#include "models/inra/young_goat_dialog.h"

#include "platform/rt/numbers.h"

namespace vexa::inra {

YoungGoatDescription::YoungGoatDescription()
    : ModalLogic("GROW_YGOAT_WIND"),
      edits({{"SLE_AGE", "Age (month)", 2, 0, 24},
             {"SLE_LW", "Weight (kg)", 2, 2, 80},
             {"SLE_ADG", "Weight gain (kg/day)", 3, 0, 0.4},
             {"SLE_BWADU", "Adult weight (kg)", 2, 30, 120}},
            true) {}

const std::array<const char*, 2>& YoungGoatDescription::genders() {
  static const std::array<const char*, 2> items = {kFemale, kMale};
  return items;
}

const std::array<const char*, 2>& YoungGoatDescription::breeds() {
  static const std::array<const char*, 2> items = {kAlpine, kSaanen};
  return items;
}

bool YoungGoatDescription::okButton() {
  if (!edits.check({"SLE_AGE", "SLE_LW", "SLE_ADG", "SLE_BWADU"})) return false;
  EXPAGE = edits.trimmed("SLE_AGE");
  EXPLW = edits.trimmed("SLE_LW");
  EXPADG = edits.trimmed("SLE_ADG");
  EXPBWADU = edits.trimmed("SLE_BWADU");
  EXPSEX = genders()[static_cast<std::size_t>(gender)];
  referenceBreed = breeds()[static_cast<std::size_t>(breed)];
  return true;
}

YoungGoatInput youngGoatInput(const YoungGoatDescription& d) {
  YoungGoatInput in;
  in.EXPAGE = static_cast<float>(rt::Val(d.EXPAGE));
  in.EXPLW = static_cast<float>(rt::Val(d.EXPLW));
  in.EXPADG = static_cast<float>(rt::Val(d.EXPADG));
  in.EXPBWADU = static_cast<float>(rt::Val(d.EXPBWADU));
  in.EXPSEX = d.EXPSEX;
  in.referenceBreed = d.referenceBreed;
  return in;
}

}  // namespace vexa::inra
