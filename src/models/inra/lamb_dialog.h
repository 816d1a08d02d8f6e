#pragma once
// LambDialog ("Growing/Fattening") as plain state: the live weight and the daily gain of
// a lamb, picked from lists that offer exactly the pairs of the model's table.
#include <string>
#include <vector>

#include "dialogs/modal_logic.h"
#include "models/inra/lamb.h"

namespace vexa::inra {

class LambDescription : public dialogs::ModalLogic {
 public:
  LambDescription() : ModalLogic("LAMB_GFINISH_DLG") {}

  // The items of the two lists as they show, and the selected item of each, from 0.
  std::vector<std::string> weightItems() const;
  std::vector<std::string> gainItems() const;
  int weight = 0, gain = 0;

  // A new live weight: the gain list takes the gains offered for it and selects the first.
  void listSelectionChanged(int weightItem);

  // OK: the shown weight and gain; result 1.
  int okClicked();
  int cancelClicked() { return 0; }

  float liveWeight = 0, dailyGain = 0;
};

inline LambInput lambInput(const LambDescription& d) { return LambInput{d.liveWeight, d.dailyGain}; }

}  // namespace vexa::inra
