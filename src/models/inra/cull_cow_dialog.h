#pragma once
// CullCowDialog as plain state: every input is a choice from a list whose items depend on the
// breed type. OK takes the chosen values and works out the net energy need: the four energy
// table values of the chosen weight, gain, condition score and age, added, times the factor
// of the chosen size, each step held in single precision.
#include <string>
#include <vector>

#include "dialogs/modal_logic.h"
#include "models/inra/cull_cow.h"

namespace vexa::inra {

// The lists of one breed type with the energy table value of each item (UFV/day for the beef
// breed type, UFL/day for the dairy one), and the size factors.
struct CullCowTable {
  std::vector<double> weights, weightEnergy;
  std::vector<double> gains, gainEnergy;
  std::vector<double> scores, scoreEnergy;
  std::vector<double> ages, ageEnergy;
  std::vector<double> sizeFactors;
};
const CullCowTable& cullCowTable(bool dairy);

class CullCowDescription : public dialogs::ModalLogic {
 public:
  CullCowDescription() : ModalLogic("CULL_COW_FORM") {}

  static const std::vector<std::string>& types();  // typeCombo
  static const std::vector<std::string>& sizes();  // heightCombo
  // The items of the weight, gain, score and age lists as they show.
  std::vector<std::string> weightItems() const, gainItems() const, scoreItems() const, ageItems() const;

  // The selected item of each list, from 0.
  int type = 0, weight = 0, gain = 0, score = 0, age = 0, size = 0;
  bool dairy() const { return type == 1; }

  // A new breed type: the weight, gain and age lists take that type's items and select their
  // first; the condition score and the size keep their selection.
  void listSelectionChanged(int typeItem);

  // OK: the exported fields; result 1.
  int okClicked();
  int cancelClicked() { return 0; }

  std::string sizeText, breedType;
  float liveWeight = 0, dailyGain = 0, bodyConditionScore = 0, ageYears = 0, netEnergyNeed = 0;
};

CullCowInput cullCowInput(const CullCowDescription& d);

}  // namespace vexa::inra
