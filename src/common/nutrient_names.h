#pragma once
// Names that mean one nutrient. A nutrient name is a key: compared trimmed and without regard
// to letter case (rt::sameKey), so the requirement models' codes "CA", "CAABS", "MG" name the
// INRA matrix's "Ca", "Caabs", "Mg". The requirement models also name the vitamins "VIT-A",
// "VIT-D" and "VIT-E"; the program matrix names its columns, and so the nutrients a problem gets
// from it, "VITA", "VITD" and "VITE" (the INRA matrix "VitA", "VitD", "VitE"). Every spelling
// holds IU per day in a problem (IU per kg of dry matter in the matrix), so the requirement
// hand-over takes either spelling for the other (as the least-cost optimizer's scaling list
// names both). No other two names are one nutrient.
#include <string_view>

namespace vexa {

// Whether two trimmed nutrient names are one nutrient.
bool sameNutrient(std::string_view a, std::string_view b);

// The other spelling of a vitamin name ("VITA" for "VIT-A" and back, whatever the letter case
// of the name given); empty for other names.
std::string_view otherNutrientSpelling(std::string_view name);

}  // namespace vexa
