#pragma once
// The explicit tables that turn a feed's published name, category and type into the words the
// reference matrices hold: a name that fits its field, the NRC-2001 category, energy-equation
// class and forage description, and the feed group of the program's matrix.
#include <string>
#include <string_view>

namespace vexa::matrices::library {

// The feed name for a field of `width` characters: the published name when it fits, otherwise
// its shorter name from the reviewed table. Throws std::out_of_range when a name does not fit
// and the table has none that does (nothing is ever cut).
std::string fittedFeedName(std::string_view published, int width);

// The NRC-2001 descriptive columns of a feed.
struct NrcClass {
  std::string category;    // CATEGORY: "Fat Supplement", "Animal Protein", "Calf Feed - Milk" ...
  std::string energyClass; // ENEQCLASS: "Forage", "Concentrate", "Animal Protein", "Fat", "Fatty Acid"
  std::string forageDesc;  // FORAGEDESC: "Concentrate", "Dry" or "Wet"
};
// From the library's category and type, and its dry matter (%) for forages: a forage below
// kWetForageDm is a wet forage (fresh, silage, haylage), else a dry one (hay, straw). Throws
// std::out_of_range for a category and type the table does not know.
NrcClass nrcClass(std::string_view category, std::string_view type, double dryMatter);
inline constexpr double kWetForageDm = 60.0;

// GRUBU of the program's matrix: "Roughage" for forages, "Mineral" or "Vitamin" for the
// vitamin and mineral supplements (a vitamin premix by its name, "Vit..."), else
// "Concentrate".
std::string programGroup(std::string_view category, std::string_view type, std::string_view name);

// Whether the energy and nutrient calculator fits a feed of this category: not for minerals,
// vitamins, additives, fats and calf liquid feeds, whose energy its formulas do not describe.
bool calculatorFits(std::string_view category);

}  // namespace vexa::matrices::library
