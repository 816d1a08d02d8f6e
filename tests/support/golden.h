#pragma once
// Golden text files: a text is compared with its file, which VEXA_UPDATE_GOLDEN=1 rewrites
// (read the diff before committing it); a text that differs leaves its actual version in the
// artifacts folder. Also the listing of a requirement model's result that golden files keep.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/requirement_row.h"
#include "support/test_support.h"

namespace vexa::test {

// Compares `text` with the golden file `name` of tests/<folder>; regenerates it on request.
inline void expectGoldenText(const std::string& folder, const std::string& name, const std::string& text) {
  const std::filesystem::path golden = std::filesystem::path(VEXA_SOURCE_DIR) / "tests" / folder / name;
  if (const char* update = std::getenv("VEXA_UPDATE_GOLDEN"); update && *update == '1') writeFile(golden, text);
  const std::string expected = readFile(golden);
  if (expected != text) writeFile(artifactDir() / ("actual_" + name), text);
  EXPECT_EQ(expected, text) << "text differs from " << golden << "; the actual text is in " << artifactDir();
}

// A requirement model's description lines, then one row a line with its five cells between
// bars, so the widths show.
inline std::string requirementListing(const RequirementResult& r) {
  std::string text;
  for (const std::string& line : r.animalDescriptionLines) text += "LINE " + line + "\n";
  for (const RequirementRow& row : r.requirementTable) {
    text += "ROW |";
    for (const std::string& cell : row) text += cell + "|";
    text += "\n";
  }
  return text;
}

}  // namespace vexa::test
