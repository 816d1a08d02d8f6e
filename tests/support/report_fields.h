#pragma once
// Reading a report's numeric fields in tests: the lines where a number was printed as asterisks.
#include <regex>
#include <sstream>
#include <string>

namespace vexa::test {

// The lines of a report text that hold a field of asterisks: a run of two or more "*" with no
// letter on either side. Footnote marks ("Shadow***", "**The maximum price") touch a word and
// are not fields; a number too wide for a fixed field was printed as such a run.
inline std::string starredFields(const std::string& report) {
  static const std::regex field(R"((^|[^A-Za-z*])\*{2,}([^A-Za-z*]|$))");
  std::istringstream in(report);
  std::string line, found;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (std::regex_search(line, field)) found += "[" + line + "]\n";
  }
  return found;
}

}  // namespace vexa::test
