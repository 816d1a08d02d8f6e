// The folders of src/ include one another in one direction only, lowest first (see
// docs/ARCHITECTURE.md, "Include order"). Every #include "..." of a project file is checked
// against that order, and core files (outside ui/ folders and the Qt layers) never include
// Qt or a window header. There is no list of exceptions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSrc = fs::path(VEXA_SOURCE_DIR) / "src";

// Levels, lowest first. Folders on one level do not include each other.
const std::vector<std::vector<std::string>> kLevels = {
    {"version.h"},
    {"platform/rt"},
    {"platform/dbf"},
    {"platform/prompt"},
    {"platform/win"},
    {"platform/net"},
    {"platform/arrays"},
    {"platform/gui"},
    {"platform/grid"},  // the grid kit names its table through the GUI layer
    {"util"},
    {"controls"},
    {"common"},
    {"problem"},
    {"operations"},
    {"matrices"},
    {"reports"},
    {"optimizer", "update"},
    {"dialogs"},
    {"entry", "manual"},
    {"models/nrc2001", "models/nasem", "models/inra", "models/nrc1989", "models/nrcbeef"},
    {"app"},
    {"main.cpp"},
};

struct Place {
  std::size_t level;
  std::string folder;
};

// The level and folder of a path relative to src/; nullopt for a folder the order lacks.
std::optional<Place> placeOf(const std::string& rel) {
  for (std::size_t i = 0; i < kLevels.size(); ++i) {
    for (const std::string& f : kLevels[i]) {
      if (rel == f || rel.rfind(f + "/", 0) == 0) return Place{i, f};
    }
  }
  return std::nullopt;
}

// Files that may use Qt: ui/ folders, the two Qt layers and the executable's main().
bool isWindowCode(const std::string& rel) {
  return rel == "main.cpp" || rel.find("/ui/") != std::string::npos || rel.rfind("ui/", 0) == 0 ||
         rel.rfind("platform/gui/", 0) == 0 || rel.rfind("platform/grid/", 0) == 0;
}

std::vector<std::string> sourceFiles() {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(kSrc)) {
    const auto ext = e.path().extension();
    if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) {
      out.push_back(fs::relative(e.path(), kSrc).generic_string());
    }
  }
  return out;
}

TEST(IncludeOrder, EveryFolderOfTheSourcesHasALevel) {
  for (const std::string& rel : sourceFiles()) {
    EXPECT_TRUE(placeOf(rel)) << rel << " lies in a folder that docs/ARCHITECTURE.md does not order";
  }
}

TEST(IncludeOrder, IncludesPointDownOrStayInTheirFolder) {
  const std::regex quoted(R"re(^\s*#\s*include\s+"([^"]+)")re");
  const std::regex angled(R"re(^\s*#\s*include\s+<(Q[A-Za-z]+|Qt[A-Za-z]*/[^>]*)>)re");
  std::size_t checked = 0;
  for (const std::string& rel : sourceFiles()) {
    const auto from = placeOf(rel);
    if (!from) continue;
    std::ifstream in(kSrc / rel);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      std::smatch m;
      const std::string where = rel + ":" + std::to_string(number);
      if (std::regex_search(line, m, angled)) {
        EXPECT_TRUE(isWindowCode(rel)) << where << ": core code includes Qt (" << m[1] << ")";
        continue;
      }
      if (!std::regex_search(line, m, quoted)) continue;
      const std::string target = m[1];
      if (!fs::exists(kSrc / target)) continue;  // a header beside the file or a system one
      ++checked;
      const auto to = placeOf(target);
      ASSERT_TRUE(to) << where << ": " << target;
      if (!isWindowCode(rel)) {
        EXPECT_FALSE(isWindowCode(target)) << where << ": core code includes a window header "
                                           << target;
      }
      if (to->folder == from->folder) continue;
      EXPECT_LT(to->level, from->level)
          << where << ": " << from->folder << " may not include " << target << " ("
          << to->folder << " is " << (to->level == from->level ? "on the same level" : "above")
          << ")";
    }
  }
  EXPECT_GT(checked, 500u);  // the scan found the sources
}

}  // namespace
