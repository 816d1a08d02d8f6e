// Ration rows of the evaluation: a feed of the NRC-2001 feed library read field by field by
// name, then its dry matter fed and its price.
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

RationRowRead rationRowFromRecord(const CRYPTDBSERVER& library, double dryMatterFed, double price) {
  RationRowRead read;
  RationRow row;
  for (int pos = 1; pos <= ration::kLibraryFields; ++pos) {
    const char* name = ration::kFieldNames[pos - 1];
    const std::optional<std::string> value = library.FIELDGET(std::string_view(name));
    if (!value) {
      read.error = library.label() + " has no field " + name + ".";
      return read;
    }
    switch (pos) {
      case ration::FEEDNAME: row.FEEDNAME = rt::AllTrim(*value); break;
      // The class texts are kept as stored: the steps test them by containment.
      case ration::CATEGORY: row.CATEGORY = *value; break;
      case ration::ENEQCLASS: row.ENEQCLASS = *value; break;
      case ration::FORAGEDESC: row.FORAGEDESC = *value; break;
      default: row[pos] = static_cast<float>(rt::Val(*value)); break;  // a blank reads 0
    }
  }
  row[ration::DMFED] = static_cast<float>(dryMatterFed);
  row[ration::PRICE] = static_cast<float>(price);
  read.row = std::move(row);
  return read;
}

}  // namespace vexa::nrc2001
