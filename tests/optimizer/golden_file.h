#pragma once
// Golden text files of the solution reports (tests/optimizer/golden/; see REGENERATE.md there):
// a report is compared with its file, which VEXA_UPDATE_GOLDEN=1 rewrites; a report that
// differs leaves its actual text in the artifacts folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace vexa::optimizer::testing {

inline std::filesystem::path goldenFolder() {
  return std::filesystem::path(VEXA_SOURCE_DIR) / "tests/optimizer/golden";
}

// Compares a report with its golden file (UTF-8, CR LF as written); regenerates it on request.
inline void expectGolden(const std::string& name, const std::string& text) {
  const std::filesystem::path golden = goldenFolder() / name;
  if (const char* update = std::getenv("VEXA_UPDATE_GOLDEN"); update && *update == '1') {
    test::writeFile(golden, text);
  }
  const std::string expected = test::readFile(golden);
  if (expected != text) test::writeFile(test::artifactDir() / ("actual_" + name), text);
  EXPECT_EQ(expected, text) << "report differs from " << golden << "; the actual text is in "
                            << test::artifactDir();
}

// The lines of a report, without their CR LF.
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2) {
    out.push_back(text.substr(from, at - from));
  }
  EXPECT_EQ(from, text.size()) << "the last line must end with CR LF";
  return out;
}

}  // namespace vexa::optimizer::testing
