#pragma once
// Reading the evaluation report's text in tests: its lines, their lengths in characters, the
// line that holds a label, and a result to write sections from.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "models/nrc2001/evaluation.h"
#include "platform/rt/strings.h"

namespace vexa::nrc2001::test {

// The lines of a text whose every line ends in CR LF.
inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a line without CR LF: " << text.substr(start);
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

inline int len(const std::string& s) { return rt::Len(s); }
inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
inline bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The first line holding the text; empty when none does.
inline std::string lineWith(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return l;
  ADD_FAILURE() << "no line holds \"" << text << "\"";
  return {};
}

// The words after the first `skip` characters of a line.
inline std::vector<std::string> wordsAfter(const std::string& line, int skip) {
  std::istringstream in(rt::SubStr(line, skip + 1));
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A report whose numbers are all 0 but the intake.
inline EvalResult result(const char* type, std::vector<int> options = {}, bool estimate = false) {
  EvalResult r;
  r.SANITYPE = type;
  r.AREPOPTS = std::move(options);
  r.LACTUAL = estimate;
  r.DMI = r.DMIACT = 20;
  return r;
}

}  // namespace vexa::nrc2001::test
