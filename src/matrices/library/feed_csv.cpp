#include "matrices/library/feed_csv.h"

#include <stdexcept>

namespace vexa::embedded {
std::string_view feedLibraryCsv();  // generated from data/nasem2021_feed_library.csv
}

namespace vexa::matrices::library {

namespace {

// Splits one record starting at `pos`; moves `pos` past its line end.
std::vector<std::string> readRecord(std::string_view text, std::size_t& pos, int line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  while (pos < text.size()) {
    const char c = text[pos++];
    if (quoted) {
      if (c != '"') {
        cells.back() += c;
      } else if (pos < text.size() && text[pos] == '"') {
        cells.back() += '"';
        ++pos;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      cells.emplace_back();
    } else if (c == '\n') {
      return cells;
    } else if (c != '\r') {
      cells.back() += c;
    }
  }
  if (quoted) throw std::runtime_error("feed library line " + std::to_string(line) + ": unclosed quote");
  return cells;
}

}  // namespace

FeedCsv FeedCsv::parse(std::string_view text) {
  FeedCsv csv;
  std::size_t pos = 0;
  int line = 1;
  csv.columns_ = readRecord(text, pos, line);
  while (pos < text.size()) {
    ++line;
    std::vector<std::string> row = readRecord(text, pos, line);
    if (row.size() == 1 && row[0].empty()) continue;  // an empty line
    if (row.size() != csv.columns_.size())
      throw std::runtime_error("feed library line " + std::to_string(line) + ": " +
                               std::to_string(row.size()) + " cells where the header has " +
                               std::to_string(csv.columns_.size()));
    csv.rows_.push_back(std::move(row));
  }
  return csv;
}

int FeedCsv::column(std::string_view name) const {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (columns_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

const std::string& FeedCsv::cell(std::size_t row, std::string_view name) const {
  const int c = column(name);
  if (c < 0) throw std::out_of_range("feed library has no column " + std::string(name));
  return rows_.at(row)[static_cast<std::size_t>(c)];
}

const FeedCsv& startingFeedLibrary() {
  static const FeedCsv library = FeedCsv::parse(embedded::feedLibraryCsv());
  return library;
}

}  // namespace vexa::matrices::library
