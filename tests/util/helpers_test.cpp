/*
 * Checks two helpers: isEnterableFolder, which tells whether a path names an existing folder, and
 * copyWithoutElement, which returns a copy of a vector without the element at a 1-based position.
 */
#include "util/helpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace vexa;

TEST(isEnterableFolder, ExistingFoldersOnly) {
  vexa::test::TempHome home;
  vexa::test::writeFile(home.path() / "file.txt", "x");
  const fs::path before = fs::current_path();
  EXPECT_TRUE(isEnterableFolder(home.path().string()));
  EXPECT_TRUE(isEnterableFolder("/"));
  EXPECT_FALSE(isEnterableFolder((home.path() / "file.txt").string()));
  EXPECT_FALSE(isEnterableFolder((home.path() / "missing").string()));
  EXPECT_FALSE(isEnterableFolder(""));
  // The check leaves the working folder as it found it.
  EXPECT_EQ(fs::current_path(), before);
}

TEST(copyWithoutElement, DropsOneElementFromACopy) {
  const std::vector<std::string> abc = {"A", "B", "C"};
  EXPECT_EQ(copyWithoutElement(abc, 2), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(copyWithoutElement(abc, 3), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(copyWithoutElement(abc, 1), (std::vector<std::string>{"B", "C"}));
  // Removing from a copy leaves the source vector untouched.
  EXPECT_EQ(abc, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(copyWithoutElement(std::vector<int>{7}, 1).empty());
  // Position 0, or one past the end, removes nothing, and the copy equals the source.
  EXPECT_EQ(copyWithoutElement(abc, 0), abc);
  EXPECT_EQ(copyWithoutElement(abc, 4), abc);
  const std::vector<std::vector<int>> nested = {{1, 2}, {3}};
  EXPECT_EQ(copyWithoutElement(nested, 1), (std::vector<std::vector<int>>{{3}}));
}
