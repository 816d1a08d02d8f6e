#pragma once
// The starting feed library: the public NASEM 2021 dairy feed library (data/, compiled into the
// program), one row per feed, columns named as the model names its feed variables (Fd_DM,
// Fd_CP, ...). Cells are kept as the text published; an empty cell means no value.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::matrices::library {

class FeedCsv {
 public:
  // Reads comma-separated text with a header line; fields may be double-quoted ("" inside
  // quotes is one quote). Throws std::runtime_error naming the line when a row has another
  // number of cells than the header or a quote is left open.
  static FeedCsv parse(std::string_view text);

  const std::vector<std::string>& columns() const { return columns_; }
  std::size_t rowCount() const { return rows_.size(); }
  // Position of a column by its exact name; -1 when there is none.
  int column(std::string_view name) const;
  // A cell by row (0-based) and column name; throws std::out_of_range for an unknown column.
  const std::string& cell(std::size_t row, std::string_view name) const;

 private:
  std::vector<std::string> columns_;
  std::vector<std::vector<std::string>> rows_;
};

// The library the program carries, parsed once.
const FeedCsv& startingFeedLibrary();

}  // namespace vexa::matrices::library
