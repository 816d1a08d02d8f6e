#pragma once
// Names that mean one nutrient. The requirement models name the vitamins "VIT-A", "VIT-D" and
// "VIT-E"; the program matrix names its columns, and so the nutrients a problem gets from it,
// "VITA", "VITD" and "VITE". Both spellings hold IU per day in a problem (IU per kg of dry
// matter in the matrix), so the requirement hand-over takes either spelling for the other (as
// the least-cost optimizer's scaling list names both). Every other name means only itself,
// letter case included.
#include <string_view>

namespace vexa {

// Whether two trimmed nutrient names are one nutrient.
bool sameNutrient(std::string_view a, std::string_view b);

// The other spelling of a vitamin name ("VITA" for "VIT-A" and back); empty for other names.
std::string_view otherNutrientSpelling(std::string_view name);

}  // namespace vexa
