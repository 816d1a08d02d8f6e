#pragma once
// EweDialog ("Lactating / Suckling Sheep") as plain state: weight and reserves, lactation,
// pregnancy and litter, grazing distance and weaning. The fourteen numeric edits keep digits
// and points as typed and read with two decimals once left, right-aligned; the distances count
// only when the grazing class is "More". OK stops at the first empty required edit (the focus
// goes there, no message) and refuses a live weight of 0, or an edit holding no digit, naming
// the field.
#include <array>
#include <string>

#include "dialogs/modal_logic.h"
#include "models/inra/description_edits.h"
#include "models/inra/ewe.h"

namespace vexa::inra {

class EweDescription : public dialogs::ModalLogic {
 public:
  EweDescription();

  static const std::array<const char*, 4>& grazingClasses();  // shortDistanceCombo
  int grazing = 0;       // the selected class, from 0
  bool weaned = false;   // lambsWeanedCheck
  DescriptionEdits edits;

  // A new grazing class; the distance edits are enabled only for "More".
  void listSelectionChanged(int grazingClass) { grazing = grazingClass; }
  bool distancesEnabled() const { return grazing == 3; }
  // A ewe already lactating: milk yield or lactation days above 0.
  bool lactating() const { return edits.value("milkYieldEdit") > 0 || edits.value("lactationDaysEdit") > 0; }

  // OK: true when the dialog closes with result 1 and the exported fields filled.
  bool okClicked();
  int cancelClicked() { return 0; }

  std::string liveWeight, dailyGain, milkYield, milkFat, milkProtein, lactationDays, weeksToLambing, litterBirthWeight, litterGain, litterSize, verticalDistance, horizontalDistance,
      adultWeight, bodyConditionScore, grazingDistanceClass;
  bool lambsWeaned = false;
};

EweInput eweInput(const EweDescription& d);

}  // namespace vexa::inra
