/*
 * Holds the fourteen radio buttons of the reference-animal dialog, one per reference animal
 * number. On OK it copies the number and caption of the checked one into the fields the caller
 * reads.
 */
#include "models/inra/reference_animal_dialog.h"

namespace vexa::inra {

const std::array<ReferenceAnimalButton, kReferenceAnimals>& referenceAnimalButtons() {
  // Numbers must stay 1 to 14 as in the reference tables, since the number chosen here names the
  // animal's row there.
  static const std::array<ReferenceAnimalButton, kReferenceAnimals> buttons = {{
      {1, "largeLateMaturingRadio", "High Size-Late Maturing (e.g. Charolais)"},
      {2, "lateMaturingRadio", "Late Maturing (e.g. Limousin)"},
      {3, "mediumMaturingRadio", "Medium Maturing (e.g. Salers, Aubracs)"},
      {4, "dairyBreedRadio", "Dairy Breeds"},
      {5, "lateMaturingSteerRadio", "Late Maturing-Castrated Male (20-33 months)"},
      {6, "earlyMaturingSteerRadio", "Early Maturing Male (24-28 months)"},
      {7, "lateMaturingHeiferRadio", "Late Maturing Heifer (15-30 months)"},
      {8, "britishDairyCrossSteerRadio", "British Breed x Dairy Breed Cross-Steer (20-24 months)"},
      {9, "britishDairyCrossHeiferRadio", "English Breed x Dairy Breed Cross-Heifer (20-24 months)"},
      {10, "lateMaturingGrowingMaleRadio", "Late Maturing-Male (8-24 months)"},
      {11, "earlyMaturingGrowingMaleRadio", "Early Maturing-Male (6-24 months)"},
      {12, "growingHeiferRadio", "Late Maturing Heifer (8-28 months)"},
      {13, "dairyGrowingHeiferRadio", "Dairy Heifer (6-24 months)"},
      {14, "britishDairyCrossGrowingHeiferRadio", "English Breed x Dairy Breed Cross-Heifer (6-12 months)"},
  }};
  return buttons;
}

int ReferenceAnimalSelection::okClicked() {
  for (const ReferenceAnimalButton& b : referenceAnimalButtons()) {
    // Matching is by number, not position. A `checked` that matches no button leaves
    // referenceAnimalType and the caption as they were, while the result is still 1.
    if (b.referenceAnimalType != checked) continue;
    referenceAnimalType = b.referenceAnimalType;
    referenceAnimalCaption = b.text;
  }
  return 1;
}

}  // namespace vexa::inra
