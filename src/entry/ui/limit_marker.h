#pragma once
// The marker column of the entry grids (feeds, nutrient ratios, feed groups): after an optimum
// it shows which limit a row sits on, as a green down arrow (marker 1: the lower limit or the
// fixed value) or a red up arrow (marker 2: the upper limit), and tells a screen reader the
// same in words.
#include <functional>
#include <string>

#include "platform/grid/gridcolumn.h"

namespace vexa::entry {

inline constexpr const char* kAtLowerLimit = "at lower limit";
inline constexpr const char* kAtUpperLimit = "at upper limit";

// The column `name`, whose marker for a row is `marker` of it (0: none, 1, 2).
grid::Column limitMarkerColumn(const std::string& name,
                               std::function<int(const grid::RowContext&)> marker);

}  // namespace vexa::entry
