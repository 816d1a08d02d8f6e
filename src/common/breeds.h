#pragma once
// The dairy breeds of the NRC (2001) model and the weights taken from them: both NRC-2001
// models and the NASEM animal dialog read the one table.
#include <string_view>

namespace vexa {

// Mature body weight of a breed, kg: "Ayrshire" 545, "Brown Swiss" 682, "Guernsey" 500,
// "Holstein" 682, "Jersey" 454, "Milking Shorthorn" 568; any other text (case included) 0.
double matureWeightOfBreed(std::string_view breed);

// Calf birth weight from the mature weight, kg (NRC 2001): 0.06275 MW.
double calfBirthWeightFromMatureWeight(double mw);

}  // namespace vexa
