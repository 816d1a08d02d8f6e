/*
 * Keeps the lamb dialog's list choices as indices into the table's weights and gains, and turns
 * the shown items back into numbers on OK.
 */
#include "models/inra/lamb_dialog.h"

namespace vexa::inra {

namespace {
std::vector<std::string> texts(const std::vector<int>& numbers) {
  std::vector<std::string> out;
  for (int n : numbers) out.push_back(std::to_string(n));
  return out;
}
}  // namespace

std::vector<std::string> LambDescription::weightItems() const { return texts(lambWeights()); }

std::vector<std::string> LambDescription::gainItems() const {
  return texts(lambGains(lambWeights()[static_cast<std::size_t>(weight)]));
}

void LambDescription::listSelectionChanged(int weightItem) {
  weight = weightItem;
  // The gain list is rebuilt for the new weight and may be shorter: 15 kg offers 4 gains and 40 kg
  // offers 6. The old index could therefore point past its end.
  gain = 0;
}

int LambDescription::okClicked() {
  liveWeight = static_cast<float>(std::stoi(weightItems()[static_cast<std::size_t>(weight)]));
  dailyGain = static_cast<float>(std::stoi(gainItems()[static_cast<std::size_t>(gain)]));
  return 1;
}

}  // namespace vexa::inra
