// The breed table of the NRC (2001) dairy model.
#include "common/breeds.h"

#include <array>

namespace vexa {

namespace {

struct Breed {
  std::string_view name;
  double matureWeight;  // kg
};
constexpr std::array<Breed, 6> kBreeds = {{{"Ayrshire", 545},
                                           {"Brown Swiss", 682},
                                           {"Guernsey", 500},
                                           {"Holstein", 682},
                                           {"Jersey", 454},
                                           {"Milking Shorthorn", 568}}};

constexpr double kCalfBirthPerMature = 0.06275;  // CBW = 0.06275 MW

}  // namespace

double matureWeightOfBreed(std::string_view breed) {
  for (const Breed& b : kBreeds)
    if (b.name == breed) return b.matureWeight;
  return 0;
}

double calfBirthWeightFromMatureWeight(double mw) { return kCalfBirthPerMature * mw; }

}  // namespace vexa
