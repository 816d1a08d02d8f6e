#pragma once
// The number fields of a result by name, so that the run can check them after each
// computation and a test or a listing can reach a whole result.
#include <optional>
#include <string_view>
#include <vector>

#include "models/nrc1989/model.h"

namespace vexa::nrc1989 {

struct FieldValue {
  std::string_view name;
  double value;  // a float field widened
};

// Every number field of the result (single, then double precision), under the model's names.
std::vector<FieldValue> numberFields(const Nrc1989Result& r);
// The value of one number field by its name, or nothing for an unknown name.
std::optional<double> fieldValue(const Nrc1989Result& r, std::string_view name);

}  // namespace vexa::nrc1989
