#pragma once
// Unit conversion between the reference matrices and the active problem.
//
// A reference matrix holds each nutrient in the unit of its nutrient definition (a percentage,
// a share of the feed's DM, CP or NDF, or an energy unit); the active problem holds the content
// of a feed in the unit of the nutrient's requirement, a daily unit such as "KG/DAY", so that it
// can be set against the requirement directly.
#include <string>
#include <string_view>

namespace vexa::problem {

struct ActiveProblem;

// Kilograms in one weight unit of a price or a report: "Kg" 1, "Ton" (also "Tonne", "T",
// "MT") 1000, "Quintal" ("Q") 100, "G" 0.001, "Lb" 0.45359237, letter case and blanks aside.
// Amounts are always kilograms; an empty or unknown unit counts as the kilogram.
double kilogramsPerWeightUnit(std::string_view unit);
// Kilograms in the weight unit of the open problem's prices (item 4 of its parameters, the
// unit the feed window shows them in): a price divided by it is the price of one kilogram.
double kilogramsPerPriceUnit(const ActiveProblem& problem);

// The requirement unit code of a nutrient by its short name ("CP" -> "G/DAY"); for a name not
// in the program's list, the definition unit in Turkish upper case followed by "/DAY".
std::string getNutrientUnit(std::string_view shortName, std::string_view definitionUnit);
// Display form of a requirement unit code ("MJUL/DAY" -> "MJ/Day", "%" -> "%").
std::string unitSpecial(std::string_view code);
// Display form of any other unit: each part between "/" with its first letter in capitals and
// the rest in small letters ("PPM/DAY" -> "Ppm/Day"); a unit without "/" or starting with it
// stays as it is.
std::string displayUnit(std::string_view unit);

// The unit a nutrient row of a problem holds: its need is a daily amount, so a unit per kilogram
// of feed is held per day ("g/kg" -> "g/Day", "UFL/kg" -> "UFL/Day"); a unit already per day or
// without "/" ("%", "%PDI") stays as it is.
std::string perDayUnit(std::string_view unit);

// A requirement unit as a nutrient row holds it, made a code: trimmed, Turkish upper case
// (mode "Y" only), and a day word "Gün"/"GÜN" after the first "/" written "DAY".
std::string requirementUnitCode(std::string_view unit, bool normalise);

// The converted content of one matrix cell. `stored` is the cell as the matrix gives it,
// `matrixUnit` the definition unit with blanks removed and upper-cased, `requirementUnit` a
// code; dm, cp and ndf are the feed's values of those columns. A number is rounded to 4
// decimals and right-aligned in 11 characters; a conversion the table does not cover gives the
// stored text unchanged.
std::string convertMatrixValue(std::string_view stored, std::string_view matrixUnit,
                               std::string_view requirementUnit, double dm, double cp, double ndf);

// The content of nutrient `fieldName` in the current record of the open reference matrix
// (referenceMatrixServer), converted into `unit`. `mode` "Y": the unit comes from a nutrient row and is made
// a code first; any other mode: it is a code already. Needs the matrix's nutrient-definition
// table open as nutrientDescSrv and nutrientDefinitionOffset set (the openers do both); moves the definition
// table's record pointer.
std::string readReferenceValueInUnit(std::string_view fieldName, std::string_view unit, std::string_view mode);

}  // namespace vexa::problem
