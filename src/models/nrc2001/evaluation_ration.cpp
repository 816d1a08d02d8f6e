// Ration rows of the evaluation: a feed of the NRC-2001 feed library read field by field by
// name, then its dry matter fed and its price.
#include <algorithm>

#include "common/data_servers.h"
#include "models/nrc2001/evaluation.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::nrc2001 {

namespace ration {
const std::array<const char*, kLibraryFields> kFieldNames = {
#define NRC_RATION_NAME(f) #f,
    NRC_RATION_LIBRARY_FIELDS(NRC_RATION_NAME)
#undef NRC_RATION_NAME
};
}  // namespace ration

bool RationRow::isBlank(int position) const {
  return std::find(blank.begin(), blank.end(), position) != blank.end();
}

const std::string& RationRow::text(int position) const {
  static const std::string none;
  switch (position) {
    case ration::FEEDNAME: return FEEDNAME;
    case ration::CATEGORY: return CATEGORY;
    case ration::ENEQCLASS: return ENEQCLASS;
    case ration::FORAGEDESC: return FORAGEDESC;
    default: return none;
  }
}

namespace {

double numberOf(const ArrayValue& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* t = std::get_if<std::string>(&v)) return rt::Val(*t);  // a blank reads 0
  return 0;
}

std::string textOf(const ArrayValue& v) {
  if (const auto* t = std::get_if<std::string>(&v)) return *t;
  return {};
}

// A ration row from a record whose fields `field` gives by name (nothing for a field the
// record lacks); `source` names the table in the refusal.
template <class Field>
RationRowRead readRationRow(const std::string& source, Field field, double dryMatterFed,
                            double price) {
  RationRowRead read;
  RationRow row;
  for (int pos = 1; pos <= ration::kLibraryFields; ++pos) {
    const char* name = ration::kFieldNames[pos - 1];
    const std::optional<ArrayValue> value = field(name);
    if (!value) {
      read.error = source + " has no field " + name + ".";
      return read;
    }
    switch (pos) {
      case ration::FEEDNAME: row.FEEDNAME = rt::AllTrim(textOf(*value)); break;
      // The class texts are kept as stored: the steps test them by containment.
      case ration::CATEGORY: row.CATEGORY = textOf(*value); break;
      case ration::ENEQCLASS: row.ENEQCLASS = textOf(*value); break;
      case ration::FORAGEDESC: row.FORAGEDESC = textOf(*value); break;
      default:
        row[pos] = static_cast<float>(numberOf(*value));
        if (const auto* t = std::get_if<std::string>(&*value); t && rt::IsBlank(*t)) row.blank.push_back(pos);
        break;
    }
  }
  row[ration::DMFED] = static_cast<float>(dryMatterFed);
  row[ration::PRICE] = static_cast<float>(price);
  read.row = std::move(row);
  return read;
}

}  // namespace

RationRowRead rationRowFromRecord(const EncipheredTableServer& library, double dryMatterFed, double price) {
  return readRationRow(
      library.label(),
      [&library](const char* name) -> std::optional<ArrayValue> {
        std::optional<std::string> value = library.readField(std::string_view(name));
        if (!value) return std::nullopt;
        return ArrayValue(std::move(*value));
      },
      dryMatterFed, price);
}

RationRowRead rationRowFromLibraryRow(const ArrayRow& record, const std::vector<std::string>& fields,
                                      const std::string& source, double dryMatterFed,
                                      double price) {
  return readRationRow(
      source,
      [&](const char* name) -> std::optional<ArrayValue> {
        for (std::size_t i = 0; i < fields.size(); ++i) {
          if (fields[i] != name) continue;
          if (i >= record.size()) return std::nullopt;
          return record[i];
        }
        return std::nullopt;
      },
      dryMatterFed, price);
}

}  // namespace vexa::nrc2001
