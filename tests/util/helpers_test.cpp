#include "util/helpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace vexa;

TEST(ISDIR, ExistingFoldersOnly) {
  vexa::test::TempHome home;
  vexa::test::writeFile(home.path() / "file.txt", "x");
  const fs::path before = fs::current_path();
  EXPECT_TRUE(ISDIR(home.path().string()));
  EXPECT_TRUE(ISDIR("/"));
  EXPECT_FALSE(ISDIR((home.path() / "file.txt").string()));
  EXPECT_FALSE(ISDIR((home.path() / "missing").string()));
  EXPECT_FALSE(ISDIR(""));
  EXPECT_EQ(fs::current_path(), before);
}

TEST(AKILL, DropsOneElementFromACopy) {
  const std::vector<std::string> abc = {"A", "B", "C"};
  EXPECT_EQ(AKILL(abc, 2), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(AKILL(abc, 3), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(AKILL(abc, 1), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(abc, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(AKILL(std::vector<int>{7}, 1).empty());
  EXPECT_EQ(AKILL(abc, 0), abc);
  EXPECT_EQ(AKILL(abc, 4), abc);
  const std::vector<std::vector<int>> nested = {{1, 2}, {3}};
  EXPECT_EQ(AKILL(nested, 1), (std::vector<std::vector<int>>{{3}}));
}
