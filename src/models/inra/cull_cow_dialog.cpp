#include "models/inra/cull_cow_dialog.h"

#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::inra {

const CullCowTable& cullCowTable(bool dairy) {
  static const CullCowTable beef{
      {500, 550, 600, 650, 700, 750, 800, 850, 900, 950},
      {4.48, 4.93, 5.37, 5.82, 6.27, 6.72, 7.17, 7.61, 8.06, 8.51},
      {0.6, 0.8, 1.0, 1.2, 1.4, 1.6},
      {1.59, 2.33, 3.15, 4.02, 4.95, 5.92},
      {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5},
      {0.29, 0.57, 0.86, 1.14, 1.43, 1.71, 2.0, 2.29, 2.57},
      {3, 4, 5, 6, 7, 8, 9},
      {0.11, 0.15, 0.19, 0.23, 0.27, 0.3, 0.34},
      {1.019, 0.998, 0.997, 0.991},
  };
  static const CullCowTable dairyTable{
      {500, 550, 600, 650, 700, 750, 800},
      {3.79, 4.17, 4.55, 4.93, 5.31, 5.69, 6.06},
      {0.6, 0.8, 1.0, 1.2, 1.4},
      {3.0, 4.06, 5.14, 6.22, 7.32},
      {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5},
      {0.16, 0.33, 0.49, 0.66, 0.82, 0.99, 1.15, 1.31, 1.48},
      {3, 4, 5, 6, 7},
      {0.48, 0.64, 0.81, 0.97, 1.13},
      {1.0, 0.99, 0.98, 0.98},
  };
  return dairy ? dairyTable : beef;
}

namespace {

// Whole numbers without decimals, the others with one ("0.6", "2.5").
std::vector<std::string> itemTexts(const std::vector<double>& values, int decimals) {
  std::vector<std::string> texts;
  for (double v : values) texts.push_back(rt::AllTrim(rt::Str(v, 10, decimals)));
  return texts;
}

std::size_t at(int item) { return static_cast<std::size_t>(item); }

}  // namespace

const std::vector<std::string>& CullCowDescription::types() {
  static const std::vector<std::string> items = {kBeefBreed, kDairyBreed};
  return items;
}

const std::vector<std::string>& CullCowDescription::sizes() {
  static const std::vector<std::string> items = {"Mini", "Small", "Middle", "High"};
  return items;
}

std::vector<std::string> CullCowDescription::weightItems() const { return itemTexts(cullCowTable(dairy()).weights, 0); }
std::vector<std::string> CullCowDescription::gainItems() const { return itemTexts(cullCowTable(dairy()).gains, 1); }
std::vector<std::string> CullCowDescription::scoreItems() const { return itemTexts(cullCowTable(dairy()).scores, 1); }
std::vector<std::string> CullCowDescription::ageItems() const { return itemTexts(cullCowTable(dairy()).ages, 0); }

void CullCowDescription::listSelectionChanged(int typeItem) {
  type = typeItem;
  weight = gain = age = 0;
}

int CullCowDescription::okClicked() {
  const CullCowTable& t = cullCowTable(dairy());
  breedType = types()[at(type)];
  liveWeight = static_cast<float>(rt::Val(weightItems()[at(weight)]));
  dailyGain = static_cast<float>(rt::Val(gainItems()[at(gain)]));
  bodyConditionScore = static_cast<float>(rt::Val(scoreItems()[at(score)]));
  ageYears = static_cast<float>(rt::Val(ageItems()[at(age)]));
  sizeText = sizes()[at(size)];
  netEnergyNeed = static_cast<float>(t.weightEnergy[at(weight)]);
  netEnergyNeed = static_cast<float>(netEnergyNeed + t.gainEnergy[at(gain)]);
  netEnergyNeed = static_cast<float>(netEnergyNeed + t.scoreEnergy[at(score)]);
  netEnergyNeed = static_cast<float>(netEnergyNeed + t.ageEnergy[at(age)]);
  netEnergyNeed = static_cast<float>(netEnergyNeed * t.sizeFactors[at(size)]);
  return 1;
}

CullCowInput cullCowInput(const CullCowDescription& d) {
  return CullCowInput{d.breedType, d.liveWeight, d.dailyGain, d.bodyConditionScore, d.ageYears, d.netEnergyNeed};
}

}  // namespace vexa::inra
