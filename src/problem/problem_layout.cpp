/*
 * Builds the field lists of the ".RVD" and ".OVD" layouts, describes how the nutrient, ratio and
 * group list rows map onto record fields, and sorts a table's fields into current, old or foreign.
 * The three section descriptions are function-local statics, built on first call and then returned
 * by reference for the reader and the writer to share. checkLayout walks the ".RVD" list in order,
 * looks up each field by rt::sameKey, and stops at the first hard mismatch. Otherwise it reports
 * Old when an optional field is absent or any field is narrower than wanted, and Current when
 * neither happens.
 */
#include "problem/problem_layout.h"

#include <algorithm>
#include <cstring>

#include "platform/rt/keys.h"
#include "problem/active_problem.h"

namespace vexa::problem {

namespace {

using dbf::Field;
using dbf::FieldType;

// Character fields carry no decimals; the single Logical field of the layout is built apart in
// rvdLayoutFields.
Field c(const char* name, int width) { return Field{name, FieldType::Character, width, 0}; }

// Fields that a file of an earlier version may lack; the reader puts defaults in their place.
constexpr const char* kOptionalFields[] = {fld::kInraFeedCodeField, fld::kFeedInStockField, fld::kFeedSavedSolutionField,
                                           fld::kFeedManualSolutionField, fld::kNutrientSavedSolutionField, fld::kRatioSavedSolutionField,
                                           fld::kGroupSavedSolutionField};

// A name listed here is compared under rt::sameKey, so letter case does not matter; a missing
// optional field makes checkLayout report Old instead of Foreign.
bool isOptional(const std::string& name) {
  return std::any_of(std::begin(kOptionalFields), std::end(kOptionalFields),
                     [&](const char* f) { return rt::sameKey(f, name); });
}

// Returns the first field whose name matches under rt::sameKey, or nullptr; the pointer points
// into `fields` and is only good while that vector stays unchanged.
const Field* findField(const std::vector<Field>& fields, const std::string& name) {
  for (const auto& f : fields) {
    if (rt::sameKey(f.name, name)) return &f;
  }
  return nullptr;
}

}  // namespace

// The cell fields come in their declared order and the saved-solution field comes last;
// solutionCell has no field here, since its value is filled by a solve and never stored.
std::vector<const char*> ListSection::fields() const {
  std::vector<const char*> out;
  for (const auto& c : cells) out.push_back(c.field);
  out.push_back(savedField);
  return out;
}

// Five stored cells; the unit cell is read as stored here, and the reader replaces it afterwards
// with its per-day form.
const ListSection& nutrientSection() {
  static const ListSection s{{{fld::kNutrientNameField, nutrientCell::NAME},
                              {fld::kNutrientUnitsField, nutrientCell::UNIT},
                              {fld::kNutrientFixedField, nutrientCell::FIXED},
                              {fld::kNutrientLowerLimitField, nutrientCell::LOWER},
                              {fld::kNutrientUpperLimitField, nutrientCell::UPPER}},
                             fld::kNutrientSavedSolutionField, nutrientCell::SOLUTION, nutrientCell::SAVED};
  return s;
}

const ListSection& ratioSection() {
  static const ListSection s{{{fld::kRatioNumeratorField, ratioCell::NUMERATOR},
                              {fld::kRatioDenominatorField, ratioCell::DENOMINATOR},
                              {fld::kRatioFixedField, ratioCell::FIXED},
                              {fld::kRatioLowerLimitField, ratioCell::LOWER},
                              {fld::kRatioUpperLimitField, ratioCell::UPPER}},
                             fld::kRatioSavedSolutionField, ratioCell::SOLUTION, ratioCell::SAVED};
  return s;
}

// Groups have no unit cell, so only four cells are stored for them.
const ListSection& groupSection() {
  static const ListSection s{{{fld::kGroupNameField, grp::NAME},
                              {fld::kGroupFixedField, grp::FIXED},
                              {fld::kGroupLowerLimitField, grp::LOWER},
                              {fld::kGroupUpperLimitField, grp::UPPER}},
                             fld::kGroupSavedSolutionField, grp::SOLUTION, grp::SAVED};
  return s;
}

// This order is the field order of a table created or converted from it; checkLayout finds fields
// by name, so an existing file may hold them in any order. The matrix column alone is kColumnWidth
// wide, and the feed name is 30.
std::vector<dbf::Field> rvdLayoutFields() {
  return {
      c(fld::kFeedNameField, 30),    c(fld::kFeedPriceField, 11),   c(fld::kFeedFixedField, 11),  c(fld::kFeedLowerLimitField, 11),
      c(fld::kFeedUpperLimitField, 11), c(fld::kFeedSavedSolutionField, 11), c(fld::kInraFeedCodeField, 11), c(fld::kFeedManualAmountField, 11),
      c(fld::kFeedManualSolutionField, 11), Field{fld::kFeedInStockField, FieldType::Logical, 1, 0},
      c(fld::kNutrientNameField, 15),    c(fld::kNutrientUnitsField, 11),  c(fld::kNutrientFixedField, 11),  c(fld::kNutrientLowerLimitField, 11),
      c(fld::kNutrientUpperLimitField, 11), c(fld::kNutrientSavedSolutionField, 11), c(fld::kRatioNumeratorField, 15),   c(fld::kRatioDenominatorField, 15),
      c(fld::kRatioFixedField, 11),   c(fld::kRatioLowerLimitField, 11),  c(fld::kRatioUpperLimitField, 11),  c(fld::kRatioSavedSolutionField, 11),
      c(fld::kGroupNameField, 20),     c(fld::kGroupFixedField, 11),   c(fld::kGroupLowerLimitField, 11),  c(fld::kGroupUpperLimitField, 11),
      c(fld::kGroupSavedSolutionField, 11),  c(fld::kFeedNutrientMatrixField, kColumnWidth),
  };
}

// The exact constant is compared with ==, which is enough because every name here comes from
// rvdLayoutFields; this drops exactly one field.
std::vector<dbf::Field> ovdLayoutFields() {
  auto fields = rvdLayoutFields();
  fields.erase(std::remove_if(fields.begin(), fields.end(),
                              [](const Field& f) { return f.name == fld::kInraFeedCodeField; }),
               fields.end());
  return fields;
}

LayoutCheck checkLayout(const std::vector<dbf::Field>& fields) {
  bool old = false;
  // Fields are checked in list order, so a Foreign reason always names the first field at fault,
  // even when earlier fields were only narrower.
  for (const auto& want : rvdLayoutFields()) {
    const Field* have = findField(fields, want.name);
    if (!have) {
      if (isOptional(want.name)) {
        old = true;
        continue;
      }
      // A missing field that is not optional ends the check at once.
      return {LayoutKind::Foreign, "the field " + want.name + " is missing"};
    }
    if (have->type != want.type) {
      return {LayoutKind::Foreign, "the field " + want.name + " is of another kind"};
    }
    // The matrix column must hold at least a marker; the list fields may be narrower in files
    // of earlier versions (a narrower kFeedNameField is what the conversion widens).
    if (want.name == fld::kFeedNutrientMatrixField && have->width < static_cast<int>(std::strlen(kGroupMarker))) {
      // A matrix column narrower than the group marker could not hold its marker records. For
      // example, a YMBMAT of width 10 makes the file Foreign.
      return {LayoutKind::Foreign, "the field YMBMAT is too narrow"};
    }
    // A narrower field marks the file Old, while a wider one still counts as current. For example,
    // YMADI at width 20 gives Old, and a YMBMAT narrower than kColumnWidth but at least
    // marker-wide also gives Old.
    if (have->width < want.width) old = true;
  }
  // The reason stays empty for Current and Old.
  return {old ? LayoutKind::Old : LayoutKind::Current, {}};
}

}  // namespace vexa::problem
