#pragma once
// What a printed PDF says, as an independent reader lays it out (pdftotext of poppler-utils,
// with -layout: one printed line is one line of text), for comparing with the text printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace vexa::test {

// A line with its runs of blanks made one blank and its ends trimmed: printed columns are not
// measured in blanks, only their order is compared.
inline std::string squeezedLine(const std::string& line) {
  std::string out;
  for (const char c : line) {
    const bool blank = c == ' ' || c == '\t' || c == '\r';
    if (blank) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The text's lines that carry something, squeezed.
inline std::vector<std::string> squeezedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (std::string s = squeezedLine(line); !s.empty()) lines.push_back(s);
  }
  return lines;
}

// The printed lines of a PDF that carry something, squeezed, without the page number that
// closes each page.
inline std::vector<std::string> printedLines(const std::filesystem::path& pdf) {
  int status = -1;
  const std::string text = runCommand("pdftotext -layout '" + pdf.string() + "' - 2>&1", &status);
  EXPECT_EQ(status, 0) << text;
  std::vector<std::string> lines;
  int page = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\f', start), text.size());
    std::vector<std::string> pageLines = squeezedLines(text.substr(start, end - start));
    ++page;
    if (!pageLines.empty() && pageLines.back() == std::to_string(page)) pageLines.pop_back();
    lines.insert(lines.end(), pageLines.begin(), pageLines.end());
    start = end + 1;
  }
  return lines;
}

// The number of pages of a PDF and the size of its first page in points, as pdfinfo reads them.
struct PdfPages {
  int count = 0;
  double width = 0, height = 0;
};
inline PdfPages pdfPages(const std::filesystem::path& pdf) {
  int status = -1;
  const std::string info = runCommand("pdfinfo '" + pdf.string() + "' 2>&1", &status);
  EXPECT_EQ(status, 0) << info;
  PdfPages pages;
  if (const std::size_t at = info.find("Pages:"); at != std::string::npos) {
    pages.count = std::stoi(info.substr(at + 6));
  }
  if (const std::size_t at = info.find("Page size:"); at != std::string::npos) {
    std::istringstream size(info.substr(at + 10));
    std::string x;
    size >> pages.width >> x >> pages.height;
  }
  return pages;
}

}  // namespace vexa::test
