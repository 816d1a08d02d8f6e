#include "models/inra/reference_animal_dialog.h"

namespace vexa::inra {

const std::array<ReferenceAnimalButton, kReferenceAnimals>& referenceAnimalButtons() {
  static const std::array<ReferenceAnimalButton, kReferenceAnimals> buttons = {{
      {1, "largeLateMaturingRadio", "High Size-Late Maturing (e.g. Charolais)"},
      {2, "RB_LMATU", "Late Maturing (e.g. Limousin)"},
      {3, "RB_MMATU", "Medium Maturing (e.g. Salers, Aubracs)"},
      {4, "RB_LBREEDS", "Dairy Breeds"},
      {5, "RB_LMATU_STEERS", "Late Maturing-Castrated Male (20-33 months)"},
      {6, "RB_EMATU_STEERS", "Early Maturing Male (24-28 months)"},
      {7, "RB_LMATU_HEIFERS", "Late Maturing Heifer (15-30 months)"},
      {8, "RB_BB_DSTEERS", "British Breed x Dairy Breed Cross-Steer (20-24 months)"},
      {9, "RB_BB_DHEIFERS", "English Breed x Dairy Breed Cross-Heifer (20-24 months)"},
      {10, "RB_LMATU_MALES", "Late Maturing-Male (8-24 months)"},
      {11, "RB_EMATU_MALES", "Early Maturing-Male (6-24 months)"},
      {12, "RB_EMATU_HEIFERS", "Late Maturing Heifer (8-28 months)"},
      {13, "RB_LHEIFERS", "Dairy Heifer (6-24 months)"},
      {14, "RB_BBC_DB_HEIFERS", "English Breed x Dairy Breed Cross-Heifer (6-12 months)"},
  }};
  return buttons;
}

int ReferenceAnimalSelection::okButton() {
  for (const ReferenceAnimalButton& b : referenceAnimalButtons()) {
    if (b.ITYPE != checked) continue;
    ITYPE = b.ITYPE;
    SRADES = b.text;
  }
  return 1;
}

}  // namespace vexa::inra
