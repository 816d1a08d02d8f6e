#pragma once
// DAIRY_GOAT_DWIND ("Lactating/Pregnant Goat") as plain state: age, weight and gain, breed,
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

inline constexpr const char* kInsideNone = "Inside (yok)";
inline constexpr const char* kPastureYes = "Pasture (yes)";

class DairyGoatDescription : public dialogs::ModalLogic {
 public:
  DairyGoatDescription();

  static const std::array<const char*, 2>& grazingItems();  // stateCombo
  static const std::array<const char*, 2>& breeds();        // CB_RBREED
  static const std::array<const char*, 4>& counts();        // kidCountCombo and CB_GESTNO: 0 to 3

  // The selected item of each list, from 0.
  int grazing = 0, breed = 0, kids = 0, pregnancies = 0;
  std::string SGRAZING;  // the grazing status last chosen by the user
  DescriptionEdits edits;

  // A grazing status chosen: the distances are enabled only at pasture.
  void LISTBOXSELECT(int grazingItem);
  bool atPasture() const { return SGRAZING == kPastureYes; }

  // OK: true when the dialog closes with result 1 and the exported fields filled.
  bool okButton();
  int cancelButton() { return 0; }

  std::string EXPAGE, EXPBW, EXPLWG, EXPMY, EXPMFC, EXPMPC, EXPWOL, EXPVDUP, EXPVDDO, EXPHD, EXPDG, EXPBREED,
      EXPCONCENTRATE, EXPCP, EXPGN;
  bool EXPATPASTURE = false;
};

DairyGoatInput dairyGoatInput(const DairyGoatDescription& d);

}  // namespace vexa::inra
