/*
 * Handles units for nutrients and prices: fixed unit codes for known nutrient short names, display
 * forms of codes, weight-unit factors in kilograms, and conversion of a reference-matrix value
 * from its stored unit into a requirement unit. readReferenceValueInUnit ties these together. It
 * normalises the requirement unit, looks up the matrix column's unit in the nutrient definitions,
 * and passes the stored value with the record's DM, CP and NDF to convertMatrixValue.
 */
#include "problem/units.h"

#include <algorithm>
#include <initializer_list>

#include "common/number_text.h"
#include "common/turkish_text.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/openers.h"

namespace vexa::problem {

namespace {

struct UnitGroup {
  std::initializer_list<const char*> names;
  const char* code;
};

// Groups are searched in order and a short name must match exactly, case included; the first group
// listing it gives the code.
const std::initializer_list<UnitGroup>& unitGroups() {
  static const std::initializer_list<UnitGroup> groups = {
      {{"DM", "WATER"}, "%"},
      {{"TDN", "TDN_SG"}, "KG/DAY"},
      {{"NE_L", "NE_M", "NE_G", "ME_RU", "ME_SG", "DE_HO"}, "MCAL/DAY"},
      {{"CF", "ADF", "NDF", "E_NDF", "LIGNIN", "NFC", "STARCH", "ASH"}, "KG/DAY"},
      {{"EE", "CP", "DCP", "RDP", "RUP", "METIONINE", "LYSINE", "ARGININE", "TRIONIN", "LEUCINE", "ISOLEUCINE",
        "VALIN", "HISTIDINE", "FALANINE", "TRYPTOPHAN", "COLINE"},
       "G/DAY"},
      {{"CALCIUM", "PHOSPHORUS", "MAGNESIUM", "POTASSIUM", "SULFUR", "SODIUM", "CHLORINE"}, "G/DAY"},
      {{"DCAD"}, "MEQ/DAY"},
      {{"VIT-K", "BIOTIN", "FOLASIN", "NIASIN", "PANTOTEA", "RIBOFLAVIN", "THIAMIN", "VIT-B6", "VIT-B12"}, "MG/DAY"},
      {{"IRON", "ZINC", "COPPER", "MANGANESE", "SELENIUM", "COBALT", "IODINE"}, "MG/DAY"},
      // The program matrix names these columns "VITA", "VITD", "VITE"; older problems "VIT-A".
      {{"VIT-A", "VIT-D", "VIT-E", "VITA", "VITD", "VITE"}, "IU/DAY"},
  };
  return groups;
}

// One part of a unit with its first character in capitals and the rest in small letters.
std::string capitalised(std::string_view part) {
  // SubStr is 1-based here, so the rest starts at the second character: "MCAL" gives "Mcal".
  return rt::Upper(rt::Left(part, 1)) + rt::Lower(rt::SubStr(part, 2));
}

// A number rounded to 4 decimals, right-aligned in 11 characters. One too large for 4
// decimals loses decimals rather than turning into asterisks.
std::string formatted(double value) {
  const double v = roundDecimals(value, 4);
  // Decimals drop one at a time until the text is no longer an overflow of asterisks; e.g. a value
  // too wide with 4 decimals may fit with 2.
  for (int decimals = 4; decimals > 0; --decimals) {
    const std::string s = rt::Str(v, kNumberTextWidth, decimals);
    if (s.front() != '*') return s;
  }
  return rt::Str(v, kNumberTextWidth, 0);
}

double fieldNumber(EncipheredTableServer& matrix, const char* field) {
  const auto value = matrix.readField(field);
  // A field the matrix cannot read counts as 0.
  return value ? rt::Val(rt::AllTrim(*value)) : 0.0;
}

}  // namespace

double kilogramsPerWeightUnit(std::string_view unit) {
  std::string key;
  // Blanks and dots are removed and ASCII letters upper-cased, so "Kg." and "kg" both match "KG".
  for (char ch : unit) {
    if (ch == ' ' || ch == '.') continue;
    key += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
  }
  struct Weight {
    const char* name;
    double kilograms;
  };
  static constexpr Weight kWeights[] = {
      {"KG", 1.0},          {"KGS", 1.0},         {"KILOGRAM", 1.0}, {"TON", 1000.0},
      {"TONS", 1000.0},     {"TONNE", 1000.0},    {"TONNES", 1000.0}, {"T", 1000.0},
      {"MT", 1000.0},       {"QUINTAL", 100.0},   {"Q", 100.0},      {"G", 0.001},
      {"GR", 0.001},        {"LB", 0.45359237},   {"LBS", 0.45359237}};
  for (const Weight& w : kWeights)
    if (key == w.name) return w.kilograms;
  // An unknown unit counts as kilograms.
  return 1.0;
}

double kilogramsPerPriceUnit(const ActiveProblem& problem) {
  constexpr std::size_t kWeightItem = 3;
  // Item 3 of the parameters is the weight unit; a shorter list counts as kilograms.
  return problem.parameterItems.size() > kWeightItem ? kilogramsPerWeightUnit(problem.parameterItems[kWeightItem]) : 1.0;
}

std::string getNutrientUnit(std::string_view shortName, std::string_view definitionUnit) {
  for (const UnitGroup& g : unitGroups()) {
    for (const char* n : g.names) {
      if (shortName == n) return g.code;
    }
  }
  // A name in no group takes its definition's unit, upper-cased, per day, e.g. "g" gives "G/DAY".
  return upperTurkish(definitionUnit) + "/DAY";
}

std::string unitSpecial(std::string_view code) {
  static const std::pair<const char*, const char*> forms[] = {
      {"MCAL/DAY", "Mcal/Day"}, {"KG/DAY", "Kg/Day"}, {"KCAL/DAY", "Kcal/Day"}, {"G/DAY", "g/Day"},
      {"MG/DAY", "mg/Day"},     {"IU/DAY", "IU/Day"}, {"MJ/DAY", "MJ/Day"},     {"MJUL/DAY", "MJ/Day"},
      {"MEQ/DAY", "mEq/Day"},   {"%", "%"}};
  for (const auto& [c, form] : forms) {
    if (code == c) return form;
  }
  // Codes without a fixed form are capitalised part by part.
  return displayUnit(code);
}

std::string displayUnit(std::string_view unit) {
  // rt::At gives a 1-based position or 0, so a unit with no slash, or one starting with a slash,
  // is returned unchanged.
  if (rt::At("/", unit) <= 1) return std::string(unit);
  std::string out;
  std::string_view rest = unit;
  for (;;) {
    const std::size_t slash = rest.find('/');
    // Example: "KCAL/KG" becomes "Kcal/Kg".
    out += capitalised(rest.substr(0, slash));
    if (slash == std::string_view::npos) break;
    out += '/';
    rest.remove_prefix(slash + 1);
  }
  return out;
}

std::string perDayUnit(std::string_view unit) {
  std::string held = rt::AllTrim(unit);
  const auto slash = held.find('/');
  // A unit with a slash that does not end in "Day" gets "Day" after its slash, e.g. "Kg/Ton"
  // becomes "Kg/Day"; a unit without a slash is returned trimmed.
  if (slash != std::string::npos && rt::Right(held, 3) != "Day") held = held.substr(0, slash + 1) + "Day";
  return held;
}

std::string requirementUnitCode(std::string_view unit, bool normalise) {
  std::string u = normalise ? upperTurkish(rt::AllTrim(unit)) : std::string(unit);
  const int slash = rt::At("/", u);
  if (slash > 0) {
    const std::string day = rt::SubStr(u, slash + 1);
    // Left keeps the slash because the position is 1-based: "KG/GÜN" becomes "KG/DAY".
    if (day == "Gün" || day == "GÜN") u = rt::Left(u, slash) + "DAY";
  }
  return u;
}

std::string convertMatrixValue(std::string_view stored, std::string_view matrixUnit,
                               std::string_view requirementUnit, double dm, double cp, double ndf) {
  const double v = rt::Val(rt::AllTrim(stored));
  const std::string_view ru = requirementUnit;
  // Example: 12.5 stored as % gives 0.125 kg/day or 125 g/day.
  if (matrixUnit == "%") {
    if (ru == "KG/DAY") return formatted(v / 100);
    if (ru == "G/DAY") return formatted(v * 10);
    if (ru == "MG/DAY") return formatted(v * 10 * 1000);
    return formatted(v);
  }
  // A percent of DM, CP or NDF is first turned into an amount of that base: DM 20 with 50 %DM
  // gives 0.1 kg/day.
  if (matrixUnit == "%DM" || matrixUnit == "%CP" || matrixUnit == "%NDF") {
    const double ref = matrixUnit == "%DM" ? dm : matrixUnit == "%CP" ? cp : ndf;
    if (ru == "KG/DAY") return formatted((ref / 100) * (v / 100));
    if (ru == "G/DAY") return formatted((ref * 10) * (v / 100));
    if (ru == "MG/DAY") return formatted((ref * 10 * 1000) * (v / 100));
    return formatted(v);
  }
  if (matrixUnit == "KCAL/KG" && ru == "MCAL/DAY") return formatted(v / 1000);
  if (matrixUnit == "MJ/DAY" || matrixUnit == "MJUL/DAY") {
    // 10 MJ gives 2.39 Mcal with the factor 239 per 1000.
    if (ru == "MCAL/DAY") return formatted(v * 239 / 1000);
    if (ru == "KCAL/DAY") return formatted(v * 239);
  }
  // Any other pair of units returns the stored text untouched, not re-formatted.
  return std::string(stored);
}

std::string readReferenceValueInUnit(std::string_view fieldName, std::string_view unit, std::string_view mode) {
  // Only mode "Y" trims and upper-cases the requirement unit before "/GÜN" is mapped to "/DAY".
  const std::string code = requirementUnitCode(unit, mode == "Y");
  EncipheredTableServer& matrix = *referenceMatrixServer;
  const std::string stored = matrix.readField(fieldName).value_or(std::string());
  std::string matrixUnit;
  dbf::Table& defs = nutrientDescSrv->table();
  // The matrix unit is the UNIT of the definition record at the column's position minus
  // nutrientDefinitionOffset, with blanks removed and upper-cased. When the definitions have no
  // UNIT field or that record cannot be reached, the unit stays empty and the stored text comes
  // back unchanged.
  if (defs.fieldPos("UNIT") > 0 && defs.goTo(matrix.table().fieldPos(fieldName) - nutrientDefinitionOffset)) {
    matrixUnit = rt::Upper(rt::StrTran(rt::AllTrim(defs.getString("UNIT")), " "));
  }
  return convertMatrixValue(stored, matrixUnit, code, fieldNumber(matrix, "DM"), fieldNumber(matrix, "CP"),
                            fieldNumber(matrix, "NDF"));
}

}  // namespace vexa::problem
