#pragma once
// The energy and nutrient calculator of the program matrix's feed form: general feed-evaluation
// formulas that fill empty nutrient values of one feed from its proximate analysis and fibre
// fractions, and the cation-anion difference from its minerals. It works on the feed's
// nutrient list in memory (one row per nutrient of the matrix) and writes only values; the
// form asks its question and shows its wait window around it. The starting program matrix is
// filled by the same function.
#include <string>
#include <string_view>
#include <vector>

namespace vexa::matrices::library {

// One nutrient of a feed as the form lists it.
struct NutrientValue {
  std::string abrre;  // short name, compared trimmed and exactly ("NE_L")
  std::string unit;   // unit text of its definition ("%")
  std::string value;  // right-aligned number text of width 11; empty or blank: no value
};

// Digestible crude protein from crude protein, %: 0.9 x CP - 3.
double digestibleProtein(double cp);

// Fills the empty rows DCP, TDN, ME_RU, NE_M, NE_G, NE_L and NFC (and an empty DE when TDN
// comes from the proximate analysis) of a list whose composition is % of DM, each formula on
// that basis and in the units it was made for (the nitrogen-free extract is 100 less protein,
// fat, fibre and ash; the forage ME equation takes g/kg), so a feed's TDN, ME and net energies
// agree whatever its dry matter. `group`
// "Concentrate" selects the concentrate formulas. Each value written is rounded to 4 decimals
// (roundDecimals) and written right-aligned in 11 characters, with fewer decimals when it does not
// fit; a value whose whole part alone is wider is not written.
void calculateEnergyValues(std::vector<NutrientValue>& rows, std::string_view group);

// Writes DCAD (mEq/kg DM) = 1000 x (K/39 + Na/23 - Cl/35.5 - S/16) when the list has a DCAD row
// and potassium, sodium, chlorine and sulphur are all above 0 (g/kg; a "%" value is x 10).
void fillDcadValues(std::vector<NutrientValue>& rows);

// The formula sheet of the form's help button: the formulas above and when each applies, in
// the order the calculator tries them.
const std::vector<std::string>& formulaSheet();

}  // namespace vexa::matrices::library
