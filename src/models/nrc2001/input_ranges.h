#pragma once
// The ranges the NRC-2001 description dialog lets through, shared by the requirement estimate's
// and the ration evaluation's input checks: the dialog's edits take no minus, shares of the
// ration or of the milk are at most 100 %, and no animal eats more dry matter a day than a
// tenth of its weight.
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

#include "platform/rt/numbers.h"

namespace vexa::nrc2001 {

struct InputRange {
  const char* name;
  double value;
  double most;       // the largest value taken; kNoUpperEnd for none
  const char* what;  // "The days in milk"
};

inline constexpr double kNoUpperEnd = std::numeric_limits<double>::infinity();
inline constexpr double kPercentAtMost = 100;
inline constexpr double kIntakeShareOfWeightAtMost = 0.1;

struct RangeRefusal {
  std::string name;
  std::string message;
};

// The first input below 0 or above its end, with the sentence that says so, its value and its
// limit; none when all fit.
inline std::optional<RangeRefusal> firstOutOfRange(std::initializer_list<InputRange> inputs) {
  for (const InputRange& i : inputs) {
    const std::string entered = " (entered: " + rt::Str(i.value, 0, 2) + ").";
    if (i.value < 0) return RangeRefusal{i.name, std::string(i.what) + " must not be negative" + entered};
    if (i.value > i.most) {
      return RangeRefusal{i.name, std::string(i.what) + " must not be above " +
                                      rt::Str(i.most, 0, 1) + entered};
    }
  }
  return std::nullopt;
}

}  // namespace vexa::nrc2001
