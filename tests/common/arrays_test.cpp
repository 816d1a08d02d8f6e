/*
 * Checks two helpers. The position helpers count from 1 and give the first of equal best values,
 * with 0 for an empty vector and for a plain string or number. arrayDimensions reads each level's
 * size from that level's first element.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/arrays.h"

using namespace vexa;

TEST(Arrays, AmaxAminGiveTheFirstBestPosition) {
  // The largest value, 7, stands at positions 2 and 3, and the first of them, 2, is returned.
  EXPECT_EQ(positionOfLargest(std::vector<double>{3, 7, 7, 1}), 2u);
  EXPECT_EQ(positionOfSmallest(std::vector<double>{3, 1, 7, 1}), 2u);
  EXPECT_EQ(positionOfSmallest(std::vector<double>{}), 0u);
  EXPECT_EQ(positionOfLargest(std::vector<int>{5}), 1u);
  EXPECT_EQ(positionOfLargest(std::vector<std::string>{"b", "c", "a"}), 2u);
  EXPECT_EQ(positionOfLargest(std::string("text")), 0u);
  EXPECT_EQ(positionOfSmallest(4.0), 0u);
}

TEST(Arrays, AdimensMeasuresAlongTheFirstElements) {
  using V = std::vector<std::size_t>;
  EXPECT_EQ(arrayDimensions(std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}}), (V{2, 3}));
  EXPECT_EQ(arrayDimensions(std::vector<int>{}), V{});
  EXPECT_EQ(arrayDimensions(std::vector<std::vector<int>>{{}}), (V{1, 0}));
  // The outer size is 2, the first element holds 2 and its first holds 1; the empty second element
  // is not read.
  EXPECT_EQ(arrayDimensions(std::vector<std::vector<std::vector<int>>>{{{1}, {2}}, {}}), (V{2, 2, 1}));
}
