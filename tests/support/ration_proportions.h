#pragma once
// The ration grid of an evaluation window typed into and read back, for the tests of the
// buttons that scale a ration to an intake: they must keep the proportions of the amounts
// typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/ration_grid.h"
#include "platform/arrays/barrayserver.h"
#include "platform/grid/grid.h"
#include "platform/rt/numbers.h"

namespace vexa::test {

// Types the amounts into rows 1, 2 ... of the amount column, as a user does.
inline void typeAmounts(grid::Grid& g, const std::vector<double>& amounts) {
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    ASSERT_TRUE(g.editCell(static_cast<long>(i) + 1, entry::kRationAmount,
                           rt::Str(amounts[i], 0, 2)));
  }
}

// Each row's amount as a part of the amounts' total against its part of the amounts typed,
// within the rounding of the shares (2 decimals) and of the amounts (3). Returns the total.
inline double proportionsKept(grid::Grid& g, const std::vector<double>& typed) {
  double typedTotal = 0;
  for (double t : typed) typedTotal += t;
  std::vector<double> amounts;
  double total = 0;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const auto& cell = g.server()->valueAt(static_cast<long>(i) + 1, entry::kRationAmount);
    amounts.push_back(rt::Val(std::get<std::string>(cell)));
    total += amounts.back();
  }
  EXPECT_GT(total, 0);
  for (std::size_t i = 0; i < typed.size(); ++i) {
    EXPECT_NEAR(amounts[i] / total, typed[i] / typedTotal, 2e-4) << "row " << i + 1;
  }
  return total;
}

}  // namespace vexa::test
