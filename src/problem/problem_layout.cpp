#include "problem/problem_layout.h"

#include <algorithm>
#include <cstring>

#include "platform/rt/keys.h"
#include "problem/active_problem.h"

namespace vexa::problem {

namespace {

using dbf::Field;
using dbf::FieldType;

Field c(const char* name, int width) { return Field{name, FieldType::Character, width, 0}; }

// Fields that a file of an earlier version may lack; the reader puts defaults in their place.
constexpr const char* kOptionalFields[] = {fld::INRAFKOD, fld::YMSTOKVY, fld::YMKCOZUM,
                                           fld::YMMCOZUM, fld::BMKCOZUM, fld::OKCOZUM,
                                           fld::GKCOZUM};

bool isOptional(const std::string& name) {
  return std::any_of(std::begin(kOptionalFields), std::end(kOptionalFields),
                     [&](const char* f) { return rt::sameKey(f, name); });
}

const Field* findField(const std::vector<Field>& fields, const std::string& name) {
  for (const auto& f : fields) {
    if (rt::sameKey(f.name, name)) return &f;
  }
  return nullptr;
}

}  // namespace

std::vector<const char*> ListSection::fields() const {
  std::vector<const char*> out;
  for (const auto& c : cells) out.push_back(c.field);
  out.push_back(savedField);
  return out;
}

const ListSection& nutrientSection() {
  static const ListSection s{{{fld::BMADI, nutrient2::NAME},
                              {fld::BMBIRIM, nutrient2::UNIT},
                              {fld::BMSABIT, nutrient2::FIXED},
                              {fld::BMALTLIM, nutrient2::LOWER},
                              {fld::BMUSTLIM, nutrient2::UPPER}},
                             fld::BMKCOZUM, nutrient2::SOLUTION, nutrient2::SAVED};
  return s;
}

const ListSection& ratioSection() {
  static const ListSection s{{{fld::BMADIA, ratio2::NUMERATOR},
                              {fld::BMADIB, ratio2::DENOMINATOR},
                              {fld::OSABIT, ratio2::FIXED},
                              {fld::OALTLIM, ratio2::LOWER},
                              {fld::OUSTLIM, ratio2::UPPER}},
                             fld::OKCOZUM, ratio2::SOLUTION, ratio2::SAVED};
  return s;
}

const ListSection& groupSection() {
  static const ListSection s{{{fld::GADI, grp::NAME},
                              {fld::GSABIT, grp::FIXED},
                              {fld::GALTLIM, grp::LOWER},
                              {fld::GUSTLIM, grp::UPPER}},
                             fld::GKCOZUM, grp::SOLUTION, grp::SAVED};
  return s;
}

std::vector<dbf::Field> DATAFILESTRUCT() {
  return {
      c(fld::YMADI, 30),    c(fld::YMFIAT, 11),   c(fld::YMSABIT, 11),  c(fld::YMALTLIM, 11),
      c(fld::YMUSTLIM, 11), c(fld::YMKCOZUM, 11), c(fld::INRAFKOD, 11), c(fld::YMMANMIK, 11),
      c(fld::YMMCOZUM, 11), Field{fld::YMSTOKVY, FieldType::Logical, 1, 0},
      c(fld::BMADI, 15),    c(fld::BMBIRIM, 11),  c(fld::BMSABIT, 11),  c(fld::BMALTLIM, 11),
      c(fld::BMUSTLIM, 11), c(fld::BMKCOZUM, 11), c(fld::BMADIA, 15),   c(fld::BMADIB, 15),
      c(fld::OSABIT, 11),   c(fld::OALTLIM, 11),  c(fld::OUSTLIM, 11),  c(fld::OKCOZUM, 11),
      c(fld::GADI, 20),     c(fld::GSABIT, 11),   c(fld::GALTLIM, 11),  c(fld::GUSTLIM, 11),
      c(fld::GKCOZUM, 11),  c(fld::YMBMAT, kColumnWidth),
  };
}

std::vector<dbf::Field> ZQV_DATAFILESTRUCT() {
  auto fields = DATAFILESTRUCT();
  fields.erase(std::remove_if(fields.begin(), fields.end(),
                              [](const Field& f) { return f.name == fld::INRAFKOD; }),
               fields.end());
  return fields;
}

LayoutCheck checkLayout(const std::vector<dbf::Field>& fields) {
  bool old = false;
  for (const auto& want : DATAFILESTRUCT()) {
    const Field* have = findField(fields, want.name);
    if (!have) {
      if (isOptional(want.name)) {
        old = true;
        continue;
      }
      return {LayoutKind::Foreign, "the field " + want.name + " is missing"};
    }
    if (have->type != want.type) {
      return {LayoutKind::Foreign, "the field " + want.name + " is of another kind"};
    }
    // The matrix column must hold at least a marker; the list fields may be narrower in files
    // of earlier versions (a narrower YMADI is what the conversion widens).
    if (want.name == fld::YMBMAT && have->width < static_cast<int>(std::strlen(kGrupMarker))) {
      return {LayoutKind::Foreign, "the field YMBMAT is too narrow"};
    }
    if (have->width < want.width) old = true;
  }
  return {old ? LayoutKind::Old : LayoutKind::Current, {}};
}

}  // namespace vexa::problem
