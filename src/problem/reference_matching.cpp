// The look-ups in a reference matrix with which the rebuild of the active matrix matches the
// problem's feeds and nutrients.
#include <algorithm>

#include "platform/rt/strings.h"
#include "common/data_servers.h"
#include "problem/problem_reader.h"

namespace vexa::problem {

// Walks every record of the reference matrix from the top and keeps those that have a key: the
// trimmed YM_ADI name under the standard system, or the trimmed INR_FKOD code under INRA, with
// "code-name" labels kept in inraLabels_. recNos, keys and (under INRA) inraLabels_ stay parallel,
// one entry per kept record; without a problem the standard system is assumed.
void ProblemReader::matchFeedsFromReferenceMatrix(EncipheredTableServer& refMatrix, std::vector<long>& recNos,
                                  std::vector<std::string>& keys) {
  recNos.clear();
  keys.clear();
  inraLabels_.clear();
  const bool inra = p_ && p_->nutrientSystem == kInraSystem;
  dbf::Table& t = refMatrix.table();
  for (t.goTop(); !t.eof(); t.skip()) {
    const std::string name = rt::AllTrim(refMatrix.readField("YM_ADI").value_or(""));
    if (!inra) {
      if (name.empty()) continue;
      keys.push_back(name);
    } else {
      const std::string code = rt::AllTrim(refMatrix.readField("INR_FKOD").value_or(""));
      if (code.empty()) continue;
      keys.push_back(code);
      inraLabels_.push_back(code + "-" + name);
    }
    recNos.push_back(t.recNo());
  }
}

void ProblemReader::collectNutrientFieldNames(EncipheredTableServer& refMatrix, int descriptiveFields,
                                   std::vector<std::string>& fields) {
  fields.clear();
  const auto& all = refMatrix.table().fields();
  // The first descriptiveFields fields are skipped and the rest are taken as nutrient field names
  // in table order; a negative count skips none.
  for (std::size_t i = static_cast<std::size_t>(std::max(descriptiveFields, 0)); i < all.size(); ++i) {
    fields.push_back(all[i].name);
  }
}

}  // namespace vexa::problem
