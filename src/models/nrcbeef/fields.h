#pragma once
// The number quantities of a beef result by name, so that the run can check them after each
// stage and a test can reach a whole result.
#include <optional>
#include <string_view>
#include <vector>

#include "models/nrcbeef/model.h"

namespace vexa::nrcbeef {

struct FieldValue {
  std::string_view name;
  float value;
};

// Every number quantity of the result, the inputs it used first.
std::vector<FieldValue> numberFields(const BeefResult& r);
// One quantity by name, or nothing for an unknown name.
std::optional<float> fieldValue(const BeefResult& r, std::string_view name);

}  // namespace vexa::nrcbeef
